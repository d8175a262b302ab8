#include "platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include <jpeglib.h>

namespace platform::Jpeg {

namespace {

// libjpeg's default error handler ends the process; ours jumps back to the caller instead. Only libjpeg's
// own C frames lie between setjmp and longjmp, so no destructor is skipped.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr) {}

// A progressive JPEG may hold any number of scans, and each is a pass over the whole picture; a few bytes per
// scan can make a small file take minutes. Real files have a dozen or so.
constexpr int kMaxScans = 1000;

void OnProgress(j_common_ptr info) {
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        OnError(info);
}

// Compresses into a buffer that libjpeg allocates; the caller frees it. Returns false on failure.
// fill writes the red, green and blue bytes of row y. A quality below 0 keeps libjpeg's default; a
// resolution above 0 is recorded in dots per inch.
bool Compress(int width, int height, int quality, int dpi, const std::function<void(int, std::uint8_t*)>& fill,
              std::vector<std::uint8_t>& row, unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (quality >= 0)
        jpeg_set_quality(&info, quality, TRUE);
    if (dpi > 0 && dpi <= 65535) {
        info.density_unit = 1;
        info.X_density = static_cast<UINT16>(dpi);
        info.Y_density = static_cast<UINT16>(dpi);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        fill(static_cast<int>(info.next_scanline), row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

std::vector<std::uint8_t> CompressToBytes(int width, int height, int quality, int dpi,
                                          const std::function<void(int, std::uint8_t*)>& fill) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(width, height, quality, dpi, fill, row, &buffer, &size);
    std::vector<std::uint8_t> out;
    if (ok && buffer)
        out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

bool Decompress(const std::vector<std::uint8_t>& bytes, Picture& picture, std::vector<std::uint8_t>& row) {
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // The size comes from the header, before libjpeg or this function allocates anything for the pixels.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !PictureSizeAllowed(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    picture.width = width;
    picture.height = height;
    // Within the limits the pixels still take up to 200 MB; a machine that cannot spare them gets no
    // picture rather than an ended program.
    try {
        picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
        row.resize(static_cast<std::size_t>(width) * info.output_components);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.Pixel(x, y);
            std::memcpy(p, &row[static_cast<std::size_t>(x) * 3], 3);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::vector<std::uint8_t> Encode(const Picture& picture, int quality) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4)
        return {};
    return CompressToBytes(picture.width, picture.height, quality < 0 ? 0 : (quality > 100 ? 100 : quality), 0,
                           [&picture](int y, std::uint8_t* row) {
                               for (int x = 0; x < picture.width; ++x)
                                   std::memcpy(row + static_cast<std::size_t>(x) * 3, picture.Pixel(x, y), 3);
                           });
}

std::vector<std::uint8_t> EncodeRows(int width, int height, int dpi,
                                     const std::function<void(int y, std::uint8_t* rgbRow)>& fill) {
    if (width <= 0 || height <= 0)
        return {};
    return CompressToBytes(width, height, -1, dpi, fill);
}

std::optional<Picture> Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return std::nullopt;
    Picture picture;
    std::vector<std::uint8_t> row;
    if (!Decompress(bytes, picture, row) || picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    return picture;
}

} // namespace platform::Jpeg
