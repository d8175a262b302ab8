// Pictures shown by name: the desktop's icon theme, and a picture folder that overrides it.

#include <gtest/gtest.h>

#include "platform/PictureFile.h"
#include "platform/gui/Icons.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

using namespace platform::gui;

namespace {

bool Blank(const platform::Picture& p) {
    for (std::size_t i = 3; i < p.rgba.size(); i += 4)
        if (p.rgba[i] != 0)
            return false;
    return true;
}

class IconsTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    testsupport::TempDir dir;
};

TEST_F(IconsTest, TheThemeGivesIconsByStandardNameAtTheAskedSize) {
    // Adwaita has "go-next" in full colour and "system-switch-user" in its symbolic form only.
    for (const char* name : {"go-next", "help-browser", "dialog-warning", "system-switch-user"}) {
        const auto icon = ThemeIcon(name, 32);
        ASSERT_TRUE(icon) << name;
        EXPECT_EQ(icon->width, 32) << name;
        EXPECT_EQ(icon->height, 32) << name;
        EXPECT_FALSE(Blank(*icon)) << name;
    }
    EXPECT_EQ(ThemeIcon("go-next", 16)->width, 16);
    EXPECT_FALSE(ThemeIcon("lin-vexa-no-such-icon", 32));
    EXPECT_FALSE(ThemeIcon("", 32));
    EXPECT_FALSE(ThemeIcon("go-next", 0));
}

TEST_F(IconsTest, APictureFolderOverridesTheTheme) {
    platform::Picture eigenes(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            auto* p = eigenes.Pixel(x, y);
            p[0] = 200, p[1] = 10, p[2] = 10, p[3] = 255;
        }
    const auto png = platform::PictureFile::Encode(eigenes, platform::PictureFile::Encoding::PNG);
    ASSERT_FALSE(png.empty());
    {
        std::FILE* out = std::fopen(dir.File("Weiter.png").c_str(), "wb");
        ASSERT_TRUE(out);
        std::fwrite(png.data(), 1, png.size(), out);
        std::fclose(out);
    }
    const auto ausOrdner = NamedPicture(dir.path(), "Weiter", "go-next", 32);
    ASSERT_TRUE(ausOrdner);
    EXPECT_EQ(ausOrdner->width, 20);
    EXPECT_EQ(ausOrdner->rgba, eigenes.rgba);

    // No file of that name, an unreadable one, or no folder at all: the theme's icon.
    const auto thema = ThemeIcon("go-next", 32);
    ASSERT_TRUE(thema);
    EXPECT_EQ(NamedPicture(dir.path(), "Zurueck", "go-next", 32)->rgba, thema->rgba);
    {
        std::FILE* out = std::fopen(dir.File("Kaputt.png").c_str(), "wb");
        ASSERT_TRUE(out);
        std::fputs("no picture", out);
        std::fclose(out);
    }
    EXPECT_EQ(NamedPicture(dir.path(), "Kaputt", "go-next", 32)->rgba, thema->rgba);
    EXPECT_EQ(NamedPicture({}, "Weiter", "go-next", 32)->rgba, thema->rgba);
    EXPECT_FALSE(NamedPicture(dir.path(), "Zurueck", "lin-vexa-no-such-icon", 32));
}

} // namespace
