#include "platform/gui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

struct ScrollBarImpl : ControlImpl {
    Glib::RefPtr<Gtk::Adjustment> adjustment = Gtk::Adjustment::create(0, 0, 100, 1, 20, 0);
    Gtk::Scrollbar bar{adjustment, Gtk::ORIENTATION_VERTICAL};
    int value = 0;
    // A page size of 0 lets the value run to the upper end of the adjustment, the maximum.
    ScrollBarImpl() {
        bar.set_can_focus(false);
        bar.add_events(Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK);
    }
    Gtk::Widget& Outer() override { return bar; }
};

static ScrollBarImpl& S(ControlImpl& i) {
    return static_cast<ScrollBarImpl&>(i);
}

ScrollBar::ScrollBar() : Control(std::make_unique<ScrollBarImpl>()) {
    auto& d = S(*impl_);
    d.adjustment->signal_value_changed().connect([this, &d] {
        const int neu = static_cast<int>(std::lround(d.adjustment->get_value()));
        if (neu == d.value)
            return;
        d.value = neu;
        Guard([this] {
            if (OnValueChanged)
                OnValueChanged();
        });
    });
    d.bar.signal_scroll_event().connect(
        [this](GdkEventScroll* event) {
            if (!OnMouseWheel)
                return false;
            int dx = 0, dy = 0;
            detail::WheelDelta(event, dx, dy);
            Guard([&] { OnMouseWheel(dx, dy); });
            return true;
        },
        false);
}

int ScrollBar::Value() const {
    return S(*impl_).value;
}

void ScrollBar::SetValue(int value) {
    auto& d = S(*impl_);
    d.adjustment->set_value(std::clamp(value, Minimum(), Maximum()));
}

int ScrollBar::Minimum() const {
    return static_cast<int>(S(*impl_).adjustment->get_lower());
}

void ScrollBar::SetMinimum(int minimum) {
    auto& d = S(*impl_);
    d.adjustment->set_lower(minimum);
    if (d.adjustment->get_upper() < minimum)
        d.adjustment->set_upper(minimum);
    d.adjustment->set_value(std::max(d.adjustment->get_value(), static_cast<double>(minimum)));
}

int ScrollBar::Maximum() const {
    return static_cast<int>(S(*impl_).adjustment->get_upper());
}

void ScrollBar::SetMaximum(int maximum) {
    auto& d = S(*impl_);
    maximum = std::max(maximum, Minimum());
    d.adjustment->set_upper(maximum);
    // The adjustment clamps its value to the new range and reports the change.
    d.adjustment->set_value(std::min(d.adjustment->get_value(), static_cast<double>(maximum)));
}

int ScrollBar::LineStep() const {
    return static_cast<int>(S(*impl_).adjustment->get_step_increment());
}

void ScrollBar::SetLineStep(int step) {
    S(*impl_).adjustment->set_step_increment(step);
}

int ScrollBar::PageStep() const {
    return static_cast<int>(S(*impl_).adjustment->get_page_increment());
}

void ScrollBar::SetPageStep(int step) {
    S(*impl_).adjustment->set_page_increment(step);
}

} // namespace platform::gui
