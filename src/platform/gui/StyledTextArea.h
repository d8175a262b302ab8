#pragma once
// A text area whose text carries styles: font, size, bold, italic, underline and text colour per
// character, read and written as the platform's styled text (and through it as RTF). The style of the
// selection is what the first selected character has, except bold, italic and underline, which count
// only when every selected character has them; with nothing selected it is the style of the character
// before the insertion point. Typed text takes the style of the character before it.

#include <string>
#include <string_view>

#include "platform/StyledText.h"
#include "platform/gui/TextArea.h"

namespace platform::gui {

class StyledTextArea : public TextArea {
public:
    StyledTextArea();

    platform::StyledText StyledContent() const;
    // Replaces the whole text; the selection goes to the start.
    void SetStyledContent(const platform::StyledText& text);
    std::string RTF() const { return StyledContent().ToRTF(); }
    void SetRTF(std::string_view rtf) { SetStyledContent(platform::StyledText::FromRTF(rtf)); }

    // The selection's style. A character without a font or size of its own shows the area's font
    // ("System" when it has none) and text size.
    platform::TextStyle SelectionStyle() const;
    void SetSelectionFont(const std::string& font);
    void SetSelectionSize(double points);
    void SetSelectionColour(const Color& colour);
    // Bold (italic, underline) goes off when every selected character has it, else on for all of them.
    // Nothing happens without a selection.
    void ToggleSelectionBold();
    void ToggleSelectionItalic();
    void ToggleSelectionUnderline();

    // Whether Tab types a tab character (else it moves the focus); true by default.
    bool AcceptsTab() const;
    void SetAcceptsTab(bool accepts);
    // The most characters the area holds; 0 for no limit. What goes beyond is not inserted.
    int MaximumLength() const;
    void SetMaximumLength(int characters);

private:
    int maximumLength_ = 0;
    bool loading_ = false;
    bool trimming_ = false;
};

} // namespace platform::gui
