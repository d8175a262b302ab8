// The recalculation run over stored statements, on both backends: which statements it takes, the rows it
// stores (subtotal and blank rows included), the header's totals and mark, what it leaves alone, and a
// statement whose computation or writes fail staying whole as it was.

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "core/Environment.h"

#include "statements/AbrechnungNeuBerechnen.h"
#include <functional>
#include <utility>

namespace storagetest {
namespace {

using Ausgang = AbrechnungNeuBerechnen::Ausgang;

class Recalculation : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Environment::Services s = Environment::Current();
        s.refreshWindows = [this](bool stamm, bool vorne) { aktualisiert.push_back({stamm, vorne}); };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
    }
    void TearDown() override {
        umgebung_.reset();
        StorageTest::TearDown();
    }

    // A stale statement of occupant 10001 in 2023 with one old position.
    void Veraltet(const std::string& id, std::initializer_list<testsupport::Column> spalten = {}) {
        Abrechnung(id, id, {{"BerechnungAktuell", false}});
        for (const auto& [name, wert] : spalten)
            Setze(id, name, wert);
        Position("old" + id, id, 'o', "Old position", 1, 2, 0);
    }
    void Setze(const std::string& id, const std::string& spalte, const platform::db::Value& wert) {
        ASSERT_TRUE(db().Execute("UPDATE Abrechnungen SET " + spalte + " = ? WHERE AbrechnungsID = ?", {wert, id}))
            << db().ErrorMessage();
        ASSERT_TRUE(db().Commit());
    }
    // The stored positions, one line each: text|total|gross share|tax|subtotal|error|account|cost centre.
    std::vector<std::string> Positionen(const std::string& id) {
        std::vector<std::string> out;
        for (auto rs = Zeilen("AbrechPositionen", "AbrechnungsID", id); !rs->AtEnd(); rs->MoveNext())
            out.push_back(
                rs->StringValue("Textfeld") + "|" + std::to_string(rs->Int64Value("BruttoGesamt")) + "|" +
                std::to_string(rs->Int64Value("BruttoAnteil")) + "|" + std::to_string(rs->Int64Value("SteuerAnteil")) +
                "|" + (rs->BooleanValue("ZwischenSumme") ? "S" : "-") + (rs->BooleanValue("Fehler") ? "E" : "-") + "|" +
                std::to_string(rs->Int64Value("Konto")) + "|" + std::to_string(rs->Int64Value("KostStell")));
        return out;
    }
    std::unique_ptr<RecordSet> Kopf(const std::string& id) {
        auto rs = Zeilen("Abrechnungen", "AbrechnungsID", id);
        EXPECT_FALSE(rs->AtEnd());
        return rs;
    }

    std::vector<std::pair<bool, bool>> aktualisiert;
    std::unique_ptr<Environment::ScopedServices> umgebung_;
};

const std::vector<std::string> kZweiAbschnitte = {"Heating|100000|11900|1900|--|4000|10",
                                                  "Subtotal:|100000|10000|0|S-|10000|1000000000",
                                                  "|0|0|0|S-|10000|1000000000",
                                                  "Water|50000|5000|0|--|4000|10",
                                                  "Subtotal:|50000|5000|0|S-|10000|1000000000",
                                                  "|0|0|0|S-|10000|1000000000"};

TEST_P(Recalculation, TakesStaleAndFaultyStatementsAndNamesBookedOnes) {
    Veraltet("S1");                             // created, stale
    Veraltet("S2", {{"AbrechStatus", 2}});      // printed, stale
    Abrechnung("S3", "S3", {{"Nummer", 1003}}); // created, current
    Position("p3", "S3", 'o', "Kept", 1, 2, 0);
    Veraltet("S4", {{"AbrechStatus", 8}, {"Nummer", 1004}});         // deleted, stale: not the run's
    Abrechnung("S5", "S5", {{"AbrechStatus", 8}, {"Nummer", 1005}}); // deleted, current, with an error row
    Position("p5", "S5", 'e', "Error (Variable @X@ not found)");
    Veraltet("S6", {{"AbrechStatus", 3}, {"Gebucht", true}, {"Nummer", 1006}}); // booked, with an error row
    Position("p6", "S6", 'e', "Error (Variable @X@ not found)");
    Abrechnung("S7", "S7", {{"Gebucht", true}, {"Nummer", 1007}}); // booked, current
    Position("p7", "S7", 'o', "Booked", 1, 2, 0);

    AbrechnungNeuBerechnen run;
    std::vector<std::size_t> schritte;
    const auto ergebnis = run.Berechnen({"S1", "S2", "S3", "S4", "S5", "S6", "S7", "gone"},
                                        [&](std::size_t i) { schritte.push_back(i); });
    EXPECT_EQ(ergebnis.Berechnet, (std::vector<std::string>{"S1", "S2", "S5"}));
    ASSERT_EQ(ergebnis.Gebucht.size(), 1u);
    EXPECT_EQ(ergebnis.Gebucht[0].Name, "Invoice 0001006 (2023)");
    EXPECT_TRUE(ergebnis.Fehler.empty());
    EXPECT_EQ(ergebnis.Meldung(), "These invoices are booked and were not recalculated:\rInvoice 0001006 (2023)");
    EXPECT_EQ(schritte, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(aktualisiert, (std::vector<std::pair<bool, bool>>{{false, false}})) << "one refresh at the end";

    for (const char* id : {"S1", "S2", "S5"}) {
        EXPECT_EQ(Positionen(id), kZweiAbschnitte) << id;
        auto k = Kopf(id);
        EXPECT_TRUE(k->BooleanValue("BerechnungAktuell")) << id;
        EXPECT_EQ(k->Int64Value("Brutto"), 16900) << id;
        EXPECT_EQ(k->Int64Value("Steuer"), 1900) << id;
    }
    EXPECT_EQ(Positionen("S3"), (std::vector<std::string>{"Kept|1|2|0|--|4000|10"}));
    EXPECT_EQ(Positionen("S4"), (std::vector<std::string>{"Old position|1|2|0|--|4000|10"}));
    EXPECT_EQ(Positionen("S6"), (std::vector<std::string>{"Error (Variable @X@ not found)|0|0|0|-E|4000|10",
                                                          "Old position|1|2|0|--|4000|10"}));
    EXPECT_EQ(Positionen("S7"), (std::vector<std::string>{"Booked|1|2|0|--|4000|10"}));
    for (const char* id : {"S3", "S4", "S6", "S7"})
        EXPECT_EQ(Kopf(id)->Int64Value("Brutto"), 77700) << id;
    EXPECT_FALSE(Kopf("S6")->BooleanValue("BerechnungAktuell"));
}

TEST_P(Recalculation, KeepsEverythingElseOfTheHeader) {
    Veraltet("S1", {{"Mahnung1", D(2023, 6, 1)}, {"OpID", "op"}});
    AbrechnungNeuBerechnen run;
    AbrechnungNeuBerechnen::Benannt benannt;
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet) << benannt.Grund;
    auto k = Kopf("S1");
    EXPECT_EQ(k->Int64Value("Nummer"), 1234);
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 1);
    EXPECT_EQ(k->StringValue("Bemerkung"), "Remark");
    EXPECT_EQ(k->StringValue("KdName"), "Stored name");
    EXPECT_EQ(k->StringValue("OpID"), "op");
    EXPECT_EQ(k->Int64Value("VerbuchMonat"), 4);
    EXPECT_EQ(k->DateValue("Erstellt"), D(2023, 3, 15));
    EXPECT_EQ(k->DateValue("Mahnung1"), D(2023, 6, 1));
    EXPECT_FALSE(k->BooleanValue("Gebucht"));
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", "S1"), 6);
}

TEST_P(Recalculation, SubtotalsOnlyWhereSectionsChangeAfterRows) {
    // One section only: no subtotal, no blank row.
    ASSERT_TRUE(db().Execute("UPDATE VerteilSchluessel SET Abschnitt = 'A'"));
    ASSERT_TRUE(db().Commit());
    Veraltet("S1");
    AbrechnungNeuBerechnen run;
    AbrechnungNeuBerechnen::Benannt benannt;
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet);
    EXPECT_EQ(Positionen("S1"),
              (std::vector<std::string>{"Heating|100000|11900|1900|--|4000|10", "Water|50000|5000|0|--|4000|10"}));

    // A section that writes nothing (B, share 0) between two that do: subtotals after A and C only.
    ASSERT_TRUE(db().Execute("UPDATE VerteilSchluessel SET Abschnitt = 'B', UmlageAnteil = '0', BetragAnteil = '0' "
                             "WHERE ID = 'vB'"));
    ASSERT_TRUE(db().Commit());
    auto c = Formeln("vC", "1", "1", "300", "30");
    c.abschnitt = "C";
    c.text = "Lift";
    Schluessel(c);
    Setze("S1", "BerechnungAktuell", false);
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet);
    EXPECT_EQ(Positionen("S1"),
              (std::vector<std::string>{"Heating|100000|11900|1900|--|4000|10",
                                        "Subtotal:|100000|10000|0|S-|10000|1000000000", "|0|0|0|S-|10000|1000000000",
                                        "Lift|30000|3000|0|--|4000|10", "Subtotal:|30000|3000|0|S-|10000|1000000000",
                                        "|0|0|0|S-|10000|1000000000"}));
    EXPECT_EQ(Kopf("S1")->Int64Value("Brutto"), 14900);

    // The first section writes nothing: no subtotal at all.
    ASSERT_TRUE(db().Execute("DELETE FROM VerteilSchluessel WHERE ID <> 'vB' AND ID <> 'vC'"));
    ASSERT_TRUE(db().Commit());
    Setze("S1", "BerechnungAktuell", false);
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet);
    EXPECT_EQ(Positionen("S1"), (std::vector<std::string>{"Lift|30000|3000|0|--|4000|10"}));
    EXPECT_EQ(Kopf("S1")->Int64Value("Steuer"), 0);
}

TEST_P(Recalculation, ErrorRowsAreWrittenAndTheMarkDoesNotCarryOver) {
    auto f = Formeln("vF", "100", "0", "100", "@NOPE@");
    f.abschnitt = "A";
    f.text = "Broken";
    Schluessel(f);
    Veraltet("S1");
    AbrechnungNeuBerechnen run;
    AbrechnungNeuBerechnen::Benannt benannt;
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet);
    const auto zeilen = Positionen("S1");
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[0], "Broken|0|0|0|-E|4000|10") << "an error row keeps no amounts";
    EXPECT_EQ(zeilen[1], "Heating|100000|11900|1900|--|4000|10");
    EXPECT_EQ(Kopf("S1")->Int64Value("Brutto"), 16900);
    EXPECT_TRUE(Kopf("S1")->BooleanValue("BerechnungAktuell"));
    // The error row makes the statement a candidate again, also while it is current.
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet);
}

TEST_P(Recalculation, AFailureLeavesThatStatementWholeAndNamesIt) {
    Veraltet("S1");
    Veraltet("S2", {{"Nummer", 1002}});
    Veraltet("S3", {{"Nummer", 1003}, {"VonMonat", 13}}); // no valid period
    Veraltet("S4", {{"Nummer", 1004}});
    // The second position of S2 cannot be written: its first rows were written in the same transaction.
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("ALTER TABLE AbrechPositionen ADD CONSTRAINT KeinWasser CHECK "
                                 "(NOT (AbrechnungsID = 'S2' AND Textfeld = 'Water'))"));
    } else {
        ASSERT_TRUE(db().Execute("CREATE TRIGGER KeinWasser BEFORE INSERT ON AbrechPositionen WHEN "
                                 "NEW.AbrechnungsID = 'S2' AND NEW.Textfeld = 'Water' "
                                 "BEGIN SELECT RAISE(ABORT, 'no water'); END"));
    }
    ASSERT_TRUE(db().Commit());

    AbrechnungNeuBerechnen run;
    const auto ergebnis = run.Berechnen({"S1", "S2", "S3", "S4"});
    EXPECT_EQ(ergebnis.Berechnet, (std::vector<std::string>{"S1", "S4"}));
    ASSERT_EQ(ergebnis.Fehler.size(), 2u);
    EXPECT_EQ(ergebnis.Fehler[0].Name, "Invoice 0001002 (2023)");
    EXPECT_NE(ergebnis.Fehler[0].Grund.find("The invoice could not be saved"), std::string::npos);
    EXPECT_EQ(ergebnis.Fehler[1].Name, "Invoice 0001003 (2023)");
    EXPECT_NE(ergebnis.Fehler[1].Grund.find("statement period is not valid"), std::string::npos);
    EXPECT_EQ(ergebnis.Meldung().rfind("These invoices could not be recalculated and were left as they were:\r"
                                       "Invoice 0001002 (2023): ",
                                       0),
              0u);
    for (const char* id : {"S2", "S3"}) {
        EXPECT_EQ(Positionen(id), (std::vector<std::string>{"Old position|1|2|0|--|4000|10"})) << id;
        EXPECT_FALSE(Kopf(id)->BooleanValue("BerechnungAktuell")) << id;
        EXPECT_EQ(Kopf(id)->Int64Value("Brutto"), 77700) << id;
    }
    for (const char* id : {"S1", "S4"})
        EXPECT_EQ(Positionen(id), kZweiAbschnitte) << id;
}

// A statement booked or moved at another workstation while its positions were computed is not written.
TEST_P(Recalculation, AStatementChangedMeanwhileIsNotOverwritten) {
    struct Zwischendurch : AbrechnungNeuBerechnen {
        std::function<void()> aendern;
        void GetNutzerZeiten(std::int64_t persKto, std::int64_t einheit, const Date& von, const Date& bis,
                             Date& nutzerVon, Date& nutzerBis) override {
            if (aendern)
                std::exchange(aendern, nullptr)();
            AbrechnungNeuBerechnen::GetNutzerZeiten(persKto, einheit, von, bis, nutzerVon, nutzerBis);
        }
    };
    Veraltet("S1");
    Veraltet("S2", {{"Nummer", 1002}});
    Zwischendurch run;
    AbrechnungNeuBerechnen::Benannt benannt;
    run.aendern = [&] { Setze("S1", "Gebucht", true); };
    EXPECT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Fehler);
    EXPECT_EQ(benannt.Grund, "The invoice was changed at another workstation in the meantime.");
    run.aendern = [&] { Setze("S2", "EinheitNummer", 1002); };
    EXPECT_EQ(run.BerechneNutzer("S2", benannt), Ausgang::Fehler);
    for (const char* id : {"S1", "S2"}) {
        EXPECT_EQ(Positionen(id), (std::vector<std::string>{"Old position|1|2|0|--|4000|10"})) << id;
        EXPECT_FALSE(Kopf(id)->BooleanValue("BerechnungAktuell")) << id;
    }
}

TEST_P(Recalculation, AFailedKeyQueryChangesNothing) {
    Veraltet("S1");
    ASSERT_TRUE(db().Execute("ALTER TABLE VerteilSchluessel RENAME TO VerteilSchluesselWeg"));
    ASSERT_TRUE(db().Commit());
    AbrechnungNeuBerechnen run;
    const auto ergebnis = run.Berechnen({"S1"});
    db().Rollback();
    ASSERT_EQ(ergebnis.Fehler.size(), 1u);
    EXPECT_NE(ergebnis.Fehler[0].Grund.find("The positions could not be computed"), std::string::npos);
    EXPECT_EQ(Positionen("S1"), (std::vector<std::string>{"Old position|1|2|0|--|4000|10"}));
    EXPECT_FALSE(Kopf("S1")->BooleanValue("BerechnungAktuell"));
    ASSERT_TRUE(db().Execute("ALTER TABLE VerteilSchluesselWeg RENAME TO VerteilSchluessel"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(Recalculation, UsesTheUnitsProperty) {
    // A statement whose property number is empty computes with the unit's property, as the window does.
    Definition("Konstanten", "c1", "FLAECHE", 1);
    Konstante("kw1", "c1", "o1", 250);
    auto f = Formeln("vF", "@FLAECHE@", "@FLAECHE@", "0", "1");
    f.abschnitt = "A";
    f.text = "Area";
    Schluessel(f);
    Veraltet("S1", {{"ObjektNummer", 1000}});
    AbrechnungNeuBerechnen run;
    AbrechnungNeuBerechnen::Benannt benannt;
    ASSERT_EQ(run.BerechneNutzer("S1", benannt), Ausgang::Berechnet);
    auto rs = Zeilen("AbrechPositionen", "AbrechnungsID", "S1");
    ASSERT_FALSE(rs->AtEnd());
    EXPECT_EQ(rs->StringValue("Textfeld"), "Area");
    EXPECT_FALSE(rs->BooleanValue("Fehler"));
    EXPECT_DOUBLE_EQ(rs->DoubleValue("UmlageGesamt"), 250);
    EXPECT_EQ(rs->Int64Value("BruttoAnteil"), 100);
}

TEST_P(Recalculation, AnEmptyListOnlyRefreshes) {
    AbrechnungNeuBerechnen run;
    const auto ergebnis = run.Berechnen({});
    EXPECT_TRUE(ergebnis.Berechnet.empty());
    EXPECT_EQ(ergebnis.Meldung(), "");
    EXPECT_EQ(aktualisiert.size(), 1u);
}

STORAGE_TEST(Recalculation);

} // namespace
} // namespace storagetest
