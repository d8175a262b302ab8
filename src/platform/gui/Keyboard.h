#pragma once
// The keyboard's state at any moment, for long runs that look between their steps whether the user holds
// a chord to stop them. The state is what the program's windows have been told by the desktop's key
// events, so it is current once the run has let the events in.

#include <string_view>

namespace platform::gui::Keyboard {

// Whether the key is held down: one character (".", "a") or a key name as the menus write it ("Escape").
bool AsyncKeyDown(std::string_view key);
// The menu-shortcut modifier (Control on this desktop), Shift and Alt.
bool AsyncControlKey();
bool AsyncShiftKey();
bool AsyncAltKey();

// Inside the toolkit layer: every key event of a window passes here. A window that loses the focus
// forgets the keys, as their release will go elsewhere.
void NoteKeyEvent(unsigned keyval, unsigned modifierState, bool pressed);
void Forget();

} // namespace platform::gui::Keyboard
