#pragma once
// The values panels of the per-entity variables: the constant values (KonstantenWerte) and the text
// contents (TextInhalte) of one property, unit or personal account, which the three master-data editors
// place on a tab page. One row per definition of the entity's level, with its name, the entity's value
// (editable in place), for a constant its unit of measure, and the description.
//
// A row without a stored value shows the definition's default. A constant's value must read as a number;
// an empty one is accepted on the personal-account level only (stored as 0). A text is any text. A row
// that fails its check is painted light red and makes GetOK false; every check asks the panel's own host
// (OnGeaendert) to judge its OK button again.
//
// The write stores only the rows that are new for the entity or that the user edited, each keeping the
// number as typed; a refresh for the same entity keeps what the user typed and not yet saved.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/Types.h"
#include "property/VariablenSpeichern.h"
#include "ui/WertePanel.h"

namespace platform::gui {
class Container;
class Graphics;
class ListBox;
class PagePanel;
struct KeyEvent;
} // namespace platform::gui

class VariablenWerteListe : public WertePanel {
public:
    using Art = VariablenSpeichern::Art;

    VariablenWerteListe(Art art, platform::gui::Container& host, const std::string& name, platform::gui::Rect bounds,
                        unsigned locks);
    ~VariablenWerteListe() override;

    void ErstelleListe(const std::string& id, std::int64_t ebene) override;
    bool SchreibeListe() override;
    bool GetOK() const override;
    platform::gui::Control& Steuerelement() override;
    void Schliesse() override;

    // Checks the row's value and asks the host to judge OK again.
    void WertTesten(int row);

    platform::gui::ListBox& HauptListe() { return *liste_; }
    const std::string& ObjektID() const { return objektID_; }

    // Installs the makers of both panels for the editors.
    static void Installiere();

private:
    struct Zeile {
        std::string definitionID;
        bool gespeichert = false; // the entity has a value row for the definition
        bool geaendert = false;   // the user edited the value
        bool ok = false;
    };
    bool HauptListe_CellBackgroundPaint(platform::gui::Graphics& g, int row, int column);
    bool HauptListe_KeyDown(const platform::gui::KeyEvent& key);
    void HauptListe_CellTextChange(int row, int column);
    int WertSpalte() const { return 1; }
    // The row's data, kept in the row tag as its index into zeilen_.
    Zeile* ZeileVon(int row);
    const Zeile* ZeileVon(int row) const;

    Art art_;
    const char* fensterName_;
    platform::gui::PagePanel* panel_ = nullptr;
    platform::gui::ListBox* liste_ = nullptr;
    std::string objektID_;
    std::int64_t ebene_ = 0;
    std::vector<Zeile> zeilen_;
};
