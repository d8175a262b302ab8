#pragma once
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

// A text the user cannot edit; one line unless made multi-line, where it wraps at its width.
class Label : public Control {
public:
    Label();
    const std::string& Text() const;
    void SetText(std::string text);
    Alignment TextAlignment() const;
    void SetAlignment(Alignment alignment);
    bool Multiline() const;
    void SetMultiline(bool multiline);
    void SetSelectable(bool selectable);
};

} // namespace platform::gui
