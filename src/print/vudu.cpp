#include "print/vudu.h"

double vudu::GetStringWidth(const std::string& text) {
    return fpdf::GetStringWidth(text);
}

std::int64_t vudu::GetHeight() {
    return static_cast<std::int64_t>(h);
}

std::int64_t vudu::GetWidth() {
    return static_cast<std::int64_t>(w);
}

void vudu::Image(const PdfPicture& picture, double xPos, double yPos, double width, double height) {
    ++PicCount;
    ImageRecord record;
    record.w = picture.Width();
    record.h = picture.Height();
    record.cs = "DeviceRGB";
    record.bpc = 8;
    record.f = "DCTDecode";
    record.data = picture.EncodeJPEG(100);
    // A picture that yields no JPEG would make the whole document unreadable; it is left out.
    if (record.data.empty() || record.w <= 0 || record.h <= 0) {
        Error("The picture could not be encoded as JPEG.");
        return;
    }
    record.i = static_cast<std::int64_t>(Images.Count()) + 1;
    Images.Append("PDFPicture" + std::to_string(PicCount) + ".jpg", std::move(record));
    PlaceImage(Images.At(Images.Count()), xPos, yPos, width, height);
}
