// Period sums and balances, their three cache levels and the invalidation of one account.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"
#include "core/SumQueries.h"
#include "support/LedgerFixture.h"

using namespace Berechnungen;
using testsupport::kClientA;
using testsupport::kClientB;

namespace {

constexpr std::int64_t kAll = kAlleKostenstellen;

class BerechnungenTest : public testsupport::LedgerFixture {
protected:
    // The books of the worked cases: an asset credit account with start value 500, credits of 300 in
    // month 2 and debits of 100 in month 3, and an expense debit account with the same movements.
    void Books() {
        Konto(4711, 2, 1, 500);
        Konto(6000, 1, 2);
        Konto(1200, 1, 1);
        Konto(9000, 3, 1);
        Buche("1", 2023, 2, 1200, 4711, 300, kAll, 12);
        Buche("2", 2023, 3, 4711, 1200, 100, 12, kAll);
        Buche("3", 2023, 2, 1200, 6000, 300);
        Buche("4", 2023, 3, 6000, 1200, 100);
        PersKonto(10001);
        Posten("20", 2023, 1, 10001, 8400, 1000, 0);
        Posten("21", 2023, 2, 10001, 1200, 0, 400);
        Bestaende::TestBestand();
        ResetCounts();
    }

    std::int64_t SumRows(const char* table, std::int64_t konto) {
        return CountWhere(table, "Mandant = ? AND Konto = ?", {GlobaleDaten::Mandant, static_cast<long long>(konto)});
    }

    std::size_t MemoryEntries() {
        return GlobaleDaten::SpeicherPufferSach->size() + GlobaleDaten::SpeicherPufferSoll->size() +
               GlobaleDaten::SpeicherPufferHaben->size();
    }
};

TEST_P(BerechnungenTest, SumsAndBalancesOfTheWorkedCases) {
    Books();
    struct Case {
        const char* name;
        std::function<std::int64_t()> call;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {"debit sum of the year", [] { return BerechneSachSumSoll(4711, 1, 12, 2023); }, 100},
        {"credit sum of the year", [] { return BerechneSachSumHaben(4711, 1, 12, 2023); }, 300},
        {"debit sum without rows", [] { return BerechneSachSumSoll(4711, 5, 6, 2023); }, 0},
        {"credit sum of cost centre 12", [] { return BerechneSachSumHaben(4711, 12, 1, 12, 2023); }, 300},
        {"credit sum of another cost centre", [] { return BerechneSachSumHaben(4711, 13, 1, 12, 2023); }, 0},
        {"debit sum of cost centre 12", [] { return BerechneSachSumSoll(4711, 12, 1, 12, 2023); }, 100},
        {"sums of an empty range", [] { return BerechneSachSumHaben(4711, 3, 2, 2023); }, 0},
        {"asset credit account, month 3: opening and months 1 to 3",
         [] { return BerechneSachBestand(4711, 2, 1, 3, 3, 2023); }, 700},
        {"expense debit account, month 3 only", [] { return BerechneSachBestand(6000, 1, 2, 3, 3, 2023); }, 100},
        {"expense account, empty range", [] { return BerechneSachBestand(6000, 1, 2, 5, 4, 2023); }, 0},
        {"asset account, empty range counts months 1 to the to month",
         [] { return BerechneSachBestand(4711, 2, 1, 5, 4, 2023); }, 700},
        {"asset account of one cost centre takes the whole account's opening balance",
         [] { return BerechneSachBestand(4711, 12, 2, 1, 1, 12, 2023); }, 700},
        {"start of month 0 is the opening balance", [] { return BerechneSachAnfang(4711, 2, 1, 0, 2023); }, 500},
        {"start of month 1 is the opening balance", [] { return BerechneSachAnfang(4711, 2, 1, 1, 2023); }, 500},
        {"start of month 3 adds month 2", [] { return BerechneSachAnfang(4711, 2, 1, 3, 2023); }, 800},
        {"start of month 4 adds months 2 and 3", [] { return BerechneSachAnfang(4711, 2, 1, 4, 2023); }, 700},
        {"expense account has no start balance", [] { return BerechneSachAnfang(6000, 1, 2, 4, 2023); }, 0},
        {"opening account has no start balance", [] { return BerechneSachAnfang(9000, 3, 1, 4, 2023); }, 0},
        {"personal account at month 3", [] { return BerechnePersAnfang(10001, 3, 2023); }, 600},
        {"personal account at month 1", [] { return BerechnePersAnfang(10001, 1, 2023); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
        // The second answer comes from a cache and is the same.
        EXPECT_EQ(c.call(), c.expected);
    }
    std::int64_t soll = -1, haben = -1;
    BerechnePersSumme(10001, 1, 12, 2023, soll, haben);
    EXPECT_EQ(soll, 1000);
    EXPECT_EQ(haben, 400);
    // The zero of a range without rows is cached like any other value.
    EXPECT_EQ(CountWhere("SummeSachSoll", "Mandant = ? AND Konto = ? AND VonMonat = ? AND BisMonat = ? AND Summe = ?",
                         {kClientA, 4711, 5, 6, 0}),
              1);
    // The asset balance is stored under the caller's from month although its sums began at month 1.
    EXPECT_EQ(CountWhere("SummeSachWert", "Mandant = ? AND Konto = ? AND VonMonat = ? AND BisMonat = ? AND Summe = ?",
                         {kClientA, 4711, 3, 3, 700}),
              1);
    // The two forms of the balance are cached under their own cost centres.
    EXPECT_EQ(CountWhere("SummeSachWert", "Mandant = ? AND Konto = ? AND KostSt = ?", {kClientA, 4711, 12}), 1);
    EXPECT_EQ(CountWhere("SummeSachWert", "Mandant = ? AND Konto = ? AND KostSt = ?", {kClientA, 4711, kAll}), 2);
    // Nothing of it reached the other client.
    EXPECT_EQ(CountWhere("SummeSachWert", "Mandant = ?", {kClientB}), 0);
}

TEST_P(BerechnungenTest, StartOfMonthZeroAsksForNoSums) {
    Books();
    EXPECT_EQ(BerechneSachAnfang(4711, 2, 1, 0, 2023), 500);
    EXPECT_EQ(counts.journal, 0);
    EXPECT_EQ(counts.sumTables, 0);
    EXPECT_EQ(BerechneSachAnfang(6000, 1, 2, 5, 2023), 0);
    EXPECT_EQ(counts.journal, 0);
}

TEST_P(BerechnungenTest, KeyTexts) {
    GlobaleDaten::Mandant = "Standard";
    EXPECT_EQ(SpeicherPufferSchluessel(4711, 0), "00471100000Standard");
    EXPECT_EQ(SpeicherPufferSchluessel(4711, 12), "00471100012Standard");
    EXPECT_EQ(SpeicherPufferSchluessel(12345, 3), "01234500003Standard");
    EXPECT_EQ(SpeicherPufferSchluessel(1234567, 123456), "1234567123456Standard");
}

TEST_P(BerechnungenTest, MemoryChainPutGetDelete) {
    auto* puffer = GlobaleDaten::SpeicherPufferSach.get();
    std::int64_t betrag = 0;
    EXPECT_FALSE(SpeicherPufferGet(puffer, 4711, 12, 1, 12, 2020, betrag));
    SpeicherPufferPut(puffer, 4711, 12, 1, 12, 2020, -250);
    ASSERT_TRUE(SpeicherPufferGet(puffer, 4711, 12, 1, 12, 2020, betrag));
    EXPECT_EQ(betrag, -250);
    betrag = 99;
    EXPECT_FALSE(SpeicherPufferGet(puffer, 4711, 12, 1, 11, 2020, betrag));
    EXPECT_EQ(betrag, 99) << "a miss leaves the amount as it was";

    // Entries append at the first free number; other clients keep their own chains.
    SpeicherPufferPut(puffer, 4711, 13, 1, 12, 2020, 7);
    SpeicherPufferPut(puffer, 4800, 12, 1, 12, 2020, 8);
    EXPECT_TRUE(puffer->count(SpeicherPufferSchluessel(4711, 1)));
    UseClient(kClientB);
    EXPECT_FALSE(SpeicherPufferGet(puffer, 4711, 12, 1, 12, 2020, betrag));
    SpeicherPufferPut(puffer, 4711, 12, 1, 12, 2020, 5);
    UseClient(kClientA);
    SpeicherPufferDelete(puffer, 4711);
    EXPECT_FALSE(SpeicherPufferGet(puffer, 4711, 13, 1, 12, 2020, betrag));
    EXPECT_TRUE(SpeicherPufferGet(puffer, 4800, 12, 1, 12, 2020, betrag));
    UseClient(kClientB);
    EXPECT_TRUE(SpeicherPufferGet(puffer, 4711, 12, 1, 12, 2020, betrag));
    EXPECT_EQ(betrag, 5);
    UseClient(kClientA);

    SpeicherPufferClear();
    EXPECT_TRUE(puffer->empty());
}

// Which level answers: the first request runs the journal queries, the second reads the sum table, the
// third comes from memory only where memory holds the value (one cost centre 0 to 9999, months 1 to 12).
TEST_P(BerechnungenTest, LevelsThatAnswerRepeatedRequests) {
    Books();
    struct Case {
        const char* name;
        std::int64_t kostSt;
        std::int64_t von, bis;
        bool inMemory;
    };
    const std::vector<Case> cases = {
        {"all cost centres", kAll, 1, 12, false},
        {"cost centre above 9999", 10000, 1, 12, false},
        {"range of months 1 to 0", 12, 1, 0, false},
        {"cost centre 12", 12, 1, 12, true},
        {"cost centre 0", 0, 2, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ask = [&] {
            return c.kostSt == kAll ? BerechneSachBestand(4711, 2, 1, c.von, c.bis, 2023)
                                    : BerechneSachBestand(4711, c.kostSt, 2, 1, c.von, c.bis, 2023);
        };
        ResetCounts();
        const std::int64_t first = ask();
        EXPECT_GT(counts.journal, 0);
        ResetCounts();
        EXPECT_EQ(ask(), first);
        EXPECT_EQ(counts.journal, 0);
        EXPECT_EQ(counts.sumTables, 1);
        ResetCounts();
        EXPECT_EQ(ask(), first);
        EXPECT_EQ(counts.journal, 0);
        EXPECT_EQ(counts.sumTables, c.inMemory ? 0 : 1);
    }
}

TEST_P(BerechnungenTest, TableRowEntersMemoryWhenRead) {
    Add("SummeSachSoll", {{"ID", "7"},
                          {"Konto", 4711},
                          {"KostSt", 12},
                          {"VonMonat", 1},
                          {"BisMonat", 12},
                          {"Jahr", 2023},
                          {"Summe", 42}});
    std::int64_t betrag = 0;
    ASSERT_TRUE(PufferSachSollLade(4711, 12, 1, 12, 2023, betrag));
    EXPECT_EQ(betrag, 42);
    EXPECT_EQ(GlobaleDaten::SpeicherPufferSoll->size(), 1u);
    ResetCounts();
    betrag = 0;
    ASSERT_TRUE(PufferSachSollLade(4711, 12, 1, 12, 2023, betrag));
    EXPECT_EQ(betrag, 42);
    EXPECT_EQ(counts.sumTables, 0);
    // A value stored by a computation goes to the table only.
    PufferSachHabenSpeichere(4711, 12, 1, 12, 2023, 5);
    EXPECT_TRUE(GlobaleDaten::SpeicherPufferHaben->empty());
}

TEST_P(BerechnungenTest, FirstRowInIdentifierOrderCountsAndPersonalValuesAreReadFromTheTable) {
    for (const auto& [id, summe] : {std::pair{"2", 20}, std::pair{"1", 10}})
        Add("SummeSachWert", {{"ID", id},
                              {"Konto", 4711},
                              {"KostSt", kAll},
                              {"VonMonat", 1},
                              {"BisMonat", 12},
                              {"Jahr", 2023},
                              {"Summe", summe}});
    std::int64_t betrag = 0;
    ASSERT_TRUE(PufferSachLade(4711, kAll, 1, 12, 2023, betrag));
    EXPECT_EQ(betrag, 10);

    PufferPersSpeichere(10001, 1, 12, 2023, 70, 30);
    for (int i = 0; i < 3; ++i) {
        ResetCounts();
        std::int64_t soll = 0, haben = 0;
        ASSERT_TRUE(PufferPersLade(10001, 1, 12, 2023, soll, haben));
        EXPECT_EQ(soll, 70);
        EXPECT_EQ(haben, 30);
        EXPECT_EQ(counts.sumTables, 1);
    }
}

TEST_P(BerechnungenTest, InvalidationDropsEveryValueOfTheAccountOnly) {
    Books();
    GlobaleDaten::BuchungsJahr = 2023;
    for (std::int64_t konto : {4711, 1200}) {
        BerechneSachBestand(konto, 2, 1, 1, 12, 2023);
        BerechneSachBestand(konto, 12, 2, 1, 1, 12, 2023);
        BerechneSachBestand(konto, 12, 2, 1, 1, 12, 2023); // into memory
        BerechneSachBestand(konto, 12, 2, 1, 2, 3, 2023);
    }
    UseClient(kClientB);
    BerechneSachBestand(4711, 2, 1, 1, 12, 2023);
    UseClient(kClientA);
    ASSERT_GT(SumRows("SummeSachWert", 4711), 0);
    ASSERT_GT(MemoryEntries(), 0u);
    std::int64_t bestand = 0;
    std::string stamp;
    ASSERT_TRUE(BestandRow("BestandSach", 4711, 2023, bestand, stamp));
    ASSERT_NE(stamp, "0");

    for (int twice = 0; twice < 2; ++twice) {
        SetzeSachDirty(4711);
        for (const char* table : {"SummeSachWert", "SummeSachSoll", "SummeSachHaben"}) {
            EXPECT_EQ(SumRows(table, 4711), 0) << table;
            EXPECT_GT(SumRows(table, 1200), 0) << table;
        }
        std::int64_t betrag = 0;
        EXPECT_FALSE(SpeicherPufferGet(GlobaleDaten::SpeicherPufferSach.get(), 4711, 12, 1, 12, 2023, betrag));
        EXPECT_TRUE(SpeicherPufferGet(GlobaleDaten::SpeicherPufferSach.get(), 1200, 12, 1, 12, 2023, betrag));
        ASSERT_TRUE(BestandRow("BestandSach", 4711, 2023, bestand, stamp));
        EXPECT_EQ(stamp, "0");
        EXPECT_FALSE(Flag("Konten", 4711));
        EXPECT_TRUE(Flag("Konten", 1200));
    }
    UseClient(kClientB);
    EXPECT_GT(SumRows("SummeSachWert", 4711), 0);
    ASSERT_TRUE(BestandRow("BestandSach", 4711, 2023, bestand, stamp));
    EXPECT_NE(stamp, "0");
    UseClient(kClientA);

    ResetCounts();
    BerechneSachBestand(4711, 2, 1, 1, 12, 2023);
    EXPECT_GT(counts.journal, 0) << "the next request runs the journal queries again";
}

TEST_P(BerechnungenTest, InvalidationWithoutARowOfTheYearOnlyClearsTheFlag) {
    Books();
    GlobaleDaten::BuchungsJahr = 2024;
    const auto before = CountWhere("BestandSach", "Mandant = ?", {kClientA});
    SetzeSachDirty(4711);
    EXPECT_FALSE(Flag("Konten", 4711));
    EXPECT_EQ(CountWhere("BestandSach", "Mandant = ?", {kClientA}), before);
    EXPECT_EQ(CountWhere("BestandSach", "Mandant = ? AND Aktualisiert = ?", {kClientA, "0"}), 0);
}

// A write into another accounting year than the current one marks that year's row stale.
TEST_P(BerechnungenTest, InvalidationMarksTheYearOfTheWrite) {
    Konto(4711, 1, 1);
    PersKonto(10001);
    for (std::int64_t jahr : {2021, 2022, 2023}) {
        Buche("B" + std::to_string(jahr), jahr, 1, 4711, 1200, 10);
        Posten("P" + std::to_string(jahr), jahr, 1, 10001, 4711, 10, 0);
    }
    Bestaende::TestBestand();
    GlobaleDaten::BuchungsJahr = 2023;
    SetzeSachDirty(4711, 2021);
    SetzePersDirty(10001, 2022);
    std::int64_t bestand = 0;
    std::string stamp;
    for (const auto& [table, konto, jahr, stale] :
         {std::tuple{"BestandSach", 4711, 2021, true}, std::tuple{"BestandSach", 4711, 2023, false},
          std::tuple{"BestandPers", 10001, 2022, true}, std::tuple{"BestandPers", 10001, 2023, false}}) {
        SCOPED_TRACE(std::string(table) + " " + std::to_string(jahr));
        ASSERT_TRUE(BestandRow(table, konto, jahr, bestand, stamp));
        EXPECT_EQ(stamp == "0", stale);
    }
    EXPECT_FALSE(Flag("Konten", 4711));
    EXPECT_FALSE(Flag("Personenkonten", 10001));
}

TEST_P(BerechnungenTest, PersonalInvalidationDropsItsSums) {
    Books();
    std::int64_t soll = 0, haben = 0;
    BerechnePersSumme(10001, 1, 12, 2023, soll, haben);
    ASSERT_EQ(SumRows("SummePers", 10001), 1);
    SetzePersDirty(10001);
    EXPECT_EQ(SumRows("SummePers", 10001), 0);
    EXPECT_FALSE(Flag("Personenkonten", 10001));
    std::int64_t bestand = 0;
    std::string stamp;
    ASSERT_TRUE(BestandRow("BestandPers", 10001, 2023, bestand, stamp));
    EXPECT_EQ(stamp, "0");
}

// The reports' batch answers are those of the single requests, and leave the same values behind.
TEST_P(BerechnungenTest, ManyAccountsAtOnceAnswerAsSingleRequests) {
    std::vector<SachKontoArt> konten;
    for (std::int64_t i = 0; i < 24; ++i) {
        const std::int64_t konto = 4000 + i;
        const std::int64_t art = 1 + i % 3;
        const std::int64_t auswerte = 1 + (i / 3) % 2;
        Konto(konto, art, auswerte, 1000 * i);
        konten.push_back({konto, art, auswerte});
        for (std::int64_t jahr : {2022, 2023})
            for (std::int64_t monat = 1; monat <= 12; monat += 1 + i % 4)
                Buche(std::to_string(konto) + "-" + std::to_string(jahr) + "-" + std::to_string(monat), jahr, monat,
                      konto, 4000 + (i + 5) % 24, 17 * (i + 1) + monat, kAll, kAll);
    }
    Konto(4999, 1, 1);
    konten.push_back({4999, 1, 1});   // an account without journal rows
    konten.push_back(konten.front()); // asked twice
    Bestaende::TestBestand();

    for (const auto& [von, bis] : {std::pair{1, 12}, std::pair{3, 7}, std::pair{6, 6}}) {
        SCOPED_TRACE(std::to_string(von) + "-" + std::to_string(bis));
        UseClient(kClientA);
        ResetCounts();
        const auto batch = LedgerBalances(konten, von, bis, 2023);
        EXPECT_EQ(counts.journal, von == 1 ? 2 : 4) << "one grouped query per side and range";
        std::vector<std::int64_t> soll, haben;
        LedgerSums({4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4999}, von, bis, 2023, soll, haben);

        UseClient(kClientB);
        for (std::size_t k = 0; k < konten.size(); ++k)
            EXPECT_EQ(batch[k],
                      BerechneSachBestand(konten[k].konto, konten[k].kontenArt, konten[k].auswerteArt, von, bis, 2023))
                << konten[k].konto;
        const std::vector<std::int64_t> nummern{4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4999};
        for (std::size_t k = 0; k < nummern.size(); ++k) {
            EXPECT_EQ(soll[k], BerechneSachSumSoll(nummern[k], von, bis, 2023));
            EXPECT_EQ(haben[k], BerechneSachSumHaben(nummern[k], von, bis, 2023));
        }
    }
    // The same cached rows (without their identifiers) for both clients.
    for (const char* table : {"SummeSachWert", "SummeSachSoll", "SummeSachHaben"}) {
        std::multiset<std::string> rows[2];
        for (int c = 0; c < 2; ++c) {
            auto rs = db().Select(std::string("SELECT Konto, KostSt, VonMonat, BisMonat, Jahr, Summe FROM ") + table +
                                      " WHERE Mandant = ?",
                                  {c == 0 ? kClientA : kClientB});
            for (; rs && !rs->AtEnd(); rs->MoveNext()) {
                std::string row;
                for (int f = 0; f < rs->FieldCount(); ++f)
                    row += rs->Field(f).AsText() + "|";
                rows[c].insert(row);
            }
        }
        EXPECT_EQ(rows[0], rows[1]) << table;
    }
    // Warm: one read of the stored balances answers every account.
    UseClient(kClientA);
    ResetCounts();
    LedgerBalances(konten, 1, 12, 2023);
    EXPECT_EQ(counts.journal, 0);
    EXPECT_EQ(counts.sumTables, 1);
}

INSTANTIATE_BACKENDS(BerechnungenTest);

// The sums must be read from the covering indices: SQLite's plan of every aggregate the balances run.
class SumQueryPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        tdb_ = testsupport::TestDatabase::Create(testsupport::Backend::SQLite);
        ASSERT_TRUE(tdb_);
        testsupport::CreateSchema(tdb_->db(), tdb_->kind());
        ASSERT_FALSE(HasFatalFailure());
        GlobaleDaten::Datenbank = &tdb_->db();
        GlobaleDaten::Mandant = "Muster";
        DBInterface::detail::SetStatementObserver([this](const std::string& sql, const platform::db::Params& params) {
            sql_ = sql;
            params_ = params;
        });
    }
    void TearDown() override {
        DBInterface::detail::SetStatementObserver({});
        GlobaleDaten::Datenbank = nullptr;
    }

    std::string PlanOf(const std::function<void()>& call) {
        sql_.clear();
        call();
        EXPECT_FALSE(sql_.empty());
        auto rs = tdb_->db().Select("EXPLAIN QUERY PLAN " + sql_, params_);
        std::string out;
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out += rs->StringValue("detail") + "\n";
        return out;
    }

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    std::string sql_;
    platform::db::Params params_;
};

TEST_F(SumQueryPlanTest, SumsReadOnlyCoveringIndices) {
    using SumQueries::Side;
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* index;       // the covering index the search must use
        const char* constraints; // what it must narrow by
    };
    const std::vector<Case> cases = {
        {"debit sum", [] { SumQueries::LedgerSum(Side::Soll, 4000, std::nullopt, 1, 12, 2023); },
         "COVERING INDEX BuchungenMJSMBt", "Mandant=? AND BuchungsJahr=? AND Soll=? AND BuchungsMonat>?"},
        {"credit sum", [] { SumQueries::LedgerSum(Side::Haben, 4000, std::nullopt, 1, 12, 2023); },
         "COVERING INDEX BuchungenMJHMBt", "Mandant=? AND BuchungsJahr=? AND Haben=? AND BuchungsMonat>?"},
        {"debit sum of a cost centre", [] { SumQueries::LedgerSum(Side::Soll, 4000, 12, 1, 12, 2023); },
         "COVERING INDEX BuchungenMJSKMBt", "Soll=? AND SollKstSt=? AND BuchungsMonat>?"},
        {"credit sum of a cost centre", [] { SumQueries::LedgerSum(Side::Haben, 4000, 12, 1, 12, 2023); },
         "COVERING INDEX BuchungenMJHKMBt", "Haben=? AND HabenKstSt=? AND BuchungsMonat>?"},
        {"year movement, debit", [] { SumQueries::LedgerYearSum(Side::Soll, 4000, 2023); }, "COVERING INDEX",
         "Mandant=? AND BuchungsJahr=? AND Soll=?"},
        {"year movement, credit", [] { SumQueries::LedgerYearSum(Side::Haben, 4000, 2023); }, "COVERING INDEX",
         "Mandant=? AND BuchungsJahr=? AND Haben=?"},
        {"debit sums of all accounts", [] { SumQueries::LedgerSumsByAccount(Side::Soll, 1, 12, 2023); },
         "COVERING INDEX BuchungenMJS", "Mandant=? AND BuchungsJahr=?"},
        {"credit sums of all accounts", [] { SumQueries::LedgerSumsByAccount(Side::Haben, 1, 12, 2023); },
         "COVERING INDEX BuchungenMJH", "Mandant=? AND BuchungsJahr=?"},
        {"personal sums", [] { SumQueries::PersonalSums(10001, 1, 12, 2023); }, "COVERING INDEX OPMKAJMSH",
         "Mandant=? AND KundenNr=?"},
        {"personal year movement", [] { SumQueries::PersonalYearSums(10001, 2023); }, "COVERING INDEX OPMKAJMSH",
         "Mandant=? AND KundenNr=?"},
        {"first and last year", [] { SumQueries::YearRange("Buchungen"); }, "COVERING INDEX", "Mandant=?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plan = PlanOf(c.call);
        SCOPED_TRACE(plan);
        EXPECT_NE(plan.find("SEARCH"), std::string::npos);
        EXPECT_EQ(plan.find("SCAN Buchungen"), std::string::npos);
        EXPECT_EQ(plan.find("SCAN OP"), std::string::npos);
        EXPECT_NE(plan.find(c.index), std::string::npos);
        EXPECT_NE(plan.find(c.constraints), std::string::npos);
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos);
    }
}

} // namespace
