// Yearly balance tables: the passes, the stamps, the stale marks and the opening balances.

#include <gtest/gtest.h>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/GlobaleDaten.h"
#include "core/ZeitUtils.h"
#include "support/FakeClock.h"
#include "support/LedgerFixture.h"

using testsupport::kClientA;

namespace {

class BestaendeTest : public testsupport::LedgerFixture {
protected:
    std::int64_t Bestand(const char* table, std::int64_t konto, std::int64_t jahr) {
        std::int64_t bestand = 0;
        std::string stamp;
        EXPECT_TRUE(BestandRow(table, konto, jahr, bestand, stamp)) << table << " " << konto << " " << jahr;
        return bestand;
    }
    std::string Stamp(const char* table, std::int64_t konto, std::int64_t jahr) {
        std::int64_t bestand = 0;
        std::string stamp;
        EXPECT_TRUE(BestandRow(table, konto, jahr, bestand, stamp)) << table << " " << konto << " " << jahr;
        return stamp;
    }
    std::int64_t Rows(const char* table) { return CountWhere(table, "Mandant = ?", {kClientA}); }
    void SetStamp(const char* table, std::int64_t konto, std::int64_t jahr, const std::string& stamp) {
        ASSERT_TRUE(db().Execute(std::string("UPDATE ") + table +
                                     " SET Aktualisiert = ? WHERE Mandant = ? AND Konto = ? AND Jahr = ?",
                                 {stamp, kClientA, static_cast<long long>(konto), static_cast<long long>(jahr)}));
    }
    void SetBestand(const char* table, std::int64_t konto, std::int64_t jahr, std::int64_t bestand) {
        ASSERT_TRUE(db().Execute(
            std::string("UPDATE ") + table + " SET Bestand = ? WHERE Mandant = ? AND Konto = ? AND Jahr = ?",
            {static_cast<long long>(bestand), kClientA, static_cast<long long>(konto), static_cast<long long>(jahr)}));
    }
};

TEST_P(BestaendeTest, FirstYearOfEachAccountKind) {
    Konto(1000, 1, 1); // debit
    Konto(2000, 2, 1); // credit
    Konto(9000, 3, 1); // opening
    Konto(1500, 1, 1);
    PersKonto(10001);
    for (std::int64_t konto : {1000, 2000, 9000}) {
        Buche("D" + std::to_string(konto), 2023, 1, konto, 1500, 100);
        Buche("C" + std::to_string(konto), 2023, 2, 1500, konto, 30);
    }
    Posten("P1", 2023, 1, 10001, 1000, 500, 0);
    Posten("P2", 2023, 3, 10001, 1000, 0, 200);
    Bestaende::TestBestand();
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 70);
    EXPECT_EQ(Bestand("BestandSach", 9000, 2023), 70);
    EXPECT_EQ(Bestand("BestandSach", 2000, 2023), -70);
    EXPECT_EQ(Bestand("BestandPers", 10001, 2023), 300);
    for (std::int64_t konto : {1000, 2000, 9000, 1500})
        EXPECT_TRUE(Flag("Konten", konto));
    EXPECT_TRUE(Flag("Personenkonten", 10001));
    EXPECT_FALSE(db().InTransaction()) << "the complete check commits";
    EXPECT_EQ(progress.front(), "show");
    EXPECT_EQ(progress[1], "start:Check entries...:0");
    EXPECT_EQ(progress.back(), "close");
    EXPECT_NE(std::find(progress.begin(), progress.end(), "start:Update Impersonal-Account...:4"), progress.end());
    EXPECT_NE(std::find(progress.begin(), progress.end(), "start:Update Personal-Accounts...:1"), progress.end());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "step"), 5);
}

TEST_P(BestaendeTest, ClientWithoutJournal) {
    Konto(1000, 1, 1, 250);
    Konto(2000, 2, 1, 0, true);
    GlobaleDaten::BuchungsJahr = 2023;
    Bestaende::TestBestand();
    EXPECT_EQ(GlobaleDaten::SachAnfangsJahr, 2023);
    EXPECT_EQ(GlobaleDaten::PersAnfangsJahr, 2023);
    EXPECT_EQ(Rows("BestandSach"), 0);
    EXPECT_FALSE(Flag("Konten", 1000));
    EXPECT_TRUE(Flag("Konten", 2000));
    EXPECT_FALSE(Bestaende::GetAnfangEndeSach());
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2023), 250);
}

TEST_P(BestaendeTest, YearRangeFromTheFirstBookedYearToTheCurrentYear) {
    Konto(1000, 1, 1, 10);
    Buche("1", 2021, 5, 1000, 1500, 100);
    Buche("2", 2022, 5, 1000, 1500, 100);
    GlobaleDaten::BuchungsJahr = 2024;
    Bestaende::TestBestand();
    EXPECT_EQ(GlobaleDaten::SachAnfangsJahr, 2021);
    EXPECT_EQ(Bestaende::AnfangsJahr, 2021);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2021), 110);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2022), 210);
    // Years without bookings carry the previous balance.
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 210);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2024), 210);
    EXPECT_EQ(Rows("BestandSach"), 4);
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2024), 210);
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2022), 110);
}

TEST_P(BestaendeTest, CurrentYearBeforeTheFirstBookedYear) {
    Konto(1000, 1, 1, 10);
    Buche("1", 2022, 5, 1000, 1500, 100);
    Buche("2", 2023, 5, 1000, 1500, 100);
    GlobaleDaten::BuchungsJahr = 2020;
    Bestaende::TestBestand();
    EXPECT_EQ(Rows("BestandSach"), 2);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2022), 110);
    progress.clear();
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2020), 10);
    EXPECT_TRUE(progress.empty()) << "no pass runs for a year before the first";
}

TEST_P(BestaendeTest, StaleRowAndEveryLaterRowAreRecomputed) {
    FakeClock clock(2023, 6, 1, 10, 0, 0);
    Konto(1000, 1, 1);
    for (std::int64_t jahr : {2021, 2022, 2023})
        Buche("B" + std::to_string(jahr), jahr, 1, 1000, 1500, 100);
    GlobaleDaten::BuchungsJahr = 2022;
    Bestaende::TestBestand();
    const std::string first = ZeitUtils::GetTimeInSecs();
    EXPECT_EQ(Stamp("BestandSach", 1000, 2023), first);
    // A posting into the current year, within the same second as the pass before.
    Buche("N", 2022, 7, 1000, 1500, 5);
    Berechnungen::SetzeSachDirty(1000);
    EXPECT_EQ(Stamp("BestandSach", 1000, 2022), "0");
    Bestaende::TestBestand();
    EXPECT_EQ(Bestand("BestandSach", 1000, 2021), 100);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2022), 205);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 305) << "the later row follows although both stamps are equal";
    EXPECT_EQ(Stamp("BestandSach", 1000, 2022), first);
    EXPECT_TRUE(Flag("Konten", 1000));
}

TEST_P(BestaendeTest, StampsDecideBetweenPasses) {
    Konto(1000, 1, 1);
    for (std::int64_t jahr : {2021, 2022})
        Buche("B" + std::to_string(jahr), jahr, 1, 1000, 1500, 100);
    GlobaleDaten::BuchungsJahr = 2022;
    Bestaende::TestBestand();
    struct Case {
        const char* name;
        const char* before;
        const char* row;
        bool recomputed;
    };
    const std::vector<Case> cases = {
        {"equal stamps count as current", "3000000000", "3000000000", false},
        {"a later predecessor makes the row out of date", "3000000001", "3000000000", true},
        {"an older predecessor does not", "2999999999", "3000000000", false},
        {"a stale row follows a real predecessor", "3000000000", "0", true},
        {"a stamp that holds no number counts as 0", "3000000000", "x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetStamp("BestandSach", 1000, 2021, c.before);
        SetStamp("BestandSach", 1000, 2022, c.row);
        SetBestand("BestandSach", 1000, 2022, 1);
        Bestaende::ResetBestandAktuellSach(1000);
        Bestaende::TestBestand();
        EXPECT_EQ(Bestand("BestandSach", 1000, 2022), c.recomputed ? 200 : 1);
    }
    // The first year of the range is recomputed only when it is stale itself.
    SetBestand("BestandSach", 1000, 2021, 1);
    SetStamp("BestandSach", 1000, 2021, "5");
    Bestaende::ResetBestandAktuellSach(1000);
    Bestaende::TestBestand();
    EXPECT_EQ(Bestand("BestandSach", 1000, 2021), 1);
    SetStamp("BestandSach", 1000, 2021, "0");
    Bestaende::ResetBestandAktuellSach(1000);
    Bestaende::TestBestand();
    EXPECT_EQ(Bestand("BestandSach", 1000, 2021), 100);
}

TEST_P(BestaendeTest, EditedAccountChangesNoRowUntilTheRebuild) {
    Konto(1000, 1, 1, 10);
    Buche("1", 2023, 1, 1000, 1500, 100);
    Bestaende::TestBestand();
    ASSERT_EQ(Bestand("BestandSach", 1000, 2023), 110);
    ASSERT_TRUE(db().Execute("UPDATE Konten SET StartWert = ?, BestandAktuell = ? WHERE Mandant = ? AND Konto = ?",
                             {50, false, kClientA, 1000}));
    Bestaende::TestBestand();
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 110);
    EXPECT_TRUE(Flag("Konten", 1000));
    Bestaende::TestBestand(true);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 110) << "a forced pass recomputes only missing and stale rows";
    Bestaende::ErstellBestand(false);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 150);
}

// A posting into an earlier year reaches the opening balance of every later year at once, without
// waiting for the next pass at start-up or at a change of period.
TEST_P(BestaendeTest, OpeningBalanceIncludesAPostingIntoAnEarlierYear) {
    Konto(1000, 2, 1, 7);
    Konto(1500, 1, 1);
    PersKonto(10001);
    for (std::int64_t jahr : {2021, 2022, 2023}) {
        Buche("B" + std::to_string(jahr), jahr, 3, 1500, 1000, 100);
        Posten("P" + std::to_string(jahr), jahr, 3, 10001, 1500, 100, 0);
    }
    GlobaleDaten::BuchungsJahr = 2023;
    Bestaende::TestBestand();
    ASSERT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2023), 207);
    ASSERT_EQ(Bestaende::GetPersAnfangsbestand(10001, 2023), 200);

    Buche("late", 2021, 12, 1500, 1000, 40);
    Posten("lateP", 2021, 12, 10001, 1500, 0, 15);
    Berechnungen::SetzeSachDirty(1000, 2021);
    Berechnungen::SetzeSachDirty(1500, 2021);
    Berechnungen::SetzePersDirty(10001, 2021);
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2023), 247);
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2022), 147);
    EXPECT_EQ(Bestaende::GetPersAnfangsbestand(10001, 2023), 185);
    EXPECT_EQ(Bestaende::SachAnfangsbestaende({1000, 1500}, 2024), (std::vector<std::int64_t>{347, 340}));
    EXPECT_EQ(Berechnungen::BerechneSachBestand(1000, 2, 1, 1, 12, 2023), 347);
}

// The only bookings of the first year taken away (an undo): the row of that year now lies before the
// journal's first year, and an opening balance read from it must not keep the removed movement.
TEST_P(BestaendeTest, RowBeforeTheFirstBookedYearIsRecheckedAfterARemoval) {
    Konto(1000, 1, 1, 10);
    Buche("old", 2021, 5, 1000, 1500, 100);
    Buche("new", 2022, 5, 1000, 1500, 1);
    GlobaleDaten::BuchungsJahr = 2023;
    Bestaende::TestBestand();
    ASSERT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2022), 110);
    ASSERT_TRUE(db().Execute("DELETE FROM Buchungen WHERE Mandant = ? AND ID = ?", {kClientA, "old"}));
    Berechnungen::SetzeSachDirty(1000, 2021);
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2022), 10);
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(1000, 2023), 11);
    EXPECT_EQ(Bestand("BestandSach", 1000, 2021), 10);
}

TEST_P(BestaendeTest, MissingRowOfThePreviousYearRunsThePassOnce) {
    Konto(1000, 1, 1);
    Konto(2000, 1, 1);
    Buche("1", 2022, 1, 1000, 2000, 100);
    Buche("2", 2023, 1, 1000, 2000, 100);
    GlobaleDaten::BuchungsJahr = 2023;
    Bestaende::TestBestand();
    ASSERT_TRUE(db().Execute("DELETE FROM BestandSach WHERE Mandant = ? AND Jahr = ?", {kClientA, 2022}));
    progress.clear();
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(2000, 2023), -100);
    EXPECT_EQ(progress.front(), "show");
    EXPECT_EQ(progress.back(), "close");
    EXPECT_EQ(Bestand("BestandSach", 1000, 2022), 100) << "the pass filled every account's gap";
    EXPECT_TRUE(Flag("Konten", 1000));
}

// The pass stores the rows and flags of all accounts together: a write that fails half-way through
// leaves none of them, also not those of the accounts checked before it, and the next pass does all.
TEST_P(BestaendeTest, APassThatFailsHalfWayStoresNothing) {
    for (std::int64_t konto : {1000, 2000, 3000, 4000})
        Konto(konto, 1, 1);
    Buche("1", 2023, 1, 1000, 2000, 100);
    Buche("2", 2023, 2, 3000, 4000, 50);
    GlobaleDaten::BuchungsJahr = 2023;
    // The database refuses the row of account 3000, as a full disk or a lost server would refuse a write.
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("CREATE FUNCTION verweigere() RETURNS trigger AS $$ BEGIN IF NEW.Konto = 3000 THEN "
                                 "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(db().Execute("CREATE TRIGGER verweigert BEFORE INSERT ON BestandSach FOR EACH ROW EXECUTE "
                                 "FUNCTION verweigere()"));
    } else {
        ASSERT_TRUE(db().Execute("CREATE TRIGGER verweigert BEFORE INSERT ON BestandSach WHEN NEW.Konto = 3000 "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    ASSERT_TRUE(db().Commit());

    Bestaende::TestBestand();
    EXPECT_FALSE(db().InTransaction());
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    auto rs = other->Select("SELECT COUNT(*) AS n FROM BestandSach");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("n"), 0) << "the rows of 1000 and 2000, checked before 3000, are gone as well";
    other->Rollback();
    for (std::int64_t konto : {1000, 2000, 3000, 4000})
        EXPECT_FALSE(Flag("Konten", konto)) << konto;

    ASSERT_TRUE(db().Execute("DROP TRIGGER verweigert" + std::string(IsPostgres() ? " ON BestandSach" : "")));
    ASSERT_TRUE(db().Commit());
    Bestaende::TestBestand();
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 100);
    EXPECT_EQ(Bestand("BestandSach", 4000, 2023), -50);
    for (std::int64_t konto : {1000, 2000, 3000, 4000})
        EXPECT_TRUE(Flag("Konten", konto)) << konto;
}

// A start after which nothing was booked finds every account checked: no progress window, no write.
TEST_P(BestaendeTest, NothingBookedSinceTheLastCheckShowsNoProgress) {
    Konto(1000, 1, 1);
    Konto(2000, 2, 1);
    PersKonto(10001);
    Buche("1", 2023, 1, 1000, 2000, 100);
    Posten("P1", 2023, 1, 10001, 1000, 500, 0);
    GlobaleDaten::BuchungsJahr = 2023;
    Bestaende::TestBestand();
    const std::string stamp = Stamp("BestandSach", 1000, 2023);

    progress.clear();
    Bestaende::TestBestand();
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(Stamp("BestandSach", 1000, 2023), stamp);
    EXPECT_FALSE(db().InTransaction());

    // One posting later the window comes back, for the one account.
    Buche("2", 2023, 3, 1000, 2000, 5);
    Berechnungen::SetzeSachDirty(1000);
    ASSERT_TRUE(db().Commit());
    Bestaende::TestBestand();
    EXPECT_EQ(progress.front(), "show");
    EXPECT_EQ(progress.back(), "close");
    EXPECT_EQ(Bestand("BestandSach", 1000, 2023), 105);

    // A flag without a value, as an older release may have left it, counts as not checked.
    ASSERT_TRUE(db().Execute("UPDATE Personenkonten SET BestandAktuell = NULL WHERE Mandant = ?", {kClientA}));
    ASSERT_TRUE(db().Commit());
    progress.clear();
    Bestaende::TestBestand();
    EXPECT_FALSE(progress.empty());
    EXPECT_TRUE(Flag("Personenkonten", 10001));
}

TEST_P(BestaendeTest, StartValueWhenNoRowAndNoAccount) {
    GlobaleDaten::BuchungsJahr = 2023;
    Bestaende::TestBestand();
    EXPECT_EQ(Bestaende::GetSachAnfangsbestand(4711, 2023), 0);
    EXPECT_EQ(Bestaende::GetPersAnfangsbestand(10009, 2023), 0);
    EXPECT_EQ(Bestaende::SachAnfangsbestaende({}, 2023), std::vector<std::int64_t>{});
}

INSTANTIATE_BACKENDS(BestaendeTest);

} // namespace
