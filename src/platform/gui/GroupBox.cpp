#include "platform/gui/GroupBox.h"
#include "platform/gui/UpDownArrows.h"

#include "platform/gui/Internal.h"

#include <algorithm>

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

struct GroupBoxImpl : ControlImpl {
    Gtk::Frame frame;
    std::string caption;
    GroupBoxImpl() { frame.set_shadow_type(Gtk::SHADOW_ETCHED_IN); }
    Gtk::Widget& Outer() override { return frame; }
};

static GroupBoxImpl& G(ControlImpl& i) {
    return static_cast<GroupBoxImpl&>(i);
}

GroupBox::GroupBox() : Control(std::make_unique<GroupBoxImpl>()) {
    // The frame never takes the focus or the clicks meant for the controls laid over it.
    G(*impl_).frame.set_can_focus(false);
}

const std::string& GroupBox::Caption() const {
    return G(*impl_).caption;
}

void GroupBox::SetCaption(std::string caption) {
    auto& d = G(*impl_);
    d.caption = std::move(caption);
    d.frame.set_label(d.caption);
}

// Drawn by hand: the toolkit's buttons do not shrink to the 13 pixels the form gives the arrows.
struct UpDownArrowsImpl : ControlImpl {
    Gtk::DrawingArea area;
    std::function<void(bool up)> clicked;
    UpDownArrowsImpl() {
        area.set_can_focus(false);
        area.add_events(Gdk::BUTTON_PRESS_MASK);
        area.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& cr) {
            const double w = area.get_allocated_width(), h = area.get_allocated_height();
            auto style = area.get_style_context();
            const auto colour = style->get_color(area.get_state_flags());
            cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), 0.35);
            cr->set_line_width(1);
            cr->rectangle(0.5, 0.5, w - 1, h - 1);
            cr->move_to(0.5, h / 2);
            cr->line_to(w - 0.5, h / 2);
            cr->stroke();
            cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), area.is_sensitive() ? 1 : 0.4);
            const double mx = w / 2, s = std::max(2.0, std::min(w, h / 2) / 4);
            cr->move_to(mx - s, h / 4 + s / 2);
            cr->line_to(mx + s, h / 4 + s / 2);
            cr->line_to(mx, h / 4 - s / 2);
            cr->close_path();
            cr->move_to(mx - s, 3 * h / 4 - s / 2);
            cr->line_to(mx + s, 3 * h / 4 - s / 2);
            cr->line_to(mx, 3 * h / 4 + s / 2);
            cr->close_path();
            cr->fill();
            return true;
        });
        area.signal_button_press_event().connect([this](GdkEventButton* event) {
            if (event->type == GDK_BUTTON_PRESS && event->button == 1 && clicked)
                clicked(event->y < area.get_allocated_height() / 2.0);
            return true;
        });
    }
    Gtk::Widget& Outer() override { return area; }
};

static UpDownArrowsImpl& A(ControlImpl& i) {
    return static_cast<UpDownArrowsImpl&>(i);
}

UpDownArrows::UpDownArrows() : Control(std::make_unique<UpDownArrowsImpl>()) {
    A(*impl_).clicked = [this](bool up) {
        if (up)
            PushUp();
        else
            PushDown();
    };
}

void UpDownArrows::PushUp() {
    if (!Enabled() || !Visible())
        return;
    Guard([this] {
        if (OnUp)
            OnUp();
    });
}

void UpDownArrows::PushDown() {
    if (!Enabled() || !Visible())
        return;
    Guard([this] {
        if (OnDown)
            OnDown();
    });
}

} // namespace platform::gui
