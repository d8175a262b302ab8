// What every query of the data layer shares: the open connection it needs, the record set or none it
// returns, and the error check after a deletion.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"
#include "platform/SystemLog.h"
#include "support/DBFixture.h"
#include "support/TempDir.h"

using namespace DBInterface;
using testsupport::kClientA;

namespace {

class ConventionsTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::PrefOrdner = prefs_.path();
        GlobaleDaten::DebugAusgeben = true;
        platform::SetSystemLogSink([](int, const std::string&) {});
        Add("BankXItems", {{"ID", "1"}, {"BankXID", "7"}});
    }
    void TearDown() override {
        platform::SetSystemLogSink({});
        GlobaleDaten::DebugAusgeben = false;
        GlobaleDaten::PrefOrdner.clear();
        DBFixture::TearDown();
    }
    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        std::ifstream in(prefs_.path() / "LinVexaLog.txt");
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    testsupport::TempDir prefs_;
};

TEST_P(ConventionsTest, WithoutConnectionNothingRunsAndTheCallerIsTold) {
    GlobaleDaten::Datenbank = nullptr;
    EXPECT_THROW(DBSelBuchungenZeitraum(1, 12, 2023), NilObjectException);
    EXPECT_THROW(DBAvailBuchungenSoll(4000), NilObjectException);
    EXPECT_THROW(DBAvailDaBuNettoSoll(4000), NilObjectException);
    EXPECT_THROW(DBSelBank("", "", "", ""), NilObjectException);
    EXPECT_THROW(DBDelBankXItems(), NilObjectException);
    EXPECT_THROW(DBDelOP("1"), NilObjectException);
    EXPECT_TRUE(LogLines().empty());
    GlobaleDaten::Datenbank = &db();
    EXPECT_EQ(CountRows("BankXItems", kClientA), 1);
}

TEST_P(ConventionsTest, EmptyResultIsARecordSetAndTheExistsTestReadsItsCount) {
    auto rs = DBSelBankXItemID("8");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_FALSE(DBAvailAbstract(rs));
    EXPECT_FALSE(DBAvailAbstract(nullptr));
    EXPECT_TRUE(DBAvailAbstract(DBSelBankXItemID("7")));
}

TEST_P(ConventionsTest, FailedSelectGivesNoneAndLogsNothing) {
    ASSERT_TRUE(db().Execute("DROP TABLE BankXItems"));
    EXPECT_EQ(DBSelBankXItemID("7"), nullptr);
    EXPECT_TRUE(db().Error());
    EXPECT_FALSE(DBAvailBankXItemID("7"));
    EXPECT_TRUE(LogLines().empty());
}

TEST_P(ConventionsTest, FailedDeletionIsLoggedOnceAndTheCallerCarriesOn) {
    ASSERT_TRUE(db().Execute("DROP TABLE BankXItems"));
    DBDelBankXItems();
    const std::string full = db().ErrorMessage();
    const std::string message = full.substr(0, full.find('\n'));
    ASSERT_FALSE(message.empty());
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(lines[0].find(" - ") + 3), message);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(quitRequests, 0);
    // The connection remains usable: later statements of the same operation still run.
    DBDelOP("1");
    EXPECT_FALSE(db().Error());
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_P(ConventionsTest, ClientIsReadAtEachCall) {
    EXPECT_EQ(IdsOf(DBSelBankXItemID("7").get()), std::vector<std::string>{"1"});
    GlobaleDaten::Mandant = testsupport::kClientB;
    EXPECT_EQ(IdsOf(DBSelBankXItemID("O7").get()), std::vector<std::string>{"O1"});
    EXPECT_EQ(IdsOf(DBSelBankXItemID("7").get()), std::vector<std::string>{});
}

INSTANTIATE_BACKENDS(ConventionsTest);

// A deletion on a local database file that another instance holds: the message once, then the quit.
class LockedDatabaseTest : public testsupport::DBFixture {};

TEST_P(LockedDatabaseTest, DeletionShowsTheMessageAndQuits) {
    Add("OP", {{"ID", "1"}, {"KundenNr", 10001}});
    ASSERT_TRUE(db().Commit());
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->Execute("DELETE FROM OP WHERE ID = ?", {"O1"}));

    DBDelOP("1");
    EXPECT_EQ(db().ErrorCode(), platform::db::kDatabaseLocked);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Another instance of Lin-Vexa is running"), std::string::npos);
    EXPECT_EQ(quitRequests, 1);
    other->Rollback();
}

INSTANTIATE_TEST_SUITE_P(LocalFile, LockedDatabaseTest, ::testing::Values(testsupport::Backend::SQLite),
                         testsupport::BackendNamer());

} // namespace
