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

namespace platform::PictureFile {

namespace {

std::optional<Picture> FromPixbuf(GdkPixbuf* pixbuf) {
    const int w = gdk_pixbuf_get_width(pixbuf);
    const int h = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    if (w <= 0 || h <= 0 || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || (channels != 3 && channels != 4))
        return std::nullopt;
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    Picture picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* from = pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * channels;
            std::uint8_t* to = picture.Pixel(x, y);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = channels == 4 ? from[3] : 255;
        }
    return picture;
}

} // namespace

std::optional<Picture> Read(const std::filesystem::path& file) {
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), &error);
    if (!pixbuf) {
        if (error)
            g_error_free(error);
        return std::nullopt;
    }
    auto picture = FromPixbuf(pixbuf);
    g_object_unref(pixbuf);
    return picture;
}

std::optional<Picture> Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return std::nullopt;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &error);
    if (error) {
        g_error_free(error);
        error = nullptr;
    }
    // The loader must be closed in every case; a failed write leaves it with nothing to show.
    ok = gdk_pixbuf_loader_close(loader, &error) && ok;
    if (error)
        g_error_free(error);
    std::optional<Picture> picture;
    if (ok)
        if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader))
            picture = FromPixbuf(pixbuf);
    g_object_unref(loader);
    return picture;
}

std::vector<std::uint8_t> Encode(const Picture& picture, Encoding encoding) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
        return {};
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(picture.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, picture.width,
                                                 picture.height, picture.width * 4, nullptr, nullptr);
    if (!pixbuf)
        return {};
    GdkPixbuf* source = pixbuf;
    if (encoding == Encoding::JPEG) {
        source = gdk_pixbuf_composite_color_simple(pixbuf, picture.width, picture.height, GDK_INTERP_NEAREST, 255, 8,
                                                   0xffffffu, 0xffffffu);
        if (!source)
            source = pixbuf;
    }
    GError* error = nullptr;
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
        return {};
    }
    std::vector<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(buffer),
                                  reinterpret_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);
    return out;
}

} // namespace platform::PictureFile
