#pragma once
// A page picture: a white picture of a size in pixels, meant for a resolution in dots per inch, with a
// drawing surface on it. Pages that go to the printer as pictures are drawn into one, written as JPEG
// and erased for the next page.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Picture.h"
#include "platform/PrintGraphics.h"

namespace platform {

class PagePicture {
public:
    // Pictures larger than this are refused before anything is allocated: a mistyped size must not
    // take the machine's memory. 600 dpi Letter (4896 x 6336) is 31 million pixels.
    static constexpr int kMaxSide = 20000;
    static constexpr std::int64_t kMaxPixels = 40000000;
    static bool SizeAllowed(std::int64_t width, std::int64_t height);

    // None when the size is not allowed or the memory cannot be had.
    static std::unique_ptr<PagePicture> Create(std::int64_t width, std::int64_t height, std::int64_t dpi);
    ~PagePicture();
    PagePicture(const PagePicture&) = delete;
    PagePicture& operator=(const PagePicture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::int64_t HorizontalResolution() const { return dpi_; }
    std::int64_t VerticalResolution() const { return dpi_; }
    void SetResolution(std::int64_t dpi) { dpi_ = dpi; }

    PrintGraphics& Graphics() { return *graphics_; }
    // Paints the whole picture white again; the text state of the surface stays.
    void Erase();
    // The picture as a JPEG file at the encoder's default quality, its resolution recorded in it; empty
    // when the encoder refuses.
    std::vector<std::uint8_t> EncodeJpeg() const;
    // The pixels, for pictures placed elsewhere (a PDF page, a layout element).
    Picture ToPicture() const;
    // Red, green and blue of one pixel.
    RgbColour PixelAt(int x, int y) const;

private:
    struct Surface;
    PagePicture(std::unique_ptr<Surface> surface, int width, int height, std::int64_t dpi);
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<CairoPrintGraphics> graphics_;
    int width_, height_;
    std::int64_t dpi_;
};

} // namespace platform
