#pragma once
// What the field, menu-button and text helpers compute, apart from the controls they act on: stepping a
// quantity, completing account numbers, sizing cost-centre fields, checking a month range, picking the
// menu entry that matches a field, inserting a text over a selection, the style rules of the desktop and
// the similarity of document paths. DialogHilfsroutinen and FensterRoutinen apply these to controls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FieldRules {

// --- Field keyboard and entry helpers ---

// The text a quantity field gets for Ctrl+arrow up (up) or down: "1" for an empty field, else its
// leading number plus or minus one, plainly written (no grouping) in the decimal mark given ("," or
// "."), its fraction kept with the decimals as typed: "12,5" up gives "13,5", "0,25" down "-0,75".
// The number may be typed with either mark; where the text holds the given mark, the other one is
// taken as grouping. A number too long for 18 digits is given back unchanged.
std::string SteppedQuantity(std::string_view text, bool up, std::string_view decimalMark);

// The completed account number for a short one ("12" gives "0012", "7" gives "0007"); empty when the text
// is empty or has four or more characters, so it stays as it is.
std::string AccountCandidate(std::string_view text);

// Width, mask and shift of cost-centre fields laid out 33 pixels wide, for n digits.
int CostCentreFieldWidth(std::int64_t digits);
std::string CostCentreMask(std::int64_t digits);
int CostCentreShift(std::int64_t digits);

// Result of checking a from-month and to-month pair (calendar months 1 to 12); the change month is the
// index (0 January) of the month in which the accounting year begins.
struct MonthCheck {
    bool ok = false;
    bool fromInvalid = false; // the from field is to be marked
    bool toInvalid = false;   // the to field is to be marked
    int fromMonth = 0;        // the whole month numbers read
    int toMonth = 0;
};
MonthCheck CheckMonths(std::string_view from, std::string_view to, std::int64_t changeMonth);

// --- Menu-button selection ---

struct NumberAndName {
    int index = -1;
    std::string name; // what follows the first word and its space
};
// The first entry whose first word (before its first space) equals the text exactly, letter case
// included. Nothing for an empty text.
std::optional<NumberAndName> FindNumberAndName(const std::vector<std::string>& entries, std::string_view text);

struct EqualOrPrefix {
    int selected = -1; // entry to select, -1: leave the selection
    bool equal = false;
};
// An entry equal to the text wins (the last of several), else the first entry beginning with it;
// letter case is ignored.
EqualOrPrefix FindEqualOrPrefix(const std::vector<std::string>& entries, std::string_view text);

// The first entry whose first character equals the one-character text, letter case ignored; -1 when none.
int FindByFirstCharacter(const std::vector<std::string>& entries, std::string_view character);

// --- Text insertion ---

struct Insertion {
    std::string text;
    std::int64_t selStart = 0;
    std::int64_t selLength = 0;
};
// The text of a field after the insert replaced the selection (positions and lengths in characters):
// the insert is the enclosing text, the text cut to maxLength characters (when above 0) and the enclosing
// text again, with a blank appended when the character before the selection's end is a blank. A
// replaced selection stays selected; otherwise the cursor goes after the insert.
Insertion InsertOverSelection(std::string_view text, std::int64_t selStart, std::int64_t selLength,
                              std::string_view insert, std::int64_t maxLength, std::string_view enclosing);

// --- Desktop look ---

// The style rules installed at start-up, in order; the padding rule of Ubuntu 16.04 only when the
// distribution's description names it.
std::vector<std::string> DesktopStyleRules(std::string_view distributionDescription);
// How far a check box moves left for a distribution choice (1 Ubuntu, 2 Mint, 3 Suse, 4 Manjaro).
int CheckBoxShift(std::int64_t distribution);

// --- Document paths ---

struct FileParts {
    std::string absoluteFolder; // the absolute path less the name, ending with "/"
    std::string shellFolder;    // the shell path up to and including its last "/"
    std::string name;
};
FileParts SplitFile(std::string_view absolutePath, std::string_view shellPath, std::string_view name);

struct MovedPaths {
    std::string absolutePath;
    std::string shellPath;
    std::string text;
};
// The rewritten paths of a document whose file lay in the old folder (both its paths begin with the old
// folders, letter case ignored); nothing for any other document.
std::optional<MovedPaths> MovePaths(std::string_view absolutePath, std::string_view shellPath, const FileParts& oldFile,
                                    const FileParts& newFile);

} // namespace FieldRules
