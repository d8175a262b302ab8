#pragma once
// A picture in memory: 8-bit RGBA pixels, row by row from the top. The toolkit's pictures are built from
// and turned into this form at the toolkit's edge, so the rest of the program needs no toolkit header.

#include <cstdint>
#include <vector>

namespace platform {

// The largest picture the program decodes from outside (picture files, layout pictures, pictures as text,
// images placed into PDFs): 10,000 pixels a side and 50 million pixels, 200 MB as RGBA. Every reader checks
// the size its header announces against these before it allocates the pixels, and refuses a larger picture
// as it refuses a damaged one.
inline constexpr std::int64_t kMaxPictureSide = 10'000;
inline constexpr std::int64_t kMaxPicturePixels = 50'000'000;

// Whether a picture of this size, as a header announces it, may be decoded; a side of 0 or less has no
// pixels to decode.
constexpr bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 255) {}

    std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

} // namespace platform
