// Rows of the documents list: what each command puts into the eleven cells, what a dropped text becomes,
// and the button and keyboard rules.

#include <gtest/gtest.h>

#include "support/FakeList.h"
#include "ui/DokuListe.h"

using testsupport::FakeList;

namespace {

std::vector<std::string> Cells(const FakeList& l, int r) {
    std::vector<std::string> out;
    for (int c = 0; c <= 10; ++c)
        out.push_back(l.Cell(r, c));
    return out;
}

} // namespace

TEST(DokuListeTest, RowsOfTheThreeKinds) {
    FakeList l;
    l.SetColumnCount(3);
    l.sortedColumn = 1;
    DokuListe::AddNeueZeile(l, DokuListe::NeuerLink("11", "M", "Site", "see there", "www.example.org"));
    DokuListe::AddNeueZeile(l, DokuListe::NeueDatei("12", "M", "Lease.pdf", "/home/a/Lease.pdf", "/home/a/Lease.pdf"));
    DokuListe::AddNeueZeile(l, DokuListe::NeueNotiz("13", "M", "Two\nlines", "first\nsecond", "{\\rtf1 a\n\\par b}"));
    EXPECT_EQ(Cells(l, 0), (std::vector<std::string>{"URL", "Site", "see there", "11", "M", "1", "", "",
                                                     "www.example.org", "", ""}));
    EXPECT_EQ(Cells(l, 1), (std::vector<std::string>{"File", "Lease.pdf", "/home/a/Lease.pdf", "12", "M", "2",
                                                     "/home/a/Lease.pdf", "/home/a/Lease.pdf", "", "", ""}));
    EXPECT_EQ(Cells(l, 2), (std::vector<std::string>{"Notice", "Twolines", "firstsecond", "13", "M", "3", "", "", "",
                                                     "", "{\\rtf1 a\\par b}"}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(l.CellCheck(r, DokuListe::kGeaendert)) << "added rows carry the changed mark";
        EXPECT_EQ(l.GetCellType(r, DokuListe::kGeaendert), FakeList::Type::CheckBox);
    }
    EXPECT_EQ(l.sortedColumn, 1) << "the sort column is given back";
    EXPECT_TRUE(DokuListe::TextEditierbar(l, 0));
    EXPECT_TRUE(DokuListe::TextEditierbar(l, 1));
    EXPECT_FALSE(DokuListe::TextEditierbar(l, 2));

    DokuListe::Dokument odd;
    odd.art = 4;
    DokuListe::AddDokumentZeile(l, odd, false);
    EXPECT_EQ(l.Cell(3, 0), "") << "an unknown kind has no name";
    EXPECT_FALSE(l.CellCheck(3, DokuListe::kGeaendert));
    EXPECT_TRUE(DokuListe::TextEditierbar(l, 3));
    const DokuListe::Dokument back = DokuListe::DokumentAusZeile(l, 1);
    EXPECT_EQ(back.art, 2);
    EXPECT_EQ(back.pfadShell, "/home/a/Lease.pdf");
}

TEST(DokuListeTest, DroppedTexts) {
    struct Case {
        std::string text;
        std::int64_t art;
        std::string titel, textfeld, url;
    };
    const Case cases[] = {
        {"www.example.org", 1, "www.example.org", "www.example.org", "www.example.org"},
        {"http://abcdef", 1, "", "http://abcdef", "http://abcdef"}, // too short for a title
        {"HTTPS://Example.org/path/x", 1, "Example.org", "HTTPS://Example.org/path/x", "HTTPS://Example.org/path/x"},
        {" www.example.org", 3, " www.example.org", " www.example.org", ""},
        {"line one\nline two\nline three", 3, "line oneline twoli", "line oneline twoline three", ""},
        {"short", 3, "short", "short", ""},
    };
    for (const Case& c : cases) {
        const DokuListe::Dokument d = DokuListe::DokumentAusText("1", "M", c.text);
        EXPECT_EQ(d.art, c.art) << c.text;
        EXPECT_EQ(d.titel, c.titel) << c.text;
        EXPECT_EQ(d.textfeld, c.textfeld) << c.text;
        EXPECT_EQ(d.url, c.url) << c.text;
        EXPECT_EQ(d.textStyled, "") << c.text;
    }
}

TEST(DokuListeTest, ButtonsAndKeys) {
    EXPECT_FALSE(DokuListe::DimButtons(0).loeschen);
    EXPECT_FALSE(DokuListe::DimButtons(0).oeffnen);
    EXPECT_TRUE(DokuListe::DimButtons(1).loeschen);
    EXPECT_TRUE(DokuListe::DimButtons(1).oeffnen);
    EXPECT_TRUE(DokuListe::DimButtons(2).loeschen);
    EXPECT_FALSE(DokuListe::DimButtons(2).oeffnen);
    for (char c : {29, 30, 31})
        EXPECT_TRUE(DokuListe::PfeilTaste(std::string(1, c)));
    EXPECT_FALSE(DokuListe::PfeilTaste(std::string(1, 28)));
    EXPECT_FALSE(DokuListe::PfeilTaste("f"));
}
