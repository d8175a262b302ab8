// The vCard reader over files of versions 2.1 (Mac Roman), 3.0 and 4.0 (UTF-8) and over the subset's
// rules line by line.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"
#include "ui/vCard.h"

namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(LINVEXA_TEST_DATA) / "vcard" / name;
}

struct Expected {
    std::string name, street, city, zip, tel;
};

void ExpectCard(const vCard& c, const Expected& e, const std::string& what) {
    EXPECT_EQ(c.FullName, e.name) << what;
    EXPECT_EQ(c.WorkAddress, e.street) << what;
    EXPECT_EQ(c.WorkCity, e.city) << what;
    EXPECT_EQ(c.WorkZip, e.zip) << what;
    EXPECT_EQ(c.WorkTel, e.tel) << what;
}

} // namespace

TEST(vCardFiles, ReadsVersions21And30And40) {
    struct Case {
        std::string file;
        Expected e;
    };
    const Case cases[] = {
        // Mac Roman bytes of an old address book; the work address and phone win over the home ones.
        {"v21-macroman.vcf", {"Jürgen Müller", "Hauptstraße 1", "München", "80331", "089-1234"}},
        // UTF-8 stays UTF-8: "Müller" is not turned into two Mac Roman characters.
        {"v30-utf8.vcf", {"Anna Müller", "Main Street 1", "Springfield", "12345", "555-9876"}},
        // LF line ends, no line break after the last line, a home address only, a "tel:" address.
        {"v40-utf8.vcf", {"Zöe Åström", "Birkenvägen 3", "Malmö", "211 45", "+46-40-123456"}},
    };
    for (const Case& c : cases) {
        vCard card;
        EXPECT_TRUE(card.ParseCard(Fixture(c.file))) << c.file;
        ExpectCard(card, c.e, c.file);
    }
}

TEST(vCardFiles, MissingUnreadableAndOtherFiles) {
    vCard card;
    EXPECT_FALSE(card.ParseCard(std::nullopt));
    EXPECT_FALSE(card.ParseCard(Fixture("does-not-exist.vcf")));
    EXPECT_FALSE(card.ParseCard(Fixture("not-a-card.txt")));
    testsupport::TempDir dir;
    EXPECT_FALSE(card.ParseCard(dir.path())) << "a folder is no file";
}

TEST(vCardLines, SubsetRules) {
    struct Case {
        std::string what, text;
        bool begin;
        Expected e;
    };
    const Case cases[] = {
        {"example",
         "BEGIN:VCARD\nN:Sample;Anna;;;\nFN:Anna Sample\nADR;TYPE=WORK:;;Main Street 1;Springfield;;12345;USA\n"
         "TEL;TYPE=WORK:555-1234\nEND:VCARD\n",
         true,
         {"Anna Sample", "Main Street 1", "Springfield", "12345", "555-1234"}},
        {"empty given name", "BEGIN:VCARD\nN:Company;;;;\n", true, {" Company", "", "", "", ""}},
        {"FN before N: N wins", "BEGIN:VCARD\nFN:Formatted\nN:Family;Given\n", true, {"Given Family", "", "", "", ""}},
        {"home then work",
         "BEGIN:V\nADR;TYPE=HOME:;;H;HC;;1\nADR;TYPE=WORK:;;W;WC;;2\n",
         true,
         {"", "W", "WC", "2", ""}},
        {"work then home",
         "BEGIN:V\nADR;TYPE=WORK:;;W;WC;;2\nADR;TYPE=HOME:;;H;HC;;1\n",
         true,
         {"", "W", "WC", "2", ""}},
        {"two homes", "BEGIN:V\nADR;TYPE=HOME:;;H1;C1;;1\nADR;TYPE=HOME:;;H2;C2;;2\n", true, {"", "H1", "C1", "1", ""}},
        {"address without parameters", "BEGIN:V\nADR:;;Street;Town;;Code;Country\n", true, {"", "", "", "", ""}},
        {"untyped address", "BEGIN:V\nADR;PREF:;;Street;Town;;Code\n", true, {"", "", "", "", ""}},
        {"cell phone", "BEGIN:V\nTEL;TYPE=CELL:555-1234\n", true, {"", "", "", "", ""}},
        {"home phone while empty", "BEGIN:V\nTEL;TYPE=HOME:1\nTEL;TYPE=HOME:2\n", true, {"", "", "", "", "1"}},
        {"work phone replaces",
         "BEGIN:V\nTEL;TYPE=HOME:1\nTEL;TYPE=WORK:2\nTEL;TYPE=HOME:3\n",
         true,
         {"", "", "", "", "2"}},
        {"lower case",
         "begin:vcard\nfn:Anna Sample\nadr;type=work:;;s;c;;z\ntel;type=work:9\n",
         true,
         {"Anna Sample", "s", "c", "z", "9"}},
        {"group prefix",
         "BEGIN:V\nitem1.FN:Anna Sample\nitem1.ADR;type=WORK:;;Main Street 1;Springfield;;12345;USA\n",
         true,
         {"", "Main Street 1", "Springfield", "12345", ""}},
        {"control characters stripped", "BEGIN:V\nFN:An\tna\x01 S\n", true, {"Anna S", "", "", "", ""}},
        {"one trailing semicolon of FN", "BEGIN:V\nFN:Name;;\n", true, {"Name;", "", "", "", ""}},
        {"no BEGIN", "FN:Someone\nTEL;TYPE=WORK:1\n", false, {"Someone", "", "", "", "1"}},
        {"missing components", "BEGIN:V\nADR;TYPE=WORK:;;OnlyStreet\n", true, {"", "OnlyStreet", "", "", ""}},
        {"CR line ends, no final break", "BEGIN:V\rFN:A\r\nTEL;TYPE=WORK:7", true, {"A", "", "", "", "7"}},
        {"folded lines are not joined", "BEGIN:V\nFN:Anna\n  Sample\n", true, {"Anna", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        vCard card;
        EXPECT_EQ(card.ParseBytes(c.text), c.begin) << c.what;
        ExpectCard(card, c.e, c.what);
    }
}

TEST(vCardLines, SeveralCardsActOnTheSameValues) {
    vCard card;
    ASSERT_TRUE(card.ParseBytes("BEGIN:VCARD\nFN:First\nTEL;TYPE=WORK:1\nEND:VCARD\n"
                                "BEGIN:VCARD\nFN:Second\nEND:VCARD\n"));
    EXPECT_EQ(card.FullName, "Second");
    EXPECT_EQ(card.WorkTel, "1");
    card.Constructor();
    EXPECT_EQ(card.FullName, "");
    EXPECT_EQ(card.WorkTel, "1") << "the constructor empties four of the five values";
}

TEST(vCardBytes, WhatIsNoCardIsNotRead) {
    const std::string karte = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Karl\r\nEND:VCARD\r\n";
    const struct {
        std::string bytes;
        bool gelesen;
        const char* what;
    } cases[] = {
        {karte, true, "a card"},
        {"", false, "empty"},
        {"FN:Karl\r\n", false, "no BEGIN line"},
        {karte + std::string(1, '\0'), false, "a NUL byte: binary"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + karte, false, "a picture"},
        {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:M\xfcller\r\n", false, "a 3.0 card that is not UTF-8"},
        {"BEGIN:VCARD\r\nFN:M\xfcller\r\n", false, "no version and not UTF-8"},
        {"BEGIN:VCARD\r\nVERSION: 2.1\r\nFN:M\x9fller\r\n", true, "a 2.1 card in Mac Roman"},
        {karte + std::string(vCard::kMaxBytes - karte.size(), ' '), true, "exactly the limit"},
        {karte + std::string(vCard::kMaxBytes - karte.size() + 1, ' '), false, "one byte over the limit"},
    };
    for (const auto& c : cases) {
        vCard card;
        EXPECT_EQ(card.ParseBytes(c.bytes), c.gelesen) << c.what;
    }
    vCard card;
    ASSERT_TRUE(card.ParseBytes("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:M\x9fller\r\n"));
    EXPECT_EQ(card.FullName, "M\xc3\xbcller");
}

TEST(vCardFiles, ALargeFileIsRefusedBeforeItIsRead) {
    testsupport::TempDir dir;
    const auto p = dir.path() / "gross.vcf";
    {
        std::ofstream out(p, std::ios::binary);
        out << "BEGIN:VCARD\r\nFN:Gross\r\n";
        out << std::string(vCard::kMaxBytes, 'x');
    }
    vCard card;
    EXPECT_FALSE(card.ParseCard(p));
    EXPECT_EQ(card.FullName, "");
}

TEST(vCardFields, GetAdressFillsTheEditorsFieldsInItsOrder) {
    RequireDisplay();
    platform::gui::Window w(platform::gui::Window::Kind::Document, 200, 200);
    auto& name = w.Add<platform::gui::TextField>("Name", {0, 0, 100, 20});
    auto& street = w.Add<platform::gui::TextField>("Strasse", {0, 20, 100, 20});
    auto& zip = w.Add<platform::gui::TextField>("PLZ", {0, 40, 100, 20});
    auto& city = w.Add<platform::gui::TextField>("Ort", {0, 60, 100, 20});
    auto& phone = w.Add<platform::gui::TextField>("Telefon", {0, 80, 100, 20});
    vCard card;
    ASSERT_TRUE(card.ParseCard(Fixture("v30-utf8.vcf")));
    card.GetAdress(name, street, zip, city, phone);
    EXPECT_EQ(name.Text(), "Anna Müller");
    EXPECT_EQ(street.Text(), "Main Street 1");
    EXPECT_EQ(zip.Text(), "12345") << "the third field gets the postcode";
    EXPECT_EQ(city.Text(), "Springfield");
    EXPECT_EQ(phone.Text(), "555-9876");
}
