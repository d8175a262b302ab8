#include "platform/PictureFile.h"

#include <algorithm>
#include <fstream>
#include <new>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform::PictureFile {

namespace {

// Bytes handed to the toolkit's loader at a time, so that a refused picture is not read further.
constexpr std::size_t kChunk = 64 * 1024;

// A picture larger than the limits is refused as soon as its header announces its size: the toolkit's
// modules stop at a size of 0 before they allocate the pixels.
void OnSizePrepared(GdkPixbufLoader* loader, gint width, gint height, gpointer refused) {
    if (PictureSizeAllowed(width, height))
        return;
    *static_cast<bool*>(refused) = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// The toolkit's loader for pictures of any format it knows, recognised from the data.
class Loader {
public:
    Loader() : loader_(gdk_pixbuf_loader_new()) {
        g_signal_connect(loader_, "size-prepared", G_CALLBACK(OnSizePrepared), &refused_);
    }
    ~Loader() {
        Close();
        g_object_unref(loader_);
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // False once the picture is damaged or refused: the rest of its bytes are not needed.
    bool Write(const void* data, std::size_t size) {
        GError* error = nullptr;
        ok_ = gdk_pixbuf_loader_write(loader_, static_cast<const guchar*>(data), size, &error) && ok_;
        if (error)
            g_error_free(error);
        return ok_ && !refused_;
    }

    // The picture, a reference the caller gives up with g_object_unref; null when it is damaged or refused.
    // Its size is checked again, for a module that allocates before it announces the size.
    GdkPixbuf* Finish() {
        Close();
        GdkPixbuf* pixbuf = ok_ && !refused_ ? gdk_pixbuf_loader_get_pixbuf(loader_) : nullptr;
        if (!pixbuf || !PictureSizeAllowed(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf)))
            return nullptr;
        return GDK_PIXBUF(g_object_ref(pixbuf));
    }

private:
    // The loader must be closed in every case; a failed write leaves it with nothing to show.
    void Close() {
        if (closed_)
            return;
        closed_ = true;
        GError* error = nullptr;
        ok_ = gdk_pixbuf_loader_close(loader_, &error) && ok_;
        if (error)
            g_error_free(error);
    }

    GdkPixbufLoader* loader_;
    bool refused_ = false;
    bool ok_ = true;
    bool closed_ = false;
};

GdkPixbuf* PixbufOfBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return nullptr;
    Loader loader;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk)
        if (!loader.Write(bytes.data() + at, std::min(kChunk, bytes.size() - at)))
            break;
    return loader.Finish();
}

GdkPixbuf* PixbufOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    Loader loader;
    std::vector<char> chunk(kChunk);
    bool any = false;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        any = true;
        if (!loader.Write(chunk.data(), got))
            break;
    }
    if (in.bad() || !any)
        return nullptr;
    return loader.Finish();
}

std::optional<Picture> FromPixbuf(GdkPixbuf* pixbuf) {
    const int w = gdk_pixbuf_get_width(pixbuf);
    const int h = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    if (w <= 0 || h <= 0 || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || (channels != 3 && channels != 4))
        return std::nullopt;
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    // Within the limits the pixels still take up to 200 MB; a machine that cannot spare them gets no
    // picture rather than an ended program.
    std::optional<Picture> picture;
    try {
        picture.emplace(w, h);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* from = pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * channels;
            std::uint8_t* to = picture->Pixel(x, y);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = channels == 4 ? from[3] : 255;
        }
    return picture;
}

std::optional<Picture> PictureOf(GdkPixbuf* pixbuf) {
    if (!pixbuf)
        return std::nullopt;
    auto picture = FromPixbuf(pixbuf);
    g_object_unref(pixbuf);
    return picture;
}

// The pixbuf in the encoding, JPEG laid on white; empty when the toolkit refuses it. Takes over the pixbuf.
std::vector<std::uint8_t> Encoded(GdkPixbuf* pixbuf, Encoding encoding) {
    GdkPixbuf* source = pixbuf;
    // JPEG has no transparency; the picture is laid on white first rather than on black.
    if (encoding == Encoding::JPEG && gdk_pixbuf_get_has_alpha(pixbuf)) {
        source = gdk_pixbuf_composite_color_simple(pixbuf, gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf),
                                                   GDK_INTERP_NEAREST, 255, 8, 0xffffffu, 0xffffffu);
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

} // namespace

std::optional<std::vector<std::uint8_t>> ReadAs(const std::filesystem::path& file, Encoding encoding) {
    GdkPixbuf* pixbuf = PixbufOfFile(file);
    if (!pixbuf)
        return std::nullopt;
    auto out = Encoded(pixbuf, encoding);
    if (out.empty())
        return std::nullopt;
    return out;
}

std::optional<Picture> Read(const std::filesystem::path& file) {
    return PictureOf(PixbufOfFile(file));
}

std::optional<Picture> Decode(const std::vector<std::uint8_t>& bytes) {
    return PictureOf(PixbufOfBytes(bytes));
}

std::vector<std::uint8_t> Encode(const Picture& picture, Encoding encoding) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
        return {};
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(picture.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, picture.width,
                                                 picture.height, picture.width * 4, nullptr, nullptr);
    if (!pixbuf)
        return {};
    return Encoded(pixbuf, encoding);
}

} // namespace platform::PictureFile
