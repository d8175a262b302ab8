#include "platform/gui/Graphics.h"

#include <algorithm>

#include <gtkmm.h>

#include "platform/gui/GraphicsImpl.h"

namespace platform::gui {

Graphics::Graphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Graphics::~Graphics() = default;

std::unique_ptr<Graphics> Graphics::Offscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    impl->cr = Cairo::Context::create(surface);
    impl->cr->set_source_rgb(1, 1, 1);
    impl->cr->paint();
    impl->width = width;
    impl->height = height;
    return std::make_unique<Graphics>(std::move(impl));
}

const std::vector<Graphics::DrawnText>& Graphics::DrawnTexts() const {
    return impl_->drawn;
}
const std::vector<Graphics::FilledRect>& Graphics::FilledRects() const {
    return impl_->filled;
}

int Graphics::Width() const {
    return impl_->width;
}
int Graphics::Height() const {
    return impl_->height;
}
Color Graphics::ForeColor() const {
    return impl_->fore;
}
void Graphics::SetForeColor(const Color& color) {
    impl_->fore = color;
}
void Graphics::SetFont(const std::string& name, double size) {
    impl_->fontName = name;
    impl_->fontSize = size;
}
bool Graphics::Bold() const {
    return impl_->bold;
}
void Graphics::SetBold(bool bold) {
    impl_->bold = bold;
}
void Graphics::SetItalic(bool italic) {
    impl_->italic = italic;
}
void Graphics::SetUnderline(bool underline) {
    impl_->underline = underline;
}

Glib::RefPtr<Pango::Layout> Graphics::Impl::Layout(const std::string& text) const {
    auto layout = Pango::Layout::create(cr);
    Pango::FontDescription font = baseFont;
    if (!fontName.empty() && fontName != "System")
        font.set_family(fontName);
    if (fontSize > 0)
        font.set_size(static_cast<int>(fontSize * PANGO_SCALE));
    font.set_weight(bold ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL);
    font.set_style(italic ? Pango::STYLE_ITALIC : Pango::STYLE_NORMAL);
    layout->set_font_description(font);
    if (underline) {
        Pango::AttrList attrs;
        auto u = Pango::Attribute::create_attr_underline(Pango::UNDERLINE_SINGLE);
        attrs.insert(u);
        layout->set_attributes(attrs);
    }
    layout->set_text(text);
    return layout;
}

double Graphics::TextWidth(const std::string& text) const {
    int w = 0, h = 0;
    impl_->Layout(text)->get_pixel_size(w, h);
    return w;
}
double Graphics::TextAscent() const {
    return impl_->Layout("Xg")->get_baseline() / static_cast<double>(PANGO_SCALE);
}
double Graphics::TextHeight() const {
    int w = 0, h = 0;
    impl_->Layout("Xg")->get_pixel_size(w, h);
    return h;
}

void Graphics::DrawText(const std::string& text, int x, int y) {
    auto layout = impl_->Layout(text);
    auto& cr = impl_->cr;
    cr->save();
    impl_->UseColour();
    cr->move_to(x, y - layout->get_baseline() / static_cast<double>(PANGO_SCALE));
    layout->show_in_cairo_context(cr);
    cr->restore();
    impl_->drawn.push_back({text, x, y, impl_->bold});
}

void Graphics::FillRect(int x, int y, int width, int height) {
    auto& cr = impl_->cr;
    cr->save();
    impl_->UseColour();
    cr->rectangle(x, y, width, height);
    cr->fill();
    cr->restore();
    impl_->filled.push_back({x, y, width, height, impl_->fore});
}

void Graphics::DrawRect(int x, int y, int width, int height) {
    auto& cr = impl_->cr;
    cr->save();
    impl_->UseColour();
    cr->set_line_width(1);
    cr->rectangle(x + 0.5, y + 0.5, width, height);
    cr->stroke();
    cr->restore();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    auto& cr = impl_->cr;
    cr->save();
    impl_->UseColour();
    cr->set_line_width(1);
    cr->move_to(x1 + 0.5, y1 + 0.5);
    cr->line_to(x2 + 0.5, y2 + 0.5);
    cr->stroke();
    cr->restore();
}

} // namespace platform::gui
