// The writes of the formula functions on both backends: a save with its recalculation marks in one
// transaction, the name checked again inside it, a change of a function deleted meanwhile, the usage
// check over allocation keys and other functions, and the deletion by identifier, all or nothing.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "ledger/StammdatenBasis.h"
#include "property/FunktionenSpeichern.h"

namespace {

using FunktionenSpeichern::Eintrag;
using FunktionenSpeichern::Ergebnis;
using FunktionenSpeichern::Verwendung;
using FunktionenSpeichern::Werte;

class FunktionenSpeichernTest : public testsupport::StammdatenBasis {
protected:
    void SetUp() override {
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Konstanten", {{"ID", "1"}, {"Name", "WOHNFL"}});
        Funktion("10", "ANTEIL", "@WOHNFL@ / 100", "Anteil");
        Funktion("11", "DOPPEL", "@anteil@ * 2", "uses ANTEIL in small letters");
        Funktion("12", "FREI01", "1", "");
        Funktion("13", "SELBST", "@SELBST@ + 1", "names itself");
        Add("VerteilSchluessel", {{"ID", "20"}, {"Abschnitt", "1"}, {"UmlageAnteil", "@heizfk@ * 2"}});
        Funktion("14", "HEIZFK", "3", "");
        Add("StandardVerteilSchluessel", {{"ID", "30"}, {"UmlageAnteil", "@FREI01@"}});
        Add("Abrechnungen", {{"ID", "A1"}, {"AbrechStatus", 1}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
        Add("Abrechnungen", {{"ID", "A2"}, {"AbrechStatus", 3}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
        Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2024}, {"BerechnungAktuell", true}});
        ASSERT_TRUE(db().Commit());
    }
    void Funktion(const std::string& id, const std::string& name, const std::string& formel, const std::string& text) {
        Add("Funktionen", {{"ID", id}, {"Name", name}, {"Formel", formel}, {"TextFeld", text}});
    }
    bool Markiert() {
        return !Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool() &&
               !Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool();
    }
};

TEST_P(FunktionenSpeichernTest, InsertStoresExactlyAsTypedAndMarksInOneTransaction) {
    Werte w;
    w.name = "NEU001";
    w.formel = "(@WOHNFL@ + 'x') * \"2\"; DROP TABLE Funktionen";
    w.text = "F\xC3\xBC"
             "r die Stra\xC3\x9F"
             "e";
    const auto a = FunktionenSpeichern::Speichere(w, false);
    ASSERT_TRUE(a.ok()) << a.meldung;
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Anzahl("Funktionen", "Name = ? AND Formel = ? AND TextFeld = ?", {w.name, w.formel, w.text}), 1);
    EXPECT_TRUE(Markiert());
    EXPECT_TRUE(Wert("Abrechnungen", "A2", "BerechnungAktuell").AsBool()) << "a booked statement stays";
    EXPECT_EQ(CountRows("Funktionen", testsupport::kClientB), 5) << "the other client is untouched";

    // The second save of the same name finds it taken inside its transaction; a name in other letters
    // is the same name.
    w.name = "neu001";
    EXPECT_EQ(FunktionenSpeichern::Speichere(w, false).ergebnis, Ergebnis::Vergeben);
    w.name = "WOHNFL";
    EXPECT_EQ(FunktionenSpeichern::Speichere(w, false).ergebnis, Ergebnis::Vergeben);
    w.name = "SUMME1";
    EXPECT_EQ(FunktionenSpeichern::Speichere(w, false).ergebnis, Ergebnis::NameUngueltig);
    EXPECT_EQ(Anzahl("Funktionen"), 6);
    EXPECT_FALSE(db().InTransaction());
}

TEST_P(FunktionenSpeichernTest, AFailedMarkRollsTheRowBack) {
    ASSERT_TRUE(db().Execute("ALTER TABLE Wirtschaftsplan RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    Werte w;
    w.name = "NEU002";
    const auto a = FunktionenSpeichern::Speichere(w, false);
    EXPECT_EQ(a.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(a.meldung.empty());
    EXPECT_EQ(Anzahl("Funktionen", "Name = ?", {"NEU002"}), 0);
    EXPECT_TRUE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool()) << "the statement mark rolled back too";
}

TEST_P(FunktionenSpeichernTest, ChangeKeepsNameAndIdentifierAndRefusesAFunctionDeletedMeanwhile) {
    auto g = FunktionenSpeichern::Lade("ANTEIL");
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.werte.id, "10");
    EXPECT_EQ(g.werte.formel, "@WOHNFL@ / 100");
    Werte w = g.werte;
    w.name = "ANDERS";
    w.formel = "@WOHNFL@ / 50";
    w.text = "neu";
    ASSERT_TRUE(FunktionenSpeichern::Speichere(w, true).ok());
    EXPECT_EQ(Wert("Funktionen", "10", "Name").AsText(), "ANTEIL");
    EXPECT_EQ(Wert("Funktionen", "10", "Formel").AsText(), "@WOHNFL@ / 50");
    EXPECT_EQ(Wert("Funktionen", "10", "TextFeld").AsText(), "neu");
    EXPECT_TRUE(Markiert());

    ASSERT_TRUE(db().Execute("DELETE FROM Funktionen WHERE ID = ?", {"10"}));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(FunktionenSpeichern::Speichere(w, true).ergebnis, Ergebnis::NichtMehrDa);
    EXPECT_EQ(Anzahl("Funktionen", "Name = ?", {"ANTEIL"}), 0) << "nothing written";
    EXPECT_EQ(FunktionenSpeichern::Lade("ANTEIL").ergebnis, Ergebnis::NichtMehrDa);
}

TEST_P(FunktionenSpeichernTest, TwoRowsOfOneNameShowTheFirstByIdentifier) {
    Funktion("9", "ANTEIL", "zweite", "");
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(FunktionenSpeichern::Lade("ANTEIL").werte.id, "10") << "identifiers are texts: \"10\" before \"9\"";
}

TEST_P(FunktionenSpeichernTest, UsageCoversAllocationKeysAndOtherFunctions) {
    const struct {
        std::vector<Eintrag> eintraege;
        std::optional<std::size_t> benutzt;
    } faelle[] = {
        {{{"12", "FREI01"}}, std::nullopt}, // a template names it: no use
        {{{"10", "ANTEIL"}}, 0},            // DOPPEL names it, in small letters
        {{{"10", "ANTEIL"}, {"11", "DOPPEL"}}, std::nullopt},
        {{{"13", "SELBST"}}, std::nullopt},
        {{{"14", "HEIZFK"}}, 0}, // an allocation key names it
        {{{"10", "ANTEIL"}, {"12", "FREI01"}, {"14", "HEIZFK"}}, 2},
    };
    for (const auto& f : faelle) {
        const auto b = FunktionenSpeichern::ErsteBenutzte(f.eintraege);
        ASSERT_EQ(b.has_value(), f.benutzt.has_value()) << f.eintraege.front().name;
        if (b) {
            EXPECT_EQ(b->verwendung, Verwendung::Benutzt);
            EXPECT_EQ(b->index, *f.benutzt);
        }
    }
}

TEST_P(FunktionenSpeichernTest, DeletionByIdentifierAllOrNothing) {
    Funktion("9", "FREI01", "duplicate", "");
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(FunktionenSpeichern::Loesche({{"10", "ANTEIL"}, {"11", "DOPPEL"}, {"12", "FREI01"}}).ok());
    EXPECT_EQ(Anzahl("Funktionen"), 3);
    EXPECT_EQ(Anzahl("Funktionen", "ID = ?", {"9"}), 1) << "the other row of the same name stays";
    EXPECT_FALSE(Markiert()) << "deleting sets no mark";

    // Found in use inside the transaction: the free one before it in the walk is not deleted either.
    const auto a = FunktionenSpeichern::Loesche({{"14", "HEIZFK"}, {"13", "SELBST"}});
    EXPECT_EQ(a.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(a.index, 0u);
    EXPECT_EQ(Anzahl("Funktionen"), 3);
    EXPECT_FALSE(db().InTransaction());
}

TEST_P(FunktionenSpeichernTest, AFailedUsageQueryCountsAsInUse) {
    ASSERT_TRUE(db().Execute("ALTER TABLE VerteilSchluessel RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    const auto b = FunktionenSpeichern::ErsteBenutzte({{"12", "FREI01"}});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->verwendung, Verwendung::Fehler);
    EXPECT_FALSE(b->fehler.empty());
    db().Rollback();
    EXPECT_EQ(FunktionenSpeichern::Loesche({{"12", "FREI01"}}).ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Funktionen", "ID = ?", {"12"}), 1);
}

} // namespace

INSTANTIATE_BACKENDS(FunktionenSpeichernTest);
