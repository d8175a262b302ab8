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
