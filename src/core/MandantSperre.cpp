#include "core/MandantSperre.h"

#include "platform/db/Database.h"

namespace MandantSperre {

bool Sperre(platform::db::Connection& db, const std::string& mandant) {
    // A statement that writes nothing opens the transaction the way every write does. On SQLite it also
    // takes the database's write lock, which serialises the workstations by itself.
    if (!db.Execute("UPDATE OP SET AusgleichsNr = AusgleichsNr WHERE 1 = 0"))
        return false;
    if (db.kind() != platform::db::Kind::PostgreSQL)
        return true;
    // On a server, inserts of other workstations must not wait for this one, so the lock is an advisory
    // one of the client alone, released by the server at commit or rollback.
    auto rs = db.Select("SELECT pg_advisory_xact_lock(hashtext(?))", {"LinVexa numbers " + mandant});
    return rs != nullptr;
}

} // namespace MandantSperre
