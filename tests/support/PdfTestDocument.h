#pragma once
// A PDF document whose inner state tests may read and set, and a recorder of the messages the writer
// shows instead of message boxes.

#include "platform/Jpeg.h"
#include "platform/Picture.h"
#include "print/PdfPlatform.h"
#include "print/vudu.h"

#include <algorithm>
#include <string>
#include <vector>

// Collects every message the writer shows and every file it asks the desktop to open, while it lives.
class PdfMessageRecorder {
public:
    PdfMessageRecorder() {
        previousReporter_ = PdfPlatform::SetMessageReporter([this](const std::string& m) { messages.push_back(m); });
        previousOpener_ = PdfPlatform::SetFileOpener([this](const std::string& p) { opened.push_back(p); });
    }
    ~PdfMessageRecorder() {
        PdfPlatform::SetMessageReporter(std::move(previousReporter_));
        PdfPlatform::SetFileOpener(std::move(previousOpener_));
    }
    PdfMessageRecorder(const PdfMessageRecorder&) = delete;
    PdfMessageRecorder& operator=(const PdfMessageRecorder&) = delete;

    std::vector<std::string> messages;
    std::vector<std::string> opened;

private:
    PdfPlatform::MessageReporter previousReporter_;
    PdfPlatform::FileOpener previousOpener_;
};

// Paints an opaque rectangle into a picture, cut to its edges.
inline void FillRect(platform::Picture& picture, int x, int y, int width, int height, std::uint8_t red,
                     std::uint8_t green, std::uint8_t blue) {
    for (int row = std::max(y, 0); row < std::min(y + height, picture.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, picture.width); ++column) {
            std::uint8_t* p = picture.Pixel(column, row);
            p[0] = red;
            p[1] = green;
            p[2] = blue;
            p[3] = 255;
        }
    }
}

inline std::string JpegOf(const platform::Picture& picture, int quality = 90) {
    const std::vector<std::uint8_t> bytes = platform::Jpeg::Encode(picture, quality);
    return std::string(bytes.begin(), bytes.end());
}

class PdfTestDocument : public vudu {
public:
    PdfTestDocument(const std::string& orientation = "p", const std::string& unit = "pt",
                    const std::string& format = "a4", double width = 0, double height = 0)
        : vudu(orientation, unit, format, width, height) {}

    // The content of page i as written so far.
    const std::string& PageText(std::int64_t i) const { return pages.at(static_cast<std::size_t>(i)); }
    void SetCompress(bool on) { Compress = on; }
    void SetCursor(double xPos, double yPos) {
        x = xPos;
        y = yPos;
    }
    void SetCellMargin(double margin) { cMargin = margin; }
    void SetWordSpacing(double spacing) { ws = spacing; }

    using fpdf::AcceptPageBreak;
    using fpdf::bMargin;
    using fpdf::buffer;
    using fpdf::CharWidths;
    using fpdf::cMargin;
    using fpdf::ColorFlag;
    using fpdf::Compress;
    using fpdf::CoreFonts;
    using fpdf::CurOrientation;
    using fpdf::CurrentFont;
    using fpdf::DefOrientation;
    using fpdf::dounderline;
    using fpdf::DrawColor;
    using fpdf::escape;
    using fpdf::fhPt;
    using fpdf::FillColor;
    using fpdf::fNum;
    using fpdf::FontFamily;
    using fpdf::Fonts;
    using fpdf::FontSize;
    using fpdf::FontSizePt;
    using fpdf::FontStyle;
    using fpdf::fwPt;
    using fpdf::GetImageSize;
    using fpdf::gzcompress;
    using fpdf::h;
    using fpdf::hPt;
    using fpdf::Images;
    using fpdf::k;
    using fpdf::kCTs;
    using fpdf::lasth;
    using fpdf::LayoutMode;
    using fpdf::LineWidth;
    using fpdf::links;
    using fpdf::lMargin;
    using fpdf::LoadCharTable;
    using fpdf::n;
    using fpdf::OrientationChanges;
    using fpdf::out;
    using fpdf::Page;
    using fpdf::PageBreakTrigger;
    using fpdf::PageLinks;
    using fpdf::parseJPG;
    using fpdf::parsePNG;
    using fpdf::PicCount;
    using fpdf::rMargin;
    using fpdf::state;
    using fpdf::substr_count;
    using fpdf::TextColor;
    using fpdf::textstring;
    using fpdf::tMargin;
    using fpdf::Underline;
    using fpdf::w;
    using fpdf::wPt;
    using fpdf::ws;
    using fpdf::x;
    using fpdf::y;
    using fpdf::ZoomMode;
};
