#include "clients/Anmeldung.h"

#include "core/Debug.h"
#include "core/Passwort.h"
#include "core/TransactionScope.h"
#include "platform/db/Database.h"

namespace Anmeldung {

std::optional<Benutzer> SucheBenutzer(Connection& db, const std::string& name) {
    // Identifiers are digits: ordered by number, so that the first user stays the first when they gain
    // a digit.
    auto rs = db.Select("SELECT ID, BenutzerID, Passwort, Verwalter FROM Benutzer WHERE Name = ? "
                        "ORDER BY LENGTH(ID), ID",
                        {name});
    if (!rs) {
        Debug::SchreibeDebug("The user cannot be read: " + db.ErrorMessage());
        return std::nullopt;
    }
    if (rs->AtEnd())
        return std::nullopt;
    Benutzer b;
    b.id = rs->StringValue("ID");
    b.benutzerID = rs->StringValue("BenutzerID");
    b.passwort = rs->StringValue("Passwort");
    b.verwalter = rs->BooleanValue("Verwalter");
    return b;
}

std::int64_t Recht(Connection& db, const std::string& benutzerID, const std::string& mandant, std::int64_t ohneZeile) {
    auto rs = db.Select("SELECT Berechtigung FROM Rechte WHERE BenutzerID = ? AND Mandant = ? ORDER BY LENGTH(ID), ID",
                        {benutzerID, mandant});
    if (!rs) {
        // A right that cannot be read is no right: the client stays closed rather than open to changes.
        Debug::SchreibeDebug("The rights of a user cannot be read: " + db.ErrorMessage());
        return kKeinRecht;
    }
    if (rs->AtEnd())
        return ohneZeile;
    return Rechte::Aus(rs->Int64Value("Berechtigung"));
}

bool ErsetzeKlartext(Connection& db, const Benutzer& benutzer, const std::string& passwort) {
    std::string hash;
    try {
        hash = Passwort::Verschluesseln(passwort);
    } catch (const std::exception& e) {
        Debug::SchreibeDebug(std::string("The password of a user stays unhashed: ") + e.what());
        return false;
    }
    TransactionScope scope(db);
    // Only the value that was checked is replaced: a password changed meanwhile at another workstation
    // stays.
    if (!db.Execute("UPDATE Benutzer SET Passwort = ? WHERE ID = ? AND Passwort = ?",
                    {hash, benutzer.id, benutzer.passwort})) {
        Debug::SchreibeDebug("The password of a user stays unhashed: " + db.ErrorMessage());
        scope.Rollback();
        return false;
    }
    if (!scope.Commit()) {
        Debug::SchreibeDebug("The password of a user stays unhashed: " + db.ErrorMessage());
        return false;
    }
    return true;
}

Antwort Anmelden(Connection& db, const std::string& benutzer, const std::string& passwort, const std::string& mandant) {
    Antwort a;
    auto b = SucheBenutzer(db, benutzer);
    if (!b)
        return a;
    a.verwalter = b->verwalter;
    if (!Passwort::Pruefe(passwort, b->passwort))
        return a;
    a.rolle = Recht(db, b->benutzerID, mandant, kBearbeiter);
    if (a.rolle == kKeinRecht) {
        a.ergebnis = Ergebnis::KeinRecht;
        return a;
    }
    a.ergebnis = Ergebnis::Zugelassen;
    if (Passwort::IstKlartext(b->passwort))
        ErsetzeKlartext(db, *b, passwort);
    return a;
}

} // namespace Anmeldung
