#include "platform/gui/ProgressBar.h"

#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;

struct ProgressBarImpl : ControlImpl {
    Gtk::ProgressBar bar;
    int value = 0, maximum = 100;
    sigc::connection pulse;
    Gtk::Widget& Outer() override { return bar; }
    void Update() {
        pulse.disconnect();
        if (maximum <= 0) {
            pulse = Glib::signal_timeout().connect(
                [this] {
                    bar.pulse();
                    return true;
                },
                100);
        } else {
            bar.set_fraction(std::clamp(static_cast<double>(value) / maximum, 0.0, 1.0));
        }
    }
};

static ProgressBarImpl& G(ControlImpl& i) {
    return static_cast<ProgressBarImpl&>(i);
}

ProgressBar::ProgressBar() : Control(std::make_unique<ProgressBarImpl>()) {
    G(*impl_).Update();
}
ProgressBar::~ProgressBar() {
    G(*impl_).pulse.disconnect();
}
int ProgressBar::Value() const {
    return G(*impl_).value;
}
void ProgressBar::SetValue(int value) {
    G(*impl_).value = value;
    if (G(*impl_).maximum > 0)
        G(*impl_).Update();
}
int ProgressBar::Maximum() const {
    return G(*impl_).maximum;
}
void ProgressBar::SetMaximum(int maximum) {
    G(*impl_).maximum = maximum;
    G(*impl_).Update();
}
bool ProgressBar::Indeterminate() const {
    return G(*impl_).maximum <= 0;
}

struct ProgressWheelImpl : ControlImpl {
    Gtk::Spinner spinner;
    ProgressWheelImpl() { spinner.start(); }
    Gtk::Widget& Outer() override { return spinner; }
};

ProgressWheel::ProgressWheel() : Control(std::make_unique<ProgressWheelImpl>()) {}

struct SeparatorImpl : ControlImpl {
    Gtk::DrawingArea line;
    SeparatorImpl() {
        line.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& cr) {
            int w = line.get_allocated_width(), h = line.get_allocated_height();
            auto color = line.get_style_context()->get_color(line.get_state_flags());
            cr->set_source_rgba(color.get_red(), color.get_green(), color.get_blue(), 0.35);
            if (w >= h)
                cr->rectangle(0, h / 2, w, 1);
            else
                cr->rectangle(w / 2, 0, 1, h);
            cr->fill();
            return true;
        });
    }
    Gtk::Widget& Outer() override { return line; }
};

Separator::Separator() : Control(std::make_unique<SeparatorImpl>()) {}

} // namespace platform::gui
