// The positions of the statement window: one row per key line that concerns the occupant, subtotals
// between sections, the sum labels and per-rate sums, and what the window keeps when the computation
// cannot run.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/DBInterface.h"
#include "core/Environment.h"
#include "core/StringUtils.h"
#include "statements/AbrechnungBerechnen.h"

namespace enginetest {
namespace {

using A = PositionsListe::Ausrichtung;

class StatementPositions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o1", 1);
        Objekt("o2", 2);
        Einheit("e1", 1001, 1);
        Konto("k1", 10001);
        Konto("k2", 10002, 2);
        Nutzer("n1", "e1", "k1", D(2020, 1, 1), std::nullopt);
        Nutzer("n2", "e1", "k2", D(2020, 1, 1), std::nullopt);
        Steuer("s1", "V19", 1900);
        Steuer("s2", "V7", 700);
        Definition("Konstanten", "c1", "ANTEIL", 1);
        Konstante("w1", "c1", "o1", 1);
        Konstante("w2", "c1", "o2", 2);
        fenster.eingaben = {"1", "2023", "12", "2023", "10001", "1001", "001"};
    }

    // A line whose share is `anteil` (a position when it is not 0) with a total of ten times as much.
    void Linie(const std::string& id, const std::string& abschnitt, const std::string& text, int anteil,
               const std::string& steuer = "") {
        auto z = Formeln(id, std::to_string(anteil * 10), std::to_string(anteil), std::to_string(anteil * 100),
                         std::to_string(anteil * 10));
        z.abschnitt = abschnitt;
        z.text = text;
        z.steuerSchluessel = steuer;
        Schluessel(z);
    }

    bool Rechne() { return engine.ErstelleListeBerechnen(fenster); }
    std::vector<std::string> Bild() const { return fenster.liste.Bild(6); }
    // Rows marked as subtotal or blank rows (check of cell 14).
    std::vector<int> Markiert() const {
        std::vector<int> out;
        for (int r = 0; r < fenster.liste.Anzahl(); ++r)
            if (fenster.liste.Haken(r, 14))
                out.push_back(r);
        return out;
    }

    AbrechnungBerechnen engine;
    FakeAbrechnung fenster;
};

TEST_P(StatementPositions, SectionsAndSubtotals) {
    using Bilder = std::vector<std::string>;
    const struct {
        const char* name;
        std::vector<std::tuple<std::string, std::string, int>> linien; // section, text, share
        Bilder bild;
        std::vector<int> markiert;
    } cases[] = {
        {"no key lines", {}, {}, {}},
        {"one section: no subtotal",
         {{"A", "a1", 1}, {"A", "a2", 2}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "2|a2|20,00|2,00|0,00%|200,00|20,00"},
         {}},
        {"a line that concerns no one leaves no trace, not even its number",
         {{"A", "a1", 1}, {"A", "a2", 0}, {"A", "a3", 3}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "2|a3|30,00|3,00|0,00%|300,00|30,00"},
         {}},
        {"positions only in the first of two sections",
         {{"A", "a1", 1}, {"B", "b1", 0}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "|Subtotal:||||100,00|10,00", "||||||"},
         {1, 2}},
        {"two sections with positions",
         {{"A", "a1", 1}, {"A", "a2", 2}, {"B", "b1", 4}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "2|a2|20,00|2,00|0,00%|200,00|20,00", "|Subtotal:||||300,00|30,00",
          "||||||", "3|b1|40,00|4,00|0,00%|400,00|40,00", "|Subtotal:||||400,00|40,00"},
         {2, 3, 5}},
        {"three sections, the last without positions",
         {{"A", "a1", 1}, {"B", "b1", 2}, {"C", "c1", 0}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "|Subtotal:||||100,00|10,00", "||||||",
          "2|b1|20,00|2,00|0,00%|200,00|20,00", "|Subtotal:||||200,00|20,00", "||||||"},
         {1, 2, 4, 5}},
        {"a first section without positions: no subtotal at all",
         {{"A", "a1", 0}, {"B", "b1", 2}},
         {"1|b1|20,00|2,00|0,00%|200,00|20,00"},
         {}},
        {"sections are compared exactly",
         {{"A", "a1", 1}, {"a", "a2", 2}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "|Subtotal:||||100,00|10,00", "||||||",
          "2|a2|20,00|2,00|0,00%|200,00|20,00", "|Subtotal:||||200,00|20,00"},
         {1, 2, 4}},
        {"a section whose sums are zero shows empty cells",
         {{"A", "a1", 1}, {"A", "a2", -1}, {"B", "b1", 1}},
         {"1|a1|10,00|1,00|0,00%|100,00|10,00", "2|a2|-10,00|-1,00|0,00%|-100,00|-10,00", "|Subtotal:|||||", "||||||",
          "3|b1|10,00|1,00|0,00%|100,00|10,00", "|Subtotal:||||100,00|10,00"},
         {2, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().Execute("DELETE FROM VerteilSchluessel");
        int n = 0;
        for (const auto& [abschnitt, text, anteil] : c.linien)
            Linie("v" + std::to_string(++n), abschnitt, text, anteil);
        fenster = FakeAbrechnung();
        fenster.eingaben = {"1", "2023", "12", "2023", "10001", "1001", "001"};
        ASSERT_TRUE(Rechne());
        EXPECT_EQ(Bild(), c.bild);
        EXPECT_EQ(Markiert(), c.markiert);
        EXPECT_TRUE(fenster.AbrechPosGeaendert);
        EXPECT_EQ(fenster.dimAufrufe, 1);
    }
    // Without key lines: nothing in the list, only the gross line with zero.
    db().Execute("DELETE FROM VerteilSchluessel");
    fenster = FakeAbrechnung();
    fenster.eingaben = {"1", "2023", "12", "2023", "10001", "1001", "001"};
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(fenster.netto, "");
    EXPECT_EQ(fenster.mwst, "");
    EXPECT_EQ(fenster.brutto, "0,00");
    EXPECT_TRUE(fenster.SteuerSaetze.empty());
}

TEST_P(StatementPositions, CellsOfAPositionRow) {
    auto z = Formeln("v1", "@ANTEIL@ * 1000,5", "2,346", "123456,78", "100");
    z.text = "Heating @ANTEIL@";
    z.steuerSchluessel = "V19";
    z.nachkomma = 2;
    z.umlageEinheit = "m²";
    Schluessel(z);
    fenster.eingaben.Objekt = "002";
    ASSERT_TRUE(Rechne());
    ASSERT_EQ(fenster.liste.Anzahl(), 1);
    const auto& l = fenster.liste;
    // The text takes the property typed in the window; the amounts the property of the unit.
    const std::vector<std::string> erwartet = {"1",      "Heating 2", "1000,50",
                                               "2,35",   "19,00%",    "123 456,78",
                                               "100,00", "4000",      StringUtils::KostStell2Text(10),
                                               "19,00",  "V19",       "",
                                               "m²",     "2",         ""};
    for (int s = 0; s < 15; ++s)
        EXPECT_EQ(l.Text(0, s), erwartet[static_cast<std::size_t>(s)]) << "cell " << s;
    EXPECT_FALSE(l.Haken(0, 11));
    EXPECT_FALSE(l.Haken(0, 14));
    EXPECT_EQ(l.Ausrichten(0, 0), A::Standard);
    EXPECT_EQ(l.Ausrichten(0, 1), A::Links);
    for (int s = 2; s <= 6; ++s)
        EXPECT_EQ(l.Ausrichten(0, s), A::Rechts) << s;
    EXPECT_EQ(fenster.netto, "100,00");
    EXPECT_EQ(fenster.mwst, "19,00");
    EXPECT_EQ(fenster.brutto, "119,00");
    EXPECT_EQ(fenster.SteuerSaetze, std::vector<std::int64_t>{1900});
    EXPECT_EQ(fenster.NettoBetraege, std::vector<std::int64_t>{10000});
    EXPECT_EQ(fenster.SteuerBetraege, std::vector<std::int64_t>{1900});
    EXPECT_EQ(l.schrift, GlobaleDaten::VorEin->GetSchriftArtBildschirm());
    EXPECT_EQ(l.groesse, GlobaleDaten::VorEin->GetSchriftGroesseBildschirm());
}

TEST_P(StatementPositions, SumsPerRateAndLabels) {
    Linie("v1", "A", "a", 1, "V19");
    Linie("v2", "A", "b", 2, "V7");
    Linie("v3", "A", "c", 3, "V19");
    Linie("v4", "A", "d", 4);
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(fenster.SteuerSaetze, (std::vector<std::int64_t>{1900, 700, 0}));
    EXPECT_EQ(fenster.NettoBetraege, (std::vector<std::int64_t>{4000, 2000, 4000}));
    EXPECT_EQ(fenster.SteuerBetraege, (std::vector<std::int64_t>{760, 140, 0}));
    EXPECT_EQ(fenster.netto, "100,00");
    EXPECT_EQ(fenster.mwst, "9,00");
    EXPECT_EQ(fenster.brutto, "109,00");

    // A gross account: rate 0, no tax, only the gross line.
    fenster = FakeAbrechnung();
    fenster.eingaben = {"1", "2023", "12", "2023", "10002", "1001", "001"};
    fenster.liste = FakeListe();
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(fenster.liste.Text(0, 4), "0,00%");
    EXPECT_EQ(fenster.liste.Text(0, 9), "0,00");
    EXPECT_EQ(fenster.liste.Text(0, 7), "4100");
    EXPECT_EQ(fenster.netto, "");
    EXPECT_EQ(fenster.mwst, "");
    EXPECT_EQ(fenster.brutto, "100,00");
    EXPECT_EQ(fenster.SteuerSaetze, std::vector<std::int64_t>{0});
}

TEST_P(StatementPositions, RowsInError) {
    Schluessel(Formeln("v1", "10", "1", "@ABCDEF@", "5"));
    Schluessel(Formeln("v2", "10", "0", "0", "1 / 0"));
    auto z = Formeln("v3", "10", "0", "100", "10");
    z.steuerSchluessel = "U19";
    Schluessel(z);
    Linie("v4", "B", "b", 1);
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(Bild(), (std::vector<std::string>{
                          "1|Position|10,00|1,00|0,00%|Error (Variable @ABCDEF@ not found)|5,00",
                          "2|Position|10,00|0,00|0,00%|0,00|Error (Division by 0)",
                          "3|Position|10,00|0,00|0,00%|100,00|Error (Tax key U19 not found)",
                          // The subtotal leaves out the values an error text replaced.
                          "|Subtotal:||||100,00|5,00",
                          "||||||",
                          "4|b|10,00|1,00|0,00%|100,00|10,00",
                          "|Subtotal:||||100,00|10,00",
                      }));
    for (int r : {0, 1, 2})
        EXPECT_TRUE(fenster.liste.Haken(r, 11)) << r;
    EXPECT_FALSE(fenster.liste.Haken(5, 11));
    EXPECT_EQ(fenster.liste.Text(2, 10), "U19");
    // The totals take the rows' net shares as the operations returned them.
    EXPECT_EQ(fenster.brutto, "15,00");
}

TEST_P(StatementPositions, NothingChangesWhenTheKeyLinesCannotBeRead) {
    Linie("v1", "A", "a", 1);
    fenster.AbrechPosGeaendert = false;
    fenster.SteuerSaetze = {1900};
    fenster.NettoBetraege = {5};
    fenster.SteuerBetraege = {1};
    ASSERT_TRUE(db().Execute("DROP TABLE VerteilSchluessel"));
    EXPECT_FALSE(Rechne());
    // A save after this would erase the stored positions if the flag were set over an empty list.
    EXPECT_FALSE(fenster.AbrechPosGeaendert);
    EXPECT_EQ(fenster.liste.Anzahl(), 0);
    EXPECT_EQ(fenster.netto, "unset");
    EXPECT_EQ(fenster.SteuerSaetze, std::vector<std::int64_t>{1900});
    ASSERT_EQ(fenster.meldungen.size(), 1u);
    EXPECT_NE(fenster.meldungen[0].find("The positions could not be computed: "), std::string::npos);
    EXPECT_EQ(fenster.dimAufrufe, 1);
}

TEST_P(StatementPositions, NothingChangesWhenALookupFails) {
    Linie("v1", "A", "a", 1);
    Schluessel(Formeln("v2", "@ANTEIL@", "1", "1", "1"));
    ASSERT_TRUE(db().Execute("DROP TABLE KonstantenWerte"));
    EXPECT_FALSE(Rechne());
    EXPECT_FALSE(fenster.AbrechPosGeaendert);
    EXPECT_EQ(fenster.liste.Anzahl(), 0) << "no half-built list";
    EXPECT_EQ(fenster.brutto, "unset");
    EXPECT_EQ(fenster.meldungen.size(), 1u);
}

TEST_P(StatementPositions, APeriodThatIsNoneIsRefused) {
    Linie("v1", "A", "a", 1);
    for (const AbrechnungEingaben& e :
         std::vector<AbrechnungEingaben>{{"13", "2023", "12", "2023", "10001", "1001", ""},
                                         {"1", "2023", "0", "2023", "10001", "1001", ""},
                                         {"1", "1715", "12", "2023", "10001", "1001", ""},
                                         {"", "", "", "", "10001", "1001", ""},
                                         {"6", "2023", "5", "2023", "10001", "1001", ""}}) {
        fenster = FakeAbrechnung();
        fenster.eingaben = e;
        EXPECT_FALSE(Rechne()) << e.VonMonat << "/" << e.VonJahr << "-" << e.BisMonat << "/" << e.BisJahr;
        EXPECT_FALSE(fenster.AbrechPosGeaendert);
        EXPECT_EQ(fenster.liste.Anzahl(), 0);
        EXPECT_EQ(fenster.meldungen, std::vector<std::string>{AbrechnungBerechnen::ResFehlerZeitraum()});
    }
}

TEST_P(StatementPositions, OneBuildAtATimeWithInputsReadOnce) {
    Linie("v1", "A", "a", 1);
    Linie("v2", "A", "b", 2);
    // A window whose handler, reached while its positions are computed, asks for them again.
    struct Fenster : FakeAbrechnung {
        AbrechnungBerechnen* engine = nullptr;
        bool nested = true;
        AbrechnungEingaben Eingaben() override {
            const auto e = FakeAbrechnung::Eingaben();
            nested = engine->ErstelleListeBerechnen(*this);
            eingaben.Einheit = "9999";
            return e;
        }
    } f;
    f.engine = &engine;
    f.eingaben = fenster.eingaben;
    int yields = 0;
    Environment::ScopedServices services([&] {
        auto s = Environment::Current();
        s.yield = [&] { ++yields; };
        return s;
    }());
    ASSERT_TRUE(engine.ErstelleListeBerechnen(f));
    EXPECT_FALSE(f.nested) << "the nested build is refused";
    EXPECT_EQ(f.eingabenGelesen, 1);
    EXPECT_EQ(f.liste.Bild(6).size(), 2u) << "a field changed meanwhile does not reach the rows";
    EXPECT_EQ(yields, 0) << "a list build lets no event through";
    EXPECT_FALSE(f.Baut());
}

TEST_P(StatementPositions, EmptyFieldsStandForNone) {
    Schluessel(Formeln("v1", "1", "1", "1", "1"));
    fenster.eingaben = {"1", "2023", "12", "2023", "", "", ""};
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(Bild(), std::vector<std::string>{"1|Position|1,00|1,00|0,00%|1,00|1,00"});
}

ENGINE_TEST(StatementPositions);

} // namespace
} // namespace enginetest
