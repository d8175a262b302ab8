#pragma once
// A database file from elsewhere opened as a source of data (the example database, a file the user
// picks), never changed in place: the file is checked (a database of a newer program version or a backup
// copy is refused with its message, and the program goes on), copied through SQLite into this run's
// private temporary folder, brought to the current schema there, and that copy opened. A file that is no
// database of the program, or lacks its tables, is refused with a message as well.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/db/Database.h"

namespace QuellDatenbank {

inline constexpr platform::LocalizedText::Constant ResKeineDatenbank{
    "QuellDatenbank.ResKeineDatenbank", "The file '^1' is no database of ^P, or lacks its tables."};

struct Ergebnis {
    std::unique_ptr<platform::db::Connection> db;
    // Why it was refused (with the program's name in it); empty when opened.
    std::string meldung;
    // The private copy that is open.
    std::filesystem::path kopie;
};

// Opens the file as a source; the copy is made under `kopieName` in the private temporary folder.
Ergebnis Oeffne(const std::filesystem::path& datei, const std::string& kopieName);

// Whether the connection holds the tables of the program's schema that the client copy reads.
bool HatSchema(platform::db::Connection& db);

} // namespace QuellDatenbank
