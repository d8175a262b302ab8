#pragma once
// Picture files of a few hundred bytes whose headers claim a picture of any size, as a damaged or hostile
// file does, to show that every reader refuses them before it allocates the pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

using PictureBytes = std::vector<std::uint8_t>;

// A real 8 x 8 JPEG whose frame header claims the size (each side up to 65,535).
PictureBytes JpegClaiming(int width, int height);
// A PNG with a header claiming the size, one small data chunk and its end (RGB, 8 bits).
PictureBytes PngClaiming(std::uint32_t width, std::uint32_t height);
// A GIF whose screen and only image claim the size (each side up to 65,535).
PictureBytes GifClaiming(int width, int height);
// A 24-bit BMP claiming the size, with a few bytes of pixels.
PictureBytes BmpClaiming(std::int32_t width, std::int32_t height);
// A greyscale TIFF of one strip claiming the size.
PictureBytes TiffClaiming(std::uint32_t width, std::uint32_t height);

// A progressive 8 x 8 greyscale JPEG made of the given number of scans, each a pass over the whole picture.
PictureBytes JpegOfScans(int scans);

// Sizes beyond the picture limits, each with what it shows.
struct ClaimedSize {
    std::int64_t width;
    std::int64_t height;
    const char* why;
};
std::vector<ClaimedSize> SizesBeyondTheLimits();

// The most memory the test process has held so far, in MB.
std::int64_t PeakMemoryMb();

} // namespace testsupport
