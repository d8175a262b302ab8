// Pictures of print layouts as text and back, through a real JPEG in memory.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/StringUtils.h"
#include "platform/Base64.h"
#include "support/PictureHeaders.h"

using namespace StringUtils;

namespace {

// A colour gradient with a red square, so that both size and colours can be compared.
platform::Picture TestPicture(int width, int height) {
    platform::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto* p = picture.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 128;
            p[3] = 255;
        }
    }
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) {
            auto* p = picture.Pixel(x, y);
            p[0] = 230, p[1] = 20, p[2] = 20;
        }
    return picture;
}

} // namespace

TEST(PictureText, RoundTripKeepsSizeAndColours) {
    const auto picture = TestPicture(120, 80);
    const std::string text = Bild2Text(&picture);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // The text is a whole JPEG file.
    const auto bytes = platform::Base64::Decode(text);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);

    const auto back = Text2Bild(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 120);
    EXPECT_EQ(back->height, 80);
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{60, 40}, std::pair{110, 70}}) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(back->Pixel(x, y)[c], picture.Pixel(x, y)[c], 12) << x << "," << y << " channel " << c;
    }
}

TEST(PictureText, TransparencyDoesNotSurvive) {
    platform::Picture picture(8, 8);
    for (int i = 0; i < 64; ++i)
        picture.rgba[static_cast<std::size_t>(i) * 4 + 3] = 0;
    const auto back = Text2Bild(Bild2Text(&picture));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Pixel(3, 3)[3], 255);
}

TEST(PictureText, NoPictureAndBrokenText) {
    EXPECT_EQ(Bild2Text(nullptr), "");
    const platform::Picture empty;
    EXPECT_EQ(Bild2Text(&empty), "");
    EXPECT_FALSE(Text2Bild("").has_value());
    EXPECT_FALSE(Text2Bild("not a picture at all").has_value());
    EXPECT_FALSE(Text2Bild(platform::Base64::Encode({0xFF, 0xD8, 0xFF, 0xE0, 0x00})).has_value());
    // A large picture still gives one line.
    const auto large = TestPicture(1200, 900);
    EXPECT_EQ(Bild2Text(&large).find('\n'), std::string::npos);
}

// Two conversions share nothing: the results do not depend on each other or on their order.
TEST(PictureText, ConversionsAreIndependent) {
    const auto a = TestPicture(40, 40);
    const auto b = TestPicture(64, 16);
    const std::string textA = Bild2Text(&a);
    const std::string textB = Bild2Text(&b);
    EXPECT_EQ(Text2Bild(textB)->width, 64);
    EXPECT_EQ(Text2Bild(textA)->width, 40);
    EXPECT_EQ(Bild2Text(&a), textA);
}

// The text of a layout file is outside input: a picture claiming more than the limits is no picture.
TEST(PictureText, PicturesBeyondTheLimitsAreRefused) {
    const std::int64_t before = testsupport::PeakMemoryMb();
    for (const auto& size : testsupport::SizesBeyondTheLimits()) {
        const auto jpeg = testsupport::JpegClaiming(static_cast<int>(size.width), static_cast<int>(size.height));
        EXPECT_FALSE(Text2Bild(platform::Base64::Encode(jpeg)).has_value()) << size.why;
    }
    EXPECT_LT(testsupport::PeakMemoryMb() - before, 64);
}
