#pragma once
// The document class the program creates: the PDF writer with the page size as whole numbers and the
// placing of pictures held in memory as JPEG images (statements, reminders and plans print every page
// as one picture). The aligned-text routines write into it as their PDF target.

#include "core/PDFTextTarget.h"
#include "platform/Picture.h"
#include "print/fpdf.h"

class vudu : public fpdf, public PDFTextTarget {
public:
    using fpdf::fpdf;
    using fpdf::Image;

    void SetFont(const std::string& family, const std::string& style = "", std::int64_t size = 0) override;
    void Text(double xPos, double yPos, const std::string& text) override;
    double GetStringWidth(const std::string& text) override;
    // The current page's size in user units, the fraction dropped.
    virtual std::int64_t GetHeight();
    virtual std::int64_t GetWidth();
    // Places the picture as it is at this moment; every call adds an image of its own.
    virtual void Image(const platform::Picture& picture, double xPos, double yPos, double width = 0, double height = 0);
};
