// The settings store: load and save of one field of table Voreinstellung behind the cache, and the
// typed helpers the getters and setters share.

#include "core/Voreinstellungen.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "platform/db/Database.h"

using platform::db::Connection;
using platform::db::Kind;

namespace {

std::string PufferSchluessel(const std::string& feld, std::int64_t nummer) {
    std::string n = StringUtils::IntegerText(nummer);
    if (nummer >= 0 && n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    return n + feld;
}

const char* const kSelectFeld = "SELECT Mandant, Feld, Nummer, Wert FROM Voreinstellung WHERE Mandant = ? AND "
                                "Feld = ? AND Nummer = ?";
const char* const kDeleteFeld = "DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = ?";

// The physical order of the rows, so that "the first row" of a setting is the same row every time.
std::string RowOrder(const Connection& db) {
    return db.kind() == Kind::PostgreSQL ? " ORDER BY ctid" : " ORDER BY rowid";
}

} // namespace

// --- Load and save of one field ----------------------------------------------------------------------

bool Voreinstellungen::LadeFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                std::string& wert) {
    std::string cached;
    if (PufferLese(mandant, feld, nummer, cached)) {
        if (cached == GlobaleDaten::KeinEintrag())
            return false;
        wert = cached;
        return true;
    }
    Connection* db = GlobaleDaten::Datenbank;
    if (db == nullptr)
        return false;
    const platform::db::Params key{mandant, feld, static_cast<long long>(nummer)};
    auto rs = db->Select(kSelectFeld + RowOrder(*db), key);
    if (!rs)
        return false;
    if (rs->RecordCount() == 0) {
        PufferSchreibe(mandant, feld, nummer, GlobaleDaten::KeinEintrag());
        return false;
    }
    const std::string gespeichert = rs->StringValue("Wert");
    if (rs->RecordCount() > 1) {
        // A setting has one row; further rows are left-overs of an interrupted save. The first row
        // stays, so the setting keeps its value. The client registry is the one key whose rows are
        // many by design, and it is never thinned out here.
        const bool registry = mandant == GlobaleDaten::AllgMandant() && feld == "Mandanten" && nummer == 1;
        if (!registry) {
            if (db->kind() == Kind::PostgreSQL) {
                // The primary key covers the value, so the rows differ in it.
                db->Execute(std::string(kDeleteFeld) + " AND Wert <> ?",
                            {mandant, feld, static_cast<long long>(nummer), gespeichert});
            } else {
                db->Execute(
                    std::string(kDeleteFeld) + " AND rowid <> (SELECT MIN(rowid) FROM Voreinstellung " +
                        "WHERE Mandant = ? AND Feld = ? AND Nummer = ?)",
                    {mandant, feld, static_cast<long long>(nummer), mandant, feld, static_cast<long long>(nummer)});
            }
        }
    }
    rs->Close();
    wert = gespeichert == GlobaleDaten::LeerEintrag() ? std::string() : gespeichert;
    PufferSchreibe(mandant, feld, nummer, wert);
    return true;
}

bool Voreinstellungen::LadeFeld(const std::string& feld, std::string& wert) {
    return LadeFeld(GlobaleDaten::AllgMandant(), feld, 1, wert);
}

bool Voreinstellungen::LadeFeld(const std::string& mandant, const std::string& feld, std::string& wert) {
    return LadeFeld(mandant, feld, 1, wert);
}

bool Voreinstellungen::SpeichereFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                     const std::string& wert) {
    Connection* db = GlobaleDaten::Datenbank;
    if (db == nullptr) {
        PufferSchreibe(mandant, feld, nummer, wert);
        return true;
    }
    const std::string tabellenWert = wert.empty() ? GlobaleDaten::LeerEintrag() : wert;
    const platform::db::Params key{mandant, feld, static_cast<long long>(nummer)};
    bool ok = true;
    // The primary key of a PostgreSQL table covers the value; a new row replaces the old one there.
    if (db->kind() == Kind::PostgreSQL) {
        db->Execute(kDeleteFeld, key);
        ok = !Debug::DBErrorDebug(*db);
    }
    if (ok) {
        auto rs = db->Select(kSelectFeld + RowOrder(*db), key);
        if (!rs) {
            ok = false;
            Debug::DBErrorDebug(*db);
        } else if (rs->RecordCount() > 0) {
            Debug::SchreibeDebug("Schreibe SpeichereFeld( " + feld + ")");
            rs->Edit();
            rs->SetField("Wert", tabellenWert);
            rs->Update();
            ok = !Debug::DBErrorDebug(*db);
            rs->Close();
        } else if (!mandant.empty()) {
            Debug::SchreibeDebug("Insert SpeichereFeld( " + feld + ")");
            platform::db::Record row;
            row.SetText("Mandant", mandant);
            row.SetText("Feld", feld);
            row.SetInteger("Nummer", nummer);
            row.SetText("Wert", tabellenWert);
            db->InsertRecord("Voreinstellung", row);
            ok = !Debug::DBErrorDebug(*db);
        }
    }
    if (!ok)
        SpeicherFehler = db->ErrorMessage();
    // Saving a setting alone ends the caller's logical operation too: whatever it executed is committed
    // here. Inside a user action's scope the commit is the scope's.
    if (!db->Commit()) {
        if (ok)
            SpeicherFehler = db->ErrorMessage();
        Debug::DBErrorDebug(*db);
        ok = false;
    }
    if (ok) {
        PufferSchreibe(mandant, feld, nummer, wert);
    } else {
        PufferEntferne(mandant, feld, nummer);
        // A setting the action meant to store and could not is a failure of the whole action.
        db->FailScope();
    }
    return ok;
}

bool Voreinstellungen::SpeichereFeld(const std::string& feld, const std::string& wert) {
    return SpeichereFeld(GlobaleDaten::AllgMandant(), feld, 1, wert);
}

bool Voreinstellungen::SpeichereFeld(const std::string& mandant, const std::string& feld, const std::string& wert) {
    return SpeichereFeld(mandant, feld, 1, wert);
}

// --- Cache -------------------------------------------------------------------------------------------

void Voreinstellungen::PufferFolgeRollback() {
    const Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return;
    if (db != PufferVerbindung || db->RollbackGeneration() != PufferGeneration) {
        if (PufferVerbindung != nullptr)
            VorEinPuffer.clear();
        PufferVerbindung = db;
        PufferGeneration = db->RollbackGeneration();
    }
}

bool Voreinstellungen::PufferLese(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                  std::string& wert) {
    PufferFolgeRollback();
    if (mandant != PufferMandant && mandant != GlobaleDaten::AllgMandant()) {
        VorEinPuffer.clear();
        PufferMandant = mandant;
        return false;
    }
    const auto it = VorEinPuffer.find(PufferSchluessel(feld, nummer));
    if (it == VorEinPuffer.end())
        return false;
    wert = it->second;
    return true;
}

void Voreinstellungen::PufferSchreibe(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                      const std::string& wert) {
    PufferFolgeRollback();
    if (mandant != PufferMandant && mandant != GlobaleDaten::AllgMandant()) {
        VorEinPuffer.clear();
        PufferMandant = mandant;
        return;
    }
    if (nummer > 999)
        return;
    VorEinPuffer[PufferSchluessel(feld, nummer)] = wert;
}

void Voreinstellungen::PufferEntferne(const std::string& mandant, const std::string& feld, std::int64_t nummer) {
    if (mandant != PufferMandant && mandant != GlobaleDaten::AllgMandant())
        return;
    VorEinPuffer.erase(PufferSchluessel(feld, nummer));
}

// --- Typed helpers -----------------------------------------------------------------------------------

std::int64_t Voreinstellungen::LadeInteger(const std::string& feld, std::int64_t vorgabe) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, feld, wert))
        return vorgabe;
    return StringUtils::Val(wert);
}

std::string Voreinstellungen::LadeText(const std::string& feld, const std::string& vorgabe) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, feld, wert))
        return vorgabe;
    return wert;
}

bool Voreinstellungen::LadeFlag(const std::string& feld, bool vorgabe) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, feld, wert))
        return vorgabe;
    return wert == "1";
}

std::int64_t Voreinstellungen::LadeAllgInteger(const std::string& feld, std::int64_t vorgabe) {
    std::string wert;
    if (!LadeFeld(feld, wert))
        return vorgabe;
    return StringUtils::Val(wert);
}

bool Voreinstellungen::LadeAllgFlag(const std::string& feld, bool vorgabe) {
    std::string wert;
    if (!LadeFeld(feld, wert))
        return vorgabe;
    return wert == "1";
}

bool Voreinstellungen::SpeichereInteger(const std::string& feld, std::int64_t wert) {
    return SpeichereFeld(GlobaleDaten::Mandant, feld, StringUtils::IntegerText(wert));
}

bool Voreinstellungen::SetBoolean(const std::string& mandant, const std::string& feld, bool wert) {
    return SpeichereFeld(mandant, feld, wert ? "1" : "0");
}

bool Voreinstellungen::SetBoolean(const std::string& feld, std::int64_t nummer, bool wert) {
    return SpeichereFeld(GlobaleDaten::Mandant, feld, nummer, wert ? "1" : "0");
}
