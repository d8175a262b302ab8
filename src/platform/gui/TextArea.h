#pragma once
#include <functional>
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

// A multi-line text with a vertical scroll bar that wraps its lines. OnTextChange fires whenever the
// text changes, also when code sets it.
class TextArea : public Control {
public:
    TextArea();
    std::string Text() const;
    void SetText(const std::string& text);
    void AppendText(const std::string& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    int SelectionStart() const;
    int SelectionLength() const;
    std::string SelectedText() const;
    void Select(int start, int length);
    void SelectAll();
    void Cut();
    void Copy();
    void Paste();
    void ScrollToEnd();

    std::function<void()> OnTextChange;
    std::function<void()> OnSelectionChange;
};

} // namespace platform::gui
