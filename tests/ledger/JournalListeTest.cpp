// The journal list without its window, on both backends: which rows a period and the hide option list,
// in which order, with which shown and hidden cells; the period check over change months; the button
// rules; the refusal of printing and exporting; the entry sort against the old pass-by-pass sort.

#include <gtest/gtest.h>

#include <random>

#include "StammdatenBasis.h"
#include "core/Resourcen.h"
#include "core/Date.h"
#include "core/StringUtils.h"
#include "ledger/JournalListe.h"
#include "support/FakeList.h"
#include "ui/MultipleRowSort.h"

namespace {

using namespace JournalListe;
using platform::gui::Alignment;

const std::string kHeader =
    "1Month;1Debit account;0Debit cost center;0Debit personal-account;1Credit account;0Credit cost "
    "center;0Credit personal-account;0Gross;1Net;1Reference number;1Number;1Date;0Datev;0Kelo;0Attachment;"
    "1Source;0Object;0Unit;0From;0Till / Date;0Amount;1Text";

struct B {
    std::string id;
    std::int64_t jahr;
    std::int64_t monat;
    std::int64_t nummer;
    std::string text = "Miete";
    bool steuer = false;
    bool storniert = false;
    std::string beleg = "1";
};

class JournalListeTest : public testsupport::StammdatenBasis {
protected:
    void Buchung(const B& b) {
        Add("Buchungen", {{"ID", b.id},
                          {"BuchungsJahr", static_cast<long long>(b.jahr)},
                          {"BuchungsMonat", static_cast<long long>(b.monat)},
                          {"BuchNummer", static_cast<long long>(b.nummer)},
                          {"Soll", 1200},
                          {"Haben", 4000},
                          {"SollKstSt", 1000000000LL},
                          {"HabenKstSt", 1000000000LL},
                          {"SollPers", 100000},
                          {"HabenPers", 100000},
                          {"Betrag", 12345},
                          {"BruttoBetrag", 0},
                          {"Textfeld", b.text},
                          {"SteuerBuchung", b.steuer},
                          {"Storniert", b.storniert},
                          {"BelegNummer", b.beleg},
                          {"AnhangPfadAbs", b.steuer ? "" : "/tmp/a b.pdf"},
                          {"KeloExportiert", b.id == "3"}});
    }
    std::vector<bool> Alle() const { return std::vector<bool>(kSpalten, true); }
    std::vector<std::string> Zeilen(const Liste& l) const {
        std::vector<std::string> ids;
        for (const auto& z : l.zeilen)
            ids.push_back(z.zellen[static_cast<std::size_t>(l.spalten + kID)]);
        return ids;
    }
};

TEST_P(JournalListeTest, RowsOfThePeriodInOrderForEachClient) {
    // Accounting year 2024 is current; the rows come by year, then by identifier as a number.
    Buchung({"1", 2023, 5, 1});
    Buchung({"2", 2023, 4, 2});
    Buchung({"10", 2024, 2, 3});
    Buchung({"9", 2024, 1, 4});
    Buchung({"11", 2024, 3, 5});
    Buchung({"12", 2024, 4, 6});
    Buchung({"13", 2022, 12, 7});
    Buchung({"14", 2024, 5, 8, "Cancellation:Miete"});
    Buchung({"15", 2024, 5, 9, "x", false, true});
    Buchung({"16", 2024, 5, 10, "Cancellation:Cancellation:Miete"});
    Buchung({"17", 2024, 5, 11, "Cancellation:Cancellation:Cancellation:Miete"});
    ASSERT_TRUE(db().Commit());
    struct Fall {
        const char* name;
        Zeitraum z;
        std::vector<std::string> ids;
    };
    const std::vector<Fall> faelle = {
        {"one month of the current year", {2, 2024, 2, false}, {"10"}},
        {"months of the current year", {1, 2024, 3, false}, {"9", "10", "11"}},
        {"from an earlier year", {5, 2023, 1, false}, {"1", "9"}},
        {"years between listed whole", {12, 2022, 1, false}, {"13", "1", "2", "9"}},
        {"hide off lists cancelled", {5, 2024, 5, false}, {"14", "15", "16", "17"}},
        {"hide on: odd prefixes and flags out", {5, 2024, 5, true}, {"16"}},
        {"an empty month", {6, 2024, 6, false}, {}},
    };
    for (const std::string& client : {testsupport::kClientA, testsupport::kClientB, testsupport::kClientEmpty}) {
        UseClient(client);
        for (const auto& f : faelle) {
            const Liste l = Baue(f.z, 2024, kHeader, Alle());
            EXPECT_TRUE(l.gelesen);
            const auto erwartet = client == testsupport::kClientEmpty ? std::vector<std::string>{} : Ids(f.ids);
            EXPECT_EQ(Zeilen(l), erwartet) << f.name << " for " << client;
        }
    }
}

TEST_P(JournalListeTest, MainAndTaxRowCellsAndTheHiddenCells) {
    Buchung({"1", 2024, 3, 57, "Miete", false, false, "17-3"});
    Buchung({"2", 2024, 3, 57, "Steuer", true});
    Buchung({"3", 2023, 3, 4, "Alt", false, false, "8"});
    ASSERT_TRUE(db().Commit());
    const Liste l = Baue({3, 2023, 3, false}, 2024, kHeader, Alle());
    ASSERT_EQ(l.zeilen.size(), 3u);
    ASSERT_EQ(l.spalten, 22);
    const auto& alt = l.zeilen[0].zellen;
    const auto& haupt = l.zeilen[1].zellen;
    const auto& steuer = l.zeilen[2].zellen;
    EXPECT_EQ(haupt[0], "03");
    EXPECT_EQ(haupt[1], "1200");
    EXPECT_EQ(haupt[2], "") << "no cost centre";
    EXPECT_EQ(haupt[3], "") << "no personal account";
    EXPECT_EQ(haupt[7], "") << "zero gross";
    EXPECT_EQ(haupt[8], StringUtils::Betrag2Text(12345, false, true));
    EXPECT_EQ(haupt[9], "17-3");
    EXPECT_EQ(haupt[10], "57");
    EXPECT_EQ(haupt[14], "@");
    EXPECT_EQ(haupt[21], "Miete");
    // A tax row: no month, reference, number, date or attachment mark; its entry is the main row's.
    for (int c : {0, 9, 10, 11, 14})
        EXPECT_EQ(steuer[static_cast<std::size_t>(c)], "") << c;
    EXPECT_EQ(steuer[1], "1200");
    EXPECT_EQ(steuer[21], "Steuer");
    const auto h = [&](const std::vector<std::string>& z, int o) { return z[static_cast<std::size_t>(22 + o)]; };
    EXPECT_EQ(h(haupt, kEintrag), "572024");
    EXPECT_EQ(h(steuer, kEintrag), "572024");
    EXPECT_EQ(h(alt, kEintrag), "42023");
    EXPECT_EQ(h(steuer, kBeleg), "17-3");
    EXPECT_EQ(h(steuer, kSteuerZeile), "1");
    EXPECT_EQ(h(haupt, kSteuerZeile), "");
    EXPECT_EQ(h(haupt, kAktuellesJahr), "1");
    EXPECT_EQ(h(alt, kAktuellesJahr), "");
    EXPECT_EQ(h(haupt, kAnhangAbs), "/tmp/a b.pdf");
    EXPECT_EQ(h(steuer, kAnhangAbs), "");
    EXPECT_EQ(h(haupt, kSollText), "1200");
    EXPECT_EQ(h(haupt, kHabenText), "4000");
    // "17-3" is digits and "-": the reference column sorts as numbers and stands right.
    EXPECT_EQ(l.sortierArt[9], kGanzzahl);
    EXPECT_EQ(l.zeilen[1].ausrichtung[9], Alignment::Right);
    EXPECT_EQ(l.sortierArt[11], kDatum);
    EXPECT_EQ(l.sortierArt[8], kBetrag);
}

TEST_P(JournalListeTest, OneTextReferenceTurnsTheColumnToText) {
    Buchung({"1", 2024, 1, 1, "a", false, false, "12"});
    Buchung({"2", 2024, 1, 2, "b", false, false, "A7"});
    Buchung({"3", 2024, 1, 3, "c", false, false, "13"});
    ASSERT_TRUE(db().Commit());
    const Liste l = Baue({1, 2024, 1, false}, 2024, kHeader, Alle());
    EXPECT_EQ(l.sortierArt[9], kText);
    for (const auto& z : l.zeilen)
        EXPECT_EQ(z.ausrichtung[9], Alignment::Left);
}

TEST_P(JournalListeTest, ColumnsSwitchedOffMoveTheLaterOnesLeft) {
    Buchung({"1", 2024, 1, 1});
    ASSERT_TRUE(db().Commit());
    std::vector<bool> wahl = Alle();
    wahl[2] = wahl[3] = false; // debit cost centre and personal account
    wahl[0] = false;           // always shown whatever the choice
    const Liste l = Baue({1, 2024, 1, false}, 2024, kHeader, wahl);
    ASSERT_EQ(l.spalten, 20);
    const auto& z = l.zeilen[0].zellen;
    EXPECT_EQ(z[0], "01");
    EXPECT_EQ(z[2], "4000") << "credit account moved two to the left";
    EXPECT_EQ(z.size(), 20u + kVersteckt);
    EXPECT_EQ(z[20 + kID], "1");
    EXPECT_EQ(l.sortierArt[6], kBetrag) << "net at position 6";
}

TEST_P(JournalListeTest, PeriodCheckOverChangeMonths) {
    struct Fall {
        std::int64_t wechsel;
        const char* von;
        const char* jahr;
        const char* bis;
        bool ok;
        Zeitraum z;
    };
    const std::vector<Fall> faelle = {
        {0, "1", "2024", "12", true, {1, 2024, 12}},
        {0, "5", "2024", "3", false, {5, 2024, 3}},
        {0, "5", "2023", "3", true, {5, 2023, 3}},
        {0, "1", "2025", "3", false, {1, 2025, 3}},
        {0, "13", "2024", "3", false, {13, 2024, 3}},
        {0, "x", "2024", "3", false, {0, 2024, 3}},
        {3, "4", "2024", "3", true, {1, 2024, 12}},
        {3, "1", "2025", "3", true, {10, 2024, 12}},
        {3, "3", "2025", "2", false, {12, 2024, 11}},
        {6, "7", "2024", "6", true, {1, 2024, 12}},
        {6, "6", "2024", "6", true, {12, 2023, 12}},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(GlobaleDaten::VorEin->SetWechselMonat(f.wechsel));
        const auto p = PruefeZeitraum(f.von, f.jahr, f.bis, 2024);
        EXPECT_EQ(p.ok(), f.ok) << f.wechsel << " " << f.von << "/" << f.jahr << "-" << f.bis;
        EXPECT_EQ(LiesZeitraum(f.von, f.jahr, f.bis, false), f.z) << f.wechsel << " " << f.von << "/" << f.jahr;
    }
}

TEST(JournalKnoepfe, ButtonRules) {
    const ZeilenFlags haupt{false, false, true, false};
    const ZeilenFlags steuer{false, true, true, false};
    const ZeilenFlags storno{true, false, true, false};
    const ZeilenFlags alt{false, false, false, false};
    const ZeilenFlags uebergeben{false, false, true, true};
    struct Fall {
        const char* name;
        bool leser;
        std::vector<ZeilenFlags> auswahl;
        bool kelo;
        bool buchen;
        bool loeschen, anhang, keloAn, setzeKelo, setzeAnhang, einfuegen;
    };
    const std::vector<Fall> faelle = {
        {"reader", true, {haupt}, true, false, false, false, false, true, false, false},
        {"none selected", false, {}, true, false, false, false, false, false, true, true},
        {"one main row", false, {haupt}, true, false, true, true, true, true, true, true},
        {"one tax row", false, {steuer}, true, false, false, false, true, true, true, true},
        {"cancelled main row", false, {storno}, true, false, false, true, true, true, true, true},
        {"earlier year", false, {alt}, true, false, false, true, true, true, true, true},
        {"handed over", false, {uebergeben}, true, false, true, true, false, true, true, true},
        {"not connected", false, {haupt}, false, false, true, true, false, true, true, true},
        {"two, one not handed over", false, {uebergeben, haupt}, true, false, false, false, true, true, true, true},
        {"two handed over", false, {uebergeben, uebergeben}, true, false, false, false, false, true, true, true},
        {"booking window open", false, {haupt}, true, true, true, true, true, true, true, false},
    };
    for (const auto& f : faelle) {
        const Knoepfe k = KnopfRegeln(f.leser, f.auswahl, f.kelo, f.buchen);
        EXPECT_EQ(k.loeschen, f.loeschen) << f.name;
        EXPECT_EQ(k.anhang, f.anhang) << f.name;
        EXPECT_EQ(k.kelo, f.keloAn) << f.name;
        EXPECT_EQ(k.setzeKelo, f.setzeKelo) << f.name;
        EXPECT_EQ(k.setzeAnhang, f.setzeAnhang) << f.name;
        EXPECT_EQ(k.einfuegen, f.einfuegen) << f.name;
    }
}

TEST(JournalAusgabe, RefusedForHiddenStaleOrSortedLists) {
    EXPECT_EQ(Ausgabe(false, false, false), Verweigerung::Keine);
    EXPECT_EQ(Ausgabe(true, false, false), Verweigerung::Ausgeblendet);
    // Unticking after a hidden build leaves the list stale and still shortened.
    EXPECT_EQ(Ausgabe(false, true, false), Verweigerung::Ausgeblendet);
    EXPECT_EQ(Ausgabe(false, false, true), Verweigerung::Sortiert);
}

TEST_P(JournalListeTest, ComparisonByKind) {
    EXPECT_LT(Vergleiche("9", "10", kGanzzahl), 0);
    EXPECT_GT(Vergleiche("9", "10", kText), 0);
    EXPECT_EQ(Vergleiche("abc", "ABC", kText), 0);
    const auto datum = [](int j, int m, int t) { return StringUtils::Date2Text(Date(j, m, t, 0, 0, 0)); };
    EXPECT_LT(Vergleiche("", datum(1990, 1, 1), kDatum), 0) << "no date before all dates";
    EXPECT_GT(Vergleiche(datum(1990, 1, 1), "", kDatum), 0);
    EXPECT_LT(Vergleiche(datum(2023, 12, 31), datum(2024, 1, 1), kDatum), 0);
    EXPECT_EQ(Vergleiche(datum(2024, 1, 1), datum(2024, 1, 1), kDatum), 0);
    EXPECT_LT(Vergleiche(StringUtils::Betrag2Text(99900, false, true), StringUtils::Betrag2Text(100000, false, true),
                         kBetrag),
              0);
    EXPECT_LT(Vergleiche(StringUtils::Double2Text(1.5, 1), StringUtils::Double2Text(10.0, 1), kDezimal), 0);
}

// The old sort moved whole entries pass by pass; the entry sort must give the same order.
TEST(JournalSortierung, EntrySortAgreesWithThePassSortOnRandomLists) {
    std::mt19937 zufall(17);
    for (int runde = 0; runde < 60; ++runde) {
        testsupport::FakeList list;
        list.SetColumnCount(2);
        std::vector<std::vector<std::string>> zeilen;
        const int eintraege = 1 + static_cast<int>(zufall() % 15);
        for (int e = 0; e < eintraege; ++e) {
            const int laenge = 1 + static_cast<int>(zufall() % 3);
            const std::string wert = std::to_string(zufall() % 6);
            for (int i = 0; i < laenge; ++i) {
                std::vector<std::string> z = {i == 0 ? wert : std::to_string(zufall() % 6), std::to_string(e * 10 + i),
                                              "k" + std::to_string(e)};
                list.InsertRow(list.RowCount(), z);
                zeilen.push_back(z);
            }
        }
        const bool ab = runde % 2 == 1;
        list.direction[0] = ab ? -1 : 1;
        const auto compare = [](testsupport::FakeList& l, int c, int a, int b) {
            return Vergleiche(l.Cell(a, c), l.Cell(b, c), kGanzzahl);
        };
        MultipleRowSortAlgorithm::Sortieren(list, 0, 2, 2, compare);
        const auto ordnung = EintragsOrdnung(zeilen, 0, 2, kGanzzahl, ab);
        ASSERT_EQ(static_cast<int>(ordnung.size()), list.RowCount());
        for (int r = 0; r < list.RowCount(); ++r)
            EXPECT_EQ(zeilen[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(r)])][1], list.Cell(r, 1))
                << "round " << runde << " row " << r;
    }
}

INSTANTIATE_BACKENDS(JournalListeTest);

} // namespace
