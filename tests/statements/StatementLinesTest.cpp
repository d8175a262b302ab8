// One allocation-key line evaluated for one occupant: the two bases rounded to the line's decimals, the
// total amount, and the share amount split into net and tax, or taken gross, with its account and cost
// centre; the error flag and error texts of every way a formula can fail.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "statements/AbrechnungBerechnen.h"

namespace enginetest {
namespace {

class StatementLines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o1", 1);
        Einheit("e1", 1001, 1);
        Konto("netto", 10001, 1);
        Konto("brutto", 10002, 2);
        Nutzer("n1", "e1", "netto", D(2020, 1, 1), std::nullopt);
        Steuer("s1", "V19", 1900);
        Steuer("s2", "V7", 700);
        Steuer("s3", "V10", 1000);
        Steuer("s4", "DOPPEL", 1900);
        Steuer("s5", "DOPPEL", 700);
        Steuer("s6", "X200", 20000);
        Definition("Konstanten", "c1", "WOHNFL", 2);
        Konstante("w1", "c1", "e1", 75.5);
    }

    AbrechnungKontext Kontext(std::int64_t konto) {
        AbrechnungKontext k;
        k.Objekt = 1;
        k.Einheit = 1001;
        k.PersKto = konto;
        k.VonDatum = Date(2023, 1, 1);
        k.BisDatum = Date(2023, 12, 31);
        k.NutzerVon = k.VonDatum;
        k.NutzerBis = k.BisDatum;
        return k;
    }

    AbrechnungBerechnen engine;
};

TEST_P(StatementLines, Bases) {
    const struct {
        const char* name;
        std::string formel;
        std::int64_t nachkomma;
        double wert;
        bool fehler;
        std::string text;
    } cases[] = {
        {"two decimals", "2,346", 2, 2.35, false, ""},
        {"no decimals", "2,346", 0, 2, false, ""},
        {"five decimals leave the value", "2,346", 5, 2.346, false, ""},
        {"negative decimals leave the value", "2,346", -1, 2.346, false, ""},
        {"a half goes away from zero", "-0,125", 2, -0.13, false, ""},
        {"a variable in lower case", "@wohnfl@ * 2", 1, 151, false, ""},
        {"an empty formula", "", 2, 0, false, ""},
        {"an unknown variable", "12 * @ABCDEF@", 2, 0, true, "12 * Error (Variable @ABCDEF@ not found)"},
        {"division by zero", "1 / (2 - 2)", 2, 0, true, "Error (Division by 0)"},
        {"a missing bracket: the evaluator's message", "(1 + 2", 2, 0, true, "*"},
        {"the word Error typed in", "error + 1", 2, 0, true, "ERROR + 1"},
        {"a number beyond any amount", "1" + std::string(400, '0'), 2, 0, true, "Error"},
        {"a base beyond the units of its decimals", "99999999999999999999", 2, 0, true, "Error (Number out of range)"},
    };
    for (const auto& c : cases) {
        auto z = Formeln("v", c.formel, c.formel, "", "");
        z.id = std::string("v") + std::to_string(&c - cases);
        z.nachkomma = c.nachkomma;
        Schluessel(z);
        auto zeile = SchluesselZeile(z.id);
        for (const bool anteil : {false, true}) {
            bool fehler = false;
            std::string text;
            const double wert = anteil ? engine.BerechneUmlageAnteilig(*zeile, Kontext(10001), fehler, text)
                                       : engine.BerechneUmlageGesamt(*zeile, Kontext(10001), fehler, text);
            EXPECT_DOUBLE_EQ(wert, c.wert) << c.name;
            EXPECT_EQ(fehler, c.fehler) << c.name;
            if (c.text == "*")
                EXPECT_FALSE(text.empty()) << c.name;
            else
                EXPECT_EQ(text, c.text) << c.name;
        }
    }
}

TEST_P(StatementLines, ShareAmountNetOrGross) {
    const struct {
        const char* name;
        std::string formel;
        std::string schluessel;
        std::int64_t konto;
        std::int64_t anteil, steuer, satz;
        std::string schluesselAus;
        std::int64_t kontoAus, kostStellAus;
        bool fehler;
        std::string text;
    } cases[] = {
        {"net at 19 %", "10", "V19", 10001, 1000, 190, 1900, "V19", 4000, 10, false, ""},
        {"a cent at 7 % has no tax", "0,01", "V7", 10001, 1, 0, 700, "V7", 4000, 10, false, ""},
        {"half a cent of tax goes up", "0,05", "V10", 10001, 5, 1, 1000, "V10", 4000, 10, false, ""},
        {"negative half goes down", "-0,05", "V10", 10001, -5, -1, 1000, "V10", 4000, 10, false, ""},
        {"negative share, negative tax", "-10", "V19", 10001, -1000, -190, 1900, "V19", 4000, 10, false, ""},
        {"net without tax key", "10", "", 10001, 1000, 0, 0, "", 4000, 10, false, ""},
        {"gross account: no tax, gross targets", "10", "V19", 10002, 1000, 0, 0, "", 4100, 20, false, ""},
        {"unknown account counts as net", "10", "V19", 19999, 1000, 190, 1900, "V19", 4000, 10, false, ""},
        {"tax key not found", "10", "U19", 10001, 0, 0, 0, "U19", 4000, 10, true, "Error (Tax key U19 not found)"},
        {"tax key found twice", "10", "DOPPEL", 10001, 0, 0, 0, "DOPPEL", 4000, 10, true,
         "Error (Tax key DOPPEL not found)"},
        {"tax key not needed by a gross account", "10", "U19", 10002, 1000, 0, 0, "", 4100, 20, false, ""},
        {"division by zero", "10 / 0", "V19", 10001, 0, 0, 1900, "V19", 4000, 10, true, "Error (Division by 0)"},
        {"unknown variable keeps the targets", "@ABCDEF@", "V19", 10001, 0, 0, 1900, "V19", 4000, 10, true,
         "Error (Variable @ABCDEF@ not found)"},
        {"tax beyond 64 bits", "60000000000000000", "X200", 10001, 0, 0, 20000, "X200", 4000, 10, true,
         "Error (Number out of range)"},
        {"an amount beyond 64 bits", "92233720368547758,08", "V19", 10001, 0, 0, 1900, "V19", 4000, 10, true, "Error"},
    };
    for (const auto& c : cases) {
        auto z = Formeln(std::string("s") + std::to_string(&c - cases), "", "", "", c.formel);
        z.steuerSchluessel = c.schluessel;
        Schluessel(z);
        auto zeile = SchluesselZeile(z.id);
        bool fehler = false;
        std::string text;
        std::int64_t anteil = 7, steuer = 7, satz = 7, konto = 7, kostStell = 7;
        std::string schluessel = "x";
        engine.BerechneBetragAnteilig(*zeile, Kontext(c.konto), anteil, steuer, satz, schluessel, konto, kostStell,
                                      fehler, text);
        EXPECT_EQ(anteil, c.anteil) << c.name;
        EXPECT_EQ(steuer, c.steuer) << c.name;
        EXPECT_EQ(satz, c.satz) << c.name;
        EXPECT_EQ(schluessel, c.schluesselAus) << c.name;
        EXPECT_EQ(konto, c.kontoAus) << c.name;
        EXPECT_EQ(kostStell, c.kostStellAus) << c.name;
        EXPECT_EQ(fehler, c.fehler) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_P(StatementLines, OneFlagForTheFourFormulas) {
    auto z = Formeln("v1", "@ABCDEF@", "1", "2", "3");
    Schluessel(z);
    auto zeile = SchluesselZeile("v1");
    const auto k = Kontext(10001);
    bool fehler = false;
    std::string text;
    EXPECT_EQ(engine.BerechneUmlageGesamt(*zeile, k, fehler, text), 0);
    EXPECT_TRUE(fehler);
    EXPECT_EQ(engine.BerechneUmlageAnteilig(*zeile, k, fehler, text), 1);
    EXPECT_EQ(engine.BerechneBetragGesamt(*zeile, k, fehler, text), 200);
    std::int64_t anteil = 0, steuer = 0, satz = 0, konto = 0, kostStell = 0;
    std::string schluessel;
    engine.BerechneBetragAnteilig(*zeile, k, anteil, steuer, satz, schluessel, konto, kostStell, fehler, text);
    EXPECT_EQ(anteil, 300);
    // The later formulas succeeded with the shared text: it is empty, the flag stays set.
    EXPECT_TRUE(fehler);
    EXPECT_EQ(text, "");

    // An empty share formula gives nothing, sets no flag and leaves an earlier text.
    Schluessel(Formeln("v2", "1", "1", "1", ""));
    auto leer = SchluesselZeile("v2");
    fehler = false;
    text = "Error (Division by 0)";
    anteil = steuer = 9;
    engine.BerechneBetragAnteilig(*leer, k, anteil, steuer, satz, schluessel, konto, kostStell, fehler, text);
    EXPECT_EQ(anteil, 0);
    EXPECT_EQ(steuer, 0);
    EXPECT_TRUE(fehler) << "the earlier text counts";
    fehler = false;
    text.clear();
    engine.BerechneBetragAnteilig(*leer, k, anteil, steuer, satz, schluessel, konto, kostStell, fehler, text);
    EXPECT_FALSE(fehler);

    // Accounts the line leaves without value are no accounts.
    Add("VerteilSchluessel", {{"ID", "v3"}, {"BetragAnteil", "1"}});
    auto ohne = SchluesselZeile("v3");
    engine.BerechneBetragAnteilig(*ohne, k, anteil, steuer, satz, schluessel, konto, kostStell, fehler, text);
    EXPECT_EQ(konto, 10000);
    EXPECT_EQ(kostStell, 1000000000);
}

ENGINE_TEST(StatementLines);

} // namespace
} // namespace enginetest
