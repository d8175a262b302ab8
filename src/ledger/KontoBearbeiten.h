#pragma once
// The account dialog: inserts, changes or copies one account of the current client's chart. The list
// window opens it (SetzeEinfuegen, SetzeAendern, SetzeKopieren, then Show); it stays open after an
// insert for the next account and closes after a change. The fields are checked as the user types and
// OK is enabled only while every check passes; the save checks number and proposals once more inside
// its transaction, since another workstation may have taken the number meanwhile.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/EditDialog.h"
#include "ui/SingleWindow.h"

namespace platform::gui {
class BevelButton;
class CheckBox;
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class KontoBearbeiten : public EditDialog, public SingleWindow<KontoBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"KontoBearbeiten.ResFensterTitel", "Insert Account"};
    static constexpr Text ResFensterTitelAendern{"KontoBearbeiten.ResFensterTitelAendern", "Change Account"};
    static constexpr Text ResAutomatikkonto{"KontoBearbeiten.ResAutomatikkonto", "Automatic Account (Datev)"};
    static constexpr Text ResKontenartDP{"KontoBearbeiten.ResKontenartDP", "Account t.:"};
    static constexpr Text ResAuswerteartDP{"KontoBearbeiten.ResAuswerteartDP", "Reporting t.:"};
    static constexpr Text ResKtoArtStart{"KontoBearbeiten.ResKtoArtStart", "D"};
    static constexpr Text ResAusWertArtStart{"KontoBearbeiten.ResAusWertArtStart", "A"};
    static constexpr Text HlpKontonummer{"KontoBearbeiten.HlpKontonummer",
                                         "This is the number of the new account. This number must contain four "
                                         "digits (0000 - 9999) and must be unique."};
    static constexpr Text HlpKontenart{"KontoBearbeiten.HlpKontenart",
                                       "You can enter the account type with the popup-menu or the keyboard."};
    static constexpr Text HlpAuswerteart{"KontoBearbeiten.HlpAuswerteart",
                                         "You can enter the report type with the popup-menu or the keyboard."};
    static constexpr Text HlpSteuerschluessel{"KontoBearbeiten.HlpSteuerschluessel",
                                              "Here you can enter a tax key for the account."};
    static constexpr Text HlpKostenstelle{
        "KontoBearbeiten.HlpKostenstelle",
        "If you select this account while entering, this cost center will be proposed."};
    static constexpr Text HlpText{"KontoBearbeiten.HlpText", "Here you have the possibility to enter a description."};
    // Messages of a save that the database or another workstation refused.
    static constexpr Text ResVergeben{"KontoBearbeiten.ResVergeben",
                                      "The account ^1 has been created at another workstation in the meantime."};
    static constexpr Text ResNichtMehrDa{"KontoBearbeiten.ResNichtMehrDa",
                                         "The account ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResVorschlagFehlt{"KontoBearbeiten.ResVorschlagFehlt",
                                            "The proposed tax key or cost center no longer exists. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"KontoBearbeiten.ResSpeicherFehler",
                                            "The account could not be saved.\r\r^1"};

    // The one dialog of the program (SingleWindow): created on first use; a closed dialog is replaced by a
    // fresh one; Offen() tells whether it is open in this program (never a stored flag).
    KontoBearbeiten();

    void SetzeEinfuegen();
    void Aktualisiere();
    void SetzeAendern(std::int64_t konto);
    void SetzeKopieren(std::int64_t konto);

    void DimEingaben();
    void DimOK();
    void Testen();
    void KtoNrTesten();
    void KtoArtTesten();
    void AusWertArtTesten();
    void SteuerSchlTesten();
    void KostStellTesten();
    void DialogLoeschen();
    void OK_Action() override;

    // The controls, for the list window and the tests.
    platform::gui::TextField& KtoNr() { return *ktoNr_; }
    platform::gui::CheckBox& Automatik() { return *automatik_; }
    platform::gui::Label& KtoNrText() { return *ktoNrText_; }
    platform::gui::Label& KtoArtText() { return *ktoArtText_; }
    platform::gui::TextField& KtoArt() { return *ktoArt_; }
    platform::gui::BevelButton& KtoArtPop() { return *ktoArtPop_; }
    platform::gui::TextField& AusWertArt() { return *ausWertArt_; }
    platform::gui::BevelButton& AusWertArtPop() { return *ausWertArtPop_; }
    platform::gui::Label& SteuerSchText() { return *steuerSchText_; }
    platform::gui::TextField& SteuerSchl() { return *steuerSchl_; }
    platform::gui::BevelButton& SteuerSchlPop() { return *steuerSchlPop_; }
    platform::gui::Label& SteuerSchlAus() { return *steuerSchlAus_; }
    platform::gui::Label& KostStellText() { return *kostStellText_; }
    platform::gui::TextField& KostStell() { return *kostStell_; }
    platform::gui::BevelButton& KostStellPop() { return *kostStellPop_; }
    platform::gui::Label& KostStellAus() { return *kostStellAus_; }
    platform::gui::TextField& TextFeld() { return *text_; }

    bool KtoNrOK = false;
    bool KtoArtOK = true;
    bool AuswertArtOK = true;
    bool KostStellOK = true;
    bool SteuerSchlOk = true;
    std::int64_t StartWert = 0;

private:
    void CreateControls();
    void Eroeffne();
    void Fuelle(std::int64_t konto, bool mitNummer);
    void KindTesten(platform::gui::TextField& feld, platform::gui::BevelButton& pop, bool& flag);
    void VorschlagTesten(platform::gui::TextField& feld, platform::gui::BevelButton& pop, platform::gui::Label& aus,
                         bool& flag);
    void KindGewaehlt(platform::gui::TextField& feld, platform::gui::BevelButton& pop, bool auswertArt);

    std::string id_; // the identifier of the row being changed
    platform::gui::Label* ktoNrText_ = nullptr;
    platform::gui::TextField* ktoNr_ = nullptr;
    platform::gui::CheckBox* automatik_ = nullptr;
    platform::gui::Label* ktoArtText_ = nullptr;
    platform::gui::TextField* ktoArt_ = nullptr;
    platform::gui::BevelButton* ktoArtPop_ = nullptr;
    platform::gui::Label* ausWertArtText_ = nullptr;
    platform::gui::TextField* ausWertArt_ = nullptr;
    platform::gui::BevelButton* ausWertArtPop_ = nullptr;
    platform::gui::Label* steuerSchText_ = nullptr;
    platform::gui::TextField* steuerSchl_ = nullptr;
    platform::gui::BevelButton* steuerSchlPop_ = nullptr;
    platform::gui::Label* steuerSchlAus_ = nullptr;
    platform::gui::Label* kostStellText_ = nullptr;
    platform::gui::TextField* kostStell_ = nullptr;
    platform::gui::BevelButton* kostStellPop_ = nullptr;
    platform::gui::Label* kostStellAus_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
};
