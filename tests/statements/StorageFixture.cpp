#include "StorageFixture.h"

#include "core/GlobaleDaten.h"

namespace storagetest {

using platform::db::Value;
using testsupport::kClientA;

void StorageTest::SetUp() {
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    GlobaleDaten::BuchungsJahr = 2024;
    Objekt("o1", 1);
    Einheit("e1", 1001, 1);
    Einheit("e2", 1002, 1);
    Konto("k1", 10001);
    Konto("k2", 10002);
    Nutzer("n1", "e1", "k1", D(2020, 1, 1), std::nullopt);
    Nutzer("n2", "e1", "k2", D(2024, 4, 15), std::nullopt);
    Steuer("s1", "V19", 1900);
    // Section A: 100,00 of 1000,00 with 19 %; section B: 50,00 of 500,00 without tax.
    auto a = Formeln("vA", "100", "10", "1000", "100");
    a.text = "Heating";
    a.steuerSchluessel = "V19";
    Schluessel(a);
    auto b = Formeln("vB", "100", "10", "500", "50");
    b.abschnitt = "B";
    b.text = "Water";
    Schluessel(b);
}

void StorageTest::NeueAbrechnung(TestAbrechnung& a, int jahr) {
    a.Form.SetzeHost(host);
    a.Oeffnen();
    a.SetzeEinfuegen();
    auto& f = a.Form;
    f.VonMonat = "01";
    f.VonJahr = std::to_string(jahr);
    f.BisMonat = "12";
    f.BisJahr = std::to_string(jahr);
    f.Objekt = "001";
    f.Einheit = "1001";
    f.PersKto = "10001";
    f.NameAus = "Occupant k1";
    f.OrtAus = "Town";
    a.Aktualisiere();
}

void StorageTest::Abrechnung(const std::string& id, const std::string& abrechnungsID,
                             std::initializer_list<testsupport::Column> spalten) {
    std::vector<testsupport::Column> alle = {{"ID", id},
                                             {"AbrechnungsID", abrechnungsID},
                                             {"Nummer", 1234},
                                             {"AbrechnungsJahr", 2023},
                                             {"AbrechnungsMonat", 3},
                                             {"AbrechStatus", 1},
                                             {"AusgleichsNr", 0},
                                             {"Bemerkung", "Remark"},
                                             {"BerechnungAktuell", true},
                                             {"VonMonat", 1},
                                             {"VonJahr", 2023},
                                             {"BisMonat", 12},
                                             {"BisJahr", 2023},
                                             {"ObjektNummer", 1},
                                             {"EinheitNummer", 1001},
                                             {"PersKto", 10001},
                                             {"Erstellt", D(2023, 3, 15)},
                                             {"Mahnung1", D(1715, 1, 1)},
                                             {"Mahnung2", D(1715, 1, 1)},
                                             {"Mahnung3", D(1715, 1, 1)},
                                             {"Gebucht", false},
                                             {"Storniert", false},
                                             {"Brutto", 77700},
                                             {"Steuer", 700},
                                             {"KdName", "Stored name"},
                                             {"KdOrt", "Stored town"},
                                             {"OpID", ""},
                                             {"VerbuchMonat", 4},
                                             {"VerbuchJahr", 2023}};
    for (const auto& [name, wert] : spalten) {
        bool ersetzt = false;
        for (auto& [n, w] : alle)
            if (n == name) {
                w = wert;
                ersetzt = true;
            }
        if (!ersetzt)
            alle.emplace_back(name, wert);
    }
    platform::db::Record r;
    r.SetText("Mandant", kClientA);
    for (const auto& [n, w] : alle)
        r.Set(n, w);
    ASSERT_TRUE(db().InsertRecord("Abrechnungen", r)) << db().ErrorMessage();
}

void StorageTest::Position(const std::string& id, const std::string& abrechnungsID, char art, const std::string& text,
                           std::int64_t gesamt, std::int64_t brutto, std::int64_t steuer,
                           const std::string& schluessel) {
    platform::db::Record r;
    r.SetText("ID", id);
    r.SetText("Mandant", kClientA);
    r.SetText("AbrechnungsID", abrechnungsID);
    r.SetText("Textfeld", text);
    r.SetBoolean("Fehler", art == 'e' || art == 'b');
    r.SetBoolean("ZwischenSumme", art == 's' || art == 'b');
    r.SetInteger("BruttoGesamt", gesamt);
    r.SetInteger("BruttoAnteil", brutto);
    r.SetInteger("SteuerAnteil", steuer);
    r.SetText("SteuerSchluessel", schluessel);
    r.SetDouble("UmlageGesamt", 12.5);
    r.SetDouble("UmlageAnteil", 2.25);
    r.SetInteger("UmlageNachkomma", 2);
    r.SetText("UmlageEinheit", "m2");
    r.SetInteger("Konto", 4000);
    r.SetInteger("KostStell", 10);
    ASSERT_TRUE(db().InsertRecord("AbrechPositionen", r)) << db().ErrorMessage();
}

void StorageTest::Plan(const std::string& id, const std::string& wiPlanID,
                       std::initializer_list<testsupport::Column> spalten) {
    std::vector<testsupport::Column> alle = {{"ID", id},
                                             {"WiPlanID", wiPlanID},
                                             {"WiPlanJahr", 2023},
                                             {"Bemerkung", "Plan remark"},
                                             {"BerechnungAktuell", true},
                                             {"Betrag", 4321},
                                             {"ObjektNummer", 1},
                                             {"EinheitNummer", 1001},
                                             {"PersKto", 10001},
                                             {"Erstellt", D(2022, 11, 30)},
                                             {"KdName", "Stored name"},
                                             {"KdOrt", "Stored town"}};
    for (const auto& [name, wert] : spalten)
        for (auto& [n, w] : alle)
            if (n == name)
                w = wert;
    platform::db::Record r;
    r.SetText("Mandant", kClientA);
    for (const auto& [n, w] : alle)
        r.Set(n, w);
    ASSERT_TRUE(db().InsertRecord("Wirtschaftsplan", r)) << db().ErrorMessage();
}

void StorageTest::PlanPosition(const std::string& id, const std::string& wiPlanID, char art, const std::string& text,
                               std::int64_t gesamt, std::int64_t anteil) {
    platform::db::Record r;
    r.SetText("ID", id);
    r.SetText("Mandant", kClientA);
    r.SetText("WiPlanID", wiPlanID);
    r.SetText("Textfeld", text);
    r.SetBoolean("Fehler", art == 'e' || art == 'b');
    r.SetBoolean("ZwischenSumme", art == 's' || art == 'b');
    r.SetInteger("BetragGesamt", gesamt);
    r.SetInteger("BetragAnteilig", anteil);
    r.SetDouble("UmlageGesamt", 100);
    r.SetDouble("UmlageAnteil", 12.5);
    r.SetInteger("UmlageNachkomma", 0);
    r.SetText("UmlageEinheit", "m2");
    ASSERT_TRUE(db().InsertRecord("WiPlanPositionen", r)) << db().ErrorMessage();
}

std::unique_ptr<RecordSet> StorageTest::Zeilen(const std::string& tabelle, const std::string& spalte,
                                               const std::string& wert) {
    return db().Select("SELECT * FROM " + tabelle + " WHERE Mandant = ? AND " + spalte + " = ? ORDER BY LENGTH(ID), ID",
                       {kClientA, wert});
}

std::int64_t StorageTest::Anzahl(const std::string& tabelle, const std::string& spalte, const std::string& wert) {
    auto rs = Zeilen(tabelle, spalte, wert);
    return rs ? rs->RecordCount() : -1;
}

std::vector<std::string> StorageTest::Bild(const PositionsTabelle& liste, int bis) {
    std::vector<std::string> out;
    for (int r = 0; r < liste.Anzahl(); ++r) {
        std::string text;
        for (int s = 0; s <= bis; ++s)
            text += (s ? "|" : "") + liste.Text(r, s);
        out.push_back(text);
    }
    return out;
}

} // namespace storagetest
