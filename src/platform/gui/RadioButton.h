#pragma once
// A radio button. The radio buttons placed in the same container with the same group name form one
// group: selecting one clears the others. Code may clear the selected one, leaving its group with none
// selected, as stored window values sometimes ask.

#include <functional>
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

class RadioButton : public Control {
public:
    RadioButton();
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    bool Value() const;
    // Selecting clears the other buttons of the group; clearing selects no other.
    void SetValue(bool value);
    // Empty (the default) groups the button with the other ungrouped buttons of its container; a form
    // with two sets of buttons side by side gives each set its own name.
    const std::string& Group() const;
    void SetGroup(std::string group);

    // Fires when the button becomes selected, by the user or by code.
    std::function<void()> OnAction;
    // Fires on every change of the value, also when the button is cleared because another of its group
    // was selected.
    std::function<void()> OnValueChange;
};

} // namespace platform::gui
