#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Control.h"

namespace platform::gui {

// A one-line text field. OnTextChange fires whenever the text changes, also when code sets it.
class TextField : public Control {
public:
    // What the user may type or paste into the field; text set by the program is taken as it is.
    enum class InputFilter { None, Digits, LettersAndDigits };

    TextField();
    std::string Text() const;
    void SetText(const std::string& text);
    const std::string& CueText() const;
    void SetCueText(std::string text);
    // Maximum number of characters the user can enter; 0 for no limit.
    int MaximumLength() const;
    void SetMaximumLength(int characters);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    InputFilter Filter() const;
    void SetFilter(InputFilter filter);
    // Letters the user types or pastes become capitals.
    bool UpperCase() const;
    void SetUpperCase(bool upper);
    bool Password() const;
    void SetPassword(bool masked);
    Alignment TextAlignment() const;
    void SetAlignment(Alignment alignment);

    // Selection by character positions.
    int SelectionStart() const;
    int SelectionLength() const;
    std::string SelectedText() const;
    void Select(int start, int length);
    void SelectAll();
    void SetInsertionPoint(int position);
    void Cut();
    void Copy();
    void Paste();

    // Marking misspelt words as the user types, with the desktop's spell checker (gspell and the
    // installed hunspell dictionaries). The language is a dictionary name such as "de_DE"; empty means
    // the desktop's language (else American English, else the first dictionary there is). False, and
    // nothing marked, when that language has no dictionary installed. Off at first.
    bool SetSpellChecking(bool on, const std::string& language = {});
    bool SpellChecking() const;
    // The words marked as misspelt now, in the order of the text.
    std::vector<std::string> MisspeltWords() const;

    std::function<void()> OnTextChange;
};

} // namespace platform::gui
