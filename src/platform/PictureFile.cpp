#include "platform/PictureFile.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform::PictureFile {

std::optional<std::vector<std::uint8_t>> ReadAs(const std::filesystem::path& file, Encoding encoding) {
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), &error);
    if (!pixbuf) {
        if (error)
            g_error_free(error);
        return std::nullopt;
    }
    GdkPixbuf* source = pixbuf;
    // JPEG has no transparency; the picture is laid on white first rather than on black.
    if (encoding == Encoding::JPEG && gdk_pixbuf_get_has_alpha(pixbuf)) {
        const int w = gdk_pixbuf_get_width(pixbuf);
        const int h = gdk_pixbuf_get_height(pixbuf);
        source = gdk_pixbuf_composite_color_simple(pixbuf, w, h, GDK_INTERP_NEAREST, 255, 8, 0xffffffu, 0xffffffu);
        if (!source)
            source = pixbuf;
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    const gboolean ok =
        gdk_pixbuf_save_to_buffer(source, &buffer, &size, encoding == Encoding::PNG ? "png" : "jpeg", &error, nullptr);
    if (source != pixbuf)
        g_object_unref(source);
    g_object_unref(pixbuf);
    if (!ok) {
        if (error)
            g_error_free(error);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(buffer),
                                  reinterpret_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);
    return out;
}

} // namespace platform::PictureFile
