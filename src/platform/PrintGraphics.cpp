// Shapes and pictures on a Cairo surface. Shapes are drawn without antialiasing, so that a rectangle
// covers whole units as on a screen canvas, and the pen of frames and lines runs through the middle of
// the units it covers.

#include "platform/PrintGraphics.h"

#include <cairo.h>

#include <cstring>

namespace platform {

namespace {

// Remembers the context's state for one drawing and sets the colour and the crisp shape drawing.
class Zustand {
public:
    Zustand(cairo_t* cr, const RgbColour& colour) : cr_(cr) {
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr_, 1.0);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    }
    ~Zustand() { cairo_restore(cr_); }
    Zustand(const Zustand&) = delete;
    Zustand& operator=(const Zustand&) = delete;

private:
    cairo_t* cr_;
};

// The picture as a Cairo surface of premultiplied pixels; none for a picture without pixels.
cairo_surface_t* Flaeche(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        unsigned char* row = data + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* px = picture.Pixel(x, y);
            const unsigned a = px[3];
            const std::uint32_t pixel =
                (a << 24) | ((px[0] * a / 255) << 16) | ((px[1] * a / 255) << 8) | (px[2] * a / 255);
            std::memcpy(row + static_cast<std::size_t>(x) * 4, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

void CairoPrintGraphics::FillRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    Zustand zustand(context_, canvas_.Colour());
    cairo_rectangle(context_, x, y, width, height);
    cairo_fill(context_);
}

void CairoPrintGraphics::DrawRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    Zustand zustand(context_, canvas_.Colour());
    if (width == 1 || height == 1) {
        cairo_rectangle(context_, x, y, width, height);
        cairo_fill(context_);
        return;
    }
    cairo_rectangle(context_, x + 0.5, y + 0.5, width - 1, height - 1);
    cairo_stroke(context_);
}

void CairoPrintGraphics::DrawLine(int x1, int y1, int x2, int y2) {
    Zustand zustand(context_, canvas_.Colour());
    cairo_move_to(context_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(context_, x2 + 0.5, y2 + 0.5);
    cairo_stroke(context_);
}

void CairoPrintGraphics::DrawPicture(const Picture& picture, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    cairo_surface_t* surface = Flaeche(picture);
    if (!surface)
        return;
    cairo_save(context_);
    cairo_rectangle(context_, x, y, width, height);
    cairo_clip(context_);
    cairo_translate(context_, x, y);
    cairo_scale(context_, static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
    cairo_set_source_surface(context_, surface, 0, 0);
    // The picture's edge pixels are repeated outward, so that a scaled picture has no faded border.
    cairo_pattern_set_extend(cairo_get_source(context_), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context_), CAIRO_FILTER_GOOD);
    cairo_paint(context_);
    cairo_restore(context_);
    cairo_surface_destroy(surface);
}

} // namespace platform
