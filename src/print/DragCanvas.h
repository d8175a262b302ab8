#pragma once
// The canvas on which the designer shows and edits one page layout: an ordered list of elements (the
// last is the front-most, and after a press the selected one), painted through an off-screen picture,
// the selected element framed in blue with a resize mark and its place and size in the designer's
// coordinates label. Pressing selects an element and brings it to the front; dragging moves it, or
// resizes it from the band along its right and bottom edge, with Shift locking a move to one direction
// or keeping the proportions of a resize; edges snap to the edges of other elements unless Control or
// Alt is held; the arrow keys move the current element by 1 pixel, 10 with Alt. Releasing the pointer
// keeps "Zusatz" under "Inhalt" and renders anew the texts whose box changed size.
//
// Element places are page pixels; the page is shown scrolled by OffsetX (always 0) and OffsetY, so page
// point (x, y) shows at canvas point (x - OffsetX, y - OffsetY). Pointer positions are canvas points.
//
// The canvas is plain code: the toolkit's control that shows it hands it its size, its paint, pointer
// and key events, and repaints it when asked (Neuzeichnen). The designer's buttons and label reach it
// through the small interfaces below, so it runs without a display as well.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PagePicture.h"
#include "platform/Picture.h"
#include "platform/PrintGraphics.h"
#include "platform/gui/Types.h"
#include "print/DragPic.h"

class DragCanvas {
public:
    // A designer button as the canvas enables it, and the coordinates label as it writes it.
    class Schalter {
    public:
        virtual ~Schalter() = default;
        virtual void SetEnabled(bool enabled) = 0;
        virtual bool Enabled() const = 0;
    };
    class Anzeige {
    public:
        virtual ~Anzeige() = default;
        virtual void SetText(const std::string& text) = 0;
        virtual std::string Text() const = 0;
    };

    // Smallest size a pointer resize leaves, width of the resize band, snap reach (less than this).
    static constexpr std::int64_t kKleinsteGroesse = 20;
    static constexpr std::int64_t kGriffBreite = 10;
    static constexpr std::int64_t kSchnappWeite = 4;

    DragCanvas();
    ~DragCanvas();
    DragCanvas(const DragCanvas&) = delete;
    DragCanvas& operator=(const DragCanvas&) = delete;

    // --- The control around it ---------------------------------------------------------------------------
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    // Asks the control to repaint itself (it paints through Event_Paint).
    std::function<void()> Neuzeichnen;
    // Asks the designer window to repaint at once; the canvas asks when its selection is cleared.
    std::function<void()> FensterNeuzeichnen;
    // The keyboard at this moment: Shift, and the keys that move freely without snapping (Control,
    // Command, Alt). Read from the desktop unless replaced.
    std::function<bool()> ShiftGedrueckt;
    std::function<bool()> FreiGedrueckt;

    // --- Fields -------------------------------------------------------------------------------------------
    std::vector<DragPicPtr> mPics;
    DragPicPtr mDragging;
    std::unique_ptr<platform::PagePicture> mBuffer;
    std::int64_t mLastY = 0;
    std::int64_t OffsetY = 0;
    std::int64_t mLastHeight = 0;
    Schalter* TextButton = nullptr;
    Schalter* GrafikButton = nullptr;
    bool DragAktion = false;
    bool SizeAktion = false;
    std::int64_t mLastWidth = 0;
    std::int64_t mLastX = 0;
    std::int64_t OffsetX = 0;
    bool DragHorizontal = false;
    bool DragVertikal = false;
    Schalter* LoeschButton = nullptr;
    Anzeige* KoordinatenText = nullptr;
    Schalter* KopierButton = nullptr;

    // --- Events -------------------------------------------------------------------------------------------
    void Event_MouseUp(int x, int y);
    // Brings the off-screen picture up to date (PrepareBuffer, Redraw); the control then shows mBuffer.
    void Event_Paint();
    // True claims the press: the drag steps and the release that follow belong to this canvas.
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_Open();

    // --- Elements -----------------------------------------------------------------------------------------
    void AddPicture(const std::optional<platform::Picture>& bild, const std::string& name, std::int64_t left,
                    std::int64_t top, std::int64_t width, std::int64_t height);
    // A text element (editable) or a dynamic element (not) rendered from the RTF; false, adding
    // nothing, when no picture of that size can be rendered.
    bool AddText(const std::string& name, const std::string& rtf, std::int64_t left, std::int64_t top,
                 std::int64_t width, std::int64_t height, bool editierbar);
    // Appends the element unless it is in the list already; neither selects nor repaints.
    void AddPic(const DragPicPtr& element);
    void SetOffsetY(std::int64_t offset);
    void AddButtons(Schalter* text, Schalter* grafik, Schalter* loesch, Schalter* kopier, Anzeige* koordinaten);

    // On the current element (the last of the list); on an empty canvas they do nothing.
    void GetSize(std::int64_t& width, std::int64_t& height) const;
    void GetText(std::string& text) const;
    void ChangeText(const platform::Picture& bild, const std::string& rtf);
    void ChangePicture(const platform::Picture& bild);
    void ChangeBlank();
    // Copies name, place, size, picture and text of the current element into the given one.
    void GetObject(DragPic& element) const;

    // The first element with the element's name takes over its place, size, picture and text; no repaint.
    void SetObject(const DragPic& element);
    // The element at an index from 0 to GetAnzahl.
    void GetObject(std::int64_t index, std::int64_t& left, std::int64_t& top, std::int64_t& width, std::int64_t& height,
                   std::optional<platform::Picture>& bild, std::string& text, bool& editierbar) const;
    // The highest index: the number of elements minus one.
    std::int64_t GetAnzahl() const;

    // By name, letter case ignored, the first of that name; the outputs stay as they were when no element
    // has the name. The first form hands out the element itself.
    void GetObject(const std::string& name, DragPicPtr& element) const;
    void GetObject(const std::string& name, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                   std::int64_t& height, std::optional<platform::Picture>& bild, std::string& text) const;

    // --- Selection and buttons ----------------------------------------------------------------------------
    void ResetKlicked();
    void DimButtons();
    // "0000,0100 / 0865,0929": left, top, width and height of the element, at least four digits each.
    static std::string KoordinatenTextVon(const DragPic& element);

    // --- Pointer and keyboard -----------------------------------------------------------------------------
    void TastenSchiebe(const platform::gui::KeyEvent& key);
    // The front-most element under the canvas point, none when the point lies on none.
    DragPicPtr PicHit(std::int64_t x, std::int64_t y) const;

    // --- Snapping and drawing of the elements ---------------------------------------------------------------
    // The guides where the selected element shares an edge with another, across the whole picture.
    void MarkSnap(platform::PrintGraphics& bild) const;
    // A proposed left and top (page points) of the element being moved, pulled onto nearby left and top
    // edges of the others.
    void SnapToDrag(std::int64_t& left, std::int64_t& top) const;
    // A proposed corner (canvas points) of the element being resized, pulled onto nearby right and bottom
    // edges of the others; given back in canvas points.
    void SnapToSize(std::int64_t& x, std::int64_t& y) const;
    // A dynamic element: a light-yellow box framed in the style's colour, its name centred in its style.
    void SchreibeDynamisch(platform::PrintGraphics& g, const std::string& name, const std::string& rtf, std::int64_t x,
                           std::int64_t y, std::int64_t width, std::int64_t height) const;
    // A blank element: a white box framed in black, its name centred in the system font.
    void SchreibeLeer(platform::PrintGraphics& g, const std::string& name, std::int64_t x, std::int64_t y,
                      std::int64_t width, std::int64_t height) const;

    // --- Painting -----------------------------------------------------------------------------------------
    // A new off-screen picture when there is none or the canvas's size changed.
    void PrepareBuffer();
    // Composes the page onto the surface: background, guides, the elements, the selection.
    void Redraw(platform::PrintGraphics& g);

    bool IsKlicked() const;
    bool IsEditierbar() const;

private:
    void SetKlicked();
    void BringToFront(const DragPicPtr& element);
    void DragHit(std::int64_t x, std::int64_t y);
    void SetZusatz();
    void ResizeObjekte();
    void Repaint();
    void SetzeKoordinaten(const std::string& text);

    int width_ = 0;
    int height_ = 0;
};
