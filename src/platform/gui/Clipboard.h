#pragma once
// Text on the desktop's clipboard.

#include <string>

namespace platform::gui::Clipboard {

void SetText(const std::string& text);
// The clipboard's text, or "" when it holds none. Waits for the owner of the clipboard to answer.
std::string Text();
bool HasText();
// Gives the clipboard up when this program holds it (its text is gone then), so that no other program
// asks this one for it any more.
void Clear();

} // namespace platform::gui::Clipboard
