#include "platform/gui/Simulate.h"

#include <algorithm>
#include <chrono>

#include "platform/gui/Internal.h"
#include "platform/gui/ListBox.h"

#include <gtk/gtkunixprint.h>

#include <chrono>
#include <cstdlib>

namespace platform::gui::Simulate {

namespace {

using detail::WindowImpl;

// A real key reaches only the window that has the keyboard's focus, and GTK tells widgets of focus changes
// only in that window. On a display shared with other programs the window may have lost the focus
// meanwhile (and GTK then keeps the focus on a focused button when Tab is pressed); so the window gets the
// focus first, as the desktop would have given it.
void GiveWindowFocus(WindowImpl& toplevel) {
    if (!toplevel.get_realized())
        gtk_widget_realize(GTK_WIDGET(toplevel.gobj()));
    if (toplevel.is_active())
        return;
    GdkWindow* gdkWindow = toplevel.get_window()->gobj();
    GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
    focus->focus_change.window = GDK_WINDOW(g_object_ref(gdkWindow));
    focus->focus_change.send_event = TRUE;
    focus->focus_change.in = TRUE;
    if (GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(gdkWindow)))
        gdk_event_set_device(focus, gdk_seat_get_keyboard(seat));
    gtk_main_do_event(focus);
    gdk_event_free(focus);
}

void Send(Window& window, GdkEventType type, unsigned keyval, GdkModifierType state) {
    auto& toplevel = window.Impl();
    if (type == GDK_KEY_PRESS)
        GiveWindowFocus(toplevel);
    else if (!toplevel.get_realized())
        gtk_widget_realize(GTK_WIDGET(toplevel.gobj()));
    GdkWindow* gdkWindow = toplevel.get_window()->gobj();
    GdkDisplay* display = gdk_window_get_display(gdkWindow);
    GdkSeat* seat = gdk_display_get_default_seat(display);
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(gdkWindow));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = state;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    if (seat)
        gdk_event_set_device(event, gdk_seat_get_keyboard(seat));
    gtk_main_do_event(event);
    gdk_event_free(event);
}
} // namespace

bool DragRow(ListBox& list, int from, int to) {
    auto* view = dynamic_cast<Gtk::TreeView*>(&list.Impl().Inner());
    if (!view || !view->get_reorderable() || from < 0 || from >= list.RowCount() || to < 0 || to > list.RowCount())
        return false;
    GtkTreeModel* model = gtk_tree_view_get_model(view->gobj());
    if (!GTK_IS_LIST_STORE(model))
        return false;
    GtkListStore* store = GTK_LIST_STORE(model);
    GtkTreeIter source, copy;
    if (!gtk_tree_model_iter_nth_child(model, &source, nullptr, from))
        return false;
    // What the store's own drop does: a new row at the drop place holding the dragged row's values...
    gtk_list_store_insert(store, &copy, to);
    if (to <= from && !gtk_tree_model_iter_nth_child(model, &source, nullptr, from + 1))
        return false;
    for (int c = 0; c < gtk_tree_model_get_n_columns(model); ++c) {
        GValue value = G_VALUE_INIT;
        gtk_tree_model_get_value(model, &source, c, &value);
        gtk_list_store_set_value(store, &copy, c, &value);
        g_value_unset(&value);
    }
    // ...then the drag source deletes the original.
    gtk_list_store_remove(store, &source);
    return true;
}

namespace {
// The key and modifier state of a key text as PressKey reads it; false for a text it cannot read.
bool ParseKey(std::string_view key, unsigned& keyval, GdkModifierType& modifiers) {
    Shortcut parsed = Shortcut::Parse(key);
    if (!parsed.Valid())
        return false;
    bool bare = key.find('+') == std::string_view::npos || key == "+";
    unsigned state = 0;
    if (parsed.control && !bare)
        state |= GDK_CONTROL_MASK;
    if (parsed.shift)
        state |= GDK_SHIFT_MASK;
    if (parsed.alt)
        state |= GDK_MOD1_MASK;
    keyval = parsed.keyval;
    if (parsed.shift && parsed.character)
        keyval = gdk_keyval_to_upper(keyval);
    modifiers = static_cast<GdkModifierType>(state);
    return true;
}
} // namespace

bool PressKey(Window& window, std::string_view key) {
    unsigned keyval = 0;
    GdkModifierType state{};
    if (!ParseKey(key, keyval, state))
        return false;
    Send(window, GDK_KEY_PRESS, keyval, state);
    Send(window, GDK_KEY_RELEASE, keyval, state);
    Settle();
    return true;
}

bool HoldKey(Window& window, std::string_view key) {
    unsigned keyval = 0;
    GdkModifierType state{};
    if (!ParseKey(key, keyval, state))
        return false;
    Send(window, GDK_KEY_PRESS, keyval, state);
    return true;
}

bool ReleaseKey(Window& window, std::string_view key) {
    unsigned keyval = 0;
    GdkModifierType state{};
    if (!ParseKey(key, keyval, state))
        return false;
    Send(window, GDK_KEY_RELEASE, keyval, state);
    return true;
}

void TypeText(Window& window, std::string_view text) {
    Glib::ustring characters(std::string(text).c_str());
    for (gunichar ch : characters) {
        unsigned keyval = gdk_unicode_to_keyval(ch);
        Send(window, GDK_KEY_PRESS, keyval, static_cast<GdkModifierType>(0));
        Send(window, GDK_KEY_RELEASE, keyval, static_cast<GdkModifierType>(0));
    }
    Settle();
}

void Focus(Control& control) {
    if (Window* window = control.OwnerWindow())
        GiveWindowFocus(window->Impl());
    control.SetFocus();
}

bool ResizeByUser(Window& window, int width, int height) {
    auto& impl = window.Impl();
    // The frame is resized without the window's own size setter, as the window manager does it.
    impl.resize(width, height + impl.MenuBarHeight());
    Settle();
    const int w = std::clamp(width, std::max(1, window.MinWidth()), window.MaxWidth() > 0 ? window.MaxWidth() : width);
    const int h =
        std::clamp(height, std::max(1, window.MinHeight()), window.MaxHeight() > 0 ? window.MaxHeight() : height);
    return Application::DoEventsUntil([&] { return window.ContainerWidth() == w && window.ContainerHeight() == h; },
                                      std::chrono::seconds(5));
}

void Click(Control& control) {
    auto& widget = control.Impl().Inner();
    if (auto* button = dynamic_cast<Gtk::Button*>(&widget)) {
        if (button->is_sensitive())
            button->clicked();
    } else {
        widget.activate();
    }
    Settle();
}

void Wheel(Control& control, int notches) {
    Gtk::Widget& widget = control.Impl().Inner();
    if (!widget.get_realized())
        gtk_widget_realize(widget.gobj());
    Glib::RefPtr<Gdk::Window> gdkWindow = widget.get_window();
    if (!gdkWindow)
        return;
    const auto allocation = widget.get_allocation();
    for (int i = 0; i < std::abs(notches); ++i) {
        GdkEvent* event = gdk_event_new(GDK_SCROLL);
        event->scroll.window = GDK_WINDOW(g_object_ref(gdkWindow->gobj()));
        event->scroll.send_event = TRUE;
        event->scroll.time = GDK_CURRENT_TIME;
        event->scroll.direction = notches > 0 ? GDK_SCROLL_DOWN : GDK_SCROLL_UP;
        // The middle of the control, in its window and on the screen.
        double x = allocation.get_width() / 2.0, y = allocation.get_height() / 2.0;
        if (!widget.get_has_window()) {
            x += allocation.get_x();
            y += allocation.get_y();
        }
        int ox = 0, oy = 0;
        gdkWindow->get_origin(ox, oy);
        event->scroll.x = x;
        event->scroll.y = y;
        event->scroll.x_root = ox + x;
        event->scroll.y_root = oy + y;
        GdkDisplay* display = gdk_window_get_display(gdkWindow->gobj());
        if (GdkSeat* seat = gdk_display_get_default_seat(display))
            gdk_event_set_device(event, gdk_seat_get_pointer(seat));
        // A control without a window of its own gets the event itself, then its window as the toolkit
        // would pass it up.
        if (widget.get_has_window() || !gtk_widget_event(widget.gobj(), event))
            gtk_main_do_event(event);
        gdk_event_free(event);
    }
    Settle();
}

bool ChooseMenuItem(Window& window, std::string_view itemName) {
    auto& impl = window.Impl();
    if (!impl.menuView || !impl.menuBar)
        return false;
    auto item = impl.menuBar->FindItem(itemName);
    if (!item)
        return false;
    impl.menuView->PrepareToOpen();
    impl.menuView->Sync();
    Gtk::MenuItem* widget = impl.menuView->WidgetOf(*item);
    if (!widget)
        return false;
    for (Gtk::Widget* w = widget; w;) {
        if (!w->get_sensitive())
            return false;
        if (auto* menu = dynamic_cast<Gtk::Menu*>(w))
            w = menu->get_attach_widget();
        else
            w = w->get_parent();
    }
    widget->activate();
    Settle();
    return true;
}

ShownMenuItem ShownItem(Window& window, std::string_view itemName) {
    ShownMenuItem shown;
    auto& impl = window.Impl();
    if (!impl.menuView || !impl.menuBar)
        return shown;
    auto item = impl.menuBar->FindItem(itemName);
    if (!item)
        return shown;
    impl.menuView->Sync();
    Gtk::MenuItem* widget = impl.menuView->WidgetOf(*item);
    if (!widget)
        return shown;
    shown.found = true;
    shown.text = widget->get_label();
    shown.enabled = widget->get_sensitive();
    shown.visible = widget->get_visible();
    return shown;
}

void Settle() {
    Application::DoEvents();
}

void AwaitDisplay() {
    if (auto display = Gdk::Display::get_default())
        display->sync();
    Application::DoEvents();
}

namespace {
GtkWidget* ShownToplevel(GType type) {
    GtkWidget* found = nullptr;
    GList* list = gtk_window_list_toplevels();
    for (GList* l = list; l; l = l->next) {
        auto* widget = GTK_WIDGET(l->data);
        if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type) && gtk_widget_get_visible(widget))
            found = widget;
    }
    g_list_free(list);
    return found;
}

GtkWidget* AwaitToplevel(GType type, int timeoutMs) {
    GtkWidget* found = nullptr;
    Application::DoEventsUntil(
        [&] {
            found = ShownToplevel(type);
            return found != nullptr;
        },
        std::chrono::milliseconds(timeoutMs));
    return found;
}
} // namespace

bool AnswerPageSetupDialog(bool ok, int timeoutMs) {
    GtkWidget* dialog = AwaitToplevel(GTK_TYPE_PAGE_SETUP_UNIX_DIALOG, timeoutMs);
    if (!dialog)
        return false;
    gtk_dialog_response(GTK_DIALOG(dialog), ok ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
    return true;
}

bool AnswerPrintDialog(bool ok, int timeoutMs) {
    GtkWidget* dialog = AwaitToplevel(GTK_TYPE_PRINT_UNIX_DIALOG, timeoutMs);
    if (!dialog)
        return false;
    if (!ok) {
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return true;
    }
    // The printers come from the print back ends one by one; the one the settings name is chosen once
    // it has been listed.
    auto* printDialog = GTK_PRINT_UNIX_DIALOG(dialog);
    const bool chosen =
        Application::DoEventsUntil([&] { return gtk_print_unix_dialog_get_selected_printer(printDialog) != nullptr; },
                                   std::chrono::milliseconds(timeoutMs));
    if (!chosen) {
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return false;
    }
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    return true;
}

} // namespace platform::gui::Simulate
