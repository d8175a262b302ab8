// The canvas's services on its elements: lookup by name, the snap guides and the snapping of moved
// and resized edges, and the look of a dynamic element.

#include <algorithm>
#include <cmath>

#include "core/GlobaleDaten.h"
#include "platform/Utf8.h"
#include "print/DragCanvas.h"
#include "print/StyledRoutinen.h"

namespace {

platform::RgbColour Farbe(const GlobaleDaten::Color& c) {
    return {c.red, c.green, c.blue};
}

std::int64_t Ganz(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

int Int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -1'000'000'000, 1'000'000'000));
}

bool InReichweite(std::int64_t kante, std::int64_t wert) {
    return wert - DragCanvas::kSchnappWeite < kante && kante < wert + DragCanvas::kSchnappWeite;
}

} // namespace

void DragCanvas::GetObject(const std::string& name, DragPicPtr& element) const {
    for (const auto& e : mPics)
        if (platform::Utf8::EqualsIgnoreCase(e->Name, name)) {
            element = e;
            return;
        }
}

void DragCanvas::GetObject(const std::string& name, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                           std::int64_t& height, std::optional<platform::Picture>& bild, std::string& text) const {
    // No yield to the event loop here: storing reads the elements inside its transaction.
    for (const auto& e : mPics)
        if (platform::Utf8::EqualsIgnoreCase(e->Name, name)) {
            left = e->Left;
            top = e->Top;
            width = e->Width;
            height = e->Height;
            bild = e->Image;
            text = e->Text;
            return;
        }
}

void DragCanvas::MarkSnap(platform::PrintGraphics& bild) const {
    const int w = bild.Width(), h = bild.Height();
    for (const auto& s : mPics) {
        if (!s->Klicked)
            continue;
        for (const auto& e : mPics) {
            if (e == s)
                continue;
            const platform::RgbColour vorher = bild.ForeColor();
            bild.SetForeColor(Farbe(GlobaleDaten::DunkelGrau));
            if (e->Left == s->Left)
                bild.DrawLine(Int(s->Left - OffsetX), 0, Int(s->Left - OffsetX), h);
            if (e->Top == s->Top)
                bild.DrawLine(0, Int(s->Top - OffsetY), w, Int(s->Top - OffsetY));
            if (e->Left + e->Width == s->Left + s->Width)
                bild.DrawLine(Int(s->Left + s->Width - OffsetX), 0, Int(s->Left + s->Width - OffsetX), h);
            if (e->Top + e->Height == s->Top + s->Height)
                bild.DrawLine(0, Int(s->Top + s->Height - OffsetY), w, Int(s->Top + s->Height - OffsetY));
            bild.SetForeColor(vorher);
        }
    }
}

void DragCanvas::SnapToDrag(std::int64_t& left, std::int64_t& top) const {
    if (FreiGedrueckt && FreiGedrueckt())
        return;
    // The last element is the one being moved.
    for (std::size_t i = 0; i + 1 < mPics.size(); ++i) {
        const DragPic& e = *mPics[i];
        if (InReichweite(e.Left, left))
            left = e.Left;
        if (InReichweite(e.Top, top))
            top = e.Top;
    }
}

void DragCanvas::SnapToSize(std::int64_t& x, std::int64_t& y) const {
    if (FreiGedrueckt && FreiGedrueckt())
        return;
    std::int64_t px = x + OffsetX, py = y + OffsetY;
    for (std::size_t i = 0; i + 1 < mPics.size(); ++i) {
        const DragPic& e = *mPics[i];
        if (InReichweite(e.Left + e.Width, px))
            px = e.Left + e.Width;
        if (InReichweite(e.Top + e.Height, py))
            py = e.Top + e.Height;
    }
    x = px - OffsetX;
    y = py - OffsetY;
}

void DragCanvas::SchreibeDynamisch(platform::PrintGraphics& g, const std::string& name, const std::string& rtf,
                                   std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) const {
    bool bold = false, italic = false, underline = false;
    platform::RgbColour colour;
    std::string font;
    std::int64_t size = 0;
    StyledRoutinen::RTF2Style(rtf, bold, italic, underline, colour, font, size);
    g.SetBold(bold);
    g.SetItalic(italic);
    g.SetUnderline(underline);
    g.SetForeColor(colour);
    g.SetFontName(font);
    g.SetTextSize(static_cast<double>(size));
    const std::int64_t th = Ganz(g.TextSize());
    const std::int64_t sw = Ganz(g.StringWidth(name));
    const std::int64_t tx = Ganz(static_cast<double>(width - sw) / 2.0 + static_cast<double>(x));
    const std::int64_t ty = Ganz(static_cast<double>(height - th) / 2.0 + static_cast<double>(y + th));
    const platform::RgbColour vorher = g.ForeColor();
    g.SetForeColor(Farbe(GlobaleDaten::HellGelb));
    g.FillRect(Int(x), Int(y), Int(width), Int(height));
    g.SetForeColor(vorher);
    g.DrawRect(Int(x), Int(y), Int(width), Int(height));
    g.DrawString(name, static_cast<double>(tx), static_cast<double>(ty));
}
