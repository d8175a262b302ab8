#pragma once
// The desktop's colour chooser: a modal dialog with a title that edits a colour. Window tests answer it
// through a responder.

#include <functional>
#include <optional>
#include <string>

#include "platform/gui/Types.h"

namespace platform::gui::ColorChooser {

// Shows the chooser starting at the colour; true, with the colour changed, when the user confirmed.
bool Choose(const std::string& title, Color& colour);

// Test hook: while set, the chooser answers with what the responder returns (nothing: cancelled) and
// shows nothing.
void SetResponder(std::function<std::optional<Color>(const std::string& title, const Color& start)> responder);

} // namespace platform::gui::ColorChooser
