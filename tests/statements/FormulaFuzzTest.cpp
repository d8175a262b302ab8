// Formulas and texts as users and imports bring them, at random: unknown names, unpaired "@" and
// brackets, function words without calls, "Error" typed in, division by zero, huge numbers, functions
// that name each other. Every one ends as a value or as a row in error with its text, never as an
// exception, a hang or a crash.

#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"
#include "core/DBInterface.h"
#include "statements/AbrechnungBerechnen.h"
#include "statements/WiPlanBerechnen.h"

namespace enginetest {
namespace {

class FormulaFuzz : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o1", 1);
        for (int e = 1; e <= 6; ++e) {
            const std::string eid = "e" + std::to_string(e);
            Einheit(eid, e, 1);
            Konto("k" + std::to_string(e), 10000 + e, e % 2 ? 1 : 2);
            Nutzer("n" + std::to_string(e), eid, "k" + std::to_string(e), D(2020, 1, 1), std::nullopt);
        }
        Definition("Konstanten", "c1", "WOHNFL", 2);
        for (int e = 1; e <= 6; ++e)
            Konstante("w" + std::to_string(e), "c1", "e" + std::to_string(e), e * 10.5);
        Definition("Texte", "t1", "LAGE00", 2);
        TextInhalt("ti1", "t1", "e1", "SUMME(@LAGE00@) GESAMT(@LAGE00@) @@ @");
        Definition("Kosten", "kk1", "HEIZKO", 1);
        KostenWert("kw1", "kk1", "o1", D(2023, 1, 1), D(2023, 12, 31), 9223372036854775807LL, 100, 1e308);
        Definition("Zahlungen", "z1", "VORAUS", 3);
        Zahlung("zb1", "z1", "k1", D(2023, 1, 1), D(2023, 12, 31), -9223372036854775807LL - 1, 5);
        Definition("Zaehler", "m1", "WASSER", 2);
        Ablesung("a1", "m1", "e1", D(2022, 12, 31), -1e308);
        Ablesung("a2", "m1", "e1", D(2023, 12, 31), 1e308, false, 9223372036854775807LL, 1);
        Funktion("f1", "FUNK01", "SUMME(@WOHNFL@) / @FUNK02@");
        Funktion("f2", "FUNK02", "@FUNK01@ + GESAMT(");
        Funktion("f3", "FUNK03", "@FUNK03@@FUNK03@");
        Steuer("s1", "V19", 1900);
    }

    std::string Formel(std::mt19937_64& zufall) {
        static const std::vector<std::string> teile = {
            "1",
            "0",
            "12,5",
            "0,001",
            "99999999999999999999",
            "1" + std::string(40, '9'),
            " + ",
            " - ",
            " * ",
            " / ",
            "(",
            ")",
            "@WOHNFL@",
            "@wohnfl@",
            "@HEIZKO@",
            "@VORAUS@",
            "@WASSERA@",
            "@WASSERR@",
            "@WASSERC@",
            "@LAGE00@",
            "@XYZ@",
            "@",
            "@@",
            "SUMME(",
            "GESAMT(",
            "summe(@WOHNFL@)",
            "GESAMT(@HEIZKO@)",
            "SUMME(@VORAUS@)",
            "Error",
            "@FUNK01@",
            "@FUNK03@",
            "ä",
            "€",
            " ",
            "\t",
            "%",
            "--",
            "1 / 0",
            "SUMME",
            "((((",
            "))))",
            "-",
        };
        std::uniform_int_distribution<std::size_t> welcher(0, teile.size() - 1), laenge(0, 24);
        std::string f;
        for (std::size_t n = laenge(zufall); n > 0; --n)
            f += teile[welcher(zufall)];
        return f;
    }
};

TEST_P(FormulaFuzz, EveryFormulaEndsAsAValueOrARowInError) {
    std::mt19937_64 zufall(20240611);
    constexpr int kZeilen = 150;
    for (int i = 0; i < kZeilen; ++i) {
        auto z = Formeln("v" + std::to_string(i), Formel(zufall), Formel(zufall), Formel(zufall), Formel(zufall));
        z.text = Formel(zufall);
        z.abschnitt = std::to_string(i % 7);
        z.steuerSchluessel = i % 3 ? "V19" : "";
        z.nachkomma = static_cast<std::int64_t>(i % 9) - 2;
        z.wirtschaftsplan = i % 5 ? 100000 : 9223372036854775807LL;
        Schluessel(z);
    }
    AbrechnungBerechnen engine;
    AbrechnungBerechnen::Lauf lauf(engine);
    auto zeilen = DBInterface::DBSelVerteilSchluessel();
    ASSERT_TRUE(zeilen);
    for (std::int64_t konto : {10001, 10002}) {
        AbrechnungKontext k;
        k.Objekt = 1;
        k.Einheit = konto - 10000;
        k.PersKto = konto;
        k.VonDatum = Date(2023, 1, 1);
        k.BisDatum = Date(2023, 12, 31);
        k.NutzerVon = k.VonDatum;
        k.NutzerBis = k.BisDatum;
        for (zeilen->MoveFirst(); !zeilen->AtEnd(); zeilen->MoveNext()) {
            SCOPED_TRACE(zeilen->StringValue("UmlageGesamt") + " | " + zeilen->StringValue("BetragAnteil"));
            bool fehler = false;
            std::string t1, t2, t3, t4, schluessel;
            std::int64_t anteil = 0, steuer = 0, satz = 0, kto = 0, kst = 0;
            ASSERT_NO_THROW({
                const double g = engine.BerechneUmlageGesamt(*zeilen, k, fehler, t1);
                const double a = engine.BerechneUmlageAnteilig(*zeilen, k, fehler, t2);
                engine.BerechneBetragGesamt(*zeilen, k, fehler, t3);
                engine.BerechneBetragAnteilig(*zeilen, k, anteil, steuer, satz, schluessel, kto, kst, fehler, t4);
                engine.BerechneTexte(zeilen->StringValue("Textfeld"), k);
                EXPECT_TRUE(std::isfinite(g) && std::isfinite(a));
            });
            // A failed formula leaves its text; a row without flag has none.
            const bool texte = !(t1.empty() && t2.empty() && t3.empty() && t4.empty());
            EXPECT_EQ(fehler, texte);
            if (!t4.empty()) {
                EXPECT_EQ(anteil, 0);
            }
        }
        FakeAbrechnung f;
        f.eingaben = {"1", "2023", "12", "2023", std::to_string(konto), std::to_string(k.Einheit), "1"};
        ASSERT_NO_THROW(EXPECT_TRUE(engine.ErstelleListeBerechnen(f)));
        EXPECT_GT(f.liste.Anzahl(), 0);
        for (int r = 0; r < f.liste.Anzahl(); ++r) {
            if (!f.liste.Haken(r, 11))
                continue;
            for (int s : {2, 3, 5, 6})
                EXPECT_FALSE(f.liste.Text(r, s).empty()) << r;
        }
    }
    WiPlanBerechnen plan;
    FakeWiPlan p;
    p.eingaben = {"2024", "10001", "1", "1"};
    ASSERT_NO_THROW(EXPECT_TRUE(plan.ErstelleListeBerechnen(p)));
    EXPECT_GT(p.liste.Anzahl(), 0);
}

TEST_P(FormulaFuzz, LongAndDeepFormulas) {
    std::string lang;
    for (int i = 0; i < 2000; ++i)
        lang += (i ? " + " : "") + std::string(i % 2 ? "@WOHNFL@" : "SUMME(@WOHNFL@)");
    Schluessel(Formeln("v1", lang, std::string(300, '(') + "1" + std::string(300, ')'), "", lang));
    AbrechnungBerechnen engine;
    FakeAbrechnung f;
    f.eingaben = {"1", "2023", "12", "2023", "10001", "1", "1"};
    ASSERT_TRUE(engine.ErstelleListeBerechnen(f));
    ASSERT_EQ(f.liste.Anzahl(), 1);
    // 1000 sums of the six areas (220.5) and 1000 times the unit's own 10.5.
    EXPECT_EQ(f.liste.Text(0, 2), "231000,00");
    EXPECT_EQ(f.liste.Text(0, 3), "1,00");
}

ENGINE_TEST(FormulaFuzz);

} // namespace
} // namespace enginetest
