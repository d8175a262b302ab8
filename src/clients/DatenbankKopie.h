#pragma once
// Copying a whole database between a local file and a server, the work under the two copy dialogs.
//
// The tables are the program's own, taken from the schema definition and named by it, never from the
// source: a crafted file could name anything there. Every table of the schema is emptied in the target
// and filled with the source's rows, read in slices, each value in the kind its column has in the
// target: NULLs stay NULL, 64-bit amounts travel exactly (a server's decimal column and a local file's
// Int64 column alike), and the layout pictures are read in the source's form (picture data in a local
// file, large objects on a PostgreSQL server) and written in the target's. The whole copy is one
// transaction of the target: on any failure nothing of it stays and the answer says why.

#include <cstdint>
#include <functional>
#include <string>

namespace platform::db {
class Connection;
}

namespace DatenbankKopie {

struct Optionen {
    // The settings rows with an empty value or an empty client are left out (local file to server).
    bool voreinstellungFiltern = false;
    // Called after each slice of rows, with the table's name.
    std::function<void(const std::string& tabelle)> fortschritt;
};

struct Ergebnis {
    bool ok = false;
    std::string meldung;     // the database's message when not ok
    std::int64_t zeilen = 0; // rows written
};

Ergebnis Kopiere(platform::db::Connection& quelle, platform::db::Connection& ziel, const Optionen& optionen = {});

// The number of rows read from the source in one slice.
inline constexpr std::int64_t kScheibe = 5000;

} // namespace DatenbankKopie
