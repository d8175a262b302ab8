#pragma once
// What the aligned-text routines need of a graphics context: its font (name, size in points, bold flag),
// the width of a text in that font, and drawing a text at a baseline. A list cell on screen, a printer
// page and a page picture all offer this; the program's contexts draw with Pango on Cairo.

#include <memory>
#include <string>

#include "platform/StyledText.h"

struct _cairo;

namespace platform {

// The desktop's interface font, which the font name "System" (or no name) and the size 0 stand for, and
// the screen's resolution, which turns its size in points into screen pixels. The toolkit sets it when it
// starts; without a display it stays at these values.
struct InterfaceFont {
    std::string family = "Sans";
    double points = 10;
    double screenDpi = 96;
};
const InterfaceFont& GetInterfaceFont();
void SetInterfaceFont(InterfaceFont font);

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual std::string FontName() const = 0;
    virtual double TextSize() const = 0;
    virtual bool Bold() const = 0;
    virtual void SetBold(bool bold) = 0;
    // Width of one line of text in the context's units, fractional.
    virtual double StringWidth(const std::string& text) const = 0;
};

class TextCanvas : public TextMeasurer {
public:
    // Draws one line with its left end at x and its baseline at y, without wrapping.
    virtual void DrawString(const std::string& text, double x, double y) = 0;
};

// A canvas over a Cairo context (a window's drawing, a printer page or an image surface), measuring and
// drawing with Pango. Sizes are absolute, in the context's own units. The context must outlive the
// canvas.
class CairoTextCanvas : public TextCanvas {
public:
    CairoTextCanvas(_cairo* context, std::string fontName, double sizeInPoints, bool bold = false);
    ~CairoTextCanvas() override;
    CairoTextCanvas(const CairoTextCanvas&) = delete;
    CairoTextCanvas& operator=(const CairoTextCanvas&) = delete;

    std::string FontName() const override { return fontName_; }
    double TextSize() const override { return size_; }
    bool Bold() const override { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }
    void SetFont(std::string fontName, double sizeInPoints);
    bool Italic() const { return italic_; }
    void SetItalic(bool italic) { italic_ = italic; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool underline) { underline_ = underline; }
    // Colour of the text drawn; black at first.
    RgbColour Colour() const { return colour_; }
    void SetColour(const RgbColour& colour) { colour_ = colour; }

    double StringWidth(const std::string& text) const override;
    // Height of one line in the current font.
    double TextHeight() const;
    void DrawString(const std::string& text, double x, double y) override;

private:
    struct Layout;
    void PrepareLayout(const std::string& text) const;

    _cairo* context_;
    std::string fontName_;
    double size_;
    bool bold_;
    bool italic_ = false;
    bool underline_ = false;
    RgbColour colour_;
    std::unique_ptr<Layout> layout_;
};

// A canvas over a picture of its own (white, RGB), for measuring where the output goes elsewhere (a PDF
// page of the given size in points) and for drawing page pictures.
class PictureTextCanvas : public CairoTextCanvas {
public:
    PictureTextCanvas(int width, int height, std::string fontName, double sizeInPoints);
    ~PictureTextCanvas() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Red, green and blue of one pixel, for checks of what was drawn.
    void PixelAt(int x, int y, int& red, int& green, int& blue);

private:
    struct Surface;
    PictureTextCanvas(std::unique_ptr<Surface> surface, int width, int height, std::string fontName,
                      double sizeInPoints);
    std::unique_ptr<Surface> surface_;
    int width_, height_;
};

} // namespace platform
