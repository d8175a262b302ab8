#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/Files.h"
#include "platform/db/Database.h"

namespace Hilfsroutinen {

std::int64_t GetTargetOS() {
    return 6;
}

void LoescheJournalDatei() {
    if (GlobaleDaten::DatenbankPfad.empty())
        return;
    const platform::Files::Path datei(GlobaleDaten::DatenbankPfad);
    const bool journal = platform::Files::Exists(GlobaleDaten::DatenbankPfad + "-journal") ||
                         platform::Files::Exists(GlobaleDaten::DatenbankPfad + "-wal");
    if (!platform::Files::Exists(datei) || !journal)
        return;
    // The journal is how SQLite undoes a transaction a crash cut short, however old it is: deleting it
    // would leave that transaction's half in the file. Opening the database and reading from it lets
    // SQLite roll it back (or write a log's committed transactions into the file); a journal of a
    // transaction still running elsewhere is left to its writer.
    platform::db::Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei.string();
    db.Connect(p);
    db.Close();
}

} // namespace Hilfsroutinen
