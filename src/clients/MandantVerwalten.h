#pragma once
// Managing whole clients in the database: giving a client a new name and deleting a client, in every
// table of its books (MandantDaten::Tabellen). The client list (the "Mandanten" rows of the all-clients
// settings) is the callers' to keep, through the preferences object.

#include <string>

namespace MandantVerwalten {

// Sets Mandant to the new name in every table of the client's books, one statement per table with the
// error check after each, then commits the global connection. The new name must not be a client yet.
void AendereMandant(const std::string& alterName, const std::string& neuerName);

// Deletes every row of the client from every table of its books (MandantDaten::LoescheOhneCommit, the
// routine the restore uses too), then commits the global connection. The client's entry in the client
// list stays.
void LoescheMandant(const std::string& name);

} // namespace MandantVerwalten
