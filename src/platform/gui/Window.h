#pragma once
// A window of the program: a frame with an optional menu bar and a form whose controls sit at pixel
// positions. Window classes derive from it, build their form in one place, and override the Event_
// methods they need. The layer keeps its own front-to-back list of open windows.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Control.h"
#include "platform/gui/Types.h"

namespace platform::gui {

class MenuItem;
class PushButton;

namespace detail {
struct WindowImpl;
}

class Window : public Container {
public:
    enum class Kind { Document, MovableModal, Modal, Floating, PlainBox, Sheet };
    enum class Placement { Default, ParentCentre, MainScreenCentre };

    // Width and height are the form's size, without the menu bar.
    explicit Window(Kind kind = Kind::Document, int width = 600, int height = 400);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Window& OwnerWindow() override { return *this; }
    Kind WindowKind() const;
    // Modal kinds are the dialogs: movable modal, modal and sheet windows.
    bool IsModalKind() const;

    const std::string& Title() const;
    void SetTitle(std::string title);

    // Place of the frame on the screen and size of the form area, in pixels. A size set by the program
    // moves and stretches the anchored controls at once, before the toolkit draws the new size, so code
    // that places a control right after a resize works from the new size.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void Move(int left, int top);
    void SetSize(int width, int height);
    void SetBounds(Rect r);
    int MinWidth() const;
    int MinHeight() const;
    int MaxWidth() const;
    int MaxHeight() const;
    void SetMinimumSize(int width, int height);
    // 0 means no maximum.
    void SetMaximumSize(int width, int height);
    bool Resizable() const;
    void SetResizable(bool resizable);
    // The buttons of the title bar: close, minimize and maximize (the last also stands for the desktop's
    // full-screen control). All shown at first.
    bool CloseBox() const;
    void SetCloseBox(bool closeBox);
    bool MinimizeBox() const;
    void SetMinimizeBox(bool minimizeBox);
    bool MaximizeBox() const;
    void SetMaximizeBox(bool maximizeBox);
    void SetPlacement(Placement placement);

    // Shows the window and brings it to the front; the first showing after creation or after a close
    // opens it (Event_Open runs).
    void Show();
    // Shows the window modally and returns when it has been closed.
    void ShowModal();
    void Hide();
    // Closes the window unless Event_CancelClose refuses; the object stays and may be shown again.
    // Returns false when the close was refused.
    bool Close();
    bool IsOpen() const;
    bool Visible() const;
    void Activate();
    void Minimize();
    void Maximize();
    void Restore();
    bool IsMinimized() const;
    bool IsMaximized() const;
    void Refresh();

    // The menu bar shown above the form: one shared tree of items, drawn for this window.
    void SetMenuBar(std::shared_ptr<MenuItem> bar);
    std::shared_ptr<MenuItem> MenuBar() const;
    void SetMenuBarVisible(bool visible);
    // Menu handlers of the window, registered by item name (letter case ignored). A handler returns
    // true when it has handled the choice.
    void AddMenuHandler(std::string itemName, std::function<bool()> handler);
    bool HasMenuHandler(std::string_view itemName) const;
    bool RunMenuHandler(std::string_view itemName);

    // The controls of the form in creation order, and by name (letter case ignored; the first of
    // that name).
    std::size_t ControlCount() const;
    Control& ControlAt(std::size_t index) const;
    Control* ControlByName(std::string_view name) const;
    template <class T> T* ControlAs(std::string_view name) const { return dynamic_cast<T*>(ControlByName(name)); }
    Control* FocusedControl() const;
    // Moves the focus along the tab order.
    void FocusNext();
    void FocusPrevious();

    // Return presses the default button, Escape the cancel button.
    void SetDefaultButton(PushButton* button);
    void SetCancelButton(PushButton* button);
    PushButton* DefaultButton() const;
    PushButton* CancelButton() const;

    // Events; override the ones the window needs.
    virtual void Event_Open() {}
    // Returns true to keep the window open.
    virtual bool Event_CancelClose(bool appQuitting) {
        (void)appQuitting;
        return false;
    }
    virtual void Event_Close() {}
    virtual void Event_Resized() {}
    virtual void Event_Moved() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_EnableMenuItems() {}
    virtual bool Event_KeyDown(const KeyEvent& key) {
        (void)key;
        return false;
    }
    virtual bool Event_MouseDown(int x, int y, bool contextClick) {
        (void)x, (void)y, (void)contextClick;
        return false;
    }
    // The mouse wheel over the window where no control took it, in pixels (20 a notch of the wheel; down
    // and right are positive) at the pointer's place in window coordinates. True when handled.
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) {
        (void)x, (void)y, (void)deltaX, (void)deltaY;
        return false;
    }

    // The open windows, front to back: windows that hold the others' input (modal dialogs) first, then
    // floating windows, then the others in the order they were last activated.
    static std::size_t WindowCount();
    static Window* WindowAt(std::size_t index);
    static Window* FrontWindow();
    static std::vector<Window*> OpenWindows();

    detail::WindowImpl& Impl() const { return *impl_; }

private:
    friend struct detail::WindowImpl;
    friend class Container;
    std::unique_ptr<detail::WindowImpl> impl_;
};

} // namespace platform::gui
