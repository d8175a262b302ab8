// The list layout on the recording surface: column positions, page geometry, title rows, prolog lines,
// cell alignments and cuts, and the pages a printer asked for.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/GlobaleDaten.h"
#include "print/Drucken.h"
#include "support/FakeClock.h"
#include "support/TestPreferences.h"

#include "DruckenTestSupport.h"

using drucktest::Lauf;
using Drawn = platform::RecordingGraphics::Drawn;
using platform::gui::Alignment;

namespace {

class DruckenSeiteTest : public ::testing::Test {
protected:
    drucktest::InterfaceFontGuard font;
    TestPreferences prefs{"Test", 2019};
    FakeClock clock{2024, 3, 5};
};

Drucken::Tabelle Zeilen(int anzahl, std::vector<int> breiten = {100, 100}) {
    std::vector<std::string> titel;
    for (std::size_t i = 0; i < breiten.size(); ++i)
        titel.push_back("T" + std::to_string(i));
    Drucken::Tabelle t(titel, breiten);
    for (int r = 0; r < anzahl; ++r)
        t.AddRow({"Z" + std::to_string(r), "W" + std::to_string(r)});
    return t;
}

TEST_F(DruckenSeiteTest, ColumnPositions) {
    struct Case {
        const char* name;
        std::vector<int> breiten;
        std::int64_t f;
        std::int64_t bildschirmGroesse; // 0: the interface size
        int seitenBreite;
        const char* positionen;
    } cases[] = {
        {"each column its screen width plus the gap", {100, 0, 50}, 1, 0, 600, "50,160,170,230"},
        {"scaled by f", {100, 0, 50}, 2, 0, 600, "50,270,290,410"},
        {"columns end at the right edge of the column area", {300, 300, 100}, 1, 0, 600, "50,360,595,595"},
        {"a screen font twice as wide halves the widths", {100}, 1, 20, 600, "50,110"},
        {"halves round away from zero", {5}, 1, 20, 600, "50,63"},
        {"no columns", {}, 1, 0, 600, "50"},
    };
    for (const auto& c : cases) {
        prefs->SetSchriftGroesseBildschirm(c.bildschirmGroesse);
        Lauf l;
        l.f = c.f;
        l.breite = c.seitenBreite;
        auto g = drucktest::Surface(l);
        auto job = drucktest::Job(l);
        Drucken::Tabelle liste(std::vector<std::string>(c.breiten.size(), "T"), c.breiten);
        const std::string pos = job.CalcSpaltenPos(*g, liste, c.f, 10);
        EXPECT_EQ(pos, c.positionen) << c.name;
        EXPECT_DOUBLE_EQ(g->TextSize(), static_cast<double>(10 * c.f)) << c.name << ": the size is set back";
    }
}

TEST_F(DruckenSeiteTest, PositionFieldsOutsideTheTextReadAsZero) {
    EXPECT_EQ(Drucken::GetSpaltenPos("50,160,170", 1), 50);
    EXPECT_EQ(Drucken::GetSpaltenPos("50,160,170", 3), 170);
    EXPECT_EQ(Drucken::GetSpaltenPos("50,160,170", 0), 0);
    EXPECT_EQ(Drucken::GetSpaltenPos("50,160,170", 4), 0);
    EXPECT_EQ(Drucken::GetSpaltenBreite("50,160,170", 1), 110);
    EXPECT_EQ(Drucken::GetSpaltenBreite("50,160,170", 2), 10);
    EXPECT_EQ(Drucken::GetSpaltenBreite("50,160,170", 3), -170);
}

// 600 x 400 at size 10: lines 12 high, border 5. Page 1 has its header at 53 and rows from 65 while
// below 383 (27 rows); later pages have their header at 17 and rows from 29 (30 rows).
TEST_F(DruckenSeiteTest, PageGeometry) {
    const std::vector<std::string> zwei{"Konto: 1000", "Name: Kasse"};
    const std::vector<std::string> keine;
    struct Case {
        const char* name;
        int zeilen;
        const std::vector<std::string>* prolog;
        std::vector<int> zeilenJeSeite;
        int kopf1; // baseline of the column header on page 1
    } cases[] = {
        {"an empty list prints one page", 0, nullptr, {0}, 53},
        {"one page", 5, nullptr, {5}, 53},
        {"the last row fills page 1 exactly: a page without rows follows", 27, nullptr, {27, 0}, 53},
        {"one row more", 28, nullptr, {27, 1}, 53},
        {"page 2 full exactly", 57, nullptr, {27, 30, 0}, 53},
        {"two prolog lines move the header three lines down", 30, &zwei, {24, 6}, 89},
        {"an empty prolog moves it one line down", 1, &keine, {1}, 65},
    };
    for (const auto& c : cases) {
        Lauf l;
        l.prolog = c.prolog;
        auto g = drucktest::DruckeListe(Zeilen(c.zeilen), l);
        ASSERT_EQ(g->Page(), static_cast<int>(c.zeilenJeSeite.size())) << c.name;
        int zeile = 0;
        for (int seite = 1; seite <= g->Page(); ++seite) {
            const auto rows = drucktest::Mit(*g, seite, "Z");
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.zeilenJeSeite[seite - 1])) << c.name << " page " << seite;
            const double erste = seite == 1 ? c.kopf1 + 12 : 29;
            for (std::size_t i = 0; i < rows.size(); ++i, ++zeile) {
                EXPECT_EQ(rows[i].text, "Z" + std::to_string(zeile)) << c.name;
                EXPECT_DOUBLE_EQ(rows[i].y, erste + 12.0 * static_cast<double>(i)) << c.name;
            }
            const auto kopf = drucktest::Mit(*g, seite, "T0");
            ASSERT_EQ(kopf.size(), 1u) << c.name;
            EXPECT_DOUBLE_EQ(kopf[0].y, seite == 1 ? c.kopf1 : 17) << c.name;
            EXPECT_TRUE(kopf[0].bold);
            // Title on page 1 only, at double size centred; the footer on every page.
            EXPECT_EQ(drucktest::Gezeichnet(*g, seite, "Liste") != nullptr, seite == 1) << c.name;
            const auto* fuss = drucktest::Gezeichnet(*g, seite, "Page: " + std::to_string(seite));
            ASSERT_NE(fuss, nullptr) << c.name;
            EXPECT_DOUBLE_EQ(fuss->y, 395);
        }
        EXPECT_EQ(zeile, c.zeilen) << c.name;
        if (c.prolog && !c.prolog->empty()) {
            const auto* label = drucktest::Gezeichnet(*g, 1, "Konto: ");
            const auto* wert = drucktest::Gezeichnet(*g, 1, "1000");
            ASSERT_TRUE(label && wert);
            EXPECT_DOUBLE_EQ(label->y, 59);
            EXPECT_TRUE(label->bold);
            EXPECT_DOUBLE_EQ(label->x, 50);
            EXPECT_DOUBLE_EQ(wert->x, 50 + 7 * 6); // after the label's width in bold
            EXPECT_FALSE(wert->bold);
            EXPECT_DOUBLE_EQ(drucktest::Gezeichnet(*g, 1, "Name: ")->y, 71);
        }
    }
}

TEST_F(DruckenSeiteTest, TitleAndFooter) {
    prefs->SetDatumFormat(0);
    Lauf l;
    l.vonMonat = 1;
    l.vonJahr = 2019;
    l.bisMonat = 12;
    l.bisJahr = 2019;
    auto g = drucktest::DruckeListe(Zeilen(40), l);
    const auto* titel = drucktest::Gezeichnet(*g, 1, "Liste");
    ASSERT_NE(titel, nullptr);
    EXPECT_DOUBLE_EQ(titel->size, 20);
    EXPECT_TRUE(titel->bold);
    EXPECT_DOUBLE_EQ(titel->y, 29); // one line at double size below the border
    EXPECT_DOUBLE_EQ(titel->x, 300 - 5 * 6 * 2 / 2.0);
    const auto* datum = drucktest::Gezeichnet(*g, 2, "05.03.2024");
    ASSERT_NE(datum, nullptr);
    EXPECT_DOUBLE_EQ(datum->x, 50);
    const auto* mitte = drucktest::Gezeichnet(*g, 2, "Test (01 - 12.2019)");
    ASSERT_NE(mitte, nullptr);
    EXPECT_DOUBLE_EQ(mitte->x, 300 - 19 * 5 / 2.0);
    const auto* seite = drucktest::Gezeichnet(*g, 2, "Page: 2");
    ASSERT_NE(seite, nullptr);
    EXPECT_DOUBLE_EQ(seite->x + 7 * 5, 595); // ends one border left of the edge
    for (const auto& d : g->AllDrawn())
        EXPECT_DOUBLE_EQ(d.size, d.text == "Liste" ? 20 : 10) << d.text << ": the size is back after the title";
}

TEST_F(DruckenSeiteTest, FooterPeriods) {
    GlobaleDaten::BuchungsJahr = 2019;
    struct Case {
        std::int64_t vm, vj, bm, bj;
        const char* text;
    } cases[] = {
        {1, 2019, 12, 2019, "01 - 12.2019"},
        {1, 2018, 12, 2019, "01.2018 - 12.2019"},
        {3, 0, 6, 0, "03 - 06.2019"},
        {0, 2018, 0, 2019, "2018 - 2019"},
        {3, 2019, 5, 2019, "03 - 05.2019"},
        {3, 2018, 5, 2019, "03.2018 - 05.2019"},
        {0, 0, 0, 0, ""},
        {-1, -5, 0, -2, ""},
        {0, 5, 0, 0, "05 - "},
        {13, 2019, 0, 2019, " - 2019"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drucken::ZeitraumText(c.vm, c.vj, c.bm, c.bj), c.text)
            << c.vm << "/" << c.vj << "-" << c.bm << "/" << c.bj;
    Lauf l;
    auto g = drucktest::DruckeListe(Zeilen(0), l);
    EXPECT_NE(drucktest::Gezeichnet(*g, 1, "Test"), nullptr) << "no period: the client alone";
}

TEST_F(DruckenSeiteTest, CellAlignmentsAndCuts) {
    // One column 100 wide on screen: 110 on paper, text cut to 100 (20 characters of 5).
    struct Case {
        const char* name;
        Alignment ausrichtung;
        int versatz;
        bool fett;
        std::string text;
        std::vector<std::string> gedruckt;
        double x;
    } cases[] = {
        {"default is left", Alignment::Default, 0, false, "Abc", {"Abc"}, 50},
        {"left", Alignment::Left, 0, false, "Abc", {"Abc"}, 50},
        {"left with its offset", Alignment::Left, 4, false, "Abc", {"Abc"}, 54},
        {"centred within the width less the gap", Alignment::Center, 0, false, "Abc", {"Abc"}, 100 - 7.5},
        {"right ends a gap before the next column", Alignment::Right, 0, false, "Abc", {"Abc"}, 150 - 15},
        {"decimal prints as the screen shows it, right", Alignment::Decimal, 0, false, "1,00", {"1,00"}, 150 - 20},
        {"bold by the cell's own flag", Alignment::Default, 0, true, "Abc", {"Abc"}, 50},
        {"too long: cut with dots",
         Alignment::Default,
         0,
         false,
         std::string(25, 'x'),
         {std::string(17, 'x') + "..."},
         50},
        {"the offset narrows the cut",
         Alignment::Left,
         10,
         false,
         std::string(20, 'x'),
         {std::string(15, 'x') + "..."},
         60},
        {"right and cut", Alignment::Right, 0, false, std::string(25, 'y'), {std::string(17, 'y') + "..."}, 50},
    };
    for (const auto& c : cases) {
        Drucken::Tabelle liste({"T"}, {100});
        liste.AddRow({c.text});
        liste.At(0, 0).ausrichtung = c.ausrichtung;
        liste.At(0, 0).versatz = c.versatz;
        liste.At(0, 0).fett = c.fett;
        auto g = drucktest::DruckeListe(liste, Lauf{});
        std::vector<std::string> texte;
        const Drawn* zelle = nullptr;
        for (const auto& d : g->DrawnOn(1))
            if (d.y == 65) {
                texte.push_back(d.text);
                zelle = &d;
            }
        EXPECT_EQ(texte, c.gedruckt) << c.name;
        if (zelle && !c.gedruckt.empty()) {
            EXPECT_DOUBLE_EQ(zelle->x, c.x) << c.name;
            EXPECT_EQ(zelle->bold, c.fett) << c.name;
        }
    }
}

TEST_F(DruckenSeiteTest, NarrowAndHiddenColumnsPrintNothing) {
    // A column of width 0 is a gap of 10; columns past the right edge have no width at all.
    Drucken::Tabelle liste({"Eins", "Null", "Zwei", "Weit", "Drau"}, {40, 0, 40, 600, 40});
    liste.AddRow({"a", "b", "c", "d", "e"});
    auto g = drucktest::DruckeListe(liste, Lauf{});
    std::vector<std::string> gedruckt;
    for (const auto& d : g->DrawnOn(1))
        if (d.y == 53 || d.y == 65)
            gedruckt.push_back(d.text);
    EXPECT_EQ(gedruckt, (std::vector<std::string>{"Eins", "Zwei", "Weit", "a", "c", "d"}));
}

TEST_F(DruckenSeiteTest, TitleRows) {
    // Five columns of 60 on paper: 50, 110, 170, 230, 290, 350.
    const std::string lang = "Alpha Beta Gamma Delta"; // 132 wide in bold, 110 plain
    using Gedruckt = std::vector<std::tuple<std::string, double, bool>>;
    struct Case {
        const char* name;
        bool titelZeilen;
        std::vector<std::string> zellen;
        Gedruckt gedruckt; // text, x, bold
    } cases[] = {
        {"to the right: the text of column 0 runs over columns 0 to 3",
         true,
         {lang, "b", "c", "d", "e", "0", "3"},
         {{lang, 50, true}, {"e", 290, true}}},
        {"to the left: the text of column 3 ends at its right edge, reaching back to column 1",
         true,
         {"a", "b", "c", lang, "e", "3", "1"},
         {{"a", 50, true}, {lang, 280 - 22 * 6, true}, {"e", 290, true}}},
        {"with the flag off the row prints cell by cell with its own flags",
         false,
         {"a", "b", "c", lang, "e", "3", "1"},
         {{"a", 50, false}, {"b", 110, false}, {"c", 170, false}, {"Alpha B...", 230, false}, {"e", 290, false}}},
        {"an empty first hidden cell is an ordinary row",
         true,
         {"a", "b", "c", lang, "e", "", "3"},
         {{"a", 50, false}, {"b", 110, false}, {"c", 170, false}, {"Alpha B...", 230, false}, {"e", 290, false}}},
        {"a run past the last column is as wide as the columns there are",
         true,
         {"a", "b", "c", lang, "e", "3", "9"},
         {{"a", 50, true}, {"b", 110, true}, {"c", 170, true}, {"Alpha Beta Gamma ...", 230, true}}},
    };
    for (const auto& c : cases) {
        Drucken::Tabelle liste({"A", "B", "C", "D", "E"}, {50, 50, 50, 50, 50});
        liste.AddRow(c.zellen);
        Lauf l;
        l.titelZeilen = c.titelZeilen;
        auto g = drucktest::DruckeListe(liste, l);
        Gedruckt gedruckt;
        for (const auto& d : g->DrawnOn(1))
            if (d.y == 65)
                gedruckt.emplace_back(d.text, d.x, d.bold);
        EXPECT_EQ(gedruckt, c.gedruckt) << c.name;
    }
}

TEST_F(DruckenSeiteTest, PrinterPageRange) {
    Lauf l;
    l.erste = 2;
    l.letzte = 3;
    auto g = drucktest::DruckeListe(Zeilen(200), l);
    ASSERT_EQ(g->Page(), 2) << "pages 2 and 3 only, the job ends after page 3";
    EXPECT_EQ(drucktest::Mit(*g, 1, "Z").front().text, "Z27") << "the rows of page 1 are counted, not drawn";
    EXPECT_EQ(drucktest::Mit(*g, 2, "Z").front().text, "Z57");
    EXPECT_NE(drucktest::Gezeichnet(*g, 1, "Page: 2"), nullptr);
    EXPECT_NE(drucktest::Gezeichnet(*g, 2, "Page: 3"), nullptr);
    EXPECT_NE(drucktest::Gezeichnet(*g, 1, "T0"), nullptr) << "each page its own header";
    EXPECT_EQ(drucktest::Gezeichnet(*g, 1, "Liste"), nullptr);
}

TEST_F(DruckenSeiteTest, ABorderThatLeavesNoRoomEndsTheJob) {
    for (auto ziel : {Drucken::Ziel::PDF, Drucken::Ziel::CUPS, Drucken::Ziel::Drucker}) {
        Lauf l;
        l.ziel = ziel;
        l.rand = 190; // rows would start at 250, below the last usable line at 198
        auto g = drucktest::DruckeListe(Zeilen(5), l);
        EXPECT_TRUE(drucktest::Mit(*g, 1, "Z").empty());
        EXPECT_NE(drucktest::Gezeichnet(*g, 1, "Page: 1"), nullptr);
        EXPECT_EQ(drucktest::Gezeichnet(*g, 1, "Page: 2"), nullptr);
    }
}

TEST_F(DruckenSeiteTest, TheStopChordEndsAfterTheCurrentPage) {
    Lauf l;
    auto g = drucktest::Surface(l);
    auto job = drucktest::Job(l);
    int gefragt = 0;
    job.stop = [&] { return ++gefragt == 2; };
    job.DruckeListeDokument("Liste", nullptr, Zeilen(200), 1, "", nullptr, *g, nullptr, 0, 0, 0, 0, false, false, false,
                            10);
    EXPECT_EQ(g->Page(), 2);
    EXPECT_TRUE(job.Abgebrochen);
}

TEST_F(DruckenSeiteTest, WatermarkOnPrinterAndPicturePages) {
    Lauf l;
    l.wasserzeichen = true;
    auto g = drucktest::DruckeListe(Zeilen(3), l);
    const std::string t = Drucken::ResWasserzeichen();
    const double w = static_cast<double>(t.size()) * 20; // 40 characters at size 40
    std::vector<Drawn> zeichen;
    std::size_t letztes = 0;
    const auto& alle = g->AllDrawn();
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].text == t) {
            zeichen.push_back(alle[i]);
            letztes = i;
        }
    ASSERT_FALSE(zeichen.empty());
    EXPECT_EQ(letztes + 1, zeichen.size()) << "drawn first, beneath every other text";
    for (const auto& d : zeichen) {
        EXPECT_DOUBLE_EQ(d.size, 40);
        EXPECT_EQ(d.colour, (platform::RgbColour{225, 225, 225}));
        EXPECT_GE(d.x, -w);
        EXPECT_LT(d.x, 600);
    }
    EXPECT_DOUBLE_EQ(zeichen[0].x, 0);
    EXPECT_DOUBLE_EQ(zeichen[0].y, 40);
    EXPECT_DOUBLE_EQ(zeichen[1].y, 120) << "rows two text sizes apart";
    EXPECT_LT(zeichen[1].x, 0) << "the next row starts left of the edge";
    std::set<double> zeilen;
    for (const auto& d : zeichen)
        zeilen.insert(d.y);
    EXPECT_EQ(zeilen, (std::set<double>{40, 120, 200, 280, 360}));
    for (std::size_t i = zeichen.size(); i < alle.size(); ++i) {
        EXPECT_EQ(alle[i].colour, platform::RgbColour{}) << alle[i].text;
        EXPECT_NE(alle[i].size, 40) << alle[i].text;
    }
}

TEST_F(DruckenSeiteTest, WatermarkOnPdfPages) {
    drucktest::RecordingPdf pdf;
    pdf.SetFont("Courier", "", 10);
    pdf.AddPage();
    Lauf l;
    l.wasserzeichen = true;
    l.ziel = Drucken::Ziel::PDF;
    auto g = drucktest::DruckeListe(Zeilen(40), l, &pdf);
    const std::string t = Drucken::ResWasserzeichen();
    std::vector<drucktest::RecordingPdf::Geschrieben> zeichen;
    for (const auto& s : pdf.texte)
        if (s.text == t)
            zeichen.push_back(s);
    ASSERT_EQ(pdf.PageNo(), 2);
    // One row of small copies along the top: size 5, 100 units each, at 0, 100, ... 500 on both pages.
    ASSERT_EQ(zeichen.size(), 12u);
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        EXPECT_DOUBLE_EQ(zeichen[i].y, 5);
        EXPECT_DOUBLE_EQ(zeichen[i].x, 100.0 * static_cast<double>(i % 6));
        EXPECT_EQ(zeichen[i].seite, i < 6 ? 1 : 2);
    }
    EXPECT_TRUE(g->AllDrawn().empty()) << "on the PDF target the surface only measures";
}

} // namespace
