// The writes behind the constants and text fields on both backends: a new definition fills its level, a
// changed default reaches the values still holding the old one (first row by identifier) and the
// entities without a row, a level change replaces every value, all in one transaction with the name
// checked again; the usage check and the deletion by identifier.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "ledger/StammdatenBasis.h"
#include "property/VariablenSpeichern.h"

namespace {

using VariablenSpeichern::Art;
using VariablenSpeichern::Ergebnis;
using VariablenSpeichern::Werte;

TEST(VariablenZahlTest, ANumberMustReadCompletely) {
    struct Fall {
        const char* text;
        std::optional<double> zahl;
    };
    const Fall faelle[] = {
        {"1,5", 1.5},    {"1.5", 1.5},     {"12", 12},      {"-3", -3},         {",5", 0.5},
        {"0.1234567", 0.1234567},          {"2-5", {}},     {"-", {}},          {".", {}},
        {"1,5,2", {}},   {"abc", {}},      {"1.000,5", {}}, {"", {}},           {" 1", {}},
        {"--1", {}},     {"1e5", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VariablenSpeichern::LeseZahl(f.text), f.zahl) << f.text;
}

TEST(VariablenZahlTest, TheShownTextReadsBackAsTheSameNumber) {
    for (double d : {0.0, 1.5, -2.25, 0.1234567, 1e-7, 123456789.125, 1.0 / 3})
        EXPECT_EQ(VariablenSpeichern::LeseZahl(VariablenSpeichern::ZahlText(d)), d) << d;
    EXPECT_EQ(VariablenSpeichern::ZahlText(2), "2");
    EXPECT_EQ(VariablenSpeichern::ZahlText(1.5), "1,5");
}

class VariablenSpeichernTest : public testsupport::StammdatenBasis {
protected:
    void SetUp() override {
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char* id : {"O1", "O2", "O3"})
            Add("Objekte", {{"ID", id}, {"Nummer", 1}});
        Add("Einheiten", {{"ID", "E1"}, {"Nummer", 1}, {"ObjektNummer", 1}});
        PersKonto("P1", 10001, "Meier");
        PersKonto("P2", 10002, "Schulz");
        Add("Texte", {{"ID", "7"}, {"Name", "LAGE01"}, {"Ebene", 1}});
        Add("Abrechnungen", {{"ID", "A1"}, {"AbrechStatus", 1}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
        ASSERT_TRUE(db().Commit());
    }
    Werte Konstante(const std::string& name, std::int64_t ebene, double vorgabe) {
        Werte w;
        w.name = name;
        w.ebene = ebene;
        w.einheit = "m";
        w.text = "Fläche";
        w.vorgabeZahl = vorgabe;
        return w;
    }
    Werte Neu(Art art, const Werte& w) {
        const auto a = VariablenSpeichern::Speichere(art, w, std::nullopt, false);
        EXPECT_TRUE(a.ok()) << a.meldung;
        const auto g = VariablenSpeichern::Lade(art, w.name);
        EXPECT_TRUE(g.ok());
        return g.werte;
    }
    double ZahlVon(const std::string& konstante, const std::string& objekt) {
        auto rs = db().Select("SELECT Wert FROM KonstantenWerte WHERE Mandant = ? AND KonstantenID = ? AND ObjektID = ? "
                              "ORDER BY LENGTH(ID), ID",
                              {GlobaleDaten::Mandant, konstante, objekt});
        return rs && !rs->AtEnd() ? rs->Field(0).AsDouble() : -999;
    }
};

TEST_P(VariablenSpeichernTest, ANewDefinitionFillsItsLevelAndMarksInOneTransaction) {
    const Werte k = Neu(Art::Konstanten, Konstante("WOHNFL", 1, 2.5));
    EXPECT_EQ(k.einheit, "m");
    EXPECT_EQ(Anzahl("KonstantenWerte", "KonstantenID = ?", {k.id}), 3);
    EXPECT_EQ(ZahlVon(k.id, "O2"), 2.5);
    EXPECT_FALSE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool());
    EXPECT_FALSE(db().InTransaction());

    Werte t;
    t.name = "ANREDE";
    t.ebene = 3;
    t.vorgabeText = "Herr";
    const Werte tt = Neu(Art::Texte, t);
    EXPECT_EQ(Anzahl("TextInhalte", "TextID = ? AND Wert = ?", {tt.id, "Herr"}), 2);
    EXPECT_EQ(CountRows("TextInhalte", testsupport::kClientB), 0) << "the other client is untouched";
}

TEST_P(VariablenSpeichernTest, ATakenOrBadNameIsRefusedAndNothingWritten) {
    EXPECT_EQ(VariablenSpeichern::Speichere(Art::Konstanten, Konstante("lage01", 1, 0), std::nullopt, false).ergebnis,
              Ergebnis::Vergeben);
    EXPECT_EQ(VariablenSpeichern::Speichere(Art::Konstanten, Konstante("AB@CDE", 1, 0), std::nullopt, false).ergebnis,
              Ergebnis::NameUngueltig);
    EXPECT_EQ(Anzahl("Konstanten"), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 0);
}

TEST_P(VariablenSpeichernTest, AChangedDefaultReachesOnlyOldDefaultsAndMissingRows) {
    const Werte alt = Neu(Art::Konstanten, Konstante("WOHNFL", 1, 2));
    // O1 holds an own value; O3 has no row yet; O2 has a second, later row that stays.
    ASSERT_TRUE(db().Execute("UPDATE KonstantenWerte SET Wert = 7 WHERE ObjektID = 'O1'"));
    ASSERT_TRUE(db().Execute("DELETE FROM KonstantenWerte WHERE ObjektID = 'O3'"));
    Add("KonstantenWerte", {{"ID", "99999999999999999999"}, {"KonstantenID", alt.id}, {"ObjektID", "O2"}, {"Wert", 2.0}});
    ASSERT_TRUE(db().Commit());
    Werte neu = alt;
    neu.vorgabeZahl = 3;

    // Not agreed: only the definition changes.
    ASSERT_TRUE(VariablenSpeichern::Speichere(Art::Konstanten, neu, alt, false).ok());
    EXPECT_EQ(ZahlVon(alt.id, "O2"), 2);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = 'O3'"), 0);

    ASSERT_TRUE(VariablenSpeichern::Speichere(Art::Konstanten, neu, alt, true).ok());
    EXPECT_EQ(ZahlVon(alt.id, "O1"), 7);
    EXPECT_EQ(ZahlVon(alt.id, "O2"), 3);
    EXPECT_EQ(ZahlVon(alt.id, "O3"), 3);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ID = ? AND Wert = 2", {"99999999999999999999"}), 1)
        << "only the first row by identifier counts";
}

TEST_P(VariablenSpeichernTest, ALevelChangeReplacesEveryValue) {
    Werte t;
    t.name = "ANREDE";
    t.ebene = 1;
    t.vorgabeText = "x";
    const Werte alt = Neu(Art::Texte, t);
    ASSERT_TRUE(db().Execute("UPDATE TextInhalte SET Wert = 'eigen' WHERE ObjektID = 'O1'"));
    ASSERT_TRUE(db().Commit());
    Werte neu = alt;
    neu.ebene = 3;
    neu.vorgabeText = "Frau";
    ASSERT_TRUE(VariablenSpeichern::Speichere(Art::Texte, neu, alt, false).ok());
    EXPECT_EQ(Anzahl("TextInhalte", "TextID = ?", {alt.id}), 2);
    EXPECT_EQ(Anzahl("TextInhalte", "TextID = ? AND Wert = 'Frau' AND ObjektID IN ('P1', 'P2')", {alt.id}), 2);
    EXPECT_EQ(VariablenSpeichern::Lade(Art::Texte, "ANREDE").werte.ebene, 3);
}

TEST_P(VariablenSpeichernTest, AFailureRollsBackTheWholeSave) {
    const Werte alt = Neu(Art::Konstanten, Konstante("WOHNFL", 1, 2));
    ASSERT_TRUE(db().Execute("ALTER TABLE Einheiten RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    Werte neu = alt;
    neu.ebene = 2;
    const auto a = VariablenSpeichern::Speichere(Art::Konstanten, neu, alt, false);
    EXPECT_EQ(a.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(a.meldung.empty());
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Einheiten"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(VariablenSpeichern::Lade(Art::Konstanten, "WOHNFL").werte.ebene, 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "KonstantenID = ?", {alt.id}), 3);
}

TEST_P(VariablenSpeichernTest, AChangeOfADefinitionGoneMeanwhileWritesNothing) {
    const Werte alt = Neu(Art::Konstanten, Konstante("WOHNFL", 1, 2));
    ASSERT_TRUE(db().Execute("DELETE FROM Konstanten WHERE ID = ?", {alt.id}));
    ASSERT_TRUE(db().Commit());
    Werte neu = alt;
    neu.ebene = 2;
    EXPECT_EQ(VariablenSpeichern::Speichere(Art::Konstanten, neu, alt, true).ergebnis, Ergebnis::NichtMehrDa);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = 'E1'"), 0);
}

TEST_P(VariablenSpeichernTest, UsageOfTheNameStopsTheDeletion) {
    const Werte k = Neu(Art::Konstanten, Konstante("WOHNFL", 1, 2));
    const Werte l = Neu(Art::Konstanten, Konstante("HEIZFL", 1, 2));
    EXPECT_EQ(VariablenSpeichern::Verwendung("WOHNFL"), WriteAction::Verwendung::Frei);
    Add("Funktionen", {{"ID", "F1"}, {"Name", "ANTEIL"}, {"Formel", "@wohnfl@ / 2"}});
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(VariablenSpeichern::Verwendung("WOHNFL"), WriteAction::Verwendung::Benutzt);
    const auto a = VariablenSpeichern::Loesche(Art::Konstanten, {{k.id, k.name}, {l.id, l.name}});
    EXPECT_EQ(a.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(Anzahl("Konstanten"), 2) << "all or nothing";
    EXPECT_EQ(Anzahl("KonstantenWerte"), 6);

    Add("Buchungen", {{"ID", "B1"}, {"Leistung", "HEIZFL"}});
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(VariablenSpeichern::Verwendung("HEIZFL"), WriteAction::Verwendung::Benutzt);
}

TEST_P(VariablenSpeichernTest, DeletionIsByIdentifierWithAllValues) {
    const Werte k = Neu(Art::Konstanten, Konstante("WOHNFL", 1, 2));
    // A same-named row (left by an old import) keeps its own values.
    Add("Konstanten", {{"ID", "55"}, {"Name", "WOHNFL"}, {"Ebene", 1}});
    Add("KonstantenWerte", {{"ID", "56"}, {"KonstantenID", "55"}, {"ObjektID", "O1"}, {"Wert", 1.0}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(VariablenSpeichern::Loesche(Art::Konstanten, {{k.id, k.name}}).ok());
    EXPECT_EQ(Anzahl("Konstanten"), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 1);
    EXPECT_EQ(Anzahl("Konstanten", "ID = '55'"), 1);
}

TEST_P(VariablenSpeichernTest, AFailedUsageQueryCountsAsInUse) {
    ASSERT_TRUE(db().Execute("ALTER TABLE SollStellungen RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(VariablenSpeichern::Verwendung("WOHNFL"), WriteAction::Verwendung::Fehler);
    db().Rollback();
}

} // namespace

INSTANTIATE_BACKENDS(VariablenSpeichernTest);
