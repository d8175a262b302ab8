#pragma once
// Two things the program's small dialogs need from the desktop: the colour of selected rows, and a
// show that keeps input from the program's other windows without waiting for the window to close.

#include "platform/gui/Types.h"

namespace platform::gui {

class Window;

// The colour the desktop marks selected rows and text with.
Color SystemHighlightColor();

// Shows a window in front of the others and keeps input from the program's other windows until it is
// closed, but returns at once: for windows that work goes on behind, such as a progress window, where a
// command started meanwhile would run in the middle of the work.
void ShowBlockingOthers(Window& window);

} // namespace platform::gui
