#pragma once
// The program's one open database: the connection that GlobaleDaten::Datenbank points to is owned here
// for the run, whoever opened it (start-up, the database chooser, the preferences window).

#include <memory>

#include "platform/db/Database.h"

namespace OpenDatabase {

// Makes the connection the program's database. A database open before is committed and closed first,
// so nothing a caller executed on it is lost.
void Adopt(std::unique_ptr<platform::db::Connection> db);
// Commits and closes the open database and empties GlobaleDaten::Datenbank.
void CommitAndClose();

// The server the connection globals name (database, host, port, user, password).
platform::db::ConnectParams ServerParams();
// A connection to that server, or none (the reason goes to the debug log).
std::unique_ptr<platform::db::Connection> ConnectServer(platform::db::Kind kind);

} // namespace OpenDatabase
