#pragma once
// A created database shared by two clients, for the queries of the data layer. Every row a test adds
// for the first client ("Muster") is also added, as a mirror, for the second ("O'Brien", whose name
// holds a single quote): the same values, with every identifier (ID and every text column whose name
// ends in ID) led by "O". A query run for one client therefore finds the same rows as for the other,
// with their own identifiers, and any row of the wrong client shows up in the result. A third client
// ("Leer") has no rows at all.
//
// While a test runs, the fixture's connection is GlobaleDaten::Datenbank, and Debug's message and
// quit hooks record what the error check would show and whether it asked to quit.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "support/SchemaDatabase.h"

namespace testsupport {

inline const std::string kClientA = "Muster";
inline const std::string kClientB = "O'Brien";
inline const std::string kClientEmpty = "Leer";

using Column = std::pair<std::string, platform::db::Value>;

class DBFixture : public SchemaDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds the row for kClientA and its mirror for kClientB (Mandant is set here). Commits nothing.
    void Add(const std::string& table, std::initializer_list<Column> columns);
    // Adds one row for exactly the given client, without a mirror.
    void AddFor(const std::string& client, const std::string& table, std::initializer_list<Column> columns);

    // Makes the client current, as GlobaleDaten::Mandant.
    void UseClient(const std::string& client);
    // An identifier of the first client as the current client holds it ("10" becomes "O10" for O'Brien).
    std::string Id(const std::string& idOfClientA) const;
    // The identifiers the current client's mirror would have.
    std::vector<std::string> Ids(const std::vector<std::string>& idsOfClientA) const;

    // The values of one column of every row, in the record set's order.
    static std::vector<std::string> ColumnOf(platform::db::RecordSet* rs, const std::string& column);
    static std::vector<std::string> IdsOf(platform::db::RecordSet* rs) { return ColumnOf(rs, "ID"); }
    std::int64_t CountRows(const std::string& table, const std::string& client);

    std::vector<std::string> messages;
    int quitRequests = 0;

private:
    void Insert(const std::string& client, const std::string& table, const std::vector<Column>& columns);
    std::string current_;
};

// One case of a query table: a name, the call, the identifiers it yields for kClientA in their order.
struct SelectCase {
    std::string name;
    std::function<std::unique_ptr<platform::db::RecordSet>()> call;
    std::vector<std::string> idsOfClientA;
    bool ordered = true; // false where the query gives no order: the identifiers are compared as a set
};

// One case of an exists-test or flag test: the call and its answer for kClientA.
struct AvailCase {
    std::string name;
    std::function<bool()> call;
    bool answerOfClientA;
};

// Base for the query tables: runs every case as kClientA, as kClientB (expecting the mirrored rows)
// and as kClientEmpty (expecting an empty record set and false).
class QueryTableTest : public DBFixture {
protected:
    // Case calls may use Id() for identifier arguments; it follows the client the case runs for.
    void RunSelectCases(const std::vector<SelectCase>& cases);
    void RunAvailCases(const std::vector<AvailCase>& cases);
};

} // namespace testsupport
