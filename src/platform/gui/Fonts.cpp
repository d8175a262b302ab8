#include "platform/gui/Fonts.h"

#include "platform/gui/Internal.h"

namespace platform::gui::Fonts {

std::vector<std::string> InstalledFamilies() {
    std::vector<std::string> names;
    Gtk::Label probe;
    for (const auto& family : probe.get_pango_context()->list_families())
        names.push_back(family->get_name());
    return names;
}

} // namespace platform::gui::Fonts
