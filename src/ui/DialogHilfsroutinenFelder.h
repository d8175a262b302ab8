#pragma once
// Field helpers on the toolkit's controls: stepping quantities from the keyboard, moving the focus back,
// validation tooltips, completing account numbers, sizing cost-centre fields, menu buttons that follow a
// field's text, inserting text at the cursor, fixed-text shortcuts and the default country list. The
// rules are in FieldRules; these apply them. Part of the module DialogHilfsroutinen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Types.h"

namespace platform::gui {
class BevelButton;
class Label;
class TextArea;
class TextField;
class Window;
} // namespace platform::gui

namespace DialogHilfsroutinen {

// Ctrl with arrow up or down steps the field's number by one; an empty field gets "1".
bool AendereAnzahl(const platform::gui::KeyEvent& key, platform::gui::TextField& field);
// Shift with Return or Enter moves the focus back; a plain Return is left to the field and the window.
bool GoPrevious(platform::gui::Window& window, const platform::gui::KeyEvent& key);

// Shows a validation message as a tooltip 5 pixels below the field's lower edge, aligned with its left
// edge; it hides by itself.
void ToolTipAusgabe(platform::gui::Window& window, platform::gui::TextField& field, bool floating,
                    const std::string& text);
void ToolTipAusgabe(platform::gui::Window& window, platform::gui::TextField& field, const std::string& text);
void ToolTipAusgabeFloating(platform::gui::Window& window, platform::gui::TextField& field, const std::string& text);
// How long a validation tooltip stays.
inline constexpr unsigned kToolTipDauerMs = 4000;

// A short account number gets its leading zeros when the client has that account.
void KorrigiereKontoStellen(platform::gui::TextField& field);
// A cost-centre field as wide and as long as the client's cost-centre digits, taking letters and digits.
void SetzeKostStellFeld(platform::gui::TextField& field);
// How far the controls beside a cost-centre field move.
int GetKostFeldVersatz();

// The menu entry whose first word equals the field's text (letter case counts); the label shows the
// rest of the entry, or a single blank when none matches or the field is empty. The label may be null.
bool Text2BevelAus(platform::gui::TextField& field, platform::gui::BevelButton& button, platform::gui::Label* label);
// An entry equal to the text (letter case ignored) is selected, else the first that begins with it;
// true only for an equal entry. Callers that need no answer ignore it.
bool Text2Bevel(platform::gui::TextField& field, platform::gui::BevelButton& button);
// Entry (month number - 1); an empty field or a number the menu has no entry for changes nothing.
void Text2BevelMonat(platform::gui::TextField& field, platform::gui::BevelButton& button);
// The first entry beginning with the one character, letter case ignored.
bool Char2Bevel(const std::string& character, platform::gui::BevelButton& button);

// Inserts the text between two enclosing texts over the selection (cut to maxLength characters when
// above 0), with a blank after it when the character before the selection's end is one.
void TextEinsetzen(platform::gui::TextField& field, const std::string& text, std::int64_t maxLength,
                   const std::string& enclosing);
void TextEinsetzen(platform::gui::TextArea& area, const std::string& text, std::int64_t maxLength,
                   const std::string& enclosing);
// Inserts at the insertion point, keeping the selection and, in a styled area, the styles around it.
void TextEinsetzen(platform::gui::TextArea& area, const std::string& text);

// The shortcuts of a fixed-text list, in the list's order.
void FestTextPrepare(const std::string& listName, std::vector<std::string>& kuerzel);
// The block of the first shortcut the whole text equals (letter case ignored) whose block is not empty;
// nothing when there is none or the list cannot be read.
std::optional<std::string> FestTextZuKuerzel(const std::string& listName, const std::string& text,
                                             const std::vector<std::string>& kuerzel);
// Replaces the field's whole text by the block of the shortcut it equals (letter case ignored).
void FestTextErsetzen(const std::string& listName, platform::gui::TextField& field,
                      const std::vector<std::string>& kuerzel);
// Gives the current client the default country list when it has no "Laender" blocks. Commits nothing.
void PruefeLaenderListe();

} // namespace DialogHilfsroutinen
