#include "print/RasterPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

namespace {

struct Decoded {
    int width = 0, height = 0, components = 0;
    std::vector<unsigned char> pixels;
};

Decoded Decode(const std::string& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    Decoded result{
        static_cast<int>(info.output_width), static_cast<int>(info.output_height), info.output_components, {}};
    result.pixels.resize(static_cast<std::size_t>(result.width * result.height * result.components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = result.pixels.data() + info.output_scanline * result.width * result.components;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return result;
}

TEST(RasterPictureTest, EncodesThreeComponentsAtThePictureSize) {
    RasterPicture picture(64, 48);
    picture.FillRect(0, 0, 32, 48, 0xFFFF0000);
    picture.FillRect(32, 0, 32, 24, 0x00000000); // transparent: white on paper
    const Decoded decoded = Decode(picture.EncodeJPEG(100));
    ASSERT_EQ(decoded.width, 64);
    ASSERT_EQ(decoded.height, 48);
    ASSERT_EQ(decoded.components, 3);
    const auto at = [&](int x, int y, int c) { return decoded.pixels[(y * 64 + x) * 3 + c]; };
    EXPECT_GT(at(10, 10, 0), 240);
    EXPECT_LT(at(10, 10, 1), 15);
    EXPECT_GT(at(50, 10, 0), 240);
    EXPECT_GT(at(50, 10, 1), 240);
    EXPECT_GT(at(50, 10, 2), 240);
}

TEST(RasterPictureTest, PixelsOutsideThePictureAreIgnored) {
    RasterPicture picture(4, 4);
    picture.SetPixel(-1, 0, 0xFF000000);
    picture.SetPixel(4, 4, 0xFF000000);
    picture.FillRect(-2, -2, 3, 3, 0xFF000000);
    EXPECT_EQ(picture.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(picture.Pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_TRUE(RasterPicture(0, 5).EncodeJPEG(100).empty());
}

} // namespace
