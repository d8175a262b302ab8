#include "platform/gui/DialogSupport.h"

#include <algorithm>

#include "platform/gui/Internal.h"

namespace platform::gui {

Color SystemHighlightColor() {
    // The theme's colour for selected rows; a plain blue where the theme names none.
    Gtk::TreeView probe;
    auto context = probe.get_style_context();
    context->add_class("view");
    Gdk::RGBA rgba;
    if (!context->lookup_color("theme_selected_bg_color", rgba))
        return Color{53, 132, 228};
    auto channel = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return Color{channel(rgba.get_red()), channel(rgba.get_green()), channel(rgba.get_blue())};
}

void ShowBlockingOthers(Window& window) {
    auto& d = window.Impl();
    if (auto* front = Window::FrontWindow(); front && front != &window && front->Impl().get_visible())
        d.set_transient_for(front->Impl());
    // A modal window takes the toolkit's grab: the program's other windows get no keys or clicks until
    // it closes (Close lifts the grab), while the caller's code runs on.
    d.set_modal(true);
    window.Show();
}

} // namespace platform::gui
