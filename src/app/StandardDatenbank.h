#pragma once
// The program's own local database: the file that a first start creates in the preference folder, so that
// the program comes up usable without any choice, and the connection the shell holds for the run.

#include <filesystem>

namespace StandardDatenbank {

// The file of the local database that a first start creates: "Lin-Vexa.sqlite" in the preference folder.
std::filesystem::path Datei();
// Opens the local database of the preference folder, creating it with the full schema and the client
// "Standard" when it does not exist yet, and creates the preferences object. True when the program must
// end (the file could not be created or opened, or the version check refused it).
bool Oeffne();
// Commits and closes the database the shell opened; empties GlobaleDaten::Datenbank.
void Schliesse();

} // namespace StandardDatenbank
