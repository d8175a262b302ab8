// Pictures are decoded within limits: every reader refuses a picture whose header claims more than 10,000
// pixels a side or 50 million pixels, before it allocates the pixels, and a refused or damaged picture is
// no picture, never an ended program.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Jpeg.h"
#include "platform/Picture.h"
#include "platform/PictureFile.h"
#include "support/PictureHeaders.h"
#include "support/TempDir.h"

using platform::Picture;
using namespace testsupport;
namespace PictureFile = platform::PictureFile;

namespace {

// Decoding the pixels a header claims would take hundreds of MB at the least; a refusal takes next to none.
constexpr std::int64_t kMostGrowthMb = 64;

void WriteFile(const std::filesystem::path& path, const PictureBytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Picture Gradient(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = picture.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 90;
        }
    return picture;
}

// Pixels that do not compress, so that the encoded picture is larger than one chunk of the loader.
Picture Noise(int width, int height) {
    Picture picture(width, height);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                picture.Pixel(x, y)[c] = static_cast<std::uint8_t>(state >> 24);
            }
    return picture;
}

} // namespace

TEST(PictureLimits, SizesAllowed) {
    const struct {
        std::int64_t width, height;
        bool allowed;
    } cases[] = {
        {1, 1, true},           {10000, 5000, true},  {5000, 10000, true}, {7071, 7071, true},
        {10000, 1, true},       {10001, 1, false},    {1, 10001, false},   {7072, 7072, false},
        {0, 10, false},         {10, 0, false},       {-5, 10, false},     {64252, 10801, false},
        {4294967295, 1, false}, {100000, 500, false}, {6250, 8000, true}, // exactly 50 million
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
    EXPECT_EQ(platform::kMaxPictureSide, 10000);
    EXPECT_EQ(platform::kMaxPicturePixels, 50000000);
}

TEST(PictureLimits, JpegDecoderRefusesClaimedSizesBeforeAllocating) {
    const std::int64_t before = PeakMemoryMb();
    for (const ClaimedSize& size : SizesBeyondTheLimits()) {
        const PictureBytes jpeg = JpegClaiming(static_cast<int>(size.width), static_cast<int>(size.height));
        EXPECT_LT(jpeg.size(), 1000u);
        EXPECT_FALSE(platform::Jpeg::Decode(jpeg)) << size.why;
    }
    EXPECT_LT(PeakMemoryMb() - before, kMostGrowthMb);
    // The same file with a size within the limits decodes (its missing data reads as grey).
    const auto within = platform::Jpeg::Decode(JpegClaiming(10000, 3));
    ASSERT_TRUE(within);
    EXPECT_EQ(within->width, 10000);
    EXPECT_EQ(within->height, 3);
}

TEST(PictureLimits, JpegDecoderStopsAtEndlessScans) {
    const auto few = platform::Jpeg::Decode(JpegOfScans(10));
    ASSERT_TRUE(few);
    EXPECT_EQ(few->width, 8);
    EXPECT_FALSE(platform::Jpeg::Decode(JpegOfScans(1001)));
}

TEST(PictureLimits, ToolkitDecoderRefusesClaimedSizesOfEveryFormat) {
    struct Format {
        const char* name;
        PictureBytes (*claiming)(std::int64_t, std::int64_t);
    };
    const Format formats[] = {
        {"JPEG", [](std::int64_t w, std::int64_t h) { return JpegClaiming(static_cast<int>(w), static_cast<int>(h)); }},
        {"PNG",
         [](std::int64_t w, std::int64_t h) {
             return PngClaiming(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
         }},
        {"GIF", [](std::int64_t w, std::int64_t h) { return GifClaiming(static_cast<int>(w), static_cast<int>(h)); }},
        {"BMP", [](std::int64_t w,
                   std::int64_t h) { return BmpClaiming(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)); }},
        {"TIFF",
         [](std::int64_t w, std::int64_t h) {
             return TiffClaiming(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
         }},
    };
    TempDir folder;
    const std::int64_t before = PeakMemoryMb();
    for (const Format& format : formats)
        for (const ClaimedSize& size : SizesBeyondTheLimits()) {
            SCOPED_TRACE(std::string(format.name) + ": " + size.why);
            const PictureBytes bytes = format.claiming(size.width, size.height);
            EXPECT_FALSE(PictureFile::Decode(bytes));
            WriteFile(folder / "claim", bytes);
            EXPECT_FALSE(PictureFile::Read(folder / "claim"));
            EXPECT_FALSE(PictureFile::ReadAs(folder / "claim", PictureFile::Encoding::PNG));
            EXPECT_FALSE(PictureFile::ReadAs(folder / "claim", PictureFile::Encoding::JPEG));
        }
    EXPECT_LT(PeakMemoryMb() - before, kMostGrowthMb);
}

TEST(PictureLimits, PicturesWithinTheLimitsStillReadAndDamagedOnesAreNone) {
    const Picture picture = Gradient(40, 30);
    TempDir folder;
    for (const auto encoding : {PictureFile::Encoding::PNG, PictureFile::Encoding::JPEG}) {
        const auto bytes = PictureFile::Encode(picture, encoding);
        ASSERT_FALSE(bytes.empty());
        const auto decoded = PictureFile::Decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 40);
        EXPECT_EQ(decoded->height, 30);
        WriteFile(folder / "ok", bytes);
        const auto read = PictureFile::Read(folder / "ok");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->height, 30);
        EXPECT_TRUE(PictureFile::ReadAs(folder / "ok", PictureFile::Encoding::PNG));

        // With its header alone it is no picture.
        EXPECT_FALSE(PictureFile::Decode(PictureBytes(bytes.begin(), bytes.begin() + 20)));
    }
    // A picture larger than the loader's chunks arrives whole.
    const Picture large = Noise(300, 200);
    const auto png = PictureFile::Encode(large, PictureFile::Encoding::PNG);
    ASSERT_GT(png.size(), 64u * 1024u);
    const auto back = PictureFile::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, large.rgba);
    EXPECT_FALSE(PictureFile::Decode({}));
    EXPECT_FALSE(PictureFile::Read(folder / "missing.png"));
    WriteFile(folder / "empty", {});
    EXPECT_FALSE(PictureFile::Read(folder / "empty"));
}
