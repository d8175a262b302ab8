#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using platform::db::DateTime;
using testsupport::kClientOther;

namespace {

// Five kinds of definitions whose names share one namespace, and their values for the entities "E1",
// "E2" and "O'1". Identifiers "10" before "9" in text order; dated values stored out of date order.
class WerteQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Definition("Konstanten", "10", "Flaeche", 2);
        Definition("Konstanten", "9", "Personen", 2);
        Definition("Konstanten", "3", "Wasser'kalt", 1);
        Definition("Konstanten", "4", "Anteil", 3);
        Definition("Texte", "T1", "Lage", 2);
        Definition("Kosten", "C10", "Heizung", 1);
        Definition("Kosten", "C9", "Strom", 2);
        Definition("Zaehler", "Z1", "Wasserzaehler", 2);
        Definition("Zaehler", "Z2", "Gas", 2);
        Definition("Zahlungen", "P10", "Vorschuss", 1);
        Definition("Zahlungen", "P9", "Abschlag", 2);
        Add("KonstantenWerte", {{"ID", "10"}, {"KonstantenID", "10"}, {"ObjektID", "E1"}});
        Add("KonstantenWerte", {{"ID", "9"}, {"KonstantenID", "9"}, {"ObjektID", "E1"}});
        Add("KonstantenWerte", {{"ID", "3"}, {"KonstantenID", "10"}, {"ObjektID", "E2"}});
        Add("KonstantenWerte", {{"ID", "4"}, {"KonstantenID", "3"}, {"ObjektID", "O'1"}});
        Add("TextInhalte", {{"ID", "10"}, {"TextID", "T1"}, {"ObjektID", "E1"}});
        Add("TextInhalte", {{"ID", "9"}, {"TextID", "T1"}, {"ObjektID", "E1"}});
        Add("TextInhalte", {{"ID", "3"}, {"TextID", "T1"}, {"ObjektID", "E2"}});
        Dated("KostenWerte", "KostenID", "DatumBis", "10", "C10", "E1", {2023, 12, 31});
        Dated("KostenWerte", "KostenID", "DatumBis", "9", "C10", "E1", {2023, 6, 30});
        Dated("KostenWerte", "KostenID", "DatumBis", "3", "C9", "E1", {2022, 12, 31});
        Dated("KostenWerte", "KostenID", "DatumBis", "4", "C10", "E2", {2023, 1, 31});
        Dated("ZaehlerStaende", "ZaehlerID", "Datum", "10", "Z1", "E1", {2023, 5, 1});
        Dated("ZaehlerStaende", "ZaehlerID", "Datum", "9", "Z1", "E1", {2023, 1, 1});
        Dated("ZaehlerStaende", "ZaehlerID", "Datum", "3", "Z2", "E1", {2022, 12, 31});
        Dated("ZaehlerStaende", "ZaehlerID", "Datum", "11", "Z1", "E2", {2023, 3, 1});
        Dated("ZahlungBetraege", "ZahlungID", "DatumBis", "10", "P10", "E1", {2023, 12, 31});
        Dated("ZahlungBetraege", "ZahlungID", "DatumBis", "9", "P10", "E1", {2023, 6, 30});
        Dated("ZahlungBetraege", "ZahlungID", "DatumBis", "3", "P9", "E2", {2023, 1, 31});
        AddFor(kClientOther, "Konstanten", {{"ID", "F1"}, {"Name", "Fremd"}, {"Ebene", 2}});
        AddFor(kClientOther, "Zahlungen", {{"ID", "F2"}, {"Name", "Fremd"}, {"Ebene", 2}});
        AddFor(kClientOther, "KostenWerte",
               {{"ID", "F3"}, {"KostenID", "C10"}, {"ObjektID", "E1"}, {"DatumBis", DateTime{2023, 2, 28}}});
        CommitFixture();
    }

    void Definition(const char* table, const char* id, const char* name, long long ebene) {
        Add(table, {{"ID", id}, {"Name", name}, {"Ebene", ebene}});
    }

    void Dated(const char* table, const char* reference, const char* dateColumn, const char* id, const char* def,
               const char* objekt, DateTime date) {
        Add(table, {{"ID", id}, {reference, def}, {"ObjektID", objekt}, {dateColumn, date}});
    }

    std::vector<testsupport::SelectCase> Selects() {
        return {
            {"constants by name", [] { return DBSelKonstanten(); }, {"4", "10", "9", "3"}},
            {"constant named with a quote", [] { return DBSelKonstantenName("Wasser'kalt"); }, {"3"}},
            {"name of a text field", [] { return DBSelKonstantenName("Lage"); }, {}},
            {"name in other case", [] { return DBSelKonstantenName("flaeche"); }, {}},
            {"constants of level 2 in ID order", [] { return DBSelKonstantenEbene(2); }, {"10", "9"}},
            {"level no constant has", [] { return DBSelKonstantenEbene(5); }, {}},
            {"text fields", [] { return DBSelTexte(); }, {"T1"}},
            {"text field by name", [] { return DBSelTexteName("Lage"); }, {"T1"}},
            {"name of a constant", [] { return DBSelTexteName("Flaeche"); }, {}},
            {"text fields of a level", [] { return DBSelTexteEbene(2); }, {"T1"}},
            {"cost kinds by name", [] { return DBSelKosten(); }, {"C10", "C9"}},
            {"cost kind by name", [] { return DBSelKostenName("Strom"); }, {"C9"}},
            {"cost kinds of a level", [] { return DBSelKostenEbene(1); }, {"C10"}},
            {"cost kind by identifier", [&] { return DBSelKostenID(Id("C9")); }, {"C9"}},
            {"meters by name", [] { return DBSelZaehler(); }, {"Z2", "Z1"}},
            {"meter by name", [] { return DBSelZaehlerName("Gas"); }, {"Z2"}},
            {"meters of a level", [] { return DBSelZaehlerEbene(2); }, {"Z1", "Z2"}},
            {"meter by identifier", [&] { return DBSelZaehlerID(Id("Z1")); }, {"Z1"}},
            {"prepayment kinds by name", [] { return DBSelZahlungen(); }, {"P9", "P10"}},
            {"prepayment kind by name", [] { return DBSelZahlungenName("Vorschuss"); }, {"P10"}},
            {"prepayment kinds of a level", [] { return DBSelZahlungenEbene(2); }, {"P9"}},
            {"prepayment kind by identifier", [&] { return DBSelZahlungenID(Id("P10")); }, {"P10"}},
            {"constant value of a pair", [&] { return DBSelKonstantenWerteIDID(Id("10"), Id("E1")); }, {"10"}},
            {"pair swapped", [&] { return DBSelKonstantenWerteIDID(Id("E1"), Id("10")); }, {}},
            {"entity with a quote", [&] { return DBSelKonstantenWerteIDID(Id("3"), Id("O'1")); }, {"4"}},
            {"constant values of an entity", [&] { return DBSelKonstantenWerteObjektID(Id("E1")); }, {"10", "9"}},
            {"text contents of a pair in ID order",
             [&] { return DBSelTextInhalteIDID(Id("T1"), Id("E1")); },
             {"10", "9"}},
            {"text contents of a pair, unordered",
             [&] { return DBSelTextInhalteTextObjektID(Id("T1"), Id("E1")); },
             {"10", "9"},
             false},
            {"text contents of an entity", [&] { return DBSelTextInhalteObjektID(Id("E2")); }, {"3"}},
            {"cost values of a pair by end date",
             [&] { return DBSelKostenWerteIDID(Id("C10"), Id("E1")); },
             {"9", "10"}},
            {"cost pair swapped", [&] { return DBSelKostenWerteIDID(Id("E1"), Id("C10")); }, {}},
            {"cost value by identifier", [&] { return DBSelKostenWerteID(Id("4")); }, {"4"}},
            {"all cost values in ID order", [] { return DBSelKostenWerte(); }, {"10", "3", "4", "9"}},
            {"readings of a meter by date", [&] { return DBSelZaehlerStaendeIDID(Id("Z1"), Id("E1")); }, {"9", "10"}},
            {"reading by identifier", [&] { return DBSelZaehlerStaendeID(Id("11")); }, {"11"}},
            {"all readings by date", [] { return DBSelZaehlerStaende(); }, {"3", "9", "11", "10"}},
            {"prepayments of a pair by end date",
             [&] { return DBSelZahlungBetraegeIDID(Id("P10"), Id("E1")); },
             {"9", "10"}},
            {"prepayment by identifier", [&] { return DBSelZahlungBetraegeID(Id("3")); }, {"3"}},
            {"all prepayments in ID order", [] { return DBSelZahlungBetraege(); }, {"10", "3", "9"}},
            {"values of a constant for every entity",
             [&] { return DBSelKonstantenWerteKonstantenID(Id("10")); },
             {"10", "3"},
             false},
            {"contents of a text field for every entity",
             [&] { return DBSelTextInhalteTextID(Id("T1")); },
             {"10", "9", "3"},
             false},
            {"cost values of an entity, every kind",
             [&] { return DBSelKostenWerteObjektID(Id("E1")); },
             {"10", "9", "3"},
             false},
            {"prepayments of an entity", [&] { return DBSelZahlungBetraegeObjektID(Id("E2")); }, {"3"}, false},
            {"readings of an entity, every meter",
             [&] { return DBSelZaehlerStaendeObjektID(Id("E1")); },
             {"10", "9", "3"},
             false},
        };
    }

    std::vector<testsupport::AvailCase> Avails() {
        return {
            {"constant name taken", [] { return DBAvailKonstantenName("Anteil"); }, true},
            {"name of a cost kind", [] { return DBAvailKonstantenName("Heizung"); }, false},
            {"name only another client has", [] { return DBAvailKonstantenName("Fremd"); }, false},
            {"text field name taken", [] { return DBAvailTexteName("Lage"); }, true},
            {"name of a constant", [] { return DBAvailTexteName("Anteil"); }, false},
            {"cost kind name taken", [] { return DBAvailKostenName("Heizung"); }, true},
            {"name of a meter", [] { return DBAvailKostenName("Gas"); }, false},
            {"meter name taken", [] { return DBAvailZaehlerName("Gas"); }, true},
            {"name of another cost kind", [] { return DBAvailZaehlerName("Strom"); }, false},
            {"prepayment kind name taken", [] { return DBAvailZahlungenName("Abschlag"); }, true},
            {"prepayment name of another client", [] { return DBAvailZahlungenName("Fremd"); }, false},
            {"constant value stored", [&] { return DBAvailKonstantenWerteIDID(Id("9"), Id("E1")); }, true},
            {"constant value for another entity", [&] { return DBAvailKonstantenWerteIDID(Id("9"), Id("E2")); }, false},
            {"text content stored", [&] { return DBAvailTextInhalteIDID(Id("T1"), Id("E2")); }, true},
            {"text pair swapped", [&] { return DBAvailTextInhalteIDID(Id("E2"), Id("T1")); }, false},
        };
    }

    std::vector<testsupport::DeleteCase> Deletes() {
        return {
            {"constant by name", [] { DBDelKonstanten("Wasser'kalt"); }, "Konstanten", {"10", "4", "9"}},
            {"a deleted constant leaves its values",
             [] { DBDelKonstanten("Flaeche"); },
             "KonstantenWerte",
             {"10", "3", "4", "9"}},
            {"constant values of a definition",
             [&] { DBDelKonstantenWerteKonstantenID(Id("10")); },
             "KonstantenWerte",
             {"4", "9"}},
            {"constant values of an entity",
             [&] { DBDelKonstantenWerteObjektID(Id("E1")); },
             "KonstantenWerte",
             {"3", "4"}},
            {"text field by name", [] { DBDelTexte("Lage"); }, "Texte", {}},
            {"text contents of a definition", [&] { DBDelTextInhalteTextID(Id("T1")); }, "TextInhalte", {}},
            {"text contents of an entity", [&] { DBDelTextInhalteObjektID(Id("E1")); }, "TextInhalte", {"3"}},
            {"cost kind by name", [] { DBDelKosten("Heizung"); }, "Kosten", {"C9"}},
            {"cost values of a kind", [&] { DBDelKostenWerteKostenID(Id("C10")); }, "KostenWerte", {"3"}},
            {"cost values of an entity, every kind", [&] { DBDelKostenWerteObjektID(Id("E1")); }, "KostenWerte", {"4"}},
            {"cost value by identifier", [&] { DBDelKostenWerteID(Id("9")); }, "KostenWerte", {"10", "3", "4"}},
            {"meter by name", [] { DBDelZaehler("Gas"); }, "Zaehler", {"Z1"}},
            {"readings of a meter", [&] { DBDelZaehlerStaendeZaehlerID(Id("Z1")); }, "ZaehlerStaende", {"3"}},
            {"readings of an entity",
             [&] { DBDelZaehlerStaendeObjektID(Id("E2")); },
             "ZaehlerStaende",
             {"10", "3", "9"}},
            {"reading by identifier", [&] { DBDelZaehlerStaendeID(Id("3")); }, "ZaehlerStaende", {"10", "11", "9"}},
            {"prepayment kind by name", [] { DBDelZahlung("Vorschuss"); }, "Zahlungen", {"P9"}},
            {"prepayments of a kind", [&] { DBDelZahlungBetraegeZahlungID(Id("P10")); }, "ZahlungBetraege", {"3"}},
            {"prepayments of an entity",
             [&] { DBDelZahlungBetraegeObjektID(Id("E2")); },
             "ZahlungBetraege",
             {"10", "9"}},
            {"prepayment by identifier", [&] { DBDelZahlungBetraegeID(Id("10")); }, "ZahlungBetraege", {"3", "9"}},
        };
    }
};

TEST_P(WerteQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases(Selects());
}

TEST_P(WerteQueryTest, ExistsTests) {
    RunAvailCases(Avails());
}

TEST_P(WerteQueryTest, DeletionsTakeOnlyTheNamedRowsOfTheCurrentClient) {
    RunDeleteCases(Deletes());
}

TEST_P(WerteQueryTest, ErrorPaths) {
    RunErrorPaths(Selects(), Avails(), Deletes());
}

INSTANTIATE_BACKENDS(WerteQueryTest);

} // namespace
