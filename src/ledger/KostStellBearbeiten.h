#pragma once
// The cost-centre dialog: inserts, changes or copies one cost centre of the current client (a number of
// the client's digit count and a description). The cost-centre list opens it (SetzeEinfuegen,
// SetzeAendern, SetzeKopieren, then Show); it stays open and empty after an insert for the next cost
// centre and closes after a change. The number is checked as it is typed and once more inside the
// save's transaction, since another workstation may have taken it meanwhile.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class KostStellBearbeiten : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"KostStellBearbeiten.ResFensterTitel", "Insert cost center"};
    static constexpr Text ResFensterTitelAendern{"KostStellBearbeiten.ResFensterTitelAendern", "Change cost center"};
    static constexpr Text HlpKostenstelle{
        "KostStellBearbeiten.HlpKostenstelle",
        "Here you enter the cost center. The cost center must be with 3 digits and unique."};
    static constexpr Text HlpText{"KostStellBearbeiten.HlpText",
                                  "Here you have the possibility to enter a description."};
    // Messages of a save that the database or another workstation refused.
    static constexpr Text ResVergeben{"KostStellBearbeiten.ResVergeben",
                                      "The cost center ^1 has been created at another workstation in the meantime. "
                                      "Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"KostStellBearbeiten.ResNichtMehrDa",
                                         "The cost center ^1 has been deleted at another workstation in the "
                                         "meantime. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"KostStellBearbeiten.ResSpeicherFehler",
                                            "The cost center could not be saved; nothing was saved.\r\r^1"};

    // The one dialog of the program: created on first use; a closed dialog is replaced by a fresh one.
    static KostStellBearbeiten& Instance();
    static bool Exists();
    // Whether the dialog is open in this program (never a stored flag).
    static bool Offen();
    static void Release();

    KostStellBearbeiten();
    ~KostStellBearbeiten() override;

    void SetzeEinfuegen();
    void Aktualisiere();
    // Both load the cost centre of the number first and answer false, changing nothing, when the client
    // has no such cost centre or it could not be read.
    bool SetzeAendern(std::int64_t kostenstelle);
    bool SetzeKopieren(std::int64_t kostenstelle);
    // Whether the user has typed something since the form was last filled or saved.
    bool Ungespeichert() const { return Geaendert; }

    void DimOk();
    void KostStellTesten();
    void Testen();
    void DialogLoeschen();
    void OK_Action();
    void Abbrechen_Action();
    bool _AblageSchliessen_Action();

    void KostStell_GotFocus();
    void KostStell_TextChange();
    void Text_GotFocus();
    void Text_LostFocus();
    void Text_TextChange();

    void Event_Close() override;

    platform::gui::Label& KostStellText() { return *kostStellText_; }
    platform::gui::TextField& KostStell() { return *kostStell_; }
    platform::gui::Label& TextText() { return *textText_; }
    platform::gui::TextField& TextFeld() { return *text_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }

    bool Aendern = false;
    bool KostStellOK = false;
    bool TextAenderung = true;
    bool Geaendert = false;

private:
    void CreateControls();
    void Eroeffne();
    std::string FensterName() const;
    void Oeffne(const std::string& fensterName);
    std::int64_t Stellen() const;

    std::string id_;          // the identifier of the row being changed
    std::string offenerName_; // the window name the dialog is open under, empty while hidden
    platform::gui::Label* kostStellText_ = nullptr;
    platform::gui::TextField* kostStell_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
};
