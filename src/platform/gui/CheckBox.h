#pragma once
#include <functional>
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

class CheckBox : public Control {
public:
    enum class State { Unchecked, Checked, Indeterminate };
    CheckBox();
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    bool Value() const;
    // Fires OnAction when the value changes, also when code sets it.
    void SetValue(bool value);
    State GetState() const;
    void SetState(State state);

    std::function<void()> OnAction;
};

} // namespace platform::gui
