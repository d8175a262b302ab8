#pragma once
#include <functional>
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

// A small button whose pressed state belongs to the program: a click runs OnAction and leaves the state
// as it was; only SetValue changes it. It takes no keyboard focus.
class BevelButton : public Control {
public:
    BevelButton();
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    bool Value() const;
    void SetValue(bool pressed);
    // A click as the user makes it.
    void Push();

    std::function<void()> OnAction;
};

// The screens: each one's whole area and the part of it windows may use.
struct ScreenArea {
    Rect bounds;
    Rect available;
};
std::vector<ScreenArea> Screens();

} // namespace platform::gui
