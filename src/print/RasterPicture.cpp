#include "print/RasterPicture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

RasterPicture::RasterPicture(std::int64_t width, std::int64_t height)
    : width_(std::max<std::int64_t>(width, 0)), height_(std::max<std::int64_t>(height, 0)),
      pixels_(static_cast<std::size_t>(width_ * height_), 0xFFFFFFFF) {}

void RasterPicture::Clear(std::uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), argb);
}

void RasterPicture::SetPixel(std::int64_t x, std::int64_t y, std::uint32_t argb) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = argb;
    }
}

std::uint32_t RasterPicture::Pixel(std::int64_t x, std::int64_t y) const {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    return 0;
}

void RasterPicture::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                             std::uint32_t argb) {
    const std::int64_t x0 = std::max<std::int64_t>(x, 0), y0 = std::max<std::int64_t>(y, 0);
    const std::int64_t x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    for (std::int64_t row = y0; row < y1; ++row) {
        std::fill(pixels_.begin() + row * width_ + x0, pixels_.begin() + row * width_ + x1, argb);
    }
}

namespace {

// libjpeg reports fatal errors through a callback that must not return. It jumps back to the one
// function that holds nothing with a destructor between the jump target and the library.
struct JpegError {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

struct Compressor {
    jpeg_compress_struct info{};
    JpegError error;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;

    ~Compressor() {
        if (created) {
            jpeg_destroy_compress(&info);
        }
        std::free(buffer);
    }
};

// Pixels that are not opaque are shown as on white paper; the surface stores premultiplied colours.
unsigned char OverWhite(std::uint32_t component, std::uint32_t alpha) {
    return static_cast<unsigned char>(std::min<std::uint32_t>(255, component + (255 - alpha)));
}

void ToRgb(const std::uint32_t* source, std::int64_t width, unsigned char* row) {
    for (std::int64_t i = 0; i < width; ++i) {
        const std::uint32_t p = source[i];
        const std::uint32_t a = p >> 24;
        row[i * 3] = OverWhite((p >> 16) & 0xFF, a);
        row[i * 3 + 1] = OverWhite((p >> 8) & 0xFF, a);
        row[i * 3 + 2] = OverWhite(p & 0xFF, a);
    }
}

bool Encode(Compressor& c, const std::uint32_t* pixels, std::int64_t width, std::int64_t height, unsigned char* row,
            int quality) {
    c.info.err = jpeg_std_error(&c.error.manager);
    c.error.manager.error_exit = JumpOnError;
    if (setjmp(c.error.jump)) {
        return false;
    }
    jpeg_create_compress(&c.info);
    c.created = true;
    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = static_cast<JDIMENSION>(width);
    c.info.image_height = static_cast<JDIMENSION>(height);
    c.info.input_components = 3;
    c.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, quality, TRUE);
    jpeg_start_compress(&c.info, TRUE);
    while (c.info.next_scanline < c.info.image_height) {
        ToRgb(pixels + static_cast<std::size_t>(c.info.next_scanline) * width, width, row);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&c.info, rows, 1);
    }
    jpeg_finish_compress(&c.info);
    return true;
}

} // namespace

std::string RasterPicture::EncodeJPEG(int quality) const {
    if (width_ == 0 || height_ == 0) {
        return {};
    }
    Compressor c;
    std::vector<unsigned char> row(static_cast<std::size_t>(width_) * 3);
    if (!Encode(c, pixels_.data(), width_, height_, row.data(), std::clamp(quality, 0, 100))) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(c.buffer), c.size);
}
