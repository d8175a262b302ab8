#include "print/PdfMeasuringGraphics.h"

#include <cmath>

#include "platform/PagePicture.h"
#include "print/PdfText.h"
#include "print/vudu.h"

PdfMeasuringGraphics::PdfMeasuringGraphics(vudu& pdf, int width, int height)
    : pdf_(pdf), width_(width), height_(height), picture_(platform::PagePicture::Create(1, 1, 72)) {}

PdfMeasuringGraphics::~PdfMeasuringGraphics() = default;

platform::PrintGraphics& PdfMeasuringGraphics::Desktop() const {
    auto& g = picture_->Graphics();
    g.SetFontName(font_);
    g.SetTextSize(size_);
    g.SetBold(bold_);
    g.SetItalic(italic_);
    g.SetUnderline(underline_);
    return g;
}

double PdfMeasuringGraphics::TextHeight() const {
    return Desktop().TextHeight();
}

double PdfMeasuringGraphics::StringWidth(const std::string& text) const {
    std::string style = bold_ ? "B" : "";
    if (italic_)
        style += "I";
    const auto table = pdf_.CoreFontWidthTable(font_, style);
    if (!table)
        return Desktop().StringWidth(text);
    std::int64_t sum = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // A character outside Windows Latin 1 is left out of the document, so it takes no room.
        const int code = PdfText::WinAnsiCode(PdfText::Next(text, pos));
        if (code >= 0)
            sum += (*table)[static_cast<std::size_t>(code)];
    }
    const double points = std::trunc(size_);
    return static_cast<double>(sum) * points / 1000.0;
}
