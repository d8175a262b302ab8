#include <gtest/gtest.h>

#include <stdexcept>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "support/SchemaDatabase.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using testsupport::kClientOther;

namespace {

std::vector<std::string> ColumnsOf(const platform::db::RecordSet& rs) {
    std::vector<std::string> out;
    for (int i = 0; i < rs.FieldCount(); ++i)
        out.push_back(testsupport::Lower(rs.ColumnName(i)));
    return out;
}

// Statements "10" (number 10, Nov 2022 to Oct 2023) and "9" (number 9, 2023): identifier order and
// number order differ. Plans of one year in property, unit and account order.
class AbrechnungenQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Abrechnung("10", "A1", 2023, 10, "OP1", 10, 100, 10001, 11, 2022, 10, 2023);
        Abrechnung("9", "A2", 2023, 9, "OP1", 10, 101, 10002, 1, 2023, 12, 2023);
        Abrechnung("3", "A'3", 2022, 5, "", 20, 200, 10001, 1, 2021, 12, 2021);
        Abrechnung("4", "A4", 2024, 1, "", 20, 100, 10003, 1, 2024, 12, 2025);
        Add("AbrechPositionen", {{"ID", "10"}, {"AbrechnungsID", "A1"}, {"Konto", 4000}, {"SteuerSchluessel", "U'19"}});
        Add("AbrechPositionen", {{"ID", "9"}, {"AbrechnungsID", "A1"}, {"Konto", 4100}, {"SteuerSchluessel", "V7"}});
        Add("AbrechPositionen", {{"ID", "3"}, {"AbrechnungsID", "A2"}, {"Konto", 4000}, {"SteuerSchluessel", ""}});
        Plan("10", "W1", 2024, 10, 101, 10002);
        Plan("9", "W2", 2024, 10, 100, 10005);
        Plan("3", "W3", 2024, 9, 300, 10001);
        Plan("4", "W4", 2023, 20, 100, 10001);
        Plan("5", "W5", 2024, 10, 100, 10001);
        Add("WiPlanPositionen", {{"ID", "10"}, {"WiPlanID", "W1"}});
        Add("WiPlanPositionen", {{"ID", "9"}, {"WiPlanID", "W1"}});
        Add("WiPlanPositionen", {{"ID", "3"}, {"WiPlanID", "W2"}});
        AddFor(kClientOther, "Abrechnungen",
               {{"ID", "F1"},
                {"AbrechnungsID", "A1"},
                {"AbrechnungsJahr", 2023},
                {"Nummer", 77},
                {"ObjektNummer", 77},
                {"EinheitNummer", 77},
                {"PersKto", 10004},
                {"VonJahr", 2023},
                {"BisJahr", 2023}});
        AddFor(kClientOther, "AbrechPositionen",
               {{"ID", "F2"}, {"AbrechnungsID", "A1"}, {"Konto", 5555}, {"SteuerSchluessel", "Z"}});
        CommitFixture();
    }

    void Abrechnung(const char* id, const char* abrechID, long long jahr, long long nummer, const char* op,
                    long long objekt, long long einheit, long long pers, long long vonMonat, long long vonJahr,
                    long long bisMonat, long long bisJahr) {
        Add("Abrechnungen", {{"ID", id},
                             {"AbrechnungsID", abrechID},
                             {"AbrechnungsJahr", jahr},
                             {"Nummer", nummer},
                             {"OpID", op},
                             {"ObjektNummer", objekt},
                             {"EinheitNummer", einheit},
                             {"PersKto", pers},
                             {"VonMonat", vonMonat},
                             {"VonJahr", vonJahr},
                             {"BisMonat", bisMonat},
                             {"BisJahr", bisJahr},
                             {"AbrechStatus", 1},
                             {"Steuer", 1900},
                             {"Brutto", 11900},
                             {"BerechnungAktuell", true}});
    }

    void Plan(const char* id, const char* planID, long long jahr, long long objekt, long long einheit, long long pers) {
        Add("Wirtschaftsplan", {{"ID", id},
                                {"WiPlanID", planID},
                                {"WiPlanJahr", jahr},
                                {"ObjektNummer", objekt},
                                {"EinheitNummer", einheit},
                                {"PersKto", pers}});
    }

    std::vector<testsupport::SelectCase> Selects() {
        return {
            {"statement by statement identifier", [&] { return DBSelAbrechnungenAbrechID(Id("A1")); }, {"10"}},
            {"statement identifier with a quote", [&] { return DBSelAbrechnungenAbrechID(Id("A'3")); }, {"3"}},
            {"statements of a year in written order", [] { return DBSelAbrechnungenJahr(2023); }, {"9", "10"}},
            {"number in its year", [] { return DBSelAbrechnungenJahrNummer(2023, 9); }, {"9"}},
            {"number of another year", [] { return DBSelAbrechnungenJahrNummer(2024, 9); }, {}},
            {"year and number swapped", [] { return DBSelAbrechnungenJahrNummer(9, 2023); }, {}},
            {"statements of an open item", [&] { return DBSelAbrechnungenOPID(Id("OP1")); }, {"10", "9"}},
            {"statements of a property", [] { return DBSelAbrechnungenObjektNummer(10); }, {"10", "9"}},
            {"statements of a unit", [] { return DBSelAbrechnungenEinheitNummer(100); }, {"10", "4"}},
            {"statements of a personal account", [] { return DBSelAbrechnungenPersKto(10001); }, {"10", "3"}},
            {"first year of a period across two years", [] { return DBSelAbrechnungenZeitraum(2022, 2022); }, {"10"}},
            {"last year of it, by number", [] { return DBSelAbrechnungenZeitraum(2023, 2023); }, {"9", "10"}},
            {"range inside a statement's years", [] { return DBSelAbrechnungenZeitraum(2025, 2025); }, {"4"}},
            {"range around several", [] { return DBSelAbrechnungenZeitraum(2021, 2024); }, {"4", "3", "9", "10"}},
            {"range ending before the period", [] { return DBSelAbrechnungenZeitraum(2019, 2020); }, {}},
            {"range starting after the period", [] { return DBSelAbrechnungenZeitraum(2026, 2030); }, {}},
            {"positions of a statement, past a power of ten",
             [&] { return DBSelAbrechPosAbrechnungsID(Id("A1")); },
             {"9", "10"}},
            {"positions with an account", [] { return DBSelAbrechPosKonto(4000); }, {"10", "3"}, false},
            {"positions with a tax key", [] { return DBSelAbrechPosSteuerSchluessel("U'19"); }, {"10"}, false},
            {"tax key in other case", [] { return DBSelAbrechPosSteuerSchluessel("u'19"); }, {}, false},
            {"plan by plan identifier", [&] { return DBSelWirtschaftsplanWiPlanID(Id("W1")); }, {"10"}},
            {"plans of a year by property, unit, account",
             [] { return DBSelWirtschaftsplanZeitraum(2024, 2024); },
             {"3", "5", "9", "10"}},
            {"plans of two years", [] { return DBSelWirtschaftsplanZeitraum(2023, 2024); }, {"4", "3", "5", "9", "10"}},
            {"years upside down", [] { return DBSelWirtschaftsplanZeitraum(2024, 2023); }, {}},
            {"positions of a plan, past a power of ten",
             [&] { return DBSelWiPlanPositionenWiPlanID(Id("W1")); },
             {"9", "10"}},
        };
    }

    std::vector<testsupport::AvailCase> Avails() {
        return {
            {"number taken in its year", [] { return DBAvailAbrechnungenJahrNummer(2023, 10); }, true},
            {"number free in another year", [] { return DBAvailAbrechnungenJahrNummer(2024, 10); }, false},
            {"property has statements", [] { return DBAvailAbrechnungenObjektNummer(20); }, true},
            {"property of another client", [] { return DBAvailAbrechnungenObjektNummer(77); }, false},
            {"unit has statements", [] { return DBAvailAbrechnungenEinheitNummer(200); }, true},
            {"unit without statements", [] { return DBAvailAbrechnungenEinheitNummer(300); }, false},
            {"personal account has statements", [] { return DBAvailAbrechnungenPersKto(10003); }, true},
            {"personal account of another client", [] { return DBAvailAbrechnungenPersKto(10004); }, false},
            {"account in a position", [] { return DBAvailAbrechPosKonto(4100); }, true},
            {"account only another client's positions carry", [] { return DBAvailAbrechPosKonto(5555); }, false},
            {"tax key in a position", [] { return DBAvailAbrechPosSteuerSchluessel("V7"); }, true},
            {"tax key only another client's positions carry", [] { return DBAvailAbrechPosSteuerSchluessel("Z"); },
             false},
        };
    }

    std::vector<testsupport::DeleteCase> Deletes() {
        return {
            {"statement by statement identifier",
             [&] { DBDelAbrechnungenAbrechID(Id("A1")); },
             "Abrechnungen",
             {"3", "4", "9"}},
            {"a deleted statement leaves its positions",
             [&] { DBDelAbrechnungenAbrechID(Id("A1")); },
             "AbrechPositionen",
             {"10", "3", "9"}},
            {"positions of a statement",
             [&] { DBDelAbrechPosAbrechnungsID(Id("A1")); },
             "AbrechPositionen",
             {"3"},
             false},
            {"plan by plan identifier",
             [&] { DBDelWirtschaftsplanWiPlanID(Id("W1")); },
             "Wirtschaftsplan",
             {"3", "4", "5", "9"}},
            {"positions of a plan", [&] { DBDelWiPlanPositionenWiPlanID(Id("W1")); }, "WiPlanPositionen", {"3"}, false},
        };
    }
};

TEST_P(AbrechnungenQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases(Selects());
}

TEST_P(AbrechnungenQueryTest, ExistsTests) {
    RunAvailCases(Avails());
}

TEST_P(AbrechnungenQueryTest, DeletionsTakeOnlyTheNamedRowsOfTheCurrentClient) {
    RunDeleteCases(Deletes());
}

TEST_P(AbrechnungenQueryTest, NumberLookupTellsAFailureApart) {
    UseClient(testsupport::kClientA);
    EXPECT_EQ(DBExistsAbrechnungenJahrNummer(2023, 10), std::optional<bool>(true));
    EXPECT_EQ(DBExistsAbrechnungenJahrNummer(2024, 10), std::optional<bool>(false));
    UseClient(testsupport::kClientEmpty);
    EXPECT_EQ(DBExistsAbrechnungenJahrNummer(2023, 10), std::optional<bool>(false));
    // A database without the table: the query fails, which must not read as "free".
    auto bare = testsupport::TestDatabase::Create(GetParam());
    ASSERT_TRUE(bare);
    GlobaleDaten::Datenbank = &bare->db();
    EXPECT_EQ(DBExistsAbrechnungenJahrNummer(2023, 10), std::nullopt);
    GlobaleDaten::Datenbank = &db();
}

TEST_P(AbrechnungenQueryTest, ErrorPaths) {
    RunErrorPaths(Selects(), Avails(), Deletes());
    EXPECT_THROW(DBSelAbrechnungenZeitraum(std::vector<bool>(23, true), 2023, 2023), std::invalid_argument);
}

TEST_P(AbrechnungenQueryTest, StatementListColumnsFollowFlags) {
    const std::vector<std::string> always = {"abrechstatus",  "nummer",           "steuer",   "brutto",
                                             "vonmonat",      "vonjahr",          "bismonat", "bisjahr",
                                             "abrechnungsid", "berechnungaktuell"};
    const std::vector<std::string> all = {
        "abrechstatus", "nummer",        "steuer",           "brutto",   "objektnummer", "einheitnummer",
        "perskto",      "kdanrede",      "kdname",           "kdzusatz", "kdstrasse",    "kdplz",
        "kdort",        "kdland",        "vonmonat",         "vonjahr",  "bismonat",     "bisjahr",
        "erstellt",     "verbuchmonat",  "verbuchjahr",      "mahnung1", "mahnung2",     "mahnung3",
        "bemerkung",    "abrechnungsid", "berechnungaktuell"};
    std::vector<bool> alwaysFlags(24, false);
    for (int i : {0, 1, 12, 13, 14, 15, 20, 21, 22})
        alwaysFlags[static_cast<std::size_t>(i)] = true;
    std::vector<bool> reminders(24, false);
    reminders[19] = true;
    std::vector<bool> propertyAndRemark(24, false);
    propertyAndRemark[2] = propertyAndRemark[23] = true;

    struct Case {
        std::string name;
        std::vector<bool> flags;
        std::vector<std::string> columns;
    };
    const std::vector<Case> cases = {
        {"no flag", std::vector<bool>(24, false), always},
        {"flags of the columns always fetched", alwaysFlags, always},
        {"every flag", std::vector<bool>(24, true), all},
        {"flags past the list", std::vector<bool>(30, true), all},
        {"reminders fetch three dates",
         reminders,
         {"abrechstatus", "nummer", "steuer", "brutto", "vonmonat", "vonjahr", "bismonat", "bisjahr", "mahnung1",
          "mahnung2", "mahnung3", "abrechnungsid", "berechnungaktuell"}},
        {"property and remark",
         propertyAndRemark,
         {"abrechstatus", "nummer", "steuer", "brutto", "objektnummer", "vonmonat", "vonjahr", "bismonat", "bisjahr",
          "bemerkung", "abrechnungsid", "berechnungaktuell"}},
    };
    EXPECT_EQ(all.size(), 27u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rs = DBSelAbrechnungenZeitraum(c.flags, 2023, 2023);
        ASSERT_TRUE(rs) << db().ErrorMessage();
        EXPECT_EQ(ColumnsOf(*rs), c.columns);
        // The rows of the form without flags, in number order.
        EXPECT_EQ(ColumnOf(rs.get(), "AbrechnungsID"), (std::vector<std::string>{"A2", "A1"}));
    }
    testsupport::DBFixture::UseClient(testsupport::kClientB);
    auto rs = DBSelAbrechnungenZeitraum(std::vector<bool>(24, false), 2021, 2021);
    ASSERT_TRUE(rs);
    EXPECT_EQ(ColumnOf(rs.get(), "AbrechnungsID"), std::vector<std::string>{"OA'3"});
}

INSTANTIATE_BACKENDS(AbrechnungenQueryTest);

} // namespace
