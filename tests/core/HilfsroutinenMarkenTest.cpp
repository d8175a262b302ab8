#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "support/DBFixture.h"

namespace {

using testsupport::DBFixture;
using testsupport::kClientA;
using testsupport::kClientB;

class RecalculationMarks : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::DatenbankTyp = IsPostgres() ? 5 : 3;
        GlobaleDaten::BuchungsJahr = 2024;
    }
    void TearDown() override {
        GlobaleDaten::DatenbankTyp = 0;
        DBFixture::TearDown();
    }
    // The statements or plans whose mark is still set, by identifier.
    std::vector<std::string> Current(const std::string& table, const std::string& client) {
        auto rs = db().Select("SELECT ID FROM " + table + " WHERE Mandant = ? AND BerechnungAktuell = ? ORDER BY ID",
                              {client, true});
        return IdsOf(rs.get());
    }
};

TEST_P(RecalculationMarks, StatementsOfCreatedOrPrintedStatusEndingThisYearOrLater) {
    struct Row {
        const char* id;
        int status;
        int bisJahr;
    } rows[] = {{"1", 1, 2024}, {"2", 2, 2025}, {"3", 3, 2024}, {"4", 9, 2030}, {"5", 1, 2023}, {"6", 2, 2024}};
    for (const auto& r : rows)
        Add("Abrechnungen",
            {{"ID", r.id}, {"AbrechStatus", r.status}, {"BisJahr", r.bisJahr}, {"BerechnungAktuell", true}});
    UseClient(kClientA);
    Hilfsroutinen::SetzeAbrechnungDirty();
    EXPECT_EQ(Current("Abrechnungen", kClientA), (std::vector<std::string>{"3", "4", "5"}));
    // The other client's statements keep their marks.
    EXPECT_EQ(Current("Abrechnungen", kClientB).size(), 6u);
    // Marking again changes nothing and raises no error.
    Hilfsroutinen::SetzeAbrechnungDirty();
    EXPECT_FALSE(db().Error());
    EXPECT_TRUE(messages.empty());
}

TEST_P(RecalculationMarks, PlansOfThisYearAndLater) {
    for (const auto& [id, jahr] : std::vector<std::pair<std::string, int>>{{"1", 2023}, {"2", 2024}, {"3", 2026}})
        Add("Wirtschaftsplan", {{"ID", id}, {"WiPlanJahr", jahr}, {"BerechnungAktuell", true}});
    UseClient(kClientB);
    Hilfsroutinen::SetzeWirtschaftsplanDirty();
    EXPECT_EQ(Current("Wirtschaftsplan", kClientB), (std::vector<std::string>{"O1"}));
    EXPECT_EQ(Current("Wirtschaftsplan", kClientA).size(), 3u);
}

TEST_P(RecalculationMarks, ClientWithoutRowsAndNoCommit) {
    UseClient(testsupport::kClientEmpty);
    Hilfsroutinen::SetzeAbrechnungDirty();
    Hilfsroutinen::SetzeWirtschaftsplanDirty();
    EXPECT_FALSE(db().Error());
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_BACKENDS(RecalculationMarks);

TEST(ZeitMatch, Overlaps) {
    struct Case {
        const char* name;
        const char *vonMonat, *vonJahr, *bisMonat, *bisJahr;
        int sVonMonat, sVonJahr, sBisMonat, sBisJahr;
        bool expected;
    } cases[] = {
        {"whole year ignores years", "1", "2020", "12", "2020", 1, 2019, 12, 2019, true},
        {"leading zero whole year", "01", "2020", "12", "2020", 5, 2010, 6, 2010, true},
        {"touching month", "3", "2020", "5", "2020", 1, 2020, 3, 2020, true},
        {"before", "3", "2020", "5", "2020", 1, 2020, 2, 2020, false},
        {"after", "3", "2020", "5", "2020", 6, 2020, 12, 2020, false},
        {"spanning", "3", "2020", "5", "2020", 1, 2019, 12, 2021, true},
        {"ending on the last month", "3", "2020", "5", "2020", 5, 2020, 8, 2020, true},
        {"across the year end", "11", "2020", "2", "2021", 1, 2021, 1, 2021, true},
        {"empty month fields", "", "2020", "", "2020", 1, 2020, 1, 2020, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hilfsroutinen::ZeitMatch(c.vonMonat, c.vonJahr, c.bisMonat, c.bisJahr, c.sVonMonat, c.sVonJahr,
                                           c.sBisMonat, c.sBisJahr),
                  c.expected)
            << c.name;
}

} // namespace
