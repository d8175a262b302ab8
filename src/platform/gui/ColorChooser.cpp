#include "platform/gui/ColorChooser.h"

#include <cmath>

#include "platform/gui/Internal.h"

namespace platform::gui::ColorChooser {

namespace {
std::function<std::optional<Color>(const std::string&, const Color&)> gResponder;

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}
} // namespace

bool Choose(const std::string& title, Color& colour) {
    if (gResponder) {
        const std::optional<Color> chosen = gResponder(title, colour);
        if (!chosen)
            return false;
        colour = *chosen;
        return true;
    }
    Gtk::ColorChooserDialog dialog(title);
    if (auto* front = Window::FrontWindow(); front && front->Visible())
        dialog.set_transient_for(front->Impl());
    dialog.set_modal(true);
    dialog.set_use_alpha(false);
    Gdk::RGBA start;
    start.set_rgba_u(static_cast<gushort>(colour.red * 257), static_cast<gushort>(colour.green * 257),
                     static_cast<gushort>(colour.blue * 257));
    dialog.set_rgba(start);
    if (dialog.run() != Gtk::RESPONSE_OK)
        return false;
    const Gdk::RGBA chosen = dialog.get_rgba();
    colour = {Channel(chosen.get_red()), Channel(chosen.get_green()), Channel(chosen.get_blue())};
    return true;
}

void SetResponder(std::function<std::optional<Color>(const std::string& title, const Color& start)> responder) {
    gResponder = std::move(responder);
}

} // namespace platform::gui::ColorChooser
