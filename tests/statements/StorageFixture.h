#pragma once
// Statements and plans stored and opened through their form models, on a small property: unit 1001 of
// property 1 with its occupant 10001 (net postings) and a second occupant 10002 who moved in on
// 15 April 2024, a 19 % tax key, and allocation keys in two sections. Stored rows are added straight into
// the tables; a recording host stands in for the window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "statements/AbrechnungBearbeiten.h"
#include "statements/FormularHost.h"
#include "statements/WiPlanBearbeiten.h"

namespace storagetest {

using enginetest::D;
using platform::db::RecordSet;

struct RecordingHost : FormularHost {
    std::vector<std::string> meldungen;
    int geschlossen = 0;
    std::vector<std::string> fenster; // window names whose geometry was restored
    std::string fokus;
    std::function<void()> beimNeuzeichnen;

    void Meldung(const std::string& text) override { meldungen.push_back(text); }
    void Schliessen() override { ++geschlossen; }
    void LadeFensterInfo(const std::string& name) override { fenster.push_back(name); }
    void Fokus(const std::string& feld, bool) override { fokus = feld; }
    void Neuzeichnen() override {
        if (beimNeuzeichnen)
            beimNeuzeichnen();
    }
};

// The statement operations with the engine's computation counted, or replaced by a fake that appends one
// marked row (or fails).
class TestAbrechnung : public AbrechnungBearbeiten {
public:
    int berechnet = 0;
    bool echt = true;
    bool gelingt = true;
    bool ErstelleListeBerechnen() override {
        ++berechnet;
        if (echt)
            return AbrechnungBearbeiten::ErstelleListeBerechnen();
        if (!gelingt)
            return false;
        const int r = Form.Liste().ZeileAnhaengen();
        Form.Liste().SetzeText(r, 1, "computed");
        Form.AbrechPosGeaendert = true;
        return true;
    }
};

class TestWiPlan : public WiPlanBearbeiten {
public:
    int berechnet = 0;
    bool ErstelleListeBerechnen() override {
        ++berechnet;
        return WiPlanBearbeiten::ErstelleListeBerechnen();
    }
};

class StorageTest : public enginetest::EngineTest {
protected:
    void SetUp() override;

    static std::string Datum(int y, int m, int d) { return StringUtils::Date2Text(Date(y, m, d)); }
    static std::string Heute() { return StringUtils::Date2Text(Date::Now()); }

    // A statement form opened for a new statement of occupant 10001 in unit 1001 over `jahr`.
    void NeueAbrechnung(TestAbrechnung& a, int jahr = 2024);
    // A header row of Abrechnungen for client A with the given columns over sensible defaults.
    void Abrechnung(const std::string& id, const std::string& abrechnungsID,
                    std::initializer_list<testsupport::Column> spalten = {});
    // A stored position of a statement: kind 'o' ordinary, 's' subtotal, 'e' error, 'b' both flags.
    void Position(const std::string& id, const std::string& abrechnungsID, char art, const std::string& text,
                  std::int64_t gesamt = 0, std::int64_t brutto = 0, std::int64_t steuer = 0,
                  const std::string& schluessel = "");
    void Plan(const std::string& id, const std::string& wiPlanID,
              std::initializer_list<testsupport::Column> spalten = {});
    void PlanPosition(const std::string& id, const std::string& wiPlanID, char art, const std::string& text,
                      std::int64_t gesamt = 0, std::int64_t anteil = 0);

    // The current client's rows of a table with the identifier column equal to `schluessel`, in written order.
    std::unique_ptr<RecordSet> Zeilen(const std::string& tabelle, const std::string& spalte, const std::string& wert);
    std::int64_t Anzahl(const std::string& tabelle, const std::string& spalte, const std::string& wert);
    // Cells 0 to `bis` of every row of a list, joined by "|".
    static std::vector<std::string> Bild(const PositionsTabelle& liste, int bis);

    RecordingHost host;
};

#define STORAGE_TEST(Suite) INSTANTIATE_BACKENDS(Suite)

} // namespace storagetest
