// One line of text drawn left-aligned, centred or right-aligned on a canvas or into a PDF document,
// shortened with "..." to a width where asked.

#include <cmath>

#include "core/PDFTextTarget.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"

namespace StringUtils {

namespace {

enum class Alignment { Left, Center, Right };

// Widths are compared as whole units, the fraction dropped.
std::int64_t WholeWidth(const platform::TextMeasurer& canvas, const std::string& text) {
    return static_cast<std::int64_t>(std::trunc(canvas.StringWidth(text)));
}

void PrintString(Alignment alignment, platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text,
                 std::int64_t x, std::int64_t y, std::int64_t width, bool shorten, bool bold) {
    canvas.SetBold(bold);
    if (pdf)
        SetzePDFSchriftart(*pdf, canvas);
    const std::string drawn = shorten ? TextKuerzen(canvas, text, width) : text;
    double left = static_cast<double>(x);
    if (alignment != Alignment::Left) {
        const std::int64_t w = WholeWidth(canvas, drawn);
        left = alignment == Alignment::Center ? static_cast<double>(x) - static_cast<double>(w) / 2.0
                                              : static_cast<double>(x - w);
    }
    if (pdf) {
        pdf->Text(left, static_cast<double>(y), drawn);
        canvas.SetBold(false);
        SetzePDFSchriftart(*pdf, canvas);
    } else {
        canvas.DrawString(drawn, left, static_cast<double>(y));
        canvas.SetBold(false);
    }
}

} // namespace

std::string TextKuerzen(const platform::TextMeasurer& canvas, const std::string& text, std::int64_t width) {
    static const std::string mark = "...";
    if (width <= 0)
        return {};
    if (WholeWidth(canvas, text) <= width)
        return text;
    auto chars = platform::Utf8::Characters(text);
    // The longest beginning, one character shorter than the text at least, that fits with the mark;
    // the mark alone when no beginning of one character does, even where the mark itself does not fit.
    while (!chars.empty()) {
        chars.pop_back();
        if (chars.empty())
            break;
        std::string candidate;
        for (const auto& c : chars)
            candidate += c;
        candidate += mark;
        if (WholeWidth(canvas, candidate) <= width)
            return candidate;
    }
    return mark;
}

void SetzePDFSchriftart(PDFTextTarget& pdf, const platform::TextMeasurer& canvas) {
    pdf.SetFont(canvas.FontName(), canvas.Bold() ? "B" : "", static_cast<std::int64_t>(std::trunc(canvas.TextSize())));
}

void PrintStringLeft(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                     std::int64_t y, std::int64_t width, bool shorten, bool bold) {
    PrintString(Alignment::Left, canvas, pdf, text, x, y, width, shorten, bold);
}
void PrintStringLeft(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                     std::int64_t y, bool bold) {
    PrintString(Alignment::Left, canvas, pdf, text, x, y, 0, false, bold);
}
void PrintStringLeft(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                     std::int64_t y, std::int64_t width, bool bold) {
    PrintString(Alignment::Left, canvas, pdf, text, x, y, width, true, bold);
}
void PrintStringCenter(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                       std::int64_t y, std::int64_t width, bool shorten, bool bold) {
    PrintString(Alignment::Center, canvas, pdf, text, x, y, width, shorten, bold);
}
void PrintStringCenter(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                       std::int64_t y, bool bold) {
    PrintString(Alignment::Center, canvas, pdf, text, x, y, 0, false, bold);
}
void PrintStringCenter(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                       std::int64_t y, std::int64_t width, bool bold) {
    PrintString(Alignment::Center, canvas, pdf, text, x, y, width, true, bold);
}
void PrintStringRight(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                      std::int64_t y, std::int64_t width, bool shorten, bool bold) {
    PrintString(Alignment::Right, canvas, pdf, text, x, y, width, shorten, bold);
}
void PrintStringRight(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                      std::int64_t y, bool bold) {
    PrintString(Alignment::Right, canvas, pdf, text, x, y, 0, false, bold);
}
void PrintStringRight(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                      std::int64_t y, std::int64_t width, bool bold) {
    PrintString(Alignment::Right, canvas, pdf, text, x, y, width, true, bold);
}

} // namespace StringUtils
