#pragma once
// A drawing surface handed to paint events: a cell of a list, a canvas. Coordinates are pixels from the
// surface's top-left corner; drawing is clipped to the surface.

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Types.h"

namespace platform::gui {

class Graphics {
public:
    struct Impl;
    explicit Graphics(std::unique_ptr<Impl> impl);
    // A surface of its own in memory, white at first: for drawing off the screen, and for handing a
    // window's paint handlers a surface in tests.
    static std::unique_ptr<Graphics> Offscreen(int width, int height);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const;
    int Height() const;

    Color ForeColor() const;
    void SetForeColor(const Color& color);
    // Font of the text drawn: "System" (or empty) is the interface font; size 0 its default size.
    void SetFont(const std::string& name, double size);
    bool Bold() const;
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);

    double TextWidth(const std::string& text) const;
    double TextAscent() const;
    double TextHeight() const;
    // Draws one line of text with its baseline at y.
    void DrawText(const std::string& text, int x, int y);
    void FillRect(int x, int y, int width, int height);
    void DrawRect(int x, int y, int width, int height);
    void DrawLine(int x1, int y1, int x2, int y2);

    // What was drawn on this surface, for the tests of the windows that paint.
    struct DrawnText {
        std::string text;
        int x = 0, y = 0;
        bool bold = false;
    };
    struct FilledRect {
        int x = 0, y = 0, width = 0, height = 0;
        Color colour;
    };
    const std::vector<DrawnText>& DrawnTexts() const;
    const std::vector<FilledRect>& FilledRects() const;

    Impl& Internal() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::gui
