#pragma once
// Small services the schema creation and upgrade need from neighbouring modules (the database error
// check and debug log, the all-clients name, the name of the first client, the program's version
// text), kept in one place so that they can follow those modules as they grow.

#include <string>

#include "platform/db/Database.h"

namespace schemasupport {

// The database error check after a statement: false without an error; with one, writes the database's
// message to the debug log and answers true.
bool CheckDBError(platform::db::Connection& db);
// One line in the debug log.
void Log(const std::string& text);
// The client name of program-wide settings rows ("_Allg_").
std::string AllgMandant();
// The marker that stands for the empty text in a settings row ("_Leer_").
std::string LeerEintrag();
// The name of the first client of a new database ("Standard").
std::string StandardMandant();
// The program's version text: major, then ".minor" when minor or patch is above 0, then ".patch" when
// patch is above 0.
std::string ProgVersion();
// The program's name, which replaces "^P" in messages.
std::string ProgName();

// The global connection, its kind and the unique-ID counter of the running program.
inline platform::db::Connection* Datenbank = nullptr;
inline platform::db::Kind DatenbankTyp = platform::db::Kind::SQLite;
inline double LastUniqueID = 0;

} // namespace schemasupport
