#include <gtest/gtest.h>

#include "clients/MandantVerwalten.h"
#include "core/MandantDaten.h"
#include "support/ClientBooksFixture.h"

namespace {

using testsupport::kClientA;
using testsupport::kClientB;

class ClientDeleteRename : public testsupport::ClientBooksFixture {};

TEST_P(ClientDeleteRename, DeleteRemovesEveryRowOfTheClientAndCommits) {
    const std::int64_t tables = static_cast<std::int64_t>(MandantDaten::Tabellen().size());
    ASSERT_EQ(RowsOf(kClientB), tables);
    // The name with a single quote is the one deleted.
    EXPECT_TRUE(MandantVerwalten::LoescheMandant(kClientB));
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

TEST_P(ClientDeleteRename, RenameMovesEveryRowAndKeepsIdentifiers) {
    const std::int64_t before = RowsOf(kClientA);
    EXPECT_TRUE(MandantVerwalten::AendereMandant(kClientA, "Neu'er"));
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

// The last table of both passes refuses its statement: every table before it is back as it was.
TEST_P(ClientDeleteRename, ARefusedStatementRollsThePassBack) {
    const std::int64_t before = RowsOf(kClientA);
    ASSERT_TRUE(db().Execute("DROP TABLE ZaehlerStaende"));
    ASSERT_TRUE(db().Execute("CREATE TABLE ZaehlerStaende (ID VARCHAR(20))"));
    ASSERT_TRUE(db().Commit());
    auto rowsWithout = [&](const std::string& client) {
        std::int64_t n = 0;
        for (const auto& table : MandantDaten::Tabellen())
            if (table != "ZaehlerStaende")
                n += CountRows(table, client);
        return n;
    };
    EXPECT_FALSE(MandantVerwalten::AendereMandant(kClientA, "Neu"));
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(rowsWithout(kClientA), before - 1);
    EXPECT_EQ(rowsWithout("Neu"), 0);
    EXPECT_FALSE(MandantVerwalten::LoescheMandant(kClientA));
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(rowsWithout(kClientA), before - 1);
}

TEST_P(ClientDeleteRename, RightsStayUntilTheirOwnRoutinesMoveOrDeleteThem) {
    for (const auto& [id, client] : {std::pair{"R1", kClientA}, std::pair{"R2", kClientB}}) {
        platform::db::Record r;
        r.SetText("ID", id);
        r.SetText("BenutzerID", "U1");
        r.SetText("Mandant", client);
        r.SetInteger("Berechtigung", 0);
        ASSERT_TRUE(db().InsertRecord("Rechte", r));
    }
    ASSERT_TRUE(db().Commit());
    auto rightsOf = [&](const std::string& client) {
        auto rs = db().Select("SELECT COUNT(*) AS n FROM Rechte WHERE Mandant = ?", {client});
        return rs && !rs->AtEnd() ? rs->Int64Value("n") : -1;
    };
    ASSERT_TRUE(MandantVerwalten::AendereMandant(kClientA, "Neu"));
    ASSERT_TRUE(MandantVerwalten::LoescheMandant(kClientB));
    EXPECT_EQ(rightsOf(kClientA), 1);
    EXPECT_EQ(rightsOf(kClientB), 1);

    ASSERT_TRUE(MandantVerwalten::AendereRechte(kClientA, "Neu"));
    ASSERT_TRUE(MandantVerwalten::LoescheRechte(kClientB));
    EXPECT_EQ(rightsOf("Neu"), 1);
    EXPECT_EQ(rightsOf(kClientA), 0);
    EXPECT_EQ(rightsOf(kClientB), 0);
    // They leave the commit to the dialog's transaction.
    ASSERT_TRUE(db().Rollback());
    EXPECT_EQ(rightsOf(kClientA), 1);
    EXPECT_EQ(rightsOf(kClientB), 1);
}

INSTANTIATE_BACKENDS(ClientDeleteRename);

} // namespace
