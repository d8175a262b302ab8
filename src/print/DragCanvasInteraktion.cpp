// What the user does on the canvas with the pointer and the keyboard.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Utf8.h"
#include "print/DragCanvas.h"
#include "print/StyledRoutinen.h"

namespace {

std::int64_t Ganz(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

// The last element of that name, searching from the front-most.
DragPicPtr Letztes(const std::vector<DragPicPtr>& elemente, const char* name) {
    for (auto it = elemente.rbegin(); it != elemente.rend(); ++it)
        if (platform::Utf8::EqualsIgnoreCase((*it)->Name, name))
            return *it;
    return nullptr;
}

} // namespace

DragPicPtr DragCanvas::PicHit(std::int64_t x, std::int64_t y) const {
    for (auto it = mPics.rbegin(); it != mPics.rend(); ++it) {
        const DragPic& e = **it;
        if (e.Left - OffsetX < x && x < e.Left + e.Width - OffsetX && e.Top - OffsetY < y &&
            y < e.Top + e.Height - OffsetY)
            return *it;
    }
    return nullptr;
}

void DragCanvas::BringToFront(const DragPicPtr& element) {
    for (auto it = mPics.rbegin(); it != mPics.rend(); ++it) {
        if (*it != element)
            continue;
        mPics.erase(std::next(it).base());
        mPics.push_back(element);
        SetKlicked();
        return;
    }
}

bool DragCanvas::Event_MouseDown(int x, int y) {
    mDragging = PicHit(x, y);
    if (mDragging) {
        mLastX = x;
        mLastY = y;
        BringToFront(mDragging);
        DimButtons();
        return true;
    }
    ResetKlicked();
    Repaint();
    DimButtons();
    return false;
}

void DragCanvas::DragHit(std::int64_t x, std::int64_t y) {
    if (DragAktion || SizeAktion || mPics.empty())
        return;
    const DragPic& e = *mPics.back();
    if (e.Left - OffsetX < x && x < e.Left + e.Width - OffsetX - kGriffBreite && e.Top - OffsetY < y &&
        y < e.Top + e.Height - OffsetY - kGriffBreite)
        DragAktion = true;
    else
        SizeAktion = true;
}

void DragCanvas::Event_MouseDrag(int xPos, int yPos) {
    std::int64_t x = xPos, y = yPos;
    DragHit(x, y);
    if ((x == mLastX && y == mLastY) || !mDragging)
        return;
    DragPic& e = *mDragging;
    const std::int64_t L = e.Left, T = e.Top;
    std::int64_t neuLinks = L + x - mLastX;
    std::int64_t neuOben = T + y - mLastY;
    PrepareBuffer();
    const bool shift = ShiftGedrueckt && ShiftGedrueckt();
    if (DragAktion) {
        SnapToDrag(neuLinks, neuOben);
        if (shift) {
            if (DragHorizontal) {
                e.Left = neuLinks;
            } else if (DragVertikal) {
                e.Top = neuOben;
            } else {
                // The first step with Shift only chooses the direction; equal travel locks to the vertical.
                DragHorizontal = std::llabs(x - mLastX) > std::llabs(y - mLastY);
                DragVertikal = !DragHorizontal;
            }
        } else {
            e.Left = neuLinks;
            e.Top = neuOben;
        }
    } else {
        // The corner snaps in canvas points; the page point is taken once, from the snapped place.
        SnapToSize(x, y);
        const std::int64_t px = x + OffsetX, py = y + OffsetY;
        if (shift) {
            const double r = e.Width != 0 ? static_cast<double>(e.Height) / static_cast<double>(e.Width) : 0.0;
            const std::int64_t breite = std::max(px - L, kKleinsteGroesse);
            const double hoehe = std::max(static_cast<double>(e.Height) + static_cast<double>(x - mLastX) * r,
                                          static_cast<double>(kKleinsteGroesse));
            e.Width = breite;
            e.Height = Ganz(hoehe);
        } else {
            e.Width = std::max(px - L, kKleinsteGroesse);
            e.Height = std::max(py - T, kKleinsteGroesse);
        }
    }
    if (mBuffer)
        Redraw(mBuffer->Graphics());
    Repaint();
    mLastX = x;
    mLastY = y;
    DimButtons();
}

void DragCanvas::Event_MouseUp(int, int) {
    DragAktion = false;
    DragVertikal = false;
    DragHorizontal = false;
    SizeAktion = false;
    SetZusatz();
    ResizeObjekte();
}

void DragCanvas::SetZusatz() {
    const DragPicPtr zusatz = Letztes(mPics, "Zusatz");
    const DragPicPtr inhalt = Letztes(mPics, "Inhalt");
    // Without "Inhalt" there is nothing to keep "Zusatz" under.
    if (!zusatz || !inhalt)
        return;
    zusatz->Left = inhalt->Left;
    zusatz->Width = inhalt->Width;
    zusatz->Top = inhalt->Top + inhalt->Height;
    Repaint();
}

void DragCanvas::ResizeObjekte() {
    bool neu = false;
    for (auto it = mPics.rbegin(); it != mPics.rend(); ++it) {
        DragPic& e = **it;
        if (e.Text.empty())
            continue;
        // A text whose picture could not be made at its last size is tried again at its new one.
        if (e.Image && e.Image->width == e.Width && e.Image->height == e.Height)
            continue;
        e.Image = StyledRoutinen::StyledText2Picture(e.Text, 1.0, e.Width, e.Height);
        neu = true;
    }
    if (neu)
        Repaint();
}

void DragCanvas::TastenSchiebe(const platform::gui::KeyEvent& key) {
    if (mPics.empty())
        return;
    const int code = key.key.empty() ? 0 : static_cast<unsigned char>(key.key[0]);
    const std::int64_t schritt = key.alt ? 10 : 1;
    DragPic& e = *mPics.back();
    switch (code) {
    case platform::gui::Keys::Left:
        e.Left -= schritt;
        break;
    case platform::gui::Keys::Right:
        e.Left += schritt;
        break;
    case platform::gui::Keys::Up:
        e.Top -= schritt;
        break;
    case platform::gui::Keys::Down:
        e.Top += schritt;
        break;
    default:
        break;
    }
    SetKlicked();
    SetzeKoordinaten(KoordinatenTextVon(e));
    Repaint();
}
