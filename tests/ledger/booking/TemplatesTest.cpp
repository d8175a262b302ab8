// Booking templates on both backends: what a save stores per mode, the replace of the lowest identifier
// of a text with its rows, letter case making different templates, the menu order with ties by number,
// and a save that fails at any statement leaving everything as it was.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GlobaleDaten.h"
#include "ledger/booking/BookingTemplates.h"
#include "support/DBFixture.h"

namespace {

using namespace BookingTemplates;

class TemplatesTest : public testsupport::DBFixture {
protected:
    Vorlage Split(const std::string& text) {
        Vorlage v;
        v.textfeld = text;
        v.sollKto = "1390";
        v.habenKto = "1200";
        v.betrag = "1.190,00";
        v.steuerSchl = "U19";
        v.sollSplitt = true;
        v.splittZeilen = {{"4100", "Heizung", "", "V19", "500,00", "79,83", "a"},
                          {"4200", "Wasser", "7", "", "690,00", "", "b"}};
        v.mehrfachKonten = {"10001"}; // not stored: no multiple mode
        return v;
    }
    std::int64_t Zeilen(const std::string& tabelle) { return CountRows(tabelle, GlobaleDaten::Mandant); }
};

TEST_P(TemplatesTest, WhatASaveStoresPerMode) {
    std::string fehler;
    ASSERT_TRUE(Speichere(Split("Heizung"), false, fehler)) << fehler;
    Vorlage m;
    m.textfeld = "Miete";
    m.habenMehrfach = true;
    m.mehrfachKonten = {"10001", "10003"};
    m.splittZeilen = {{"1", "", "", "", "", "", ""}}; // not stored: no split mode
    ASSERT_TRUE(Speichere(m, false, fehler)) << fehler;
    Vorlage leer = Split("Leer");
    leer.splittZeilen.clear();
    ASSERT_TRUE(Speichere(leer, false, fehler)) << fehler;

    EXPECT_EQ(Texte(), (std::vector<std::string>{"Heizung", "Leer", "Miete"}));
    const auto h = Lade(1);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->betrag, "1.190,00") << "stored as typed";
    EXPECT_TRUE(h->sollSplitt);
    ASSERT_EQ(h->splittZeilen.size(), 2u);
    EXPECT_EQ(h->splittZeilen[1][0], "4200");
    EXPECT_EQ(h->splittZeilen[1][2], "7");
    EXPECT_TRUE(h->mehrfachKonten.empty());
    const auto l = Lade(2);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->sollSplitt);
    EXPECT_TRUE(l->splittZeilen.empty());
    const auto mi = Lade(3);
    ASSERT_TRUE(mi);
    EXPECT_EQ(mi->mehrfachKonten, (std::vector<std::string>{"10001", "10003"}));
    EXPECT_TRUE(mi->splittZeilen.empty());
    EXPECT_EQ(Lade(0)->textfeld, "Heizung") << "below 2 is the first";
    EXPECT_FALSE(Lade(4));
    // The other clients see none of them.
    UseClient(testsupport::kClientB);
    EXPECT_TRUE(Texte().empty());
}

TEST_P(TemplatesTest, ReplaceTakesTheLowestIdentifierWithItsRows) {
    // Two templates of one text, as a client copy can leave them; "9" is lower than "10" as a number.
    Add("StandardBuchungen", {{"ID", "10"}, {"Textfeld", "Heizung"}, {"SollSplitt", true}});
    Add("StandardBuchungen", {{"ID", "9"}, {"Textfeld", "Heizung"}, {"SollSplitt", true}});
    Add("StandardSplittBuch", {{"ID", "20"}, {"StdBuchID", "9"}, {"Konto", "4100"}});
    Add("StandardSplittBuch", {{"ID", "21"}, {"StdBuchID", "10"}, {"Konto", "4300"}});
    Add("StandardBuchungen", {{"ID", "11"}, {"Textfeld", "heizung"}});
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(Vorhanden("Heizung"), std::optional<bool>(true));
    EXPECT_EQ(Vorhanden("HEIZUNG"), std::optional<bool>(false)) << "letter case counts";
    std::string fehler;
    ASSERT_TRUE(Speichere(Split("Heizung"), true, fehler)) << fehler;
    EXPECT_EQ(Zeilen("StandardBuchungen"), 3);
    auto rs = db().Select("SELECT Konto FROM StandardSplittBuch WHERE Mandant = ? AND StdBuchID = ?",
                          {GlobaleDaten::Mandant, "9"});
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->AtEnd()) << "the replaced template's rows are gone";
    EXPECT_EQ(Zeilen("StandardSplittBuch"), 3) << "the other one's row and the two new ones";
    // Equal upper-cased texts are ordered by identifier as a number.
    const auto t = Texte();
    ASSERT_EQ(t.size(), 3u);
    // All three read "HEIZUNG" upper-cased, so they come by identifier as a number.
    std::vector<std::int64_t> ids;
    for (int n = 1; n <= 3; ++n)
        ids.push_back(std::stoll(Lade(n)->id));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << ids[0] << " " << ids[1] << " " << ids[2];
    EXPECT_EQ(ids.size(), 3u);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Zeilen("StandardBuchungen"), 3) << "the other client keeps its own";
}

TEST_P(TemplatesTest, AFailureAtAnyStatementLeavesEverythingAsItWas) {
    Add("StandardBuchungen", {{"ID", "9"}, {"Textfeld", "Heizung"}, {"SollSplitt", true}});
    Add("StandardSplittBuch", {{"ID", "20"}, {"StdBuchID", "9"}, {"Konto", "4100"}});
    ASSERT_TRUE(db().Commit());
    bool gelungen = false;
    for (int n = 1; n <= 20; ++n) {
        int gezaehlt = 0;
        db().BeforeStatement = [&](const std::string&) { return ++gezaehlt != n; };
        std::string fehler;
        const bool ok = Speichere(Split("Heizung"), true, fehler);
        db().BeforeStatement = nullptr;
        if (ok) {
            EXPECT_GT(n, gezaehlt) << "a save that passed every statement";
            gelungen = true;
            break;
        }
        EXPECT_EQ(Zeilen("StandardBuchungen"), 1) << "statement " << n;
        EXPECT_EQ(Zeilen("StandardSplittBuch"), 1) << "statement " << n;
        EXPECT_EQ(Lade(1)->id, "9") << "statement " << n;
    }
    EXPECT_TRUE(gelungen);
    EXPECT_EQ(Zeilen("StandardSplittBuch"), 2);
}

INSTANTIATE_BACKENDS(TemplatesTest);

} // namespace
