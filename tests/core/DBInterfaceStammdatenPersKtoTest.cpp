#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"
#include "core/Voreinstellungen.h"
#include "support/SchemaDatabase.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using testsupport::kClientOther;

namespace {

// The personal-account list's columns in flag order, then the identifier.
const std::vector<std::string> kAllColumns = {
    "konto",      "kundenart",    "abrechnungart", "sachkonto",    "textfeld",  "kdanrede",
    "kdname",     "kdzusatz",     "kdstrasse",     "kdplz",        "kdort",     "kdland",
    "kdtelefon",  "kdmobil",      "kdfax",         "kdmail",       "kdweb",     "onlinekonto",
    "kontoname",  "kontoinhaber", "kontoblz",      "kontonummer",  "mandatsid", "mandatsdatum",
    "mandatsart", "mahnungtage1", "mahnungtage2",  "mahnungtage3", "id"};

std::vector<std::string> ColumnsOf(const platform::db::RecordSet& rs) {
    std::vector<std::string> out;
    for (int i = 0; i < rs.FieldCount(); ++i)
        out.push_back(testsupport::Lower(rs.ColumnName(i)));
    return out;
}

std::vector<std::string> Without(std::vector<std::string> columns, const std::vector<std::string>& drop) {
    std::erase_if(columns, [&](const std::string& c) { return std::find(drop.begin(), drop.end(), c) != drop.end(); });
    return columns;
}

// Account numbers 9 and 10 (number order) against identifiers "10" and "9" (text order); all of the
// client's accounts are of the net statement kind, only another client has a gross one.
class PersKtoQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Personenkonten", {{"ID", "9"},
                               {"Konto", 9},
                               {"KundenArt", 1},
                               {"AbrechnungArt", 1},
                               {"SachKonto", 1400},
                               {"Textfeld", "Erdgeschoss"},
                               {"KdName", "O'Neil"},
                               {"KdOrt", "Köln"}});
        Add("Personenkonten", {{"ID", "10"}, {"Konto", 10}, {"AbrechnungArt", 1}, {"SachKonto", 1400}});
        Add("Personenkonten", {{"ID", "2"}, {"Konto", 10500}, {"AbrechnungArt", 1}, {"SachKonto", 1600}});
        Add("Personenkonten", {{"ID", "3"}, {"Konto", 20000}, {"AbrechnungArt", 1}, {"SachKonto", 1600}});
        Add("Personenkonten", {{"ID", "K'1"}, {"Konto", 30000}, {"AbrechnungArt", 1}, {"SachKonto", 1600}});
        AddFor(kClientOther, "Personenkonten",
               {{"ID", "F1"}, {"Konto", 5555}, {"AbrechnungArt", 2}, {"SachKonto", 1700}});
        CommitFixture();
    }

    void TearDown() override {
        GlobaleDaten::VorEin.reset();
        StammdatenTest::TearDown();
    }

    std::vector<testsupport::SelectCase> Selects() {
        const std::vector<bool> none(28, false);
        return {
            {"all in number order", [] { return DBSelPersKto(); }, {"9", "10", "2", "3", "K'1"}},
            {"list columns in identifier order", [none] { return DBSelPersKto(none); }, {"10", "2", "3", "9", "K'1"}},
            {"by number", [] { return DBSelPersKtoKonto(10); }, {"10"}},
            {"number only another client has", [] { return DBSelPersKtoKonto(5555); }, {}},
            {"by identifier with a quote", [&] { return DBSelPersKtoID(Id("K'1")); }, {"K'1"}},
            {"by a prefix of an identifier", [&] { return DBSelPersKtoID(Id("K")); }, {}},
            {"collected on a ledger account, ID in text order", [] { return DBSelPersKtoSachKto(1400); }, {"10", "9"}},
            {"number range, bounds included", [] { return DBSelPersKtoKtoBereich(10, 20000); }, {"10", "2", "3"}},
            {"range of one number", [] { return DBSelPersKtoKtoBereich(10500, 10500); }, {"2"}},
            {"range upside down", [] { return DBSelPersKtoKtoBereich(20000, 10); }, {}},
            {"number, text and name", [] { return DBSelPersKtoKtoText(); }, {"9", "10", "2", "3", "K'1"}},
        };
    }

    std::vector<testsupport::AvailCase> Avails() {
        return {
            {"number taken", [] { return DBAvailPersKtoKonto(20000); }, true},
            {"number of another client", [] { return DBAvailPersKtoKonto(5555); }, false},
            {"identifier exists", [&] { return DBAvailPersKtoID(Id("9")); }, true},
            {"identifier of the mirrored client", [&] { return DBAvailPersKtoID("O" + Id("9")); }, false},
            {"ledger account in use", [] { return DBAvailPersKtoSachKto(1600); }, true},
            {"ledger account only another client uses", [] { return DBAvailPersKtoSachKto(1700); }, false},
            {"net statement kind", [] { return DBAvailPersKtoAbrechnungArt(1); }, true},
            {"gross kind only another client has", [] { return DBAvailPersKtoAbrechnungArt(2); }, false},
        };
    }

    std::vector<testsupport::DeleteCase> Deletes() {
        return {
            {"by number", [] { DBDelPersKto(10); }, "Personenkonten", {"2", "3", "9", "K'1"}},
            {"number of another client", [] { DBDelPersKto(5555); }, "Personenkonten", {"10", "2", "3", "9", "K'1"}},
        };
    }
};

TEST_P(PersKtoQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases(Selects());
}

TEST_P(PersKtoQueryTest, ExistsTests) {
    RunAvailCases(Avails());
}

TEST_P(PersKtoQueryTest, DeletionsTakeOnlyTheNamedRowsOfTheCurrentClient) {
    RunDeleteCases(Deletes());
}

TEST_P(PersKtoQueryTest, ErrorPaths) {
    RunErrorPaths(Selects(), Avails(), Deletes());
    EXPECT_THROW(DBSelPersKto(std::vector<bool>(27, true)), std::invalid_argument);
    EXPECT_THROW(DBSelPersKto(std::vector<bool>{}), std::invalid_argument);
}

TEST_P(PersKtoQueryTest, ListColumnsFollowFlagsAndBookkeepingMode) {
    struct Case {
        std::string name;
        std::vector<bool> flags;
        bool bookkeeping;
        std::vector<std::string> columns;
    };
    std::vector<bool> onlyName(28, false);
    onlyName[6] = true;
    std::vector<bool> ledgerOnly(28, false);
    ledgerOnly[1] = ledgerOnly[3] = true;
    std::vector<bool> allButFirst(28, true);
    allButFirst[0] = false;
    const std::vector<Case> cases = {
        {"no flag", std::vector<bool>(28, false), true, {"konto", "id"}},
        {"only the name", onlyName, false, {"konto", "kdname", "id"}},
        {"customer kind and ledger account in bookkeeping mode",
         ledgerOnly,
         true,
         {"konto", "kundenart", "sachkonto", "id"}},
        {"customer kind and ledger account without bookkeeping", ledgerOnly, false, {"konto", "id"}},
        {"all flags in bookkeeping mode", std::vector<bool>(28, true), true, kAllColumns},
        {"all flags without bookkeeping", std::vector<bool>(28, true), false,
         Without(kAllColumns, {"kundenart", "sachkonto"})},
        {"flag 0 is not consulted", allButFirst, true, kAllColumns},
        {"flags past the list are not consulted", std::vector<bool>(40, true), true, kAllColumns},
    };
    const auto preferences = std::make_shared<Voreinstellungen>();
    GlobaleDaten::VorEin = preferences;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences->SetBuchhaltung(c.bookkeeping);
        auto rs = DBSelPersKto(c.flags);
        ASSERT_TRUE(rs) << db().ErrorMessage();
        EXPECT_EQ(ColumnsOf(*rs), c.columns);
        EXPECT_EQ(rs->RecordCount(), 5);
    }
    EXPECT_EQ(kAllColumns.size(), 29u);

    // The mode is asked only for the customer kind and the ledger account.
    GlobaleDaten::VorEin.reset();
    EXPECT_THROW(DBSelPersKto(ledgerOnly), NilObjectException);
    auto rs = DBSelPersKto(onlyName);
    ASSERT_TRUE(rs);
    rs->MoveFirst();
    rs->MoveNext();
    rs->MoveNext();
    rs->MoveNext(); // "10", "2", "3", then "9"
    EXPECT_EQ(rs->StringValue("KdName"), "O'Neil");
    EXPECT_EQ(rs->Int64Value("Konto"), 9);
}

TEST_P(PersKtoQueryTest, FixedColumnLists) {
    auto text = DBSelPersKtoKtoText();
    ASSERT_TRUE(text);
    EXPECT_EQ(ColumnsOf(*text), (std::vector<std::string>{"konto", "textfeld", "kdname", "id"}));
    EXPECT_EQ(text->StringValue("Textfeld"), "Erdgeschoss");

    auto kind = DBSelPersKtoAbrechnungArt(1);
    ASSERT_TRUE(kind);
    EXPECT_EQ(ColumnsOf(*kind), std::vector<std::string>{"abrechnungart"});
    EXPECT_EQ(kind->RecordCount(), 5);

    // One row per account, also for the accounts without any address.
    auto address = DBSelPersKtoAdressInfo();
    ASSERT_TRUE(address);
    EXPECT_EQ(ColumnsOf(*address),
              (std::vector<std::string>{"kdname", "kdzusatz", "kdstrasse", "kdplz", "kdort", "kdland"}));
    EXPECT_EQ(address->RecordCount(), 5);
    EXPECT_EQ(address->StringValue("KdName"), "O'Neil");
    EXPECT_EQ(address->StringValue("KdOrt"), "Köln");

    UseClient(testsupport::kClientEmpty);
    auto empty = DBSelPersKtoAdressInfo();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->RecordCount(), 0);
}

INSTANTIATE_BACKENDS(PersKtoQueryTest);

} // namespace
