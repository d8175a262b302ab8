#pragma once
// A canvas without a display: every character is charWidth units wide (bold ones boldWidth), and what is
// drawn is recorded with the font state at that moment.

#include <string>
#include <vector>

#include "platform/TextMeasure.h"
#include "platform/Utf8.h"

class FakeTextMeasurer : public platform::TextCanvas {
public:
    struct Drawn {
        std::string text;
        double x, y;
        bool bold;
    };

    explicit FakeTextMeasurer(double charWidth = 10.0, double boldWidth = 12.0, std::string font = "Helvetica",
                              double size = 9.5)
        : charWidth_(charWidth), boldWidth_(boldWidth), font_(std::move(font)), size_(size) {}

    std::string FontName() const override { return font_; }
    double TextSize() const override { return size_; }
    bool Bold() const override { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }
    double StringWidth(const std::string& text) const override {
        ++measured;
        return static_cast<double>(platform::Utf8::Length(text)) * (bold_ ? boldWidth_ : charWidth_);
    }
    void DrawString(const std::string& text, double x, double y) override { drawn.push_back({text, x, y, bold_}); }

    std::vector<Drawn> drawn;
    mutable int measured = 0;

private:
    double charWidth_, boldWidth_;
    std::string font_;
    double size_;
    bool bold_ = false;
};
