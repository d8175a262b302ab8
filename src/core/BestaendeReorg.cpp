// The reorganisation of the database: derived data rebuilt, indices rebuilt, file compacted, missing
// default values added, integrity checked.
#include <algorithm>
#include <cctype>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/ProgressDisplay.h"

namespace Bestaende {

using DBInterface::RecordSetPtr;
using DBInterface::detail::Db;

namespace {

// Level codes of the entities that carry constants and text fields.
constexpr std::int64_t kEbeneObjekt = 1;
constexpr std::int64_t kEbeneEinheit = 2;
constexpr std::int64_t kEbenePersonenkonto = 3;

struct Werte {
    RecordSetPtr (*definitionen)(std::int64_t ebene);
    bool (*vorhanden)(const std::string& definitionID, const std::string& objektID);
    const char* tabelle;
    const char* definitionsSpalte;
    bool text; // VorgabeWert and Wert are texts (text fields), else doubles (constants)
};

const Werte kKonstanten{&DBInterface::DBSelKonstantenEbene, &DBInterface::DBAvailKonstantenWerteIDID, "KonstantenWerte",
                        "KonstantenID", false};
const Werte kTexte{&DBInterface::DBSelTexteEbene, &DBInterface::DBAvailTextInhalteIDID, "TextInhalte", "TextID", true};

// A value row with the definition's default for every definition of the level that an entity lacks. Rows
// that exist keep their value, whatever it is.
void TesteWerte(const Werte& w, RecordSetPtr (*entitaeten)(), std::int64_t ebene) {
    auto objekte = entitaeten();
    if (!objekte)
        return;
    // The definitions do not change while the rows go in, so one read serves every entity.
    auto definitionen = w.definitionen(ebene);
    if (!definitionen)
        return;
    for (; !objekte->AtEnd(); objekte->MoveNext()) {
        const std::string objektID = objekte->StringValue("ID");
        for (definitionen->MoveFirst(); !definitionen->AtEnd(); definitionen->MoveNext()) {
            const std::string definitionID = definitionen->StringValue("ID");
            if (w.vorhanden(definitionID, objektID))
                continue;
            platform::db::Record r;
            r.SetText("ID", Hilfsroutinen::GetUniqueID());
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetText(w.definitionsSpalte, definitionID);
            r.SetText("ObjektID", objektID);
            if (w.text)
                r.SetText("Wert", definitionen->StringValue("VorgabeWert"));
            else
                r.SetDouble("Wert", definitionen->DoubleValue("VorgabeWert"));
            Db().InsertRecord(w.tabelle, r);
            Debug::DBErrorDebug();
        }
    }
}

bool IstOk(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "ok";
}

} // namespace

void ErstellBestand(bool full) {
    ProgressDisplay::Shown shown;
    ProgressDisplay::Start(ResReorgMeldung(), 0);
    DBInterface::DBDelBestandSach();
    DBInterface::DBDelBestandPers();
    DBInterface::DBDelSummePers();
    DBInterface::DBDelSummeSachSoll();
    DBInterface::DBDelSummeSachHaben();
    DBInterface::DBDelSummeSach();
    Berechnungen::SpeicherPufferClear();
    TestBestand(true);
    if (full) {
        IndizesErstellen(Db());
        TesteKonstWertePers();
        TesteKonstWerteObjekte();
        TesteKonstWerteEinheiten();
        TesteTextWertePers();
        TesteTextWerteObjekte();
        TesteTextWerteEinheiten();
    }
    DBIntegrity();
    Db().Commit();
}

const std::vector<std::string>& ReIndexTabellen() {
    static const std::vector<std::string> tabellen = {"Abrechnungen",
                                                      "AbrechPositionen",
                                                      "BankXItems",
                                                      "BankZuweisung",
                                                      "BankZuweisungSplitt",
                                                      "BankZuweisungMehrfach",
                                                      "Benutzer",
                                                      "BestandSach",
                                                      "BestandPers",
                                                      "Buchungen",
                                                      "DauerBuchungen",
                                                      "Dokumente",
                                                      "Einheiten",
                                                      "FestTexte",
                                                      "Funktionen",
                                                      "Konstanten",
                                                      "KonstantenWerte",
                                                      "Konten",
                                                      "Kosten",
                                                      "KostenWerte",
                                                      "Kostenstellen",
                                                      "Nutzer",
                                                      "Objekte",
                                                      "OP",
                                                      "Personenkonten",
                                                      "Rechte",
                                                      "SollStellungen",
                                                      "StandardBuchungen",
                                                      "StandardMehrfachBuch",
                                                      "StandardSplittBuch",
                                                      "StandardVerteilSchluessel",
                                                      "SteuerSchluessel",
                                                      "SummeSachWert",
                                                      "SummeSachSoll",
                                                      "SummeSachHaben",
                                                      "SummePers",
                                                      "Texte",
                                                      "TextInhalte",
                                                      "VerteilSchluessel",
                                                      "Wirtschaftsplan",
                                                      "WiPlanPositionen",
                                                      "Voreinstellung",
                                                      "Zahlungen",
                                                      "ZahlungBetraege",
                                                      "Zaehler",
                                                      "ZaehlerStaende"};
    return tabellen;
}

std::string ReIndexStatement(platform::db::Connection& db, const std::string& tabelle) {
    // PostgreSQL names what it rebuilds; SQLite takes the table name alone.
    return (db.kind() == platform::db::Kind::PostgreSQL ? "REINDEX TABLE " : "REINDEX ") + tabelle;
}

void ReIndex(platform::db::Connection& db, const std::string& tabelle) {
    db.Execute(ReIndexStatement(db, tabelle));
    Debug::DBErrorDebug(db);
}

void IndizesErstellen(platform::db::Connection& db) {
    const auto& tabellen = ReIndexTabellen();
    ProgressDisplay::Start(ResIndizesAktualiseren(), static_cast<std::int64_t>(tabellen.size()) + 1);
    for (const auto& tabelle : tabellen) {
        ReIndex(db, tabelle);
        ProgressDisplay::Step();
    }
    ProgressDisplay::Step();
    db.Commit();
    // Neither database compacts inside a transaction, so the compaction runs after the commit.
    db.ExecuteOutsideTransaction("VACUUM");
    Debug::DBErrorDebug(db);
}

void TesteKonstWertePers() {
    TesteWerte(kKonstanten, &DBInterface::DBSelPersKto, kEbenePersonenkonto);
}

void TesteKonstWerteObjekte() {
    TesteWerte(kKonstanten, &DBInterface::DBSelObjekte, kEbeneObjekt);
}

void TesteKonstWerteEinheiten() {
    TesteWerte(kKonstanten, &DBInterface::DBSelEinheiten, kEbeneEinheit);
}

void TesteTextWertePers() {
    TesteWerte(kTexte, &DBInterface::DBSelPersKto, kEbenePersonenkonto);
}

void TesteTextWerteObjekte() {
    TesteWerte(kTexte, &DBInterface::DBSelObjekte, kEbeneObjekt);
}

void TesteTextWerteEinheiten() {
    TesteWerte(kTexte, &DBInterface::DBSelEinheiten, kEbeneEinheit);
}

void DBIntegrity() {
    ProgressDisplay::Start(ResDBIntegratyFortschritt(), 0);
    platform::db::Connection& db = Db();
    // The check is SQLite's own statement; a server has none and is not reported on.
    if (db.kind() != platform::db::Kind::SQLite)
        return;
    auto rs = db.Select("PRAGMA integrity_check");
    if (!rs)
        return;
    for (; !rs->AtEnd(); rs->MoveNext())
        if (!IstOk(rs->Field(0).AsText()))
            ProgressDisplay::Message(ResDBIntegratyFehler());
}

} // namespace Bestaende
