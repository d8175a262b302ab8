#pragma once
// A drawing surface that pages are laid out on: a printer page, a page picture, or a surface that only
// measures while the text goes into a PDF document. Units are the surface's own (printer dots, picture
// pixels, PDF points); font sizes are given in the same units, so a 10-unit font on a 600 dpi printer
// page is tiny and the caller scales it. Positions are text baselines from the top-left corner.
//
// Besides the text state of a canvas it carries the surface's size, the pages a printer was asked for
// and the step to the next page; surfaces that are one picture ignore the step.

#include <climits>
#include <memory>
#include <string>

#include "platform/Picture.h"
#include "platform/StyledText.h"
#include "platform/TextMeasure.h"

struct _cairo;

namespace platform {

class PrintGraphics : public TextCanvas {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // "System" or the empty name stands for the desktop's interface font, size 0 for its size.
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetTextSize(double size) = 0;
    virtual bool Italic() const = 0;
    virtual void SetItalic(bool italic) = 0;
    virtual bool Underline() const = 0;
    virtual void SetUnderline(bool underline) = 0;
    virtual RgbColour ForeColor() const = 0;
    virtual void SetForeColor(const RgbColour& colour) = 0;
    // Height of one line of text in the current font.
    virtual double TextHeight() const = 0;

    // Shapes and pictures, in the foreground colour, on the surfaces that draw; a surface that only
    // measures leaves them out. Coordinates are whole units: a filled rectangle covers exactly its units, a
    // frame is one unit wide and lies inside its rectangle, a line covers the units from one end to the
    // other.
    virtual void FillRect(int x, int y, int width, int height) { (void)x, (void)y, (void)width, (void)height; }
    virtual void DrawRect(int x, int y, int width, int height) { (void)x, (void)y, (void)width, (void)height; }
    virtual void DrawLine(int x1, int y1, int x2, int y2) { (void)x1, (void)y1, (void)x2, (void)y2; }
    // The whole picture scaled into the rectangle.
    virtual void DrawPicture(const Picture& picture, int x, int y, int width, int height) {
        (void)picture, (void)x, (void)y, (void)width, (void)height;
    }

    // The pages a printer was asked for, counted from 1; every page where nobody chose.
    virtual int FirstPage() const { return 1; }
    virtual int LastPage() const { return INT_MAX; }
    // Ends the page and starts the next one on the same surface.
    virtual void NextPage() {}
};

// A surface over a Cairo context of the given size in its own units, drawing with Pango. The context
// must outlive it.
class CairoPrintGraphics : public PrintGraphics {
public:
    CairoPrintGraphics(_cairo* context, int width, int height);
    ~CairoPrintGraphics() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::string FontName() const override { return canvas_.FontName(); }
    double TextSize() const override { return canvas_.TextSize(); }
    bool Bold() const override { return canvas_.Bold(); }
    void SetBold(bool bold) override { canvas_.SetBold(bold); }
    void SetFontName(const std::string& name) override { canvas_.SetFont(name, canvas_.TextSize()); }
    void SetTextSize(double size) override { canvas_.SetFont(canvas_.FontName(), size); }
    bool Italic() const override { return canvas_.Italic(); }
    void SetItalic(bool italic) override { canvas_.SetItalic(italic); }
    bool Underline() const override { return canvas_.Underline(); }
    void SetUnderline(bool underline) override { canvas_.SetUnderline(underline); }
    RgbColour ForeColor() const override { return canvas_.Colour(); }
    void SetForeColor(const RgbColour& colour) override { canvas_.SetColour(colour); }
    double TextHeight() const override { return canvas_.TextHeight(); }
    double StringWidth(const std::string& text) const override { return canvas_.StringWidth(text); }
    void DrawString(const std::string& text, double x, double y) override { canvas_.DrawString(text, x, y); }
    void FillRect(int x, int y, int width, int height) override;
    void DrawRect(int x, int y, int width, int height) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawPicture(const Picture& picture, int x, int y, int width, int height) override;

private:
    _cairo* context_;
    CairoTextCanvas canvas_;
    int width_, height_;
};

} // namespace platform
