#pragma once
// The program's own local database: the file that a first start creates in the preference folder, so that
// the program comes up usable without any choice, and the connection the shell holds for the run.

#include <filesystem>

namespace StandardDatenbank {

// The file of the local database that a first start creates: "Lin-Vexa.sqlite" in the preference folder.
std::filesystem::path Datei();
// Creates the preferences object, which opens the database of the preference file. On the first start,
// when there is no preference file, the program's own local database is created first (full schema and
// the client "Standard") and named in a new preference file. True when the program must end (the
// database could not be created or opened, the version check refused it, the user quit).
bool Oeffne();
// Commits and closes the open database; empties GlobaleDaten::Datenbank.
void Schliesse();

} // namespace StandardDatenbank
