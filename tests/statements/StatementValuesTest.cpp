// Formula variables of the statement engine and their values: the lookup order of the six kinds, the
// value texts, error texts, levels, and the dated values of costs, prepayments and meters over a period,
// time-weighted, net or gross, and with the occupant's own share.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "statements/AbrechnungBerechnen.h"

namespace enginetest {
namespace {

// Property 1 with units 1001 to 1003, property 2 with unit 2001. Account 10001 (net) lives in unit 1001
// all along; 10002 (gross) in 1002; 10003 moved into 1003 on 1 July 2023 after 10004 moved out.
class StatementValues : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o1", 1);
        Objekt("o2", 2);
        Einheit("e1", 1001, 1);
        Einheit("e2", 1002, 1);
        Einheit("e3", 1003, 1);
        Einheit("e4", 2001, 2);
        Konto("k1", 10001);
        Konto("k2", 10002, 2);
        Konto("k3", 10003);
        Konto("k4", 10004);
        Nutzer("n1", "e1", "k1", D(2020, 1, 1), std::nullopt);
        Nutzer("n2", "e2", "k2", std::nullopt, std::nullopt);
        Nutzer("n3", "e3", "k4", D(2020, 1, 1), D(2023, 6, 30));
        Nutzer("n4", "e3", "k3", D(2023, 7, 1), std::nullopt);

        Definition("Texte", "t1", "LAGE00", 2);
        TextInhalt("ti1", "t1", "e1", "North side");
        TextInhalt("ti2", "t1", "e2", "@WOHNFL@ Error");
        Definition("Konstanten", "c1", "WOHNFL", 2);
        Konstante("cw1", "c1", "e1", 75.5);
        Konstante("cw2", "c1", "e2", 60);
        Konstante("cw3", "c1", "e3", 80);
        Definition("Konstanten", "c2", "PERSON", 3);
        Konstante("cw4", "c2", "k1", 2);
        Konstante("cw5", "c2", "k2", 1);
        Definition("Konstanten", "c3", "ANTEIL", 1);
        Konstante("cw6", "c3", "o1", 1000);
        Definition("Konstanten", "c4", "DRITTE", 2);
        Konstante("cw7", "c4", "e1", 1.0 / 3.0);
        Definition("Konstanten", "c5", "NULLWE", 2);
        Konstante("cw8", "c5", "e1", 0);
        Definition("Konstanten", "c6", "NEGATI", 2);
        Konstante("cw9", "c6", "e1", -3);
        Definition("Konstanten", "c7", "LEER00", 2);
        Definition("Konstanten", "c8", "DOPPEL", 2);
        Konstante("cw10", "c8", "e1", 1);
        Konstante("cw11", "c8", "e1", 2);
        // Data written around the editors' checks: a name that two kinds share, two constants of one name.
        Definition("Texte", "t2", "KOLLIS", 2);
        TextInhalt("ti3", "t2", "e1", "text wins");
        Definition("Konstanten", "c9", "KOLLIS", 2);
        Konstante("cw12", "c9", "e1", 5);
        Add("Konstanten", {{"ID", "10"}, {"Name", "ZWEIDE"}, {"Ebene", 2LL}});
        Add("Konstanten", {{"ID", "9"}, {"Name", "ZWEIDE"}, {"Ebene", 2LL}});
        Konstante("cw13", "10", "e1", 10);
        Konstante("cw14", "9", "e1", 9);
        Definition("Texte", "t3", "TEXTZW", 2);
        Definition("Texte", "t4", "TEXTZW", 2);
        TextInhalt("ti4", "t3", "e1", "one of two");

        Definition("Kosten", "kk1", "HEIZKO", 1);
        KostenWert("kw1", "kk1", "o1", D(2022, 7, 1), D(2023, 6, 30), 36500, 43435, 10);
        KostenWert("kw2", "kk1", "o1", D(2023, 7, 1), D(2023, 12, 31), 18400, 21896, 5);
        KostenWert("kw3", "kk1", "o1", D(2021, 1, 1), D(2022, 12, 31), 99900, 99900, 99);
        Definition("Kosten", "kk2", "GRUNDS", 1);
        KostenWert("kw4", "kk2", "o1", D(2020, 1, 1), std::nullopt, 12000, 12000, 1);
        Definition("Kosten", "kk3", "ZWEIKO", 1);
        Definition("Kosten", "kk4", "ZWEIKO", 1);
        Definition("Kosten", "kk5", "HALBCE", 2);
        // Each half a cent within the period: rounded row by row, 1 + 1.
        KostenWert("kw5", "kk5", "e1", D(2023, 7, 2), D(2024, 7, 1), 1, 1, 1);
        KostenWert("kw6", "kk5", "e1", D(2023, 7, 2), D(2024, 7, 1), 1, 1, 1);

        Definition("Zahlungen", "z1", "VORAUS", 3);
        for (int m = 1; m <= 12; ++m)
            Zahlung("zb" + std::to_string(m), "z1", "k1", D(2023, m, 1), D(2023, m, m == 2 ? 28 : 30), 10000, 11900);
        Zahlung("zb13", "z1", "k1", D(2024, 1, 1), D(2024, 1, 31), 10000, 11900);

        Definition("Zaehler", "m1", "WASSER", 2);
        Ablesung("a1", "m1", "e1", D(2022, 12, 31), 1000, true);
        Ablesung("a2", "m1", "e1", D(2023, 12, 31), 1500, false, 5000, 5950);
        Definition("Zaehler", "m2", "STROM0", 2);
        Ablesung("a3", "m2", "e1", D(2022, 12, 31), 1000);
        Ablesung("a4", "m2", "e1", D(2024, 6, 30), 1730, false, 54600, 54600);
        Ablesung("a5", "m2", "e1", D(2024, 12, 31), 9999);
        Definition("Konstanten", "c10", "WASSERZ", 2);
        Konstante("cw15", "c10", "e1", 7);
        Definition("Zaehler", "m3", "LEERZA", 2);
        Definition("Zahlungen", "z2", "ZWEIZA", 1);
        Definition("Zahlungen", "z3", "ZWEIZA", 1);
        Definition("Zaehler", "m4", "ZWEIZ0", 1);
        Definition("Zaehler", "m5", "ZWEIZ0", 1);
        Definition("Kosten", "kk6", "RIESIG", 1);
        KostenWert("kw7", "kk6", "o1", D(2023, 1, 1), D(2023, 12, 31), 4611686018427387904LL, 1, 1);
        KostenWert("kw8", "kk6", "o1", D(2023, 1, 1), D(2023, 12, 31), 4611686018427387904LL, 1, 1);
    }

    AbrechnungKontext Kontext(std::int64_t einheit, std::int64_t konto) {
        AbrechnungKontext k;
        k.Einheit = einheit;
        k.Objekt = einheit / 1000;
        k.PersKto = konto;
        k.VonDatum = Date(2023, 1, 1);
        k.BisDatum = Date(2023, 12, 31);
        engine.GetNutzerZeiten(konto, einheit, k.VonDatum, k.BisDatum, k.NutzerVon, k.NutzerBis);
        return k;
    }

    AbrechnungBerechnen engine;
};

TEST_P(StatementValues, VariablesAndTheirTexts) {
    const auto k1 = Kontext(1001, 10001);
    const auto k2 = Kontext(1002, 10002);
    const auto k3 = Kontext(1003, 10003);
    const struct {
        const char* name;
        AbrechnungKontext kontext;
        std::string formel;
        bool anteil, betrag;
        std::string expected;
    } cases[] = {
        {"empty formula", k1, "", false, false, ""},
        {"no variable", k1, "12 * 3", false, false, "12 * 3"},
        {"text field", k1, "@LAGE00@", false, false, "North side"},
        {"text inserted unchanged and not scanned again", k2, "@LAGE00@", false, false, "@WOHNFL@ Error"},
        {"unit constant", k1, "@WOHNFL@ * 2", false, false, "75,5 * 2"},
        {"account constant", k1, "@PERSON@", false, false, "2"},
        {"property constant for an occupant", k1, "@ANTEIL@", false, false, "1000"},
        {"a third, five decimals", k1, "@DRITTE@", false, false, "0,33333"},
        {"zero", k1, "@NULLWE@", false, false, "0"},
        {"negative", k1, "@NEGATI@", false, false, "-3"},
        {"constant without value", k1, "@LEER00@", false, false, "Error (Constant @LEER00@ not found)"},
        {"constant with two values", k1, "@DOPPEL@", false, false, "Error (Constant @DOPPEL@ not found)"},
        {"unit constant of a unit that has none", k2, "@DRITTE@", false, false, "Error (Constant @DRITTE@ not found)"},
        {"account constant without account", Kontext(1003, 100000), "@PERSON@", false, false,
         "Error (Constant @PERSON@ not found)"},
        {"text field without content", k2, "@KOLLIS@", false, false, "Error (Text @KOLLIS@ not found)"},
        {"the text field decides a shared name", k1, "@KOLLIS@", false, false, "text wins"},
        {"two constants of a name: the first by ID as a number", k1, "@ZWEIDE@", false, false, "9"},
        {"two text fields of a name", k1, "@TEXTZW@", false, false, "Error (Text @TEXTZW@ not found)"},
        {"unknown name, the rest still replaced", k1, "12 * @ABCDEF@ + @PERSON@", false, false,
         "12 * Error (Variable @ABCDEF@ not found) + 2"},
        {"two at signs are one", k1, "5@@", false, false, "5@"},
        {"an unpaired at sign takes the rest", k1, "5 + @WOHN", false, false, "5 + Error (Variable @WOHN@ not found)"},
        {"an at sign at the end", k1, "5@", false, false, "5Error (Variable @@ not found)"},
        {"names are compared exactly", k1, "@wohnfl@", false, false, "Error (Variable @wohnfl@ not found)"},
        {"a constant of seven characters before the meter", k1, "@WASSERZ@", false, false, "7"},
        {"meter consumption", k1, "@WASSERC@", false, false, "500"},
        {"meter without mode letter", k1, "@WASSER@", false, false, "500"},
        {"meter with a letter of no mode", k1, "@WASSERX@", false, false, "500"},
        {"meter reading", k1, "@WASSERR@", false, false, "1500"},
        {"meter amount", k1, "@WASSERA@", false, false, "50,00"},
        {"characters after the seventh are ignored", k1, "@WASSERRXYZ@", false, false, "1500"},
        {"meter without readings", k1, "@LEERZAC@ @LEERZAR@ @LEERZAA@", false, false, "0 0 0,00"},
        {"cost amount over the period", k1, "@HEIZKO@", false, true, "365,00"},
        {"cost quantity over the period", k1, "@HEIZKO@", false, false, "9,9589"},
        {"cost gross for a gross account", k2, "@HEIZKO@", false, true, "434,35"},
        {"cost without end date counts in full", k1, "@GRUNDS@", false, true, "120,00"},
        {"occupant's share of a cost, moved in on 1 July", k3, "@HEIZKO@", true, true, "184,00"},
        {"whole cost whatever the occupant", k3, "@HEIZKO@", false, true, "365,00"},
        {"two cost kinds of one name", k1, "@ZWEIKO@", false, true, "Error (Variable @ZWEIKO@ not found)"},
        {"each value row rounded by itself", k1, "@HALBCE@", false, true, "0,02"},
        {"two prepayment kinds of one name", k1, "@ZWEIZA@", false, true, "Error (Variable @ZWEIZA@ not found)"},
        {"two meters of one name", k1, "@ZWEIZ0C@", false, false, "Error (Variable @ZWEIZ0C@ not found)"},
        {"money beyond 64 bits", k1, "@RIESIG@", false, true, "Error (Number out of range)"},
        {"prepayments of the period, negative", k1, "@VORAUS@", false, true, "-1200,00"},
        {"prepayments of no account", Kontext(1001, 100000), "@VORAUS@", false, true, "0,00"},
        {"meter over a year and a half", k1, "@STROM0C@ / @STROM0R@ / @STROM0A@", false, false,
         "486,66667 / 1730 / 364,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.ErsetzeVariablen(c.formel, c.kontext, c.anteil, c.betrag), c.expected) << c.name;
}

TEST_P(StatementValues, Levels) {
    const struct {
        std::string variable;
        std::int64_t ebene;
    } cases[] = {{"@WOHNFL@", 2},  {"@ANTEIL@", 1}, {"@PERSON@", 3}, {"@HEIZKO@", 1}, {"@VORAUS@", 3},
                 {"@WASSERR@", 2}, {"@WASSER@", 2}, {"@LAGE00@", 0}, {"@ABCDEF@", 0}, {"@@", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(engine.GetEbene(c.variable), c.ebene) << c.variable;
}

TEST_P(StatementValues, OccupancyWithinThePeriod) {
    Konto("k5", 10005);
    Nutzer("n5", "e4", "k5", D(2023, 1, 1), D(2023, 3, 31));
    Nutzer("n6", "e4", "k5", D(2023, 10, 1), std::nullopt);
    Konto("k6", 10006);
    Nutzer("n7", "e4", "k6", D(2022, 1, 1), D(2023, 1, 1));
    Nutzer("n8", "e2", "k6", D(2023, 3, 15), std::nullopt);
    const struct {
        const char* name;
        std::int64_t konto, einheit;
        Date von, bis;
    } cases[] = {
        {"open end", 10001, 1001, Date(2023, 1, 1), Date(2023, 12, 31)},
        {"moved in during the year", 10003, 1003, Date(2023, 7, 1), Date(2023, 12, 31)},
        {"moved out during the year", 10004, 1003, Date(2023, 1, 1), Date(2023, 6, 30)},
        {"two rows: the gap is not removed from the span", 10005, 2001, Date(2023, 1, 1), Date(2023, 12, 31)},
        {"a row ending on the first day counts that day", 10006, 2001, Date(2023, 1, 1), Date(2023, 1, 1)},
        {"from 15 March", 10006, 1002, Date(2023, 3, 15), Date(2023, 12, 31)},
        {"no row", 10001, 1002, Date(2023, 12, 31), Date(2023, 12, 31)},
        {"unknown account", 19999, 1001, Date(2023, 12, 31), Date(2023, 12, 31)},
    };
    for (const auto& c : cases) {
        Date von, bis;
        engine.GetNutzerZeiten(c.konto, c.einheit, Date(2023, 1, 1), Date(2023, 12, 31), von, bis);
        EXPECT_EQ(von, c.von) << c.name;
        EXPECT_EQ(bis, c.bis) << c.name;
    }
    EXPECT_EQ(engine.GetPersKonto(1003, Date(2023, 8, 1), Date(2023, 8, 31)), 10003);
    EXPECT_EQ(engine.GetPersKonto(1003, Date(2023, 1, 1), Date(2023, 12, 31)), 10004) << "the first row that meets";
    EXPECT_EQ(engine.GetPersKonto(1001, Date(2019, 1, 1), Date(2019, 12, 31)), 100000);
    EXPECT_EQ(engine.GetPersKonto(9999, Date(2023, 1, 1), Date(2023, 12, 31)), 100000);
    // The occupant's factor takes the account's own rows of the unit, not the hull of the span.
    const Date jan(2023, 1, 1), dec(2023, 12, 31);
    EXPECT_DOUBLE_EQ(engine.BerechneNutzerInZeitraum(jan, dec, 2001, 10005, jan, dec, true), (90.0 + 92.0) / 365.0);
    EXPECT_DOUBLE_EQ(engine.BerechneNutzerInZeitraum(jan, dec, 1001, 10003, jan, dec, true), 0);
}

TEST_P(StatementValues, MeterWalk) {
    const auto k1 = Kontext(1001, 10001);
    // Readings before the period only move the base.
    Definition("Zaehler", "m7", "GAS000", 2);
    Ablesung("g1", "m7", "e1", D(2021, 12, 31), 100);
    Ablesung("g2", "m7", "e1", D(2022, 12, 31), 400);
    Ablesung("g3", "m7", "e1", D(2023, 6, 30), 500);
    Ablesung("g4", "m7", "e1", D(2023, 12, 31), 800);
    EXPECT_EQ(engine.ErsetzeVariablen("@GAS000C@|@GAS000R@", k1, false, false), "400|800");
    // A meter exchanged on 30 June: the old meter's last reading closes its span and the new meter's initial
    // reading of the same day starts the next one, whatever their identifiers say.
    Definition("Zaehler", "m8", "GAS001", 2);
    Ablesung("h1", "m8", "e1", D(2022, 12, 31), 400);
    Ablesung("9", "m8", "e1", D(2023, 6, 30), 550);
    Ablesung("1", "m8", "e1", D(2023, 6, 30), 0, true);
    Ablesung("h4", "m8", "e1", D(2023, 12, 31), 300);
    EXPECT_EQ(engine.ErsetzeVariablen("@GAS001C@|@GAS001R@", k1, false, false), "450|300");
    // A reading without date has no place among the others: it never becomes the reading.
    Definition("Zaehler", "m9", "GAS002", 2);
    Ablesung("i1", "m9", "e1", std::nullopt, 100, true);
    Ablesung("i2", "m9", "e1", D(2023, 12, 31), 500);
    EXPECT_EQ(engine.ErsetzeVariablen("@GAS002C@|@GAS002R@", k1, false, false), "0|0");
    // The occupant's share of a consumption: moved in on 1 July, half of an evenly spread year.
    const auto k3 = Kontext(1003, 10003);
    Definition("Zaehler", "m10", "GAS003", 1);
    Ablesung("j1", "m10", "o1", D(2022, 12, 31), 0);
    Ablesung("j2", "m10", "o1", D(2023, 12, 31), 365);
    EXPECT_EQ(engine.ErsetzeVariablen("@GAS003C@", k3, true, false), "184");
    EXPECT_EQ(engine.ErsetzeVariablen("@GAS003C@", k3, false, false), "365");
}

TEST_P(StatementValues, GrossOrNetByTheAccount) {
    EXPECT_FALSE(engine.IsBruttoVerbuchung(10001));
    EXPECT_TRUE(engine.IsBruttoVerbuchung(10002));
    EXPECT_FALSE(engine.IsBruttoVerbuchung(19999));
    Add("Personenkonten", {{"ID", "k2b"}, {"Konto", 10002LL}, {"AbrechnungArt", 2LL}});
    EXPECT_FALSE(engine.IsBruttoVerbuchung(10002)) << "two accounts of one number count as net";
}

ENGINE_TEST(StatementValues);

} // namespace
} // namespace enginetest
