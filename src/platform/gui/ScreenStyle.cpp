#include "platform/gui/ScreenStyle.h"

#include "platform/gui/Internal.h"

namespace platform::gui::ScreenStyle {

bool AddRule(const std::string& css, unsigned priority) {
    auto screen = Gdk::Screen::get_default();
    if (!screen)
        return false;
    auto provider = Gtk::CssProvider::create();
    if (!provider)
        return false;
    try {
        provider->load_from_data(css);
    } catch (const Glib::Error&) {
        // Newer toolkits reject some of the older selectors; such a rule is simply not used.
        return false;
    }
    Gtk::StyleContext::add_provider_for_screen(screen, provider, priority);
    return true;
}

} // namespace platform::gui::ScreenStyle
