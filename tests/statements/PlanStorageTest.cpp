// Economic plans through their form model: the save with every column and the positions of a computed
// list, a plan deleted meanwhile, opening for change or as a copy, and reading or computing the list.

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "statements/StoredPositions.h"

namespace storagetest {
namespace {

class PlanStorage : public StorageTest {
protected:
    void Oeffne(TestWiPlan& p) {
        p.Form.SetzeHost(host);
        p.Oeffnen();
    }
    void Neu(TestWiPlan& p, const std::string& jahr = "2025") {
        Oeffne(p);
        p.SetzeEinfuegen();
        p.Form.Jahr = jahr;
        p.Form.Objekt = "001";
        p.Form.Einheit = "1001";
        p.Form.PersKto = "10001";
        p.Form.NameAus = "Occupant k1";
        p.Aktualisiere();
    }
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Planned totals of the two key lines.
        ASSERT_TRUE(db().Execute("UPDATE VerteilSchluessel SET Wirtschaftsplan = ? WHERE ID = ?", {120000, "vA"}));
        ASSERT_TRUE(db().Execute("UPDATE VerteilSchluessel SET Wirtschaftsplan = ? WHERE ID = ?", {60000, "vB"}));
    }
};

TEST_P(PlanStorage, NewPlanStoresEveryColumnAndItsComputedPositions) {
    TestWiPlan p;
    Neu(p);
    auto& f = p.Form;
    ASSERT_EQ(p.berechnet, 1);
    ASSERT_TRUE(f.OKAktiv) << ::testing::PrintToString(host.meldungen);
    ASSERT_EQ(f.Liste().Anzahl(), 5); // position, subtotal, blank, position, subtotal
    f.Bemerkung = "Plan";
    f.Erstellt = Datum(2024, 11, 30);
    const std::string id = f.WiPlanID;
    const std::string summe = f.Summe;
    ASSERT_TRUE(p.Speichern(true)) << ::testing::PrintToString(host.meldungen);

    auto k = Zeilen("Wirtschaftsplan", "WiPlanID", id);
    ASSERT_EQ(k->RecordCount(), 1);
    EXPECT_EQ(k->Int64Value("WiPlanJahr"), 2025);
    EXPECT_EQ(k->StringValue("Bemerkung"), "Plan");
    EXPECT_TRUE(k->BooleanValue("BerechnungAktuell"));
    EXPECT_EQ(k->Int64Value("Betrag"), StringUtils::Text2Betrag(summe));
    EXPECT_EQ(k->Int64Value("EinheitNummer"), 1001);
    EXPECT_EQ(k->Int64Value("ObjektNummer"), 1);
    EXPECT_EQ(k->Int64Value("PersKto"), 10001);
    EXPECT_EQ(k->DateValue("Erstellt")->month, 11);
    EXPECT_EQ(k->StringValue("KdName"), "Occupant k1");
    auto rows = Zeilen("WiPlanPositionen", "WiPlanID", id);
    ASSERT_EQ(rows->RecordCount(), 5);
    EXPECT_EQ(rows->StringValue("Textfeld"), "Heating");
    EXPECT_EQ(rows->Int64Value("BetragGesamt"), 120000);
    EXPECT_EQ(rows->Int64Value("BetragAnteilig"), 12000);
    rows->MoveNext();
    EXPECT_TRUE(rows->BooleanValue("ZwischenSumme"));

    // Ready for the next plan: year, date, property and unit stay; the occupant goes.
    EXPECT_NE(f.WiPlanID, id);
    EXPECT_EQ(f.Jahr, "2025");
    EXPECT_EQ(f.PersKto, "");
    EXPECT_EQ(f.NameAus, "");
    EXPECT_EQ(host.fokus, "PersKto");
    EXPECT_FALSE(f.OKAktiv);
}

TEST_P(PlanStorage, ChangeOfAnEarlierYearKeepsItsStoredRows) {
    Plan("9", "W1");
    PlanPosition("20", "W1", 'o', "Stored", 100000, 4321);
    TestWiPlan p;
    Oeffne(p);
    ASSERT_TRUE(p.SetzeAendern("W1"));
    auto& f = p.Form;
    EXPECT_EQ(p.berechnet, 0);
    EXPECT_EQ(f.Titel, "Change Business plan");
    EXPECT_EQ(f.OKText, "Change");
    EXPECT_EQ(host.fenster, std::vector<std::string>{"WiPlanAendern"});
    EXPECT_EQ(f.Jahr, "2023");
    EXPECT_EQ(f.Erstellt, Datum(2022, 11, 30));
    EXPECT_EQ(f.Objekt, "001");
    EXPECT_EQ(f.Einheit, "1001");
    EXPECT_EQ(f.PersKto, "10001");
    EXPECT_EQ(f.NameAus, "Stored name");
    EXPECT_EQ(host.fokus, "Jahr");
    ASSERT_TRUE(f.OKAktiv);
    f.Bemerkung = "Changed";
    ASSERT_TRUE(p.Speichern(false));
    EXPECT_EQ(host.geschlossen, 1);
    auto k = Zeilen("Wirtschaftsplan", "WiPlanID", "W1");
    EXPECT_EQ(k->StringValue("ID"), "9");
    EXPECT_EQ(k->StringValue("Bemerkung"), "Changed");
    EXPECT_EQ(k->StringValue("KdName"), "Stored name");
    EXPECT_EQ(Zeilen("WiPlanPositionen", "WiPlanID", "W1")->StringValue("ID"), "20");
}

TEST_P(PlanStorage, APlanDeletedMeanwhileIsNotWritten) {
    Plan("9", "W1", {{"WiPlanJahr", 2025}});
    TestWiPlan p;
    Oeffne(p);
    ASSERT_TRUE(p.SetzeAendern("W1"));
    EXPECT_EQ(p.berechnet, 1);
    ASSERT_TRUE(db().Execute("DELETE FROM Wirtschaftsplan WHERE WiPlanID = ?", {"W1"}));
    ASSERT_TRUE(db().Commit()); // another workstation's deletion
    EXPECT_FALSE(p.Speichern(true));
    EXPECT_EQ(host.meldungen.back(), std::string(WiPlanBearbeiten::ResNichtMehrDa()));
    EXPECT_EQ(Anzahl("WiPlanPositionen", "WiPlanID", "W1"), 0);
    EXPECT_EQ(host.geschlossen, 0);
    EXPECT_FALSE(p.SetzeAendern("W1"));
}

TEST_P(PlanStorage, CopyComputesUnderTheNewIdentifierAndLeavesTheSource) {
    Plan("9", "W1");
    PlanPosition("20", "W1", 'o', "Stored", 100000, 4321);
    TestWiPlan p;
    Oeffne(p);
    ASSERT_TRUE(p.SetzeKopieren("W1", "W2"));
    auto& f = p.Form;
    EXPECT_EQ(host.fenster, std::vector<std::string>{"WiPlanEinfuegen"});
    EXPECT_EQ(f.Titel, "Insert Business plan");
    EXPECT_FALSE(f.Aendern);
    EXPECT_EQ(f.WiPlanID, "W2");
    EXPECT_EQ(f.Jahr, "2023");
    EXPECT_EQ(p.berechnet, 1); // an earlier year, but nothing stored under the new identifier
    ASSERT_TRUE(p.Speichern(false)) << ::testing::PrintToString(host.meldungen);
    EXPECT_EQ(Anzahl("Wirtschaftsplan", "WiPlanID", "W2"), 1);
    EXPECT_EQ(Anzahl("WiPlanPositionen", "WiPlanID", "W2"), 5);
    EXPECT_EQ(Zeilen("WiPlanPositionen", "WiPlanID", "W1")->StringValue("ID"), "20");
    EXPECT_EQ(Zeilen("Wirtschaftsplan", "WiPlanID", "W1")->Int64Value("Betrag"), 4321);
}

TEST_P(PlanStorage, ReadOrComputeByPlanYear) {
    const struct {
        const char* name;
        int jahr;
        bool gespeichert;
        int berechnet;
    } cases[] = {
        {"the accounting year: computed over stored rows", 2024, true, 1},
        {"a later year: computed", 2026, true, 1},
        {"the year before with stored rows: read", 2023, true, 0},
        {"the year before without: computed", 2023, false, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = "W" + std::to_string(++n);
        Plan(std::to_string(n), id, {{"WiPlanJahr", c.jahr}});
        if (c.gespeichert)
            PlanPosition(std::to_string(100 + n), id, 'o', "Stored", 100000, 4321);
        TestWiPlan p;
        Oeffne(p);
        ASSERT_TRUE(p.SetzeAendern(id)) << c.name;
        EXPECT_EQ(p.berechnet, c.berechnet) << c.name;
        EXPECT_EQ(p.Form.WiPlanPosGeaendert, c.berechnet == 1) << c.name;
    }
}

TEST_P(PlanStorage, StoredRowsComeBackNumberedWithTheTotal) {
    Plan("9", "W1");
    PlanPosition("98", "W1", 'o', "One", 100000, 1000);
    PlanPosition("99", "W1", 's', "Subtotal:", 0, 0);
    PlanPosition("100", "W1", 'o', "Two", 0, 0);
    PlanPosition("101", "W1", 'e', "Broken", 9, 9);
    PlanPosition("102", "W1", 'b', "Both", 9, 9);
    PlanPosition("103", "W1", 'o', "Three", 50000, 250);
    TestWiPlan p;
    Oeffne(p);
    ASSERT_TRUE(p.SetzeAendern("W1"));
    const auto& f = p.Form;
    EXPECT_EQ(Bild(f.Liste(), 5), (std::vector<std::string>{
                                      "1|One|100|12,5|1 000,00|10,00",
                                      "|Subtotal:||||",
                                      "2|Two|100|12,5|0,00|0,00",
                                      "3|Broken||||Error",
                                      "4|Both||||Error",
                                      "5|Three|100|12,5|500,00|2,50",
                                  }));
    EXPECT_TRUE(f.Liste().Haken(3, 7));
    EXPECT_TRUE(f.Liste().Haken(1, 10));
    EXPECT_EQ(f.Summe, "12,50");
    EXPECT_TRUE(f.SummeSichtbar);
    // An error row read back is stored again as an error row with zeros.
    const auto fehler = StoredPositions::WiPlanPositionAusZeile(f.Liste(), 3);
    EXPECT_TRUE(fehler.Fehler);
    EXPECT_EQ(fehler.Textfeld, "Broken");
    EXPECT_EQ(fehler.BetragAnteilig, 0);
    EXPECT_EQ(fehler.BetragGesamt, 0);
    EXPECT_EQ(fehler.UmlageNachkomma, 0);
}

TEST_P(PlanStorage, InvalidInputsLeaveTheListEmptyAndWriteNothing) {
    Plan("9", "W1", {{"WiPlanJahr", 1715}, {"EinheitNummer", 4711}});
    TestWiPlan p;
    Oeffne(p);
    ASSERT_TRUE(p.SetzeAendern("W1"));
    EXPECT_EQ(p.Form.Jahr, "");
    EXPECT_FALSE(p.Form.JahrOK);
    EXPECT_FALSE(p.Form.EinheitOK);
    EXPECT_EQ(p.Form.Liste().Anzahl(), 0);
    EXPECT_FALSE(p.Speichern(true));
    EXPECT_EQ(Zeilen("Wirtschaftsplan", "WiPlanID", "W1")->Int64Value("WiPlanJahr"), 1715);
}

STORAGE_TEST(PlanStorage);

} // namespace
} // namespace storagetest
