#include "platform/gui/Tooltip.h"

#include "platform/gui/Internal.h"

namespace platform::gui::Tooltip {

namespace {
struct Popup {
    Gtk::Window window{Gtk::WINDOW_POPUP};
    Gtk::Label label;
    sigc::connection timer;
    std::string text;
    int x = 0, y = 0;
    Popup() {
        window.set_type_hint(Gdk::WINDOW_TYPE_HINT_TOOLTIP);
        window.get_style_context()->add_class("tooltip");
        label.set_margin_start(6);
        label.set_margin_end(6);
        label.set_margin_top(4);
        label.set_margin_bottom(4);
        label.set_line_wrap(true);
        label.set_max_width_chars(60);
        window.add(label);
        label.show();
    }
};

Popup& Instance() {
    static Popup popup;
    return popup;
}
} // namespace

void Show(const std::string& text, int screenX, int screenY, unsigned hideAfterMs) {
    auto& p = Instance();
    p.timer.disconnect();
    p.text = text;
    p.x = screenX;
    p.y = screenY;
    p.label.set_text(text);
    p.window.resize(1, 1);
    p.window.move(screenX, screenY);
    p.window.show();
    if (hideAfterMs > 0)
        p.timer = Glib::signal_timeout().connect(
            [] {
                Hide();
                return false;
            },
            hideAfterMs);
}

void ShowBelow(const Control& control, const std::string& text, unsigned hideAfterMs) {
    auto& widget = control.Impl().Outer();
    auto* top = widget.get_toplevel();
    int x = 0, y = 0, originX = 0, originY = 0;
    if (top && top->get_window()) {
        widget.translate_coordinates(*top, 0, widget.get_allocated_height(), x, y);
        top->get_window()->get_origin(originX, originY);
    }
    Show(text, originX + x, originY + y + 2, hideAfterMs);
}

void Hide() {
    auto& p = Instance();
    p.timer.disconnect();
    p.text.clear();
    p.window.hide();
}

std::string CurrentText() {
    return Instance().text;
}

Rect CurrentPlace() {
    const auto& p = Instance();
    return {p.x, p.y, 0, 0};
}

} // namespace platform::gui::Tooltip
