#pragma once
// A bevel button: a small button with a caption and/or a picture, a pressed look, and optionally a
// drop-down menu of rows of which one is marked. What a click does to the pressed look is the button's
// type: a push button leaves it as the program set it, a toggle button changes between pressed and
// released, a sticky button goes down and stays down until the program releases it; OnAction runs after
// the change. It takes no keyboard focus unless asked to (AcceptsFocus). Picture buttons are bevel
// buttons with a picture and no caption.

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
    enum class ButtonType { Push, Toggle, Sticky };

    BevelButton();
    ButtonType Type() const;
    void SetType(ButtonType type);
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    // Loads a PNG or JPEG file; false when it cannot be read or is beyond the picture limits. The picture is
    // centred on the button.
    bool SetPicture(const std::filesystem::path& file);
    void SetPicture(const Picture& picture);
    // The picture the button shows; none when it shows none.
    std::optional<Picture> ShownPicture() const;
    void ClearPicture();
    // The pressed look: set by the program, and by clicks as the button's type says.
    bool Value() const;
    void SetValue(bool pressed);

    // The drop-down menu: when it has rows, a click shows it, and choosing a row marks it, makes it the
    // menu value and runs OnAction. A separator row ("-") counts as a row. A button made a menu button
    // shows a menu arrow while it has no picture and no caption, and a click on it while its menu is
    // empty does nothing.
    bool HasMenu() const;
    void SetHasMenu(bool hasMenu);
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

    std::function<void()> OnAction;
    // The pointer entered the button.
    std::function<void()> OnMouseEnter;
};

} // namespace platform::gui
