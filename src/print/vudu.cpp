#include "print/vudu.h"

#include "platform/Jpeg.h"

void vudu::SetFont(const std::string& family, const std::string& style, std::int64_t size) {
    fpdf::SetFont(family, style, size);
}

void vudu::Text(double xPos, double yPos, const std::string& text) {
    fpdf::Text(xPos, yPos, text);
}

double vudu::GetStringWidth(const std::string& text) {
    return fpdf::GetStringWidth(text);
}

std::int64_t vudu::GetHeight() {
    return static_cast<std::int64_t>(h);
}

std::int64_t vudu::GetWidth() {
    return static_cast<std::int64_t>(w);
}

void vudu::Image(const platform::Picture& picture, double xPos, double yPos, double width, double height) {
    if (!PageOpen("Image")) {
        return;
    }
    ++PicCount;
    ImageRecord record;
    record.w = picture.width;
    record.h = picture.height;
    record.cs = "DeviceRGB";
    record.bpc = 8;
    record.f = "DCTDecode";
    const std::vector<std::uint8_t> jpeg = platform::Jpeg::Encode(picture, 100);
    // A picture that yields no JPEG would make the whole document unreadable; it is left out.
    if (jpeg.empty() || record.w <= 0 || record.h <= 0) {
        Error("The picture could not be encoded as JPEG.");
        return;
    }
    record.data.assign(jpeg.begin(), jpeg.end());
    record.i = static_cast<std::int64_t>(Images.Count()) + 1;
    Images.Append("PDFPicture" + std::to_string(PicCount) + ".jpg", std::move(record));
    PlaceImage(Images.At(Images.Count()), xPos, yPos, width, height);
}
