#include "platform/RecordingGraphics.h"

#include "platform/Utf8.h"

namespace platform {

RecordingGraphics::RecordingGraphics(int width, int height) : RecordingGraphics(width, height, Metrics{}) {}

RecordingGraphics::RecordingGraphics(int width, int height, Metrics metrics)
    : width_(width), height_(height), metrics_(metrics) {}

RecordingGraphics::RecordingGraphics(int width, int height, PrintGraphics& measurer)
    : width_(width), height_(height), measurer_(&measurer) {}

void RecordingGraphics::Sync() const {
    measurer_->SetFontName(font_);
    measurer_->SetTextSize(size_);
    measurer_->SetBold(bold_);
    measurer_->SetItalic(italic_);
    measurer_->SetUnderline(underline_);
}

double RecordingGraphics::TextHeight() const {
    if (measurer_) {
        Sync();
        return measurer_->TextHeight();
    }
    return metrics_.lineHeight * (size_ > 0 ? size_ : GetInterfaceFont().points);
}

double RecordingGraphics::StringWidth(const std::string& text) const {
    if (measurer_) {
        Sync();
        return measurer_->StringWidth(text);
    }
    const double size = size_ > 0 ? size_ : GetInterfaceFont().points;
    return static_cast<double>(Utf8::Length(text)) * size * (bold_ ? metrics_.boldCharWidth : metrics_.charWidth);
}

void RecordingGraphics::DrawString(const std::string& text, double x, double y) {
    // An empty text leaves no mark on a page.
    if (text.empty())
        return;
    drawn_.push_back({page_, text, x, y, font_, size_, bold_, italic_, underline_, colour_});
    order_.push_back(false);
}

void RecordingGraphics::FillRect(int x, int y, int width, int height) {
    shapes_.push_back({page_, Shape::Kind::Fill, x, y, width, height, colour_, nullptr});
    order_.push_back(true);
}

void RecordingGraphics::DrawRect(int x, int y, int width, int height) {
    shapes_.push_back({page_, Shape::Kind::Frame, x, y, width, height, colour_, nullptr});
    order_.push_back(true);
}

void RecordingGraphics::DrawLine(int x1, int y1, int x2, int y2) {
    shapes_.push_back({page_, Shape::Kind::Line, x1, y1, x2 - x1, y2 - y1, colour_, nullptr});
    order_.push_back(true);
}

void RecordingGraphics::DrawPicture(const Picture& picture, int x, int y, int width, int height) {
    shapes_.push_back(
        {page_, Shape::Kind::Picture, x, y, width, height, colour_, std::make_shared<const Picture>(picture)});
    order_.push_back(true);
}

std::vector<RecordingGraphics::Shape> RecordingGraphics::ShapesOn(int page) const {
    std::vector<Shape> result;
    for (const auto& s : shapes_)
        if (s.page == page)
            result.push_back(s);
    return result;
}

void RecordingGraphics::SetPageRange(int first, int last) {
    first_ = first;
    last_ = last;
}

std::vector<RecordingGraphics::Drawn> RecordingGraphics::DrawnOn(int page) const {
    std::vector<Drawn> result;
    for (const auto& d : drawn_)
        if (d.page == page)
            result.push_back(d);
    return result;
}

std::vector<std::string> RecordingGraphics::TextsOn(int page) const {
    std::vector<std::string> result;
    for (const auto& d : drawn_)
        if (d.page == page)
            result.push_back(d.text);
    return result;
}

void RecordingGraphics::Replay(int page, PrintGraphics& target) const {
    std::size_t text = 0, shape = 0;
    for (const bool isShape : order_) {
        if (!isShape) {
            const auto& d = drawn_[text++];
            if (d.page != page)
                continue;
            target.SetFontName(d.font);
            target.SetTextSize(d.size);
            target.SetBold(d.bold);
            target.SetItalic(d.italic);
            target.SetUnderline(d.underline);
            target.SetForeColor(d.colour);
            target.DrawString(d.text, d.x, d.y);
            continue;
        }
        const auto& s = shapes_[shape++];
        if (s.page != page)
            continue;
        target.SetForeColor(s.colour);
        switch (s.kind) {
        case Shape::Kind::Fill:
            target.FillRect(s.x, s.y, s.width, s.height);
            break;
        case Shape::Kind::Frame:
            target.DrawRect(s.x, s.y, s.width, s.height);
            break;
        case Shape::Kind::Line:
            target.DrawLine(s.x, s.y, s.x + s.width, s.y + s.height);
            break;
        case Shape::Kind::Picture:
            target.DrawPicture(*s.picture, s.x, s.y, s.width, s.height);
            break;
        }
    }
}

} // namespace platform
