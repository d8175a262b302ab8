// Functions in allocation formulas: named formula functions in one pass, the total function and the sum
// function over properties, units and occupants, and what goes wrong with them.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "statements/AbrechnungBerechnen.h"

namespace enginetest {
namespace {

class StatementFunctions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o1", 1);
        Objekt("o2", 2);
        Objekt("o3", 3);
        Einheit("e1", 1, 1);
        Einheit("e2", 2, 1);
        Einheit("e3", 3, 1);
        Einheit("e4", 4, 2);
        Konto("k1", 10001);
        Konto("k2", 10002);
        Konto("k3", 10003);
        Konto("k4", 10004);
        Nutzer("n1", "e1", "k1", D(2020, 1, 1), std::nullopt);
        Nutzer("n2", "e2", "k2", D(2020, 1, 1), std::nullopt);
        // The same tenant twice in one unit, and a former tenant who left before the period.
        Nutzer("n3", "e3", "k3", D(2023, 1, 1), D(2023, 3, 31));
        Nutzer("n4", "e3", "k3", D(2023, 10, 1), std::nullopt);
        Nutzer("n5", "e3", "k4", D(2015, 1, 1), D(2019, 12, 31));

        Definition("Konstanten", "c1", "WOHNFL", 2);
        Konstante("w1", "c1", "e1", 50);
        Konstante("w2", "c1", "e2", 70);
        Konstante("w3", "c1", "e3", 80);
        Konstante("w4", "c1", "e4", 999);
        Definition("Konstanten", "c2", "FLAECH", 1);
        Konstante("w5", "c2", "o1", 200);
        Konstante("w6", "c2", "o2", 300);
        Konstante("w7", "c2", "o3", 400);
        Definition("Konstanten", "c3", "PERSON", 3);
        Konstante("w8", "c3", "k1", 2);
        Konstante("w9", "c3", "k2", 3);
        Konstante("w10", "c3", "k3", 4);
        Konstante("w11", "c3", "k4", 100);
        Definition("Texte", "t1", "LAGE00", 2);
        TextInhalt("ti1", "t1", "e1", "GESAMT(@FLAECH@)");
        Definition("Kosten", "kk1", "HEIZKO", 1);
        KostenWert("kw1", "kk1", "o1", D(2023, 1, 1), D(2023, 12, 31), 100000, 119000, 12);
        Definition("Kosten", "kk2", "WASSKO", 1);
        KostenWert("kw2", "kk2", "o1", D(2023, 1, 1), D(2023, 12, 31), 20000, 23800, 3);
        Definition("Zahlungen", "z1", "ABSCHL", 3);
        Zahlung("zb1", "z1", "k1", D(2023, 1, 1), D(2023, 12, 31), 5000, 5000);

        Funktion("f1", "WARMKO", "@HEIZKO@ + @WASSKO@");
        Funktion("f2", "AFUNKT", "@BFUNKT@ * 2");
        Funktion("f3", "BFUNKT", "@AFUNKT@ + 1");
        Funktion("f4", "SELBST", "@SELBST@");
    }

    AbrechnungKontext Kontext(std::int64_t einheit, std::int64_t konto) {
        AbrechnungKontext k;
        k.Einheit = einheit;
        k.Objekt = 1;
        k.PersKto = konto;
        k.VonDatum = Date(2023, 1, 1);
        k.BisDatum = Date(2023, 12, 31);
        engine.GetNutzerZeiten(konto, einheit, k.VonDatum, k.BisDatum, k.NutzerVon, k.NutzerBis);
        return k;
    }

    AbrechnungBerechnen engine;
};

TEST_P(StatementFunctions, NamedFunctionsInOnePass) {
    const struct {
        std::string formel;
        std::string expected;
    } cases[] = {
        {"@WARMKO@ * 2", "(@HEIZKO@ + @WASSKO@) * 2"},
        {"@AFUNKT@", "((@AFUNKT@ + 1) * 2)"},
        {"@BFUNKT@", "(@AFUNKT@ + 1)"},
        {"@SELBST@", "(@SELBST@)"},
        {"@WARMKO@@WARMKO@", "(@HEIZKO@ + @WASSKO@)(@HEIZKO@ + @WASSKO@)"},
        {"@warmko@", "@warmko@"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.ErsetzeFunktionenVariable(c.formel), c.expected) << c.formel;
}

TEST_P(StatementFunctions, TotalsAndSums) {
    const auto k1 = Kontext(1, 10001);
    const auto ohneEinheiten = [&] {
        auto k = k1;
        k.Einheit = 4;
        return k;
    }();
    const struct {
        const char* name;
        AbrechnungKontext kontext;
        std::string formel;
        bool anteil, betrag;
        std::string expected;
    } cases[] = {
        {"sum over the units of the property", k1, "SUMME(@WOHNFL@)", false, false, "(200)"},
        {"lower case and blanks", k1, "summe( @WOHNFL@ )", false, false, "(200)"},
        {"sum over properties", k1, "SUMME(@FLAECH@)", false, false, "(900)"},
        {"sum over occupants of the period, each once per unit", k1, "SUMME(@PERSON@)", false, false, "(9)"},
        {"sum in a property of one unit", ohneEinheiten, "SUMME(@WOHNFL@)", false, false, "(999)"},
        {"sum of a cost over properties", k1, "SUMME(@HEIZKO@)", false, true, "(1000)"},
        {"sum of a prepayment over occupants", k1, "SUMME(@ABSCHL@)", false, true, "(-50)"},
        {"sum of a text field", k1, "SUMME(@LAGE00@)", false, false, "Error (parameter of function)"},
        {"sum of an unknown name", k1, "1 + SUMME(@ABCDEF@)", false, false, "1 + Error (parameter of function)"},
        {"sum of a bracketed argument", k1, "SUMME((@WOHNFL@))", false, false, "Error (parameter of function))"},
        {"sum without brackets", k1, "SUMME @WOHNFL@", false, false, "Error"},
        {"a word inside a name", k1, "@SUMME1@ + 1", false, false, "Error"},
        {"total of a cost within a share", Kontext(3, 10003), "GESAMT(@HEIZKO@)", true, true, "1000,00"},
        {"total of a constant", k1, "GESAMT(@WOHNFL@)", false, false, "50"},
        {"total of an unknown name", k1, "2 * GESAMT(@WOHNFX@)", false, false,
         "2 * Error (Variable @WOHNFX@ not found)"},
        {"totals first, then sums", k1, "GESAMT(@HEIZKO@) + SUMME(@WOHNFL@) + GESAMT(@WASSKO@)", false, true,
         "1000,00 + (200) + 200,00"},
        {"whatever stands between word and bracket goes", k1, "GESAMTX (@WOHNFL@)", false, false, "50"},
        {"a text value bringing a call does not loop", k1, "GESAMT(@LAGE00@) + 1", false, false, "Error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.ErsetzeFunktionen(c.formel, c.kontext, c.anteil, c.betrag), c.expected) << c.name;
}

TEST_P(StatementFunctions, SumTermsWrittenOut) {
    // Terms that are not plain numbers stay written out, joined as the sum function joins them.
    Konstante("w12", "c1", "e2", 71);
    EXPECT_EQ(engine.BerechneFunktionSumme("@WOHNFL@", Kontext(1, 10001), false, false),
              "(50 + Error (Constant @WOHNFL@ not found) + 80)");
    EXPECT_EQ(engine.BerechneFunktionSumme("@WOHNFL@", Kontext(77, 10001), false, false), "()")
        << "a unit that names no property has no units to sum over";
}

TEST_P(StatementFunctions, FunctionsInsideSumsAndLines) {
    Funktion("f5", "FLSUMM", "SUMME(@WOHNFL@)");
    Schluessel(Formeln("v1", "@flsumm@", "@wohnfl@", "gesamt(@heizko@)", "@HEIZKO@ * @WOHNFL@ / summe(@WOHNFL@)"));
    auto zeile = SchluesselZeile("v1");
    const auto k1 = Kontext(1, 10001);
    bool fehler = false;
    std::string t1, t2, t3, t4;
    EXPECT_EQ(engine.BerechneUmlageGesamt(*zeile, k1, fehler, t1), 200);
    EXPECT_EQ(engine.BerechneUmlageAnteilig(*zeile, k1, fehler, t2), 50);
    EXPECT_EQ(engine.BerechneBetragGesamt(*zeile, k1, fehler, t3), 100000);
    std::int64_t anteil = 0, steuer = 0, satz = 0, konto = 0, kst = 0;
    std::string schluessel;
    engine.BerechneBetragAnteilig(*zeile, k1, anteil, steuer, satz, schluessel, konto, kst, fehler, t4);
    EXPECT_EQ(anteil, 25000);
    EXPECT_FALSE(fehler) << t1 << t2 << t3 << t4;
}

ENGINE_TEST(StatementFunctions);

} // namespace
} // namespace enginetest
