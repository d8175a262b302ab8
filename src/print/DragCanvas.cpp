// The canvas's elements, selection, buttons and painting.

#include "print/DragCanvas.h"

#include <algorithm>
#include <cmath>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "platform/Utf8.h"
#include "platform/gui/Keyboard.h"
#include "print/StyledRoutinen.h"
#include "print/TextStylePalette.h"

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

std::string Vierstellig(std::int64_t value) {
    std::string ziffern = std::to_string(value < 0 ? -value : value);
    if (ziffern.size() < 4)
        ziffern.insert(0, 4 - ziffern.size(), '0');
    return value < 0 ? "-" + ziffern : ziffern;
}

} // namespace

DragCanvas::DragCanvas()
    : ShiftGedrueckt([] { return platform::gui::Keyboard::AsyncShiftKey(); }), FreiGedrueckt([] {
          return platform::gui::Keyboard::AsyncControlKey() || platform::gui::Keyboard::AsyncAltKey();
      }) {}

DragCanvas::~DragCanvas() = default;

void DragCanvas::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void DragCanvas::Repaint() {
    if (Neuzeichnen)
        Neuzeichnen();
}

void DragCanvas::SetzeKoordinaten(const std::string& text) {
    if (KoordinatenText)
        KoordinatenText->SetText(text);
}

void DragCanvas::Event_Open() {
    KoordinatenText = nullptr;
}

// --- Elements -------------------------------------------------------------------------------------------

void DragCanvas::AddPic(const DragPicPtr& element) {
    for (auto it = mPics.rbegin(); it != mPics.rend(); ++it)
        if (*it == element)
            return;
    mPics.push_back(element);
}

void DragCanvas::AddPicture(const std::optional<platform::Picture>& bild, const std::string& name, std::int64_t left,
                            std::int64_t top, std::int64_t width, std::int64_t height) {
    auto element = std::make_shared<DragPic>();
    element->Editierbar = true;
    element->Name = name;
    element->Image = bild;
    element->Left = left;
    element->Top = top;
    element->Width = width;
    element->Height = height;
    AddPic(element);
}

bool DragCanvas::AddText(const std::string& name, const std::string& rtf, std::int64_t left, std::int64_t top,
                         std::int64_t width, std::int64_t height, bool editierbar) {
    auto bild = StyledRoutinen::StyledText2Picture(rtf, 1.0, width, height);
    if (!bild)
        return false;
    auto element = std::make_shared<DragPic>();
    element->Editierbar = editierbar;
    element->Name = name;
    element->Image = std::move(bild);
    element->Text = rtf;
    element->Left = left;
    element->Top = top;
    element->Width = width;
    element->Height = height;
    AddPic(element);
    return true;
}

void DragCanvas::SetOffsetY(std::int64_t offset) {
    OffsetY = offset;
}

void DragCanvas::AddButtons(Schalter* text, Schalter* grafik, Schalter* loesch, Schalter* kopier,
                            Anzeige* koordinaten) {
    TextButton = text;
    GrafikButton = grafik;
    LoeschButton = loesch;
    KopierButton = kopier;
    for (Schalter* s : {TextButton, GrafikButton, LoeschButton, KopierButton})
        if (s)
            s->SetEnabled(false);
    KoordinatenText = koordinaten;
}

void DragCanvas::GetSize(std::int64_t& width, std::int64_t& height) const {
    if (mPics.empty())
        return;
    width = mPics.back()->Width;
    height = mPics.back()->Height;
}

void DragCanvas::GetText(std::string& text) const {
    if (!mPics.empty())
        text = mPics.back()->Text;
}

void DragCanvas::ChangeText(const platform::Picture& bild, const std::string& rtf) {
    if (mPics.empty())
        return;
    DragPic& e = *mPics.back();
    e.Image = bild;
    e.Width = bild.width;
    e.Height = bild.height;
    e.Text = rtf;
    SetKlicked();
    Repaint();
}

void DragCanvas::ChangePicture(const platform::Picture& bild) {
    if (mPics.empty())
        return;
    DragPic& e = *mPics.back();
    // The box takes the picture's proportions; without a size on either side there are none to take.
    if (bild.width <= 0 || bild.height <= 0 || e.Width <= 0 || e.Height <= 0)
        return;
    e.Image = bild;
    const double s = std::max(static_cast<double>(bild.width) / static_cast<double>(e.Width),
                              static_cast<double>(bild.height) / static_cast<double>(e.Height));
    e.Width = Ganz(bild.width / s);
    e.Height = Ganz(bild.height / s);
    e.Text.clear();
    SetKlicked();
    Repaint();
}

void DragCanvas::ChangeBlank() {
    if (mPics.empty())
        return;
    mPics.back()->Image.reset();
    mPics.back()->Text.clear();
    SetKlicked();
    Repaint();
}

void DragCanvas::GetObject(DragPic& element) const {
    if (mPics.empty())
        return;
    const DragPic& e = *mPics.back();
    element.Name = e.Name;
    element.Left = e.Left;
    element.Top = e.Top;
    element.Width = e.Width;
    element.Height = e.Height;
    element.Image = e.Image;
    element.Text = e.Text;
}

void DragCanvas::SetObject(const DragPic& element) {
    for (const auto& e : mPics) {
        if (!platform::Utf8::EqualsIgnoreCase(e->Name, element.Name))
            continue;
        e->Left = element.Left;
        e->Top = element.Top;
        e->Width = element.Width;
        e->Height = element.Height;
        e->Image = element.Image;
        e->Text = element.Text;
        return;
    }
}

void DragCanvas::GetObject(std::int64_t index, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                           std::int64_t& height, std::optional<platform::Picture>& bild, std::string& text,
                           bool& editierbar) const {
    if (index < 0 || index >= static_cast<std::int64_t>(mPics.size()))
        return;
    const DragPic& e = *mPics[static_cast<std::size_t>(index)];
    left = e.Left;
    top = e.Top;
    width = e.Width;
    height = e.Height;
    bild = e.Image;
    text = e.Text;
    editierbar = e.Editierbar;
}

std::int64_t DragCanvas::GetAnzahl() const {
    return static_cast<std::int64_t>(mPics.size()) - 1;
}

// --- Selection and buttons ------------------------------------------------------------------------------

void DragCanvas::SetKlicked() {
    if (mPics.empty())
        return;
    ResetKlicked();
    mPics.back()->Klicked = true;
}

void DragCanvas::ResetKlicked() {
    for (const auto& e : mPics)
        e->Klicked = false;
    Debug::SchreibeDebug("ResetKlicked-TextStyle.Close");
    SetzeKoordinaten("");
    if (FensterNeuzeichnen)
        FensterNeuzeichnen();
    DimButtons();
}

bool DragCanvas::IsKlicked() const {
    for (const auto& e : mPics)
        if (e->Klicked)
            return true;
    return false;
}

bool DragCanvas::IsEditierbar() const {
    for (const auto& e : mPics)
        if (e->Klicked)
            return e->Editierbar;
    return false;
}

void DragCanvas::DimButtons() {
    const bool editierbar = IsEditierbar();
    for (Schalter* s : {TextButton, GrafikButton, LoeschButton})
        if (s)
            s->SetEnabled(editierbar);
    if (KopierButton)
        KopierButton->SetEnabled(editierbar || IsKlicked());
}

std::string DragCanvas::KoordinatenTextVon(const DragPic& e) {
    return Vierstellig(e.Left) + "," + Vierstellig(e.Top) + " / " + Vierstellig(e.Width) + "," + Vierstellig(e.Height);
}

// --- Painting ---------------------------------------------------------------------------------------------

void DragCanvas::Event_Paint() {
    PrepareBuffer();
    if (mBuffer)
        Redraw(mBuffer->Graphics());
}

void DragCanvas::PrepareBuffer() {
    if (mBuffer && width_ == mLastWidth && height_ == mLastHeight)
        return;
    mBuffer = platform::PagePicture::Create(width_, height_, 72);
    mLastWidth = mBuffer ? mBuffer->Width() : 0;
    mLastHeight = mBuffer ? mBuffer->Height() : 0;
}

void DragCanvas::SchreibeLeer(platform::PrintGraphics& g, const std::string& name, std::int64_t x, std::int64_t y,
                              std::int64_t width, std::int64_t height) const {
    g.SetBold(false);
    g.SetItalic(false);
    g.SetUnderline(false);
    g.SetForeColor(Farbe(GlobaleDaten::Schwarz));
    g.SetFontName(Resourcen::ResSystem());
    g.SetTextSize(12);
    const std::int64_t ts = Ganz(g.TextSize());
    const std::int64_t sw = Ganz(g.StringWidth(name));
    const std::int64_t tx = Ganz(static_cast<double>(width - sw) / 2.0 + static_cast<double>(x));
    const std::int64_t ty = Ganz(static_cast<double>(height - ts) / 2.0 + static_cast<double>(y + ts));
    const platform::RgbColour vorher = g.ForeColor();
    g.SetForeColor(Farbe(GlobaleDaten::Weiss));
    g.FillRect(Int(x), Int(y), Int(width), Int(height));
    g.SetForeColor(vorher);
    g.DrawRect(Int(x), Int(y), Int(width), Int(height));
    g.DrawString(name, static_cast<double>(tx), static_cast<double>(ty));
}

void DragCanvas::Redraw(platform::PrintGraphics& g) {
    SetzeKoordinaten(" ");
    g.SetForeColor(Farbe(GlobaleDaten::HellGrau));
    g.FillRect(0, 0, width_, height_);
    MarkSnap(g);
    // The list may not change while it is drawn: a palette shown here may repaint the canvas.
    const std::vector<DragPicPtr> elemente = mPics;
    for (const auto& e : elemente) {
        const std::int64_t x = e->Left - OffsetX, y = e->Top - OffsetY;
        if (e->Editierbar) {
            if (e->Image)
                g.DrawPicture(*e->Image, Int(x), Int(y), Int(e->Width), Int(e->Height));
            else if (e->Text.empty())
                SchreibeLeer(g, e->Name, x, y, e->Width, e->Height);
        } else {
            SchreibeDynamisch(g, e->Name, e->Text, x, y, e->Width, e->Height);
        }
        if (!e->Klicked)
            continue;
        TextStylePalette* palette = TextStylePalette::Instanz();
        if (e->Editierbar) {
            if (palette && palette->IstOffen())
                palette->Close();
            Debug::SchreibeDebug("Redraw-TextStyle.Close");
        } else if (palette) {
            if (!palette->IstOffen())
                palette->Show();
            palette->SetzeText(e);
        }
        g.SetForeColor(Farbe(GlobaleDaten::Blau));
        g.DrawRect(Int(x), Int(y), Int(e->Width), Int(e->Height));
        g.FillRect(Int(x + e->Width - 5), Int(y + e->Height - 5), 5, 5);
        SetzeKoordinaten(KoordinatenTextVon(*e));
    }
}
