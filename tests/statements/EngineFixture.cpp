#include "EngineFixture.h"

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"

namespace enginetest {

using platform::db::Value;
using testsupport::kClientA;

std::vector<std::string> FakeListe::Bild(int bis) const {
    std::vector<std::string> out;
    for (const auto& zeile : zeilen) {
        std::string text;
        for (int s = 0; s <= bis; ++s)
            text += (s ? "|" : "") + zeile[static_cast<std::size_t>(s)].text;
        out.push_back(text);
    }
    return out;
}

void EngineTest::SetUp() {
    DBFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    prefs = std::make_unique<TestPreferences>(kClientA);
}

void EngineTest::TearDown() {
    prefs.reset();
    DBFixture::TearDown();
}

namespace {
Value Dat(const Datum& d) {
    return d ? Value(*d) : Value();
}
} // namespace

void EngineTest::Objekt(const std::string& id, std::int64_t nummer) {
    Add("Objekte", {{"ID", id}, {"Nummer", static_cast<long long>(nummer)}, {"Textfeld", "Property " + id}});
}

void EngineTest::Einheit(const std::string& id, std::int64_t nummer, std::int64_t objekt) {
    Add("Einheiten", {{"ID", id},
                      {"Nummer", static_cast<long long>(nummer)},
                      {"ObjektNummer", static_cast<long long>(objekt)},
                      {"Textfeld", "Unit " + id}});
}

void EngineTest::Konto(const std::string& id, std::int64_t konto, std::int64_t art) {
    Add("Personenkonten", {{"ID", id},
                           {"Konto", static_cast<long long>(konto)},
                           {"AbrechnungArt", static_cast<long long>(art)},
                           // Occupants are debtors: the statement window takes no other kind.
                           {"KundenArt", 2LL},
                           {"KdName", "Occupant " + id}});
}

void EngineTest::Nutzer(const std::string& id, const std::string& einheitID, const std::string& kontoID, Datum von,
                        Datum bis) {
    Add("Nutzer",
        {{"ID", id}, {"EinheitID", einheitID}, {"KontoID", kontoID}, {"DatumVon", Dat(von)}, {"DatumBis", Dat(bis)}});
}

void EngineTest::Definition(const std::string& table, const std::string& id, const std::string& name,
                            std::int64_t ebene) {
    Add(table, {{"ID", id}, {"Name", name}, {"Ebene", static_cast<long long>(ebene)}, {"Textfeld", name}});
}

void EngineTest::Konstante(const std::string& id, const std::string& definition, const std::string& besitzer,
                           double wert) {
    Add("KonstantenWerte", {{"ID", id}, {"KonstantenID", definition}, {"ObjektID", besitzer}, {"Wert", wert}});
}

void EngineTest::TextInhalt(const std::string& id, const std::string& definition, const std::string& besitzer,
                            const std::string& wert) {
    Add("TextInhalte", {{"ID", id}, {"TextID", definition}, {"ObjektID", besitzer}, {"Wert", wert}});
}

void EngineTest::KostenWert(const std::string& id, const std::string& definition, const std::string& besitzer,
                            Datum von, Datum bis, std::int64_t netto, std::int64_t brutto, double anzahl) {
    Add("KostenWerte", {{"ID", id},
                        {"KostenID", definition},
                        {"ObjektID", besitzer},
                        {"DatumVon", Dat(von)},
                        {"DatumBis", Dat(bis)},
                        {"Netto", static_cast<long long>(netto)},
                        {"Brutto", static_cast<long long>(brutto)},
                        {"Anzahl", anzahl}});
}

void EngineTest::Zahlung(const std::string& id, const std::string& definition, const std::string& besitzer, Datum von,
                         Datum bis, std::int64_t netto, std::int64_t brutto) {
    Add("ZahlungBetraege", {{"ID", id},
                            {"ZahlungID", definition},
                            {"ObjektID", besitzer},
                            {"DatumVon", Dat(von)},
                            {"DatumBis", Dat(bis)},
                            {"Netto", static_cast<long long>(netto)},
                            {"Brutto", static_cast<long long>(brutto)}});
}

void EngineTest::Ablesung(const std::string& id, const std::string& definition, const std::string& besitzer,
                          Datum datum, double stand, bool initial, std::int64_t netto, std::int64_t brutto) {
    Add("ZaehlerStaende", {{"ID", id},
                           {"ZaehlerID", definition},
                           {"ObjektID", besitzer},
                           {"Datum", Dat(datum)},
                           {"Stand", stand},
                           {"InitialWert", initial},
                           {"Netto", static_cast<long long>(netto)},
                           {"Brutto", static_cast<long long>(brutto)}});
}

void EngineTest::Steuer(const std::string& id, const std::string& schluessel, std::int64_t satz) {
    Add("SteuerSchluessel", {{"ID", id}, {"Schluessel", schluessel}, {"Steuersatz", static_cast<long long>(satz)}});
}

void EngineTest::Funktion(const std::string& id, const std::string& name, const std::string& formel) {
    Add("Funktionen", {{"ID", id}, {"Name", name}, {"Formel", formel}, {"TextFeld", ""}});
}

void EngineTest::Schluessel(const Zeile& z) {
    Add("VerteilSchluessel", {{"ID", z.id},
                              {"Abschnitt", z.abschnitt},
                              {"Textfeld", z.text},
                              {"UmlageGesamt", z.umlageGesamt},
                              {"UmlageAnteil", z.umlageAnteil},
                              {"BetragGesamt", z.betragGesamt},
                              {"BetragAnteil", z.betragAnteil},
                              {"NachkommaStellen", static_cast<long long>(z.nachkomma)},
                              {"NettoSteuerSchluessel", z.steuerSchluessel},
                              {"NettoKonto", static_cast<long long>(z.nettoKonto)},
                              {"NettoKostStell", static_cast<long long>(z.nettoKostStell)},
                              {"BruttoKonto", static_cast<long long>(z.bruttoKonto)},
                              {"BruttoKostStell", static_cast<long long>(z.bruttoKostStell)},
                              {"UmlageEinheit", z.umlageEinheit},
                              {"Wirtschaftsplan", static_cast<long long>(z.wirtschaftsplan)}});
}

std::unique_ptr<platform::db::RecordSet> EngineTest::SchluesselZeile(const std::string& id) {
    auto rs = DBInterface::DBSelVerteilSchluesselID(Id(id));
    EXPECT_TRUE(rs && rs->RecordCount() == 1) << id;
    return rs;
}

} // namespace enginetest
