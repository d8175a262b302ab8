#pragma once
// Inside the toolkit layer only: the GTK side of windows, containers and controls. Never included by
// code outside src/platform/gui.

#include <gtkmm.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/Window.h"

namespace platform::gui::detail {

std::string Lower(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);
// Runs a callback body and hands an escaping exception to the application object.
template <class F> auto Guard(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        if (auto* app = Application::Instance())
            app->ReportUnhandledException(std::current_exception());
        else
            throw;
    }
    return decltype(f())();
}

KeyEvent MakeKeyEvent(const GdkEventKey* event);
// The wheel movement of a scroll event in pixels, kWheelPixels a notch; down and right are positive.
inline constexpr int kWheelPixels = 20;
void WheelDelta(const GdkEventScroll* event, int& deltaX, int& deltaY);
Glib::RefPtr<Gdk::Pixbuf> PixbufOf(const Picture& picture);
// The toolkit's picture as RGBA pixels; none for an empty one or one of another depth.
std::optional<Picture> PictureOf(const Glib::RefPtr<Gdk::Pixbuf>& pixbuf);
// The horizontal alignment GTK takes for a control's or a cell's alignment; decimal alignment has no
// GTK form, and numbers align right.
inline float XAlign(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return 0.5f;
    case Alignment::Right:
    case Alignment::Decimal:
        return 1.0f;
    default:
        return 0.0f;
    }
}
// Xojo-style "&" access keys become GTK mnemonics; a literal "_" is doubled.
std::string MnemonicText(std::string_view text);

class FormLayout;

struct ControlImpl {
    virtual ~ControlImpl();
    // The outermost widget placed into the container.
    virtual Gtk::Widget& Outer() = 0;
    // The widget that takes the keyboard focus and carries the font and colours.
    virtual Gtk::Widget& Inner() { return Outer(); }
    // Applies font and colour settings; controls with special style nodes override it.
    virtual std::string StyleNode() const { return ""; }
    virtual bool IsTextEntry() const { return false; }
    virtual void RunEditCommand(MenuItem::EditCommand) {}
    // Multi-line text keeps Return for itself instead of pressing the default button.
    virtual bool WantsReturn() const { return false; }
    void ApplyStyle();
    void AttachCommonSignals();
    // Whether the control's events may reach its handlers: not while its window is being destroyed.
    bool Live() const;

    Control* owner = nullptr;
    Window* window = nullptr;
    ContainerImpl* parent = nullptr;
    std::string name;
    Rect local;                  // relative to the parent container
    Rect designBounds;           // window coordinates as the control was created
    std::optional<Rect> pending; // window coordinates waiting for the page's first allocation
    unsigned locks = LockLeftTop;
    int tabIndex = -1;
    bool tabStop = true;
    bool visible = true;
    bool enabled = true;
    std::string helpTag;
    std::string fontName;
    double textSize = 0;
    bool bold = false, italic = false;
    std::optional<Color> textColor, backgroundColor;
    Tag tag;
    Glib::RefPtr<Gtk::CssProvider> css;
};

struct ContainerImpl {
    ContainerImpl();
    ~ContainerImpl();
    void Add(ControlImpl& control);
    void Remove(ControlImpl& control);
    void Allocated(int width, int height);
    // The size the program gives the container from now on: anchors apply at once, also before the
    // container has ever been laid out.
    void Resize(int width, int height);
    void AllocateChild(ControlImpl& child);
    void ChildChanged(ControlImpl& child);
    // Window coordinates of this container's origin.
    int OriginX() const;
    int OriginY() const;
    void SortFocusChain();

    std::unique_ptr<FormLayout> layout;
    Container* owner = nullptr;
    std::vector<ControlImpl*> children;
    int width = -1, height = -1; // last allocated size
    int designWidth = -1, designHeight = -1;
    // For pages: the control whose page this is, and the page's offset inside it.
    ControlImpl* panel = nullptr;
    bool originKnown = true;
    int offsetX = 0, offsetY = 0;
    std::function<void(int, int)> onResized;
    bool notifiedOnce = false;
};

class FormLayout : public Gtk::Layout {
public:
    explicit FormLayout(ContainerImpl& owner) : owner_(owner) {}

protected:
    void on_size_allocate(Gtk::Allocation& allocation) override;
    void get_preferred_width_vfunc(int& minimum, int& natural) const override;
    void get_preferred_height_vfunc(int& minimum, int& natural) const override;

private:
    ContainerImpl& owner_;

public:
    int fixedWidth = 0, fixedHeight = 0; // size requested by non-resizable windows
};

class MenuView;

struct WindowImpl : public Gtk::Window {
    WindowImpl(platform::gui::Window& owner, platform::gui::Window::Kind kind, int width, int height);
    ~WindowImpl() override;

    void AdoptControl(std::unique_ptr<Control> control);
    bool OnKeyPress(GdkEventKey* event);
    bool DispatchShortcut(const KeyEvent& key);
    ControlImpl* FocusedControlImpl() const;
    void ApplyGeometryHints();
    void ToFront();
    void RemoveFromList();
    int MenuBarHeight() const;

    bool on_delete_event(GdkEventAny* event) override;
    bool on_configure_event(GdkEventConfigure* event) override;
    bool on_focus_in_event(GdkEventFocus* event) override;
    bool on_focus_out_event(GdkEventFocus* event) override;
    bool on_window_state_event(GdkEventWindowState* event) override;

    platform::gui::Window& owner;
    platform::gui::Window::Kind kind;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL};
    std::unique_ptr<MenuView> menuView;
    std::shared_ptr<MenuItem> menuBar;
    bool menuBarVisible = true;
    std::vector<std::unique_ptr<Control>> controls;
    std::map<std::string, std::function<bool()>> menuHandlers; // by lower-case name
    PushButton* defaultButton = nullptr;
    PushButton* cancelButton = nullptr;
    std::string title;
    int left = 0, top = 0;
    bool placed = false;
    int formWidth, formHeight;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    bool resizable = true;
    bool closeBox = true, minimizeBox = true, maximizeBox = true;
    void ApplyTitleBarButtons();
    bool open = false;
    // Set while the window is destroyed: its controls' events no longer reach the handlers, which belong
    // to a window class that is already gone.
    bool destroying = false;
    bool minimized = false, maximized = false;
    platform::gui::Window::Placement placement = platform::gui::Window::Placement::Default;
    Glib::RefPtr<Glib::MainLoop> modalLoop;
};

// A window's drawing of the shared menu tree.
class MenuView {
public:
    MenuView(WindowImpl& window, std::shared_ptr<MenuItem> root);
    Gtk::MenuBar& Bar() { return bar_; }
    void Sync(bool force = false);
    void PrepareToOpen();
    Gtk::MenuItem* WidgetOf(const MenuItem& item) const;

private:
    void Build();
    void BuildItems(Gtk::MenuShell& shell, MenuItem& parent);
    void UpdateItem(Gtk::MenuItem& widget, const MenuItem& item);

    WindowImpl& window_;
    std::shared_ptr<MenuItem> root_;
    Gtk::MenuBar bar_;
    std::vector<std::pair<std::weak_ptr<MenuItem>, Gtk::MenuItem*>> items_;
    std::uint64_t structure_ = ~0ull, state_ = ~0ull;
    bool updating_ = false;
};

ControlImpl* ControlOfWidget(Gtk::Widget* widget);
void RegisterWidget(Gtk::Widget& widget, ControlImpl& control);
std::vector<platform::gui::Window*>& WindowList();
void ScheduleMenuSync();

} // namespace platform::gui::detail
