#include "PictureHeaders.h"

#include <string_view>

#include <sys/resource.h>
#include <zlib.h>

#include "platform/Jpeg.h"

namespace testsupport {

namespace {

void Append(PictureBytes& out, std::string_view bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}
void Be16(PictureBytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
void Be32(PictureBytes& out, std::uint32_t v) {
    Be16(out, v >> 16);
    Be16(out, v & 0xFFFF);
}
void Le16(PictureBytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Le32(PictureBytes& out, std::uint32_t v) {
    Le16(out, v & 0xFFFF);
    Le16(out, v >> 16);
}

void PngChunk(PictureBytes& out, std::string_view type, const PictureBytes& data) {
    Be32(out, static_cast<std::uint32_t>(data.size()));
    PictureBytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Be32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

} // namespace

PictureBytes JpegClaiming(int width, int height) {
    PictureBytes jpeg = platform::Jpeg::Encode(platform::Picture(8, 8), 90);
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    return jpeg;
}

PictureBytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    PictureBytes png;
    Append(png, std::string_view("\x89PNG\r\n\x1a\n", 8));
    PictureBytes header;
    Be32(header, width);
    Be32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PngChunk(png, "IHDR", header);
    // One row of zeros, compressed.
    const PictureBytes row(1 + 3 * 16, 0);
    uLongf length = compressBound(static_cast<uLong>(row.size()));
    PictureBytes packed(length);
    compress(packed.data(), &length, row.data(), static_cast<uLong>(row.size()));
    packed.resize(length);
    PngChunk(png, "IDAT", packed);
    PngChunk(png, "IEND", {});
    return png;
}

PictureBytes GifClaiming(int width, int height) {
    PictureBytes gif;
    Append(gif, "GIF89a");
    Le16(gif, static_cast<std::uint32_t>(width));
    Le16(gif, static_cast<std::uint32_t>(height));
    gif.insert(gif.end(), {0x80, 0, 0}); // a global colour table of two entries
    gif.insert(gif.end(), {0, 0, 0, 255, 255, 255});
    gif.push_back(0x2C);
    Le16(gif, 0);
    Le16(gif, 0);
    Le16(gif, static_cast<std::uint32_t>(width));
    Le16(gif, static_cast<std::uint32_t>(height));
    gif.insert(gif.end(), {0, 2, 2, 0x44, 0x01, 0, 0x3B});
    return gif;
}

PictureBytes BmpClaiming(std::int32_t width, std::int32_t height) {
    PictureBytes bmp;
    Append(bmp, "BM");
    Le32(bmp, 54 + 16);
    Le32(bmp, 0);
    Le32(bmp, 54);
    Le32(bmp, 40);
    Le32(bmp, static_cast<std::uint32_t>(width));
    Le32(bmp, static_cast<std::uint32_t>(height));
    Le16(bmp, 1);
    Le16(bmp, 24);
    for (int i = 0; i < 6; ++i)
        Le32(bmp, 0);
    bmp.insert(bmp.end(), 16, 0x7F);
    return bmp;
}

PictureBytes TiffClaiming(std::uint32_t width, std::uint32_t height) {
    PictureBytes tiff;
    Append(tiff, std::string_view("II*\0", 4));
    Le32(tiff, 8);
    const auto entry = [&](std::uint32_t tag, std::uint32_t type, std::uint32_t value) {
        Le16(tiff, tag);
        Le16(tiff, type);
        Le32(tiff, 1);
        Le32(tiff, value);
    };
    const std::uint32_t entries = 9;
    const std::uint32_t data = 8 + 2 + entries * 12 + 4;
    Le16(tiff, entries);
    entry(256, 4, width);  // width
    entry(257, 4, height); // height
    entry(258, 3, 8);      // bits per sample
    entry(259, 3, 1);      // no compression
    entry(262, 3, 1);      // black is zero
    entry(273, 4, data);   // where the strip starts
    entry(277, 3, 1);      // samples per pixel
    entry(278, 4, height); // rows per strip
    entry(279, 4, 16);     // bytes in the strip
    Le32(tiff, 0);
    tiff.insert(tiff.end(), 16, 0x10);
    return tiff;
}

PictureBytes JpegOfScans(int scans) {
    PictureBytes jpeg = {0xFF, 0xD8};
    // Quantisation table 0, all ones.
    jpeg.insert(jpeg.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});
    jpeg.insert(jpeg.end(), 64, 1);
    // Progressive frame: 8 x 8, one component using table 0.
    jpeg.insert(jpeg.end(), {0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
    // A DC table with one code of one bit for a difference of 0.
    jpeg.insert(jpeg.end(), {0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01});
    jpeg.insert(jpeg.end(), 15, 0);
    jpeg.push_back(0x00);
    // Each scan: the DC coefficients again, one block with the code "0" and its padding.
    for (int i = 0; i < scans; ++i)
        jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x7F});
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    return jpeg;
}

std::vector<ClaimedSize> SizesBeyondTheLimits() {
    return {
        {64252, 10801, "a 182-byte JPEG claimed this: 2.65 GB of pixels"},
        {10001, 1, "one pixel too wide"},
        {1, 10001, "one pixel too high"},
        {7072, 7072, "each side allowed, 50,013,184 pixels in all"},
        {65535, 65535, "the most a JPEG header can claim"},
    };
}

std::int64_t PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace testsupport
