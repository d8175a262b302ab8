#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using testsupport::kClientOther;

namespace {

// Allocation-key sections "10 ..." and "9 ..." compare as texts; layout elements of one layout and name
// on two operating systems.
class VerteilSchluesselQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Zeile("10", "B Heizung", "Wartung", 4000, 4100, "U'19", 10);
        Zeile("9", "A Allgemein", "Strom", 4200, 4000, "V7", 9);
        Zeile("3", "B Heizung", "Brennstoff", 4000, 4300, "U'19", 10);
        Zeile("4", "A Allgemein", "Grundsteuer", 4500, 4500, "", 0);
        Zeile("5", "10 Sonstiges", "Verwaltung", 4600, 4600, "", 0);
        Zeile("6", "9 Sonstiges", "Porto", 4600, 4600, "", 0);
        Add("Funktionen", {{"ID", "10"}, {"Name", "Flaeche'Ges"}});
        Add("Funktionen", {{"ID", "9"}, {"Name", "Anteil"}});
        Add("Funktionen", {{"ID", "3"}, {"Name", "Zins"}});
        Add("Konstanten", {{"ID", "K1"}, {"Name", "Umlage"}, {"Ebene", 2}});
        Element("10", "AbrechTitel", "Kopfzeile", 1);
        Element("9", "AbrechTitel", "Kopfzeile", 2);
        Element("3", "WiPlanTitel", "Kopfzeile", 1);
        Element("4", "AbrechTitel", "Logo", 1);
        AddFor(kClientOther, "VerteilSchluessel",
               {{"ID", "F1"},
                {"Abschnitt", "A"},
                {"Textfeld", "A"},
                {"BruttoKonto", 4200},
                {"NettoKonto", 4200},
                {"NettoSteuerSchluessel", "Z"},
                {"NettoKostStell", 8}});
        AddFor(kClientOther, "Funktionen", {{"ID", "F2"}, {"Name", "Anteil"}});
        AddFor(kClientOther, "Layout", {{"ID", "F3"}, {"Art", "AbrechTitel"}, {"Name", "Logo"}, {"Betriebssystem", 2}});
        CommitFixture();
    }

    void Zeile(const char* id, const char* abschnitt, const char* text, long long brutto, long long netto,
               const char* steuer, long long kostSt) {
        Add("VerteilSchluessel", {{"ID", id},
                                  {"Abschnitt", abschnitt},
                                  {"Textfeld", text},
                                  {"BruttoKonto", brutto},
                                  {"NettoKonto", netto},
                                  {"NettoSteuerSchluessel", steuer},
                                  {"NettoKostStell", kostSt}});
    }

    void Element(const char* id, const char* art, const char* name, long long bs) {
        Add("Layout", {{"ID", id}, {"Art", art}, {"Name", name}, {"Betriebssystem", bs}});
    }

    std::vector<testsupport::SelectCase> Selects() {
        return {
            {"lines by section, then text", [] { return DBSelVerteilSchluessel(); }, {"5", "6", "4", "9", "3", "10"}},
            {"line by identifier", [&] { return DBSelVerteilSchluesselID(Id("9")); }, {"9"}},
            {"lines with a gross account", [] { return DBSelVerteilSchluesselBruttoKonto(4000); }, {"10", "3"}},
            {"lines with a net account", [] { return DBSelVerteilSchluesselNettoKonto(4000); }, {"9"}},
            {"lines with a tax key", [] { return DBSelVerteilSchluesselNettoStSchl("U'19"); }, {"10", "3"}},
            {"tax key in other case", [] { return DBSelVerteilSchluesselNettoStSchl("u'19"); }, {}},
            {"lines with a cost centre", [] { return DBSelVerteilSchluesselNettoKstSt(10); }, {"10", "3"}},
            {"formulas by name", [] { return DBSelFunktionen(); }, {"9", "10", "3"}},
            {"formula named with a quote", [] { return DBSelFunktionenName("Flaeche'Ges"); }, {"10"}},
            {"element for this system", [] { return DBSelLayoutArtBsName("AbrechTitel", "Kopfzeile", 1); }, {"10"}},
            {"element for another system", [] { return DBSelLayoutArtBsName("AbrechTitel", "Kopfzeile", 2); }, {"9"}},
            {"element not laid out on a system", [] { return DBSelLayoutArtBsName("AbrechTitel", "Logo", 2); }, {}},
            {"layout and name swapped", [] { return DBSelLayoutArtBsName("Kopfzeile", "AbrechTitel", 1); }, {}},
            {"element by identifier", [&] { return DBSelLayoutID(Id("4")); }, {"4"}},
        };
    }

    std::vector<testsupport::AvailCase> Avails() {
        return {
            {"account used as gross account", [] { return DBAvailVerteilSchluesselBruttoKonto(4000); }, true},
            {"account used only as net account", [] { return DBAvailVerteilSchluesselBruttoKonto(4300); }, false},
            {"account used as net account", [] { return DBAvailVerteilSchluesselNettoKonto(4300); }, true},
            {"account used only as gross account", [] { return DBAvailVerteilSchluesselNettoKonto(4200); }, false},
            {"tax key in use", [] { return DBAvailVerteilSchluesselNettoStSchl("V7"); }, true},
            {"tax key only another client uses", [] { return DBAvailVerteilSchluesselNettoStSchl("Z"); }, false},
            {"cost centre in use", [] { return DBAvailVerteilSchluesselNettoKstSt(9); }, true},
            {"cost centre only another client uses", [] { return DBAvailVerteilSchluesselNettoKstSt(8); }, false},
            {"formula name taken", [] { return DBAvailFunktionenName("Anteil"); }, true},
            {"formula name in other case", [] { return DBAvailFunktionenName("anteil"); }, false},
            {"name of a constant", [] { return DBAvailFunktionenName("Umlage"); }, false},
            {"element stored for this system", [] { return DBAvailLayoutArtBsName("WiPlanTitel", "Kopfzeile", 1); },
             true},
            {"element stored for another system", [] { return DBAvailLayoutArtBsName("WiPlanTitel", "Kopfzeile", 2); },
             false},
        };
    }

    std::vector<testsupport::DeleteCase> Deletes() {
        return {
            {"line by identifier",
             [&] { DBDelVerteilSchluessel(Id("9")); },
             "VerteilSchluessel",
             {"10", "3", "4", "5", "6"}},
            {"formula by name with a quote", [] { DBDelFunktionen("Flaeche'Ges"); }, "Funktionen", {"3", "9"}},
            {"formula name another client holds too", [] { DBDelFunktionen("Anteil"); }, "Funktionen", {"10", "3"}},
        };
    }
};

TEST_P(VerteilSchluesselQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases(Selects());
}

TEST_P(VerteilSchluesselQueryTest, ExistsTests) {
    RunAvailCases(Avails());
}

TEST_P(VerteilSchluesselQueryTest, DeletionsTakeOnlyTheNamedRowsOfTheCurrentClient) {
    RunDeleteCases(Deletes());
}

TEST_P(VerteilSchluesselQueryTest, ErrorPaths) {
    RunErrorPaths(Selects(), Avails(), Deletes());
}

INSTANTIATE_BACKENDS(VerteilSchluesselQueryTest);

} // namespace
