#pragma once
#include <functional>

#include "platform/gui/Control.h"

namespace platform::gui {

// A vertical scroll bar over a range of whole values from Minimum to Maximum, both reachable. Setting the
// value, by the user or by code, fires OnValueChanged when it changes; the value is always held within
// the range, also when the range shrinks under it. It takes no keyboard focus.
class ScrollBar : public Control {
public:
    ScrollBar();
    int Value() const;
    void SetValue(int value);
    int Minimum() const;
    void SetMinimum(int minimum);
    int Maximum() const;
    void SetMaximum(int maximum);
    int LineStep() const;
    void SetLineStep(int step);
    int PageStep() const;
    void SetPageStep(int step);

    std::function<void()> OnValueChanged;
    // The mouse wheel over the bar, in pixels (see Window::Event_MouseWheel). While a handler is set it
    // alone moves the bar: the bar's own wheel handling does not run as well.
    std::function<void(int deltaX, int deltaY)> OnMouseWheel;
};

} // namespace platform::gui
