#include "print/zlib.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

namespace {

TEST(zlibTest, CompressedBytesDecodeToTheSource) {
    const std::string cases[] = {"", std::string("a\0b\0\0c", 6), std::string(100000, 'x'),
                                 "2 J\n0.57 w\nBT /F1 10.00 Tf ET\n"};
    for (const std::string& source : cases) {
        const std::string compressed = zlib::zlibCompress(source);
        EXPECT_EQ(zlib::LastErrorCode(), 0);
        EXPECT_FALSE(compressed.empty());
        EXPECT_EQ(PdfTools::Inflate(compressed), source);
    }
}

TEST(zlibTest, IncompressibleDataFitsZlibsBound) {
    std::string noise(1 << 16, '\0');
    std::uint32_t state = 12345;
    for (char& c : noise) {
        state = state * 1103515245 + 12345;
        c = static_cast<char>(state >> 24);
    }
    const std::string compressed = zlib::zlibCompress(noise);
    EXPECT_GT(compressed.size(), noise.size());
    EXPECT_EQ(PdfTools::Inflate(compressed), noise);
}

TEST(zlibTest, IsAvailable) {
    EXPECT_TRUE(zlib::zlibAvailable());
}

} // namespace
