#pragma once
// The property list: the current client's properties in number order (three digits and their text), and
// the way into the property editor. Its buttons, its context menu and a double-click open the editor to
// insert a property, change the selected one or insert a copy of it; it deletes the selected properties,
// with their values and documents, when no unit, statement, economic plan or service of a booking,
// recurring booking or debit position refers to them. While the editor is open, or for a user who may
// only read, the selection is frozen and Insert, Change and Copy are disabled. Through the menu bar it
// prints, exports, finds and imports the list; both of its columns are always shown.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

class ObjektAnzeigen : public ListWindow, public SingleWindow<ObjektAnzeigen> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"ObjektAnzeigen.ResFensterTitel", "Objects"};
    static constexpr Text ResHauptliste{"ObjektAnzeigen.ResHauptliste", "1Number;1Text"};
    static constexpr Text ResLoeschHazard{"ObjektAnzeigen.ResLoeschHazard",
                                          "The object ^1 is in use.\r\rYou must delete all units of this object, "
                                          "before."};
    static constexpr Text ResPruefFehler{"ObjektAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the object ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"ObjektAnzeigen.ResLoeschFehler",
                                          "The objects could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"ObjektAnzeigen.ResNichtMehrDa",
                                         "The object ^1 no longer exists. It may have been deleted at another "
                                         "workstation."};
    static constexpr Text ResLeseFehler{"ObjektAnzeigen.ResLeseFehler", "The object ^1 could not be read.\r\r^2"};
    static constexpr Text ResKopierFehler{"ObjektAnzeigen.ResKopierFehler",
                                          "The values of the object ^1 could not be copied; nothing was "
                                          "copied.\r\r^2"};

    static constexpr const char* kFensterName = "ObjektAnzeigen";
    // The list keeps each row's identifier in the cell after its two shown columns.
    static constexpr int kIDSpalte = 2;

    ObjektAnzeigen();

    bool InBenutzung() override;

    // The identifier and the number of a row.
    std::string ZeilenID(int row) const;
    std::int64_t ZeilenNummer(int row) const;

private:
    void CreateControls();
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool DialogOffen() const override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
    // Tells why the editor could not be prepared for the number, and shows the list as it is now.
    void MeldeNichtGeladen(std::int64_t nummer, const std::string& meldung);
};
