#include "support/PropertyGenerator.h"

#include <random>

#include "support/BatchInsert.h"

namespace benchsupport {

using platform::db::DateTime;
using platform::db::Value;

namespace {

std::string Name(const std::string& prefix, int n) {
    return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

void GenerateProperty(platform::db::Connection& db, const PropertyShape& shape) {
    if (db.kind() == platform::db::Kind::SQLite)
        db.Execute("PRAGMA synchronous = OFF");
    std::mt19937 rng(shape.seed);
    const auto zahl = [&rng](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(rng); };
    const Value client(shape.client);
    int id = 0;
    const auto neu = [&id] { return Value(std::to_string(++id)); };

    {
        BatchInsert objekte(db, "Objekte", {"ID", "Mandant", "Nummer", "Textfeld"});
        objekte.Row({"O1", client, Int(1), "Property"});
        BatchInsert steuer(db, "SteuerSchluessel", {"ID", "Mandant", "Schluessel", "Steuersatz"});
        steuer.Row({neu(), client, "V19", Int(1900)});
        steuer.Row({neu(), client, "V7", Int(700)});
    }
    {
        BatchInsert def(db, "Konstanten", {"ID", "Mandant", "Name", "Ebene"});
        def.Row({"C1", client, "WOHNFL", Int(2)});
        def.Row({"C2", client, "PERSON", Int(3)});
        BatchInsert texte(db, "Texte", {"ID", "Mandant", "Name", "Ebene"});
        texte.Row({"T1", client, "LAGE00", Int(2)});
        BatchInsert kosten(db, "Kosten", {"ID", "Mandant", "Name", "Ebene"});
        for (int k = 1; k <= shape.propertyCostKinds; ++k)
            kosten.Row({Value(Name("KP", k)), client, Value(Name("KOST", k)), Int(1)});
        for (int k = 1; k <= shape.unitCostKinds; ++k)
            kosten.Row({Value(Name("KU", k)), client, Value(Name("UKOS", k)), Int(2)});
        BatchInsert zaehler(db, "Zaehler", {"ID", "Mandant", "Name", "Ebene"});
        zaehler.Row({"Z1", client, "WASSER", Int(2)});
        BatchInsert zahlungen(db, "Zahlungen", {"ID", "Mandant", "Name", "Ebene"});
        zahlungen.Row({"P1", client, "VORAUS", Int(3)});
    }
    {
        BatchInsert werte(
            db, "KostenWerte",
            {"ID", "Mandant", "KostenID", "ObjektID", "DatumVon", "DatumBis", "Netto", "Brutto", "Anzahl"});
        for (int k = 1; k <= shape.propertyCostKinds; ++k)
            for (int j = shape.firstYear; j <= shape.lastYear; ++j) {
                const int betrag = zahl(100000, 5000000);
                werte.Row({neu(), client, Value(Name("KP", k)), "O1", DateTime{j, 1, 1}, DateTime{j, 12, 31},
                           Int(betrag), Int(betrag * 119 / 100), Value(double(zahl(1, 100)))});
            }
        BatchInsert einheiten(db, "Einheiten", {"ID", "Mandant", "Nummer", "ObjektNummer", "Textfeld"});
        BatchInsert konten(db, "Personenkonten", {"ID", "Mandant", "Konto", "AbrechnungArt", "KundenArt", "KdName"});
        BatchInsert nutzer(db, "Nutzer", {"ID", "Mandant", "EinheitID", "KontoID", "DatumVon", "DatumBis"});
        BatchInsert konstanten(db, "KonstantenWerte", {"ID", "Mandant", "KonstantenID", "ObjektID", "Wert"});
        BatchInsert inhalte(db, "TextInhalte", {"ID", "Mandant", "TextID", "ObjektID", "Wert"});
        BatchInsert staende(
            db, "ZaehlerStaende",
            {"ID", "Mandant", "ZaehlerID", "ObjektID", "Datum", "Stand", "InitialWert", "Netto", "Brutto"});
        BatchInsert betraege(db, "ZahlungBetraege",
                             {"ID", "Mandant", "ZahlungID", "ObjektID", "DatumVon", "DatumBis", "Netto", "Brutto"});
        for (int e = 1; e <= shape.units; ++e) {
            const Value einheit("E" + std::to_string(e));
            const Value konto("K" + std::to_string(e));
            einheiten.Row({einheit, client, Int(e), Int(1), Value("Unit " + std::to_string(e))});
            // Occupants are debtors, the kind a statement takes.
            konten.Row({konto, client, Int(10000 + e), Int(1), Int(2), Value("Occupant " + std::to_string(e))});
            nutzer.Row({neu(), client, einheit, konto, DateTime{2015, 1, 1}, Value()});
            konstanten.Row({neu(), client, "C1", einheit, Value(zahl(300, 1500) / 10.0)});
            konstanten.Row({neu(), client, "C2", konto, Value(double(zahl(1, 5)))});
            inhalte.Row({neu(), client, "T1", einheit, Value("Floor " + std::to_string(e % 6))});
            for (int k = 1; k <= shape.unitCostKinds; ++k)
                for (int j = shape.firstYear; j <= shape.lastYear; ++j) {
                    const int betrag = zahl(1000, 90000);
                    werte.Row({neu(), client, Value(Name("KU", k)), einheit, DateTime{j, 1, 1}, DateTime{j, 12, 31},
                               Int(betrag), Int(betrag * 119 / 100), Value(double(zahl(1, 100)))});
                }
            double stand = zahl(0, 1000);
            staende.Row({neu(), client, "Z1", einheit, DateTime{shape.firstYear - 1, 12, 31}, Value(stand), Value(true),
                         Int(0), Int(0)});
            for (int j = shape.firstYear; j <= shape.lastYear; ++j) {
                stand += zahl(10, 200);
                staende.Row({neu(), client, "Z1", einheit, DateTime{j, 12, zahl(20, 31)}, Value(stand), Value(false),
                             Int(zahl(1000, 20000)), Int(zahl(1000, 20000))});
                for (int m = 1; m <= 12; ++m)
                    betraege.Row(
                        {neu(), client, "P1", konto, DateTime{j, m, 1}, DateTime{j, m, 28}, Int(15000), Int(17850)});
            }
        }
    }
    {
        BatchInsert linien(db, "VerteilSchluessel",
                           {"ID", "Mandant", "Abschnitt", "Textfeld", "UmlageGesamt", "UmlageAnteil", "BetragGesamt",
                            "BetragAnteil", "NachkommaStellen", "NettoSteuerSchluessel", "NettoKonto", "NettoKostStell",
                            "BruttoKonto", "BruttoKostStell", "UmlageEinheit", "Wirtschaftsplan"});
        const auto linie = [&](const std::string& abschnitt, const std::string& text, const std::string& ug,
                               const std::string& ua, const std::string& bg, const std::string& ba,
                               const std::string& steuer) {
            linien.Row({neu(), client, Value(abschnitt), Value(text), Value(ug), Value(ua), Value(bg), Value(ba),
                        Int(2), Value(steuer), Int(4000), Int(10), Int(4100), Int(20), "m2",
                        Int(zahl(100000, 900000))});
        };
        for (int k = 1; k <= shape.propertyCostKinds; ++k) {
            const std::string kost = "@" + Name("KOST", k) + "@";
            linie("1 Property", Name("Cost by area ", k) + ", @LAGE00@", "SUMME(@WOHNFL@)", "@WOHNFL@", kost,
                  kost + " * @WOHNFL@ / SUMME(@WOHNFL@)", "V19");
        }
        for (int k = 1; k <= shape.unitCostKinds; ++k) {
            const std::string kost = "@" + Name("UKOS", k) + "@";
            linie("2 Unit", Name("Unit cost ", k), kost, kost, kost, kost, "V7");
        }
        for (int k = 1; k <= 5; ++k)
            linie("3 Water", Name("Water ", k), "@WASSERC@", "@WASSERC@", "@WASSERA@",
                  "@WASSERA@ * " + std::to_string(k), "V7");
        for (int k = 1; k <= 4; ++k)
            linie("4 Persons", Name("By persons ", k), "SUMME(@PERSON@)", "@PERSON@", "@KOST01@",
                  "@KOST01@ * @PERSON@ / SUMME(@PERSON@)", "");
        linie("5 Prepayments", "Prepayments", "", "1", "", "@VORAUS@", "");
    }
    if (!db.Commit())
        Fail(db, "commit");
}

} // namespace benchsupport
