#include "platform/TextMeasure.h"
#include "platform/PrintGraphics.h"

#include <cstdint>
#include <utility>

#include <pango/pangocairo.h>

namespace platform {

namespace {
InterfaceFont& TheInterfaceFont() {
    static InterfaceFont font;
    return font;
}
} // namespace

const InterfaceFont& GetInterfaceFont() {
    return TheInterfaceFont();
}

void SetInterfaceFont(InterfaceFont font) {
    TheInterfaceFont() = std::move(font);
}

struct CairoTextCanvas::Layout {
    PangoLayout* layout = nullptr;
    ~Layout() {
        if (layout)
            g_object_unref(layout);
    }
};

CairoTextCanvas::CairoTextCanvas(_cairo* context, std::string fontName, double sizeInPoints, bool bold)
    : context_(context), fontName_(std::move(fontName)), size_(sizeInPoints), bold_(bold),
      layout_(std::make_unique<Layout>()) {
    layout_->layout = pango_cairo_create_layout(context_);
    pango_layout_set_width(layout_->layout, -1); // one line, never wrapped
}

CairoTextCanvas::~CairoTextCanvas() = default;

void CairoTextCanvas::SetFont(std::string fontName, double sizeInPoints) {
    fontName_ = std::move(fontName);
    size_ = sizeInPoints;
}

void CairoTextCanvas::PrepareLayout(const std::string& text) const {
    PangoFontDescription* font = pango_font_description_new();
    const bool system = fontName_.empty() || fontName_ == "System";
    pango_font_description_set_family(font, system ? GetInterfaceFont().family.c_str() : fontName_.c_str());
    // The size is in the context's own units (points on PDF and printer surfaces), as its widths are.
    const double size = size_ > 0 ? size_ : GetInterfaceFont().points;
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, italic_ ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_->layout, font);
    pango_font_description_free(font);
    PangoAttrList* attributes = pango_attr_list_new();
    if (underline_)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout_->layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout_->layout, text.c_str(), static_cast<int>(text.size()));
    pango_cairo_update_layout(context_, layout_->layout);
}

double CairoTextCanvas::StringWidth(const std::string& text) const {
    PrepareLayout(text);
    PangoRectangle logical;
    pango_layout_get_extents(layout_->layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

double CairoTextCanvas::TextHeight() const {
    PrepareLayout("T");
    PangoRectangle logical;
    pango_layout_get_extents(layout_->layout, nullptr, &logical);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

void CairoTextCanvas::DrawString(const std::string& text, double x, double y) {
    PrepareLayout(text);
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout_->layout)) / PANGO_SCALE;
    cairo_save(context_);
    cairo_set_source_rgb(context_, colour_.red / 255.0, colour_.green / 255.0, colour_.blue / 255.0);
    cairo_move_to(context_, x, y - baseline);
    pango_cairo_show_layout(context_, layout_->layout);
    cairo_restore(context_);
}

struct PictureTextCanvas::Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    Surface(int width, int height) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        context = cairo_create(surface);
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_paint(context);
        cairo_set_source_rgb(context, 0, 0, 0);
    }
    ~Surface() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
};

PictureTextCanvas::PictureTextCanvas(int width, int height, std::string fontName, double sizeInPoints)
    : PictureTextCanvas(std::make_unique<Surface>(width, height), width, height, std::move(fontName), sizeInPoints) {}

PictureTextCanvas::PictureTextCanvas(std::unique_ptr<Surface> surface, int width, int height, std::string fontName,
                                     double sizeInPoints)
    : CairoTextCanvas(surface->context, std::move(fontName), sizeInPoints), surface_(std::move(surface)), width_(width),
      height_(height) {}

PictureTextCanvas::~PictureTextCanvas() = default;

void PictureTextCanvas::PixelAt(int x, int y, int& red, int& green, int& blue) {
    cairo_surface_flush(surface_->surface);
    const unsigned char* data = cairo_image_surface_get_data(surface_->surface);
    const int stride = cairo_image_surface_get_stride(surface_->surface);
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    red = static_cast<int>((pixel >> 16) & 0xFF);
    green = static_cast<int>((pixel >> 8) & 0xFF);
    blue = static_cast<int>(pixel & 0xFF);
}

CairoPrintGraphics::CairoPrintGraphics(_cairo* context, int width, int height)
    : context_(context), canvas_(context, "System", 0), width_(width), height_(height) {}

CairoPrintGraphics::~CairoPrintGraphics() = default;

} // namespace platform
