#pragma once
#include "platform/gui/Control.h"

namespace platform::gui {

// A progress bar; with no maximum (0) it shows indeterminate progress that moves by itself.
class ProgressBar : public Control {
public:
    ProgressBar();
    ~ProgressBar() override;
    int Value() const;
    void SetValue(int value);
    int Maximum() const;
    void SetMaximum(int maximum);
    bool Indeterminate() const;
};

// The small spinning wheel that shows that work is going on.
class ProgressWheel : public Control {
public:
    ProgressWheel();
    // A visible wheel spins.
};

// A horizontal or vertical line; its orientation follows its shape.
class Separator : public Control {
public:
    Separator();
};

} // namespace platform::gui
