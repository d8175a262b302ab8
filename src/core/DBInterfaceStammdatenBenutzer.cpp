// Users, rights, documents, fixed texts and the client list.

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/DBInterfaceStammdatenIntern.h"
#include "core/GlobaleDaten.h"

namespace DBInterface {

using detail::SelectScoped;
using detail::SelectUnscoped;
using platform::db::RecordSet;
using stammdaten::DeleteScopedUnchecked;
using stammdaten::DeleteUnscoped;

// Users log in before a client is chosen, so table Benutzer has no client column.
std::unique_ptr<RecordSet> DBSelBenutzer() {
    return SelectUnscoped("SELECT * FROM Benutzer ORDER BY Name", {});
}

std::unique_ptr<RecordSet> DBSelBenutzerID(const std::string& id) {
    return SelectUnscoped("SELECT * FROM Benutzer WHERE ID = ? ORDER BY ID", {id});
}

std::unique_ptr<RecordSet> DBSelBenutzerName(const std::string& name) {
    return SelectUnscoped("SELECT * FROM Benutzer WHERE Name = ? ORDER BY ID", {name});
}

bool DBAvailBenutzerName(const std::string& name) {
    return DBAvailAbstract(DBSelBenutzerName(name));
}

void DBDelBenutzer(const std::string& benutzerID) {
    DeleteUnscoped("DELETE FROM Benutzer WHERE BenutzerID = ?", {benutzerID});
}

// The client is the caller's: the start dialog asks before the current client is set.
std::unique_ptr<RecordSet> DBSelRechteBenIDMandant(const std::string& benutzerID, const std::string& mandant) {
    return SelectUnscoped("SELECT * FROM Rechte WHERE BenutzerID = ? AND Mandant = ? ORDER BY ID",
                          {benutzerID, mandant});
}

// A deleted user loses its rights in every client.
void DBDelRechte(const std::string& benutzerID) {
    DeleteUnscoped("DELETE FROM Rechte WHERE BenutzerID = ?", {benutzerID});
}

// Moving the document folder walks through the documents of every client.
std::unique_ptr<RecordSet> DBSelDoku() {
    return SelectUnscoped("SELECT * FROM Dokumente", {});
}

std::unique_ptr<RecordSet> DBSelDokuID(const std::string& id) {
    return SelectUnscoped("SELECT * FROM Dokumente WHERE ID = ?", {id});
}

std::unique_ptr<RecordSet> DBSelDokuMotherID(const std::string& motherID) {
    return SelectUnscoped("SELECT * FROM Dokumente WHERE MotherID = ? ORDER BY ID", {motherID});
}

void DBDelDokuID(const std::string& id) {
    DeleteUnscoped("DELETE FROM Dokumente WHERE ID = ?", {id});
}

void DBDelDokuMotherID(const std::string& motherID) {
    DeleteUnscoped("DELETE FROM Dokumente WHERE MotherID = ?", {motherID});
}

std::unique_ptr<RecordSet> DBSelFestTexte(const std::string& textName) {
    return SelectScoped("FestTexte", "TextName = ?", {textName}, "Nummer");
}

bool DBAvailFestTexte(const std::string& textName) {
    return DBAvailAbstract(DBSelFestTexte(textName));
}

std::unique_ptr<RecordSet> DBSelFestTexteKuerzel(const std::string& textName, const std::string& kuerzel) {
    return SelectScoped("FestTexte", "TextName = ? AND Kuerzel = ?", {textName, kuerzel});
}

void DBDelFestTexteTextName(const std::string& textName) {
    DeleteScopedUnchecked("FestTexte", "TextName = ?", textName);
}

// The client registry lives under the all-clients marker, not under a client.
std::unique_ptr<RecordSet> DBSelVoreinstellungMandanten() {
    return SelectUnscoped("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = ? ORDER BY Wert",
                          {GlobaleDaten::AllgMandant(), "Mandanten", 1});
}

} // namespace DBInterface
