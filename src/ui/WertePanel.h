#pragma once
// The value panels that editors place on their tabs: the occupancy periods, constant values, text
// values, cost values, meter readings and prepayment amounts of one property, unit or personal account,
// and its documents. An editor reaches every panel through the same three operations: fill (show the
// entity's rows and remember the entity), write (store what the panel keeps pending for it) and valid
// (whether every row passed its check).
//
// Each kind of panel belongs to its own subsystem, which installs the maker of its panel here as it
// lands (WertePanels::Installiere); a kind without a maker gets an empty stand-in that shows nothing,
// writes nothing and is always valid. The documents panel is DokuControl's. Tests install fakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Types.h"

namespace platform::gui {
class Container;
class Control;
} // namespace platform::gui

class WertePanel {
public:
    virtual ~WertePanel() = default;
    // Fill: the rows of the entity with the identifier; `ebene` is the level code of the definitions
    // the panel lists (1 property, 2 unit, 3 personal account), 0 for the panels that take none.
    virtual void ErstelleListe(const std::string& id, std::int64_t ebene) = 0;
    // Write: the values the panel keeps until its editor saves, for the entity of the last fill, inside
    // the editor's transaction; false when a write failed. A panel whose own dialogs write each row at
    // once has nothing pending and answers true.
    virtual bool SchreibeListe() = 0;
    // Valid: whether every row of the panel passed its check.
    virtual bool GetOK() const = 0;
    // The panel's control on the editor (its container).
    virtual platform::gui::Control& Steuerelement() = 0;
    // The editor closes: the panel keeps what it stores of its look (column widths).
    virtual void Schliesse() {}
    // Set by the host: runs after a row of the panel has been checked, so the host judges its OK button
    // again (only the host that holds the panel, never every open editor).
    std::function<void()> OnGeaendert;
};

namespace WertePanels {

// Nutzer lists the units a personal account occupies, NutzerEinheit the accounts that occupy a unit.
enum class Art { Nutzer, NutzerEinheit, Konstanten, Texte, Kosten, Zaehler, Zahlungen, Dokumente };

// Makes a panel of the kind on the host (a window or a tab page) at window coordinates, named.
using Fabrik = std::function<std::unique_ptr<WertePanel>(platform::gui::Container& host, const std::string& name,
                                                         platform::gui::Rect bounds, unsigned locks)>;

void Installiere(Art art, Fabrik fabrik);
// Back to the stand-ins and the documents panel.
void Zuruecksetzen();
std::unique_ptr<WertePanel> Erstelle(Art art, platform::gui::Container& host, const std::string& name,
                                     platform::gui::Rect bounds, unsigned locks = platform::gui::LockAll);

} // namespace WertePanels
