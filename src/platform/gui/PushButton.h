#pragma once
#include <functional>
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

// A push button. The default button of a window is pressed by Return, the cancel button by Escape.
class PushButton : public Control {
public:
    PushButton();
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    bool IsDefault() const;
    void SetDefault(bool isDefault);
    bool IsCancel() const;
    void SetCancel(bool isCancel);
    // Runs the action as a click would, when the button is enabled.
    void Push();

    std::function<void()> OnAction;
};

} // namespace platform::gui
