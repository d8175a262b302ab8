#pragma once
// The screens (monitors) of the desktop and the area of each that windows may use.

#include <vector>

#include "platform/gui/Types.h"

namespace platform::gui {

// The screens in the display's order: each one's whole area and the part of it windows may use.
struct ScreenArea {
    Rect bounds;
    Rect available;
};
std::vector<ScreenArea> Screens();

} // namespace platform::gui

namespace platform::gui::Screen {

int Count();
// By index, the primary screen first: the whole screen, and the part not covered by panels and docks. Index 0 is the
// primary screen.
Rect Bounds(int index);
Rect AvailableBounds(int index);

} // namespace platform::gui::Screen
