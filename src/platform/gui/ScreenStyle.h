#pragma once
// Style rules for every window of the default screen.

#include <string>

namespace platform::gui::ScreenStyle {

// The priority of the application's own rules, above the desktop theme's.
inline constexpr unsigned kApplicationPriority = 600;

// Installs one rule with a provider of its own. False, and nothing installed, when there is no screen
// or the toolkit rejects the rule.
bool AddRule(const std::string& css, unsigned priority = kApplicationPriority);

} // namespace platform::gui::ScreenStyle
