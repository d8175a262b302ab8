// Statements and plans of a generated property, end to end: every occupant's statement computed with the
// lookup memo of one run, with a memo of its own, and without any memo gives the same positions; the
// shares of a line allocated by area add up to its total; the plan's shares to the planned totals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "EngineFixture.h"
#include "core/StringUtils.h"
#include "statements/AbrechnungBerechnen.h"
#include "statements/WiPlanBerechnen.h"

namespace enginetest {
namespace {

constexpr int kEinheiten = 12;

class EndToEnd : public EngineTest {
protected:
    struct Bewohner {
        std::int64_t einheit, konto;
        bool erster;
    };

    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::mt19937 zufall(4711);
        const auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
        Objekt("o1", 1);
        Objekt("o2", 2);
        Steuer("s1", "V19", 1900);
        Steuer("s2", "V7", 700);
        Definition("Konstanten", "c1", "WOHNFL", 2);
        Definition("Konstanten", "c2", "PERSON", 3);
        Definition("Konstanten", "c3", "FAKTOR", 1);
        Konstante("cf1", "c3", "o1", 1.5);
        Konstante("cf2", "c3", "o2", 2);
        Definition("Texte", "t1", "LAGE00", 2);
        Definition("Kosten", "kk1", "HEIZKO", 1);
        Definition("Kosten", "kk2", "WASSKO", 2);
        Definition("Kosten", "kk3", "MUELLK", 1);
        Definition("Zahlungen", "z1", "VORAUS", 3);
        Definition("Zaehler", "m1", "WASSER", 2);
        Funktion("f1", "ANTFLA", "@WOHNFL@ / SUMME(@WOHNFL@)");
        for (int jahr = 2019; jahr <= 2024; ++jahr) {
            const std::string j = std::to_string(jahr);
            // Net and gross alike, so the shares of net and gross occupants make one total.
            const int heizung = zahl(100000, 900000), muell = zahl(10000, 90000);
            KostenWert("h" + j, "kk1", "o1", D(jahr, 1, 1), D(jahr, 12, 31), heizung, heizung, zahl(1, 50));
            KostenWert("m" + j, "kk3", "o1", D(jahr, 7, 1), D(jahr + 1, 6, 30), muell, muell, 1);
        }
        int n = 0;
        for (int e = 1; e <= kEinheiten; ++e) {
            const std::string eid = "e" + std::to_string(e);
            Einheit(eid, e, 1);
            Konstante("wf" + std::to_string(e), "c1", eid, zahl(300, 1500) / 10.0);
            TextInhalt("tx" + std::to_string(e), "t1", eid, "Floor " + std::to_string(e % 4));
            double stand = zahl(0, 100);
            for (int jahr = 2019; jahr <= 2024; ++jahr) {
                const std::string j = std::to_string(jahr);
                KostenWert("w" + j + eid, "kk2", eid, D(jahr, 1, 1), D(jahr, 12, 31), zahl(1000, 9000),
                           zahl(1000, 9000), zahl(10, 90));
                stand += zahl(10, 200);
                Ablesung("a" + j + eid, "m1", eid, D(jahr, zahl(11, 12), zahl(1, 28)), stand, jahr == 2019,
                         zahl(100, 9000), zahl(100, 9000));
            }
            // One occupant all along, or two who hand over from one day to the next in 2023.
            const bool wechsel = e % 3 == 0;
            const int auszug = zahl(2, 10);
            const std::int64_t konto = 10000 + 2 * e;
            Konto("k" + std::to_string(konto), konto, e % 4 == 0 ? 2 : 1);
            Nutzer("n" + std::to_string(++n), eid, "k" + std::to_string(konto), D(2018, 1, 1),
                   wechsel ? std::optional(D(2023, auszug, 15)) : std::nullopt);
            bewohner.push_back({e, konto, true});
            Konstante("p" + std::to_string(konto), "c2", "k" + std::to_string(konto), zahl(1, 5));
            for (int m = 1; m <= 12; ++m)
                Zahlung("zb" + std::to_string(konto) + "_" + std::to_string(m), "z1", "k" + std::to_string(konto),
                        D(2023, m, 1), D(2023, m, 28), 15000, 17850);
            if (wechsel) {
                const std::int64_t neu = konto + 1;
                Konto("k" + std::to_string(neu), neu);
                Nutzer("n" + std::to_string(++n), eid, "k" + std::to_string(neu), D(2023, auszug, 16), std::nullopt);
                bewohner.push_back({e, neu, false});
                Konstante("p" + std::to_string(neu), "c2", "k" + std::to_string(neu), zahl(1, 5));
            }
        }
        const auto linie = [&](const std::string& id, const std::string& abschnitt, const std::string& text,
                               const std::string& ug, const std::string& ua, const std::string& bg,
                               const std::string& ba, const std::string& steuer, std::int64_t plan) {
            auto z = Formeln(id, ug, ua, bg, ba);
            z.abschnitt = abschnitt;
            z.text = text;
            z.steuerSchluessel = steuer;
            z.wirtschaftsplan = plan;
            Schluessel(z);
        };
        linie("v1", "1 Heating", "Heating by area, @LAGE00@", "SUMME(@WOHNFL@)", "@WOHNFL@", "@HEIZKO@",
              "@HEIZKO@ * @ANTFLA@", "V19", 1200000);
        linie("v2", "1 Heating", "Water by reading", "@WASSERC@", "@WASSERC@", "@WASSERA@", "@WASSERA@", "V7", 0);
        linie("v3", "2 Waste", "Waste by persons", "SUMME(@PERSON@)", "@PERSON@", "@MUELLK@",
              "GESAMT(@MUELLK@) * @PERSON@ / SUMME(@PERSON@)", "", 300000);
        linie("v4", "2 Waste", "Water of the unit", "@WASSKO@", "@WASSKO@", "@WASSKO@", "@WASSKO@ * @FAKTOR@", "V7", 0);
        linie("v5", "3 Prepayments", "Prepayments", "", "1", "", "@VORAUS@", "", 0);
        linie("v6", "3 Prepayments", "Broken line", "@NIXDA0@", "1", "", "1 / 0", "", 5000);
    }

    FakeAbrechnung Abrechnung(const Bewohner& b) {
        FakeAbrechnung f;
        f.eingaben = {"1", "2023", "12", "2023", std::to_string(b.konto), std::to_string(b.einheit), "1"};
        EXPECT_TRUE(engine.ErstelleListeBerechnen(f)) << (f.meldungen.empty() ? "" : f.meldungen[0]);
        return f;
    }

    static std::vector<std::string> Alles(const FakeAbrechnung& f) {
        auto bild = f.liste.Bild(14);
        for (std::size_t r = 0; r < bild.size(); ++r)
            bild[r] += std::string("|") + (f.liste.Haken(static_cast<int>(r), 11) ? "E" : "-") +
                       (f.liste.Haken(static_cast<int>(r), 14) ? "S" : "-");
        bild.push_back(f.netto + "/" + f.mwst + "/" + f.brutto);
        for (std::size_t i = 0; i < f.SteuerSaetze.size(); ++i)
            bild.push_back(std::to_string(f.SteuerSaetze[i]) + ":" + std::to_string(f.NettoBetraege[i]) + ":" +
                           std::to_string(f.SteuerBetraege[i]));
        return bild;
    }

    AbrechnungBerechnen engine;
    std::vector<Bewohner> bewohner;
};

TEST_P(EndToEnd, StatementsWithAndWithoutTheMemoAgree) {
    std::vector<std::vector<std::string>> einzeln, ohne, lauf;
    for (const auto& b : bewohner)
        einzeln.push_back(Alles(Abrechnung(b)));
    std::int64_t abfragenOhne = 0, abfragenImLauf = 0;
    {
        AbrechnungBerechnen::Lauf ohneMemo(engine, false);
        for (const auto& b : bewohner)
            ohne.push_back(Alles(Abrechnung(b)));
        abfragenOhne = ohneMemo.Memo().Abfragen();
    }
    {
        AbrechnungBerechnen::Lauf einLauf(engine);
        for (const auto& b : bewohner)
            lauf.push_back(Alles(Abrechnung(b)));
        abfragenImLauf = einLauf.Memo().Abfragen();
    }
    ASSERT_EQ(einzeln.size(), bewohner.size());
    for (std::size_t i = 0; i < bewohner.size(); ++i) {
        EXPECT_EQ(einzeln[i], ohne[i]) << "occupant " << bewohner[i].konto;
        EXPECT_EQ(einzeln[i], lauf[i]) << "occupant " << bewohner[i].konto;
    }
    // The first occupant's statement as a whole: the sections, their subtotals, the broken line in error.
    const auto& erste = einzeln.front();
    ASSERT_GE(erste.size(), 11u);
    EXPECT_NE(erste[0].find("|Heating by area, Floor 1|"), std::string::npos) << erste[0];
    EXPECT_NE(erste[2].find("|Subtotal:|"), std::string::npos) << erste[2];
    EXPECT_EQ(erste[3].substr(erste[3].size() - 3), "|-S") << erste[3];
    EXPECT_NE(erste[8].find("Error (Variable @NIXDA0@ not found)"), std::string::npos) << erste[8];
    EXPECT_EQ(erste[8].substr(erste[8].size() - 3), "|E-") << erste[8];
    // One run reads each thing once for all statements.
    EXPECT_LT(abfragenImLauf * 10, abfragenOhne) << abfragenImLauf << " against " << abfragenOhne;
}

TEST_P(EndToEnd, AllocatedSharesAddUpToTheTotal) {
    // The heating goes by area and by the occupants' time: the occupants who hand a unit over share its
    // part by their days, so all shares make the total up to the rounding of each share.
    AbrechnungBerechnen::Lauf lauf(engine);
    std::int64_t heizung = 0, heizungGesamt = 0, muell = 0, muellGesamt = 0;
    for (const auto& b : bewohner) {
        const auto f = Abrechnung(b);
        for (int r = 0; r < f.liste.Anzahl(); ++r) {
            const std::string text = f.liste.Text(r, 1);
            if (text.rfind("Heating by area", 0) == 0) {
                heizungGesamt = StringUtils::Text2Betrag(f.liste.Text(r, 5));
                heizung += StringUtils::Text2Betrag(f.liste.Text(r, 6));
            }
            if (text == "Waste by persons") {
                muellGesamt = StringUtils::Text2Betrag(f.liste.Text(r, 5));
                muell += StringUtils::Text2Betrag(f.liste.Text(r, 6));
            }
        }
    }
    const auto n = static_cast<std::int64_t>(bewohner.size());
    EXPECT_GT(heizungGesamt, 0);
    EXPECT_LE(std::llabs(heizung - heizungGesamt), 2 * n) << heizung << " of " << heizungGesamt;
    EXPECT_GT(muellGesamt, 0);
    EXPECT_LE(std::llabs(muell - muellGesamt), n) << muell << " of " << muellGesamt;
}

TEST_P(EndToEnd, PlanSharesAddUpToThePlannedTotal) {
    WiPlanBerechnen plan;
    WiPlanBerechnen::Lauf lauf(plan);
    std::int64_t heizung = 0, muell = 0;
    std::vector<std::string> erster;
    for (const auto& b : bewohner) {
        FakeWiPlan f;
        f.eingaben = {"2024", std::to_string(b.konto), std::to_string(b.einheit), "1"};
        ASSERT_TRUE(plan.ErstelleListeBerechnen(f));
        if (erster.empty())
            erster = f.liste.Bild(5);
        for (int r = 0; r < f.liste.Anzahl(); ++r) {
            const std::string text = f.liste.Text(r, 1);
            // The plan weighs no one by time: each unit's part goes to whoever holds it.
            if (text.rfind("Heating by area", 0) == 0 && b.erster)
                heizung += StringUtils::Text2Betrag(f.liste.Text(r, 5));
            if (text == "Waste by persons")
                muell += StringUtils::Text2Betrag(f.liste.Text(r, 5));
        }
    }
    EXPECT_LE(std::llabs(heizung - 1200000), kEinheiten);
    EXPECT_LE(std::llabs(muell - 300000), static_cast<std::int64_t>(bewohner.size()));
    // A line whose bases fail is shown in error; so is a share base without total base.
    EXPECT_NE(std::find(erster.begin(), erster.end(),
                        "3|Broken line|Error (Variable @NIXDA0@ not found)|1,00|50,00|Error (Division by 0)"),
              erster.end());
    EXPECT_NE(std::find(erster.begin(), erster.end(), "4|Prepayments|0,00|1,00|0,00|Error (Division by 0)"),
              erster.end());

    // The same plan without memo.
    WiPlanBerechnen::Lauf ohne(plan, false);
    FakeWiPlan a, b;
    a.eingaben = b.eingaben = {"2024", std::to_string(bewohner[2].konto), std::to_string(bewohner[2].einheit), "1"};
    ASSERT_TRUE(plan.ErstelleListeBerechnen(a));
    WiPlanBerechnen frisch;
    ASSERT_TRUE(frisch.ErstelleListeBerechnen(b));
    EXPECT_EQ(a.liste.Bild(10), b.liste.Bild(10));
    EXPECT_EQ(a.summe, b.summe);
}

ENGINE_TEST(EndToEnd);

} // namespace
} // namespace enginetest
