#pragma once
#include <functional>
#include <string>
#include <vector>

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

    // Marking misspelt words as the user types, as TextField::SetSpellChecking; the context menu then
    // also offers the suggestions and the choice of the language. A styled text area keeps the marks
    // out of its styles.
    bool SetSpellChecking(bool on, const std::string& language = {});
    bool SpellChecking() const;
    std::vector<std::string> MisspeltWords() const;

    std::function<void()> OnTextChange;
    std::function<void()> OnSelectionChange;
};

} // namespace platform::gui
