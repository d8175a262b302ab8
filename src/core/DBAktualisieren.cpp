#include "core/DBAktualisieren.h"

#include <charconv>

#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"

namespace DBAktualisieren {

namespace {

// The failure flag of one step: only the first failure is logged, the later ones follow from it.
struct Schritt {
    Connection& db;
    Kind kind;
    bool fehler = false;

    void Pruefe() {
        if (!fehler)
            fehler = Debug::DBErrorDebug(db);
    }
    void Ausfuehren(const std::string& sql, const platform::db::Params& params = {}) {
        db.Execute(sql, params);
        Pruefe();
    }
    const DBSchema::TableDef& Tabelle(const std::string& name) {
        const auto* t = DBSchema::FindTable(name);
        if (!t)
            throw std::logic_error("unknown table " + name);
        return *t;
    }
    void SpalteHinzu(const std::string& tabelle, const std::string& spalte) {
        const auto& t = Tabelle(tabelle);
        const auto* c = t.FindColumn(spalte);
        if (!c)
            throw std::logic_error("unknown column " + tabelle + "." + spalte);
        Ausfuehren(DBSchema::SetDBTyp(kind, std::string("Alter Table ") + t.name + " Add Column " + c->name + " " +
                                                DBSchema::TypeName(c->type)));
    }
    void IndexAnlegen(const std::string& tabelle, const std::string& index, bool wennFehlt = false) {
        const auto& t = Tabelle(tabelle);
        const auto* i = t.FindIndex(index);
        if (!i)
            throw std::logic_error("unknown index " + index);
        std::string sql = DBSchema::CreateIndexSQL(t, *i, kind);
        if (wennFehlt)
            sql.replace(0, 12, "Create Index IF NOT EXISTS");
        Ausfuehren(sql);
    }
    // The table as it stands at the given schema number, with its primary key and all its indices.
    void TabelleAnlegen(const std::string& tabelle, int schema) {
        const auto& t = Tabelle(tabelle);
        Ausfuehren(DBSchema::SetDBTyp(kind, DBSchema::CreateTableSQL(t, schema, kind)));
        DBSchema::AddPrimaryKey(db, kind, t.name, fehler);
        for (const auto& i : t.indices)
            if (i.ExistsAt(schema))
                Ausfuehren(DBSchema::CreateIndexSQL(t, i, kind));
    }
};

// Stores the schema number a finished step reached, in the step's own transaction.
bool SchemaSpeichern(Connection& db, int schema) {
    db.Execute("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = 1", {"Schema"});
    if (Debug::DBErrorDebug(db))
        return false;
    db.Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, 1, ?)",
               {GlobaleDaten::AllgMandant(), "Schema", std::to_string(schema)});
    return !Debug::DBErrorDebug(db);
}

// The database holds one program-wide version row, with this program's version.
bool VersionAktuell(Connection& db) {
    auto rs = db.Select("SELECT COUNT(*) AS n, MIN(Wert) AS w FROM Voreinstellung WHERE Mandant = ? AND Feld = ? "
                        "AND Nummer = 1",
                        {GlobaleDaten::AllgMandant(), "Version"});
    return rs && !rs->AtEnd() && rs->Int64Value("n") == 1 && rs->StringValue("w") == StringUtils::GetProgVersion();
}

} // namespace

// --- Step 01 ---

bool AktualisiereDB01(Connection&) {
    return true;
}

bool InitialisiereDB01(Connection& db) {
    static const char* const spalten[][2] = {
        {"AbrechPositionen", "KostStell"},
        {"Buchungen", "HabenKstSt"},
        {"Buchungen", "SollKstSt"},
        {"DauerBuchungen", "NettoHabenKstSt"},
        {"DauerBuchungen", "NettoSollKstSt"},
        {"DauerBuchungen", "SteuerHabenKstSt"},
        {"DauerBuchungen", "SteuerSollKstSt"},
        {"Konten", "KstStVorschlag"},
        {"OP", "SachKstSt"},
        {"SollStellungen", "NettoErloesKstSt"},
        {"SollStellungen", "SteuerErloesKstSt"},
        {"SummeSachWert", "KostSt"},
        {"SummeSachSoll", "KostSt"},
        {"SummeSachHaben", "KostSt"},
        {"VerteilSchluessel", "BruttoKostStell"},
        {"VerteilSchluessel", "NettoKostStell"},
    };
    Schritt s{db, Kind::SQLite};
    for (const auto& [tabelle, spalte] : spalten)
        s.Ausfuehren(std::string("Update ") + tabelle + " Set " + spalte + " = ? where " + spalte + " = ?",
                     {1000000000, 1000});
    return !s.fehler;
}

// --- Step 02 ---

bool AktualisiereDB02(Connection&) {
    return true;
}

namespace {

// Rebuilds one value table: its single amount goes into both the net and the gross amount. The old
// table is moved aside, the new one created as the schema had it after this step, every row copied in
// one statement, and the old table dropped only when the new one holds as many rows.
bool Umbauen(Connection& db, Kind kind, const std::string& tabelle, const std::string& spalten) {
    Schritt s{db, kind};
    const std::string temp = tabelle + "Temp";
    s.Ausfuehren("Alter table " + tabelle + " rename to " + temp);
    if (kind == Kind::PostgreSQL) {
        // The moved table keeps its primary key under the old name, which the new table needs.
        s.Ausfuehren("Alter Table " + temp + " Drop Constraint IF EXISTS " + tabelle + "_pKey");
    }
    for (const auto& i : s.Tabelle(tabelle).indices)
        if (i.ExistsAt(2))
            s.Ausfuehren(std::string("Drop Index ") + i.name);
    s.TabelleAnlegen(tabelle, 3);
    s.Ausfuehren("Insert Into " + tabelle + " (" + spalten + ", Netto, Brutto) Select " + spalten +
                 ", Betrag, Betrag From " + temp);
    if (s.fehler)
        return false;
    auto alt = db.Select("Select Count(*) AS n From " + temp);
    auto neu = db.Select("Select Count(*) AS n From " + tabelle);
    if (!alt || !neu || alt->AtEnd() || neu->AtEnd() || alt->Int64Value("n") != neu->Int64Value("n"))
        return false;
    s.Ausfuehren("drop table " + temp);
    return !s.fehler;
}

} // namespace

bool InitialisiereDB02Kosten(Connection& db, Kind kind) {
    return Umbauen(db, kind, "KostenWerte", "ID, Mandant, KostenID, ObjektID, Aenderbar, Anzahl, DatumVon, DatumBis");
}

bool InitialisiereDB02Zahlungen(Connection& db, Kind kind) {
    return Umbauen(db, kind, "ZahlungBetraege", "ID, Mandant, ZahlungID, Aenderbar, ObjektID, DatumVon, DatumBis");
}

bool InitialisiereDB02Zaehler(Connection& db, Kind kind) {
    return Umbauen(db, kind, "ZaehlerStaende", "ID, Mandant, ZaehlerID, Aenderbar, ObjektID, Stand, Datum");
}

bool InitialisiereDB02(Connection& db, Kind kind) {
    return InitialisiereDB02Kosten(db, kind) && InitialisiereDB02Zahlungen(db, kind) &&
           InitialisiereDB02Zaehler(db, kind);
}

// --- Step 03 ---

bool AktualisiereDB03(Connection& db) {
    Schritt s{db, Kind::SQLite}; // adds a SmallInt, which no kind adapts
    s.SpalteHinzu("AbrechPositionen", "UmlageNachkomma");
    return !s.fehler;
}

bool InitialisiereDB03(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.Ausfuehren("Update AbrechPositionen Set UmlageNachkomma = ?", {2});
    return !s.fehler;
}

// --- Step 04 ---

bool AktualisiereDB04(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.SpalteHinzu("Personenkonten", "MandatsID");
    s.SpalteHinzu("Personenkonten", "MandatsDatum");
    s.SpalteHinzu("Personenkonten", "MandatsArt");
    s.TabelleAnlegen("BankZuweisung", 5);
    s.TabelleAnlegen("BankZuweisungSplitt", 5);
    s.TabelleAnlegen("BankZuweisungMehrfach", 5);
    // The rules of older releases are not carried over; a database may lack any of these tables.
    for (const char* alt : {"BankXZuweisung", "DTAZuweisung", "HibiscusZuweisung", "MacGiroZuweisung"}) {
        db.Execute(std::string("Drop Table IF EXISTS ") + alt);
        Debug::DBErrorDebug(db);
    }
    return !s.fehler;
}

bool InitialisiereDB04(Connection& db, Kind kind) {
    // Every client's personal accounts: no mandate, no date (1 January 1715), single debit.
    Schritt s{db, kind};
    s.Ausfuehren("Update Personenkonten Set MandatsID = ?, MandatsDatum = ?, MandatsArt = ?",
                 {"", platform::db::DateTime{1715, 1, 1}, 4});
    return !s.fehler;
}

// --- Step 05 ---

bool AktualisiereDB05(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.SpalteHinzu("ZaehlerStaende", "InitialWert");
    s.TabelleAnlegen("Funktionen", 6);
    return !s.fehler;
}

bool InitialisiereDB05(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.Ausfuehren("Update ZaehlerStaende Set InitialWert = ?", {false});
    return !s.fehler;
}

// --- Step 06 ---

bool AktualisiereDB06(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.SpalteHinzu("VerteilSchluessel", "Abschnitt");
    s.IndexAnlegen("VerteilSchluessel", "VerteilSchluesselMAT");
    s.SpalteHinzu("AbrechPositionen", "ZwischenSumme");
    return !s.fehler;
}

bool InitialisiereDB06(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.Ausfuehren("Update VerteilSchluessel Set Abschnitt = ?", {"A"});
    s.Ausfuehren("Update AbrechPositionen Set ZwischenSumme = ?", {false});
    return !s.fehler;
}

// --- Step 07 ---

bool AktualisiereDB07(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.SpalteHinzu("FestTexte", "Kuerzel");
    // A new database has this index over the new column; an upgraded one gets it here.
    s.IndexAnlegen("FestTexte", "FestTexteMNK");
    s.SpalteHinzu("VerteilSchluessel", "Wirtschaftsplan");
    s.TabelleAnlegen("Wirtschaftsplan", 8);
    s.TabelleAnlegen("WiPlanPositionen", 8);
    return !s.fehler;
}

bool InitialisiereDB07(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.Ausfuehren("Update FestTexte Set Kuerzel = ?", {""});
    s.Ausfuehren("Update VerteilSchluessel Set Wirtschaftsplan = ?", {0});
    return !s.fehler;
}

// --- Step 08 ---

bool AktualisiereDB08(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.SpalteHinzu("KostenWerte", "Textfeld");
    s.SpalteHinzu("ZahlungBetraege", "Textfeld");
    s.SpalteHinzu("ZaehlerStaende", "Textfeld");
    return !s.fehler;
}

bool InitialisiereDB08(Connection& db, Kind kind) {
    Schritt s{db, kind};
    for (const char* t : {"KostenWerte", "ZahlungBetraege", "ZaehlerStaende"})
        s.Ausfuehren(std::string("Update ") + t + " Set Textfeld = ?", {""});
    return !s.fehler;
}

// --- Step 09 ---

bool AktualisiereDB09(Connection& db, Kind kind) {
    Schritt s{db, kind};
    s.TabelleAnlegen("Layout", 10);
    return !s.fehler;
}

// --- Step 10, our own ---

bool AktualisiereDB10(Connection& db, Kind kind) {
    // "IF NOT EXISTS": a database may have gone back to schema 10 under a program that knows no step 10
    // and kept the indices this step made before.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 11)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Step 11, our own ---

bool AktualisiereDB11(Connection& db, Kind kind) {
    // Open items took their amounts in 32-bit integers on a PostgreSQL server, so an item above
    // 21,474,836.47 could not be stored there; SQLite keeps every integer in 64 bits already.
    if (kind != Kind::PostgreSQL)
        return true;
    Schritt s{db, kind};
    const auto& t = s.Tabelle("OP");
    for (const auto& c : t.columns)
        if (c.pgInt64Since == 12)
            s.Ausfuehren(DBSchema::SetDBTyp(kind, std::string("Alter Table ") + t.name + " Alter Column " + c.name +
                                                      " Type " + DBSchema::TypeName(DBSchema::TypeOn(c, kind))));
    return !s.fehler;
}

// --- Step 12, our own ---

bool AktualisiereDB12(Connection& db, Kind kind) {
    // A chart of accounts or a tax key is only deleted when nothing refers to it; these indices let the
    // statement positions and allocation keys answer that without being read whole.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 13)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Step 13, our own ---

bool AktualisiereDB13(Connection& db, Kind kind) {
    // The seed of the identifier counter asks at every start for the numerically greatest journal
    // identifier; this index answers with one entry instead of the whole journal.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 14)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Step 14, our own ---

bool AktualisiereDB14(Connection& db, Kind kind) {
    // The booking window proposes the next voucher number whenever it opens; without this index the
    // proposal read every booking of the year.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 15)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Step 15, our own ---

bool AktualisiereDB15(Connection& db, Kind kind) {
    // A cost centre or a personal account is only deleted when nothing refers to it; these indices let
    // the tax sides of recurring bookings and debit positions, the allocation keys and the statements
    // answer that without being read whole.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 16)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Step 16, our own ---

bool AktualisiereDB16(Connection& db, Kind kind) {
    // A property is only deleted when nothing refers to it; without these indices its check read the
    // client's whole journal for the service property of each booking.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 17)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Step 17, our own ---

bool AktualisiereDB17(Connection& db, Kind kind) {
    // Every posting draws its booking number as the year's highest plus one; without this index that
    // read every booking of the year while the client's number lock was held.
    Schritt s{db, kind};
    for (const auto& t : DBSchema::TablesAt(DBSchema::kSchemaVersion))
        for (const auto& i : t.indices)
            if (i.since == 18)
                s.IndexAnlegen(t.name, i.name, true);
    return !s.fehler;
}

// --- Driver ---

bool AktualisiereDB(Connection& db, Kind kind) {
    // Work left open by the caller is not the upgrade's to decide on.
    if (db.InTransaction())
        db.Commit();
    using Step = std::function<bool()>;
    const std::vector<Step> steps = {
        [&] { return AktualisiereDB01(db) && InitialisiereDB01(db); },
        [&] { return AktualisiereDB02(db) && InitialisiereDB02(db, kind); },
        [&] { return AktualisiereDB03(db) && InitialisiereDB03(db, kind); },
        [&] { return AktualisiereDB04(db, kind) && InitialisiereDB04(db, kind); },
        [&] { return AktualisiereDB05(db, kind) && InitialisiereDB05(db, kind); },
        [&] { return AktualisiereDB06(db, kind) && InitialisiereDB06(db, kind); },
        [&] { return AktualisiereDB07(db, kind) && InitialisiereDB07(db, kind); },
        [&] { return AktualisiereDB08(db, kind) && InitialisiereDB08(db, kind); },
        [&] { return AktualisiereDB09(db, kind) && InitialisiereDB09(db, kind); },
        [&] { return AktualisiereDB10(db, kind); },
        [&] { return AktualisiereDB11(db, kind); },
        [&] { return AktualisiereDB12(db, kind); },
        [&] { return AktualisiereDB13(db, kind); },
        [&] { return AktualisiereDB14(db, kind); },
        [&] { return AktualisiereDB15(db, kind); },
        [&] { return AktualisiereDB16(db, kind); },
        [&] { return AktualisiereDB17(db, kind); },
    };
    const std::int64_t stored = Hilfsroutinen::GetDBSchema(db);
    bool ok = true;
    for (int n = 1; n <= static_cast<int>(steps.size()); ++n) {
        if (stored > n)
            continue;
        if (steps[static_cast<std::size_t>(n - 1)]() && SchemaSpeichern(db, n + 1) && db.Commit())
            continue;
        // Nothing of a failed step stays, so that it runs again, whole, at the next opening.
        Debug::SchreibeDebug("Upgrade step " + std::to_string(n) + " failed; the database stays at schema " +
                             std::to_string(n));
        db.Rollback();
        ok = false;
        break;
    }
    // A database this version opened before keeps its row as it is: no write, no flush at every start.
    if (!VersionAktuell(db))
        Hilfsroutinen::SetDBVersion(db);
    db.Commit();
    return ok && Hilfsroutinen::GetDBSchema(db) >= DBSchema::kSchemaVersion;
}

} // namespace DBAktualisieren
