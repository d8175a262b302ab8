#pragma once
// The surface a PDF page is laid out on: as large as the page in points, drawing nothing (the text goes
// into the document), and measuring the document's own fonts by the widths the writer places them with,
// at the whole-point size it writes. So a right-aligned amount ends in the PDF exactly where the layout
// put it. Fonts the writer does not have (the screen font that column widths are compared with) and
// line heights are measured with the desktop's fonts on a small picture.

#include <memory>
#include <string>

#include "platform/PrintGraphics.h"

namespace platform {
class PagePicture;
}
class vudu;

class PdfMeasuringGraphics : public platform::PrintGraphics {
public:
    PdfMeasuringGraphics(vudu& pdf, int width, int height);
    ~PdfMeasuringGraphics() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::string FontName() const override { return font_; }
    double TextSize() const override { return size_; }
    bool Bold() const override { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }
    void SetFontName(const std::string& name) override { font_ = name; }
    void SetTextSize(double size) override { size_ = size; }
    bool Italic() const override { return italic_; }
    void SetItalic(bool italic) override { italic_ = italic; }
    bool Underline() const override { return underline_; }
    void SetUnderline(bool underline) override { underline_ = underline; }
    platform::RgbColour ForeColor() const override { return colour_; }
    void SetForeColor(const platform::RgbColour& colour) override { colour_ = colour; }
    double TextHeight() const override;
    double StringWidth(const std::string& text) const override;
    void DrawString(const std::string&, double, double) override {}

private:
    platform::PrintGraphics& Desktop() const;

    vudu& pdf_;
    int width_, height_;
    std::string font_ = "System";
    double size_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
    platform::RgbColour colour_;
    std::unique_ptr<platform::PagePicture> picture_;
};
