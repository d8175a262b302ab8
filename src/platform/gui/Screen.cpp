#include "platform/gui/Screen.h"

#include "platform/gui/Internal.h"

namespace platform::gui::Screen {

namespace {
// The primary monitor comes first; the others follow in the display's order.
Glib::RefPtr<Gdk::Monitor> MonitorAt(int index) {
    auto display = Gdk::Display::get_default();
    if (!display || index < 0)
        return {};
    auto primary = display->get_primary_monitor();
    if (!primary)
        primary = display->get_monitor(0);
    if (index == 0)
        return primary;
    int n = display->get_n_monitors(), seen = 0;
    for (int i = 0; i < n; ++i) {
        auto monitor = display->get_monitor(i);
        if (monitor == primary)
            continue;
        if (++seen == index)
            return monitor;
    }
    return {};
}

Rect ToRect(const Gdk::Rectangle& r) {
    return {r.get_x(), r.get_y(), r.get_width(), r.get_height()};
}
} // namespace

int Count() {
    auto display = Gdk::Display::get_default();
    return display ? display->get_n_monitors() : 0;
}

Rect Bounds(int index) {
    auto monitor = MonitorAt(index);
    if (!monitor)
        return {};
    Gdk::Rectangle r;
    monitor->get_geometry(r);
    return ToRect(r);
}

Rect AvailableBounds(int index) {
    auto monitor = MonitorAt(index);
    if (!monitor)
        return {};
    Gdk::Rectangle r;
    monitor->get_workarea(r);
    return ToRect(r);
}

} // namespace platform::gui::Screen

namespace platform::gui {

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
        out.push_back({Screen::ToRect(g), Screen::ToRect(w)});
    }
    return out;
}

} // namespace platform::gui
