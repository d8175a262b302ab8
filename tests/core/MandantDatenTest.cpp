// The deletion of a client's rows that both the restore and the client management use.

#include <gtest/gtest.h>

#include "core/MandantDaten.h"
#include "support/ClientBooksFixture.h"

namespace {

using testsupport::kClientA;
using testsupport::kClientB;

class ClientRowsDelete : public testsupport::ClientBooksFixture {};

TEST_P(ClientRowsDelete, DeletesEveryTableOfOneClientAndLeavesTheCommitToTheCaller) {
    const std::int64_t tables = static_cast<std::int64_t>(MandantDaten::Tabellen().size());
    ASSERT_EQ(RowsOf(kClientA), tables);
    EXPECT_TRUE(MandantDaten::LoescheOhneCommit(db(), kClientA));
    EXPECT_EQ(RowsOf(kClientA), 0);
    EXPECT_EQ(RowsOf(kClientB), tables);
    EXPECT_EQ(ClientListRows(), clientList_);
    EXPECT_TRUE(messages.empty());
    // Nothing was committed: the caller can still take it all back.
    ASSERT_TRUE(db().Rollback());
    EXPECT_EQ(RowsOf(kClientA), tables);
}

TEST_P(ClientRowsDelete, AFailedStatementIsReported) {
    // A table of the books that is missing makes its statement fail; the tables after it still go.
    db().Execute("DROP TABLE BankXItems");
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(MandantDaten::LoescheOhneCommit(db(), kClientA));
    EXPECT_EQ(CountRows("ZaehlerStaende", kClientA), 0);
    db().Rollback();
}

INSTANTIATE_BACKENDS(ClientRowsDelete);

} // namespace
