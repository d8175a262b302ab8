#pragma once
// The property editor: inserts, copies or changes one property of the current client (a three-digit
// number and a text) and carries, on six tabs, the panels of the property's own values: constants,
// texts, costs, meters, prepayments and documents. The property list opens it (SetzeEinfuegen,
// SetzeAendern or SetzeKopieren, then Show); it stays open with an empty form and a new identifier after
// an insert, for the next property, and closes after a change.
//
// The identifier of a property to insert is drawn when the editor enters insert mode (for a copy, by the
// list, which has copied the source's documents, constant values and text contents to it). Cost values,
// meter readings and prepayment amounts are stored under it at once by the panels' own dialogs; the
// constants, texts and documents on OK, in the save's transaction. When the editor leaves an identifier
// that no property was saved under (closed, or re-targeted), what is kept under it is removed.
//
// OK is enabled while the number is three digits the client does not use (change mode: always) and the
// constants and texts panels hold only valid values; those panels call DimOK after each check.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/EditDialog.h"
#include "ui/SingleWindow.h"
#include "ui/WertePanel.h"

namespace platform::gui {
class Label;
class TabPanel;
class TextField;
} // namespace platform::gui

class ObjektBearbeiten : public EditDialog, public SingleWindow<ObjektBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"ObjektBearbeiten.ResFensterTitel", "Insert object"};
    static constexpr Text ResFensterTitelAendern{"ObjektBearbeiten.ResFensterTitelAendern", "Change object"};
    // Messages of a save that the database or another workstation refused; the form stays as it is.
    static constexpr Text ResVergeben{"ObjektBearbeiten.ResVergeben",
                                      "The object number ^1 has been given at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"ObjektBearbeiten.ResNichtMehrDa",
                                         "The object ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"ObjektBearbeiten.ResSpeicherFehler",
                                            "The object could not be saved; nothing was saved.\r\r^1"};
    static constexpr Text ResAufraeumFehler{"ObjektBearbeiten.ResAufraeumFehler",
                                            "The values entered for the object that was not saved could not be "
                                            "removed.\r\r^1"};
    static constexpr Text ResVerwerfen{"ObjektBearbeiten.ResVerwerfen",
                                       "The object in the editor has changes that are not saved.\r\rDo you want to "
                                       "discard them?"};

    static constexpr const char* kEinfuegen = "ObjektEinfuegen";
    static constexpr const char* kAendern = "ObjektAendern";

    // The one editor of the program (SingleWindow): created on first use; a closed editor is replaced by
    // a fresh one; Offen() tells whether it is open in this program (never a stored flag).
    ObjektBearbeiten();

    // Whether the editor may be set up anew: it is closed, holds nothing typed since it was filled or
    // saved, or the user agrees to discard what it holds.
    static bool DarfErsetzen();

    // The three entries. Each sets the whole mode anew, whatever mode the editor was in; change and copy
    // read the property first and leave the editor untouched when it cannot be read: false then, with
    // `meldung` holding the database's message, or empty when there is no property with the number. The
    // list also names the row's identifier, so that of a number stored twice the row shown is opened.
    void SetzeEinfuegen();
    bool SetzeAendern(std::int64_t nummer, std::string* meldung = nullptr, const std::string& id = {});
    bool SetzeKopieren(std::int64_t nummer, const std::string& neueID, std::string* meldung = nullptr,
                       const std::string& quelle = {});
    // The panels rebuilt for the same identifier; what is typed in the fields stays.
    void Aktualisiere();

    void DimOK();
    void NummerTesten();
    void Testen();
    void DialogLoeschen();
    void OK_Action() override;
    void Event_Close() override;

    // Whether the user has typed something since the form was last filled or saved.
    bool Ungespeichert() const { return Geaendert; }

    platform::gui::Label& NummerText() { return *nummerText_; }
    platform::gui::TextField& Nummer() { return *nummer_; }
    platform::gui::Label& TextText() { return *textText_; }
    platform::gui::TextField& TextFeld() { return *text_; } // the control "Text"
    platform::gui::TabPanel& HauptPanel() { return *hauptPanel_; }

    bool NummerOK = false;
    bool Geaendert = false;
    std::string ObjektID;

    // The panels of the six tabs.
    std::unique_ptr<WertePanel> KonstWerte;
    std::unique_ptr<WertePanel> TextInhalt;
    std::unique_ptr<WertePanel> KostenWerte;
    std::unique_ptr<WertePanel> ZaehlerStaende;
    std::unique_ptr<WertePanel> ZahlungenBetraege;
    std::unique_ptr<WertePanel> Dokumente;

private:
    void CreateControls();
    void Eroeffne();
    void FuellePanels();
    bool PanelsOK() const;
    // Back to the insert look: title, editable number, label colour, OK caption, the mode flags.
    void Grundzustand();
    // The editor leaves its identifier: an insert or copy never saved leaves nothing behind.
    void Verlasse();

    platform::gui::Label* nummerText_ = nullptr;
    platform::gui::TextField* nummer_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
    platform::gui::TabPanel* hauptPanel_ = nullptr;
};
