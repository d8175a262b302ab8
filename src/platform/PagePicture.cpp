#include "platform/PagePicture.h"

#include <cairo.h>

#include <cstring>

#include "platform/Jpeg.h"

namespace platform {

struct PagePicture::Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    ~Surface() {
        if (context)
            cairo_destroy(context);
        if (surface)
            cairo_surface_destroy(surface);
    }
};

bool PagePicture::SizeAllowed(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

std::unique_ptr<PagePicture> PagePicture::Create(std::int64_t width, std::int64_t height, std::int64_t dpi) {
    if (!SizeAllowed(width, height))
        return nullptr;
    auto surface = std::make_unique<Surface>();
    surface->surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(surface->surface) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    surface->context = cairo_create(surface->surface);
    if (cairo_status(surface->context) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    std::unique_ptr<PagePicture> picture(
        new PagePicture(std::move(surface), static_cast<int>(width), static_cast<int>(height), dpi));
    picture->Erase();
    return picture;
}

PagePicture::PagePicture(std::unique_ptr<Surface> surface, int width, int height, std::int64_t dpi)
    : surface_(std::move(surface)), width_(width), height_(height), dpi_(dpi) {
    graphics_ = std::make_unique<CairoPrintGraphics>(surface_->context, width, height);
}

PagePicture::~PagePicture() = default;

void PagePicture::Erase() {
    cairo_t* cr = surface_->context;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {

// Cairo keeps each pixel as one native 32-bit word, red in bits 16 to 23.
void ReadRgb(const unsigned char* row, int x, std::uint8_t* out) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
    out[0] = static_cast<std::uint8_t>((pixel >> 16) & 0xFF);
    out[1] = static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
    out[2] = static_cast<std::uint8_t>(pixel & 0xFF);
}

} // namespace

std::vector<std::uint8_t> PagePicture::EncodeJpeg() const {
    cairo_surface_flush(surface_->surface);
    const unsigned char* data = cairo_image_surface_get_data(surface_->surface);
    const int stride = cairo_image_surface_get_stride(surface_->surface);
    const int dpi = dpi_ > 0 && dpi_ <= 65535 ? static_cast<int>(dpi_) : 0;
    return Jpeg::EncodeRows(width_, height_, dpi, [&](int y, std::uint8_t* rgb) {
        const unsigned char* row = data + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width_; ++x)
            ReadRgb(row, x, rgb + static_cast<std::size_t>(x) * 3);
    });
}

Picture PagePicture::ToPicture() const {
    cairo_surface_flush(surface_->surface);
    const unsigned char* data = cairo_image_surface_get_data(surface_->surface);
    const int stride = cairo_image_surface_get_stride(surface_->surface);
    Picture picture(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            ReadRgb(data + static_cast<std::size_t>(y) * stride, x, picture.Pixel(x, y));
    return picture;
}

RgbColour PagePicture::PixelAt(int x, int y) const {
    cairo_surface_flush(surface_->surface);
    const unsigned char* data = cairo_image_surface_get_data(surface_->surface);
    const int stride = cairo_image_surface_get_stride(surface_->surface);
    std::uint8_t rgb[3];
    ReadRgb(data + static_cast<std::size_t>(y) * stride, x, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

} // namespace platform
