#include "platform/TextMeasure.h"

#include <utility>

#include <pango/pangocairo.h>

namespace platform {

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
    pango_font_description_set_family(font, fontName_.c_str());
    // The size is in the context's own units (points on PDF and printer surfaces), as its widths are.
    pango_font_description_set_absolute_size(font, size_ * PANGO_SCALE);
    pango_font_description_set_weight(font, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_->layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout_->layout, text.c_str(), static_cast<int>(text.size()));
    pango_cairo_update_layout(context_, layout_->layout);
}

double CairoTextCanvas::StringWidth(const std::string& text) const {
    PrepareLayout(text);
    PangoRectangle logical;
    pango_layout_get_extents(layout_->layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void CairoTextCanvas::DrawString(const std::string& text, double x, double y) {
    PrepareLayout(text);
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout_->layout)) / PANGO_SCALE;
    cairo_move_to(context_, x, y - baseline);
    pango_cairo_show_layout(context_, layout_->layout);
}

} // namespace platform
