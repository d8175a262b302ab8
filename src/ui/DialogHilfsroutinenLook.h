#pragma once
// Fitting the program's fixed layouts to the GTK desktop: the style rules installed once at start-up,
// the nudge of check boxes by distribution, and the dark-mode hooks that controls call when they open,
// which have nothing to do on this desktop. Part of the module DialogHilfsroutinen.

#include <string>

namespace platform::gui {
class BevelButton;
class Canvas;
class CheckBox;
class TextArea;
} // namespace platform::gui
namespace platform {
struct Picture;
}

namespace DialogHilfsroutinen {

// Installs the style rules for the whole screen, one provider per rule at the application's priority.
// A rule the toolkit rejects is left out and start-up goes on. Returns the number of rules installed.
int InitLinuxGTK3();
// The same with a given distribution description (what "lsb_release -d" reports).
int InitLinuxGTK3(const std::string& distributionDescription);

// Moves the check box left by the amount of the distribution chosen at the first start; nothing before
// the preferences exist.
void KorrigiereCheckBoxPos(platform::gui::CheckBox& box);

void SetzeDarkMode(platform::gui::TextArea& area);
void SetzeBevelDarkIcon(platform::gui::BevelButton& button, const platform::Picture& picture);
void SetzeCanvasDarkIcon(platform::gui::Canvas& canvas, const platform::Picture& picture);
void SetzeBevelDarkButton(platform::gui::BevelButton& button);
void SetzeBevelDarkValue(platform::gui::BevelButton& button);
void SetzeBevelDarkMenu(platform::gui::BevelButton& button);

} // namespace DialogHilfsroutinen
