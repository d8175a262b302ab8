#pragma once
// The query tables of the master-data queries: on top of the two-client fixture, deletion cases that
// run once per client and are rolled back after each, and the error paths every query shares (no
// connection, a database without the tables, the error check after a deletion).

#include <functional>
#include <string>
#include <vector>

#include "support/DBFixture.h"

namespace testsupport {

// A client whose rows match the filters of the cases but is never the current client: its rows must
// never show up and never be deleted.
inline const std::string kClientOther = "Fremd";

// One deletion: the call, the table it works on, the identifiers of kClientA's rows that remain.
struct DeleteCase {
    std::string name;
    std::function<void()> call;
    std::string table;
    std::vector<std::string> remainingOfClientA;
    bool errorCheck = true; // false for the deletions whose callers check the writes around them
};

class StammdatenTest : public QueryTableTest {
protected:
    // Commits the rows added so far, so that each deletion case can be rolled back to them.
    void CommitFixture();
    std::vector<std::string> IdsIn(const std::string& table, const std::string& client);

    // Runs every case as kClientA and as kClientB on the committed fixture, rolling back after each:
    // the current client keeps exactly the given rows, every other client all of its rows.
    void RunDeleteCases(const std::vector<DeleteCase>& cases);

    // Without a connection every call raises NilObjectException. On a database without the tables every
    // select answers null and every exists-test false, and each deletion writes exactly one debug-log
    // entry, or none where it leaves the check to its caller.
    void RunErrorPaths(const std::vector<SelectCase>& selects, const std::vector<AvailCase>& avails,
                       const std::vector<DeleteCase>& deletes);
};

} // namespace testsupport
