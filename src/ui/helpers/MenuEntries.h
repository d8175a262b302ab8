#pragma once
// The entries of the context menus, built as plain lists so that what a menu offers, and when, can be
// checked without showing one; CMRoutinen turns them into the toolkit's pop-up menus. Also the text
// arithmetic of Cut.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::MenuEntries {

// Tags of the entries the context menus handle themselves; the menu bar's items carry none (0).
inline constexpr std::int64_t TagCut = 1;
inline constexpr std::int64_t TagCopy = 2;
inline constexpr std::int64_t TagPaste = 3;
inline constexpr std::int64_t TagInsert = 201;
inline constexpr std::int64_t TagChange = 202;
inline constexpr std::int64_t TagDelete = 203;
inline constexpr std::int64_t TagCopyRow = 204;

struct Entry {
    // The name of the menu bar's item the entry stands for; empty for the menus' own entries.
    std::string menuItem;
    std::string text; // "-" for a separator
    std::string shortcut;
    bool enabled = true;
    bool checked = false;
    std::int64_t tag = 0;

    bool IsSeparator() const { return text == "-"; }
    static Entry Separator() { return Entry{"", "-", "", true, false, 0}; }
    static Entry MenuItem(std::string name) { return Entry{std::move(name), "", "", true, false, 0}; }
    bool operator==(const Entry&) const = default;
};

// Cut, Copy and Paste of a text field: Cut and Copy need a selection, Paste text on the clipboard.
std::vector<Entry> EditEntries(std::int64_t selectionLength, bool clipboardHasText);

// The menu bar's items offered in every list and field menu; the booking, chart-of-accounts and
// journal items and their separators only in bookkeeping mode. A separator comes first when the menu
// already has entries.
std::vector<Entry> StandardEntries(bool bookkeeping, bool menuHasEntries);

// Insert, Change, Delete and Copy of a master-data list, each when offered, then the standard entries.
std::vector<Entry> ListEntries(bool insert, bool change, bool remove, bool copy, bool bookkeeping);

// One check entry per status-window button; the booking button only in bookkeeping mode.
std::vector<Entry> StatusButtonEntries(std::string_view namesSeparatedBySemicolon, std::string_view bookingName,
                                       bool bookkeeping, const std::function<bool(const std::string&)>& flagOf);

// The key of a status-window button's flag: "StatusButtonAktiv" and the name without blanks.
std::string StatusButtonKey(std::string_view name);

// The effect of Cut on a field. The selection is given in characters.
struct CutResult {
    std::string clipboard; // what goes on the clipboard
    std::string text;      // the field's text afterwards
    bool changed = false;  // whether the field's text was changed
    bool operator==(const CutResult&) const = default;
};
// In a read-only field Cut only copies: what cannot be typed over cannot be cut away either.
CutResult Cut(const std::string& text, std::int64_t selectionStart, std::int64_t selectionLength, bool readOnly);

} // namespace ui::MenuEntries
