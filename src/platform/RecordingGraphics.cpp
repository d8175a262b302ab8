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
    for (const auto& d : drawn_) {
        if (d.page != page)
            continue;
        target.SetFontName(d.font);
        target.SetTextSize(d.size);
        target.SetBold(d.bold);
        target.SetItalic(d.italic);
        target.SetUnderline(d.underline);
        target.SetForeColor(d.colour);
        target.DrawString(d.text, d.x, d.y);
    }
}

} // namespace platform
