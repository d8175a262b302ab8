// Protocol texts on the recording surface: line breaks, wrapping at blanks and inside long words,
// dropped blanks, the extra page, and pages with no room.

#include <gtest/gtest.h>

#include "print/Drucken.h"
#include "support/FakeClock.h"
#include "support/TestPreferences.h"

#include "DruckenTestSupport.h"

using drucktest::Lauf;

namespace {

class DruckenProtokollTest : public ::testing::Test {
protected:
    drucktest::InterfaceFontGuard font;
    TestPreferences prefs{"Test", 2019};
    FakeClock clock{2024, 3, 5};

    // The protocol on a page of the width; lines drawn per page as text and baseline.
    std::unique_ptr<platform::RecordingGraphics> Drucke(const std::string& text, Lauf l) {
        auto g = drucktest::Surface(l);
        auto job = drucktest::Job(l);
        job.DruckeProtokollDokument("Protokoll", text, "", nullptr, *g, nullptr, false);
        return g;
    }
    // The text lines of a page: everything but title, date, client and page number.
    static std::vector<std::pair<std::string, double>> Zeilen(const platform::RecordingGraphics& g, int seite) {
        std::vector<std::pair<std::string, double>> result;
        for (const auto& d : g.DrawnOn(seite))
            if (d.text != "Protokoll" && d.y < 371)
                result.emplace_back(d.text, d.y);
        return result;
    }
};

using ZeilenListe = std::vector<std::pair<std::string, double>>;

TEST_F(DruckenProtokollTest, BreaksAndWrapping) {
    // 200 wide: 145 available between the margins, 29 characters of 5.
    struct Case {
        const char* name;
        std::string text;
        ZeilenListe zeilen; // page 1, first line at 65
    } cases[] = {
        {"an empty text: no lines", "", {}},
        {"carriage return", "A\rB", {{"A", 65}, {"B", 77}}},
        {"two carriage returns leave an empty line", "A\r\rB", {{"A", 65}, {"B", 89}}},
        {"CR LF is one break", "A\r\nB", {{"A", 65}, {"B", 77}}},
        {"line feed", "A\nB\n", {{"A", 65}, {"B", 77}}},
        {"a last line of one character", "AB\rC", {{"AB", 65}, {"C", 77}}},
        {"wrapped at the last blank that lets the line fit",
         "aaaa bbbb cccc dddd eeee ffff gggg",
         {{"aaaa bbbb cccc dddd eeee ffff", 65}, {"gggg", 77}}},
        {"blanks at the break are dropped",
         "aaaa bbbb cccc dddd eeee ffff   gggg",
         {{"aaaa bbbb cccc dddd eeee ffff", 65}, {"gggg", 77}}},
        {"a word wider than the line is broken between characters",
         std::string(40, 'x') + " y",
         {{std::string(29, 'x'), 65}, {std::string(11, 'x') + " y", 77}}},
        {"blanks that start a line are not printed", "A\r   B  C", {{"A", 65}, {"B  C", 77}}},
        {"tabs and other characters are text", "a\tb", {{"a\tb", 65}}},
    };
    for (const auto& c : cases) {
        Lauf l;
        l.breite = 200;
        auto g = Drucke(c.text, l);
        EXPECT_EQ(g->Page(), 1) << c.name;
        EXPECT_EQ(Zeilen(*g, 1), c.zeilen) << c.name;
        EXPECT_NE(drucktest::Gezeichnet(*g, 1, "Protokoll"), nullptr) << c.name;
        EXPECT_NE(drucktest::Gezeichnet(*g, 1, "Page: 1"), nullptr) << c.name;
    }
}

TEST_F(DruckenProtokollTest, Pages) {
    // Page 1 holds 26 lines (65 to 365), later pages 29 (29 to 365).
    auto text = [](int n) {
        std::string t;
        for (int i = 0; i < n; ++i)
            t += (i ? "\r" : "") + std::string("L") + std::to_string(i);
        return t;
    };
    struct Case {
        const char* name;
        int zeilen;
        std::vector<std::size_t> jeSeite;
    } cases[] = {
        {"one page", 3, {3}},
        {"the last line takes the last baseline: a page with only its frame follows", 26, {26, 0}},
        {"one more", 27, {26, 1}},
        {"three pages", 60, {26, 29, 5}},
    };
    for (const auto& c : cases) {
        auto g = Drucke(text(c.zeilen), Lauf{});
        ASSERT_EQ(g->Page(), static_cast<int>(c.jeSeite.size())) << c.name;
        for (int s = 1; s <= g->Page(); ++s) {
            const auto zeilen = drucktest::Mit(*g, s, "L");
            EXPECT_EQ(zeilen.size(), c.jeSeite[s - 1]) << c.name << " page " << s;
            if (!zeilen.empty()) {
                EXPECT_DOUBLE_EQ(zeilen.front().y, s == 1 ? 65 : 29) << c.name;
            }
            EXPECT_NE(drucktest::Gezeichnet(*g, s, "Page: " + std::to_string(s)), nullptr) << c.name;
        }
        EXPECT_EQ(drucktest::Mit(*g, 2, "Protokoll").size(), 0u) << "the title on page 1 only";
    }
}

TEST_F(DruckenProtokollTest, PrinterPageRange) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "L" + std::to_string(i) + "\r";
    Lauf l;
    l.erste = 2;
    l.letzte = 3;
    auto g = Drucke(text, l);
    ASSERT_EQ(g->Page(), 2);
    EXPECT_EQ(drucktest::Mit(*g, 1, "L").front().text, "L26");
    EXPECT_EQ(drucktest::Mit(*g, 2, "L").front().text, "L55");
    EXPECT_EQ(drucktest::Mit(*g, 2, "L").back().text, "L83");
    EXPECT_EQ(drucktest::Gezeichnet(*g, 1, "Protokoll"), nullptr);
}

TEST_F(DruckenProtokollTest, AWidthThatHoldsNoCharacterPrintsOnePerLine) {
    Lauf l;
    l.breite = 60;
    l.rand = 6; // 4 units between the margins, a character takes 5
    auto g = Drucke("abc", l);
    EXPECT_EQ(Zeilen(*g, 1), (ZeilenListe{{"a", 66}, {"b", 78}, {"c", 90}}));
}

TEST_F(DruckenProtokollTest, ABorderThatLeavesNoRoomEndsTheJob) {
    for (auto ziel : {Drucken::Ziel::PDF, Drucken::Ziel::CUPS, Drucken::Ziel::Drucker}) {
        Lauf l;
        l.ziel = ziel;
        l.rand = 200;
        auto g = Drucke("A\rB\rC", l);
        EXPECT_EQ(g->Page(), 1);
        EXPECT_TRUE(drucktest::Mit(*g, 1, "A").empty());
        EXPECT_EQ(drucktest::Gezeichnet(*g, 1, "Page: 2"), nullptr);
    }
}

TEST(WortStreichen, DropsTheLastWordAndItsBlank) {
    EXPECT_EQ(Drucken::WortStreichen("eins zwei drei"), "eins zwei");
    EXPECT_EQ(Drucken::WortStreichen("eins zwei "), "eins zwei");
    EXPECT_EQ(Drucken::WortStreichen("eins  zwei"), "eins ");
    EXPECT_EQ(Drucken::WortStreichen("eins"), "");
    EXPECT_EQ(Drucken::WortStreichen(""), "");
}

} // namespace
