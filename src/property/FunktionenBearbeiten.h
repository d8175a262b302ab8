#pragma once
// The formula-function dialog: inserts, changes or copies one named formula of the current client. The
// list window opens it (SetzeEinfuegen, SetzeAendern or SetzeKopieren, then Show); it stays open with an
// empty form after an insert, for the next function, and closes after a change. Name and formula are
// checked as the user types and OK is enabled only while both pass; the save checks the name once more
// inside its transaction under the client's lock, since another workstation may have given it meanwhile.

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

class FunktionenBearbeiten : public EditDialog, public SingleWindow<FunktionenBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"FunktionenBearbeiten.ResFensterTitel", "Insert function"};
    static constexpr Text ResFensterTitelAendern{"FunktionenBearbeiten.ResFensterTitelAendern", "Change function"};
    static constexpr Text HlpText{"FunktionenBearbeiten.HlpText",
                                  "Here you have the possibility to enter a description."};
    static constexpr Text HlpFormel{"FunktionenBearbeiten.HlpFormel", "Enter a formula for this function"};
    // Messages of a save that the database or another workstation refused; the form stays as it is.
    static constexpr Text ResVergeben{"FunktionenBearbeiten.ResVergeben",
                                      "The name ^1 has been given to a variable at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"FunktionenBearbeiten.ResNichtMehrDa",
                                         "The function ^1 has been deleted at another workstation in the "
                                         "meantime. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"FunktionenBearbeiten.ResSpeicherFehler",
                                            "The function could not be saved; nothing was saved.\r\r^1"};

    static constexpr const char* kEinfuegen = "FunktionenEinfuegen";
    static constexpr const char* kAendern = "FunktionenAendern";

    // The one dialog of the program (SingleWindow): created on first use; a closed dialog is replaced by a
    // fresh one; Offen() tells whether it is open in this program (never a stored flag).
    FunktionenBearbeiten();

    void SetzeEinfuegen();
    void Aktualisiere();
    // Change and copy mode for the client's function with the name. Both read the function first and
    // leave the dialog untouched when it cannot be read: false then, with `meldung` holding the
    // database's message, or empty when the function no longer exists.
    bool SetzeAendern(const std::string& name, std::string* meldung = nullptr);
    bool SetzeKopieren(const std::string& name, std::string* meldung = nullptr);

    void DimOK();
    void Testen();
    void NameTesten();
    void FormelTesten();
    void DialogLoeschen();
    void OK_Action() override;
    void FormelPop_MouseDown();

    platform::gui::Label& NameText() { return *nameText_; }
    platform::gui::TextField& Name() { return *name_; }
    platform::gui::TextField& Formel() { return *formel_; }
    platform::gui::TextField& TextFeld() { return *text_; }
    platform::gui::BevelButton& FormelPop() { return *formelPop_; }

    bool NameOK = false;
    bool FormelOK = false;

private:
    void CreateControls();
    void Eroeffne();
    void NameGeaendert();

    std::string id_; // the identifier of the row being changed
    platform::gui::Label* nameText_ = nullptr;
    platform::gui::TextField* name_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* formel_ = nullptr;
    platform::gui::Label* formelText_ = nullptr;
    platform::gui::BevelButton* formelPop_ = nullptr;
};
