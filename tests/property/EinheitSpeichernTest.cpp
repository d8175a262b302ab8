// The writes of the units on both backends: each reference that keeps a unit from being deleted, a
// failed question counting as "used", deletion by identifier with the unit's values and documents and
// the recalculation marks, the copy of a unit's values, the clean-up of an identifier never saved
// (occupancy periods too), and the save with its checks inside the transaction.

#include <gtest/gtest.h>

#include <functional>

#include "core/DBInterfaceStammdaten.h"
#include "ledger/StammdatenBasis.h"
#include "property/EinheitSpeichern.h"

namespace {

using EinheitSpeichern::Ergebnis;
using EinheitSpeichern::Verwendung;

constexpr long long kNummer = 42;

class EinheitSpeichernTest : public testsupport::StammdatenBasis {
public:
    using StammdatenBasis::Add;
    using StammdatenBasis::AddFor;

protected:
    void Einheit(const std::string& id, long long nummer, long long objekt, const std::string& text) {
        Add("Einheiten", {{"ID", id}, {"Nummer", nummer}, {"ObjektNummer", objekt}, {"Textfeld", text}});
    }
    void Objekt(const std::string& id, long long nummer) {
        Add("Objekte", {{"ID", id}, {"Nummer", nummer}, {"Textfeld", "Haus"}});
    }
    Verwendung Von(const std::string& id = "E1", std::int64_t nummer = kNummer) {
        return EinheitSpeichern::EinheitVerwendung({Id(id), nummer});
    }
    void Dokument(const std::string& id, const std::string& mother) {
        Add("Dokumente", {{"ID", id}, {"MotherID", mother}, {"Art", 1}, {"Titel", "t" + id}});
    }
};

constexpr const char* kWerteTabellen[] = {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende",
                                          "ZahlungBetraege"};

TEST(EinheitNummer, ExactlyFourDigits) {
    const struct {
        const char* text;
        std::optional<std::int64_t> nummer;
    } faelle[] = {
        {"0012", 12},           {"0000", 0},
        {"9999", 9999},         {"12", std::nullopt},
        {"012", std::nullopt},  {"00012", std::nullopt},
        {"-123", std::nullopt}, {" 123", std::nullopt},
        {"12 3", std::nullopt}, {"12a3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EinheitSpeichern::Nummer(f.text), f.nummer) << f.text;
    EXPECT_EQ(EinheitSpeichern::ObjektNummer("001"), 1);
    EXPECT_EQ(EinheitSpeichern::ObjektNummer("1"), std::nullopt);
}

struct Fall {
    const char* name;
    std::function<void(EinheitSpeichernTest&)> rows;
    Verwendung erwartet;
};

TEST_P(EinheitSpeichernTest, EachReferenceOfAUnit) {
    const auto U = Verwendung::Benutzt;
    const auto F = Verwendung::Frei;
    auto leistung = [](const char* tabelle, const char* id) {
        return [=](EinheitSpeichernTest& t) { t.Add(tabelle, {{"ID", "R1"}, {"LeistEinheitID", std::string(id)}}); };
    };
    const std::vector<Fall> faelle = {
        {"nothing refers to it", [](EinheitSpeichernTest&) {}, F},
        {"an occupancy period, also one long past",
         [](EinheitSpeichernTest& t) {
             t.Add("Nutzer", {{"ID", "N1"}, {"EinheitID", "E1"}, {"KontoID", "K"}});
         },
         U},
        {"an occupancy period of another unit",
         [](EinheitSpeichernTest& t) {
             t.Add("Nutzer", {{"ID", "N1"}, {"EinheitID", "E2"}, {"KontoID", "K"}});
         },
         F},
        {"a statement",
         [](EinheitSpeichernTest& t) {
             t.Add("Abrechnungen", {{"ID", "A"}, {"EinheitNummer", kNummer}});
         },
         U},
        {"a service booking", leistung("Buchungen", "E1"), U},
        {"a service booking of another unit", leistung("Buchungen", "E2"), F},
        {"a recurring booking's service", leistung("DauerBuchungen", "E1"), U},
        {"a debit position's service", leistung("SollStellungen", "E1"), U},
        {"only another client has a statement",
         [](EinheitSpeichernTest& t) {
             t.AddFor("Fremd", "Abrechnungen", {{"ID", "A9"}, {"EinheitNummer", kNummer}});
         },
         F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.rows(*this);
        EXPECT_EQ(Von(), f.erwartet);
        EXPECT_EQ(Von("E3", kNummer + 2), Verwendung::Frei);
        ASSERT_TRUE(db().Rollback());
    }
}

// A question that fails must never let a deletion through.
TEST_P(EinheitSpeichernTest, AFailedQuestionCountsAsUsed) {
    for (const char* tabelle : {"Nutzer", "Abrechnungen", "Buchungen", "DauerBuchungen", "SollStellungen"}) {
        SCOPED_TRACE(tabelle);
        ASSERT_TRUE(db().Execute(std::string("ALTER TABLE ") + tabelle + " RENAME TO Weg"));
        EXPECT_EQ(Von(), Verwendung::Fehler);
        const auto befund = EinheitSpeichern::ErsteBenutzte({{"A", 1}, {"B", 2}});
        ASSERT_TRUE(befund);
        EXPECT_EQ(befund->verwendung, Verwendung::Fehler);
        EXPECT_EQ(befund->index, 1u) << "the last selected is asked first";
        EXPECT_EQ(EinheitSpeichern::Loesche({{"A", 1}}).ergebnis, Ergebnis::Fehler);
        ASSERT_TRUE(db().Rollback());
    }
}

TEST_P(EinheitSpeichernTest, TheLowestUsedUnitIsNamed) {
    Einheit("E1", 1, 1, "a");
    Einheit("E2", 2, 1, "b");
    Einheit("E3", 3, 1, "c");
    Add("Nutzer", {{"ID", "N1"}, {"EinheitID", Id("E1")}, {"KontoID", "K"}});
    Add("Nutzer", {{"ID", "N2"}, {"EinheitID", Id("E2")}, {"KontoID", "K"}});
    ASSERT_TRUE(db().Commit());
    const auto befund = EinheitSpeichern::ErsteBenutzte({{Id("E1"), 1}, {Id("E2"), 2}, {Id("E3"), 3}});
    ASSERT_TRUE(befund);
    EXPECT_EQ(befund->verwendung, Verwendung::Benutzt);
    EXPECT_EQ(befund->index, 1u);
}

TEST_P(EinheitSpeichernTest, DeletionByIdentifierTakesValuesAndDocumentsAndMarks) {
    Einheit("E1", 1, 1, "A");
    Einheit("E2", 2, 1, "B");
    // A second row of the same number, left by an older release: only the row shown goes.
    Einheit("E3", 3, 1, "C");
    Einheit("E4", 3, 1, "C alt");
    for (const char* t : kWerteTabellen) {
        Add(t, {{"ID", std::string(t) + "1"}, {"ObjektID", "E1"}});
        Add(t, {{"ID", std::string(t) + "4"}, {"ObjektID", "E4"}});
    }
    Dokument("D1", "E1");
    Dokument("D4", "E4");
    Add("Nutzer", {{"ID", "N2"}, {"EinheitID", Id("E2")}, {"KontoID", "K"}});
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());

    auto antwort = EinheitSpeichern::Loesche({{Id("E1"), 1}, {Id("E2"), 2}});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(antwort.index, 1u);
    EXPECT_EQ(Anzahl("Einheiten"), 4);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 2);
    EXPECT_TRUE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());

    antwort = EinheitSpeichern::Loesche({{Id("E1"), 1}, {Id("E3"), 3}});
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Anzahl("Einheiten"), 2);
    EXPECT_EQ(Wert("Einheiten", Id("E4"), "Textfeld").AsText(), "C alt");
    for (const char* t : kWerteTabellen) {
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {Id("E1")}), 0) << t;
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {Id("E4")}), 1) << t;
    }
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("E1")}), 0);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("E4")}), 1);
    EXPECT_FALSE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool()) << "statements are computed anew";
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Einheiten"), 4);
}

TEST_P(EinheitSpeichernTest, DeletionRollsBackWhenAWriteFails) {
    Einheit("E1", 1, 1, "A");
    Einheit("E2", 2, 1, "B");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "E1"}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(db().Execute("ALTER TABLE ZahlungBetraege RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    const auto antwort = EinheitSpeichern::Loesche({{Id("E1"), 1}, {Id("E2"), 2}});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(antwort.meldung.empty());
    EXPECT_EQ(Anzahl("Einheiten"), 2);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 1);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO ZahlungBetraege"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(EinheitSpeichernTest, CopyAndCleanUpIncludingOccupancyPeriods) {
    Einheit("E1", 1, 1, "A");
    Dokument("D1", "E1");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "E1"}, {"KonstantenID", "KD"}, {"Wert", "12"}});
    Add("KonstantenWerte", {{"ID", "K2"}, {"ObjektID", "E1"}, {"KonstantenID", "KE"}, {"Wert", "13"}});
    Add("TextInhalte", {{"ID", "T1"}, {"ObjektID", "E1"}, {"TextID", "TD"}, {"Wert", "Hallo"}});
    Add("KostenWerte", {{"ID", "KW"}, {"ObjektID", "E1"}});
    Add("Nutzer", {{"ID", "N1"}, {"EinheitID", Id("E1")}, {"KontoID", "K"}});
    ASSERT_TRUE(db().Commit());

    auto antwort = EinheitSpeichern::KopiereWerte(Id("E1"), "NEU");
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU"}), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU"}), 2);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {"NEU"}), 1);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {"NEU"}), 0);
    EXPECT_EQ(Anzahl("Nutzer", "EinheitID = ?", {"NEU"}), 0);

    // Never saved: everything under the identifier goes, the periods the panel stored at once too.
    Add("Nutzer", {{"ID", "NN"}, {"EinheitID", "NEU"}, {"KontoID", "K"}});
    Add("ZaehlerStaende", {{"ID", "ZN"}, {"ObjektID", "NEU"}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(EinheitSpeichern::RaeumeAuf("NEU").ok());
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Anzahl("Nutzer", "EinheitID = ?", {"NEU"}), 0);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU"}), 0);
    for (const char* t : kWerteTabellen)
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {"NEU"}), 0) << t;

    // A unit's own identifier is never cleaned up.
    EXPECT_TRUE(EinheitSpeichern::RaeumeAuf(Id("E1")).ok());
    EXPECT_EQ(Anzahl("Nutzer", "EinheitID = ?", {Id("E1")}), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {Id("E1")}), 2);
    // A question that fails removes nothing.
    ASSERT_TRUE(EinheitSpeichern::KopiereWerte(Id("E1"), "NEU2").ok());
    ASSERT_TRUE(db().Execute("ALTER TABLE Einheiten RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(EinheitSpeichern::RaeumeAuf("NEU2").ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU2"}), 2);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Einheiten"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(EinheitSpeichernTest, SaveChecksNumberAndPropertyAndMarksInOneTransaction) {
    Objekt("O1", 7);
    Einheit("E1", 12, 7, "A");
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    int weitere = 0;
    const struct {
        const char* nummer;
        const char* objekt;
        Ergebnis ergebnis;
    } faelle[] = {
        {"0012", "007", Ergebnis::Vergeben},  {"012", "007", Ergebnis::Ungueltig},
        {"-123", "007", Ergebnis::Ungueltig}, {"", "007", Ergebnis::Ungueltig},
        {"0013", "7", Ergebnis::Ungueltig},   {"0013", "008", Ergebnis::ObjektFehlt},
        {"0013", "", Ergebnis::Ungueltig},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.nummer) + "/" + f.objekt);
        const auto antwort =
            EinheitSpeichern::Speichere({"NEU", f.nummer, f.objekt, "x"}, false, [&] { return ++weitere > 0; });
        EXPECT_EQ(antwort.ergebnis, f.ergebnis);
        EXPECT_EQ(Anzahl("Einheiten"), 1);
        EXPECT_TRUE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());
    }
    EXPECT_EQ(weitere, 0);
    auto antwort = EinheitSpeichern::Speichere({"NEU", "0013", "007", "B"}, false, [] { return false; });
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Einheiten"), 1);

    antwort = EinheitSpeichern::Speichere({"NEU", "0013", "007", "B"}, false, [&] {
        Add("KonstantenWerte", {{"ID", "KW"}, {"ObjektID", "NEU"}});
        return true;
    });
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Wert("Einheiten", "NEU", "Nummer").AsInt64(), 13);
    EXPECT_EQ(Wert("Einheiten", "NEU", "ObjektNummer").AsInt64(), 7);
    EXPECT_EQ(Wert("Einheiten", "NEU", "Textfeld").AsText(), "B");
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU"}), 1);
    EXPECT_FALSE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());
    // The same number for another client is free, given its own property.
    AddFor(testsupport::kClientEmpty, "Objekte", {{"ID", "OL"}, {"Nummer", 7}});
    ASSERT_TRUE(db().Commit());
    UseClient(testsupport::kClientEmpty);
    EXPECT_TRUE(EinheitSpeichern::Speichere({"LEER", "0012", "007", ""}, false, {}).ok());
    UseClient(testsupport::kClientA);

    // A change writes property and text by identifier and keeps the number.
    Objekt("O2", 8);
    ASSERT_TRUE(db().Commit());
    antwort = EinheitSpeichern::Speichere({Id("E1"), "9999", "008", "neu"}, true, {});
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Wert("Einheiten", Id("E1"), "ObjektNummer").AsInt64(), 8);
    EXPECT_EQ(Wert("Einheiten", Id("E1"), "Textfeld").AsText(), "neu");
    EXPECT_EQ(Wert("Einheiten", Id("E1"), "Nummer").AsInt64(), 12);
    EXPECT_EQ(EinheitSpeichern::Speichere({"weg", "", "007", "x"}, true, {}).ergebnis, Ergebnis::NichtMehrDa);
}

TEST_P(EinheitSpeichernTest, LoadReadsTheRowShown) {
    Einheit("E2", 5, 3, "zweite");
    Einheit("E1", 5, 4, "erste");
    ASSERT_TRUE(db().Commit());
    auto g = EinheitSpeichern::Lade(5);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.id, Id("E1"));
    EXPECT_EQ(g.objekt, 4);
    g = EinheitSpeichern::Lade(5, Id("E2"));
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.text, "zweite");
    EXPECT_EQ(EinheitSpeichern::Lade(6).ergebnis, Ergebnis::NichtMehrDa);
    ASSERT_TRUE(db().Execute("ALTER TABLE Einheiten RENAME TO Weg"));
    EXPECT_EQ(EinheitSpeichern::Lade(5).ergebnis, Ergebnis::Fehler);
    ASSERT_TRUE(db().Rollback());
}

INSTANTIATE_BACKENDS(EinheitSpeichernTest);

} // namespace
