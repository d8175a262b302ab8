// The client copy: the driver's 34 steps and the table copies it runs, on the row copy of ClientCopy.

#include <stdexcept>

#include "clients/ClientCopy.h"
#include "clients/MandantVerwalten.h"
#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "platform/db/Database.h"

namespace MandantVerwalten {

using ClientCopy::Context;
using ClientCopy::CopyError;
using ClientCopy::CopyRows;
using ClientCopy::Gate;
using ClientCopy::Parent;
using ClientCopy::RowCopyOptions;
using ClientCopy::Spec;
using platform::db::Kind;
using platform::db::RecordSet;
using platform::db::Value;

namespace {

std::size_t IndexOf(const ClientCopy::Table& spec, const char* column) {
    for (std::size_t i = 0; i < spec.columns.size(); ++i)
        if (std::string(spec.columns[i].name) == column)
            return i;
    throw std::out_of_range(std::string("no column ") + column);
}

std::string Text(const RecordSet& rs, const char* column) {
    return rs.Field(column).AsText();
}

void Plain(Context& ctx, const char* table) {
    CopyRows(ctx, Spec(table));
}

// The child rows of one parent; their identifiers come from the block the parent's copy reserved.
void Children(Context& ctx, const char* table, const std::string& sourceID, const std::string& targetID) {
    RowCopyOptions options;
    options.parent = Parent{sourceID, targetID};
    options.reserve = false;
    CopyRows(ctx, Spec(table), options);
}

void ReserveChildren(Context& ctx, const char* spec) {
    const std::string table = std::string(spec).substr(0, std::string(spec).find(':'));
    ctx.Reserve(table, ctx.CountSource(table));
}

void Dokumente(Context& ctx, const std::string& sourceID, const std::string& targetID) {
    Children(ctx, "Dokumente:Satz", sourceID, targetID);
}

void AbrechPositionen(Context& ctx, const std::string& sourceID, const std::string& targetID) {
    Children(ctx, "AbrechPositionen", sourceID, targetID);
}

void Abrechnungen(Context& ctx) {
    const auto& spec = Spec("Abrechnungen");
    const std::size_t header = IndexOf(spec, "AbrechnungsID");
    ReserveChildren(ctx, "AbrechPositionen");
    ReserveChildren(ctx, "Dokumente");
    RowCopyOptions options;
    options.after = [&](const RecordSet& rs, const std::vector<Value>& row) {
        const std::string sourceID = Text(rs, "AbrechnungsID");
        const std::string targetID = row[header].AsText();
        Dokumente(ctx, sourceID, targetID);
        ctx.documentsCopied.insert(sourceID);
        AbrechPositionen(ctx, sourceID, targetID);
    };
    CopyRows(ctx, spec, options);
}

void AlleDokumente(Context& ctx) {
    RowCopyOptions options;
    if (!ctx.documentsCopied.empty())
        options.skip = [&](const RecordSet& rs) { return ctx.documentsCopied.count(Text(rs, "MotherID")) > 0; };
    CopyRows(ctx, Spec("Dokumente"), options);
}

void Wirtschaftsplan(Context& ctx) {
    const auto& spec = Spec("Wirtschaftsplan");
    const std::size_t header = IndexOf(spec, "WiPlanID");
    ReserveChildren(ctx, "WiPlanPositionen");
    RowCopyOptions options;
    options.after = [&](const RecordSet& rs, const std::vector<Value>& row) {
        Children(ctx, "WiPlanPositionen", Text(rs, "WiPlanID"), row[header].AsText());
    };
    CopyRows(ctx, spec, options);
}

void StandardBuch(Context& ctx) {
    ReserveChildren(ctx, "StandardSplittBuch");
    ReserveChildren(ctx, "StandardMehrfachBuch");
    RowCopyOptions options;
    // A template's lines are copied only where its flags say it has them, each kind once.
    options.after = [&](const RecordSet& rs, const std::vector<Value>& row) {
        const std::string sourceID = Text(rs, "ID");
        const std::string targetID = row[0].AsText();
        if (rs.Field("HabenSplitt").AsBool() || rs.Field("SollSplitt").AsBool())
            Children(ctx, "StandardSplittBuch", sourceID, targetID);
        if (rs.Field("HabenMehrfach").AsBool() || rs.Field("SollMehrfach").AsBool())
            Children(ctx, "StandardMehrfachBuch", sourceID, targetID);
    };
    CopyRows(ctx, Spec("StandardBuchungen"), options);
}

void BankZuweisung(Context& ctx) {
    ReserveChildren(ctx, "BankZuweisungSplitt");
    ReserveChildren(ctx, "BankZuweisungMehrfach");
    RowCopyOptions options;
    // A rule's rows are copied whatever its flags hold.
    options.after = [&](const RecordSet& rs, const std::vector<Value>& row) {
        const std::string sourceID = Text(rs, "ID");
        const std::string targetID = row[0].AsText();
        Children(ctx, "BankZuweisungSplitt", sourceID, targetID);
        Children(ctx, "BankZuweisungMehrfach", sourceID, targetID);
    };
    CopyRows(ctx, Spec("BankZuweisung"), options);
}

std::int64_t KindCode(const platform::db::Connection& db) {
    return static_cast<std::int64_t>(db.kind());
}

void Layout(Context& ctx) {
    RowCopyOptions options;
    options.flushEachRow = true;
    // The picture is read in the form the source stores it and written in the target's form (large
    // objects on a server, picture data in a file), each on its own connection.
    options.after = [&](const RecordSet& rs, const std::vector<Value>& row) {
        const auto bild = Hilfsroutinen::LayoutBildLaden(ctx.source, KindCode(ctx.source), rs);
        if (!bild)
            return;
        auto neu =
            ctx.target.Select("SELECT * FROM Layout WHERE ID = ? AND Mandant = ?", {row[0], Value(ctx.targetClient)});
        if (!neu || neu->AtEnd()) {
            Debug::DBErrorDebug(ctx.target);
            throw CopyError("The copied layout element " + Text(rs, "Name") +
                            " cannot be read again: " + ctx.target.ErrorMessage());
        }
        if (!Hilfsroutinen::LayoutBildSpeichern(ctx.target, KindCode(ctx.target), *neu, &*bild)) {
            Debug::DBErrorDebug(ctx.target);
            throw CopyError("The picture of the layout element " + Text(rs, "Name") +
                            " could not be stored: " + ctx.target.ErrorMessage());
        }
    };
    CopyRows(ctx, Spec("Layout"), options);
}

void Voreinstellung(Context& ctx) {
    auto rs = ctx.source.Select("SELECT Feld, Nummer, Wert FROM Voreinstellung WHERE Mandant = ?", {ctx.sourceClient});
    if (!rs) {
        Debug::DBErrorDebug(ctx.source);
        throw CopyError("The settings could not be read: " + ctx.source.ErrorMessage());
    }
    const bool pg = ctx.target.kind() == Kind::PostgreSQL;
    const std::string same = pg ? " IS NOT DISTINCT FROM ?" : " IS ?";
    const std::string exists = "SELECT COUNT(*) FROM Voreinstellung WHERE Mandant = ? AND Feld" + same + " AND Nummer" +
                               same + " AND Wert = ?";
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string wert = rs->Field("Wert").AsText();
        if (wert.empty())
            continue;
        const Value feld = ClientCopy::Convert(rs->Field("Feld"), ClientCopy::Kind::Text);
        const Value nummer = ClientCopy::Convert(rs->Field("Nummer"), ClientCopy::Kind::Integer);
        // A row the target client holds already is not inserted again: the server's key forbids it
        // and a second equal row would change nothing in a file.
        auto da = ctx.target.Select(exists, {Value(ctx.targetClient), feld, nummer, Value(wert)});
        if (!da || da->AtEnd()) {
            Debug::DBErrorDebug(ctx.target);
            throw CopyError("The settings of the target could not be read: " + ctx.target.ErrorMessage());
        }
        if (da->Field(0).AsInt64() > 0)
            continue;
        platform::db::Record r;
        r.SetText("Mandant", ctx.targetClient);
        r.Set("Feld", feld);
        r.Set("Nummer", nummer);
        r.SetText("Wert", wert);
        if (!ctx.target.InsertRecord("Voreinstellung", r)) {
            Debug::DBErrorDebug(ctx.target);
            throw CopyError("The setting " + feld.AsText() + " could not be written: " + ctx.target.ErrorMessage());
        }
    }
}

// The commit itself is the driver's, at the end of its transaction.
void Abschluss(Context& ctx) {
    ctx.Finish();
    if (!LoescheBewegtVorEin(ctx.target, ctx.targetClient))
        throw CopyError("The lock period of the copy could not be removed: " + ctx.target.ErrorMessage());
}

// Runs one table copy on a run of its own, for a caller outside the driver.
void Allein(Connection& quelle, const std::string& quellMandant, Connection& ziel, const std::string& zielMandant,
            void (*run)(Context&)) {
    Context ctx(quelle, quellMandant, ziel, zielMandant);
    run(ctx);
    ctx.Finish();
}

void AlleinKind(Connection& quelle, const std::string& quellMandant, const std::string& quellID, Connection& ziel,
                const std::string& zielMandant, const std::string& zielID, const char* table) {
    Context ctx(quelle, quellMandant, ziel, zielMandant);
    ReserveChildren(ctx, table);
    Children(ctx, table, quellID, zielID);
    ctx.Finish();
}

} // namespace

} // namespace MandantVerwalten

namespace ClientCopy {

using namespace MandantVerwalten;

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        {1, "KopiereEinheiten", Gate::Always, [](Context& c) { Plain(c, "Einheiten"); }},
        {2, "KopiereFestTexte", Gate::Always, [](Context& c) { Plain(c, "FestTexte"); }},
        {3, "KopiereKonstanten", Gate::Always, [](Context& c) { Plain(c, "Konstanten"); }},
        {4, "KopiereKosten", Gate::Always, [](Context& c) { Plain(c, "Kosten"); }},
        {5, "KopiereKostStell", Gate::Always, [](Context& c) { Plain(c, "Kostenstellen"); }},
        {6, "KopiereLayout", Gate::Always, Layout},
        {7, "KopiereObjekte", Gate::Always, [](Context& c) { Plain(c, "Objekte"); }},
        {8, "KopierePersKto", Gate::Always, [](Context& c) { Plain(c, "Personenkonten"); }},
        {9, "KopiereSteuer", Gate::Always, [](Context& c) { Plain(c, "SteuerSchluessel"); }},
        {10, "KopiereTexte", Gate::Always, [](Context& c) { Plain(c, "Texte"); }},
        {11, "KopiereTextInhalte", Gate::Always, [](Context& c) { Plain(c, "TextInhalte"); }},
        {12, "KopiereVerteilSchluessel", Gate::Always, [](Context& c) { Plain(c, "VerteilSchluessel"); }},
        {13, "KopiereStVerteilSchluessel", Gate::Always, [](Context& c) { Plain(c, "StandardVerteilSchluessel"); }},
        {14, "KopiereKonstantenWerte", Gate::Always, [](Context& c) { Plain(c, "KonstantenWerte"); }},
        {15, "KopiereZahlungen", Gate::Always, [](Context& c) { Plain(c, "Zahlungen"); }},
        {16, "KopiereZaehler", Gate::Always, [](Context& c) { Plain(c, "Zaehler"); }},
        {17, "KopiereFunktionen", Gate::Always, [](Context& c) { Plain(c, "Funktionen"); }},
        {18, "KopiereDauerBuch", Gate::Buchhaltung, [](Context& c) { Plain(c, "DauerBuchungen"); }},
        {19, "KopiereKonten", Gate::Buchhaltung, [](Context& c) { Plain(c, "Konten"); }},
        {20, "KopiereSollStellungen", Gate::Buchhaltung, [](Context& c) { Plain(c, "SollStellungen"); }},
        {21, "KopiereStandardBuch", Gate::Buchhaltung, StandardBuch},
        {22, "KopiereAbrechnungen", Gate::Bewegungsdaten, Abrechnungen},
        {23, "KopiereWirtschaftsplan", Gate::Bewegungsdaten, Wirtschaftsplan},
        {24, "KopiereKostenWerte", Gate::Bewegungsdaten, [](Context& c) { Plain(c, "KostenWerte"); }},
        {25, "KopiereNutzer", Gate::Bewegungsdaten, [](Context& c) { Plain(c, "Nutzer"); }},
        {26, "KopiereZahlungBetraege", Gate::Bewegungsdaten, [](Context& c) { Plain(c, "ZahlungBetraege"); }},
        {27, "KopiereZaehlerStaende", Gate::Bewegungsdaten, [](Context& c) { Plain(c, "ZaehlerStaende"); }},
        {28, "KopiereBankXItems", Gate::BewegungsdatenUndBuchhaltung, [](Context& c) { Plain(c, "BankXItems"); }},
        {29, "KopiereBankZuweisung", Gate::BewegungsdatenUndBuchhaltung, BankZuweisung},
        {30, "KopiereBuchungen", Gate::BewegungsdatenUndBuchhaltung, [](Context& c) { Plain(c, "Buchungen"); }},
        {31, "KopiereOP", Gate::BewegungsdatenUndBuchhaltung, [](Context& c) { Plain(c, "OP"); }},
        {32, "KopiereDokumente", Gate::Always, AlleDokumente},
        {33, "KopiereVoreinstellung", Gate::Voreinstellungen, Voreinstellung},
        {34, "LoescheBewegtVorEin", Gate::Always, Abschluss},
    };
    return steps;
}

bool Runs(Gate gate, bool mitBewegungsdaten, bool mitVoreinstellungen, bool mitBuchhaltung) {
    switch (gate) {
    case Gate::Always:
        return true;
    case Gate::Bewegungsdaten:
        return mitBewegungsdaten;
    case Gate::Voreinstellungen:
        return mitVoreinstellungen;
    case Gate::Buchhaltung:
        return mitBuchhaltung;
    case Gate::BewegungsdatenUndBuchhaltung:
        return mitBewegungsdaten && mitBuchhaltung;
    }
    return false;
}

} // namespace ClientCopy

namespace MandantVerwalten {

bool KopiereMandant(bool mitBewegungsdaten, bool mitVoreinstellungen, bool mitBuchhaltung, Connection& quelle,
                    const std::string& quellMandant, Connection& ziel, const std::string& zielMandant,
                    std::string* fehler) {
    if (&quelle == &ziel && quellMandant == zielMandant) {
        if (fehler)
            *fehler = "A client cannot be copied into itself.";
        return false;
    }
    // One transaction of the target: the copy is there whole or not at all. Within a caller's own
    // transaction it joins that one, and a failure dooms it.
    TransactionScope scope(ziel);
    try {
        Context ctx(quelle, quellMandant, ziel, zielMandant);
        for (const auto& step : ClientCopy::Steps()) {
            if (!ClientCopy::Runs(step.gate, mitBewegungsdaten, mitVoreinstellungen, mitBuchhaltung))
                continue;
            step.run(ctx);
            ctx.FlushAll();
        }
        if (!scope.Commit()) {
            Debug::DBErrorDebug(ziel);
            throw CopyError("The copy could not be committed: " + ziel.ErrorMessage());
        }
    } catch (const std::exception& e) {
        scope.Rollback();
        Debug::SchreibeDebug(std::string("Client copy failed: ") + e.what());
        if (fehler)
            *fehler = e.what();
        return false;
    }
    return true;
}

std::string GetNeuID(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                     const std::string& zielMandant, const std::string& id) {
    struct Tabelle {
        const char* name;
        const char* key;
        bool integer;
    };
    static const Tabelle tabellen[] = {
        {"Personenkonten", "Konto", true}, {"Objekte", "Nummer", true}, {"Einheiten", "Nummer", true},
        {"Konstanten", "Name", false},     {"Kosten", "Name", false},   {"Texte", "Name", false},
        {"Zahlungen", "Name", false},      {"Zaehler", "Name", false},
    };
    for (const auto& t : tabellen) {
        auto src =
            quelle.Select(std::string("SELECT ID, ") + t.key + " FROM " + t.name + " WHERE Mandant = ? AND ID = ?",
                          {quellMandant, id});
        if (!src || src->RecordCount() != 1)
            continue;
        const Value key =
            t.integer ? Value(static_cast<long long>(src->Field(1).AsInt64())) : Value(src->Field(1).AsText());
        auto tgt = ziel.Select(std::string("SELECT ID FROM ") + t.name + " WHERE Mandant = ? AND " + t.key + " = ?",
                               {Value(zielMandant), key});
        if (tgt && tgt->RecordCount() == 1)
            return tgt->Field(0).AsText();
    }
    return {};
}

bool LoescheBewegtVorEin(Connection& db, const std::string& mandant) {
    if (db.Execute("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ?", {mandant, "SperrZeitraum"}))
        return true;
    Debug::DBErrorDebug(db);
    return false;
}

namespace {

// The table copy of the driver's step of that routine, run alone.
void Schritt(const char* routine, Connection& quelle, const std::string& quellMandant, Connection& ziel,
             const std::string& zielMandant) {
    for (const auto& step : ClientCopy::Steps())
        if (std::string(step.routine) == routine)
            return Allein(quelle, quellMandant, ziel, zielMandant, step.run);
    throw std::out_of_range(std::string("no step ") + routine);
}

} // namespace

void KopiereEinheiten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereEinheiten", quelle, quellMandant, ziel, zielMandant);
}

void KopiereFestTexte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereFestTexte", quelle, quellMandant, ziel, zielMandant);
}

void KopiereKonstanten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                       const std::string& zielMandant) {
    Schritt("KopiereKonstanten", quelle, quellMandant, ziel, zielMandant);
}

void KopiereKosten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant) {
    Schritt("KopiereKosten", quelle, quellMandant, ziel, zielMandant);
}

void KopiereKostStell(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereKostStell", quelle, quellMandant, ziel, zielMandant);
}

void KopiereLayout(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant) {
    Schritt("KopiereLayout", quelle, quellMandant, ziel, zielMandant);
}

void KopiereObjekte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                    const std::string& zielMandant) {
    Schritt("KopiereObjekte", quelle, quellMandant, ziel, zielMandant);
}

void KopierePersKto(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                    const std::string& zielMandant) {
    Schritt("KopierePersKto", quelle, quellMandant, ziel, zielMandant);
}

void KopiereSteuer(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant) {
    Schritt("KopiereSteuer", quelle, quellMandant, ziel, zielMandant);
}

void KopiereTexte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                  const std::string& zielMandant) {
    Schritt("KopiereTexte", quelle, quellMandant, ziel, zielMandant);
}

void KopiereTextInhalte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                        const std::string& zielMandant) {
    Schritt("KopiereTextInhalte", quelle, quellMandant, ziel, zielMandant);
}

void KopiereVerteilSchluessel(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                              const std::string& zielMandant) {
    Schritt("KopiereVerteilSchluessel", quelle, quellMandant, ziel, zielMandant);
}

void KopiereStVerteilSchluessel(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                                const std::string& zielMandant) {
    Schritt("KopiereStVerteilSchluessel", quelle, quellMandant, ziel, zielMandant);
}

void KopiereKonstantenWerte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                            const std::string& zielMandant) {
    Schritt("KopiereKonstantenWerte", quelle, quellMandant, ziel, zielMandant);
}

void KopiereZahlungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereZahlungen", quelle, quellMandant, ziel, zielMandant);
}

void KopiereZaehler(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                    const std::string& zielMandant) {
    Schritt("KopiereZaehler", quelle, quellMandant, ziel, zielMandant);
}

void KopiereFunktionen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                       const std::string& zielMandant) {
    Schritt("KopiereFunktionen", quelle, quellMandant, ziel, zielMandant);
}

void KopiereDauerBuch(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereDauerBuch", quelle, quellMandant, ziel, zielMandant);
}

void KopiereKonten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant) {
    Schritt("KopiereKonten", quelle, quellMandant, ziel, zielMandant);
}

void KopiereSollStellungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                           const std::string& zielMandant) {
    Schritt("KopiereSollStellungen", quelle, quellMandant, ziel, zielMandant);
}

void KopiereStandardBuch(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                         const std::string& zielMandant) {
    Schritt("KopiereStandardBuch", quelle, quellMandant, ziel, zielMandant);
}

void KopiereAbrechnungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                         const std::string& zielMandant) {
    Schritt("KopiereAbrechnungen", quelle, quellMandant, ziel, zielMandant);
}

void KopiereWirtschaftsplan(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                            const std::string& zielMandant) {
    Schritt("KopiereWirtschaftsplan", quelle, quellMandant, ziel, zielMandant);
}

void KopiereKostenWerte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                        const std::string& zielMandant) {
    Schritt("KopiereKostenWerte", quelle, quellMandant, ziel, zielMandant);
}

void KopiereNutzer(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant) {
    Schritt("KopiereNutzer", quelle, quellMandant, ziel, zielMandant);
}

void KopiereZahlungBetraege(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                            const std::string& zielMandant) {
    Schritt("KopiereZahlungBetraege", quelle, quellMandant, ziel, zielMandant);
}

void KopiereZaehlerStaende(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                           const std::string& zielMandant) {
    Schritt("KopiereZaehlerStaende", quelle, quellMandant, ziel, zielMandant);
}

void KopiereBankXItems(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                       const std::string& zielMandant) {
    Schritt("KopiereBankXItems", quelle, quellMandant, ziel, zielMandant);
}

void KopiereBankZuweisung(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                          const std::string& zielMandant) {
    Schritt("KopiereBankZuweisung", quelle, quellMandant, ziel, zielMandant);
}

void KopiereBuchungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereBuchungen", quelle, quellMandant, ziel, zielMandant);
}

void KopiereOP(Connection& quelle, const std::string& quellMandant, Connection& ziel, const std::string& zielMandant) {
    Schritt("KopiereOP", quelle, quellMandant, ziel, zielMandant);
}

void KopiereDokumente(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant) {
    Schritt("KopiereDokumente", quelle, quellMandant, ziel, zielMandant);
}

void KopiereVoreinstellung(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                           const std::string& zielMandant) {
    Schritt("KopiereVoreinstellung", quelle, quellMandant, ziel, zielMandant);
}

void KopiereAbrechPositionen(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                             Connection& ziel, const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "AbrechPositionen");
}

void KopiereWiPlanPositionen(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                             Connection& ziel, const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "WiPlanPositionen");
}

void KopiereStandardBuchSplitt(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                               Connection& ziel, const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "StandardSplittBuch");
}

void KopiereStandardBuchMehrfach(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                                 Connection& ziel, const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "StandardMehrfachBuch");
}

void KopiereBankZuweisungSplitt(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                                Connection& ziel, const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "BankZuweisungSplitt");
}

void KopiereBankZuweisungMehrfach(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                                  Connection& ziel, const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "BankZuweisungMehrfach");
}

void KopiereDokumente(Connection& quelle, const std::string& quellMandant, const std::string& quellID, Connection& ziel,
                      const std::string& zielMandant, const std::string& zielID) {
    AlleinKind(quelle, quellMandant, quellID, ziel, zielMandant, zielID, "Dokumente:Satz");
}

// ---- Copies within the current client ---------------------------------------------------------------

namespace {

Connection& Global() {
    if (GlobaleDaten::Datenbank == nullptr)
        throw std::runtime_error("No database is open.");
    return *GlobaleDaten::Datenbank;
}

// The values of one record copied to another record of the same client: the definition stays, the
// owner is the new record.
bool KopiereWerte(std::unique_ptr<RecordSet> rs, const std::string& neuIDFuer, const char* table,
                  const char* definition, ClientCopy::Kind wertArt) {
    auto& db = Global();
    if (!rs) {
        Debug::DBErrorDebug(db);
        return false;
    }
    for (; !rs->AtEnd(); rs->MoveNext()) {
        platform::db::Record r;
        r.SetText("ID", Hilfsroutinen::GetUniqueID());
        r.Set("Mandant", rs->Field("Mandant"));
        r.Set(definition, rs->Field(definition));
        r.SetText("ObjektID", neuIDFuer);
        r.Set("Wert", ClientCopy::Convert(rs->Field("Wert"), wertArt));
        if (!db.InsertRecord(table, r)) {
            Debug::DBErrorDebug(db);
            return false;
        }
    }
    return true;
}

} // namespace

bool KopiereDokumente(const std::string& altID, const std::string& neuID) {
    try {
        auto& db = Global();
        AlleinKind(db, GlobaleDaten::Mandant, altID, db, GlobaleDaten::Mandant, neuID, "Dokumente:Satz");
        return true;
    } catch (const std::exception& e) {
        Debug::SchreibeDebug(std::string("Documents not copied: ") + e.what());
        return false;
    }
}

bool KopiereKonstantenWerte(const std::string& altID, const std::string& neuID) {
    return KopiereWerte(DBInterface::DBSelKonstantenWerteObjektID(altID), neuID, "KonstantenWerte", "KonstantenID",
                        ClientCopy::Kind::Double);
}

bool KopiereTextInhalte(const std::string& altID, const std::string& neuID) {
    return KopiereWerte(DBInterface::DBSelTextInhalteObjektID(altID), neuID, "TextInhalte", "TextID",
                        ClientCopy::Kind::Text);
}

} // namespace MandantVerwalten
