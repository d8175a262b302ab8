// Next voucher, booking and clearing numbers on both backends, and two workstations drawing at once.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/SchemaDatabase.h"
#include "ui/DialogHilfsroutinenNummern.h"

using platform::db::Connection;
using platform::db::Record;

namespace {

class NaechsteNummern : public testsupport::SchemaDatabaseTest {
protected:
    void Booking(Connection& c, const std::string& mandant, long long year, long long month, const std::string& beleg,
                 long long buchNr) {
        Record r;
        r.SetText("ID", std::to_string(++id_));
        r.SetText("Mandant", mandant);
        r.SetInteger("BuchungsJahr", year);
        r.SetInteger("BuchungsMonat", month);
        r.SetText("BelegNummer", beleg);
        r.SetInteger("BuchNummer", buchNr);
        ASSERT_TRUE(c.InsertRecord("Buchungen", r)) << c.ErrorMessage();
    }
    void OpenItem(Connection& c, const std::string& mandant, long long year, long long ausgleich) {
        Record r;
        r.SetText("ID", "op" + std::to_string(++id_));
        r.SetText("Mandant", mandant);
        r.SetInteger("BuchungsJahr", year);
        r.SetInteger("AusgleichsNr", ausgleich);
        ASSERT_TRUE(c.InsertRecord("OP", r)) << c.ErrorMessage();
    }
    int id_ = 1000;
};

} // namespace

TEST_P(NaechsteNummern, EmptyYearStartsAtOne) {
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBelegNummer(db(), "A", 2024), "1");
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBuchNummer(db(), "A", 2024), 1);
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstAusgleichNummer(db(), "A"), 1);
    EXPECT_TRUE(db().Commit());
}

TEST_P(NaechsteNummern, VoucherNumbersByTheirLeadingNumber) {
    struct Case {
        std::vector<std::string> vouchers;
        std::string next;
    };
    const Case cases[] = {
        {{"7", "12", "A-99", ""}, "13"},
        {{"12.9"}, "13"},
        {{"0012", "3"}, "13"},
        {{"-5"}, "1"},
        {{"X1", "B"}, "1"},
        {{"12/2024", " 40 "}, "41"},
        {{"7", "R-9", "12.5"}, "13"},
        {{"+7", "\t9x"}, "10"},
        {{"99999999999999999999", "5"}, "9200000000000000001"},
        {{"-", ".9", "- 4"}, "1"},
    };
    long long year = 2000;
    for (const Case& c : cases) {
        ++year;
        for (const std::string& v : c.vouchers)
            Booking(db(), "A", year, 5, v, 1);
        EXPECT_EQ(DialogHilfsroutinen::GetNaechstBelegNummer(db(), "A", year), c.next) << year;
        EXPECT_EQ(DialogHilfsroutinen::ProposeNextVoucherNumber(db(), "A", year), c.next) << year;
    }
    EXPECT_TRUE(db().Commit());
}

// The proposal reads the highest leading number from the end of its index, without a sort of the year's
// rows: the plan each backend makes for it names the index.
TEST_P(NaechsteNummern, TheProposalIsAnsweredByItsIndex) {
    for (int i = 0; i < 50; ++i)
        Booking(db(), "A", 2024, 1 + i % 12, std::to_string(i), i);
    ASSERT_TRUE(db().Commit());
    const std::string sql = DialogHilfsroutinen::NaechsteBelegNummerSQL(db().kind());
    const platform::db::Params params = {"A", 2024LL};
    std::string plan;
    if (IsPostgres()) {
        // A table this small is read whole by choice; what matters is that the index can serve the query.
        ASSERT_TRUE(db().Execute("SET enable_seqscan = off"));
        ASSERT_TRUE(db().Execute("SET enable_bitmapscan = off"));
        auto rs = db().Select("EXPLAIN " + sql, params);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            plan += rs->Field(0).AsText() + "\n";
        EXPECT_EQ(plan.find("Sort"), std::string::npos) << plan;
        db().Rollback();
    } else {
        auto rs = db().Select("EXPLAIN QUERY PLAN " + sql, params);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            plan += rs->StringValue("detail") + "\n";
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
    }
    EXPECT_NE(testsupport::Lower(plan).find("buchungenmjbzm"), std::string::npos) << plan;
    EXPECT_EQ(DialogHilfsroutinen::ProposeNextVoucherNumber(db(), "A", 2024), "50");
}

// Each posting draws its booking number as the year's highest plus one, from the end of the index over
// client, year and booking number.
TEST_P(NaechsteNummern, TheBookingNumberIsAnsweredByItsIndex) {
    for (int i = 0; i < 50; ++i)
        Booking(db(), "A", 2023 + i % 2, 1 + i % 12, std::to_string(i), i);
    ASSERT_TRUE(db().Commit());
    const std::string sql = DialogHilfsroutinen::NaechsteBuchNummerSQL();
    const platform::db::Params params = {"A", 2024LL};
    std::string plan;
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("SET enable_seqscan = off"));
        ASSERT_TRUE(db().Execute("SET enable_bitmapscan = off"));
        auto rs = db().Select("EXPLAIN " + sql, params);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            plan += rs->Field(0).AsText() + "\n";
        EXPECT_EQ(plan.find("Sort"), std::string::npos) << plan;
        db().Rollback();
    } else {
        auto rs = db().Select("EXPLAIN QUERY PLAN " + sql, params);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            plan += rs->StringValue("detail") + "\n";
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
    }
    EXPECT_NE(testsupport::Lower(plan).find("buchungenmjbn"), std::string::npos) << plan;
    EXPECT_EQ(DialogHilfsroutinen::DrawBookingNumber(db(), "A", 2024), 50);
    EXPECT_EQ(DialogHilfsroutinen::DrawBookingNumber(db(), "A", 2025), 1);
    db().Rollback();
}

// The draws of a posting never answer a failed read with a number.
TEST_P(NaechsteNummern, TheCheckedDrawsAnswerNothingWhenTheJournalCannotBeRead) {
    Booking(db(), "A", 2024, 3, "17", 4);
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(DialogHilfsroutinen::VoucherNumberTaken(db(), "A", 2024, "17"), true);
    EXPECT_EQ(DialogHilfsroutinen::VoucherNumberTaken(db(), "A", 2024, "017"), false) << "the text decides";
    EXPECT_EQ(DialogHilfsroutinen::VoucherNumberTaken(db(), "A", 2023, "17"), false);
    EXPECT_EQ(DialogHilfsroutinen::DrawVoucherNumber(db(), "A", 2024), "18");
    db().Rollback();
    ASSERT_TRUE(db().Execute("DROP TABLE Buchungen"));
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(DialogHilfsroutinen::DrawBookingNumber(db(), "A", 2024));
    db().Rollback();
    EXPECT_FALSE(DialogHilfsroutinen::DrawVoucherNumber(db(), "A", 2024));
    db().Rollback();
    EXPECT_FALSE(DialogHilfsroutinen::VoucherNumberTaken(db(), "A", 2024, "1"));
    db().Rollback();
}

TEST_P(NaechsteNummern, NumbersRunPerClientAndYearClearingAcrossYears) {
    Booking(db(), "A", 2023, 1, "50", 17);
    Booking(db(), "A", 2024, 13, "90", 3); // month 13 is no accounting month: its voucher is not counted
    Booking(db(), "A", 2024, 12, "8", 2);
    Booking(db(), "B", 2024, 1, "500", 400);
    OpenItem(db(), "A", 2022, 41);
    OpenItem(db(), "A", 2024, 7);
    OpenItem(db(), "B", 2024, 99);
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBuchNummer(db(), "A", 2024), 4);
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBuchNummer(db(), "A", 2025), 1) << "a new year starts again";
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBelegNummer(db(), "A", 2024), "9");
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstAusgleichNummer(db(), "A"), 42);
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstAusgleichNummer(db(), "B"), 100);
    EXPECT_TRUE(db().Commit());
}

TEST_P(NaechsteNummern, ClientNameIsBoundNotSpliced) {
    Booking(db(), "O'Brien; DROP TABLE Buchungen", 2024, 1, "5", 9);
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBuchNummer(db(), "O'Brien; DROP TABLE Buchungen", 2024), 10);
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBelegNummer(db(), "O'Brien; DROP TABLE Buchungen", 2024), "6");
    EXPECT_TRUE(db().Commit());
}

TEST_P(NaechsteNummern, FailedQueriesGiveTheFallbacks) {
    ASSERT_TRUE(db().Execute("DROP TABLE Buchungen"));
    ASSERT_TRUE(db().Execute("DROP TABLE OP"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(DialogHilfsroutinen::ProposeNextVoucherNumber(db(), "A", 2024), "2");
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstBuchNummer(db(), "A", 2024), 1);
    EXPECT_EQ(DialogHilfsroutinen::GetNaechstAusgleichNummer(db(), "A"), 1);
    db().Rollback();
}

// Two workstations post at the same time: the second one's drawing waits until the first has committed
// the booking that carries its number, so the two numbers differ.
TEST_P(NaechsteNummern, TwoWorkstationsNeverDrawTheSameNumber) {
    Booking(db(), "A", 2024, 1, "1", 1);
    ASSERT_TRUE(db().Commit());
    std::unique_ptr<Connection> second = tdb().OpenAnother();
    ASSERT_TRUE(second);

    const std::int64_t first = DialogHilfsroutinen::GetNaechstBuchNummer(db(), "A", 2024);
    EXPECT_EQ(first, 2);
    Booking(db(), "A", 2024, 1, "2", first);

    std::promise<void> started;
    auto other = std::async(std::launch::async, [&] {
        started.set_value();
        const std::int64_t n = DialogHilfsroutinen::GetNaechstBuchNummer(*second, "A", 2024);
        Booking(*second, "A", 2024, 1, "3", n);
        second->Commit();
        return n;
    });
    started.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(other.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout)
        << "the second workstation must wait for the first one's commit";
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(other.get(), 3);

    // And the clearing numbers the same way.
    const std::int64_t c1 = DialogHilfsroutinen::GetNaechstAusgleichNummer(db(), "A");
    OpenItem(db(), "A", 2024, c1);
    auto clearing = std::async(std::launch::async, [&] {
        const std::int64_t n = DialogHilfsroutinen::GetNaechstAusgleichNummer(*second, "A");
        OpenItem(*second, "A", 2024, n);
        second->Commit();
        return n;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(clearing.get(), c1 + 1);
}

INSTANTIATE_BACKENDS(NaechsteNummern);

TEST(IsStorniert, OddNumberOfLeadingPrefixes) {
    const std::string p = "Cancellation:";
    struct Case {
        std::string text;
        bool cancelled;
    };
    const Case cases[] = {
        {"", false},
        {p + "Rent", true},
        {p + p + "Rent", false},
        {p + p + p + "Rent", true},
        {"Rent " + p, false},
        {"CANCELLATION:rent", true},
        {"cancellation:Cancellation:x", false},
        {p, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogHilfsroutinen::IsStorniert(c.text, p), c.cancelled) << c.text;
    EXPECT_FALSE(DialogHilfsroutinen::IsStorniert("anything", ""));
    EXPECT_TRUE(DialogHilfsroutinen::IsStorniert("STORNO:x", "Storno:"));
    EXPECT_TRUE(DialogHilfsroutinen::IsStorniert("ÄNDERUNG x", "änderung")) << "letter case of umlauts";
    EXPECT_TRUE(DialogHilfsroutinen::IsStorniert("Cancellation:x")) << "the shared prefix text";
}
