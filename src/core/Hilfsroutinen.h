#pragma once
// Shared helpers of the program: the unique identifiers of new rows and the stored schema number and
// program version of a database.

#include <cstdint>
#include <string>

#include "platform/db/Database.h"

namespace Hilfsroutinen {

// Replaces the program-wide Version row with this program's version text, then commits `db`.
void SetDBVersion(platform::db::Connection& db);
// Replaces every Schema row (any client) with one program-wide row holding `schema`, then commits `db`.
void SetDBSchema(platform::db::Connection& db, int schema);
void SetDBSchema(platform::db::Connection& db);
// The stored schema number; 1, the oldest, when none can be read.
std::int64_t GetDBSchema(platform::db::Connection& db);
// The stored program version text; "8.0" when none can be read.
std::string GetDBVersion(platform::db::Connection& db);

// 10 to the power n; 1 for n of 0 or less.
std::int64_t Faktorisieren(std::int64_t n);

} // namespace Hilfsroutinen
