// The client copy between two databases of either backend and between two clients of one database.
// The source client holds rows in every copied table with the awkward values a copy can lose: names
// with quotes, nulls, amounts beyond what a double holds, dates, flags, references by identifier that
// must be re-linked and header identifiers that child rows follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "clients/ClientCopy.h"
#include "clients/MandantVerwalten.h"
#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/MandantDaten.h"
#include "platform/Picture.h"
#include "support/SchemaDatabase.h"

namespace {

using platform::db::Connection;
using platform::db::DateTime;
using platform::db::Value;
using testsupport::Backend;
using testsupport::TestDatabase;

const std::string kQuelle = "Qu'elle";
const std::string kZiel = "Zi'el";
constexpr long long kBeyondDouble = 9007199254740993LL; // 2^53 + 1

Value D(int y, int m, int d) {
    return Value(DateTime{y, m, d});
}

using Row = std::vector<std::pair<std::string, Value>>;

void Add(Connection& db, const std::string& client, const std::string& table, const Row& columns) {
    platform::db::Record r;
    r.SetText("Mandant", client);
    for (const auto& [name, value] : columns)
        r.Set(name, value);
    ASSERT_TRUE(db.InsertRecord(table, r)) << table << ": " << db.ErrorMessage();
}

// A value as the schema column's type reads it, so that the backends compare alike.
std::string Norm(const Value& v, DBSchema::ColumnType type) {
    if (v.IsNull())
        return "<null>";
    using T = DBSchema::ColumnType;
    switch (type) {
    case T::Integer:
    case T::SmallInt:
    case T::Int64:
        return std::to_string(v.AsInt64());
    case T::Double: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v.AsDouble());
        return buf;
    }
    case T::Boolean:
        return v.AsBool() ? "true" : "false";
    case T::Date: {
        auto d = v.AsDate();
        return d ? d->ToSQL() : v.AsText();
    }
    case T::Blob:
        return "<blob>";
    case T::VarChar:
        return v.AsText();
    }
    return v.AsText();
}

using Snapshot = std::vector<std::map<std::string, std::string>>;

// Every row of the client in the table, columns by schema name; ordered by identifier as a number.
Snapshot Rows(Connection& db, const std::string& table, const std::string& client) {
    const auto* def = DBSchema::FindTable(table);
    EXPECT_NE(def, nullptr) << table;
    Snapshot out;
    if (!def)
        return out;
    const bool hasID = def->FindColumn("ID") != nullptr;
    auto rs = db.Select("SELECT * FROM " + table + " WHERE Mandant = ?" +
                            (hasID ? " ORDER BY LENGTH(ID), ID" : " ORDER BY Feld, Nummer, Wert"),
                        {client});
    EXPECT_TRUE(rs) << table << ": " << db.ErrorMessage();
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        std::map<std::string, std::string> row;
        for (const auto& c : def->columns)
            if (c.ExistsAt(DBSchema::kSchemaVersion))
                row[c.name] = Norm(rs->Field(c.name), c.type);
        out.push_back(std::move(row));
    }
    return out;
}

std::string One(Connection& db, const std::string& sql, const platform::db::Params& params) {
    auto rs = db.Select(sql, params);
    if (!rs || rs->AtEnd())
        return "<none>";
    EXPECT_EQ(rs->RecordCount(), 1) << sql;
    return rs->Field(0).AsText();
}

platform::Picture Bild() {
    platform::Picture p(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* px = p.Pixel(x, y);
            px[0] = x < 4 ? 250 : 10;
            px[1] = 120;
            px[2] = y < 4 ? 30 : 200;
            px[3] = 255;
        }
    return p;
}

// The source client: one or two rows in every table of its books, and rows the copy must leave alone.
void FillSource(Connection& db, bool duplicatePreference) {
    const std::string c = kQuelle;
    Add(db, c, "Einheiten", {{"ID", "E1"}, {"Nummer", 7}, {"ObjektNummer", 12}, {"Textfeld", "Whg 'links'"}});
    Add(db, c, "Objekte", {{"ID", "O1"}, {"Nummer", 12}, {"Textfeld", "Haus"}});
    Add(db, c, "Kostenstellen", {{"ID", "KS1"}, {"Kostenstelle", 3}, {"Textfeld", nullptr}});
    Add(db, c, "Personenkonten",
        {{"ID", "P1"},
         {"Konto", 10001},
         {"BestandAktuell", true},
         {"AbrechnungArt", 2},
         {"KdName", "O'Neil"},
         {"KdOrt", "Köln"},
         {"MandatsID", "M-1"},
         {"MandatsDatum", nullptr},
         {"MandatsArt", 1},
         {"MahnungTage1", 14},
         {"OnlineKonto", 2},
         {"SachKonto", 1400},
         {"StartWert", kBeyondDouble},
         {"Textfeld", "a"}});
    Add(db, c, "Personenkonten",
        {{"ID", "P2"}, {"Konto", 10002}, {"BestandAktuell", false}, {"MandatsDatum", D(2023, 5, 1)}});
    Add(db, c, "Konten",
        {{"ID", "KT1"},
         {"Konto", 1000},
         {"AuswerteArt", 1},
         {"Automatik", true},
         {"BestandAktuell", true},
         {"KontenArt", 2},
         {"KontoCached", true},
         {"KstStVorschlag", 3},
         {"StartWert", -kBeyondDouble},
         {"Steuervorschlag", "U19"},
         {"Textfeld", "Kasse"}});
    Add(db, c, "SteuerSchluessel",
        {{"ID", "ST1"}, {"Schluessel", "U19"}, {"Konto", 1776}, {"SteuerArt", 2}, {"Steuersatz", 1900}});
    Add(db, c, "Konstanten",
        {{"ID", "K1"}, {"Name", "FLAECHE'"}, {"Ebene", 2}, {"Einheit", "m²"}, {"VorgabeWert", 1.5}});
    Add(db, c, "Texte", {{"ID", "T1"}, {"Name", "LAGE"}, {"Ebene", 2}, {"VorgabeWert", "EG"}});
    Add(db, c, "Kosten", {{"ID", "C1"}, {"Name", "WASSER"}, {"Ebene", 1}, {"Einheit", "m³"}});
    Add(db, c, "Zaehler", {{"ID", "Z1"}, {"Name", "STROM"}, {"Ebene", 2}, {"Einheit", "kWh"}});
    Add(db, c, "Zahlungen", {{"ID", "ZA1"}, {"Name", "HAUSGELD"}, {"Ebene", 3}});
    Add(db, c, "FestTexte", {{"ID", "F1"}, {"TextName", "Briefe"}, {"Nummer", 2}, {"Inhalt", "Sehr geehrte"}});
    Add(db, c, "Funktionen", {{"ID", "FN1"}, {"Name", "ANTEIL"}, {"Formel", "A/B"}, {"Textfeld", "x"}});
    Add(db, c, "VerteilSchluessel",
        {{"ID", "V1"},
         {"Abschnitt", "A"},
         {"BetragAnteil", "WASSER*FLAECHE'"},
         {"BruttoKonto", 4000},
         {"BruttoKostStell", 3},
         {"NachkommaStellen", 2},
         {"NettoSteuerSchluessel", "U19"},
         {"Wirtschaftsplan", 123456789012345LL}});
    Add(db, c, "StandardVerteilSchluessel",
        {{"ID", "SV1"}, {"BruttoKonto", "4000"}, {"NachkommaStellen", "2"}, {"UmlageEinheit", "m²"}});
    Add(db, c, "Layout",
        {{"ID", "L1"},
         {"Art", "Abrechnung"},
         {"Name", "Logo"},
         {"Betriebssystem", 2},
         {"Links", 10},
         {"Oben", 20},
         {"Breite", 30},
         {"Hoehe", 40},
         {"Text", ""}});
    Add(db, c, "Layout",
        {{"ID", "L2"}, {"Art", "Abrechnung"}, {"Name", "Kopf"}, {"Betriebssystem", 6}, {"Text", "{\\rtf1 x}"}});
    {
        auto rs = db.Select("SELECT * FROM Layout WHERE ID = ? AND Mandant = ?", {"L1", c});
        ASSERT_TRUE(rs && !rs->AtEnd());
        const auto bild = Bild();
        ASSERT_TRUE(Hilfsroutinen::LayoutBildSpeichern(db, static_cast<std::int64_t>(db.kind()), *rs, &bild))
            << db.ErrorMessage();
    }
    Add(db, c, "Dokumente", {{"ID", "D1"}, {"Art", 2}, {"MotherID", "P1"}, {"DateiPfadAbs", "/x/y"}});
    Add(db, c, "Dokumente", {{"ID", "D2"}, {"Art", 1}, {"MotherID", "O1"}, {"URL", "http://a"}});
    Add(db, c, "Dokumente", {{"ID", "D3"}, {"Art", 3}, {"MotherID", "E1"}, {"Textfeld", "Notiz"}});
    Add(db, c, "Dokumente", {{"ID", "D4"}, {"Art", 3}, {"MotherID", ""}});
    Add(db, c, "Dokumente", {{"ID", "D5"}, {"Art", 2}, {"MotherID", "AB1"}, {"Titel", "Beleg"}});
    Add(db, c, "KonstantenWerte", {{"ID", "KW1"}, {"KonstantenID", "K1"}, {"ObjektID", "E1"}, {"Wert", 2.25}});
    Add(db, c, "TextInhalte", {{"ID", "TI1"}, {"TextID", "T1"}, {"ObjektID", "O1"}, {"Wert", "Süd"}});
    Add(db, c, "KostenWerte",
        {{"ID", "CW1"},
         {"KostenID", "C1"},
         {"ObjektID", "P1"},
         {"Aenderbar", false},
         {"Anzahl", 1.25},
         {"DatumVon", D(2023, 1, 1)},
         {"DatumBis", nullptr},
         {"Netto", kBeyondDouble},
         {"Brutto", -5},
         {"Textfeld", "x"}});
    Add(db, c, "ZahlungBetraege",
        {{"ID", "ZB1"},
         {"ZahlungID", "ZA1"},
         {"ObjektID", "P2"},
         {"Aenderbar", true},
         {"DatumVon", D(2023, 1, 1)},
         {"Netto", 25000},
         {"Brutto", 29750}});
    Add(db, c, "ZaehlerStaende",
        {{"ID", "ZS1"},
         {"ZaehlerID", "Z1"},
         {"ObjektID", "E1"},
         {"Aenderbar", true},
         {"Stand", 123.5},
         {"InitialWert", true},
         {"Datum", D(2023, 12, 31)},
         {"Netto", 1},
         {"Brutto", 2}});
    Add(db, c, "Nutzer",
        {{"ID", "N1"}, {"KontoID", "P1"}, {"EinheitID", "E1"}, {"DatumVon", D(2020, 1, 1)}, {"DatumBis", nullptr}});
    Add(db, c, "Nutzer", {{"ID", "N2"}, {"KontoID", "P9"}, {"EinheitID", "E1"}, {"DatumVon", D(2021, 2, 1)}});
    Add(db, c, "Abrechnungen",
        {{"ID", "A1"},
         {"AbrechnungsID", "AB1"},
         {"AbrechnungsJahr", 2023},
         {"AbrechStatus", 3},
         {"AusgleichsNr", 77},
         {"BerechnungAktuell", false},
         {"Brutto", 12345678901LL},
         {"Erstellt", D(2024, 3, 4)},
         {"Gebucht", true},
         {"KdName", "O'Neil"},
         {"Mahnung1", nullptr},
         {"Nummer", 5},
         {"ObjektNummer", 12},
         {"OpID", "OP1"},
         {"PersKto", 10001},
         {"Steuer", -kBeyondDouble},
         {"Storniert", false}});
    Add(db, c, "AbrechPositionen",
        {{"ID", "AP1"},
         {"AbrechnungsID", "AB1"},
         {"Konto", 4000},
         {"BruttoAnteil", kBeyondDouble},
         {"UmlageAnteil", 0.125},
         {"UmlageEinheit", "m²"},
         {"UmlageNachkomma", 3},
         {"ZwischenSumme", true}});
    Add(db, c, "AbrechPositionen", {{"ID", "AP2"}, {"AbrechnungsID", "AB1"}, {"Konto", 4010}});
    Add(db, c, "AbrechPositionen", {{"ID", "AP9"}, {"AbrechnungsID", "ABX"}, {"Konto", 4020}});
    Add(db, c, "Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanID", "WP1"}, {"WiPlanJahr", 2024}, {"Betrag", 500000}});
    Add(db, c, "WiPlanPositionen", {{"ID", "WPP1"}, {"WiPlanID", "WP1"}, {"BetragGesamt", kBeyondDouble}});
    Add(db, c, "DauerBuchungen",
        {{"ID", "DB1"},
         {"Aktion", 2},
         {"Intervall", 2},
         {"NaechstTermin", D(2024, 1, 31)},
         {"NettoSoll", 10001},
         {"NettoSollPers", true},
         {"NettoBetrag", kBeyondDouble},
         {"SteuerSchluessel", "U19"},
         {"Leistung", "Hausmeister"},
         {"LeistObjektID", "O1"},
         {"LeistEinheitID", "E1"},
         {"LeistAnzahl", 2.5}});
    Add(db, c, "SollStellungen",
        {{"ID", "SS1"},
         {"NettoDebitor", 10001},
         {"NettoErloes", 8000},
         {"NettoBetrag", 100},
         {"LeistObjektID", "O1"},
         {"LeistEinheitID", "E1"},
         {"LeistVon", D(2024, 1, 1)}});
    Add(db, c, "StandardBuchungen",
        {{"ID", "SB1"},
         {"Betrag", "12,50"},
         {"Objekt", "12"},
         {"Einheit", "kein"},
         {"SollSplitt", true},
         {"HabenSplitt", true},
         {"SollMehrfach", false},
         {"HabenMehrfach", true}});
    Add(db, c, "StandardBuchungen",
        {{"ID", "SB2"},
         {"SollSplitt", false},
         {"HabenSplitt", false},
         {"SollMehrfach", false},
         {"HabenMehrfach", false}});
    Add(db, c, "StandardSplittBuch", {{"ID", "SSB1"}, {"StdBuchID", "SB1"}, {"Betrag", "10"}, {"Konto", "4000"}});
    Add(db, c, "StandardSplittBuch", {{"ID", "SSB2"}, {"StdBuchID", "SB2"}, {"Betrag", "20"}});
    Add(db, c, "StandardMehrfachBuch", {{"ID", "SMB1"}, {"StdBuchID", "SB1"}, {"Konto", "10001"}});
    Add(db, c, "StandardMehrfachBuch", {{"ID", "SMB2"}, {"StdBuchID", "SB2"}, {"Konto", "10002"}});
    Add(db, c, "Buchungen",
        {{"ID", "B1"},
         {"BuchungsJahr", 2023},
         {"BuchungsMonat", 12},
         {"Soll", 10001},
         {"Haben", 8000},
         {"SollPers", 10001},
         {"BuchNummer", 4294967296123LL},
         {"Betrag", kBeyondDouble},
         {"BruttoBetrag", -kBeyondDouble},
         {"BelegDatum", D(2023, 12, 24)},
         {"BelegNummer", "R'1"},
         {"Storniert", true},
         {"DatevExportiert", true},
         {"KeloExportiert", false},
         {"LeistObjektID", "O1"},
         {"LeistEinheitID", "E1"},
         {"LeistAnzahl", 0.5},
         {"AnhangPfadAbs", "/a/b.pdf"}});
    Add(db, c, "OP",
        {{"ID", "OP1"},
         {"BuchungsJahr", 2023},
         {"BuchungsMonat", 12},
         {"KundenNr", 10001},
         {"Soll", 1234567},
         {"Haben", 0},
         {"AusgleichsNr", 4},
         {"AusgleichsDatum", D(2024, 1, 2)},
         {"Uebergeben", true}});
    Add(db, c, "BankXItems", {{"ID", "BX1"}, {"BankXID", "x'1"}, {"Datum", D(2023, 2, 2)}});
    Add(db, c, "BankZuweisung",
        {{"ID", "BZ1"},
         {"BankText", "Miete"},
         {"BuchSoll", "1200"},
         {"SollSplitt", false},
         {"HabenSplitt", false},
         {"SollMehrfach", false},
         {"HabenMehrfach", false}});
    Add(db, c, "BankZuweisungSplitt", {{"ID", "BZS1"}, {"BankZuweisungID", "BZ1"}, {"Betrag", "12,50"}});
    Add(db, c, "BankZuweisungMehrfach", {{"ID", "BZM1"}, {"BankZuweisungID", "BZ1"}, {"Konto", "10001"}});
    Add(db, "Andere", "BankZuweisungSplitt", {{"ID", "BZS9"}, {"BankZuweisungID", "BZ1"}, {"Betrag", "1"}});
    // Derived data and program-wide rows never travel.
    Add(db, c, "BestandSach", {{"ID", "BS1"}, {"Konto", 1000}, {"Jahr", 2023}, {"Bestand", 5}});
    Add(db, c, "SummePers", {{"ID", "SP1"}});
    Add(db, c, "Voreinstellung", {{"Feld", "SperrZeitraum"}, {"Nummer", 1}, {"Wert", "2022"}});
    Add(db, c, "Voreinstellung", {{"Feld", "Farbe"}, {"Nummer", 1}, {"Wert", "0"}});
    Add(db, c, "Voreinstellung", {{"Feld", "Leer"}, {"Nummer", 1}, {"Wert", ""}});
    Add(db, c, "Voreinstellung", {{"Feld", "Dup"}, {"Nummer", 1}, {"Wert", "x"}});
    if (duplicatePreference)
        Add(db, c, "Voreinstellung", {{"Feld", "Dup"}, {"Nummer", 1}, {"Wert", "x"}});
}

struct Pairing {
    const char* name;
    Backend source;
    Backend target;
    bool sameDatabase;
};

void PrintTo(const Pairing& p, std::ostream* os) {
    *os << p.name;
}

std::string PairingName(const ::testing::TestParamInfo<Pairing>& info) {
    return info.param.name;
}

class ClientCopy : public ::testing::TestWithParam<Pairing> {
protected:
    void SetUp() override {
        REQUIRE_BACKEND(GetParam().source);
        REQUIRE_BACKEND(GetParam().target);
        src_ = TestDatabase::Create(GetParam().source);
        ASSERT_TRUE(src_);
        testsupport::CreateSchema(src_->db(), src_->kind());
        if (!GetParam().sameDatabase) {
            tgt_ = TestDatabase::Create(GetParam().target);
            ASSERT_TRUE(tgt_);
            testsupport::CreateSchema(tgt_->db(), tgt_->kind());
        }
        GlobaleDaten::Datenbank = &target();
        GlobaleDaten::DatenbankTyp = static_cast<std::int64_t>(target().kind());
        Hilfsroutinen::LadeUniqueID();
        Debug::SetMessageHook([this](const std::string& m) { messages_.push_back(m); });
        Debug::SetQuitHook([] {});
    }
    void TearDown() override {
        Debug::SetMessageHook({});
        Debug::SetQuitHook({});
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::DatenbankTyp = 0;
    }
    Connection& source() { return src_->db(); }
    Connection& target() { return tgt_ ? tgt_->db() : src_->db(); }

    // The target client's row of a natural key.
    std::string TargetID(const std::string& table, const std::string& key, const Value& value) {
        return One(target(), "SELECT ID FROM " + table + " WHERE Mandant = ? AND " + key + " = ?",
                   {Value(kZiel), value});
    }

    std::unique_ptr<TestDatabase> src_, tgt_;
    std::vector<std::string> messages_;
};

// The tables whose rows the full copy compares column by column with the source; every column but the
// ones the copy sets itself must arrive as it was.
const std::map<std::string, std::set<std::string>> kOwnColumns = {
    {"Einheiten", {}},
    {"Objekte", {}},
    {"Kostenstellen", {}},
    {"Personenkonten", {"BestandAktuell"}},
    {"Konten", {"BestandAktuell", "KontoCached"}},
    {"SteuerSchluessel", {}},
    {"Konstanten", {}},
    {"Texte", {}},
    {"Kosten", {}},
    {"Zaehler", {}},
    {"Zahlungen", {}},
    {"FestTexte", {}},
    {"Funktionen", {}},
    {"VerteilSchluessel", {}},
    {"StandardVerteilSchluessel", {}},
    {"Layout", {"BildPict", "BildJPEG"}},
    {"KonstantenWerte", {"KonstantenID", "ObjektID"}},
    {"TextInhalte", {"TextID", "ObjektID"}},
    {"KostenWerte", {"KostenID", "ObjektID"}},
    {"ZahlungBetraege", {"ZahlungID", "ObjektID"}},
    {"ZaehlerStaende", {"ZaehlerID", "ObjektID"}},
    {"Nutzer", {"KontoID", "EinheitID"}},
    {"Abrechnungen", {"AbrechnungsID"}},
    {"Wirtschaftsplan", {"WiPlanID"}},
    {"DauerBuchungen", {}},
    {"SollStellungen", {}},
    {"StandardBuchungen", {}},
    {"Buchungen", {}},
    {"OP", {}},
    {"BankXItems", {}},
    {"BankZuweisung", {}},
    {"BankZuweisungMehrfach", {"BankZuweisungID"}},
    {"BankZuweisungSplitt", {"BankZuweisungID"}},
    {"WiPlanPositionen", {"WiPlanID"}},
    {"StandardSplittBuch", {"StdBuchID"}},
    {"StandardMehrfachBuch", {"StdBuchID"}},
};

TEST_P(ClientCopy, CopiesEveryTableWithNewIdentifiersAndRelinkedReferences) {
    FillSource(source(), GetParam().source == Backend::SQLite);
    ASSERT_TRUE(source().Commit());
    std::map<std::string, Snapshot> before;
    for (const auto& table : MandantDaten::Tabellen())
        before[table] = Rows(source(), table, kQuelle);

    std::string fehler;
    ASSERT_TRUE(MandantVerwalten::KopiereMandant(true, true, true, source(), kQuelle, target(), kZiel, &fehler))
        << fehler;
    EXPECT_FALSE(target().InTransaction());
    EXPECT_TRUE(messages_.empty());

    // The source is unchanged.
    for (const auto& table : MandantDaten::Tabellen())
        EXPECT_EQ(Rows(source(), table, kQuelle), before[table]) << table;

    std::set<std::string> newIDs;
    for (const auto& [table, own] : kOwnColumns) {
        SCOPED_TRACE(table);
        const Snapshot from = Rows(source(), table, kQuelle);
        Snapshot to = Rows(target(), table, kZiel);
        if (table == "AbrechPositionen" || table == "StandardSplittBuch" || table == "StandardMehrfachBuch")
            continue;
        ASSERT_EQ(to.size(), from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            EXPECT_EQ(to[i]["Mandant"], kZiel);
            EXPECT_TRUE(newIDs.insert(to[i]["ID"]).second) << "identifier used twice: " << to[i]["ID"];
            for (const auto& [column, value] : from[i]) {
                if (column == "ID" || column == "Mandant" || own.count(column))
                    continue;
                EXPECT_EQ(to[i][column], value) << column;
            }
        }
    }

    // Balance flags are reset, balances and period sums stay behind.
    EXPECT_EQ(Rows(target(), "Konten", kZiel)[0]["BestandAktuell"], "false");
    EXPECT_EQ(Rows(target(), "Konten", kZiel)[0]["KontoCached"], "false");
    EXPECT_EQ(Rows(target(), "Personenkonten", kZiel)[0]["BestandAktuell"], "false");
    EXPECT_TRUE(Rows(target(), "BestandSach", kZiel).empty());
    EXPECT_TRUE(Rows(target(), "SummePers", kZiel).empty());

    // References by identifier point to the target client's rows of the same number or name.
    const std::string p1 = TargetID("Personenkonten", "Konto", 10001);
    const std::string p2 = TargetID("Personenkonten", "Konto", 10002);
    const std::string o1 = TargetID("Objekte", "Nummer", 12);
    const std::string e1 = TargetID("Einheiten", "Nummer", 7);
    auto ref = [&](const std::string& table, const std::string& column) {
        return Rows(target(), table, kZiel).at(0)[column];
    };
    EXPECT_EQ(ref("KonstantenWerte", "KonstantenID"), TargetID("Konstanten", "Name", "FLAECHE'"));
    EXPECT_EQ(ref("KonstantenWerte", "ObjektID"), e1);
    EXPECT_EQ(ref("TextInhalte", "TextID"), TargetID("Texte", "Name", "LAGE"));
    EXPECT_EQ(ref("TextInhalte", "ObjektID"), o1);
    EXPECT_EQ(ref("KostenWerte", "KostenID"), TargetID("Kosten", "Name", "WASSER"));
    EXPECT_EQ(ref("KostenWerte", "ObjektID"), p1);
    EXPECT_EQ(ref("ZahlungBetraege", "ZahlungID"), TargetID("Zahlungen", "Name", "HAUSGELD"));
    EXPECT_EQ(ref("ZahlungBetraege", "ObjektID"), p2);
    EXPECT_EQ(ref("ZaehlerStaende", "ZaehlerID"), TargetID("Zaehler", "Name", "STROM"));
    EXPECT_EQ(ref("ZaehlerStaende", "ObjektID"), e1);
    auto nutzer = Rows(target(), "Nutzer", kZiel);
    EXPECT_EQ(nutzer[0]["KontoID"], p1);
    EXPECT_EQ(nutzer[0]["EinheitID"], e1);
    EXPECT_EQ(nutzer[1]["KontoID"], "") << "no counterpart: empty, the row still copied";
    for (const auto& id : {p1, o1, e1})
        EXPECT_NE(id.substr(0, 1), "P");

    // Service identifiers and a statement's open item travel unchanged.
    EXPECT_EQ(ref("Buchungen", "LeistObjektID"), "O1");
    EXPECT_EQ(ref("DauerBuchungen", "LeistEinheitID"), "E1");
    EXPECT_EQ(ref("Abrechnungen", "OpID"), "OP1");

    // Headers get a fresh second identifier; their children follow it, orphans stay behind.
    const std::string ab = ref("Abrechnungen", "AbrechnungsID");
    EXPECT_NE(ab, "AB1");
    EXPECT_NE(ab, ref("Abrechnungen", "ID"));
    const auto positionen = Rows(target(), "AbrechPositionen", kZiel);
    ASSERT_EQ(positionen.size(), 2u);
    for (const auto& p : positionen)
        EXPECT_EQ(p.at("AbrechnungsID"), ab);
    EXPECT_EQ(positionen[0].at("BruttoAnteil"), std::to_string(kBeyondDouble));
    EXPECT_EQ(positionen[0].at("ZwischenSumme"), "true");
    EXPECT_EQ(positionen[0].at("UmlageAnteil"), Norm(Value(0.125), DBSchema::ColumnType::Double));
    EXPECT_EQ(ref("WiPlanPositionen", "WiPlanID"), ref("Wirtschaftsplan", "WiPlanID"));

    // Template lines only where the template's flags say so, once each; rule rows always.
    const std::string sb1 = TargetID("StandardBuchungen", "Betrag", "12,50");
    const auto splitt = Rows(target(), "StandardSplittBuch", kZiel);
    ASSERT_EQ(splitt.size(), 1u);
    EXPECT_EQ(splitt[0].at("StdBuchID"), sb1);
    EXPECT_EQ(splitt[0].at("Betrag"), "10");
    const auto mehrfach = Rows(target(), "StandardMehrfachBuch", kZiel);
    ASSERT_EQ(mehrfach.size(), 1u);
    EXPECT_EQ(mehrfach[0].at("StdBuchID"), sb1);
    const std::string bz = ref("BankZuweisung", "ID");
    EXPECT_EQ(ref("BankZuweisungSplitt", "BankZuweisungID"), bz);
    EXPECT_EQ(ref("BankZuweisungMehrfach", "BankZuweisungID"), bz);

    // Documents hang on the target's records; the statement's document on the copied statement, once.
    std::map<std::string, std::string> motherOf;
    for (const auto& d : Rows(target(), "Dokumente", kZiel)) {
        std::string key;
        for (const char* column : {"Art", "DateiPfadAbs", "URL", "Textfeld", "Titel"})
            if (d.at(column) != "<null>")
                key += d.at(column);
        motherOf[key] = d.at("MotherID");
    }
    EXPECT_EQ(motherOf.size(), 5u);
    EXPECT_EQ(Rows(target(), "Dokumente", kZiel).size(), 5u);
    EXPECT_EQ(motherOf["2/x/y"], p1);
    EXPECT_EQ(motherOf["1http://a"], o1);
    EXPECT_EQ(motherOf["3Notiz"], e1);
    EXPECT_EQ(motherOf["3"], "");
    EXPECT_EQ(motherOf["2Beleg"], ab);

    // The picture arrives in both columns in the target's form; the element keeps its system code.
    auto layout = target().Select("SELECT * FROM Layout WHERE Mandant = ? AND Name = ?", {kZiel, "Logo"});
    ASSERT_TRUE(layout && !layout->AtEnd());
    EXPECT_EQ(layout->Int64Value("Betriebssystem"), 2);
    const auto bild = Hilfsroutinen::LayoutBildLaden(target(), static_cast<std::int64_t>(target().kind()), *layout);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->width, 8);
    if (target().kind() == platform::db::Kind::PostgreSQL)
        EXPECT_NE(layout->Int64Value("BildPict"), layout->Int64Value("BildJPEG"));
    else
        EXPECT_EQ(layout->BlobValue("BildPict"), layout->BlobValue("BildJPEG"));
    auto kopf = target().Select("SELECT * FROM Layout WHERE Mandant = ? AND Name = ?", {kZiel, "Kopf"});
    ASSERT_TRUE(kopf && !kopf->AtEnd());
    EXPECT_TRUE(kopf->IsNull("BildPict"));

    // Settings: no lock period, no empty value, a duplicate once.
    auto prefs = Rows(target(), "Voreinstellung", kZiel);
    std::vector<std::string> felder;
    for (const auto& p : prefs)
        felder.push_back(p.at("Feld") + "=" + p.at("Wert"));
    EXPECT_EQ(felder, (std::vector<std::string>{"Dup=x", "Farbe=0"}));
}

// Copies between two clients of one database.
class ClientCopyWithin : public ClientCopy {};

TEST_P(ClientCopyWithin, ServiceIdentifiersAndOpenItemLinksStillNameTheSourceClientsRows) {
    FillSource(source(), false);
    ASSERT_TRUE(source().Commit());
    ASSERT_TRUE(MandantVerwalten::KopiereMandant(true, false, true, source(), kQuelle, target(), kZiel));
    const std::string objekt = One(target(), "SELECT LeistObjektID FROM Buchungen WHERE Mandant = ?", {kZiel});
    // The identifier still names the source client's property; the target's copy has another.
    EXPECT_EQ(One(target(), "SELECT Mandant FROM Objekte WHERE ID = ?", {objekt}), kQuelle);
    EXPECT_NE(TargetID("Objekte", "Nummer", 12), objekt);
    const std::string op = One(target(), "SELECT OpID FROM Abrechnungen WHERE Mandant = ?", {kZiel});
    EXPECT_EQ(One(target(), "SELECT Mandant FROM OP WHERE ID = ?", {op}), kQuelle);
}

TEST_P(ClientCopy, AFailedInsertRollsTheWholeCopyBack) {
    FillSource(source(), false);
    // The journal's voucher number made unique in the target, where another client has the source's.
    if (!GetParam().sameDatabase)
        Add(target(), "Andere", "Buchungen", {{"ID", "X1"}, {"BelegNummer", "R'1"}});
    ASSERT_TRUE(target().Execute("CREATE UNIQUE INDEX CopyClash ON Buchungen (BelegNummer)"));
    ASSERT_TRUE(source().Commit());
    ASSERT_TRUE(target().Commit());
    std::string fehler;
    EXPECT_FALSE(MandantVerwalten::KopiereMandant(true, true, true, source(), kQuelle, target(), kZiel, &fehler));
    EXPECT_NE(fehler.find("Buchungen"), std::string::npos) << fehler;
    EXPECT_FALSE(target().InTransaction());
    for (const auto& table : MandantDaten::Tabellen())
        EXPECT_TRUE(Rows(target(), table, kZiel).empty()) << table;
    EXPECT_EQ(Rows(source(), "Buchungen", kQuelle).size(), 1u);
}

TEST_P(ClientCopy, ASourceWithoutAColumnStopsTheCopyBeforeAnythingIsCommitted) {
    FillSource(source(), false);
    ASSERT_TRUE(source().Execute("DROP TABLE Funktionen"));
    ASSERT_TRUE(source().Execute(
        DBSchema::SetDBTyp(source().kind(), "CREATE TABLE Funktionen (ID VarChar, Mandant VarChar, Name VarChar)")));
    Add(source(), kQuelle, "Funktionen", {{"ID", "FN1"}, {"Name", "ANTEIL"}});
    ASSERT_TRUE(source().Commit());
    if (GetParam().sameDatabase) {
        // One database: the target's table is the changed one as well; the copy must still fail whole.
    }
    std::string fehler;
    EXPECT_FALSE(MandantVerwalten::KopiereMandant(false, false, false, source(), kQuelle, target(), kZiel, &fehler));
    EXPECT_NE(fehler.find("Formel"), std::string::npos) << fehler;
    EXPECT_TRUE(Rows(target(), "Einheiten", kZiel).empty());
}

TEST_P(ClientCopy, RefusesToCopyAClientIntoItself) {
    std::string fehler;
    EXPECT_FALSE(MandantVerwalten::KopiereMandant(true, true, true, source(), kQuelle, source(), kQuelle, &fehler));
    EXPECT_FALSE(fehler.empty());
}

TEST_P(ClientCopy, AnOpenItemAboveTheRangeOfFourByteIntegersArrivesExactly) {
    constexpr long long kGross = 2147483648LL; // 21,474,836.48
    Add(source(), kQuelle, "OP", {{"ID", "OP2"}, {"Soll", kGross}, {"Haben", -kGross - 1}});
    ASSERT_TRUE(source().Commit());
    std::string fehler;
    ASSERT_TRUE(MandantVerwalten::KopiereMandant(true, false, true, source(), kQuelle, target(), kZiel, &fehler))
        << fehler;
    const auto op = Rows(target(), "OP", kZiel);
    ASSERT_EQ(op.size(), 1u);
    EXPECT_EQ(op[0].at("Soll"), std::to_string(kGross));
    EXPECT_EQ(op[0].at("Haben"), std::to_string(-kGross - 1));
}

// Which tables each of the three choices brings, as a table of cases over all eight combinations.
TEST_P(ClientCopy, TheThreeChoicesGateTheirSteps) {
    FillSource(source(), false);
    ASSERT_TRUE(source().Commit());
    enum Gate { Immer, Bew, Vor, Buch, BewBuch };
    const std::map<std::string, Gate> filledBy = {
        {"Einheiten", Immer},
        {"FestTexte", Immer},
        {"Konstanten", Immer},
        {"Kosten", Immer},
        {"Kostenstellen", Immer},
        {"Layout", Immer},
        {"Objekte", Immer},
        {"Personenkonten", Immer},
        {"SteuerSchluessel", Immer},
        {"Texte", Immer},
        {"TextInhalte", Immer},
        {"VerteilSchluessel", Immer},
        {"StandardVerteilSchluessel", Immer},
        {"KonstantenWerte", Immer},
        {"Zahlungen", Immer},
        {"Zaehler", Immer},
        {"Funktionen", Immer},
        {"DauerBuchungen", Buch},
        {"Konten", Buch},
        {"SollStellungen", Buch},
        {"StandardBuchungen", Buch},
        {"StandardSplittBuch", Buch},
        {"StandardMehrfachBuch", Buch},
        {"Abrechnungen", Bew},
        {"AbrechPositionen", Bew},
        {"Wirtschaftsplan", Bew},
        {"WiPlanPositionen", Bew},
        {"KostenWerte", Bew},
        {"Nutzer", Bew},
        {"ZahlungBetraege", Bew},
        {"ZaehlerStaende", Bew},
        {"BankXItems", BewBuch},
        {"BankZuweisung", BewBuch},
        {"BankZuweisungSplitt", BewBuch},
        {"BankZuweisungMehrfach", BewBuch},
        {"Buchungen", BewBuch},
        {"OP", BewBuch},
        {"Dokumente", Immer},
        {"Voreinstellung", Vor},
    };
    int run = 0;
    for (int mask = 0; mask < 8; ++mask) {
        const bool bew = mask & 1, vor = mask & 2, buch = mask & 4;
        const std::string ziel = "Ziel" + std::to_string(++run);
        SCOPED_TRACE(ziel);
        ASSERT_TRUE(MandantVerwalten::KopiereMandant(bew, vor, buch, source(), kQuelle, target(), ziel));
        for (const auto& [table, gate] : filledBy) {
            const bool expected = gate == Immer || (gate == Bew && bew) || (gate == Vor && vor) ||
                                  (gate == Buch && buch) || (gate == BewBuch && bew && buch);
            EXPECT_EQ(!Rows(target(), table, ziel).empty(), expected) << table;
        }
        // A statement's document arrives with its statement, or without it when statements stay behind;
        // never twice.
        EXPECT_EQ(Rows(target(), "Dokumente", ziel).size(), 5u);
    }
}

const Pairing kPairings[] = {
    {"SQLiteToSQLite", Backend::SQLite, Backend::SQLite, false},
    {"PostgreSQLToPostgreSQL", Backend::PostgreSQL, Backend::PostgreSQL, false},
    {"SQLiteToPostgreSQL", Backend::SQLite, Backend::PostgreSQL, false},
    {"PostgreSQLToSQLite", Backend::PostgreSQL, Backend::SQLite, false},
    {"WithinSQLite", Backend::SQLite, Backend::SQLite, true},
    {"WithinPostgreSQL", Backend::PostgreSQL, Backend::PostgreSQL, true},
};

INSTANTIATE_TEST_SUITE_P(Backends, ClientCopy, ::testing::ValuesIn(kPairings), PairingName);
INSTANTIATE_TEST_SUITE_P(Backends, ClientCopyWithin, ::testing::Values(kPairings[4], kPairings[5]), PairingName);

} // namespace
