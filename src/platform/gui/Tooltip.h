#pragma once
// A tooltip shown by the program at a place of its choosing (below a field with a validation message,
// below a status button), apart from the help tags the toolkit shows on hovering.

#include <string>

#include "platform/gui/Types.h"

namespace platform::gui {

class Control;

namespace Tooltip {

// Shows the text with its top-left corner at a screen point; it hides by itself after the given time
// (0: only when Hide is called or another tooltip is shown).
void Show(const std::string& text, int screenX, int screenY, unsigned hideAfterMs = 5000);
// Shows the text just below the control's left edge.
void ShowBelow(const Control& control, const std::string& text, unsigned hideAfterMs = 5000);
void Hide();
// The text shown now, "" when none, and the screen point it was shown at (for window tests).
std::string CurrentText();
Rect CurrentPlace();

} // namespace Tooltip
} // namespace platform::gui
