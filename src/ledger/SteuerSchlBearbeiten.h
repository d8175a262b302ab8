#pragma once
// The tax-key dialog: inserts, changes or copies one tax key of the current client: key, rate, kind
// (pretax or sales tax) and the account the tax part of a booking goes to, and a text. Kind and account
// are entered only in bookkeeping mode; without it every key is stored as sales tax without account.
// Saving marks the client's open statements and economic plans for recalculation in the same
// transaction.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/EditDialog.h"
#include "ui/SingleWindow.h"

namespace platform::gui {
class BevelButton;
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class SteuerSchlBearbeiten : public EditDialog, public SingleWindow<SteuerSchlBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"SteuerSchlBearbeiten.ResFensterTitel", "Enter Tax key"};
    static constexpr Text ResFensterTitelAendern{"SteuerSchlBearbeiten.ResFensterTitelAendern", "Change Tax key"};
    static constexpr Text ResSchluesselDP{"SteuerSchlBearbeiten.ResSchluesselDP", "Key:"};
    static constexpr Text ResSteuerDP{"SteuerSchlBearbeiten.ResSteuerDP", "Tax:"};
    static constexpr Text ResArtDP{"SteuerSchlBearbeiten.ResArtDP", "Type:"};
    static constexpr Text ResArtStart{"SteuerSchlBearbeiten.ResArtStart", "V"};
    static constexpr Text HlpSchluessel{"SteuerSchlBearbeiten.HlpSchluessel",
                                        "This field is necessary to identify a tax key."};
    static constexpr Text HlpSteuer{"SteuerSchlBearbeiten.HlpSteuer",
                                    "Here you enter the tax rate, which is calculated automatically from the gross "
                                    "amount and booked about to separate account."};
    static constexpr Text HlpArt{"SteuerSchlBearbeiten.HlpArt",
                                 "With this field you decide whether this tax key represents a pretax or a sales "
                                 "tax."};
    static constexpr Text HlpKonto{"SteuerSchlBearbeiten.HlpKonto",
                                   "On this account the tax part of the amount is booked. There must be one account "
                                   "for each tax key."};
    static constexpr Text HlpText{"SteuerSchlBearbeiten.HlpText",
                                  "Here you have the possibility to enter a description. This text appears while "
                                  "entering - after you entered the tax key."};
    static constexpr Text ResVergeben{"SteuerSchlBearbeiten.ResVergeben",
                                      "The tax key ^1 has been created at another workstation in the meantime."};
    static constexpr Text ResNichtMehrDa{"SteuerSchlBearbeiten.ResNichtMehrDa",
                                         "The tax key ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResKontoFehler{"SteuerSchlBearbeiten.ResKontoFehler",
                                         "The account ^1 no longer exists or already serves another tax key. "
                                         "Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"SteuerSchlBearbeiten.ResSpeicherFehler",
                                            "The tax key could not be saved.\r\r^1"};

    SteuerSchlBearbeiten();

    void SetzeEinfuegen();
    void Aktualisiere();
    void SetzeAendern(const std::string& schluessel);
    void SetzeKopieren(const std::string& schluessel);

    void DimOk();
    void Testen();
    void SchluesselTesten();
    void SteuerTesten();
    void ArtTesten();
    void KtoNrTesten();
    void DialogLoeschen();
    void OK_Action() override;
    void KtoNr_LostFocus();

    platform::gui::Label& SchluesselText() { return *schluesselText_; }
    platform::gui::TextField& Schluessel() { return *schluessel_; }
    platform::gui::TextField& Steuer() { return *steuer_; }
    platform::gui::TextField& Art() { return *art_; }
    platform::gui::BevelButton& ArtPop() { return *artPop_; }
    platform::gui::Label& KtoNrText() { return *ktoNrText_; }
    platform::gui::TextField& KtoNr() { return *ktoNr_; }
    platform::gui::BevelButton& KtoNrPop() { return *ktoNrPop_; }
    platform::gui::Label& KtoNrAus() { return *ktoNrAus_; }
    platform::gui::Label& TextText() { return *textText_; }
    platform::gui::TextField& TextFeld() { return *text_; }

    bool SchluesselOk = false;
    bool SteuerOK = false;
    bool ArtOK = false;
    bool KtoNrOk = false;

private:
    void CreateControls();
    void Eroeffne();
    void Fuelle(const std::string& schluessel, bool mitSchluessel);
    bool Buchhaltung() const;

    std::string id_;
    platform::gui::Label* schluesselText_ = nullptr;
    platform::gui::TextField* schluessel_ = nullptr;
    platform::gui::Label* steuerText_ = nullptr;
    platform::gui::TextField* steuer_ = nullptr;
    platform::gui::Label* steuerNach_ = nullptr;
    platform::gui::Label* artText_ = nullptr;
    platform::gui::TextField* art_ = nullptr;
    platform::gui::BevelButton* artPop_ = nullptr;
    platform::gui::Label* ktoNrText_ = nullptr;
    platform::gui::TextField* ktoNr_ = nullptr;
    platform::gui::BevelButton* ktoNrPop_ = nullptr;
    platform::gui::Label* ktoNrAus_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
};
