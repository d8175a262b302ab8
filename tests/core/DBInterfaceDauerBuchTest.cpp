#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/DBFixture.h"

using namespace DBInterface;
using platform::db::DateTime;
using platform::db::Value;
using testsupport::AvailCase;
using testsupport::SelectCase;

namespace {

class ScheduleQueryTest : public testsupport::QueryTableTest {
protected:
    void SetUp() override {
        QueryTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Recurring bookings. "10" and "9" share the net debit account and disagree on its kind; "10"
        // comes first in text order.
        Add("DauerBuchungen", {{"ID", "10"},
                               {"NaechstTermin", DateTime{2024, 3, 1}},
                               {"NettoSoll", 10001},
                               {"NettoSollPers", true},
                               {"NettoHaben", 4000},
                               {"NettoHabenPers", false},
                               {"SteuerSoll", 1576},
                               {"SteuerSollPers", false},
                               {"SteuerHaben", 10005},
                               {"SteuerHabenPers", true},
                               {"NettoSollKstSt", 20},
                               {"NettoHabenKstSt", 21},
                               {"SteuerSollKstSt", 22},
                               {"SteuerHabenKstSt", 23},
                               {"SteuerSchluessel", "V19"},
                               {"LeistObjektID", "P1"},
                               {"LeistEinheitID", "E1"},
                               {"Leistung", "Müll's"}});
        Add("DauerBuchungen", {{"ID", "9"},
                               {"NaechstTermin", DateTime{2024, 1, 15}},
                               {"NettoSoll", 10001},
                               {"NettoSollPers", false},
                               {"NettoHaben", 4100},
                               {"NettoHabenPers", false},
                               {"SteuerSchluessel", "V7"},
                               {"NettoSollKstSt", 20}});
        Add("DauerBuchungen", {{"ID", "11"},
                               {"NaechstTermin", DateTime{2024, 2, 1}},
                               {"NettoSoll", 4000},
                               {"NettoSollPers", false},
                               {"NettoHaben", 10002},
                               {"NettoHabenPers", true},
                               {"SteuerSchluessel", "V19"}});
        Add("DauerBuchungen", {{"ID", "12"},
                               {"NaechstTermin", DateTime{2025, 1, 1}},
                               {"NettoSoll", 4200},
                               {"NettoSollPers", Value()},
                               {"NettoHaben", 4500},
                               {"NettoHabenPers", false}});

        // Debit positions. 10003 is charged only through the tax part.
        Add("SollStellungen", {{"ID", "10"},
                               {"NaechstTermin", DateTime{2024, 3, 1}},
                               {"NettoDebitor", 10001},
                               {"SteuerDebitor", 10001},
                               {"NettoErloes", 8000},
                               {"SteuerErloes", 1776},
                               {"NettoErloesKstSt", 20},
                               {"SteuerErloesKstSt", 21},
                               {"SteuerSchluessel", "U19"},
                               {"LeistObjektID", "P1"},
                               {"LeistEinheitID", "E1"},
                               {"Leistung", "Miete"}});
        Add("SollStellungen", {{"ID", "9"},
                               {"NaechstTermin", DateTime{2024, 1, 1}},
                               {"NettoDebitor", 10002},
                               {"SteuerDebitor", 10003},
                               {"NettoErloes", 8100},
                               {"SteuerErloes", 1776},
                               {"SteuerSchluessel", "U7"},
                               {"Leistung", "Miete's"}});
        Add("SollStellungen", {{"ID", "11"},
                               {"NaechstTermin", DateTime{2024, 2, 1}},
                               {"NettoDebitor", 10001},
                               {"NettoErloes", 8000},
                               {"NettoErloesKstSt", 20},
                               {"LeistObjektID", "P1"}});
    }
};

TEST_P(ScheduleQueryTest, RecurringBookingSelects) {
    RunSelectCases({
        {"by next date", [&] { return DBSelDaBu(); }, {"9", "11", "10", "12"}},
        {"by identifier", [&] { return DBSelDaBuID(Id("9")); }, {"9"}},
        {"net debit account, text order", [&] { return DBSelDaBuNettoSoll(10001); }, {"10", "9"}},
        {"net credit account", [&] { return DBSelDaBuNettoHaben(4000); }, {"10"}},
        {"tax debit account", [&] { return DBSelDaBuSteuerSoll(1576); }, {"10"}},
        {"tax credit account", [&] { return DBSelDaBuSteuerHaben(10005); }, {"10"}},
        {"net debit cost centre", [&] { return DBSelDaBuNettoSollKstSt(20); }, {"10", "9"}},
        {"net credit cost centre", [&] { return DBSelDaBuNettoHabenKstSt(21); }, {"10"}},
        {"tax debit cost centre", [&] { return DBSelDaBuSteuerSollKstSt(22); }, {"10"}},
        {"tax credit cost centre", [&] { return DBSelDaBuSteuerHabenKstSt(23); }, {"10"}},
        {"cost centre of another column", [&] { return DBSelDaBuSteuerHabenKstSt(22); }, {}},
        {"tax key", [&] { return DBSelDaBuSteuer("V19"); }, {"10", "11"}},
        {"property", [&] { return DBSelDaBuObjektID(Id("P1")); }, {"10"}},
        {"unit", [&] { return DBSelDaBuEinheitID(Id("E1")); }, {"10"}},
        {"service with quote", [&] { return DBSelDaBuLeistung("Müll's"); }, {"10"}},
        {"service name, other case", [&] { return DBSelDaBuLeistung("müll's"); }, {}},
        {"tax key with quote", [&] { return DBSelDaBuSteuer("V19' OR '1'='1"); }, {}},
    });
}

TEST_P(ScheduleQueryTest, RecurringBookingFlagAndExistsTests) {
    RunAvailCases({
        // The first row in text order ("10", personal) decides against "9" (ledger).
        {"first row personal: personal test", [] { return DBAvailDaBuNettoSollPers(10001); }, true},
        {"first row personal: ledger test", [] { return DBAvailDaBuNettoSoll(10001); }, false},
        {"ledger account: ledger test", [] { return DBAvailDaBuNettoSoll(4000); }, true},
        {"ledger account: personal test", [] { return DBAvailDaBuNettoSollPers(4000); }, false},
        {"credit-only account: credit test", [] { return DBAvailDaBuNettoHaben(4500); }, true},
        {"credit-only account: debit test", [] { return DBAvailDaBuNettoSoll(4500); }, false},
        {"credit-only account: tax debit", [] { return DBAvailDaBuSteuerSoll(4500); }, false},
        {"credit-only account: tax credit", [] { return DBAvailDaBuSteuerHaben(4500); }, false},
        {"personal credit account", [] { return DBAvailDaBuNettoHabenPers(10002); }, true},
        {"tax debit ledger", [] { return DBAvailDaBuSteuerSoll(1576); }, true},
        {"tax debit ledger: personal test", [] { return DBAvailDaBuSteuerSollPers(1576); }, false},
        {"tax credit personal", [] { return DBAvailDaBuSteuerHabenPers(10005); }, true},
        {"tax credit personal: ledger test", [] { return DBAvailDaBuSteuerHaben(10005); }, false},
        {"flag without value reads as ledger", [] { return DBAvailDaBuNettoSoll(4200); }, true},
        {"flag without value: personal test", [] { return DBAvailDaBuNettoSollPers(4200); }, false},
        {"unused account: ledger test", [] { return DBAvailDaBuNettoSoll(9999); }, false},
        {"unused account: personal test", [] { return DBAvailDaBuNettoSollPers(9999); }, false},
        {"net debit cost centre", [] { return DBAvailDaBuNettoSollKstSt(20); }, true},
        {"net credit cost centre", [] { return DBAvailDaBuNettoHabenKstSt(20); }, false},
        {"tax debit cost centre", [] { return DBAvailDaBuSteuerSollKstSt(22); }, true},
        {"tax credit cost centre", [] { return DBAvailDaBuSteuerHabenKstSt(23); }, true},
        {"tax key", [] { return DBAvailDaBuSteuer("V7"); }, true},
        {"unknown tax key", [] { return DBAvailDaBuSteuer("v7"); }, false},
        {"property", [&] { return DBAvailDaBuObjektID(Id("P1")); }, true},
        {"unit", [&] { return DBAvailDaBuEinheitID(Id("E2")); }, false},
        {"service", [] { return DBAvailDaBuLeistung("Müll's"); }, true},
    });
}

TEST_P(ScheduleQueryTest, DebitPositionSelects) {
    RunSelectCases({
        {"by next date", [&] { return DBSelSollStell(); }, {"9", "11", "10"}},
        {"by identifier", [&] { return DBSelSollStellID(Id("11")); }, {"11"}},
        {"net revenue account", [&] { return DBSelSollStellNettoErloes(8000); }, {"10", "11"}},
        {"tax revenue account", [&] { return DBSelSollStellSteuerErloes(1776); }, {"10", "9"}},
        {"net debtor", [&] { return DBSelSollStellNettoDebitor(10001); }, {"10", "11"}},
        {"tax debtor", [&] { return DBSelSollStellSteuerDebitor(10003); }, {"9"}},
        {"net revenue cost centre", [&] { return DBSelSollStellNettoErloesKstSt(20); }, {"10", "11"}},
        {"tax revenue cost centre", [&] { return DBSelSollStellSteuerErloesKstSt(21); }, {"10"}},
        {"tax key", [&] { return DBSelSollStellSteuer("U7"); }, {"9"}},
        {"property", [&] { return DBSelSollStellObjektID(Id("P1")); }, {"10", "11"}},
        {"unit", [&] { return DBSelSollStellEinheitID(Id("E1")); }, {"10"}},
        {"service with quote", [&] { return DBSelSollStellLeistung("Miete's"); }, {"9"}},
        {"service exactly", [&] { return DBSelSollStellLeistung("Miete"); }, {"10"}},
    });
}

TEST_P(ScheduleQueryTest, DebitPositionExistsTests) {
    RunAvailCases({
        {"debtor through tax part only: tax", [] { return DBAvailSollStellSteuerDebitor(10003); }, true},
        {"debtor through tax part only: net", [] { return DBAvailSollStellNettoDebitor(10003); }, false},
        {"ledger account asked as debtor", [] { return DBAvailSollStellNettoDebitor(8000); }, false},
        {"ledger account as net revenue", [] { return DBAvailSollStellNettoErloes(8000); }, true},
        {"ledger account as tax revenue", [] { return DBAvailSollStellSteuerErloes(8000); }, false},
        {"tax revenue account", [] { return DBAvailSollStellSteuerErloes(1776); }, true},
        {"net revenue cost centre", [] { return DBAvailSollStellNettoErloesKstSt(20); }, true},
        {"tax revenue cost centre", [] { return DBAvailSollStellSteuerErloesKstSt(20); }, false},
        {"tax key", [] { return DBAvailSollStellSteuer("U19"); }, true},
        {"property", [&] { return DBAvailSollStellObjektID(Id("P1")); }, true},
        {"unit", [&] { return DBAvailSollStellEinheitID(Id("E1")); }, true},
        {"unknown unit", [&] { return DBAvailSollStellEinheitID(Id("P1")); }, false},
        {"service", [] { return DBAvailSollStellLeistung("Miete"); }, true},
        {"unknown service", [] { return DBAvailSollStellLeistung("Miete' OR '1'='1"); }, false},
    });
}

TEST_P(ScheduleQueryTest, DeletionsTakeOnlyTheCurrentClientsRow) {
    using testsupport::kClientA;
    using testsupport::kClientB;
    DBDelDauerBuch("O10");
    DBDelSollStell("O10");
    EXPECT_EQ(CountRows("DauerBuchungen", kClientB), 4);
    EXPECT_EQ(CountRows("SollStellungen", kClientB), 3);
    EXPECT_EQ(DBSelDaBuID("O10")->RecordCount(), 0);
    EXPECT_EQ(DBSelSollStellID("O10")->RecordCount(), 0);

    DBDelDauerBuch("10");
    DBDelSollStell("10");
    EXPECT_EQ(CountRows("DauerBuchungen", kClientA), 3);
    EXPECT_EQ(CountRows("SollStellungen", kClientA), 2);
    EXPECT_EQ(CountRows("DauerBuchungen", kClientB), 4);
    EXPECT_EQ(CountRows("SollStellungen", kClientB), 3);
    // With "10" gone, "9" decides the kind of 10001.
    EXPECT_TRUE(DBAvailDaBuNettoSoll(10001));
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_BACKENDS(ScheduleQueryTest);

} // namespace
