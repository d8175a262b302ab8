#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/DBFixture.h"

using namespace DBInterface;
using testsupport::AvailCase;
using testsupport::SelectCase;

namespace {

constexpr long long kAll = 1000000000;

class OpenItemQueryTest : public testsupport::QueryTableTest {
protected:
    void SetUp() override {
        QueryTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Item("9", 10001, 0, 2023, 3);
        Item("10", 10001, 0, 2023, 4);
        Item("11", 10001, 5, 2022, 6); // cleared
        Item("100", 10001, 0, 2024, 1);
        Item("12", 10002, 0, 2023, 3);
        Item("8", 10001, 0, 2021, 12);

        Add("BestandSach", {{"ID", "10"}, {"Konto", 4000}, {"Jahr", 2023}, {"Bestand", 500}});
        Add("BestandSach", {{"ID", "9"}, {"Konto", 4000}, {"Jahr", 2023}, {"Bestand", 500}});
        Add("BestandSach", {{"ID", "11"}, {"Konto", 4000}, {"Jahr", 2024}, {"Bestand", 700}});
        Add("BestandPers", {{"ID", "20"}, {"Konto", 10001}, {"Jahr", 2023}, {"Bestand", -300}});

        for (const char* table : {"SummeSachSoll", "SummeSachHaben", "SummeSachWert"}) {
            Sum(table, "10", 4000, kAll, 1, 12, 2023);
            Sum(table, "9", 4000, 20, 1, 12, 2023);
            Sum(table, "11", 4000, kAll, 1, 6, 2023);
            Sum(table, "12", 4100, kAll, 1, 12, 2023);
        }
        Add("SummePers", {{"ID", "30"},
                          {"Konto", 10001},
                          {"VonMonat", 1},
                          {"BisMonat", 12},
                          {"Jahr", 2023},
                          {"SollSumme", 100},
                          {"HabenSumme", 50}});
        Add("SummePers", {{"ID", "31"},
                          {"Konto", 10001},
                          {"VonMonat", 1},
                          {"BisMonat", 6},
                          {"Jahr", 2023},
                          {"SollSumme", 10},
                          {"HabenSumme", 5}});
    }

    void Item(const char* id, long long kdNr, long long ausgleich, long long jahr, long long monat) {
        Add("OP", {{"ID", id},
                   {"KundenNr", kdNr},
                   {"AusgleichsNr", ausgleich},
                   {"BuchungsJahr", jahr},
                   {"BuchungsMonat", monat}});
    }

    void Sum(const char* table, const char* id, long long konto, long long kst, long long von, long long bis,
             long long jahr) {
        Add(table, {{"ID", id},
                    {"Konto", konto},
                    {"KostSt", kst},
                    {"VonMonat", von},
                    {"BisMonat", bis},
                    {"Jahr", jahr},
                    {"Summe", 42}});
    }
};

TEST_P(OpenItemQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases({
        {"open item by identifier", [&] { return DBSelOPID(Id("11")); }, {"11"}},
        {"items of a personal account, text order", [&] { return DBSelOPKdNr(10001); }, {"10", "100", "11", "8", "9"}},
        {"items of a month range", [&] { return DBSelOPZeitraum(3, 4, 2023); }, {"10", "12", "9"}},
        {"first month after last", [&] { return DBSelOPZeitraum(4, 3, 2023); }, {}},
        {"personal account in a month range", [&] { return DBSelOPZeitraumKdNr(10001, 3, 3, 2023); }, {"9"}},
        {"uncleared items up to a year", [&] { return DBSelOPKdNrZeitraum(10001, 2023); }, {"10", "8", "9"}, false},
        {"uncleared items up to an earlier year", [&] { return DBSelOPKdNrZeitraum(10001, 2022); }, {"8"}, false},
        {"ledger balance", [&] { return DBSelBestandSach(4000, 2023); }, {"10", "9"}},
        {"ledger balance of another year", [&] { return DBSelBestandSach(4000, 2024); }, {"11"}},
        {"personal balance", [&] { return DBSelBestandPers(10001, 2023); }, {"20"}},
        {"personal balance is not a ledger balance", [&] { return DBSelBestandSach(10001, 2023); }, {}},
        {"debit sum, all cost centres", [&] { return DBSelSummeSollZeitraum(4000, kAll, 1, 12, 2023); }, {"10"}},
        {"debit sum, one cost centre", [&] { return DBSelSummeSollZeitraum(4000, 20, 1, 12, 2023); }, {"9"}},
        {"debit sum of half a year", [&] { return DBSelSummeSollZeitraum(4000, kAll, 1, 6, 2023); }, {"11"}},
        {"period compared exactly, not as range", [&] { return DBSelSummeSollZeitraum(4000, kAll, 1, 11, 2023); }, {}},
        {"credit sum", [&] { return DBSelSummeHabenZeitraum(4100, kAll, 1, 12, 2023); }, {"12"}},
        {"balance sum", [&] { return DBSelSummeSachZeitraum(4000, 20, 1, 12, 2023); }, {"9"}},
        {"balance sum, unknown cost centre", [&] { return DBSelSummeSachZeitraum(4000, 30, 1, 12, 2023); }, {}},
        {"personal sum", [&] { return DBSelSummePersZeitraum(10001, 1, 6, 2023); }, {"31"}},
        {"personal sum of another year", [&] { return DBSelSummePersZeitraum(10001, 1, 6, 2024); }, {}},
        {"quote in identifier", [&] { return DBSelOPID("11' OR '1'='1"); }, {}},
    });
}

TEST_P(OpenItemQueryTest, ExistsTests) {
    RunAvailCases({
        {"ledger balance present", [] { return DBAvailBestandSach(4000, 2024); }, true},
        {"ledger balance of a year without", [] { return DBAvailBestandSach(4000, 2022); }, false},
        {"personal balance present", [] { return DBAvailBestandPers(10001, 2023); }, true},
        {"personal balance of a ledger account", [] { return DBAvailBestandPers(4000, 2023); }, false},
    });
}

TEST_P(OpenItemQueryTest, AllItemsRunFromFirstToLastYear) {
    auto rs = DBSelOP();
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 6);
    std::pair<int, int> previous{0, 0};
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::pair<int, int> current{rs->IntegerValue("BuchungsJahr"), rs->IntegerValue("BuchungsMonat")};
        EXPECT_LE(previous, current);
        previous = current;
    }
    EXPECT_EQ(previous.first, 2024);
    rs->MoveFirst();
    EXPECT_EQ(rs->IntegerValue("BuchungsJahr"), 2021);
}

// Each deletion, the rows it leaves of the current client and of the other client in the tables it
// must not touch or may touch.
TEST_P(OpenItemQueryTest, DeletionsTakeOnlyTheirRowsOfTheCurrentClient) {
    using testsupport::kClientA;
    using testsupport::kClientB;
    DBDelOP("O9");
    EXPECT_EQ(CountRows("OP", kClientB), 6);
    DBDelOP("9");
    EXPECT_EQ(CountRows("OP", kClientA), 5);

    DBDelSummeSachSollKonto(4000);
    EXPECT_EQ(CountRows("SummeSachSoll", kClientA), 1); // the sum of 4100 stays
    EXPECT_EQ(CountRows("SummeSachHaben", kClientA), 4);
    EXPECT_EQ(CountRows("SummeSachWert", kClientA), 4);
    EXPECT_EQ(CountRows("SummeSachSoll", kClientB), 4);
    DBDelSummeSachHabenKonto(4100);
    EXPECT_EQ(CountRows("SummeSachHaben", kClientA), 3);
    DBDelSummeSachKonto(4000);
    EXPECT_EQ(CountRows("SummeSachWert", kClientA), 1);
    DBDelSummePersKonto(10002);
    EXPECT_EQ(CountRows("SummePers", kClientA), 2);
    DBDelSummePersKonto(10001);
    EXPECT_EQ(CountRows("SummePers", kClientA), 0);
    EXPECT_EQ(CountRows("BestandSach", kClientA), 3);

    DBDelSummeSachSoll();
    DBDelSummeSachHaben();
    DBDelSummeSach();
    DBDelSummePers();
    DBDelBestandSach();
    DBDelBestandPers();
    for (const char* table :
         {"SummeSachSoll", "SummeSachHaben", "SummeSachWert", "SummePers", "BestandSach", "BestandPers"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(CountRows(table, kClientA), 0);
        EXPECT_GT(CountRows(table, kClientB), 0);
    }
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_BACKENDS(OpenItemQueryTest);

} // namespace
