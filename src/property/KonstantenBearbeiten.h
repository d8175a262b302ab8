#pragma once
// The constant definition dialog: a numeric per-entity variable with its level, unit of measure,
// default value and description (table Konstanten). The form and its save are VariablenBearbeiten's.

#include "property/VariablenBearbeiten.h"
#include "ui/SingleWindow.h"

class KonstantenBearbeiten : public VariablenBearbeiten, public SingleWindow<KonstantenBearbeiten> {
public:
    static constexpr Text ResFensterTitel{"KonstantenBearbeiten.ResFensterTitel", "Insert constant"};
    static constexpr Text ResFensterTitelAendern{"KonstantenBearbeiten.ResFensterTitelAendern", "Change constant"};
    static constexpr Text HlpText{"KonstantenBearbeiten.HlpText",
                                  "Here you have the possibility to enter a description."};
    static constexpr Text HlpVorgabe{"KonstantenBearbeiten.HlpVorgabe", "Here you are able to enter a default value."};
    static constexpr Text ResVorgabeTitel{"KonstantenBearbeiten.ResVorgabeTitel", "Vorgabewert setzen"};
    static constexpr Text ResVorgabeText{"KonstantenBearbeiten.ResVorgabeText",
                                         "You changed the default value.\r\rDo you want to update this value in "
                                         "existing ^1?"};
    static constexpr Text ResVergeben{"KonstantenBearbeiten.ResVergeben",
                                      "The name ^1 has been given to a variable at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"KonstantenBearbeiten.ResNichtMehrDa",
                                         "The constant ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"KonstantenBearbeiten.ResSpeicherFehler",
                                            "The constant could not be saved; nothing was saved.\r\r^1"};
    static constexpr const char* kEinfuegen = "KonstantenEinfuegen";
    static constexpr const char* kAendern = "KonstantenAendern";

    KonstantenBearbeiten();
};
