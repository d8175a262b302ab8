#pragma once
// What the aligned-text routines call on a PDF document: choose the font and write a line of text. The
// PDF writer implements it.

#include <cstdint>
#include <string>

class PDFTextTarget {
public:
    virtual ~PDFTextTarget() = default;
    // family as the canvas names it, style "B" or "", size in whole points.
    virtual void SetFont(const std::string& family, const std::string& style, std::int64_t size) = 0;
    // Left end at x, baseline at y, in document units from the page's top-left corner.
    virtual void Text(double x, double y, const std::string& text) = 0;
};
