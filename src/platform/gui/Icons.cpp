#include "platform/gui/Icons.h"

#include "platform/Files.h"
#include "platform/PictureFile.h"
#include "platform/gui/Internal.h"

namespace platform::gui {

std::optional<Picture> ThemeIcon(const std::string& name, int size) {
    if (name.empty() || size <= 0 || !Gdk::Screen::get_default())
        return std::nullopt;
    auto theme = Gtk::IconTheme::get_default();
    if (!theme)
        return std::nullopt;
    // Recent themes (Adwaita from GNOME 40 on) keep many names in their symbolic form only.
    for (const std::string& candidate : {name, name + "-symbolic"}) {
        Gtk::IconInfo info = theme->lookup_icon(candidate, size, Gtk::ICON_LOOKUP_FORCE_SIZE);
        if (!info)
            continue;
        try {
            Glib::RefPtr<Gdk::Pixbuf> pixbuf;
            if (info.is_symbolic()) {
                // Outside a widget there is no style to colour it by: the desktop's usual dark text grey.
                const Gdk::RGBA text("#2e3436");
                bool wasSymbolic = false;
                pixbuf = info.load_symbolic(text, Gdk::RGBA("#4e9a06"), Gdk::RGBA("#f57900"), Gdk::RGBA("#cc0000"),
                                            wasSymbolic);
            } else {
                pixbuf = info.load_icon();
            }
            if (auto picture = detail::PictureOf(pixbuf))
                return picture;
        } catch (const Glib::Error&) {
            // A broken icon file counts as none.
        }
    }
    return std::nullopt;
}

std::optional<Picture> NamedPicture(const std::filesystem::path& folder, const std::string& file,
                                    const std::string& themeName, int size) {
    if (!folder.empty() && !file.empty()) {
        const auto path = folder / (file + ".png");
        if (Files::Exists(path))
            if (auto picture = PictureFile::Read(path))
                return picture;
    }
    return ThemeIcon(themeName, size);
}

} // namespace platform::gui
