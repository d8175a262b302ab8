#pragma once
// A bevel button: a small button with a caption and/or a picture, a pressed look that the program sets
// (a click runs OnAction and leaves it as it was), and optionally a drop-down menu of rows of which one
// is marked. It takes no keyboard focus. Picture buttons are bevel buttons
// with a picture and no caption.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/gui/Control.h"
#include "platform/gui/Screen.h"

namespace platform::gui {

class BevelButton : public Control {
public:
    BevelButton();
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    // Loads a PNG or JPEG file; false when it cannot be read or is beyond the picture limits. The picture is
    // centred on the button.
    bool SetPicture(const std::filesystem::path& file);
    void SetPicture(const Picture& picture);
    // The picture the button shows; none when it shows none.
    std::optional<Picture> ShownPicture() const;
    void ClearPicture();
    // The pressed look; clicks do not change it, the program does.
    bool Value() const;
    void SetValue(bool pressed);

    // The drop-down menu: when it has rows, a click shows it, and choosing a row marks it, makes it the
    // menu value and runs OnAction. A separator row ("-") counts as a row.
    void AddRow(const std::string& text);
    void AddSeparator();
    void RemoveAllRows();
    int RowCount() const;
    std::string RowText(int index) const;
    // The marked row, -1 for none.
    int MenuValue() const;
    void SetMenuValue(int index);
    // What a user's choice of a row does: marks it and runs OnAction (for window tests).
    void ChooseRow(int index);
    // A click as the user makes it: runs OnAction (or opens the menu) when enabled and visible.
    void Push();
    // Whether the button takes part in keyboard focus (Tab reaches it, Space presses it); off at first.
    bool AcceptsFocus() const;
    void SetAcceptsFocus(bool accepts);

    std::function<void()> OnAction;
};

} // namespace platform::gui
