// The questions asked most often and of the largest tables must be answered through an index that
// narrows beyond the client: SQLite's query plan of the statement each query really runs tells.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"
#include "support/SchemaDatabase.h"

using namespace DBInterface;

namespace {

struct PlanCase {
    std::string name;
    std::function<void()> call;
    // Constraints the index search must show besides the client, as SQLite prints them ("KundenNr=?").
    std::vector<std::string> constraints;
};

class QueryPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        tdb_ = testsupport::TestDatabase::Create(testsupport::Backend::SQLite);
        ASSERT_TRUE(tdb_);
        testsupport::CreateSchema(tdb_->db(), tdb_->kind());
        ASSERT_FALSE(HasFatalFailure());
        GlobaleDaten::Datenbank = &tdb_->db();
        GlobaleDaten::Mandant = "Muster";
        detail::SetStatementObserver([this](const std::string& sql, const platform::db::Params& params) {
            sql_ = sql;
            params_ = params;
        });
    }
    void TearDown() override {
        detail::SetStatementObserver({});
        GlobaleDaten::Datenbank = nullptr;
    }

    // The plan's lines, one per table access.
    std::vector<std::string> PlanOf(const std::function<void()>& call) {
        sql_.clear();
        call();
        EXPECT_FALSE(sql_.empty());
        auto rs = tdb_->db().Select("EXPLAIN QUERY PLAN " + sql_, params_);
        std::vector<std::string> out;
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out.push_back(rs->StringValue("detail"));
        return out;
    }

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    std::string sql_;
    platform::db::Params params_;
};

TEST_F(QueryPlanTest, HotQueriesSearchAnIndexBeyondTheClient) {
    const std::vector<PlanCase> cases = {
        {"journal of a month",
         [] { DBSelBuchungenZeitraum(5, 5, 2023); },
         {"Mandant=? AND BuchungsJahr=? AND BuchungsMonat>? AND BuchungsMonat<?"}},
        {"journal of a period",
         [] { DBSelBuchungenZeitraum(1, 12, 2023); },
         {"Mandant=? AND BuchungsJahr=? AND BuchungsMonat>? AND BuchungsMonat<?"}},
        {"journal not yet exported", [] { DBSelBuchungenZeitraumNeu(1, 1, 2023); }, {"BuchungsMonat>?"}},
        {"voucher in a period", [] { DBSelBuchungenNummerZeitraum("7", 1, 1, 2023); }, {"Mandant=? AND BelegNummer=?"}},
        {"debit account with cost centre",
         [] { DBSelBuchungenSollZeitraum(4000, 20, 1, 12, 2023); },
         {"Mandant=? AND Soll=? AND SollKstSt=? AND BuchungsMonat>?"}},
        {"credit account with cost centre",
         [] { DBSelBuchungenHabenZeitraum(4000, 20, 1, 12, 2023); },
         {"Mandant=? AND Haben=? AND HabenKstSt=? AND BuchungsMonat>?"}},
        {"debit account", [] { DBSelBuchungenSoll(4000); }, {"Mandant=? AND Soll=?"}},
        {"credit personal account", [] { DBSelBuchungenHabenPers(10001); }, {"Mandant=? AND HabenPers=?"}},
        {"stored debit sum",
         [] { DBSelSummeSollZeitraum(4000, 20, 1, 12, 2023); },
         {"Mandant=? AND VonMonat=? AND BisMonat=? AND Jahr=? AND Konto=? AND KostSt=?"}},
        {"stored credit sum",
         [] { DBSelSummeHabenZeitraum(4000, 20, 1, 12, 2023); },
         {"Mandant=? AND VonMonat=? AND BisMonat=? AND Jahr=? AND Konto=? AND KostSt=?"}},
        {"stored balance sum",
         [] { DBSelSummeSachZeitraum(4000, 20, 1, 12, 2023); },
         {"Mandant=? AND VonMonat=? AND BisMonat=? AND Jahr=? AND Konto=? AND KostSt=?"}},
        {"stored personal sum",
         [] { DBSelSummePersZeitraum(10001, 1, 12, 2023); },
         {"Mandant=? AND VonMonat=? AND BisMonat=? AND Jahr=? AND Konto=?"}},
        {"open items of a personal account", [] { DBSelOPKdNr(10001); }, {"Mandant=? AND KundenNr=?"}},
        {"uncleared items of a personal account",
         [] { DBSelOPKdNrZeitraum(10001, 2023); },
         {"Mandant=? AND KundenNr=? AND AusgleichsNr=? AND BuchungsJahr<?"}},
        {"items of a personal account in a period",
         [] { DBSelOPZeitraumKdNr(10001, 1, 12, 2023); },
         {"Mandant=? AND KundenNr=?"}},
        {"items of a period", [] { DBSelOPZeitraum(1, 3, 2023); }, {"BuchungsMonat>?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = PlanOf(c.call);
        ASSERT_FALSE(plan.empty());
        const std::string& access = plan.front();
        SCOPED_TRACE(access);
        EXPECT_EQ(access.rfind("SEARCH", 0), 0u);
        EXPECT_NE(access.find("INDEX"), std::string::npos);
        for (const auto& constraint : c.constraints)
            EXPECT_NE(access.find(constraint), std::string::npos) << constraint;
    }
}

// The allocation engines read the values of a constant for every owner and the dated values of an owner
// for every definition, once per run: each through its own index, never the client's whole table in the
// order of some other column.
TEST_F(QueryPlanTest, AllocationReadsSearchTheirIndex) {
    const std::vector<PlanCase> cases = {
        {"values of a constant", [] { DBSelKonstantenWerteKonstantenID("7"); }, {"Mandant=? AND KonstantenID=?"}},
        {"contents of a text field", [] { DBSelTextInhalteTextID("7"); }, {"Mandant=? AND TextID=?"}},
        {"cost values of an owner", [] { DBSelKostenWerteObjektID("7"); }, {"Mandant=? AND ObjektID=?"}},
        {"prepayments of an owner", [] { DBSelZahlungBetraegeObjektID("7"); }, {"Mandant=? AND ObjektID=?"}},
        {"readings of an owner", [] { DBSelZaehlerStaendeObjektID("7"); }, {"Mandant=? AND ObjektID=?"}},
        {"a constant by name", [] { DBSelKonstantenName("WOHNFL"); }, {"Mandant=? AND Name=?"}},
        {"a meter by name", [] { DBSelZaehlerName("WASSER"); }, {"Mandant=? AND Name=?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = PlanOf(c.call);
        ASSERT_FALSE(plan.empty());
        const std::string& access = plan.front();
        SCOPED_TRACE(access);
        EXPECT_EQ(access.rfind("SEARCH", 0), 0u);
        for (const auto& constraint : c.constraints)
            EXPECT_NE(access.find(constraint), std::string::npos) << constraint;
    }
}

// The account inquiry asks for the account on either side: no single index holds both sides, so each side
// must be searched through its own index rather than the whole period read, and the rows be read in the
// order of an index rather than sorted.
TEST_F(QueryPlanTest, AccountInAPeriodSearchesEachSideThroughItsIndex) {
    const auto plan = PlanOf([] { DBSelBuchungenZeitraumKonto(1, 12, 2023, 4000); });
    std::string all;
    for (const auto& line : plan)
        all += line + "\n";
    SCOPED_TRACE(all);
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.front().rfind("SEARCH", 0), 0u);
    EXPECT_NE(plan.front().find("(Mandant=? AND ID=?)"), std::string::npos);
    for (const std::string side : {"Soll", "Haben"}) {
        const std::string constraint = "(Mandant=? AND " + side + "=? AND BuchungsMonat>? AND BuchungsMonat<?)";
        EXPECT_NE(all.find(constraint), std::string::npos) << constraint;
    }
    EXPECT_EQ(all.find("SCAN"), std::string::npos);
    EXPECT_EQ(all.find("FOR ORDER BY"), std::string::npos);
}

} // namespace
