#pragma once
// The allocation-key list: the current client's allocation-key lines in chapter and text order, and the
// way into the allocation-key editor. Its buttons, its context menu and a double-click open the editor to
// insert a line, change the selected one or insert a copy of it; it deletes the selected lines itself.
// While the editor is open, or for a user who may only read, the selection is frozen and Insert, Change
// and Copy are disabled. Through the menu bar it prints, exports, finds and imports the list and chooses
// its columns.

#include <optional>
#include <string>

#include "platform/LocalizedText.h"
#include "property/VerteilSchlRegeln.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

class VerteilSchlAnzeigen : public ListWindow, public SingleWindow<VerteilSchlAnzeigen> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"VerteilSchlAnzeigen.ResFensterTitel", "Distribution keys"};
    static constexpr Text ResHauptliste{"VerteilSchlAnzeigen.ResHauptliste", VerteilSchlRegeln::kHauptliste};
    static constexpr Text ResLoeschFehler{"VerteilSchlAnzeigen.ResLoeschFehler",
                                          "The distribution keys could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr const char* kFensterName = "VerteilSchlAnzeigen";

    VerteilSchlAnzeigen();

    // The identifier of a row, from the cell after the last shown column.
    std::string ZeilenID(int row) const;

private:
    void CreateControls();
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool DialogOffen() const override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
};
