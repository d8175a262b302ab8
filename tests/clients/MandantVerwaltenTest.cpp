#include <gtest/gtest.h>

#include "clients/MandantVerwalten.h"
#include "core/GlobaleDaten.h"
#include "support/DBFixture.h"

namespace {

using testsupport::DBFixture;
using testsupport::kClientA;
using testsupport::kClientB;

class ClientDeleteRename : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One row in every table of the books for both clients, the client list and a program-wide row.
        for (const auto& table : MandantVerwalten::MandantTabellen()) {
            if (table == "Voreinstellung")
                continue;
            Add(table, {{"ID", "1" + table}});
        }
        Add("Voreinstellung", {{"Feld", "MaxBackup"}, {"Nummer", 1}, {"Wert", "5"}});
        for (const auto& client : {kClientA, kClientB})
            AddFor(GlobaleDaten::AllgMandant(), "Voreinstellung",
                   {{"Feld", "Mandanten"}, {"Nummer", 1}, {"Wert", client}});
        ASSERT_TRUE(db().Commit());
        clientList_ = ClientListRows();
    }
    std::int64_t RowsOf(const std::string& client) {
        std::int64_t n = 0;
        for (const auto& table : MandantVerwalten::MandantTabellen())
            n += CountRows(table, client);
        return n;
    }
    std::int64_t ClientListRows() {
        auto rs = db().Select("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Mandant = ? AND Feld = ?",
                              {GlobaleDaten::AllgMandant(), "Mandanten"});
        return rs && !rs->AtEnd() ? rs->Int64Value("n") : -1;
    }
    std::int64_t clientList_ = 0;
};

TEST_P(ClientDeleteRename, DeleteRemovesEveryRowOfTheClientAndCommits) {
    const std::int64_t tables = static_cast<std::int64_t>(MandantVerwalten::MandantTabellen().size());
    ASSERT_EQ(RowsOf(kClientB), tables);
    // The name with a single quote is the one deleted.
    MandantVerwalten::LoescheMandant(kClientB);
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(RowsOf(kClientB), 0);
    EXPECT_EQ(RowsOf(kClientA), tables);
    EXPECT_EQ(ClientListRows(), clientList_);
    EXPECT_TRUE(messages.empty());
}

TEST_P(ClientDeleteRename, DeleteOfUnknownNameChangesNothing) {
    MandantVerwalten::LoescheMandant("Nobody");
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(RowsOf(kClientA), RowsOf(kClientB));
}

TEST_P(ClientDeleteRename, DeleteWithoutCommitCanBeRolledBack) {
    MandantVerwalten::LoescheMandantOhneCommit(db(), kClientA);
    EXPECT_EQ(RowsOf(kClientA), 0);
    ASSERT_TRUE(db().Rollback());
    EXPECT_GT(RowsOf(kClientA), 0);
}

TEST_P(ClientDeleteRename, RenameMovesEveryRowAndKeepsIdentifiers) {
    const std::int64_t before = RowsOf(kClientA);
    MandantVerwalten::AendereMandant(kClientA, "Neu'er");
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(RowsOf(kClientA), 0);
    EXPECT_EQ(RowsOf("Neu'er"), before);
    EXPECT_EQ(CountRows("Buchungen", "Neu'er"), 1);
    auto rs = db().Select("SELECT ID FROM Buchungen WHERE Mandant = ?", {"Neu'er"});
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->StringValue("ID"), "1Buchungen");
    // The client list is the caller's: it still names the old client.
    EXPECT_EQ(ClientListRows(), clientList_);
    EXPECT_EQ(RowsOf(kClientB), before);
}

INSTANTIATE_BACKENDS(ClientDeleteRename);

} // namespace
