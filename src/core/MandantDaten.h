#pragma once
// The rows of one client's books: which tables hold them, and their deletion. The restore of a backup
// and the client management both delete a client's rows; they share this one routine, so a table added
// to the books is deleted by both.

#include <string>
#include <vector>

namespace platform::db {
class Connection;
}

namespace MandantDaten {

// The tables of a client's books (every table with a Mandant column that belongs to one client's
// books), in the order the deletion visits them.
const std::vector<std::string>& Tabellen();

// Deletes every row of the client from every table of its books on the given connection, with the
// error check after each statement. It commits nothing: the caller commits it together with its own
// writes, or rolls it back. True when every statement succeeded. The client's entry in the client list
// stays.
bool LoescheOhneCommit(platform::db::Connection& db, const std::string& name);

} // namespace MandantDaten
