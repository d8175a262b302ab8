// The rules behind the PDF and CUPS settings dialogs.

#include <gtest/gtest.h>

#include "print/DruckEinstellungen.h"
#include "print/Drucken.h"

namespace E = DruckEinstellungen;

namespace {

TEST(DruckEinstellungen, NumbersFromAnyText) {
    struct Case {
        const char* text;
        std::int64_t ganz;
        double wert;
    } cases[] = {
        {"20", 20, 20},   {"50.7", 50, 50.7},   {"1190.9", 1190, 1190.9},
        {"-5", -5, -5},   {"abc", 0, 0},        {"", 0, 0},
        {"  12", 12, 12}, {"12 Pixel", 12, 12}, {"+3", 3, 3},
        {"2.5", 2, 2.5},  {"-0.5", 0, -0.5},    {"1e3", 1, 1},
        {"7,5", 7, 7},    {".5", 0, 0.5},       {"99999999999999999999999", 0, 1e23},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::GanzZahl(c.text), c.ganz) << c.text;
        EXPECT_DOUBLE_EQ(E::ZahlWert(c.text), c.wert) << c.text;
    }
}

TEST(DruckEinstellungen, CopiesArrows) {
    struct Case {
        const char *text, *hoch, *runter;
    } cases[] = {
        {"1", "2", "1"}, {"abc", "1", "1"}, {"2.5", "3.5", "1.5"}, {"", "1", "1"}, {"-4", "-3", "1"}, {"10", "11", "9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::AnzahlHoch(c.text), c.hoch) << c.text;
        EXPECT_EQ(E::AnzahlRunter(c.text), c.runter) << c.text;
    }
    EXPECT_EQ(E::GanzZahl(E::AnzahlHoch("2.5")), 3) << "3.5 copies are 3";
}

TEST(DruckEinstellungen, PositionsOfTheMenus) {
    const char* papier[] = {"a3", "a4", "a5", "letter", "legal"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(E::PDFPapierformat(i), papier[i]);
    EXPECT_FALSE(E::PDFPapierformat(5));
    EXPECT_FALSE(E::PDFPapierformat(-1));
    EXPECT_EQ(E::PDFAusrichtung(0), "p");
    EXPECT_EQ(E::PDFAusrichtung(1), "l");
    EXPECT_FALSE(E::PDFAusrichtung(2));
    EXPECT_EQ(E::CUPSPapier(0), "A4");
    EXPECT_EQ(E::CUPSPapier(1), "Letter");
    EXPECT_FALSE(E::CUPSPapier(2));
    EXPECT_EQ(E::CUPSSkalierfaktor(0), 2);
    EXPECT_EQ(E::CUPSSkalierfaktor(2), 8);
    EXPECT_EQ(E::CUPSAufloesung(1), 300);
    EXPECT_FALSE(E::CUPSAufloesung(3));
    EXPECT_EQ(E::ListenEintraege("DIN A4\rLetter"), (std::vector<std::string>{"DIN A4", "Letter"}));
    EXPECT_EQ(E::ListenEintraege("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(DruckEinstellungen, PagePictureSizes) {
    struct Case {
        int papier, aufloesung;
        std::int64_t links, rand, breite, hoehe;
    } cases[] = {
        {0, 0, 100, 10, 1190, 1684}, // 72/75 of DIN A4 at 150 dpi
        {1, 2, 400, 40, 4896, 6336}, {0, 1, 200, 20, 2380, 3368}, {5, 1, 200, 20, 0, 0}, {0, 7, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto d = E::CUPSDetailWerte(c.papier, c.aufloesung);
        EXPECT_EQ(d.links, c.links);
        EXPECT_EQ(d.rand, c.rand);
        EXPECT_EQ(d.breite, c.breite);
        EXPECT_EQ(d.hoehe, c.hoehe);
    }
}

TEST(DruckEinstellungen, PrinterFactorIsHeldAt600Dpi) {
    struct Case {
        std::int64_t h, v, f;
    } cases[] = {{600, 600, 8}, {360, 360, 5}, {1200, 1200, 8}, {300, 600, 8}, {72, 72, 1}, {150, 100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Drucken::DruckerFaktor(c.h, c.v), c.f) << c.h << " x " << c.v;
}

} // namespace
