#pragma once
// The text-field definition dialog: a per-entity text with its level, default text and description
// (table Texte). The form and its save are VariablenBearbeiten's.

#include "property/VariablenBearbeiten.h"
#include "ui/SingleWindow.h"

class TexteBearbeiten : public VariablenBearbeiten, public SingleWindow<TexteBearbeiten> {
public:
    static constexpr Text ResFensterTitel{"TexteBearbeiten.ResFensterTitel", "Insert text"};
    static constexpr Text ResFensterTitelAendern{"TexteBearbeiten.ResFensterTitelAendern", "Change text"};
    static constexpr Text HlpText{"TexteBearbeiten.HlpText", "Here you have the possibility to enter a description."};
    static constexpr Text HlpVorgabe{"TexteBearbeiten.HlpVorgabe", "Here you are able to enter a default value."};
    static constexpr Text ResVorgabeTitel{"TexteBearbeiten.ResVorgabeTitel", "Vorgabewert setzen"};
    static constexpr Text ResVorgabeText{"TexteBearbeiten.ResVorgabeText",
                                         "You changed the default value.\r\rDo you want to update this value in "
                                         "existing ^1?"};
    static constexpr Text ResVergeben{"TexteBearbeiten.ResVergeben",
                                      "The name ^1 has been given to a variable at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"TexteBearbeiten.ResNichtMehrDa",
                                         "The text ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"TexteBearbeiten.ResSpeicherFehler",
                                            "The text could not be saved; nothing was saved.\r\r^1"};
    static constexpr const char* kEinfuegen = "TexteEinfuegen";
    static constexpr const char* kAendern = "TexteAendern";

    TexteBearbeiten();
};
