#pragma once
// What a window shows on the screen now, as a picture: for window tests and for looking at a form.

#include <filesystem>
#include <optional>

#include "platform/Picture.h"

namespace platform::gui {

class Window;

// The pixels of the window's frame content (menu bar and form) as they are drawn now; none when the
// window is not visible.
std::optional<Picture> Snapshot(Window& window);
// The same written as a PNG file; false when there is nothing to write or the file cannot be written.
bool SaveSnapshotPNG(Window& window, const std::filesystem::path& file);

} // namespace platform::gui
