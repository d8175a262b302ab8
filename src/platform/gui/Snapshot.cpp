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
    if (!pixbuf->get_has_alpha())
        pixbuf = pixbuf->add_alpha(false, 0, 0, 0);
    Picture picture(pixbuf->get_width(), pixbuf->get_height());
    const guint8* data = pixbuf->get_pixels();
    const int stride = pixbuf->get_rowstride();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const guint8* p = data + y * stride + x * 4;
            std::uint8_t* q = picture.Pixel(x, y);
            q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = p[3];
        }
    return picture;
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
