#pragma once
// Text on the desktop's clipboard.

#include <string>

namespace platform::gui::Clipboard {

void SetText(const std::string& text);
// The clipboard's text, or "" when it holds none. Waits for the owner of the clipboard to answer.
std::string Text();
bool HasText();

} // namespace platform::gui::Clipboard
