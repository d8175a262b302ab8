#pragma once
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

// A frame with a caption that groups the controls placed over it. The controls stay the window's own,
// at window coordinates; the frame only draws around them.
class GroupBox : public Control {
public:
    GroupBox();
    const std::string& Caption() const;
    void SetCaption(std::string caption);
};

} // namespace platform::gui
