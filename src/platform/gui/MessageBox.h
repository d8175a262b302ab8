#pragma once
// Message boxes: a modal window with an icon, a message, an optional explanation and up to three
// buttons. The action button is the default button (Return), the cancel button the cancel button
// (Escape). Window tests can answer message boxes through a responder instead of showing them.

#include <functional>
#include <string>

namespace platform::gui {

class Window;

enum class MessageIcon { None, Note, Caution, Stop, Question };

class MessageDialog {
public:
    enum class Result { Action, Cancel, Alternate };

    std::string title;
    std::string message;
    std::string explanation;
    MessageIcon icon = MessageIcon::Note;
    std::string actionCaption = "OK";
    std::string cancelCaption;    // empty: no cancel button
    std::string alternateCaption; // empty: no alternate button

    // Shows the box modally over the front window and returns the button pressed. Closing the box
    // otherwise counts as Cancel when there is a cancel button, else as Action.
    Result ShowModal();

    // Test hook: while set, ShowModal returns what the responder answers and shows nothing.
    static void SetResponder(std::function<Result(const MessageDialog&)> responder);
};

// A modal message with an OK button.
void MsgBox(const std::string& message);

} // namespace platform::gui
