#pragma once
// Both fixture clients with one row in every table of their books, a program-wide setting and the client
// list naming both, committed: for the routines that delete or rename a whole client.

#include <cstdint>
#include <string>

#include "support/DBFixture.h"

namespace testsupport {

class ClientBooksFixture : public DBFixture {
protected:
    void SetUp() override;
    // The client's rows over every table of its books.
    std::int64_t RowsOf(const std::string& client);
    // The rows of the client list; -1 when the count fails.
    std::int64_t ClientListRows();
    std::int64_t clientList_ = 0;
};

} // namespace testsupport
