// Images: placing JPEG and PNG files, reading them, and writing the image objects.

#include "print/fpdf.h"

#include "platform/Files.h"
#include "platform/Picture.h"
#include "print/PdfText.h"

namespace {

std::string Integer(std::int64_t value) {
    return std::to_string(value);
}

// A read position over the bytes of a file that never reads past their end.
struct ByteReader {
    std::string_view bytes;
    std::size_t pos = 0;

    std::size_t Remaining() const { return bytes.size() - pos; }
    std::optional<unsigned> Byte() {
        if (pos >= bytes.size()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(bytes[pos++]);
    }
    // A big-endian integer of the given number of bytes.
    std::optional<std::uint64_t> Number(int size) {
        if (Remaining() < static_cast<std::size_t>(size)) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes[pos++]);
        }
        return value;
    }
    std::optional<std::string_view> Take(std::size_t size) {
        if (Remaining() < size) {
            return std::nullopt;
        }
        std::string_view part = bytes.substr(pos, size);
        pos += size;
        return part;
    }
};

// The code of the next JPEG marker: fill bytes 0xFF are passed over, a stuffed zero is no marker.
std::optional<unsigned> jpegnextmarker(ByteReader& reader) {
    for (;;) {
        std::optional<unsigned> c;
        do {
            c = reader.Byte();
            if (!c) {
                return std::nullopt;
            }
        } while (*c != 0xFF);
        do {
            c = reader.Byte();
            if (!c) {
                return std::nullopt;
            }
        } while (*c == 0xFF);
        if (*c != 0) {
            return c;
        }
    }
}

bool IsStartOfFrame(unsigned marker) {
    return (marker >= 0xC0 && marker <= 0xC3) || (marker >= 0xC5 && marker <= 0xC7) ||
           (marker >= 0xC9 && marker <= 0xCB) || (marker >= 0xCD && marker <= 0xCF);
}

// The largest chunk length the PNG format allows.
constexpr std::int64_t kMaxChunkLength = 0x7FFFFFFF;

} // namespace

void fpdf::Image(const std::string& file, double xPos, double yPos, double width, double height,
                 const std::string& type, const std::string& link) {
    if (!PageOpen("Image")) {
        return;
    }
    const ImageRecord* info = Images.Find(file);
    if (!info) {
        std::string imageType = type;
        if (imageType.empty()) {
            // The type is the extension of the file's own name, so dots in folder names do not count.
            const std::size_t slash = file.rfind('/');
            const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
            const std::size_t dot = name.rfind('.');
            if (dot == std::string::npos) {
                Error("Image file has no extension and no type was specified: " + file);
                return;
            }
            imageType = name.substr(dot + 1);
        }
        imageType = PdfText::Lower(imageType);
        std::optional<ImageRecord> record;
        if (imageType == "jpg" || imageType == "jpeg") {
            record = parseJPG(file);
        } else if (imageType == "png") {
            record = parsePNG(file);
        } else {
            Error("Unsupported image type: " + imageType);
            return;
        }
        if (!record) {
            return;
        }
        record->i = static_cast<std::int64_t>(Images.Count()) + 1;
        Images.Append(file, std::move(*record));
        info = &Images.At(Images.Count());
    }
    PlaceImage(*info, xPos, yPos, width, height);
    if (!link.empty()) {
        Link(xPos, yPos, width, height, link);
    }
}

void fpdf::PlaceImage(const ImageRecord& info, double xPos, double yPos, double& width, double& height) {
    const double pixelWidth = static_cast<double>(info.w);
    const double pixelHeight = static_cast<double>(info.h);
    if (width == 0 && height == 0) {
        width = pixelWidth / k;
        height = pixelHeight / k;
    }
    // The readers refuse images without pixels; a derived size of such an image stays 0.
    if (width == 0) {
        width = pixelHeight == 0 ? 0 : pixelWidth * height / pixelHeight;
    }
    if (height == 0) {
        height = pixelWidth == 0 ? 0 : pixelHeight * width / pixelWidth;
    }
    out("q " + fNum(width * k, "0.00") + " 0 0 " + fNum(height * k, "0.00") + " " + fNum(xPos * k, "0.00") + " " +
        fNum((h - (yPos + height)) * k, "0.00") + " cm /I" + Integer(info.i) + " Do Q");
}

std::optional<std::map<std::string, std::int64_t>> fpdf::GetImageSize(const std::string& file) {
    const std::optional<std::string> bytes = platform::Files::ReadAll(file);
    if (!bytes) {
        return std::nullopt;
    }
    ByteReader reader{*bytes};
    if (jpegnextmarker(reader) != 0xD8u) {
        return std::nullopt;
    }
    for (std::optional<unsigned> marker = jpegnextmarker(reader); marker; marker = jpegnextmarker(reader)) {
        if (IsStartOfFrame(*marker)) {
            const auto length = reader.Number(2);
            const auto bits = reader.Number(1);
            const auto height = reader.Number(2);
            const auto width = reader.Number(2);
            const auto channels = reader.Number(1);
            if (!length || !bits || !height || !width || !channels) {
                return std::nullopt;
            }
            return std::map<std::string, std::int64_t>{{"width", static_cast<std::int64_t>(*width)},
                                                       {"height", static_cast<std::int64_t>(*height)},
                                                       {"bits", static_cast<std::int64_t>(*bits)},
                                                       {"channels", static_cast<std::int64_t>(*channels)}};
        }
        if (*marker == 0xD8 || *marker == 0xD9) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<ImageRecord> fpdf::parseJPG(const std::string& file) {
    const auto size = GetImageSize(file);
    // An image without pixels cannot be placed or shown, and one beyond the picture limits no reader of the
    // document should be made to decode; both count as incorrect files.
    if (!size || !platform::PictureSizeAllowed(size->at("width"), size->at("height"))) {
        Error("Missing or incorrect image file: " + file);
        return std::nullopt;
    }
    std::optional<std::string> data = platform::Files::ReadAll(file);
    if (!data) {
        Error("Missing or incorrect image file: " + file);
        return std::nullopt;
    }
    ImageRecord record;
    record.w = size->at("width");
    record.h = size->at("height");
    record.bpc = size->at("bits");
    const std::int64_t channels = size->at("channels");
    record.cs = channels == 3 ? "DeviceRGB" : channels == 4 ? "DeviceCMYK" : "DeviceGray";
    record.f = "DCTDecode";
    record.data = std::move(*data);
    return record;
}

std::optional<ImageRecord> fpdf::parsePNG(const std::string& file) {
    const std::optional<std::string> bytes = platform::Files::ReadAll(file);
    if (!bytes) {
        Error("Missing or incorrect image file: " + file);
        return std::nullopt;
    }
    ByteReader reader{*bytes};
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (reader.Take(8) != kSignature) {
        Error("Not a PNG file: " + file);
        return std::nullopt;
    }
    const auto incorrect = [&]() -> std::optional<ImageRecord> {
        Error("Incorrect PNG file: " + file);
        return std::nullopt;
    };
    reader.Number(4);
    if (reader.Take(4) != std::optional<std::string_view>("IHDR") || reader.Remaining() < 13) {
        return incorrect();
    }
    const std::int64_t width = static_cast<std::int64_t>(*reader.Number(4));
    const std::int64_t height = static_cast<std::int64_t>(*reader.Number(4));
    const unsigned bpc = *reader.Byte();
    if (bpc > 8) {
        Error("16-bit depth not supported: " + file);
        return std::nullopt;
    }
    const unsigned ct = *reader.Byte();
    std::string colspace;
    if (ct == 0) {
        colspace = "DeviceGray";
    } else if (ct == 2) {
        colspace = "DeviceRGB";
    } else if (ct == 3) {
        colspace = "Indexed";
    } else {
        Error("Alpha channel not supported: " + file);
        return std::nullopt;
    }
    if (*reader.Byte() != 0) {
        Error("Unknown compression method: " + file);
        return std::nullopt;
    }
    if (*reader.Byte() != 0) {
        Error("Unknown filter method: " + file);
        return std::nullopt;
    }
    if (*reader.Byte() != 0) {
        Error("Interlacing not supported: " + file);
        return std::nullopt;
    }
    // A header without pixels or with a depth the format does not know is damaged; one beyond the picture
    // limits is refused alike.
    if (!platform::PictureSizeAllowed(width, height) || (bpc != 1 && bpc != 2 && bpc != 4 && bpc != 8)) {
        return incorrect();
    }
    reader.Take(4);

    ImageRecord record;
    record.w = width;
    record.h = height;
    record.cs = colspace;
    record.bpc = bpc;
    record.f = "FlateDecode";
    record.parms = "/DecodeParms <</Predictor 15 /Colors " + std::string(ct == 2 ? "3" : "1") + " /BitsPerComponent " +
                   Integer(bpc) + " /Columns " + Integer(width) + ">>";
    // Every chunk must lie whole within the file: a damaged length is refused before anything is
    // taken from it, so a broken file can neither overrun the data nor ask for a huge buffer.
    while (reader.Remaining() > 0) {
        const auto length = reader.Number(4);
        const auto type = reader.Take(4);
        if (!length || !type || *length > static_cast<std::uint64_t>(kMaxChunkLength) ||
            *length + 4 > reader.Remaining()) {
            return incorrect();
        }
        const std::string_view data = *reader.Take(static_cast<std::size_t>(*length));
        reader.Take(4);
        if (*type == "PLTE") {
            if (data.size() % 3 != 0 || data.size() > 3 * 256) {
                return incorrect();
            }
            record.pal = std::string(data);
        } else if (*type == "tRNS") {
            const auto byte = [&](std::size_t i) { return Integer(static_cast<unsigned char>(data[i])); };
            if (ct == 0) {
                if (data.size() < 2) {
                    return incorrect();
                }
                record.trns.push_back(byte(1));
            } else if (ct == 2) {
                if (data.size() < 6) {
                    return incorrect();
                }
                record.trns = {byte(1), byte(3), byte(5)};
            } else if (const std::size_t index = data.find('\0'); index != std::string_view::npos) {
                record.trns.push_back(Integer(static_cast<std::int64_t>(index)));
            }
        } else if (*type == "IDAT") {
            record.data.append(data);
        } else if (*type == "IEND") {
            break;
        }
    }
    if (colspace == "Indexed" && record.pal.empty()) {
        Error("Missing palette in " + file);
        return std::nullopt;
    }
    if (record.data.empty()) {
        return incorrect();
    }
    return record;
}

void fpdf::putimages() {
    for (std::size_t position = 1; position <= Images.Count(); ++position) {
        ImageRecord& info = Images.At(position);
        newobj();
        info.n = n;
        out("<</Type /XObject");
        out("/Subtype /Image");
        out("/Width " + Integer(info.w));
        out("/Height " + Integer(info.h));
        if (info.cs == "Indexed") {
            out("/ColorSpace [/Indexed /DeviceRGB " + Integer(static_cast<std::int64_t>(info.pal.size() / 3) - 1) +
                " " + Integer(info.n + 1) + " 0 R]");
        } else {
            out("/ColorSpace /" + info.cs);
            if (info.cs == "DeviceCMYK") {
                out("/Decode [1 0 1 0 1 0 1 0]");
            }
        }
        out("/BitsPerComponent " + Integer(info.bpc));
        if (info.f) {
            out("/Filter /" + *info.f);
        }
        if (info.parms) {
            out(*info.parms);
        }
        if (!info.trns.empty()) {
            std::string mask;
            for (const std::string& value : info.trns) {
                mask += (mask.empty() ? "" : " ") + value + " " + value;
            }
            out("/Mask [" + mask + "]");
        }
        out("/Length " + Integer(static_cast<std::int64_t>(info.data.size())) + ">>");
        putstream(info.data);
        out("endobj");
        if (info.cs == "Indexed") {
            newobj();
            auto [palette, compressed] = CompressedStream(info.pal, "the palette of image " + Integer(info.i));
            out(std::string("<<") + (compressed ? "/Filter /FlateDecode " : "") + "/Length " +
                Integer(static_cast<std::int64_t>(palette.size())) + ">>");
            putstream(palette);
            out("endobj");
        }
    }
}
