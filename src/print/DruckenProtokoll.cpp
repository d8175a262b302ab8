// Laying out a protocol text: its lines at their breaks, a line too wide for the page wrapped at blanks,
// a word too wide broken between characters.

#include <cmath>

#include "core/StringUtils.h"
#include "platform/PrintGraphics.h"
#include "platform/Utf8.h"
#include "print/Drucken.h"
#include "print/vudu.h"

namespace Drucken {

namespace {

std::int64_t Whole(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

bool IstUmbruch(const std::string& zeichen) {
    return zeichen == "\n" || zeichen == "\r";
}

std::string Verbinde(const std::vector<std::string>& zeichen, std::size_t von, std::size_t bis) {
    std::string text;
    for (std::size_t i = von; i < bis; ++i)
        text += zeichen[i];
    return text;
}

} // namespace

std::string WortStreichen(const std::string& text) {
    const std::size_t blank = text.rfind(' ');
    return blank == std::string::npos ? std::string() : text.substr(0, blank);
}

void Auftrag::DruckeProtokollDokument(const std::string& titel, const std::string& text, const std::string& papier,
                                      platform::PagePicture* bild, platform::PrintGraphics& g, vudu* pdf,
                                      bool forcePDF) {
    const std::vector<std::string> zeichen = platform::Utf8::Characters(text);
    std::int64_t seite = 1;
    std::int64_t position = 1;
    bool gezeichnet = false;
    for (;;) {
        if (ziel_ == Ziel::Drucker && seite > g.LastPage())
            break;
        const bool druckbar = IsDrucken(g, seite, forcePDF);
        if (druckbar) {
            if (gezeichnet)
                NeueSeite(papier, bild, g, pdf);
            DruckeRahmen(seite, titel, 0, 0, 0, 0, g, pdf, LinkerRandSkaliert, DruckRandSkaliert);
            gezeichnet = true;
        }
        if (!DruckeProtokollSeite(zeichen, seite, position, g, pdf, druckbar))
            break;
        if (Abbruch())
            break;
        ++seite;
        Yield();
    }
}

bool Auftrag::DruckeProtokollSeite(const std::vector<std::string>& zeichen, std::int64_t seite, std::int64_t& position,
                                   platform::PrintGraphics& g, vudu* pdf, bool druckbar) {
    const double h = g.TextHeight();
    std::int64_t y = Whole(static_cast<double>(CalcTitelZeilPos(g, seite, 0)) + h);
    const std::int64_t unten =
        Whole(static_cast<double>(g.Height()) - 2.0 * h - static_cast<double>(DruckRandSkaliert));
    std::int64_t gelegt = 0;
    for (;;) {
        // A page that has room for no line ends the job: the next page would have none either.
        if (y >= unten)
            return gelegt > 0;
        if (position > static_cast<std::int64_t>(zeichen.size()))
            return false;
        DruckeProtokollZeile(zeichen, y, position, g, pdf, druckbar);
        ++gelegt;
        y = Whole(static_cast<double>(y) + h);
        Yield();
    }
}

void Auftrag::DruckeProtokollZeile(const std::vector<std::string>& zeichen, std::int64_t y, std::int64_t& position,
                                   platform::PrintGraphics& g, vudu* pdf, bool druckbar) {
    const std::int64_t verfuegbar = g.Width() - LinkerRandSkaliert - DruckRandSkaliert;
    auto zuBreit = [&](const std::string& text) { return Whole(g.StringWidth(text)) > verfuegbar; };

    const std::size_t start = static_cast<std::size_t>(position - 1);
    std::size_t ende = start;
    while (ende < zeichen.size() && !IstUmbruch(zeichen[ende]))
        ++ende;
    std::size_t umbruch = 0;
    if (ende < zeichen.size())
        umbruch = zeichen[ende] == "\r" && ende + 1 < zeichen.size() && zeichen[ende + 1] == "\n" ? 2 : 1;
    const std::string zeile = Verbinde(zeichen, start, ende);

    std::string segment = zeile;
    while (!segment.empty() && zuBreit(segment))
        segment = WortStreichen(segment);
    bool einzeln = false;
    if (segment.empty() && !zeile.empty()) {
        // One word wider than the line: broken between characters, and at least one character per line,
        // so that the text always moves on.
        std::size_t bis = ende;
        while (bis > start && zuBreit(Verbinde(zeichen, start, bis)))
            --bis;
        if (bis == start) {
            bis = start + 1;
            einzeln = true;
        }
        segment = Verbinde(zeichen, start, bis);
    }
    if (druckbar) {
        if (einzeln)
            StringUtils::PrintStringLeft(g, pdf, segment, LinkerRandSkaliert, y, false);
        else
            StringUtils::PrintStringLeft(g, pdf, segment, LinkerRandSkaliert, y, verfuegbar, false);
    }
    const auto laenge = static_cast<std::size_t>(platform::Utf8::Length(segment));
    position += static_cast<std::int64_t>(laenge);
    if (start + laenge == ende)
        position += static_cast<std::int64_t>(umbruch);
    while (position <= static_cast<std::int64_t>(zeichen.size()) &&
           zeichen[static_cast<std::size_t>(position - 1)] == " ")
        ++position;
}

} // namespace Drucken
