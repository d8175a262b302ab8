#pragma once
// A print surface that records what is drawn on it, page by page, instead of showing it. Tests check the
// recorded texts and their state; a printer job lays its pages out on one first, to know how many pages
// it has, and then replays each page onto the printer's own page.
//
// Empty texts are not recorded: they leave no mark. Shapes and pictures are recorded beside the texts, in
// the order drawn, and replayed in that order. It measures either by fixed metrics (every character 0.5 x size
// wide, 0.6 x size when bold, a line 1.2 x size high, whatever the font) or through another surface that it hands its
// text state to.

#include <memory>
#include <string>
#include <vector>

#include "platform/PrintGraphics.h"

namespace platform {

class RecordingGraphics : public PrintGraphics {
public:
    struct Drawn {
        int page = 1;
        std::string text;
        double x = 0, y = 0;
        std::string font;
        double size = 0;
        bool bold = false, italic = false, underline = false;
        RgbColour colour;
    };
    struct Shape {
        enum class Kind { Fill, Frame, Line, Picture };
        int page = 1;
        Kind kind = Kind::Fill;
        // A line from (x, y) to (x + width, y + height); the others cover the rectangle.
        int x = 0, y = 0, width = 0, height = 0;
        RgbColour colour;
        std::shared_ptr<const Picture> picture;
    };
    struct Metrics {
        double charWidth = 0.5;     // per unit of text size
        double boldCharWidth = 0.6; // per unit of text size
        double lineHeight = 1.2;    // per unit of text size
    };

    RecordingGraphics(int width, int height);
    RecordingGraphics(int width, int height, Metrics metrics);
    RecordingGraphics(int width, int height, PrintGraphics& measurer);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::string FontName() const override { return font_; }
    double TextSize() const override { return size_; }
    bool Bold() const override { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }
    void SetFontName(const std::string& name) override { font_ = name; }
    void SetTextSize(double size) override { size_ = size; }
    bool Italic() const override { return italic_; }
    void SetItalic(bool italic) override { italic_ = italic; }
    bool Underline() const override { return underline_; }
    void SetUnderline(bool underline) override { underline_ = underline; }
    RgbColour ForeColor() const override { return colour_; }
    void SetForeColor(const RgbColour& colour) override { colour_ = colour; }
    double TextHeight() const override;
    double StringWidth(const std::string& text) const override;
    void DrawString(const std::string& text, double x, double y) override;
    void FillRect(int x, int y, int width, int height) override;
    void DrawRect(int x, int y, int width, int height) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawPicture(const Picture& picture, int x, int y, int width, int height) override;

    // Measures through another surface from now on; none returns to the fixed metrics.
    void SetMeasurer(PrintGraphics* measurer) { measurer_ = measurer; }

    void SetPageRange(int first, int last);
    int FirstPage() const override { return first_; }
    int LastPage() const override { return last_; }
    void NextPage() override { ++page_; }

    // The page being drawn (from 1), which is also the number of pages begun.
    int Page() const { return page_; }
    const std::vector<Drawn>& AllDrawn() const { return drawn_; }
    std::vector<Drawn> DrawnOn(int page) const;
    // The texts of a page in the order drawn.
    std::vector<std::string> TextsOn(int page) const;
    const std::vector<Shape>& AllShapes() const { return shapes_; }
    std::vector<Shape> ShapesOn(int page) const;
    // Draws what was recorded for the page onto another surface, with the same text state.
    void Replay(int page, PrintGraphics& target) const;

private:
    void Sync() const;

    int width_, height_;
    Metrics metrics_;
    PrintGraphics* measurer_ = nullptr;
    std::string font_ = "System";
    double size_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
    RgbColour colour_;
    int first_ = 1, last_ = INT_MAX;
    int page_ = 1;
    std::vector<Drawn> drawn_;
    std::vector<Shape> shapes_;
    // Where texts and shapes interleave: for each recording in the order drawn, whether it was a shape.
    std::vector<bool> order_;
};

} // namespace platform
