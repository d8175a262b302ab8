#pragma once
#include <functional>

#include "platform/gui/Control.h"

namespace platform::gui {

// Two small arrows, one above the other, that step a value the window keeps in a field beside them.
// They take no keyboard focus.
class UpDownArrows : public Control {
public:
    UpDownArrows();
    // A click on an arrow as the mouse makes it, for window tests.
    void PushUp();
    void PushDown();

    std::function<void()> OnUp;
    std::function<void()> OnDown;
};

} // namespace platform::gui
