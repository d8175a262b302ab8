#pragma once
// A picture of 32-bit pixels in memory, laid out as the toolkit's image surfaces are (one 0xAARRGGBB
// word per pixel, row after row), that encodes itself as JPEG without a display. The toolkit layer
// copies a drawn surface into it; tests and benchmarks draw into it directly.

#include "print/PdfPicture.h"

#include <cstdint>
#include <vector>

class RasterPicture : public PdfPicture {
public:
    // A picture of the given size, every pixel opaque white.
    RasterPicture(std::int64_t width, std::int64_t height);

    std::int64_t Width() const override { return width_; }
    std::int64_t Height() const override { return height_; }
    std::string EncodeJPEG(int quality) const override;

    void Clear(std::uint32_t argb = 0xFFFFFFFF);
    void SetPixel(std::int64_t x, std::int64_t y, std::uint32_t argb);
    std::uint32_t Pixel(std::int64_t x, std::int64_t y) const;
    void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, std::uint32_t argb);
    std::vector<std::uint32_t>& Pixels() { return pixels_; }

private:
    std::int64_t width_;
    std::int64_t height_;
    std::vector<std::uint32_t> pixels_;
};
