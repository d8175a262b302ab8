#include <algorithm>

#include "platform/gui/Internal.h"

namespace platform::gui {

namespace {
std::function<std::shared_ptr<MenuItem>(const MenuItem&)> gPopUpResponder;
bool gSyncScheduled = false;
} // namespace

MenuItem::MenuItem(std::string name, std::string text, std::string shortcut)
    : name_(std::move(name)), text_(std::move(text)), shortcut_(std::move(shortcut)) {}

MenuItem::~MenuItem() {
    for (auto& child : children_)
        child->parent_ = nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Create(std::string name, std::string text, std::string shortcut) {
    return std::make_shared<MenuItem>(std::move(name), std::move(text), std::move(shortcut));
}

std::shared_ptr<MenuItem> MenuItem::Separator(std::string name) {
    return Create(std::move(name), "-");
}

void MenuItem::Changed(bool structure) {
    MenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    if (structure)
        ++root->structureVersion_;
    ++root->stateVersion_;
    detail::ScheduleMenuSync();
}

void MenuItem::SetName(std::string name) {
    name_ = std::move(name);
}
void MenuItem::SetText(std::string text) {
    if (text == text_)
        return;
    bool separatorChange = (text == "-") != (text_ == "-");
    text_ = std::move(text);
    Changed(separatorChange);
}
void MenuItem::SetShortcut(std::string shortcut) {
    if (shortcut == shortcut_)
        return;
    shortcut_ = std::move(shortcut);
    Changed(false);
}
void MenuItem::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Changed(false);
}
void MenuItem::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    Changed(false);
}
void MenuItem::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    // A checked item is drawn as a check item; the drawn copies rebuild to change its kind.
    Changed(true);
}

std::shared_ptr<MenuItem> MenuItem::Child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
    for (auto& child : children_)
        if (detail::EqualNoCase(child->name_, name))
            return child;
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::FindItem(std::string_view name) const {
    for (auto& child : children_) {
        if (detail::EqualNoCase(child->name_, name))
            return child;
        if (auto found = child->FindItem(name))
            return found;
    }
    return nullptr;
}

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
    Insert(children_.size(), std::move(item));
}

void MenuItem::Insert(std::size_t index, std::shared_ptr<MenuItem> item) {
    if (!item)
        return;
    if (item->parent_)
        item->parent_->Remove(item);
    item->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    Changed(true);
}

void MenuItem::Remove(std::size_t index) {
    if (index >= children_.size())
        return;
    children_[index]->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    Changed(true);
}

void MenuItem::Remove(const std::shared_ptr<MenuItem>& item) {
    auto it = std::find(children_.begin(), children_.end(), item);
    if (it != children_.end())
        Remove(static_cast<std::size_t>(it - children_.begin()));
}

void MenuItem::RemoveAll() {
    for (auto& child : children_)
        child->parent_ = nullptr;
    children_.clear();
    Changed(true);
}

std::size_t MenuItem::IndexOf(const MenuItem* item) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == item)
            return i;
    return static_cast<std::size_t>(-1);
}

std::uint64_t MenuItem::TreeStructureVersion() const {
    const MenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->structureVersion_;
}

std::uint64_t MenuItem::TreeStateVersion() const {
    const MenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->stateVersion_;
}

void MenuItem::SetPopUpResponder(std::function<std::shared_ptr<MenuItem>(const MenuItem&)> responder) {
    gPopUpResponder = std::move(responder);
}

namespace {
void AppendPopUpItems(Gtk::Menu& menu, MenuItem& parent, std::shared_ptr<MenuItem>& chosen) {
    for (std::size_t i = 0; i < parent.Count(); ++i) {
        auto item = parent.Child(i);
        if (!item->Visible())
            continue;
        if (item->IsSeparator()) {
            auto* separator = Gtk::manage(new Gtk::SeparatorMenuItem());
            separator->show();
            menu.append(*separator);
            continue;
        }
        Gtk::MenuItem* widget = item->Checked()
                                    ? Gtk::manage(new Gtk::CheckMenuItem(detail::MnemonicText(item->Text()), true))
                                    : Gtk::manage(new Gtk::MenuItem(detail::MnemonicText(item->Text()), true));
        if (auto* check = dynamic_cast<Gtk::CheckMenuItem*>(widget))
            check->set_active(true);
        widget->set_sensitive(item->Enabled());
        if (item->Count() > 0) {
            auto* submenu = Gtk::manage(new Gtk::Menu());
            AppendPopUpItems(*submenu, *item, chosen);
            widget->set_submenu(*submenu);
        } else {
            std::weak_ptr<MenuItem> weak = item;
            widget->signal_activate().connect([weak, &chosen] { chosen = weak.lock(); });
        }
        widget->show();
        menu.append(*widget);
    }
}
} // namespace

std::shared_ptr<MenuItem> MenuItem::PopUp(Window* window) {
    if (gPopUpResponder)
        return gPopUpResponder(*this);
    std::shared_ptr<MenuItem> chosen;
    Gtk::Menu menu;
    AppendPopUpItems(menu, *this, chosen);
    if (window)
        menu.attach_to_widget(*window->Impl().get_child());
    auto loop = Glib::MainLoop::create();
    menu.signal_deactivate().connect([loop] { loop->quit(); });
    GdkEvent* event = gtk_get_current_event();
    menu.popup_at_pointer(event);
    if (event)
        gdk_event_free(event);
    if (menu.get_visible())
        loop->run();
    // The activate signal of the chosen item follows the deactivation of the menu.
    Application::DoEvents();
    return chosen;
}

std::shared_ptr<MenuItem> MenuItem::PopUp(Window& window, int x, int y) {
    if (gPopUpResponder)
        return gPopUpResponder(*this);
    std::shared_ptr<MenuItem> chosen;
    Gtk::Menu menu;
    AppendPopUpItems(menu, *this, chosen);
    auto& form = *window.ContainerImpl().layout;
    menu.attach_to_widget(form);
    auto loop = Glib::MainLoop::create();
    menu.signal_deactivate().connect([loop] { loop->quit(); });
    Gdk::Rectangle at(x, y, 1, 1);
    GdkEvent* event = gtk_get_current_event();
    gtk_menu_popup_at_rect(menu.gobj(), form.get_bin_window()->gobj(), at.gobj(), GDK_GRAVITY_NORTH_WEST,
                           GDK_GRAVITY_NORTH_WEST, event);
    if (event)
        gdk_event_free(event);
    if (menu.get_visible())
        loop->run();
    Application::DoEvents();
    return chosen;
}

// ----- shortcuts -----

namespace {
struct NamedKey {
    const char* name;
    unsigned keyval;
};
const NamedKey kNamedKeys[] = {
    {"del", GDK_KEY_Delete},
    {"delete", GDK_KEY_Delete},
    {"entf", GDK_KEY_Delete},
    {"esc", GDK_KEY_Escape},
    {"escape", GDK_KEY_Escape},
    {"return", GDK_KEY_Return},
    {"enter", GDK_KEY_Return},
    {"tab", GDK_KEY_Tab},
    {"up", GDK_KEY_Up},
    {"down", GDK_KEY_Down},
    {"left", GDK_KEY_Left},
    {"right", GDK_KEY_Right},
    {"home", GDK_KEY_Home},
    {"end", GDK_KEY_End},
    {"pageup", GDK_KEY_Page_Up},
    {"pgup", GDK_KEY_Page_Up},
    {"pagedown", GDK_KEY_Page_Down},
    {"pgdn", GDK_KEY_Page_Down},
    {"ins", GDK_KEY_Insert},
    {"insert", GDK_KEY_Insert},
    {"backspace", GDK_KEY_BackSpace},
    {"bs", GDK_KEY_BackSpace},
};

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}
} // namespace

Shortcut Shortcut::Parse(std::string_view text) {
    Shortcut result;
    std::string all = Trim(text);
    if (all.empty())
        return result;
    std::string modifiers, key;
    if (all == "+") {
        key = "+";
    } else if (all.size() >= 2 && all.substr(all.size() - 2) == "++") {
        key = "+";
        modifiers = all.substr(0, all.size() - 2);
    } else if (auto pos = all.rfind('+'); pos != std::string::npos) {
        key = Trim(all.substr(pos + 1));
        modifiers = all.substr(0, pos);
    } else {
        key = all;
    }
    std::size_t start = 0;
    while (start <= modifiers.size() && !modifiers.empty()) {
        auto end = modifiers.find('+', start);
        std::string token = detail::Lower(Trim(modifiers.substr(start, end - start)));
        if (token == "ctrl" || token == "control" || token == "cmd" || token == "command" || token == "strg")
            result.control = true;
        else if (token == "shift" || token == "umschalt")
            result.shift = true;
        else if (token == "alt" || token == "option" || token == "opt" || token == "meta")
            result.alt = true;
        else if (!token.empty())
            return Shortcut{};
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    Glib::ustring ukey(key);
    if (ukey.size() == 1) {
        gunichar ch = g_unichar_tolower(ukey[0]);
        result.character = ch;
        result.keyval = gdk_unicode_to_keyval(ch);
        // A key alone takes the menu-shortcut modifier, as shortcut texts of menus always did.
        if (!result.control && !result.alt)
            result.control = true;
        return result;
    }
    std::string lower = detail::Lower(key);
    if (lower.size() >= 2 && lower[0] == 'f' && lower.find_first_not_of("0123456789", 1) == std::string::npos) {
        int n = std::stoi(lower.substr(1));
        if (n >= 1 && n <= 35)
            result.keyval = GDK_KEY_F1 + static_cast<unsigned>(n - 1);
        return result;
    }
    if (lower == "space") {
        result.character = ' ';
        result.keyval = GDK_KEY_space;
        return result;
    }
    for (const auto& named : kNamedKeys)
        if (lower == named.name) {
            result.keyval = named.keyval;
            return result;
        }
    return Shortcut{};
}

bool Shortcut::Matches(const KeyEvent& key) const {
    if (!Valid() || key.control != control || key.alt != alt)
        return false;
    unsigned keyval = gdk_keyval_to_lower(key.keyval);
    if (character) {
        gunichar ch = g_unichar_tolower(gdk_keyval_to_unicode(keyval));
        if (ch != character)
            return false;
        // Punctuation such as "+" or "#" needs Shift on some keyboards and not on others.
        bool hasCase = g_unichar_toupper(character) != g_unichar_tolower(character);
        return hasCase || shift ? key.shift == shift : true;
    }
    unsigned mine = keyval, wanted = this->keyval;
    auto fold = [](unsigned k) {
        switch (k) {
        case GDK_KEY_KP_Delete:
            return static_cast<unsigned>(GDK_KEY_Delete);
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            return static_cast<unsigned>(GDK_KEY_Return);
        case GDK_KEY_ISO_Left_Tab:
            return static_cast<unsigned>(GDK_KEY_Tab);
        default:
            return k;
        }
    };
    return fold(mine) == fold(wanted) && key.shift == shift;
}

} // namespace platform::gui

namespace platform::gui::detail {

void ScheduleMenuSync() {
    if (gSyncScheduled || !Application::ToolkitReady())
        return;
    gSyncScheduled = true;
    Glib::signal_idle().connect([] {
        gSyncScheduled = false;
        Guard([] {
            for (auto* window : WindowList())
                if (window->Impl().menuView)
                    window->Impl().menuView->Sync();
        });
        return false;
    });
}

MenuView::MenuView(WindowImpl& window, std::shared_ptr<MenuItem> root) : window_(window), root_(std::move(root)) {
    bar_.signal_button_press_event().connect(
        [this](GdkEventButton*) {
            PrepareToOpen();
            return false;
        },
        false);
    bar_.show();
}

void MenuView::PrepareToOpen() {
    Guard([this] {
        if (auto* app = Application::Instance())
            app->EnableMenuItems(&window_.owner);
        else
            window_.owner.Event_EnableMenuItems();
    });
    Sync();
}

Gtk::MenuItem* MenuView::WidgetOf(const MenuItem& item) const {
    for (const auto& [weak, widget] : items_)
        if (weak.lock().get() == &item)
            return widget;
    return nullptr;
}

void MenuView::Sync(bool force) {
    if (force || structure_ != root_->TreeStructureVersion()) {
        // Rebuilding a menu that is open would close it under the user's pointer; it is rebuilt when
        // it has closed.
        if (!force && bar_.get_selected_item())
            return;
        Build();
    } else if (state_ != root_->TreeStateVersion()) {
        updating_ = true;
        for (auto& [weak, widget] : items_)
            if (auto item = weak.lock())
                UpdateItem(*widget, *item);
        updating_ = false;
    }
    structure_ = root_->TreeStructureVersion();
    state_ = root_->TreeStateVersion();
}

void MenuView::Build() {
    for (auto* child : bar_.get_children())
        bar_.remove(*child);
    items_.clear();
    updating_ = true;
    BuildItems(bar_, *root_);
    updating_ = false;
}

void MenuView::BuildItems(Gtk::MenuShell& shell, MenuItem& parent) {
    for (std::size_t i = 0; i < parent.Count(); ++i) {
        auto item = parent.Child(i);
        Gtk::MenuItem* widget;
        if (item->IsSeparator()) {
            widget = Gtk::manage(new Gtk::SeparatorMenuItem());
        } else if (item->Checked()) {
            widget = Gtk::manage(new Gtk::CheckMenuItem(MnemonicText(item->Text()), true));
        } else {
            widget = Gtk::manage(new Gtk::MenuItem(MnemonicText(item->Text()), true));
        }
        if (item->Count() > 0 && !item->IsSeparator()) {
            auto* submenu = Gtk::manage(new Gtk::Menu());
            BuildItems(*submenu, *item);
            widget->set_submenu(*submenu);
            if (&shell == &bar_) {
                // Opening a menu from the keyboard (F10, an access key) runs the enabling cycle too.
                submenu->signal_show().connect([this] {
                    if (!updating_)
                        PrepareToOpen();
                });
            }
        } else if (!item->IsSeparator()) {
            std::weak_ptr<MenuItem> weak = item;
            widget->signal_activate().connect([this, weak] {
                if (updating_)
                    return;
                auto chosen = weak.lock();
                if (!chosen)
                    return;
                Guard([&] {
                    if (auto* app = Application::Instance())
                        app->ChooseMenuItem(*chosen, &window_.owner);
                    else if (chosen->Enabled() && !chosen->Event_Action())
                        window_.owner.RunMenuHandler(chosen->Name());
                });
                // A check item toggles itself when chosen; it shows the model's flag again.
                state_ = 0;
                ScheduleMenuSync();
            });
        }
        UpdateItem(*widget, *item);
        items_.emplace_back(item, widget);
        shell.append(*widget);
    }
}

void MenuView::UpdateItem(Gtk::MenuItem& widget, const MenuItem& item) {
    widget.set_visible(item.Visible());
    if (item.IsSeparator())
        return;
    widget.set_sensitive(item.Enabled());
    std::string label = MnemonicText(item.Text());
    if (widget.get_label() != label)
        widget.set_label(label);
    widget.set_use_underline(true);
    if (auto* check = dynamic_cast<Gtk::CheckMenuItem*>(&widget))
        if (check->get_active() != item.Checked())
            check->set_active(item.Checked());
    if (auto* accel = dynamic_cast<Gtk::AccelLabel*>(widget.get_child())) {
        Shortcut shortcut = Shortcut::Parse(item.Shortcut());
        if (shortcut.Valid() && item.Count() == 0) {
            Gdk::ModifierType mods{};
            if (shortcut.control)
                mods |= Gdk::CONTROL_MASK;
            if (shortcut.shift)
                mods |= Gdk::SHIFT_MASK;
            if (shortcut.alt)
                mods |= Gdk::MOD1_MASK;
            accel->set_accel(shortcut.keyval, mods);
        } else {
            accel->set_accel(0, Gdk::ModifierType(0));
        }
    }
}

} // namespace platform::gui::detail
