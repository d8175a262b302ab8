#include "print/StyledRoutinen.h"

#include <algorithm>
#include <cmath>

#include "core/StringUtils.h"
#include "platform/PagePicture.h"
#include "platform/Utf8.h"

namespace StyledRoutinen {

namespace {

std::int64_t Whole(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

// The style of runs that name no font or size: the interface font at 12 points, scaled like the rest.
constexpr double kStandardGroesse = 12;

} // namespace

std::vector<std::string> Woerter(const std::string& text) {
    std::vector<std::string> woerter;
    if (text.empty())
        return woerter;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            woerter.push_back(text.substr(start));
            break;
        }
        woerter.push_back(text.substr(start, blank - start) + " ");
        start = blank + 1;
    }
    return woerter;
}

void Stift::ZeichneStyle(const platform::StyleRun& run, double scale, std::int64_t wrapWidth) {
    const auto& style = run.style;
    if (!style.font.empty() && style.size > 0) {
        g_.SetFontName(style.font);
        g_.SetTextSize(style.size * scale);
        g_.SetBold(style.bold);
        g_.SetItalic(style.italic);
        g_.SetForeColor(style.colour);
        g_.SetUnderline(style.underline);
    }
    ZeilSize = Whole(std::max(static_cast<double>(ZeilSize), g_.TextHeight()));
    const std::string text = platform::Utf8::ReplaceAll(run.text, "\r\n", "\n");
    std::string offen;
    for (char c : text) {
        if (c != '\n') {
            offen += c;
            continue;
        }
        SchreibeText(offen, Whole(g_.TextSize()), wrapWidth);
        xPos = 1;
        yPos += ZeilSize;
        ZeilSize = Whole(g_.TextHeight());
        offen.clear();
    }
    SchreibeText(offen, Whole(g_.TextSize()), wrapWidth);
}

void Stift::SchreibeText(const std::string& text, std::int64_t baseline, std::int64_t wrapWidth) {
    for (const auto& wort : Woerter(text))
        SchreibeWort(wort, baseline, wrapWidth);
}

void Stift::SchreibeWort(const std::string& word, std::int64_t baseline, std::int64_t wrapWidth) {
    const std::int64_t w = Whole(g_.StringWidth(word));
    // Also at the start of a line: a word wider than the line leaves an empty line above it.
    if (wrapWidth - xPos < w) {
        xPos = 1;
        yPos += ZeilSize;
        ZeilSize = Whole(g_.TextHeight());
    }
    g_.DrawString(word, static_cast<double>(xPos), static_cast<double>(yPos + baseline));
    xPos += w;
}

bool LesbaresRTF(const std::string& rtf) {
    const std::size_t start = rtf.find_first_not_of(" \t\r\n");
    return start != std::string::npos && rtf.compare(start, 5, "{\\rtf") == 0;
}

void StyledText2Graphics(const std::string& rtf, double scale, std::int64_t width, platform::PrintGraphics& g) {
    g.SetFontName("System");
    g.SetTextSize(kStandardGroesse * scale);
    Stift stift(g);
    const platform::StyledText text = platform::StyledText::FromRTF(StringUtils::KorrLinuxToRTF(rtf));
    stift.ZeilSize = 0;
    for (const auto& run : text.Runs())
        stift.ZeichneStyle(run, scale, width);
}

std::optional<platform::Picture> StyledText2Picture(const std::string& rtf, double scale, std::int64_t width,
                                                    std::int64_t height) {
    auto bild = platform::PagePicture::Create(width, height, 72);
    if (!bild)
        return std::nullopt;
    StyledText2Graphics(rtf, scale, width, bild->Graphics());
    return bild->ToPicture();
}

void RTF2Style(const std::string& rtf, bool& bold, bool& italic, bool& underline, platform::RgbColour& colour,
               std::string& font, std::int64_t& size) {
    if (rtf.empty())
        return;
    platform::TextStyle style;
    if (!platform::StyleOfSingleRun(StringUtils::KorrLinuxToRTF(rtf), style))
        return;
    bold = style.bold;
    italic = style.italic;
    underline = style.underline;
    colour = style.colour;
    font = style.font;
    size = Whole(style.size);
}

void Text2Graphics(const std::string& rtf, std::int64_t minSize, std::int64_t factor, platform::PrintGraphics& g) {
    if (platform::Utf8::Length(rtf) <= 2)
        return;
    bool bold = false, italic = false, underline = false;
    platform::RgbColour colour;
    std::string font;
    std::int64_t size = 0;
    RTF2Style(rtf, bold, italic, underline, colour, font, size);
    g.SetBold(bold);
    g.SetItalic(italic);
    g.SetUnderline(underline);
    g.SetForeColor(colour);
    g.SetFontName(font);
    g.SetTextSize(static_cast<double>(std::max(size, minSize) * factor));
}

void ErstelleTextZeilen(const platform::TextMeasurer& g, std::int64_t width, const std::string& text,
                        std::vector<std::string>& lines, std::int64_t& index) {
    lines.clear();
    const auto woerter = Woerter(text);
    if (woerter.empty()) {
        lines.push_back(text);
    } else {
        std::string zeile;
        for (const auto& wort : woerter) {
            if (Whole(g.StringWidth(zeile + wort)) > width) {
                lines.push_back(zeile);
                zeile = wort;
            } else {
                zeile += wort;
            }
        }
        if (!zeile.empty())
            lines.push_back(zeile);
    }
    index = 0;
}

void Style2RTF(bool bold, bool italic, bool underline, const platform::RgbColour& colour, const std::string& font,
               std::int64_t size, std::string& rtf) {
    platform::TextStyle style;
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    style.colour = colour;
    style.font = font;
    style.size = static_cast<double>(size);
    rtf = StringUtils::KorrLinuxFromRTF(platform::StyleCarrier(style));
}

} // namespace StyledRoutinen
