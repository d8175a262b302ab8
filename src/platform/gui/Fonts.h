#pragma once
// The fonts installed on the desktop.

#include <string>
#include <vector>

namespace platform::gui::Fonts {

// The names of the installed font families, in the order the desktop lists them. Needs the toolkit.
std::vector<std::string> InstalledFamilies();

} // namespace platform::gui::Fonts
