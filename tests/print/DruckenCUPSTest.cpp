// Page pictures handed to CUPS through the client's command templates, run by the real shell: the
// templates here copy the page file into the test's folder and log what ran.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/PagePicture.h"
#include "print/Drucken.h"
#include "support/TempDir.h"
#include "support/TestPreferences.h"

namespace Files = platform::Files;

namespace {

std::string Lies(const std::filesystem::path& datei) {
    std::ifstream in(datei);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Points the temporary folder somewhere else while it lives.
class TemporaryFolderGuard {
public:
    explicit TemporaryFolderGuard(const std::filesystem::path& ordner) {
        if (const char* alt = std::getenv("TMPDIR"))
            previous_ = alt;
        setenv("TMPDIR", ordner.c_str(), 1);
    }
    ~TemporaryFolderGuard() {
        if (previous_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

class DruckenCUPSTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The job folders go below a folder whose path holds a blank.
        tmp = dir / "temp mit Leerzeichen";
        std::filesystem::create_directories(tmp);
        kopien = dir / "Kopien";
        std::filesystem::create_directories(kopien);
        log = dir / "log";
        guard = std::make_unique<TemporaryFolderGuard>(tmp);
    }
    void TearDown() override { guard.reset(); }

    std::string Q(const std::filesystem::path& p) { return Files::ShellQuote(p); }
    // Copies the page file under a new name each time and logs "P"; the delete logs "D".
    std::string KopierBefehl() {
        return "echo P >> " + Q(log) + "; cp ^2 " + Q(kopien) + "/seite-$(ls " + Q(kopien) + " | wc -l).jpg";
    }
    std::unique_ptr<platform::PagePicture> Bild(const std::string& text) {
        auto bild = platform::PagePicture::Create(120, 60, 150);
        bild->Graphics().SetFontName("Sans");
        bild->Graphics().SetTextSize(20);
        bild->Graphics().DrawString(text, 5, 40);
        return bild;
    }
    static bool Weiss(platform::PagePicture& bild) {
        for (int y = 0; y < bild.Height(); ++y)
            for (int x = 0; x < bild.Width(); ++x)
                if (bild.PixelAt(x, y) != platform::RgbColour{255, 255, 255})
                    return false;
        return true;
    }

    testsupport::TempDir dir;
    std::filesystem::path tmp, kopien, log;
    std::unique_ptr<TemporaryFolderGuard> guard;
    TestPreferences prefs{"Test", 2024};
};

TEST_F(DruckenCUPSTest, PrintThenDeleteForEveryPage) {
    prefs->SetCUPSDrucken(KopierBefehl());
    prefs->SetCUPSLoeschen("echo D >> " + Q(log) + "; rm ^1");
    std::filesystem::path ordner;
    {
        Drucken::CUPSAusgabe cups;
        for (const char* seite : {"Eins", "Zwei", "Drei"}) {
            auto bild = Bild(seite);
            cups.DruckeSeiteCUPS("A4", *bild);
            EXPECT_TRUE(Weiss(*bild)) << "the picture is erased for the next page";
            ordner = cups.Ordner();
            EXPECT_FALSE(Files::Exists(ordner / "LinVexaDruck.jpg")) << "the delete command removed the page file";
        }
        ASSERT_FALSE(ordner.empty());
        EXPECT_EQ(ordner.parent_path(), tmp);
        struct stat info {};
        ASSERT_EQ(::stat(ordner.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << "the job's folder is the user's alone";
    }
    EXPECT_FALSE(Files::Exists(ordner)) << "the job's folder goes with the job";
    EXPECT_EQ(Lies(log), "P\nD\nP\nD\nP\nD\n");
    const auto seiten = Files::ListFolder(kopien);
    ASSERT_EQ(seiten.size(), 3u);
    for (const auto& seite : seiten) {
        const auto bytes = Files::ReadAll(seite);
        ASSERT_TRUE(bytes);
        const auto bild = platform::Jpeg::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
        ASSERT_TRUE(bild) << seite;
        EXPECT_EQ(bild->width, 120);
        EXPECT_EQ(bild->height, 60);
    }
}

TEST_F(DruckenCUPSTest, Placeholders) {
    struct Case {
        const char* name;
        std::string drucken;
        std::string erwartet;
    } cases[] = {
        {"the paper name", "echo media=^1 > " + Q(dir / "aus"), "media=Letter\n"},
        {"the program's name", "echo ^P > " + Q(dir / "aus"), "Lin-Vexa\n"},
        {"the page file's path arrives as one word", "ls ^2 | wc -l > " + Q(dir / "aus"), "1\n"},
    };
    for (const auto& c : cases) {
        prefs->SetCUPSDrucken(c.drucken);
        prefs->SetCUPSLoeschen("rm ^1");
        Drucken::CUPSAusgabe cups;
        cups.DruckeSeiteCUPS("Letter", *Bild("x"));
        EXPECT_EQ(Lies(dir / "aus"), c.erwartet) << c.name;
        EXPECT_FALSE(Files::Exists(cups.Ordner() / "LinVexaDruck.jpg")) << c.name;
    }
}

TEST_F(DruckenCUPSTest, EmptyDeleteTemplateLeavesThePageFileToTheNextPage) {
    prefs->SetCUPSDrucken(KopierBefehl());
    prefs->SetCUPSLoeschen("");
    std::filesystem::path ordner;
    {
        Drucken::CUPSAusgabe cups;
        cups.DruckeSeiteCUPS("A4", *Bild("Eins"));
        ordner = cups.Ordner();
        const auto erste = Files::ReadAll(ordner / "LinVexaDruck.jpg");
        ASSERT_TRUE(erste) << "the page file stays";
        cups.DruckeSeiteCUPS("A4", *Bild("Zwei"));
        const auto zweite = Files::ReadAll(ordner / "LinVexaDruck.jpg");
        ASSERT_TRUE(zweite);
        EXPECT_NE(*erste, *zweite) << "the next page replaced it";
        EXPECT_EQ(Files::ListFolder(ordner).size(), 1u);
    }
    EXPECT_EQ(Lies(log), "P\nP\n");
    EXPECT_EQ(Files::ListFolder(kopien).size(), 2u);
    EXPECT_FALSE(Files::Exists(ordner));
}

TEST_F(DruckenCUPSTest, APrintTemplateWithoutThePathStillHasTheFileDeleted) {
    prefs->SetCUPSDrucken("echo P >> " + Q(log));
    prefs->SetCUPSLoeschen("echo D >> " + Q(log) + "; rm ^1");
    Drucken::CUPSAusgabe cups;
    cups.DruckeSeiteCUPS("A4", *Bild("x"));
    EXPECT_EQ(Lies(log), "P\nD\n");
    EXPECT_FALSE(Files::Exists(cups.Ordner() / "LinVexaDruck.jpg"));
}

TEST_F(DruckenCUPSTest, AFailingPrintCommandIsFollowedByTheDelete) {
    prefs->SetCUPSDrucken("kein-solches-programm ^2; exit 3");
    prefs->SetCUPSLoeschen("echo D >> " + Q(log) + "; rm ^1");
    Drucken::CUPSAusgabe cups;
    cups.DruckeSeiteCUPS("A4", *Bild("x"));
    EXPECT_EQ(Lies(log), "D\n");
}

TEST_F(DruckenCUPSTest, APageThatCannotBeWrittenRunsNoCommand) {
    prefs->SetCUPSDrucken("echo P >> " + Q(log));
    prefs->SetCUPSLoeschen("echo D >> " + Q(log) + "; rm ^1");
    Drucken::CUPSAusgabe cups;
    cups.DruckeSeiteCUPS("A4", *Bild("Eins"));
    // Something that is no file now stands where the page file goes.
    std::filesystem::create_directories(cups.Ordner() / "LinVexaDruck.jpg" / "belegt");
    auto bild = Bild("Zwei");
    cups.DruckeSeiteCUPS("A4", *bild);
    EXPECT_EQ(Lies(log), "P\nD\n") << "no command ran for the second page";
    EXPECT_FALSE(Weiss(*bild)) << "the picture keeps its page";
    EXPECT_EQ(Files::ListFolder(cups.Ordner()).size(), 1u) << "no half-written file is left";
}

} // namespace
