// The client registry, the start-up choices of client and user, and the current user's right.

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Rechte.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"

using platform::db::Connection;

bool Voreinstellungen::InsertMandant(const std::string& name) {
    Connection* db = GlobaleDaten::Datenbank;
    if (db == nullptr)
        return false;
    platform::db::Record row;
    row.SetText("Mandant", GlobaleDaten::AllgMandant());
    row.SetText("Feld", "Mandanten");
    row.SetInteger("Nummer", 1);
    row.SetText("Wert", name);
    db->InsertRecord("Voreinstellung", row);
    const bool fehler = Debug::DBErrorDebug(*db);
    if (fehler)
        db->FailScope();
    return db->Commit() && !fehler;
}

bool Voreinstellungen::DeleteMandant(const std::string& name) {
    Connection* db = GlobaleDaten::Datenbank;
    if (db == nullptr)
        return false;
    db->Execute("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Wert = ? AND Nummer = 1",
                {GlobaleDaten::AllgMandant(), "Mandanten", name});
    bool fehler = Debug::DBErrorDebug(*db);
    db->Execute("DELETE FROM Voreinstellung WHERE Mandant = ?", {name});
    fehler = Debug::DBErrorDebug(*db) || fehler;
    if (fehler)
        db->FailScope();
    return db->Commit() && !fehler;
}

bool Voreinstellungen::IsMandant(const std::string& name) {
    Connection* db = GlobaleDaten::Datenbank;
    if (db == nullptr)
        return false;
    auto rs = db->Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Wert = ? AND Nummer = 1",
                         {GlobaleDaten::AllgMandant(), "Mandanten", name});
    // A registry that cannot be read does not show the name free: the name counts as taken, so no second
    // client of a name is ever registered on a failed lookup.
    if (!rs) {
        Debug::SchreibeDebug("The client list cannot be read: " + db->ErrorMessage());
        return true;
    }
    return rs->RecordCount() > 0;
}

std::string Voreinstellungen::GetStandardMandant() {
    std::string wert;
    if (!LadeFeld("StandardMandant", wert))
        return {};
    return wert;
}

bool Voreinstellungen::SetStandardMandant(const std::string& name) {
    return SpeichereFeld("StandardMandant", name);
}

std::int64_t Voreinstellungen::GetStartMandant() {
    return LadeAllgInteger("StartMandant", 0);
}

bool Voreinstellungen::SetStartMandant(std::int64_t position) {
    return SpeichereFeld("StartMandant", StringUtils::IntegerText(position));
}

std::int64_t Voreinstellungen::GetStartBenutzer() {
    return LadeAllgInteger("StartBenutzer", 0);
}

bool Voreinstellungen::SetStartBenutzer(std::int64_t position) {
    return SpeichereFeld("StartBenutzer", StringUtils::IntegerText(position));
}
void Voreinstellungen::SetBerechtigung() {
    // A lookup that cannot be made must not open the client to changes: without an answer the user
    // gets no right at all.
    Berechtigung = Rechte::kKeinRecht;
    if (GlobaleDaten::Datenbank == nullptr)
        return;
    auto benutzer = DBInterface::DBSelBenutzerName(BenutzerName);
    if (!benutzer)
        return;
    std::string benutzerID;
    if (benutzer->RecordCount() > 0)
        benutzerID = benutzer->StringValue("BenutzerID");
    benutzer->Close();
    auto rechte = DBInterface::DBSelRechteBenIDMandant(benutzerID, GlobaleDaten::Mandant);
    if (!rechte)
        return;
    // A user without a rights row for the client may do everything in it; a stored value other than
    // reader or editor is no right.
    Berechtigung = rechte->RecordCount() > 0 ? Rechte::Aus(rechte->Int64Value("Berechtigung")) : Rechte::kBearbeiter;
}
