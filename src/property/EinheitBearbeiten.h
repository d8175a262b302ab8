#pragma once
// The unit editor: inserts, copies or changes one unit of the current client (a four-digit number, the
// three-digit number of its property and a text) and carries, on seven tabs, the panels of the unit's
// occupancy periods and its own values: constants, texts, costs, meters, prepayments and documents. The
// unit list opens it (SetzeEinfuegen, SetzeAendern or SetzeKopieren, then Show); it stays open after an
// insert with the number and text emptied and the property kept, for the next unit of the same property,
// and closes after a change.
//
// The identifier of a unit to insert is drawn when the editor enters insert mode (for a copy, by the
// list, which has copied the source's documents, constant values and text contents to it). Occupancy
// periods, cost values, meter readings and prepayment amounts are stored under it at once by the panels'
// own dialogs; the constants, texts and documents on OK, in the save's transaction. When the editor
// leaves an identifier that no unit was saved under (closed, or re-targeted), everything kept under it is
// removed, occupancy periods too.
//
// OK is enabled while the number is four digits the client does not use (change mode: always), the
// property field names a property of the client, and the constants and texts panels hold only valid
// values; those panels call DimOK after each check.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/EditDialog.h"
#include "ui/SingleWindow.h"
#include "ui/WertePanel.h"

namespace platform::gui {
class BevelButton;
class Label;
class TabPanel;
class TextField;
} // namespace platform::gui

class EinheitBearbeiten : public EditDialog, public SingleWindow<EinheitBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"EinheitBearbeiten.ResFensterTitel", "Insert unit"};
    static constexpr Text ResFensterTitelAendern{"EinheitBearbeiten.ResFensterTitelAendern", "Change unit"};
    // Messages of a save that the database or another workstation refused; the form stays as it is.
    static constexpr Text ResVergeben{"EinheitBearbeiten.ResVergeben",
                                      "The unit number ^1 has been given at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResObjektFehlt{"EinheitBearbeiten.ResObjektFehlt",
                                         "The object ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"EinheitBearbeiten.ResNichtMehrDa",
                                         "The unit ^1 has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"EinheitBearbeiten.ResSpeicherFehler",
                                            "The unit could not be saved; nothing was saved.\r\r^1"};
    static constexpr Text ResAufraeumFehler{"EinheitBearbeiten.ResAufraeumFehler",
                                            "The values entered for the unit that was not saved could not be "
                                            "removed.\r\r^1"};
    static constexpr Text ResVerwerfen{"EinheitBearbeiten.ResVerwerfen",
                                       "The unit in the editor has changes that are not saved.\r\rDo you want to "
                                       "discard them?"};

    static constexpr const char* kEinfuegen = "EinheitEinfuegen";
    static constexpr const char* kAendern = "EinheitAendern";

    EinheitBearbeiten();

    // Whether the editor may be set up anew: it is closed, holds nothing typed since it was filled or
    // saved, or the user agrees to discard what it holds.
    static bool DarfErsetzen();

    // The three entries. Change and copy read the unit first and leave the editor untouched when it
    // cannot be read: false then, with `meldung` holding the database's message, or empty when there is
    // no unit with the number. The list also names the row's identifier.
    void SetzeEinfuegen();
    bool SetzeAendern(std::int64_t nummer, std::string* meldung = nullptr, const std::string& id = {});
    bool SetzeKopieren(std::int64_t nummer, const std::string& neueID, std::string* meldung = nullptr,
                       const std::string& quelle = {});
    // The panels rebuilt for the same identifier; what is typed in the fields stays.
    void Aktualisiere();

    void DimOK();
    void NummerTesten();
    void ObjektTesten();
    void Testen();
    void DialogLoeschen();
    void OK_Action() override;
    void Event_Close() override;

    bool Ungespeichert() const { return Geaendert; }

    platform::gui::Label& NummerText() { return *nummerText_; }
    platform::gui::TextField& Nummer() { return *nummer_; }
    platform::gui::TextField& Objekt() { return *objekt_; }
    platform::gui::BevelButton& ObjektPop() { return *objektPop_; }
    platform::gui::Label& ObjektAus() { return *objektAus_; }
    platform::gui::TextField& TextFeld() { return *text_; } // the control "Text"
    platform::gui::TabPanel& HauptPanel() { return *hauptPanel_; }

    bool ObjektOK = false;
    bool NummerOK = false;
    bool Geaendert = false;
    std::string EinheitID;

    // The panels of the seven tabs.
    std::unique_ptr<WertePanel> NutzerWerte;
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
    void Grundzustand();
    void Verlasse();
    void Geandert();

    platform::gui::Label* nummerText_ = nullptr;
    platform::gui::TextField* nummer_ = nullptr;
    platform::gui::TextField* objekt_ = nullptr;
    platform::gui::BevelButton* objektPop_ = nullptr;
    platform::gui::Label* objektAus_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
    platform::gui::TabPanel* hauptPanel_ = nullptr;
};
