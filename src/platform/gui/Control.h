#pragma once
// The base of every control of a form, and the containers controls are placed in (a window's form,
// a page of a tab or page panel). Positions are pixels in window coordinates; anchors keep a control's
// distance to the edges of its parent when the parent is resized.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/Types.h"

namespace platform::gui {

class Window;
class Container;

namespace detail {
struct ControlImpl;
struct ContainerImpl;
} // namespace detail

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const;
    Window* OwnerWindow() const;
    // The window's form or the page the control stands on.
    Container* Parent() const;

    // Window coordinates, as the form tables give them.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    Rect Bounds() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(Rect r);
    unsigned Locks() const;
    void SetLocks(unsigned locks);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    const std::string& HelpTag() const;
    void SetHelpTag(std::string text);
    int TabIndex() const;
    void SetTabIndex(int index);
    // Whether the Tab key stops at the control; one that is no tab stop still takes the focus on a click
    // when it accepts the focus at all.
    bool TabStop() const;
    void SetTabStop(bool tabStop);
    // Whether the control takes the keyboard focus at all (by Tab or by a click).
    bool AcceptsFocus() const;
    void SetAcceptsFocus(bool accepts);
    void SetFocus();
    bool HasFocus() const;
    void Refresh();

    // Font: "System" (or empty) is the desktop's interface font; a size of 0 its default size.
    const std::string& FontName() const;
    void SetFontName(std::string name);
    double TextSize() const;
    void SetTextSize(double points);
    bool Bold() const;
    void SetBold(bool bold);
    bool Italic() const;
    void SetItalic(bool italic);
    std::optional<Color> TextColor() const;
    void SetTextColor(std::optional<Color> color);
    std::optional<Color> BackgroundColor() const;
    void SetBackgroundColor(std::optional<Color> color);

    Tag& ControlTag();
    void SetTag(Tag tag);

    // Events common to all controls. KeyDown and MouseDown return true when they consumed the event.
    std::function<bool(const KeyEvent&)> OnKeyDown;
    std::function<bool(int x, int y, bool contextClick)> OnMouseDown;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

    detail::ControlImpl& Impl() const { return *impl_; }

protected:
    explicit Control(std::unique_ptr<detail::ControlImpl> impl);
    std::unique_ptr<detail::ControlImpl> impl_;
};

// Something controls can be placed in: a window's form or a page of a tab or page panel. The window
// owns every control placed anywhere in it; Add returns a reference that lives as long as the window.
class Container {
public:
    virtual ~Container();

    template <class T> T& Add(std::string name, Rect bounds, unsigned locks = LockLeftTop) {
        auto control = std::make_unique<T>();
        T& result = *control;
        Adopt(std::move(control), std::move(name), bounds, locks);
        return result;
    }

    virtual Window& OwnerWindow() = 0;
    // Size of the container's area in pixels as it is now.
    int ContainerWidth() const;
    int ContainerHeight() const;

    detail::ContainerImpl& ContainerImpl() const { return *containerImpl_; }

protected:
    Container();
    void Adopt(std::unique_ptr<Control> control, std::string name, Rect bounds, unsigned locks);
    std::unique_ptr<detail::ContainerImpl> containerImpl_;
};

} // namespace platform::gui
