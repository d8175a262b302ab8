// The economic plan engine and the plan window's positions: values of the base year, the share of a
// planned total, sections and subtotals, and what the window keeps when the computation cannot run.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "statements/WiPlanBerechnen.h"

namespace enginetest {
namespace {

using A = PositionsListe::Ausrichtung;

class Plan : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o1", 1);
        Einheit("e1", 1, 1);
        Einheit("e2", 2, 1);
        Einheit("e3", 3, 1);
        Konto("k1", 10001);
        Konto("k2", 10002);
        Konto("k3", 10003);
        Konto("k4", 10004);
        Nutzer("n1", "e1", "k1", D(2020, 1, 1), std::nullopt);
        Nutzer("n2", "e2", "k2", D(2020, 1, 1), std::nullopt);
        Nutzer("n3", "e3", "k3", D(2023, 1, 1), D(2023, 3, 31));
        Nutzer("n4", "e3", "k3", D(2023, 10, 1), std::nullopt);
        Nutzer("n5", "e3", "k4", D(2015, 1, 1), D(2019, 12, 31));
        Definition("Konstanten", "c1", "WOHNFL", 2);
        Konstante("w1", "c1", "e1", 50);
        Konstante("w2", "c1", "e2", 70);
        Konstante("w3", "c1", "e3", 80);
        Definition("Konstanten", "c2", "PERSON", 3);
        Konstante("w4", "c2", "k1", 2);
        Konstante("w5", "c2", "k2", 3);
        Konstante("w6", "c2", "k3", 4);
        Konstante("w7", "c2", "k4", 100);
        Definition("Texte", "t1", "LAGE00", 2);
        TextInhalt("ti1", "t1", "e1", "North");
        Definition("Texte", "t2", "ETAGE0", 2);
        TextInhalt("ti2", "t2", "e1", "First floor");
        Definition("Zahlungen", "z1", "VORAUS", 3);
        Zahlung("zb1", "z1", "k1", D(2023, 1, 1), D(2023, 12, 31), 1000, 1000);

        Definition("Kosten", "kk1", "VOLLJA", 2);
        KostenWert("kw1", "kk1", "e1", D(2023, 1, 1), D(2023, 12, 31), 0, 0, 10);
        KostenWert("kw2", "kk1", "e1", D(2024, 1, 1), D(2024, 12, 31), 0, 0, 1000);
        Definition("Kosten", "kk2", "HALBJA", 2);
        KostenWert("kw3", "kk2", "e1", D(2023, 7, 1), D(2024, 6, 30), 99999, 99999, 366);
        Definition("Kosten", "kk3", "UEBERG", 2);
        KostenWert("kw4", "kk3", "e1", D(2022, 12, 1), D(2023, 1, 31), 0, 0, 62);
        Definition("Kosten", "kk4", "OFFEN0", 2);
        KostenWert("kw5", "kk4", "e1", D(2020, 1, 1), std::nullopt, 0, 0, 7);
        KostenWert("kw6", "kk4", "e1", D(2024, 1, 1), std::nullopt, 0, 0, 1000);
        Definition("Kosten", "kk5", "ZWEIKO", 2);
        Definition("Kosten", "kk6", "ZWEIKO", 2);

        Definition("Zaehler", "m1", "STROM0", 2);
        Ablesung("a1", "m1", "e1", D(2022, 12, 31), 1000);
        Ablesung("a2", "m1", "e1", D(2024, 6, 30), 1730);
        Definition("Zaehler", "m2", "WASSER", 2);
        Ablesung("b1", "m2", "e1", D(2022, 12, 31), 100);
        Ablesung("b2", "m2", "e1", D(2023, 12, 31), 250);
        Ablesung("b3", "m2", "e1", D(2024, 6, 30), 9000);
        Ablesung("b4", "m2", "e1", D(2024, 12, 31), 9500);
        Definition("Zaehler", "m3", "GAS000", 2);
        Ablesung("g1", "m3", "e1", D(2022, 12, 31), 100);
        Ablesung("g2", "m3", "e1", D(2023, 6, 30), 0, true);
        Ablesung("g3", "m3", "e1", D(2023, 12, 31), 50);
        fenster.eingaben = {"2024", "10001", "1", "001"};
    }

    WiPlanKontext Kontext(std::int64_t einheit = 1, std::int64_t konto = 10001) {
        return WiPlanKontext{1, einheit, konto, 2024};
    }

    WiPlanBerechnen engine;
    FakeWiPlan fenster;
};

TEST_P(Plan, ValuesOfTheBaseYear) {
    const auto k = Kontext();
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"a cost value of the whole base year", "@VOLLJA@", "10"},
        {"half a year of a value running into a leap plan year", "@HALBJA@", "184"},
        {"a value across the start of the base year", "@UEBERG@", "31"},
        {"a value without end date counts in full once it started", "@OFFEN0@", "7"},
        {"two cost kinds of one name", "@ZWEIKO@", "Error (Variable @ZWEIKO@ not found)"},
        {"meter over a year and a half", "@STROM0@", "486,66667"},
        {"readings of the plan year add nothing", "@WASSER@", "150"},
        {"a mode letter still gives the consumption", "@WASSERA@ @WASSERR@", "150 150"},
        {"no consumption across an initial reading", "@GAS000@", "50"},
        {"text fields, each its own", "@LAGE00@, @ETAGE0@", "North, First floor"},
        {"constant", "@WOHNFL@", "50"},
        {"a prepayment is no variable of a plan", "@VORAUS@", "Error (Variable @VORAUS@ not found)"},
        {"two at signs are no variable of a plan", "5@@", "5Error (Variable @@ not found)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.BerechneTexte(c.text, k), c.expected) << c.name;
}

TEST_P(Plan, Functions) {
    const auto k = Kontext();
    EXPECT_EQ(engine.ErsetzeFunktionen("SUMME(@WOHNFL@)", k), "(200)");
    EXPECT_EQ(engine.ErsetzeFunktionen("SUMME(@PERSON@)", k), "(9)") << "occupants of the base year, once per unit";
    EXPECT_EQ(engine.ErsetzeFunktionen("GESAMT(@VOLLJA@)", k), engine.BerechneTexte("@VOLLJA@", k));
    EXPECT_EQ(engine.ErsetzeFunktionen("GESAMT(@VORAUS@)", k), "Error (Variable @VORAUS@ not found)");
    EXPECT_EQ(engine.ErsetzeFunktionen("SUMME(@VORAUS@)", k),
              "(Error (Variable @VORAUS@ not found) + Error (Variable @VORAUS@ not found) + Error (Variable "
              "@VORAUS@ not found))");
    EXPECT_EQ(engine.ErsetzeFunktionen("SUMME(@LAGE00@)", k), "Error (parameter of function)");
    EXPECT_EQ(engine.ErsetzeFunktionen("SUMME @WOHNFL@", k), "Error");
    Funktion("f1", "FLAECH", "summe(@WOHNFL@)");
    EXPECT_EQ(engine.ErsetzeFunktionen("@FLAECH@ / 2", k), "((200)) / 2");
}

TEST_P(Plan, BasesAndShareOfALine) {
    auto z = Formeln("v1", "summe(@wohnfl@)", "@WOHNFL@", "", "");
    z.wirtschaftsplan = 100000;
    Schluessel(z);
    auto zeile = SchluesselZeile("v1");
    bool fehler = false;
    std::string t1, t2, t3;
    const double gesamt = engine.BerechneUmlageGesamt(*zeile, Kontext(), fehler, t1);
    const double anteil = engine.BerechneUmlageAnteilig(*zeile, Kontext(), fehler, t2);
    EXPECT_EQ(gesamt, 200);
    EXPECT_EQ(anteil, 50);
    EXPECT_EQ(engine.BerechneBetragAnteilig(gesamt, anteil, 100000, fehler, t3), 25000);
    EXPECT_FALSE(fehler);

    // A failed total base leaves the flag set though the share of two zero bases is no error of its own.
    Schluessel(Formeln("v2", "@ABCDEF@", "0", "", ""));
    auto falsch = SchluesselZeile("v2");
    fehler = false;
    t1.clear();
    const double g = engine.BerechneUmlageGesamt(*falsch, Kontext(), fehler, t1);
    EXPECT_EQ(engine.BerechneBetragAnteilig(g, 0, 100000, fehler, t3), 0);
    EXPECT_TRUE(fehler);
    EXPECT_EQ(t1, "Error (Variable @ABCDEF@ not found)");
}

TEST_P(Plan, PositionsBySection) {
    const auto linie = [&](const std::string& id, const std::string& abschnitt, const std::string& text,
                           const std::string& anteil, std::int64_t plan) {
        auto z = Formeln(id, "SUMME(@WOHNFL@)", anteil, "", "");
        z.abschnitt = abschnitt;
        z.text = text;
        z.wirtschaftsplan = plan;
        Schluessel(z);
    };
    linie("v1", "A", "a1 @LAGE00@", "@WOHNFL@", 100000);
    linie("v2", "A", "a2", "20", 200000);
    linie("v3", "A", "a3", "@WOHNFL@", 0);
    linie("v4", "A", "a4", "0", 50000);
    linie("v5", "B", "b1", "10", 400000);
    ASSERT_TRUE(engine.ErstelleListeBerechnen(fenster));
    EXPECT_EQ(fenster.liste.Bild(5), (std::vector<std::string>{
                                         "1|a1 North|200,00|50,00|1 000,00|250,00",
                                         "2|a2|200,00|20,00|2 000,00|200,00",
                                         "|Subtotal:|||3 000,00|450,00",
                                         "|||||",
                                         "3|b1|200,00|10,00|4 000,00|200,00",
                                         "|Subtotal:|||4 000,00|200,00",
                                     }));
    std::vector<int> markiert;
    for (int r = 0; r < fenster.liste.Anzahl(); ++r)
        if (fenster.liste.Haken(r, 10))
            markiert.push_back(r);
    EXPECT_EQ(markiert, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(fenster.liste.Text(0, 8), "m2");
    EXPECT_EQ(fenster.liste.Text(0, 9), "2");
    EXPECT_EQ(fenster.liste.Ausrichten(0, 1), A::Links);
    EXPECT_EQ(fenster.liste.Ausrichten(0, 5), A::Rechts);
    EXPECT_EQ(fenster.summe, "650,00");
    EXPECT_TRUE(fenster.WiPlanPosGeaendert);
    EXPECT_EQ(fenster.dimAufrufe, 1);
}

TEST_P(Plan, RowsInErrorAndNoRows) {
    auto z = Formeln("v1", "0", "5", "", "");
    z.wirtschaftsplan = 30000;
    Schluessel(z);
    auto y = Formeln("v2", "0", "0", "", "");
    y.wirtschaftsplan = 0;
    y.text = "zero bases";
    Schluessel(y);
    ASSERT_TRUE(engine.ErstelleListeBerechnen(fenster));
    EXPECT_EQ(fenster.liste.Bild(5), (std::vector<std::string>{"1|Position|0,00|5,00|300,00|Error (Division by 0)"}));
    EXPECT_TRUE(fenster.liste.Haken(0, 7));
    EXPECT_EQ(fenster.summe, "0,00");

    db().Execute("DELETE FROM VerteilSchluessel");
    fenster = FakeWiPlan();
    ASSERT_TRUE(engine.ErstelleListeBerechnen(fenster));
    EXPECT_EQ(fenster.liste.Anzahl(), 0);
    EXPECT_EQ(fenster.summe, "0,00");
}

TEST_P(Plan, NothingChangesWhenTheComputationCannotRun) {
    auto z = Formeln("v1", "1", "1", "", "");
    z.wirtschaftsplan = 100;
    Schluessel(z);
    for (const std::string jahr : {"1716", "", "abc", "10000"}) {
        fenster = FakeWiPlan();
        fenster.eingaben.Jahr = jahr;
        EXPECT_FALSE(engine.ErstelleListeBerechnen(fenster)) << jahr;
        EXPECT_FALSE(fenster.WiPlanPosGeaendert);
        EXPECT_EQ(fenster.liste.Anzahl(), 0);
        EXPECT_EQ(fenster.meldungen, std::vector<std::string>{WiPlanBerechnen::ResFehlerJahr()});
    }
    fenster = FakeWiPlan();
    fenster.eingaben.Jahr = "1717";
    EXPECT_TRUE(engine.ErstelleListeBerechnen(fenster));

    // A handler of the window, reached while the positions are computed, cannot start another build.
    struct Fenster : FakeWiPlan {
        WiPlanBerechnen* engine = nullptr;
        bool nested = true;
        WiPlanEingaben Eingaben() override {
            nested = engine->ErstelleListeBerechnen(*this);
            return FakeWiPlan::Eingaben();
        }
    } f;
    f.engine = &engine;
    EXPECT_TRUE(engine.ErstelleListeBerechnen(f));
    EXPECT_FALSE(f.nested);
    EXPECT_EQ(f.liste.Anzahl(), 1);

    fenster = FakeWiPlan();
    ASSERT_TRUE(db().Execute("DROP TABLE VerteilSchluessel"));
    EXPECT_FALSE(engine.ErstelleListeBerechnen(fenster));
    EXPECT_FALSE(fenster.WiPlanPosGeaendert);
    EXPECT_EQ(fenster.summe, "unset");
    EXPECT_EQ(fenster.meldungen.size(), 1u);
    EXPECT_EQ(fenster.dimAufrufe, 1);
}

ENGINE_TEST(Plan);

} // namespace
} // namespace enginetest
