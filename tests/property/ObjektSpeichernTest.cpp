// The writes of the properties on both backends: each reference that keeps a property from being deleted
// and those that do not, a failed question counting as "used", every question one EXISTS through an
// index, deletion by identifier with the property's values and documents, the copy of a property's
// values, the clean-up of an identifier never saved, and the save with its checks inside the transaction.

#include <gtest/gtest.h>

#include <functional>

#include "core/DBInterfaceQuery.h"
#include "core/DBInterfaceStammdaten.h"
#include "ledger/StammdatenBasis.h"
#include "property/ObjektSpeichern.h"

namespace {

using ObjektSpeichern::Ergebnis;
using ObjektSpeichern::Verwendung;

constexpr long long kNummer = 42;

class ObjektSpeichernTest : public testsupport::StammdatenBasis {
public:
    using StammdatenBasis::Add;
    using StammdatenBasis::AddFor;

protected:
    void Objekt(const std::string& id, long long nummer, const std::string& text) {
        Add("Objekte", {{"ID", id}, {"Nummer", nummer}, {"Textfeld", text}});
    }
    Verwendung Von(const std::string& id = "O1", std::int64_t nummer = kNummer) {
        return ObjektSpeichern::ObjektVerwendung({Id(id), nummer});
    }
    void Dokument(const std::string& id, const std::string& mother) {
        Add("Dokumente", {{"ID", id}, {"MotherID", mother}, {"Art", 1}, {"Titel", "t" + id}});
    }
    std::int64_t AnzahlAlle(const std::string& table, const std::string& where, const platform::db::Params& params) {
        auto rs = db().Select("SELECT COUNT(*) FROM " + table + " WHERE " + where, params);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
};

constexpr const char* kWerteTabellen[] = {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende",
                                          "ZahlungBetraege"};

TEST(ObjektNummer, ExactlyThreeDigits) {
    const struct {
        const char* text;
        std::optional<std::int64_t> nummer;
    } faelle[] = {
        {"007", 7},
        {"000", 0},
        {"999", 999},
        {"7", std::nullopt},
        {"07", std::nullopt},
        {"0007", std::nullopt},
        {"-12", std::nullopt},
        {" 12", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"١٢٣", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ObjektSpeichern::Nummer(f.text), f.nummer) << f.text;
}

struct Fall {
    const char* name;
    std::function<void(ObjektSpeichernTest&)> rows;
    Verwendung erwartet;
};

TEST_P(ObjektSpeichernTest, EachReferenceOfAProperty) {
    const auto U = Verwendung::Benutzt;
    const auto F = Verwendung::Frei;
    auto nummer = [](const char* tabelle, const char* spalte, long long wert = kNummer) {
        return [=](ObjektSpeichernTest& t) { t.Add(tabelle, {{"ID", "R1"}, {spalte, wert}}); };
    };
    auto leistung = [](const char* tabelle, const char* id) {
        return [=](ObjektSpeichernTest& t) { t.Add(tabelle, {{"ID", "R1"}, {"LeistObjektID", std::string(id)}}); };
    };
    const std::vector<Fall> faelle = {
        {"nothing refers to it", [](ObjektSpeichernTest&) {}, F},
        {"a unit", nummer("Einheiten", "ObjektNummer"), U},
        {"a unit of another property", nummer("Einheiten", "ObjektNummer", kNummer + 1), F},
        {"a statement", nummer("Abrechnungen", "ObjektNummer"), U},
        {"a service booking", leistung("Buchungen", "O1"), U},
        {"a service booking of another property", leistung("Buchungen", "O2"), F},
        {"a recurring booking's service", leistung("DauerBuchungen", "O1"), U},
        {"a debit position's service", leistung("SollStellungen", "O1"), U},
        {"an economic plan", nummer("Wirtschaftsplan", "ObjektNummer"), U},
        {"a booking's unit service only", leistung("Buchungen", ""), F},
        {"only another client has a unit",
         [](ObjektSpeichernTest& t) {
             t.AddFor("Fremd", "Einheiten", {{"ID", "E9"}, {"ObjektNummer", kNummer}});
         },
         F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.rows(*this);
        for (const auto& client : {testsupport::kClientA, testsupport::kClientB}) {
            UseClient(client);
            EXPECT_EQ(Von(), f.erwartet);
            EXPECT_EQ(Von("O3", kNummer + 2), Verwendung::Frei);
        }
        UseClient(testsupport::kClientA);
        ASSERT_TRUE(db().Rollback());
    }
}

// A question that fails must never let a deletion through.
TEST_P(ObjektSpeichernTest, AFailedQuestionCountsAsUsed) {
    for (const char* tabelle :
         {"Einheiten", "Abrechnungen", "Buchungen", "DauerBuchungen", "SollStellungen", "Wirtschaftsplan"}) {
        SCOPED_TRACE(tabelle);
        ASSERT_TRUE(db().Execute(std::string("ALTER TABLE ") + tabelle + " RENAME TO Weg"));
        EXPECT_EQ(Von(), Verwendung::Fehler);
        const auto befund = ObjektSpeichern::ErsteBenutzte({{"A", 1}, {"B", 2}});
        ASSERT_TRUE(befund);
        EXPECT_EQ(befund->verwendung, Verwendung::Fehler);
        EXPECT_EQ(befund->index, 1u) << "the last selected is asked first";
        EXPECT_FALSE(befund->fehler.empty());
        EXPECT_EQ(ObjektSpeichern::Loesche({{"A", 1}}).ergebnis, Ergebnis::Fehler);
        ASSERT_TRUE(db().Rollback());
    }
}

// Each question runs as one EXISTS that an index answers: no table is read whole.
TEST_P(ObjektSpeichernTest, EveryQuestionSearchesAnIndex) {
    std::string sql;
    platform::db::Params params;
    DBInterface::detail::SetStatementObserver([&](const std::string& s, const platform::db::Params& p) {
        sql = s;
        params = p;
    });
    std::vector<std::function<void()>> fragen;
    for (auto r : ObjektSpeichern::Pruefungen())
        fragen.push_back([r] { DBInterface::DBReferenziertObjekt(r, kNummer, "O1"); });
    fragen.push_back([] { DBInterface::DBExistsObjekteNummer(kNummer); });
    fragen.push_back([] { DBInterface::DBExistsObjekteID("O1"); });
    if (IsPostgres()) {
        // An empty table is read fastest whole; the planner is told to use what an index offers.
        ASSERT_TRUE(db().Execute("SET enable_seqscan = off"));
    }
    for (const auto& frage : fragen) {
        frage();
        SCOPED_TRACE(sql);
        EXPECT_EQ(sql.rfind("SELECT EXISTS (", 0), 0u);
        std::string plan;
        auto rs = db().Select((IsPostgres() ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + sql, params);
        ASSERT_TRUE(rs) << db().ErrorMessage();
        for (; !rs->AtEnd(); rs->MoveNext())
            plan += rs->Field(IsPostgres() ? 0 : rs->FieldCount() - 1).AsText() + "\n";
        SCOPED_TRACE(plan);
        if (IsPostgres()) {
            EXPECT_NE(plan.find("Index"), std::string::npos);
            EXPECT_EQ(plan.find("Seq Scan"), std::string::npos);
        } else {
            EXPECT_NE(plan.find("INDEX"), std::string::npos);
            const auto konstante = plan.find("SCAN CONSTANT ROW");
            if (konstante != std::string::npos)
                plan.erase(konstante, 17);
            EXPECT_EQ(plan.find("SCAN "), std::string::npos);
            EXPECT_NE(plan.find("Mandant=? AND "), std::string::npos) << "the index narrows to the column";
        }
    }
    DBInterface::detail::SetStatementObserver({});
}

TEST_P(ObjektSpeichernTest, DeletionByIdentifierTakesValuesAndDocuments) {
    Objekt("O1", 1, "Haus A");
    Objekt("O2", 2, "Haus B");
    Objekt("O3", 3, "Haus C");
    // A second row of the same number, left by an older release: only the row shown goes.
    Objekt("O4", 3, "Haus C alt");
    for (const char* t : kWerteTabellen) {
        Add(t, {{"ID", std::string(t) + "1"}, {"ObjektID", "O1"}});
        Add(t, {{"ID", std::string(t) + "4"}, {"ObjektID", "O4"}});
    }
    Dokument("D1", "O1");
    Dokument("D4", "O4");
    // A document on the property's identifier filed under another client goes with it.
    AddFor("Fremd", "Dokumente", {{"ID", "DF"}, {"MotherID", "O1"}, {"Art", 1}});
    Add("Einheiten", {{"ID", "E2"}, {"Nummer", 1}, {"ObjektNummer", 2}});
    ASSERT_TRUE(db().Commit());

    // One of them has a unit: nothing goes, the property is named.
    auto antwort = ObjektSpeichern::Loesche({{Id("O1"), 1}, {Id("O2"), 2}});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(antwort.index, 1u);
    EXPECT_EQ(Anzahl("Objekte"), 4);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 2);
    EXPECT_FALSE(db().InTransaction());

    antwort = ObjektSpeichern::Loesche({{Id("O1"), 1}, {Id("O3"), 3}});
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Anzahl("Objekte"), 2);
    EXPECT_EQ(Wert("Objekte", Id("O4"), "Textfeld").AsText(), "Haus C alt");
    for (const char* t : kWerteTabellen) {
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {Id("O1")}), 0) << t;
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {Id("O4")}), 1) << t;
    }
    EXPECT_EQ(AnzahlAlle("Dokumente", "MotherID = ?", {Id("O1")}), 0) << "every client's documents of the property";
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("O4")}), 1);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Objekte"), 4);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 2);
}

TEST_P(ObjektSpeichernTest, DeletionRollsBackWhenAWriteFails) {
    Objekt("O1", 1, "Haus A");
    Objekt("O2", 2, "Haus B");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "O1"}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(db().Execute("ALTER TABLE ZahlungBetraege RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    const auto antwort = ObjektSpeichern::Loesche({{Id("O1"), 1}, {Id("O2"), 2}});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(antwort.meldung.empty());
    EXPECT_EQ(Anzahl("Objekte"), 2);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 1);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO ZahlungBetraege"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(ObjektSpeichernTest, CopyCommitsTheValuesAndCleanUpRemovesThemOnlyWithoutAProperty) {
    Objekt("O1", 1, "Haus A");
    Dokument("D1", "O1");
    Dokument("D2", "O1");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "O1"}, {"KonstantenID", "KD"}, {"Wert", "12"}});
    Add("KonstantenWerte", {{"ID", "K2"}, {"ObjektID", "O1"}, {"KonstantenID", "KE"}, {"Wert", "13"}});
    Add("TextInhalte", {{"ID", "T1"}, {"ObjektID", "O1"}, {"TextID", "TD"}, {"Wert", "Hallo"}});
    Add("KostenWerte", {{"ID", "KW"}, {"ObjektID", "O1"}});
    Add("ZaehlerStaende", {{"ID", "ZS"}, {"ObjektID", "O1"}});
    Add("ZahlungBetraege", {{"ID", "ZB"}, {"ObjektID", "O1"}});
    ASSERT_TRUE(db().Commit());

    auto antwort = ObjektSpeichern::KopiereWerte(Id("O1"), "NEU");
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_FALSE(db().InTransaction()) << "the copies are committed at once";
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU"}), 2);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU"}), 2);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ? AND Wert = ?", {"NEU", "Hallo"}), 1);
    for (const char* t : {"KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {"NEU"}), 0) << t << " is not copied";

    // Never saved: everything under the identifier goes, also what the panels' own dialogs stored at
    // once; the source keeps its rows.
    Add("KostenWerte", {{"ID", "KN"}, {"ObjektID", "NEU"}});
    Add("ZaehlerStaende", {{"ID", "ZN"}, {"ObjektID", "NEU"}});
    Add("ZahlungBetraege", {{"ID", "BN"}, {"ObjektID", "NEU"}});
    ASSERT_TRUE(db().Commit());
    antwort = ObjektSpeichern::RaeumeAuf("NEU");
    ASSERT_TRUE(antwort.ok());
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU"}), 0);
    for (const char* t : kWerteTabellen)
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {"NEU"}), 0) << t;
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("O1")}), 2);

    // A property's own identifier is never cleaned up.
    EXPECT_TRUE(ObjektSpeichern::RaeumeAuf(Id("O1")).ok());
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("O1")}), 2);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {Id("O1")}), 1);
    // A question that fails removes nothing.
    ASSERT_TRUE(ObjektSpeichern::KopiereWerte(Id("O1"), "NEU2").ok());
    ASSERT_TRUE(db().Execute("ALTER TABLE Objekte RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(ObjektSpeichern::RaeumeAuf("NEU2").ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU2"}), 2);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Objekte"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(ObjektSpeichernTest, SaveChecksTheNumberAndMarksInOneTransaction) {
    Objekt("O1", 7, "Haus A");
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    Add("Abrechnungen", {{"ID", "A0"}, {"BisJahr", 2023}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2025}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    int weitere = 0;
    const struct {
        const char* nummer;
        Ergebnis ergebnis;
    } faelle[] = {
        {"007", Ergebnis::Vergeben},  {"07", Ergebnis::Ungueltig}, {"-12", Ergebnis::Ungueltig},
        {"0a7", Ergebnis::Ungueltig}, {"", Ergebnis::Ungueltig},   {"1000", Ergebnis::Ungueltig},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        const auto antwort = ObjektSpeichern::Speichere({"NEU", f.nummer, "x"}, false, [&] { return ++weitere > 0; });
        EXPECT_EQ(antwort.ergebnis, f.ergebnis);
        EXPECT_EQ(Anzahl("Objekte"), 1);
        EXPECT_TRUE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool()) << "no mark without the row";
    }
    EXPECT_EQ(weitere, 0) << "nothing else runs after a refusal";
    // The panels' writes failing roll the property back with them.
    auto antwort = ObjektSpeichern::Speichere({"NEU", "008", "Haus B"}, false, [] { return false; });
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Objekte"), 1);

    antwort = ObjektSpeichern::Speichere({"NEU", "008", "Haus B"}, false, [&] {
        Add("KonstantenWerte", {{"ID", "KW"}, {"ObjektID", "NEU"}});
        return true;
    });
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Wert("Objekte", "NEU", "Nummer").AsInt64(), 8);
    EXPECT_EQ(Wert("Objekte", "NEU", "Textfeld").AsText(), "Haus B");
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU"}), 1);
    EXPECT_FALSE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());
    EXPECT_TRUE(Wert("Abrechnungen", Id("A0"), "BerechnungAktuell").AsBool()) << "earlier statements stay";
    EXPECT_FALSE(Wert("Wirtschaftsplan", Id("W1"), "BerechnungAktuell").AsBool());
    // The same number for another client is free.
    UseClient(testsupport::kClientEmpty);
    EXPECT_TRUE(ObjektSpeichern::Speichere({"LEER", "007", ""}, false, {}).ok());
    UseClient(testsupport::kClientA);

    // A change writes the text of the row by identifier and keeps its number; an empty text is kept as
    // such; a row deleted meanwhile is not written.
    antwort = ObjektSpeichern::Speichere({Id("O1"), "999", ""}, true, {});
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Wert("Objekte", Id("O1"), "Textfeld").AsText(), "");
    EXPECT_EQ(Wert("Objekte", Id("O1"), "Nummer").AsInt64(), 7);
    int geschrieben = 0;
    EXPECT_EQ(ObjektSpeichern::Speichere({"weg", "", "x"}, true, [&] { return ++geschrieben > 0; }).ergebnis,
              Ergebnis::NichtMehrDa);
    EXPECT_EQ(geschrieben, 0) << "no panel values for a row that is gone";

    // The marks failing roll the row back with them.
    ASSERT_TRUE(db().Execute("ALTER TABLE Wirtschaftsplan RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    antwort = ObjektSpeichern::Speichere({"NEU9", "009", "Haus C"}, false, {});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(antwort.meldung.empty());
    EXPECT_EQ(Anzahl("Objekte", "Nummer = ?", {9}), 0);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Wirtschaftsplan"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(ObjektSpeichernTest, LoadReadsTheFirstRowOfTheNumber) {
    Objekt("O2", 5, "zweite");
    Objekt("O1", 5, "erste");
    ASSERT_TRUE(db().Commit());
    auto g = ObjektSpeichern::Lade(5);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.id, "O1");
    EXPECT_EQ(g.text, "erste");
    EXPECT_EQ(g.nummer, 5);
    EXPECT_EQ(ObjektSpeichern::Lade(6).ergebnis, Ergebnis::NichtMehrDa);
    ASSERT_TRUE(db().Execute("ALTER TABLE Objekte RENAME TO Weg"));
    g = ObjektSpeichern::Lade(5);
    EXPECT_EQ(g.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(g.meldung.empty());
    ASSERT_TRUE(db().Rollback());
}

INSTANTIATE_BACKENDS(ObjektSpeichernTest);

} // namespace
