#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using testsupport::kClientOther;

namespace {

// Property and unit numbers 9 and 10 (number order) against identifiers "10" and "9" (text order);
// another client holds property and unit 77.
class ObjekteQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Objekte", {{"ID", "9"}, {"Nummer", 9}});
        Add("Objekte", {{"ID", "10"}, {"Nummer", 10}});
        Add("Objekte", {{"ID", "2"}, {"Nummer", 300}});
        Einheit("9", 9, 10);
        Einheit("10", 10, 10);
        Einheit("2", 5, 9);
        Einheit("E'1", 1000, 300);
        Nutzer("10", "9", "K1");
        Nutzer("9", "9", "K2");
        Nutzer("3", "E'1", "K1");
        Nutzer("4", "10", "K'3");
        AddFor(kClientOther, "Objekte", {{"ID", "F1"}, {"Nummer", 77}});
        AddFor(kClientOther, "Einheiten", {{"ID", "F2"}, {"Nummer", 77}, {"ObjektNummer", 77}});
        AddFor(kClientOther, "Nutzer", {{"ID", "F3"}, {"EinheitID", "F2"}, {"KontoID", "K1"}});
        CommitFixture();
    }

    void Einheit(const char* id, long long nummer, long long objekt) {
        Add("Einheiten", {{"ID", id}, {"Nummer", nummer}, {"ObjektNummer", objekt}});
    }

    void Nutzer(const char* id, const char* einheit, const char* konto) {
        Add("Nutzer", {{"ID", id}, {"EinheitID", einheit}, {"KontoID", konto}});
    }

    std::vector<testsupport::SelectCase> Selects() {
        return {
            {"properties in number order", [] { return DBSelObjekte(); }, {"9", "10", "2"}},
            {"property by number", [] { return DBSelObjekteNummer(10); }, {"10"}},
            {"property number only another client has", [] { return DBSelObjekteNummer(77); }, {}},
            {"property by identifier", [&] { return DBSelObjekteID(Id("2")); }, {"2"}},
            {"units in number order", [] { return DBSelEinheiten(); }, {"2", "9", "10", "E'1"}},
            {"unit by number", [] { return DBSelEinheitenNummer(9); }, {"9"}},
            {"units of a property in number order", [] { return DBSelEinheitenObjekt(10); }, {"9", "10"}},
            {"units of another property", [] { return DBSelEinheitenObjekt(300); }, {"E'1"}},
            {"property without units", [] { return DBSelEinheitenObjekt(9999); }, {}},
            {"unit of its property", [] { return DBSelEinheitenNummerObjekt(9, 10); }, {"9"}},
            {"unit number of another property", [] { return DBSelEinheitenNummerObjekt(9, 9); }, {}},
            {"unit and property swapped", [] { return DBSelEinheitenNummerObjekt(10, 5); }, {}},
            {"unit by identifier with a quote", [&] { return DBSelEinheitenID(Id("E'1")); }, {"E'1"}},
            {"occupancy periods in ID text order", [] { return DBSelNutzer(); }, {"10", "3", "4", "9"}},
            {"period by identifier", [&] { return DBSelNutzerID(Id("9")); }, {"9"}},
            {"periods of a unit", [&] { return DBSelNutzerEinheitID(Id("9")); }, {"10", "9"}},
            {"periods of a personal account", [&] { return DBSelNutzerKontoID(Id("K1")); }, {"10", "3"}},
            {"periods of an account in a unit", [&] { return DBSelNutzerIDID(Id("9"), Id("K2")); }, {"9"}},
            {"unit identifier with a quote", [&] { return DBSelNutzerIDID(Id("E'1"), Id("K1")); }, {"3"}},
            {"account and unit swapped", [&] { return DBSelNutzerIDID(Id("K2"), Id("9")); }, {}},
        };
    }

    std::vector<testsupport::AvailCase> Avails() {
        return {
            {"property number taken", [] { return DBAvailObjekteNummer(300); }, true},
            {"property number of another client", [] { return DBAvailObjekteNummer(77); }, false},
            {"property identifier saved", [&] { return DBAvailObjekteID(Id("9")); }, true},
            {"property identifier of another client", [] { return DBAvailObjekteID("F1"); }, false},
            {"unit number taken", [] { return DBAvailEinheitenNummer(1000); }, true},
            {"unit number of another client", [] { return DBAvailEinheitenNummer(77); }, false},
            {"property has units", [] { return DBAvailEinheitenObjekt(9); }, true},
            {"property of another client has units", [] { return DBAvailEinheitenObjekt(77); }, false},
            {"unit with its property", [] { return DBAvailEinheitenNummerObjekt(5, 9); }, true},
            {"unit with another property", [] { return DBAvailEinheitenNummerObjekt(5, 10); }, false},
            {"unit identifier saved", [&] { return DBAvailEinheitenID(Id("10")); }, true},
            {"unit identifier of another client", [] { return DBAvailEinheitenID("F2"); }, false},
            {"any occupancy period", [] { return DBAvailNutzer(); }, true},
            {"unit occupied", [&] { return DBAvailNutzerEinheitID(Id("10")); }, true},
            {"unit never occupied", [&] { return DBAvailNutzerEinheitID(Id("2")); }, false},
            {"account occupies a unit", [&] { return DBAvailNutzerKontoID(Id("K'3")); }, true},
            {"account occupies nothing", [&] { return DBAvailNutzerKontoID(Id("K4")); }, false},
            {"account occupies this unit", [&] { return DBAvailNutzerIDID(Id("10"), Id("K'3")); }, true},
            {"arguments swapped", [&] { return DBAvailNutzerIDID(Id("K'3"), Id("10")); }, false},
        };
    }

    std::vector<testsupport::DeleteCase> Deletes() {
        return {
            {"property by number", [] { DBDelObjekte(10); }, "Objekte", {"2", "9"}},
            {"property number of another client", [] { DBDelObjekte(77); }, "Objekte", {"10", "2", "9"}},
            {"a deleted property leaves its units", [] { DBDelObjekte(10); }, "Einheiten", {"10", "2", "9", "E'1"}},
            {"unit by number", [] { DBDelEinheiten(9); }, "Einheiten", {"10", "2", "E'1"}},
            {"a deleted unit leaves its periods", [] { DBDelEinheiten(9); }, "Nutzer", {"10", "3", "4", "9"}},
            {"period by identifier", [&] { DBDelNutzerID(Id("9")); }, "Nutzer", {"10", "3", "4"}},
        };
    }
};

TEST_P(ObjekteQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases(Selects());
}

TEST_P(ObjekteQueryTest, ExistsTests) {
    RunAvailCases(Avails());
}

TEST_P(ObjekteQueryTest, DeletionsTakeOnlyTheNamedRowsOfTheCurrentClient) {
    RunDeleteCases(Deletes());
}

TEST_P(ObjekteQueryTest, ErrorPaths) {
    RunErrorPaths(Selects(), Avails(), Deletes());
}

INSTANTIATE_BACKENDS(ObjekteQueryTest);

} // namespace
