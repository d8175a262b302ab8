#pragma once
// The definition dialog shared by the constants and the text fields (KonstantenBearbeiten,
// TexteBearbeiten): inserts, changes or copies one definition of a named per-entity variable with its
// level, default and description (a constant also its unit of measure). The list window opens it in a
// mode and shows it; it stays open after an insert, keeping level and unit of measure, and closes after
// a change.
//
// Name, level letter and (for a constant) the default number are checked as the user types; OK is
// enabled only while all pass. The save asks its one question first (whether a changed default should
// reach the entities' values), then writes the definition and brings the values in line in one
// transaction; a refusal or failure is reported and leaves the form as filled.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/LocalizedText.h"
#include "property/VariablenSpeichern.h"
#include "ui/EditDialog.h"

namespace platform::gui {
class BevelButton;
class Label;
class TextField;
} // namespace platform::gui

class VariablenBearbeiten : public EditDialog {
public:
    using Art = VariablenSpeichern::Art;

    static constexpr Text ResEbeneText{"VariablenBearbeiten.ResEbeneText",
                                       "Changing the level deletes the values entered for the existing ^1.\r\rDo "
                                       "you want to change the level?"};

    void SetzeEinfuegen();
    void Aktualisiere();
    // Change and copy mode for the client's definition with the name; false, with the dialog untouched,
    // when it cannot be read (`meldung` the database's message, empty when it no longer exists).
    bool SetzeAendern(const std::string& name, std::string* meldung = nullptr);
    bool SetzeKopieren(const std::string& name, std::string* meldung = nullptr);

    void EinheitTesten();
    void NameTesten();
    void EbeneTesten();
    void VorgabeTesten();
    void Testen();
    void DimOK();
    void DialogLoeschen();
    void OK_Action() override;

    platform::gui::Label& NameText() { return *nameText_; }
    platform::gui::TextField& Name() { return *name_; }
    platform::gui::TextField& Ebene() { return *ebene_; }
    platform::gui::BevelButton& EbenePop() { return *ebenePop_; }
    // Constants only (null for text fields).
    platform::gui::TextField* Einheit() { return einheit_; }
    platform::gui::BevelButton* EinheitPop() { return einheitPop_; }
    platform::gui::Label* VorgabeEinheit() { return vorgabeEinheit_; }
    platform::gui::TextField& Vorgabe() { return *vorgabe_; }
    platform::gui::TextField& TextFeld() { return *text_; }

    bool NameOK = false;
    bool EbeneOK = false;
    bool VorgabeOK = true;
    std::int64_t AltEbene = -1;

protected:
    struct Texte {
        Text titel;
        Text titelAendern;
        Text hlpText;
        Text hlpVorgabe;
        Text vorgabeTitel;
        Text vorgabeText;
        Text vergeben;
        Text nichtMehrDa;
        Text speicherFehler;
        const char* einfuegen;
        const char* aendern;
        const char* debugName;
    };
    VariablenBearbeiten(Art art, const Texte& texte);

private:
    void CreateControls();
    void Eroeffne();
    bool Lade(const std::string& name, std::string* meldung, bool aendern);
    void EbeneGewaehlt();
    void NameGeaendert();
    // The form as a definition; nothing when a field does not read.
    std::optional<VariablenSpeichern::Werte> Formular() const;
    std::int64_t GewaehlteEbene() const;

    Art art_;
    Texte texte_;
    std::optional<VariablenSpeichern::Werte> alt_; // the definition as loaded for a change
    platform::gui::Label* nameText_ = nullptr;
    platform::gui::TextField* name_ = nullptr;
    platform::gui::Label* ebeneText_ = nullptr;
    platform::gui::TextField* ebene_ = nullptr;
    platform::gui::BevelButton* ebenePop_ = nullptr;
    platform::gui::Label* einheitText_ = nullptr;
    platform::gui::TextField* einheit_ = nullptr;
    platform::gui::BevelButton* einheitPop_ = nullptr;
    platform::gui::Label* vorgabeText_ = nullptr;
    platform::gui::TextField* vorgabe_ = nullptr;
    platform::gui::Label* vorgabeEinheit_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
};
