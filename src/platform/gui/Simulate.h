#pragma once
// Drives windows as a user would, for window tests: key presses go through the toolkit's own event
// path, so shortcuts, default and cancel buttons and the focused control react as to a real keyboard.

#include <string>
#include <string_view>

namespace platform::gui {

class Control;
class ListBox;
class Window;

namespace Simulate {

// Presses and releases a key in the window: "Return", "Escape", "Tab", "F5", "Ctrl+C", "Ctrl+Shift+A",
// or one character ("a", "5", "+") without modifiers. Returns false for a text it cannot read.
bool PressKey(Window& window, std::string_view key);
// Only the press, or only the release, of such a key: a chord held while something runs.
bool HoldKey(Window& window, std::string_view key);
bool ReleaseKey(Window& window, std::string_view key);
// Types the characters of the text into the window's focused control.
void TypeText(Window& window, std::string_view text);
// Puts the keyboard focus into the control as a click into it would: its window becomes the one the
// keyboard types into, and the focus events of both controls run before it returns (no other events
// are processed meanwhile).
void Focus(Control& control);
// Clicks a button, check box or bevel button as the mouse would (through the toolkit's activation).
void Click(Control& control);
// Turns the mouse wheel by whole notches over the middle of the control (positive: down), as the
// toolkit delivers it: to the control, and from there to its window when the control does not take it.
void Wheel(Control& control, int notches);
// Chooses a menu item of the window's menu bar as the mouse would: the menu-enabling cycle runs, and
// the item's drawn copy is activated when it and its menus are enabled. Returns whether it was chosen.
bool ChooseMenuItem(Window& window, std::string_view itemName);
// The text and enabled state of an item as the window's menu bar shows it (after the next update).
struct ShownMenuItem {
    bool found = false;
    std::string text;
    bool enabled = false;
    bool visible = false;
};
ShownMenuItem ShownItem(Window& window, std::string_view itemName);
// Drops row `from` of a reorderable list before row `to` (RowCount() for the end) as the list's own
// drag and drop does: the model takes a copy of the row at the drop place, then deletes the original.
// The pointer itself is not moved. Returns false when the list refused the drop.
bool DragRow(ListBox& list, int from, int to);
// Resizes the window's form as the user does by dragging the frame: the window's limits apply, and its
// Event_Resized runs when the size changes. Returns once the toolkit has laid out the new size (false
// when it did not within a few seconds).
bool ResizeByUser(Window& window, int width, int height);
// Processes the pending events, so that what the key presses started has happened.
void Settle();
// Waits until the display server has carried out every request sent so far, then processes its
// answers: what the desktop will report of the windows' places and sizes has been reported.
void AwaitDisplay();
// The desktop's own page set-up and print dialogs answered as a user would: waits up to the time until
// one is shown, then presses OK or Cancel. A print dialog is confirmed only once its printer (the one
// its settings name) is chosen. False when no such dialog came up or it could not be confirmed.
bool AnswerPageSetupDialog(bool ok, int timeoutMs = 10000);
bool AnswerPrintDialog(bool ok, int timeoutMs = 20000);

} // namespace Simulate
} // namespace platform::gui
