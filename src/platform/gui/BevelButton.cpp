#include "platform/gui/BevelButton.h"

#include "platform/gui/Internal.h"

namespace platform::gui {

namespace {

struct BevelButtonImpl : detail::ControlImpl {
    Gtk::ToggleButton button;
    std::string caption;
    bool value = false;
    bool setting = false;
    Gtk::Widget& Outer() override { return button; }
};

BevelButtonImpl& B(detail::ControlImpl& i) {
    return static_cast<BevelButtonImpl&>(i);
}

} // namespace

BevelButton::BevelButton() : Control(std::make_unique<BevelButtonImpl>()) {
    auto& d = B(*impl_);
    d.button.set_can_focus(false);
    d.button.set_focus_on_click(false);
    d.button.signal_toggled().connect([this] {
        auto& d = B(*impl_);
        if (d.setting)
            return;
        // The toolkit switched the state on the click; the program decides it, so it goes back first.
        d.setting = true;
        d.button.set_active(d.value);
        d.setting = false;
        detail::Guard([this] {
            if (OnAction)
                OnAction();
        });
    });
}

const std::string& BevelButton::Caption() const {
    return B(*impl_).caption;
}

void BevelButton::SetCaption(std::string caption) {
    auto& d = B(*impl_);
    d.caption = std::move(caption);
    d.button.set_label(d.caption);
}

bool BevelButton::Value() const {
    return B(*impl_).value;
}

void BevelButton::SetValue(bool pressed) {
    auto& d = B(*impl_);
    d.value = pressed;
    d.setting = true;
    d.button.set_active(pressed);
    d.setting = false;
}

void BevelButton::Push() {
    if (Enabled() && Visible())
        B(*impl_).button.clicked();
}

std::vector<ScreenArea> Screens() {
    std::vector<ScreenArea> out;
    auto display = Gdk::Display::get_default();
    if (!display)
        return out;
    for (int i = 0; i < display->get_n_monitors(); ++i) {
        auto monitor = display->get_monitor(i);
        Gdk::Rectangle g, w;
        monitor->get_geometry(g);
        monitor->get_workarea(w);
        out.push_back({{g.get_x(), g.get_y(), g.get_width(), g.get_height()},
                       {w.get_x(), w.get_y(), w.get_width(), w.get_height()}});
    }
    return out;
}

} // namespace platform::gui
