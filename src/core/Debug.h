#pragma once
// The error check that follows the program's writes, and the debug log: a text file in the
// preference folder that each run heads with its title and extends by one line per entry, mirrored
// to the operating system's log.

#include <functional>
#include <string>

namespace platform::db {
class Connection;
}

namespace Debug {

// The error check on the global connection; raises NilObjectException while no database is open.
void DBErrorDebug();

// The error check on the given connection: true when its last statement failed. The failure is
// logged, and a database locked by another instance shows ResDBLocked and quits the program.
bool DBErrorDebug(platform::db::Connection* db);
bool DBErrorDebug(platform::db::Connection& db);

// Starts the debug log of a run (once, right after the preference folder is known).
void ErstelleDebug();

// Writes one entry line; never fails towards the caller.
void SchreibeDebug(const std::string& text);

std::string LogDateiName();
std::string TitelZeile();
std::string ResDBLocked();

// What the error check does for a locked database: show a modal message, then request the ordinary
// quit. The application installs both; tests install fakes. An empty function restores the default
// (message to standard error, program ends).
void SetMessageHook(std::function<void(const std::string& message)> hook);
void SetQuitHook(std::function<void()> hook);

} // namespace Debug
