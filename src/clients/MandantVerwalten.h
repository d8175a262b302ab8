#pragma once
// Managing whole clients in the database: giving a client a new name and deleting a client, in every
// table of its books. The client list (the "Mandanten" rows of the all-clients settings) is the
// callers' to keep, through the preferences object.

#include <string>
#include <vector>

namespace platform::db {
class Connection;
}

namespace MandantVerwalten {

// The tables of a client's books, in the order the deletion visits them.
const std::vector<std::string>& MandantTabellen();

// Sets Mandant to the new name in every table of the client's books, one statement per table with the
// error check after each, then commits the global connection. The new name must not be a client yet.
void AendereMandant(const std::string& alterName, const std::string& neuerName);

// Deletes every row of the client from every table of its books, with the error check after each
// statement, then commits the global connection. The client's entry in the client list stays.
void LoescheMandant(const std::string& name);

// The same deletion on the given connection without the commit, for a caller that must commit it
// together with writes of its own (the restore, which must never leave the client deleted but not
// restored). True when every statement succeeded.
bool LoescheMandantOhneCommit(platform::db::Connection& db, const std::string& name);

} // namespace MandantVerwalten
