#include "platform/gui/Snapshot.h"

#include "platform/gui/Internal.h"
#include "platform/gui/Window.h"

namespace platform::gui {

namespace {

Glib::RefPtr<Gdk::Pixbuf> Pixels(Window& window) {
    auto& impl = window.Impl();
    auto gdkWindow = impl.get_window();
    if (!gdkWindow || !impl.get_visible())
        return {};
    Application::DoEvents();
    gdkWindow->process_updates(true);
    int width = gdkWindow->get_width(), height = gdkWindow->get_height();
    if (width <= 0 || height <= 0)
        return {};
    return Gdk::Pixbuf::create(gdkWindow, 0, 0, width, height);
}

} // namespace

std::optional<Picture> Snapshot(Window& window) {
    auto pixbuf = Pixels(window);
    if (!pixbuf)
        return std::nullopt;
    return detail::PictureOf(pixbuf);
}

bool SaveSnapshotPNG(Window& window, const std::filesystem::path& file) {
    auto pixbuf = Pixels(window);
    if (!pixbuf)
        return false;
    try {
        pixbuf->save(file.string(), "png");
        return true;
    } catch (const Glib::Error&) {
        return false;
    }
}

} // namespace platform::gui
