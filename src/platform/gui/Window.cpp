#include <algorithm>

#include "platform/gui/Internal.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/PushButton.h"

namespace platform::gui::detail {

std::vector<platform::gui::Window*>& WindowList() {
    static std::vector<platform::gui::Window*> list; // most recently activated first
    return list;
}

WindowImpl::WindowImpl(platform::gui::Window& owner_, platform::gui::Window::Kind kind_, int width, int height)
    : owner(owner_), kind(kind_), formWidth(width), formHeight(height) {
    using Kind = platform::gui::Window::Kind;
    add(box);
    box.show();
    auto& form = *owner.ContainerImpl().layout;
    box.pack_end(form, Gtk::PACK_EXPAND_WIDGET);
    owner.ContainerImpl().designWidth = width;
    owner.ContainerImpl().designHeight = height;
    owner.ContainerImpl().onResized = [this](int w, int h) {
        bool changed = w != formWidth || h != formHeight;
        formWidth = w;
        formHeight = h;
        if (changed && open)
            Guard([this] { owner.Event_Resized(); });
    };
    set_default_size(width, height);
    switch (kind) {
    case Kind::Floating:
        set_type_hint(Gdk::WINDOW_TYPE_HINT_UTILITY);
        set_keep_above(true);
        break;
    case Kind::MovableModal:
    case Kind::Modal:
    case Kind::Sheet:
        set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
        break;
    case Kind::PlainBox:
        set_decorated(false);
        break;
    case Kind::Document:
        break;
    }
    add_events(Gdk::KEY_PRESS_MASK | Gdk::KEY_RELEASE_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::STRUCTURE_MASK |
               Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK);
    // Wheel events that no control took rise to the window; their place is made relative to the form.
    signal_scroll_event().connect([this](GdkEventScroll* event) {
        int dx = 0, dy = 0;
        WheelDelta(event, dx, dy);
        if (dx == 0 && dy == 0)
            return false;
        int x = 0, y = 0;
        auto& form = *owner.ContainerImpl().layout;
        if (form.get_window()) {
            int wx = 0, wy = 0;
            form.get_window()->get_origin(wx, wy);
            x = static_cast<int>(event->x_root) - wx;
            y = static_cast<int>(event->y_root) - wy;
        }
        return Guard([&] { return owner.Event_MouseWheel(x, y, dx, dy); });
    });
    signal_key_press_event().connect(
        [](GdkEventKey* event) {
            Keyboard::NoteKeyEvent(event->keyval, event->state, true);
            return false;
        },
        false);
    signal_key_release_event().connect(
        [](GdkEventKey* event) {
            Keyboard::NoteKeyEvent(event->keyval, event->state, false);
            return false;
        },
        false);
    signal_realize().connect([this] { ApplyTitleBarButtons(); });
    signal_key_press_event().connect([this](GdkEventKey* event) { return OnKeyPress(event); }, false);
    form.add_events(Gdk::BUTTON_PRESS_MASK);
    form.signal_button_press_event().connect(
        [this](GdkEventButton* event) {
            if (event->type != GDK_BUTTON_PRESS)
                return false;
            bool context = gdk_event_triggers_context_menu(reinterpret_cast<GdkEvent*>(event));
            return Guard(
                [&] { return owner.Event_MouseDown(static_cast<int>(event->x), static_cast<int>(event->y), context); });
        },
        false);
}

WindowImpl::~WindowImpl() = default;

void WindowImpl::AdoptControl(std::unique_ptr<Control> control) {
    controls.push_back(std::move(control));
}

int WindowImpl::MenuBarHeight() const {
    if (!menuView || !menuBarVisible)
        return 0;
    int minimum = 0, natural = 0;
    const_cast<MenuView&>(*menuView).Bar().get_preferred_height(minimum, natural);
    return natural;
}

void WindowImpl::ApplyGeometryHints() {
    int extra = MenuBarHeight();
    Gdk::Geometry geometry{};
    int hints = 0;
    if (minWidth > 0 || minHeight > 0) {
        geometry.min_width = minWidth;
        geometry.min_height = minHeight + extra;
        hints |= Gdk::HINT_MIN_SIZE;
    }
    if (maxWidth > 0 || maxHeight > 0) {
        geometry.max_width = maxWidth > 0 ? maxWidth : 32767;
        geometry.max_height = maxHeight > 0 ? maxHeight + extra : 32767;
        hints |= Gdk::HINT_MAX_SIZE;
    }
    set_geometry_hints(*this, geometry, static_cast<Gdk::WindowHints>(hints));
    auto& form = *owner.ContainerImpl().layout;
    form.fixedWidth = resizable ? 0 : formWidth;
    form.fixedHeight = resizable ? 0 : formHeight;
    form.queue_resize();
}

void WindowImpl::ApplyTitleBarButtons() {
    set_deletable(closeBox);
    auto frame = get_window();
    if (!frame)
        return;
    // The window manager learns which of the frame's functions the window allows; it leaves out the
    // buttons of the others.
    Gdk::WMFunction functions = Gdk::FUNC_MOVE | Gdk::FUNC_RESIZE;
    if (closeBox)
        functions |= Gdk::FUNC_CLOSE;
    if (minimizeBox)
        functions |= Gdk::FUNC_MINIMIZE;
    if (maximizeBox)
        functions |= Gdk::FUNC_MAXIMIZE;
    frame->set_functions(functions);
}

void WindowImpl::ToFront() {
    auto& list = WindowList();
    auto it = std::find(list.begin(), list.end(), &owner);
    if (it != list.end())
        list.erase(it);
    list.insert(list.begin(), &owner);
}

void WindowImpl::RemoveFromList() {
    auto& list = WindowList();
    list.erase(std::remove(list.begin(), list.end(), &owner), list.end());
}

ControlImpl* WindowImpl::FocusedControlImpl() const {
    auto* focus = const_cast<WindowImpl*>(this)->get_focus();
    return focus ? ControlOfWidget(focus) : nullptr;
}

bool WindowImpl::OnKeyPress(GdkEventKey* event) {
    return Guard([&]() -> bool {
        KeyEvent key = MakeKeyEvent(event);
        ControlImpl* focused = FocusedControlImpl();
        // A list cell being edited in place has an entry of its own inside the list: every key is the
        // entry's, so that typing, Return and Escape end or cancel the edit instead of reaching the list's
        // key handler or the window's buttons.
        if (focused && !focused->IsTextEntry() && dynamic_cast<Gtk::Entry*>(get_focus()))
            return false;
        // The editing keys belong to the focused text control, even where a menu item carries the same
        // shortcut.
        if (key.control && !key.alt && focused && focused->IsTextEntry()) {
            unsigned lower = gdk_keyval_to_lower(event->keyval);
            if (lower == GDK_KEY_c || lower == GDK_KEY_v || lower == GDK_KEY_x || lower == GDK_KEY_Insert)
                return false;
        }
        if (key.control || key.alt || (event->keyval >= GDK_KEY_F1 && event->keyval <= GDK_KEY_F35)) {
            if (DispatchShortcut(key))
                return true;
        }
        if (focused && focused->owner->OnKeyDown && focused->owner->OnKeyDown(key))
            return true;
        if (owner.Event_KeyDown(key))
            return true;
        bool multiline = focused && focused->WantsReturn();
        if ((key.Is(Keys::Return) || key.Is(Keys::Enter)) && !multiline && !key.control && !key.alt) {
            if (defaultButton && defaultButton->Visible() && defaultButton->Enabled()) {
                defaultButton->Push();
                return true;
            }
        }
        if (key.Is(Keys::Escape) && cancelButton && cancelButton->Visible() && cancelButton->Enabled()) {
            cancelButton->Push();
            return true;
        }
        return false;
    });
}

namespace {
void CollectShortcutItems(const std::shared_ptr<MenuItem>& item, const KeyEvent& key,
                          std::vector<std::shared_ptr<MenuItem>>& out) {
    for (std::size_t i = 0; i < item->Count(); ++i) {
        auto child = item->Child(i);
        if (!child->Visible() || child->IsSeparator())
            continue;
        if (child->Count() > 0) {
            CollectShortcutItems(child, key, out);
        } else if (!child->Shortcut().empty() && Shortcut::Parse(child->Shortcut()).Matches(key)) {
            out.push_back(child);
        }
    }
}

bool EnabledWithParents(const MenuItem& item) {
    for (const MenuItem* p = &item; p && p->Parent(); p = p->Parent())
        if (!p->Enabled())
            return false;
    return true;
}
} // namespace

bool WindowImpl::DispatchShortcut(const KeyEvent& key) {
    auto bar = menuBar;
    if (!bar)
        return false;
    std::vector<std::shared_ptr<MenuItem>> candidates;
    CollectShortcutItems(bar, key, candidates);
    if (candidates.empty())
        return false;
    auto* app = Application::Instance();
    if (app)
        app->EnableMenuItems(&owner);
    ControlImpl* focused = FocusedControlImpl();
    bool textFocus = focused && focused->IsTextEntry();
    // The text field's own cut, copy and paste keys stay the field's, whatever the menus enable now.
    if (textFocus)
        for (auto& item : candidates)
            if (item->Command() != MenuItem::EditCommand::None) {
                focused->RunEditCommand(item->Command());
                return true;
            }
    // Two items may share a shortcut; an editing command wins while a text control has the focus,
    // otherwise the item that acts on its own.
    std::shared_ptr<MenuItem> chosen, fallback;
    for (auto& item : candidates) {
        if (!EnabledWithParents(*item))
            continue;
        bool editing = item->Command() != MenuItem::EditCommand::None;
        if (editing == textFocus) {
            chosen = item;
            break;
        }
        if (!fallback)
            fallback = item;
    }
    if (!chosen)
        chosen = fallback;
    if (!chosen)
        return false;
    if (app)
        app->ChooseMenuItem(*chosen, &owner);
    else if (!chosen->Event_Action())
        owner.RunMenuHandler(chosen->Name());
    return true;
}

bool WindowImpl::on_delete_event(GdkEventAny*) {
    Guard([this] { owner.Close(); });
    return true;
}

bool WindowImpl::on_configure_event(GdkEventConfigure* event) {
    // The desktop may answer a showing only after the window was hidden again (closed at once). The
    // toolkit would take that late answer, with the size the window had then, for the answer to its next
    // showing and lay the form out at that old size before the size the program has set since arrives.
    // A hidden window has no size of the desktop's to learn: the showing asks for the size it needs.
    if (!get_mapped())
        return true;
    bool moved = event->x != left || event->y != top;
    bool result = Gtk::Window::on_configure_event(event);
    if (moved && open && get_visible()) {
        left = event->x;
        top = event->y;
        Guard([this] { owner.Event_Moved(); });
    }
    return result;
}

bool WindowImpl::on_focus_in_event(GdkEventFocus* event) {
    bool result = Gtk::Window::on_focus_in_event(event);
    if (open) {
        ToFront();
        Guard([this] { owner.Event_Activate(); });
    }
    return result;
}

bool WindowImpl::on_focus_out_event(GdkEventFocus* event) {
    bool result = Gtk::Window::on_focus_out_event(event);
    Keyboard::Forget();
    if (open)
        Guard([this] { owner.Event_Deactivate(); });
    return result;
}

bool WindowImpl::on_window_state_event(GdkEventWindowState* event) {
    minimized = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    return Gtk::Window::on_window_state_event(event);
}

} // namespace platform::gui::detail

namespace platform::gui {

using detail::WindowImpl;

Window::Window(Kind kind, int width, int height) : impl_(std::make_unique<WindowImpl>(*this, kind, width, height)) {}

Window::~Window() {
    impl_->destroying = true;
    impl_->RemoveFromList();
    if (impl_->modalLoop && impl_->modalLoop->is_running())
        impl_->modalLoop->quit();
    impl_->defaultButton = impl_->cancelButton = nullptr;
    while (!impl_->controls.empty())
        impl_->controls.pop_back();
    impl_->hide();
    impl_->box.remove(*ContainerImpl().layout);
    impl_.reset();
}

Window::Kind Window::WindowKind() const {
    return impl_->kind;
}
bool Window::IsModalKind() const {
    return impl_->kind == Kind::MovableModal || impl_->kind == Kind::Modal || impl_->kind == Kind::Sheet;
}

const std::string& Window::Title() const {
    return impl_->title;
}
void Window::SetTitle(std::string title) {
    impl_->title = std::move(title);
    impl_->set_title(impl_->title);
}

int Window::Left() const {
    if (impl_->get_visible()) {
        int x = 0, y = 0;
        impl_->get_position(x, y);
        return x;
    }
    return impl_->left;
}
int Window::Top() const {
    if (impl_->get_visible()) {
        int x = 0, y = 0;
        impl_->get_position(x, y);
        return y;
    }
    return impl_->top;
}
int Window::Width() const {
    return impl_->formWidth;
}
int Window::Height() const {
    return impl_->formHeight;
}
void Window::SetLeft(int left) {
    Move(left, Top());
}
void Window::SetTop(int top) {
    Move(Left(), top);
}
void Window::SetWidth(int width) {
    SetSize(width, Height());
}
void Window::SetHeight(int height) {
    SetSize(Width(), height);
}

void Window::Move(int left, int top) {
    impl_->left = left;
    impl_->top = top;
    impl_->placed = true;
    impl_->move(left, top);
}

void Window::SetSize(int width, int height) {
    auto& d = *impl_;
    width = std::max({width, d.minWidth, 1});
    height = std::max({height, d.minHeight, 1});
    if (d.maxWidth > 0)
        width = std::min(width, d.maxWidth);
    if (d.maxHeight > 0)
        height = std::min(height, d.maxHeight);
    d.formWidth = width;
    d.formHeight = height;
    ContainerImpl().Resize(width, height);
    int extra = d.MenuBarHeight();
    if (d.resizable) {
        d.set_default_size(width, height + extra);
        if (d.get_realized())
            d.resize(width, height + extra);
    } else {
        // The toolkit keeps a window of fixed size at least as large as its default size, so a form made
        // smaller (a row hidden) must lower that too.
        d.set_default_size(width, height + extra);
        d.ApplyGeometryHints();
        if (d.get_realized())
            d.resize(width, height + extra);
    }
}

void Window::SetBounds(Rect r) {
    Move(r.left, r.top);
    SetSize(r.width, r.height);
}

int Window::MinWidth() const {
    return impl_->minWidth;
}
int Window::MinHeight() const {
    return impl_->minHeight;
}
int Window::MaxWidth() const {
    return impl_->maxWidth;
}
int Window::MaxHeight() const {
    return impl_->maxHeight;
}
void Window::SetMinimumSize(int width, int height) {
    impl_->minWidth = width;
    impl_->minHeight = height;
    impl_->ApplyGeometryHints();
}
void Window::SetMaximumSize(int width, int height) {
    impl_->maxWidth = width;
    impl_->maxHeight = height;
    impl_->ApplyGeometryHints();
}
bool Window::Resizable() const {
    return impl_->resizable;
}
void Window::SetResizable(bool resizable) {
    impl_->resizable = resizable;
    impl_->set_resizable(resizable);
    impl_->ApplyGeometryHints();
}
bool Window::CloseBox() const {
    return impl_->closeBox;
}
void Window::SetCloseBox(bool closeBox) {
    impl_->closeBox = closeBox;
    impl_->ApplyTitleBarButtons();
}
bool Window::MinimizeBox() const {
    return impl_->minimizeBox;
}
void Window::SetMinimizeBox(bool minimizeBox) {
    impl_->minimizeBox = minimizeBox;
    impl_->ApplyTitleBarButtons();
}
bool Window::MaximizeBox() const {
    return impl_->maximizeBox;
}
void Window::SetMaximizeBox(bool maximizeBox) {
    impl_->maximizeBox = maximizeBox;
    impl_->ApplyTitleBarButtons();
}
void Window::SetPlacement(Placement placement) {
    impl_->placement = placement;
}

void Window::Show() {
    auto& d = *impl_;
    if (!d.open) {
        d.open = true;
        d.ToFront();
        if (!d.placed) {
            switch (d.placement) {
            case Placement::ParentCentre:
                d.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
                break;
            case Placement::MainScreenCentre:
            case Placement::Default:
                d.set_position(IsModalKind() && d.get_transient_for() ? Gtk::WIN_POS_CENTER_ON_PARENT
                                                                      : Gtk::WIN_POS_CENTER);
                break;
            }
        }
        int extra = d.MenuBarHeight();
        if (d.resizable)
            d.set_default_size(d.formWidth, d.formHeight + extra);
        d.ApplyGeometryHints();
        detail::Guard([this] { Event_Open(); });
        if (!d.open) // closed by its own open event
            return;
    } else {
        d.ToFront();
    }
    if (d.menuView)
        d.menuView->Sync();
    d.present();
    if (d.placed)
        d.move(d.left, d.top);
}

void Window::ShowModal() {
    auto& d = *impl_;
    if (auto* front = FrontWindow(); front && front != this && front->impl_->get_visible())
        d.set_transient_for(*front->impl_);
    d.set_modal(true);
    Show();
    if (!d.open)
        return;
    auto loop = Glib::MainLoop::create();
    d.modalLoop = loop;
    detail::WindowList(); // keeps the list alive across the nested loop
    loop->run();
    if (d.modalLoop == loop)
        d.modalLoop.reset();
}

void Window::Hide() {
    impl_->hide();
}

bool Window::Close() {
    auto& d = *impl_;
    if (!d.open) {
        d.hide();
        return true;
    }
    bool quitting = Application::Instance() && Application::Instance()->Quitting();
    if (detail::Guard([&] { return Event_CancelClose(quitting); }))
        return false;
    detail::Guard([this] { Event_Close(); });
    d.open = false;
    if (d.get_visible()) {
        int x = 0, y = 0;
        d.get_position(x, y);
        d.left = x;
        d.top = y;
    }
    d.hide();
    d.set_modal(false);
    d.unset_transient_for();
    d.RemoveFromList();
    if (d.modalLoop && d.modalLoop->is_running())
        d.modalLoop->quit();
    return true;
}

bool Window::IsOpen() const {
    return impl_->open;
}
bool Window::Visible() const {
    return impl_->get_visible();
}
void Window::Activate() {
    impl_->present();
    impl_->ToFront();
}
void Window::Minimize() {
    impl_->iconify();
}
void Window::Maximize() {
    impl_->maximize();
}
void Window::Restore() {
    if (impl_->minimized)
        impl_->deiconify();
    if (impl_->maximized)
        impl_->unmaximize();
}
bool Window::IsMinimized() const {
    return impl_->minimized;
}
bool Window::IsMaximized() const {
    return impl_->maximized;
}
void Window::Refresh() {
    impl_->queue_draw();
}

void Window::SetMenuBar(std::shared_ptr<MenuItem> bar) {
    auto& d = *impl_;
    if (d.menuView) {
        d.box.remove(d.menuView->Bar());
        d.menuView.reset();
    }
    d.menuBar = std::move(bar);
    if (d.menuBar) {
        d.menuView = std::make_unique<detail::MenuView>(d, d.menuBar);
        d.box.pack_start(d.menuView->Bar(), Gtk::PACK_SHRINK);
        d.menuView->Bar().set_visible(d.menuBarVisible);
        d.menuView->Sync(true);
    }
    SetSize(d.formWidth, d.formHeight);
}

std::shared_ptr<MenuItem> Window::MenuBar() const {
    return impl_->menuBar;
}

void Window::SetMenuBarVisible(bool visible) {
    impl_->menuBarVisible = visible;
    if (impl_->menuView)
        impl_->menuView->Bar().set_visible(visible);
    SetSize(impl_->formWidth, impl_->formHeight);
}

void Window::AddMenuHandler(std::string itemName, std::function<bool()> handler) {
    impl_->menuHandlers[detail::Lower(itemName)] = std::move(handler);
}

bool Window::HasMenuHandler(std::string_view itemName) const {
    return impl_->menuHandlers.count(detail::Lower(itemName)) != 0;
}

bool Window::RunMenuHandler(std::string_view itemName) {
    auto it = impl_->menuHandlers.find(detail::Lower(itemName));
    return it != impl_->menuHandlers.end() && it->second && it->second();
}

std::size_t Window::ControlCount() const {
    return impl_->controls.size();
}
Control& Window::ControlAt(std::size_t index) const {
    return *impl_->controls.at(index);
}

Control* Window::ControlByName(std::string_view name) const {
    for (auto& control : impl_->controls)
        if (detail::EqualNoCase(control->Name(), name))
            return control.get();
    return nullptr;
}

Control* Window::FocusedControl() const {
    auto* focused = impl_->FocusedControlImpl();
    return focused ? focused->owner : nullptr;
}

void Window::FocusNext() {
    impl_->child_focus(Gtk::DIR_TAB_FORWARD);
}
void Window::FocusPrevious() {
    impl_->child_focus(Gtk::DIR_TAB_BACKWARD);
}

void Window::SetDefaultButton(PushButton* button) {
    auto& d = *impl_;
    if (d.defaultButton == button)
        return;
    PushButton* old = d.defaultButton;
    d.defaultButton = button;
    if (old && old->IsDefault())
        old->SetDefault(false);
    if (button && !button->IsDefault())
        button->SetDefault(true);
}

void Window::SetCancelButton(PushButton* button) {
    auto& d = *impl_;
    if (d.cancelButton == button)
        return;
    PushButton* old = d.cancelButton;
    d.cancelButton = button;
    if (old && old->IsCancel())
        old->SetCancel(false);
    if (button && !button->IsCancel())
        button->SetCancel(true);
}

PushButton* Window::DefaultButton() const {
    return impl_->defaultButton;
}
PushButton* Window::CancelButton() const {
    return impl_->cancelButton;
}

std::vector<Window*> Window::OpenWindows() {
    std::vector<Window*> result = detail::WindowList();
    auto rank = [](Window* w) {
        // Windows that hold the input of the others (shown modally, or blocking the others while work
        // goes on behind) stand in front.
        if ((w->impl_->modalLoop && w->impl_->modalLoop->is_running()) || w->impl_->get_modal())
            return 0;
        if (w->impl_->kind == Kind::Floating)
            return 1;
        return 2;
    };
    std::stable_sort(result.begin(), result.end(), [&](Window* a, Window* b) { return rank(a) < rank(b); });
    return result;
}

std::size_t Window::WindowCount() {
    return detail::WindowList().size();
}

Window* Window::WindowAt(std::size_t index) {
    auto windows = OpenWindows();
    return index < windows.size() ? windows[index] : nullptr;
}

Window* Window::FrontWindow() {
    return WindowAt(0);
}

} // namespace platform::gui
