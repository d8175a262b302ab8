#pragma once
// Shared helpers of the program: the unique identifiers of new rows and the stored schema number and
// program version of a database.

#include <cstdint>
#include <string>

#include "platform/db/Database.h"

namespace Hilfsroutinen {

// Draws the next unique identifier. On a local file the counter lives in memory; on a server the
// program-wide counter row is raised in one statement, so that two workstations drawing at the same
// moment never get the same identifier, and committed on the connection's auxiliary connection: the
// caller's own open transaction stays as it was.
std::string GetUniqueID();
// Seeds the counter at start-up: the largest of the stored counter, the current time in seconds and
// the numerically greatest booking identifier.
void LadeUniqueID();
// Stores the counter as the program-wide setting LastUniqueID (never lowering it) and commits.
void SpeichereUniqueID();

// Draws an identifier on the given connection of the given kind with the given counter: what
// GetUniqueID does with the global ones.
std::string DrawUniqueID(platform::db::Connection& db, platform::db::Kind kind, double& counter);
// The identifier text of a counter value: decimal digits only.
std::string FormatUniqueID(double value);
// The largest of the stored counter and the numerically greatest booking identifier of a database.
double UniqueIDSeed(platform::db::Connection& db);
// Raises the stored counter of a database to at least `value`, in its open transaction, and the
// running program's counter with it. False when the row could not be written.
bool RaiseStoredUniqueID(platform::db::Connection& db, double value);

// Replaces the program-wide Version row with this program's version text, then commits `db`.
void SetDBVersion(platform::db::Connection& db);
// Replaces every Schema row (any client) with one program-wide row holding `schema`, then commits `db`.
void SetDBSchema(platform::db::Connection& db, int schema);
void SetDBSchema(platform::db::Connection& db);
// The stored schema number; 1, the oldest, when none can be read.
std::int64_t GetDBSchema(platform::db::Connection& db);
// The stored program version text; "8.0" when none can be read.
std::string GetDBVersion(platform::db::Connection& db);

// 10 to the power n for n of 1 or more, 1 for n of 0 or less; throws std::overflow_error beyond 18.
std::int64_t Faktorisieren(std::int64_t n);

} // namespace Hilfsroutinen
