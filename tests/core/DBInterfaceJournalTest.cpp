#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/DBFixture.h"

using namespace DBInterface;
using platform::db::Value;
using testsupport::AvailCase;
using testsupport::SelectCase;

namespace {

constexpr long long kNoPers = 100000;
constexpr long long kNoKstSt = 1000000000;

// Identifiers chosen so that text order ("10" < "9") differs from number order.
class JournalQueryTest : public testsupport::QueryTableTest {
protected:
    void SetUp() override {
        QueryTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Booking("9", 2023, 3, "12", 4000, kNoPers, kNoKstSt, 1200, kNoPers, kNoKstSt, Value(false), "Müll's", "E1");
        Booking("10", 2023, 3, "012", 4000, kNoPers, 20, 1200, 10001, kNoKstSt, Value(true), "", "");
        Booking("11", 2023, 4, "12", 1200, kNoPers, kNoKstSt, 4000, kNoPers, 20, Value(), "müll's", "");
        Booking("100", 2023, 12, "7", 4000, 10002, kNoKstSt, 4000, kNoPers, kNoKstSt, Value(false), "Müll", "E2");
        Booking("8", 2022, 3, "12", 4000, kNoPers, 20, 1200, kNoPers, kNoKstSt, Value(false), "", "");
        Booking("101", 2024, 1, "8", 5000, kNoPers, kNoKstSt, 1200, kNoPers, 40, Value(false), "", "");
        Booking("7", 2023, 1, "9", 4000, kNoPers, 30, 1200, kNoPers, 20, Value(false), "", "");
    }

    void Booking(const char* id, long long jahr, long long monat, const char* beleg, long long soll, long long sollPers,
                 long long sollKst, long long haben, long long habenPers, long long habenKst, Value datev,
                 const char* leistung, const char* einheit) {
        Add("Buchungen", {{"ID", id},
                          {"BuchungsJahr", jahr},
                          {"BuchungsMonat", monat},
                          {"BelegNummer", beleg},
                          {"Soll", soll},
                          {"SollPers", sollPers},
                          {"SollKstSt", sollKst},
                          {"Haben", haben},
                          {"HabenPers", habenPers},
                          {"HabenKstSt", habenKst},
                          {"Betrag", 1000},
                          {"DatevExportiert", datev},
                          {"Leistung", leistung},
                          {"LeistEinheitID", einheit}});
    }
};

TEST_P(JournalQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases({
        {"by identifier", [&] { return DBSelBuchungenID(Id("10")); }, {"10"}},
        {"voucher number compares as text", [&] { return DBSelBuchungenBelegnummer("12"); }, {"11", "8", "9"}, false},
        {"voucher number with leading zero", [&] { return DBSelBuchungenBelegnummer("012"); }, {"10"}},
        {"one month, text order of ID", [&] { return DBSelBuchungenZeitraum(3, 3, 2023); }, {"10", "9"}},
        {"month range, bounds included", [&] { return DBSelBuchungenZeitraum(1, 4, 2023); }, {"10", "11", "7", "9"}},
        {"first month after last", [&] { return DBSelBuchungenZeitraum(4, 3, 2023); }, {}},
        {"same months of another year stay out", [&] { return DBSelBuchungenZeitraum(3, 3, 2022); }, {"8"}},
        {"range of years by year then ID",
         [&] { return DBSelBuchungenZeitraum(int64_t{2022}, int64_t{2023}); },
         {"8", "10", "100", "11", "7", "9"}},
        {"range of one year", [&] { return DBSelBuchungenZeitraum(int64_t{2024}, int64_t{2024}); }, {"101"}},
        {"not exported, null flag left out", [&] { return DBSelBuchungenZeitraumNeu(1, 12, 2023); }, {"100", "7", "9"}},
        {"voucher in period", [&] { return DBSelBuchungenNummerZeitraum("12", 3, 4, 2023); }, {"11", "9"}},
        {"voucher in period of other year", [&] { return DBSelBuchungenNummerZeitraum("12", 1, 12, 2022); }, {"8"}},
        {"account on either side, once",
         [&] { return DBSelBuchungenZeitraumKonto(1, 12, 2023, 4000); },
         {"10", "100", "11", "7", "9"}},
        {"account in one month", [&] { return DBSelBuchungenZeitraumKonto(4, 4, 2023, 1200); }, {"11"}},
        {"debit account", [&] { return DBSelBuchungenSoll(4000); }, {"10", "100", "7", "8", "9"}},
        {"credit account", [&] { return DBSelBuchungenHaben(4000); }, {"100", "11"}},
        {"debit personal account", [&] { return DBSelBuchungenSollPers(10002); }, {"100"}},
        {"credit personal account", [&] { return DBSelBuchungenHabenPers(10001); }, {"10"}},
        {"debit cost centre", [&] { return DBSelBuchungenSollKstSt(20); }, {"10", "8"}},
        {"credit cost centre", [&] { return DBSelBuchungenHabenKstSt(20); }, {"11", "7"}},
        {"debit account with cost centre", [&] { return DBSelBuchungenSollZeitraum(4000, 20, 1, 12, 2023); }, {"10"}},
        {"credit account with cost centre", [&] { return DBSelBuchungenHabenZeitraum(4000, 20, 1, 12, 2023); }, {"11"}},
        {"credit account, cost centre on other side",
         [&] { return DBSelBuchungenHabenZeitraum(1200, 20, 3, 3, 2023); },
         {}},
        {"unit of the service", [&] { return DBSelBuchungenLeistEinheitID(Id("E1")); }, {"9"}},
        {"service name exactly, case included", [&] { return DBSelBuchungenLeistung("Müll's"); }, {"9"}},
        {"quote in argument changes nothing", [&] { return DBSelBuchungenLeistung("x' OR '1'='1"); }, {}},
        {"quote in voucher argument", [&] { return DBSelBuchungenBelegnummer("12' OR BelegNummer <> '"); }, {}},
    });
}

TEST_P(JournalQueryTest, ExistsTests) {
    RunAvailCases({
        {"debit account used", [] { return DBAvailBuchungenSoll(4000); }, true},
        {"debit account unused", [] { return DBAvailBuchungenSoll(1234); }, false},
        {"credit account used", [] { return DBAvailBuchungenHaben(1200); }, true},
        {"personal account on credit side", [] { return DBAvailBuchungenHabenPers(10001); }, true},
        {"personal account not on debit side", [] { return DBAvailBuchungenSollPers(10001); }, false},
        {"cost centre on debit side", [] { return DBAvailBuchungenSollKstSt(30); }, true},
        {"cost centre not on credit side", [] { return DBAvailBuchungenHabenKstSt(30); }, false},
        {"debit with cost centre", [] { return DBAvailBuchungenSollZeitraum(4000, 20, 3, 3, 2023); }, true},
        {"debit with cost centre, other month", [] { return DBAvailBuchungenSollZeitraum(4000, 20, 4, 4, 2023); },
         false},
        {"credit with cost centre", [] { return DBAvailBuchungenHabenZeitraum(4000, 20, 4, 4, 2023); }, true},
        {"combined: debit side", [] { return DBAvailBuchungenZeitraum(4000, 20, 3, 3, 2023); }, true},
        {"combined: credit side only", [] { return DBAvailBuchungenZeitraum(4000, 20, 4, 4, 2023); }, true},
        {"combined: account and cost centre on opposite sides",
         [] { return DBAvailBuchungenZeitraum(5000, 40, 1, 1, 2024); }, false},
        {"combined: other year", [] { return DBAvailBuchungenZeitraum(4000, 20, 3, 3, 2024); }, false},
        {"unit of the service", [&] { return DBAvailBuchungenLeistEinheitID(Id("E2")); }, true},
        {"unknown unit", [&] { return DBAvailBuchungenLeistEinheitID(Id("E3")); }, false},
        {"service name", [] { return DBAvailBuchungenLeistung("Müll"); }, true},
        {"service name differing in case", [] { return DBAvailBuchungenLeistung("MÜLL"); }, false},
    });
}

TEST_P(JournalQueryTest, WholeJournalRunsFromFirstToLastYear) {
    auto rs = DBSelBuchungen();
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 7);
    std::pair<int, int> previous{0, 0};
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::pair<int, int> current{rs->IntegerValue("BuchungsJahr"), rs->IntegerValue("BuchungsMonat")};
        EXPECT_LE(previous, current);
        EXPECT_EQ(rs->StringValue("Mandant"), testsupport::kClientA);
        previous = current;
    }
    EXPECT_EQ(previous, std::make_pair(2024, 1));
    rs->MoveFirst();
    EXPECT_EQ(rs->IntegerValue("BuchungsJahr"), 2022);
}

TEST_P(JournalQueryTest, DeletionTakesOnlyTheCurrentClientsRow) {
    DBDelBuchung("O10"); // the other client's booking
    EXPECT_EQ(CountRows("Buchungen", testsupport::kClientB), 7);
    EXPECT_EQ(CountRows("Buchungen", testsupport::kClientA), 7);
    auto rs = DBSelBuchungenID("O10");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 0);

    DBDelBuchung("10");
    EXPECT_EQ(CountRows("Buchungen", testsupport::kClientA), 6);
    EXPECT_EQ(CountRows("Buchungen", testsupport::kClientB), 7);
    EXPECT_FALSE(DBAvailAbstract(DBSelBuchungenID("10")));
    UseClient(testsupport::kClientB);
    EXPECT_TRUE(DBAvailAbstract(DBSelBuchungenID("O10")));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(quitRequests, 0);
}

INSTANTIATE_BACKENDS(JournalQueryTest);

} // namespace
