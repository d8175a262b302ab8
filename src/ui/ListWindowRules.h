#pragma once
// The rules of a master-data list window that need no window: which of its buttons are enabled.

namespace ListWindowRules {

struct Knoepfe {
    bool einfuegen = false;
    bool aendern = false;
    bool kopieren = false;
    bool loeschen = false;
    bool operator==(const Knoepfe&) const = default;
};

// A reader gets none. Otherwise Delete needs a selection, Change and Copy exactly one selected row, and
// while the window's dialog is open Insert, Change and Copy stay off.
Knoepfe ListenKnoepfe(bool leser, int ausgewaehlt, bool dialogOffen);

} // namespace ListWindowRules
