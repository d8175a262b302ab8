#pragma once
// A SQLite database file as a writer killed in the middle of a long transaction leaves it: the file
// already holds part of the uncommitted change, and only the rollback journal beside it can undo it.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/db/Database.h"

namespace testsupport {

// Creates the table "Probe" (ID, Wert) in the database file with the given number of committed rows.
void CreateProbeRows(const std::filesystem::path& db, int rows, const std::string& text = "committed");

// A child process opens the file, rewrites every row of "Probe" and adds as many again in one
// transaction, with a cache so small that the changes reach the file before any commit, and is killed
// (SIGKILL) while the transaction is still open. True when the change reached the file and the journal
// was left beside it.
bool KillWriterMidTransaction(const std::filesystem::path& db);

// The rows of "Probe": how many there are and how many hold the text given to CreateProbeRows.
struct ProbeRows {
    std::int64_t count = -1;
    std::int64_t withText = -1;
};
ProbeRows ReadProbeRows(platform::db::Connection& db, const std::string& text = "committed");

// What PRAGMA integrity_check answers ("ok" for a sound file).
std::string IntegrityCheck(platform::db::Connection& db);

} // namespace testsupport
