#pragma once
// Pictures the program shows by name. The desktop's icon theme (freedesktop naming: "go-next",
// "help-browser", "dialog-warning") gives every one of them a picture of the user's desktop; a picture
// folder shipped beside the program still overrides it, file by file.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Picture.h"

namespace platform::gui {

// The icon of the desktop's icon theme with the standard name, size by size pixels. A theme that only
// has the name's symbolic form ("go-next-symbolic") gives that one, drawn in a dark grey. None when the
// theme has neither, or no display is open.
std::optional<Picture> ThemeIcon(const std::string& name, int size);

// The picture shown under a name: the file "<file>.png" in the picture folder when it is there and
// readable, else the theme's icon of the standard name (at the size given); none when neither exists.
std::optional<Picture> NamedPicture(const std::filesystem::path& folder, const std::string& file,
                                    const std::string& themeName, int size);

} // namespace platform::gui
