#pragma once
// The database error check and debug line the schema creation and upgrade write, in one place so that
// they can follow the data layer's error check once it is there.

#include <string>

#include "platform/db/Database.h"

namespace schemasupport {

// The database error check after a statement: false without an error; with one, writes the database's
// message to the debug log and answers true.
bool CheckDBError(platform::db::Connection& db);
// One line in the debug log.
void Log(const std::string& text);

} // namespace schemasupport
