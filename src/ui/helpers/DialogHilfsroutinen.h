#pragma once
// Helpers every window calls from its handlers: the preparation of a window's controls when it opens,
// the marks of invalid and formula fields, date keys, account entries, the next voucher number, the
// period menu's months and the list helpers (type-ahead, row comparison, scroll positions, range
// marks, column counts). The rules themselves are in ui/helpers/HelperLogic.h and
// ui/dialogs/DialogLogic.h; these functions apply them to the toolkit's controls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Types.h"

namespace platform::db {
class RecordSet;
}
namespace platform::gui {
class Window;
class PushButton;
class TextField;
class ListBox;
} // namespace platform::gui

namespace DialogHilfsroutinen {

// Prepares a window's controls (text size by distribution, the interface font, focus of bevel
// buttons, help tags by preference) and, when both buttons are given, exchanges their places so that
// OK stands left of Cancel. Any argument may be null.
void DialogPrepare(platform::gui::Window* window, platform::gui::PushButton* ok, platform::gui::PushButton* cancel);
void DialogPrepare(platform::gui::Window* window);

// Red italic text with the cue "?" for an invalid field; black upright text without cue for a valid one.
void SetzeTextFehler(platform::gui::TextField& field, bool valid);
// Light-yellow background for a field that holds a formula.
void SetzeTextFormel(platform::gui::TextField& field);
void AllesSelektieren(platform::gui::TextField& field);

// Return or Enter moves the focus to the next control, with Shift to the previous one.
bool GoPreviousNext(platform::gui::Window& window, const platform::gui::KeyEvent& key);
// Ctrl with arrow up or down steps a date field by a day (an empty field gets today); other keys go
// to GoPreviousNext when a window is given. True when the key was handled.
bool AendereDatum(platform::gui::Window* window, const platform::gui::KeyEvent& key, platform::gui::TextField& field);
bool AendereDatum(const platform::gui::KeyEvent& key, platform::gui::TextField& field);

// Ledger account, personal account and cost centre of an account entry and a cost-centre entry.
void String2Konto(const std::string& konto, const std::string& kostSt, std::int64_t& sachKonto, std::int64_t& persKonto,
                  std::int64_t& kostStelle);
// The chart-of-accounts rows behind an account entry; null when a personal account does not exist or a
// query failed.
std::unique_ptr<platform::db::RecordSet> GetSachKonto(const std::string& konto);
// Settles which side of a tax booking carries the net amount; asks the user when both or neither side
// is an expense account. Afterwards exactly one flag is true whenever the user was asked.
void DoppelKontoArten(bool& sollAufwand, bool& habenAufwand);
void BelegnummerAktualisieren(std::string& beleg);

// First and last zero-based calendar month of an item of the period menu.
void ZeitAuswahl2Text(std::int64_t index, std::int64_t& von, std::int64_t& bis);

// Scrolls the first row whose text begins with the key to the top; true when there is one.
bool ListSprung(const std::string& key, platform::gui::ListBox& list);
// Compares two rows by the column's type code; false for text columns (and for a column or row the
// list does not have), which the list box orders itself.
bool ZeilenVergleich(platform::gui::ListBox& list, const std::vector<std::int64_t>& spaltenTypen, int column, int row1,
                     int row2, std::int64_t& result);
void ScrollPositionSave(platform::gui::ListBox& list, std::int64_t& row, std::int64_t& horizontal);
void ScrollPositionRestore(platform::gui::ListBox& list, std::int64_t row, std::int64_t horizontal);
// Copies the mark of row b's cell in the column into every row from a to b.
void MarkiereListBereich(platform::gui::ListBox& list, int rowA, int rowB, int column);
// Columns a column-header text defines in the current mode.
std::int64_t GetSpaltenAnzahl(const std::string& header);

} // namespace DialogHilfsroutinen
