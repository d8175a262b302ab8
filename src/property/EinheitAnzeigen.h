#pragma once
// The unit list: the current client's units in number order (four digits, the property's three digits and
// the text), narrowed by a property filter above the list, and the way into the unit editor. Its buttons,
// its context menu and a double-click open the editor to insert a unit, change the selected one or insert
// a copy of it; it deletes the selected units, with their values and documents, when no occupancy period,
// statement or service of a booking, recurring booking or debit position refers to them.
//
// The list is not rebuilt while the filter is typed: once the filter names another property than the one
// the list was built for, a large hint covers the disabled list and Update becomes the default button
// (Close is then disabled); Update builds the list. The filter is kept when the window closes and comes
// back with it when the client enters values on opening.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

namespace platform::gui {
class BevelButton;
class Label;
class TextField;
} // namespace platform::gui

class EinheitAnzeigen : public ListWindow, public SingleWindow<EinheitAnzeigen> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"EinheitAnzeigen.ResFensterTitel", "Units"};
    static constexpr Text ResHauptliste{"EinheitAnzeigen.ResHauptliste", "1Number;1Object;1Text"};
    static constexpr Text ResLoeschHazard{"EinheitAnzeigen.ResLoeschHazard",
                                          "The Unit ^1 is in use.\r\rYou must delete all users of this unit, "
                                          "before."};
    static constexpr Text ResPruefFehler{"EinheitAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the unit ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"EinheitAnzeigen.ResLoeschFehler",
                                          "The units could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"EinheitAnzeigen.ResNichtMehrDa",
                                         "The unit ^1 no longer exists. It may have been deleted at another "
                                         "workstation."};
    static constexpr Text ResLeseFehler{"EinheitAnzeigen.ResLeseFehler", "The unit ^1 could not be read.\r\r^2"};
    static constexpr Text ResKopierFehler{"EinheitAnzeigen.ResKopierFehler",
                                          "The values of the unit ^1 could not be copied; nothing was "
                                          "copied.\r\r^2"};
    static constexpr Text ResImEditor{"EinheitAnzeigen.ResImEditor",
                                      "The unit ^1 is open in the unit editor. Close the editor before deleting "
                                      "it."};

    static constexpr const char* kFensterName = "EinheitAnzeigen";
    // The list keeps each row's identifier in the cell after its three shown columns.
    static constexpr int kIDSpalte = 3;
    // LetztObjekt of a list of all units (an empty filter).
    static constexpr std::int64_t kAlle = 1000;

    EinheitAnzeigen();

    bool InBenutzung() override;
    // The buttons, then the out-of-date state.
    void DimControls();
    // Checks the filter (ObjektOK, the property's text, the field's mark).
    void ObjektTesten();
    // The hint over the list, the list and Update or Close, by whether the filter still names the
    // property the list was built for.
    void DimAktualisiere();

    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;

    // The identifier and the number of a row.
    std::string ZeilenID(int row) const;
    std::int64_t ZeilenNummer(int row) const;

    platform::gui::TextField& Objekt() { return *objekt_; }
    platform::gui::BevelButton& ObjektPop() { return *objektPop_; }
    platform::gui::Label& ObjektAus() { return *objektAus_; }
    platform::gui::Label& Hinweis() { return *hinweis_; }
    platform::gui::PushButton& Aktualisieren() { return *aktualisieren_; }

    std::int64_t LetztObjekt = 0;
    bool ObjektOK = true;

private:
    void CreateControls();
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool DialogOffen() const override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
    void MeldeNichtGeladen(std::int64_t nummer, const std::string& meldung);

    platform::gui::TextField* objekt_ = nullptr;
    platform::gui::BevelButton* objektPop_ = nullptr;
    platform::gui::Label* objektAus_ = nullptr;
    platform::gui::Label* hinweis_ = nullptr;
    platform::gui::PushButton* aktualisieren_ = nullptr;
};
