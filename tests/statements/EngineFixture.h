#pragma once
// A client's property data for the allocation engines, written straight into the tables as the master
// data windows would store them (mirrored for the second client, so rows of the wrong client would show
// up), with the client's preferences read from the same database: amounts with "," and two decimals,
// thousands grouped with a blank.
//
// Fake windows record what the position computations do to the statement and plan windows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "statements/AbrechnungListe.h"
#include "statements/WiPlanListe.h"
#include "support/DBFixture.h"
#include "support/TestPreferences.h"

namespace enginetest {

using platform::db::DateTime;
using Datum = std::optional<DateTime>;

inline DateTime D(int y, int m, int d) {
    return DateTime{y, m, d};
}

// A position list in memory: every row with its cells as the computation left them.
class FakeListe : public PositionsListe {
public:
    struct Zelle {
        std::string text;
        Ausrichtung ausrichtung = Ausrichtung::Standard;
        bool haken = false;
    };
    std::vector<std::vector<Zelle>> zeilen;
    std::string schrift;
    std::int64_t groesse = -1;

    void SetzeSchrift(const std::string& name, std::int64_t g) override {
        schrift = name;
        groesse = g;
    }
    int ZeileAnhaengen() override {
        zeilen.emplace_back(15);
        return static_cast<int>(zeilen.size()) - 1;
    }
    void SetzeText(int z, int s, const std::string& t) override { At(z, s).text = t; }
    void SetzeAusrichtung(int z, int s, Ausrichtung a) override { At(z, s).ausrichtung = a; }
    void SetzeHaken(int z, int s, bool h) override { At(z, s).haken = h; }

    std::string Text(int z, int s) const { return zeilen.at(z).at(s).text; }
    bool Haken(int z, int s) const { return zeilen.at(z).at(s).haken; }
    Ausrichtung Ausrichten(int z, int s) const { return zeilen.at(z).at(s).ausrichtung; }
    int Anzahl() const { return static_cast<int>(zeilen.size()); }
    // Columns 0 to `bis` of every row, cells joined by "|", for comparing whole lists.
    std::vector<std::string> Bild(int bis) const;

private:
    Zelle& At(int z, int s) { return zeilen.at(static_cast<std::size_t>(z)).at(static_cast<std::size_t>(s)); }
};

class FakeAbrechnung : public AbrechnungListe {
public:
    FakeListe liste;
    AbrechnungEingaben eingaben{"1", "2023", "12", "2023", "", "", ""};
    std::string netto = "unset", mwst = "unset", brutto = "unset";
    std::vector<std::string> meldungen;
    int dimAufrufe = 0;
    int eingabenGelesen = 0;

    PositionsListe& Hauptliste() override { return liste; }
    AbrechnungEingaben Eingaben() override {
        ++eingabenGelesen;
        return eingaben;
    }
    void SetzeSummen(const std::string& n, const std::string& m, const std::string& b) override {
        netto = n;
        mwst = m;
        brutto = b;
    }
    void DimErgebnis(bool) override { ++dimAufrufe; }
    void Meldung(const std::string& text) override { meldungen.push_back(text); }
};

class FakeWiPlan : public WiPlanListe {
public:
    FakeListe liste;
    WiPlanEingaben eingaben{"2024", "", "", ""};
    std::string summe = "unset";
    std::vector<std::string> meldungen;
    int dimAufrufe = 0;

    PositionsListe& Hauptliste() override { return liste; }
    WiPlanEingaben Eingaben() override { return eingaben; }
    void SetzeSumme(const std::string& s) override { summe = s; }
    void DimErgebnis() override { ++dimAufrufe; }
    void Meldung(const std::string& text) override { meldungen.push_back(text); }
};

class EngineTest : public testsupport::DBFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void Objekt(const std::string& id, std::int64_t nummer);
    void Einheit(const std::string& id, std::int64_t nummer, std::int64_t objekt);
    // AbrechnungArt: 1 net, 2 gross.
    void Konto(const std::string& id, std::int64_t konto, std::int64_t art = 1);
    void Nutzer(const std::string& id, const std::string& einheitID, const std::string& kontoID, Datum von, Datum bis);
    // table: Texte, Konstanten, Kosten, Zahlungen or Zaehler.
    void Definition(const std::string& table, const std::string& id, const std::string& name, std::int64_t ebene);
    void Konstante(const std::string& id, const std::string& definition, const std::string& besitzer, double wert);
    void TextInhalt(const std::string& id, const std::string& definition, const std::string& besitzer,
                    const std::string& wert);
    void KostenWert(const std::string& id, const std::string& definition, const std::string& besitzer, Datum von,
                    Datum bis, std::int64_t netto, std::int64_t brutto, double anzahl);
    void Zahlung(const std::string& id, const std::string& definition, const std::string& besitzer, Datum von,
                 Datum bis, std::int64_t netto, std::int64_t brutto);
    void Ablesung(const std::string& id, const std::string& definition, const std::string& besitzer, Datum datum,
                  double stand, bool initial = false, std::int64_t netto = 0, std::int64_t brutto = 0);
    void Steuer(const std::string& id, const std::string& schluessel, std::int64_t satz);
    void Funktion(const std::string& id, const std::string& name, const std::string& formel);

    struct Zeile {
        std::string id;
        std::string abschnitt = "A";
        std::string text = "Position";
        std::string umlageGesamt;
        std::string umlageAnteil;
        std::string betragGesamt;
        std::string betragAnteil;
        std::int64_t nachkomma = 2;
        std::string steuerSchluessel;
        std::int64_t nettoKonto = 4000, nettoKostStell = 10, bruttoKonto = 4100, bruttoKostStell = 20;
        std::string umlageEinheit = "m2";
        std::int64_t wirtschaftsplan = 0;
    };
    void Schluessel(const Zeile& z);
    // A key line in section "A" with the four formulas.
    static Zeile Formeln(const std::string& id, const std::string& umlageGesamt, const std::string& umlageAnteil,
                         const std::string& betragGesamt, const std::string& betragAnteil) {
        Zeile z;
        z.id = id;
        z.umlageGesamt = umlageGesamt;
        z.umlageAnteil = umlageAnteil;
        z.betragGesamt = betragGesamt;
        z.betragAnteil = betragAnteil;
        return z;
    }
    // The key line as the engines get it: the current row of a record set.
    std::unique_ptr<platform::db::RecordSet> SchluesselZeile(const std::string& id);

    std::unique_ptr<TestPreferences> prefs;
};

// Both backends, as every database test.
#define ENGINE_TEST(Suite) INSTANTIATE_BACKENDS(Suite)

} // namespace enginetest
