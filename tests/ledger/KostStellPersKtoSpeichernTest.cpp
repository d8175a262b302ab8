// The writes of cost centres and personal accounts on both backends: each reference that keeps one from
// being deleted and those that do not, a failed question counting as "used", every question one EXISTS
// through an index (the plans show it), deletion by identifier with an account's value rows and
// documents, the copy of an account's values, the clean-up of an identifier never saved, and the saves
// with their checks inside the transaction.

#include <gtest/gtest.h>

#include <functional>

#include "StammdatenBasis.h"
#include "core/DBInterfaceQuery.h"
#include "core/DBInterfaceStammdaten.h"
#include "ledger/StammdatenSpeichern.h"

namespace {

using StammdatenSpeichern::Ergebnis;
using StammdatenSpeichern::Verwendung;

constexpr long long kNummer = 42;
constexpr long long kKonto = 10042;

class KostPersSpeichern : public testsupport::StammdatenBasis {
public:
    using StammdatenBasis::Add;
    using StammdatenBasis::AddFor;

protected:
    Verwendung Pers(const std::string& id = "P1", std::int64_t konto = kKonto) {
        return StammdatenSpeichern::PersKtoVerwendung({Id(id), konto});
    }
    void Dokument(const std::string& id, const std::string& mother) {
        Add("Dokumente", {{"ID", id}, {"MotherID", mother}, {"Art", 1}, {"Titel", "t" + id}});
    }
    std::int64_t AnzahlAlle(const std::string& table, const std::string& where, const platform::db::Params& params) {
        auto rs = db().Select("SELECT COUNT(*) FROM " + table + " WHERE " + where, params);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
};

struct Fall {
    const char* name;
    std::function<void(KostPersSpeichern&)> rows;
    Verwendung erwartet;
};

TEST_P(KostPersSpeichern, EachReferenceOfACostCentre) {
    const auto U = Verwendung::Benutzt;
    const auto F = Verwendung::Frei;
    auto eine = [](const char* tabelle, const char* spalte, platform::db::Value wert = kNummer) {
        return [=](KostPersSpeichern& t) { t.Add(tabelle, {{"ID", "R1"}, {spalte, wert}}); };
    };
    const std::vector<Fall> faelle = {
        {"nothing refers to it", [](KostPersSpeichern&) {}, F},
        {"credit side of a booking", eine("Buchungen", "HabenKstSt"), U},
        {"debit side of a booking", eine("Buchungen", "SollKstSt"), U},
        {"recurring net credit", eine("DauerBuchungen", "NettoHabenKstSt"), U},
        {"recurring net debit", eine("DauerBuchungen", "NettoSollKstSt"), U},
        {"recurring tax credit", eine("DauerBuchungen", "SteuerHabenKstSt"), U},
        {"recurring tax debit", eine("DauerBuchungen", "SteuerSollKstSt"), U},
        {"debit position's net revenue", eine("SollStellungen", "NettoErloesKstSt"), U},
        {"debit position's tax revenue", eine("SollStellungen", "SteuerErloesKstSt"), U},
        {"proposed by an account", eine("Konten", "KstStVorschlag"), U},
        {"allocation key's net cost centre", eine("VerteilSchluessel", "NettoKostStell"), U},
        {"allocation key's gross cost centre", eine("VerteilSchluessel", "BruttoKostStell"), F},
        {"an open item", eine("OP", "SachKstSt"), F},
        {"a statement position", eine("AbrechPositionen", "KostStell"), F},
        {"a booking template", eine("StandardBuchungen", "SollKstSt", "042"), F},
        {"only another client books on it",
         [](KostPersSpeichern& t) {
             t.AddFor("Fremd", "Buchungen", {{"ID", "B9"}, {"SollKstSt", kNummer}});
         },
         F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.rows(*this);
        for (const auto& client : {testsupport::kClientA, testsupport::kClientB}) {
            UseClient(client);
            EXPECT_EQ(StammdatenSpeichern::KostStellVerwendung(kNummer), f.erwartet);
            EXPECT_EQ(StammdatenSpeichern::KostStellVerwendung(kNummer + 1), Verwendung::Frei);
        }
        UseClient(testsupport::kClientA);
        ASSERT_TRUE(db().Rollback());
    }
}

TEST_P(KostPersSpeichern, EachReferenceOfAPersonalAccount) {
    const auto U = Verwendung::Benutzt;
    const auto F = Verwendung::Frei;
    auto eine = [](const char* tabelle, const char* spalte) {
        return [=](KostPersSpeichern& t) { t.Add(tabelle, {{"ID", "R1"}, {spalte, kKonto}}); };
    };
    auto dabu = [](const char* spalte, const char* pers, bool persWert) {
        return [=](KostPersSpeichern& t) {
            t.Add("DauerBuchungen", {{"ID", "D1"}, {spalte, kKonto}, {pers, persWert}});
        };
    };
    const std::vector<Fall> faelle = {
        {"nothing refers to it", [](KostPersSpeichern&) {}, F},
        {"debit side of a booking", eine("Buchungen", "SollPers"), U},
        {"credit side of a booking", eine("Buchungen", "HabenPers"), U},
        {"recurring net credit as personal account", dabu("NettoHaben", "NettoHabenPers", true), U},
        {"recurring net debit as personal account", dabu("NettoSoll", "NettoSollPers", true), U},
        {"recurring tax credit as personal account", dabu("SteuerHaben", "SteuerHabenPers", true), U},
        {"recurring tax debit as personal account", dabu("SteuerSoll", "SteuerSollPers", true), U},
        {"recurring net credit as ledger account", dabu("NettoHaben", "NettoHabenPers", false), F},
        // The first row in identifier order does not decide: any row with the flag does.
        {"a later recurring row holds it as personal account",
         [](KostPersSpeichern& t) {
             t.Add("DauerBuchungen", {{"ID", "1"}, {"NettoSoll", kKonto}, {"NettoSollPers", false}});
             t.Add("DauerBuchungen", {{"ID", "2"}, {"NettoSoll", kKonto}, {"NettoSollPers", true}});
         },
         U},
        {"debit position's net debtor", eine("SollStellungen", "NettoDebitor"), U},
        {"debit position's net revenue", eine("SollStellungen", "NettoErloes"), U},
        {"debit position's tax debtor", eine("SollStellungen", "SteuerDebitor"), U},
        {"debit position's tax revenue", eine("SollStellungen", "SteuerErloes"), U},
        {"an occupancy period",
         [](KostPersSpeichern& t) {
             t.Add("Nutzer", {{"ID", "N1"}, {"KontoID", "P1"}});
         },
         U},
        {"an occupancy period of another account",
         [](KostPersSpeichern& t) {
             t.Add("Nutzer", {{"ID", "N1"}, {"KontoID", "P2"}});
         },
         F},
        {"a statement", eine("Abrechnungen", "PersKto"), U},
        {"an economic plan", eine("Wirtschaftsplan", "PersKto"), F},
        {"an open item", eine("OP", "KundenNr"), F},
        {"a yearly balance", eine("BestandPers", "Konto"), F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.rows(*this);
        for (const auto& client : {testsupport::kClientA, testsupport::kClientB}) {
            UseClient(client);
            EXPECT_EQ(Pers(), f.erwartet);
            EXPECT_EQ(Pers("P3", kKonto + 1), Verwendung::Frei);
        }
        UseClient(testsupport::kClientA);
        ASSERT_TRUE(db().Rollback());
    }
}

// A question that fails must never let a deletion through.
TEST_P(KostPersSpeichern, AFailedQuestionCountsAsUsed) {
    for (const char* tabelle : {"Buchungen", "DauerBuchungen", "VerteilSchluessel", "Nutzer", "Abrechnungen"}) {
        SCOPED_TRACE(tabelle);
        ASSERT_TRUE(db().Execute(std::string("ALTER TABLE ") + tabelle + " RENAME TO Weg"));
        const bool kost = std::string(tabelle) != "Nutzer" && std::string(tabelle) != "Abrechnungen";
        const bool pers = std::string(tabelle) != "VerteilSchluessel";
        EXPECT_EQ(StammdatenSpeichern::KostStellVerwendung(kNummer), kost ? Verwendung::Fehler : Verwendung::Frei);
        EXPECT_EQ(Pers(), pers ? Verwendung::Fehler : Verwendung::Frei);
        if (pers) {
            const auto befund = StammdatenSpeichern::ErsteBenutztePersKto({{"A", 10001}, {"B", 10002}});
            ASSERT_TRUE(befund);
            EXPECT_EQ(befund->verwendung, Verwendung::Fehler);
            EXPECT_EQ(befund->index, 1u) << "the last selected is asked first";
            EXPECT_FALSE(befund->fehler.empty());
            const auto antwort = StammdatenSpeichern::LoeschePersKonten({{"A", 10001}});
            EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
        }
        ASSERT_TRUE(db().Rollback());
    }
}

// Each question runs as one EXISTS that an index answers: no table is read whole.
TEST_P(KostPersSpeichern, EveryQuestionSearchesAnIndex) {
    std::string sql;
    platform::db::Params params;
    DBInterface::detail::SetStatementObserver([&](const std::string& s, const platform::db::Params& p) {
        sql = s;
        params = p;
    });
    std::vector<std::function<void()>> fragen;
    for (auto r : StammdatenSpeichern::KostStellPruefungen())
        fragen.push_back([r] { DBInterface::DBReferenziertKostStell(r, kNummer); });
    for (auto r : StammdatenSpeichern::PersKtoPruefungen())
        fragen.push_back([r] { DBInterface::DBReferenziertPersKto(r, kKonto, "P1"); });
    fragen.push_back([] { DBInterface::DBExistsPersKto(kKonto); });
    fragen.push_back([] { DBInterface::DBExistsPersKtoID("P1"); });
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

TEST_P(KostPersSpeichern, CostCentreDeletionByIdentifierAfterCheckingAgain) {
    KostStelle("C1", 5, "Garten");
    KostStelle("C2", 7, "Dach");
    KostStelle("C3", 9, "Keller");
    // A second row of the same number, left by an older release: only the row shown goes.
    KostStelle("C4", 7, "Dach alt");
    ASSERT_TRUE(db().Commit());
    // Used meanwhile: nothing goes, and the entry is named.
    Add("Buchungen", {{"ID", "B1"}, {"SollKstSt", 9}});
    ASSERT_TRUE(db().Commit());
    auto antwort = StammdatenSpeichern::LoescheKostStellen({{Id("C1"), 5}, {Id("C3"), 9}});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(antwort.anzahl, 1u);
    EXPECT_EQ(Anzahl("Kostenstellen"), 4);
    antwort = StammdatenSpeichern::LoescheKostStellen({{Id("C1"), 5}, {Id("C2"), 7}});
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Anzahl("Kostenstellen"), 2);
    EXPECT_EQ(Wert("Kostenstellen", Id("C4"), "Textfeld").AsText(), "Dach alt");
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Kostenstellen"), 4);
}

TEST_P(KostPersSpeichern, CostCentreSaveChecksTheNumberAndMarksInOneTransaction) {
    KostStelle("C1", 7, "Dach");
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2025}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    const struct {
        const char* nummer;
        std::int64_t stellen;
        Ergebnis ergebnis;
    } faelle[] = {
        {"007", 3, Ergebnis::Vergeben},  {"07", 3, Ergebnis::Ungueltig},          {"-07", 3, Ergebnis::Ungueltig},
        {"0a7", 3, Ergebnis::Ungueltig}, {"1000000000", 10, Ergebnis::Ungueltig}, {"", 3, Ergebnis::Ungueltig},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        const auto antwort = StammdatenSpeichern::SpeichereKostStell({"", f.nummer, f.stellen, "x"}, false);
        EXPECT_EQ(antwort.ergebnis, f.ergebnis);
        EXPECT_EQ(Anzahl("Kostenstellen"), 1);
        EXPECT_TRUE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool()) << "no mark without the row";
    }
    auto antwort = StammdatenSpeichern::SpeichereKostStell({"", "008", 3, "Keller"}, false);
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Anzahl("Kostenstellen", "Kostenstelle = ? AND Textfeld = ?", {8, "Keller"}), 1);
    EXPECT_FALSE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());
    EXPECT_FALSE(Wert("Wirtschaftsplan", Id("W1"), "BerechnungAktuell").AsBool());
    // The same number for another client is free.
    UseClient(testsupport::kClientEmpty);
    EXPECT_TRUE(StammdatenSpeichern::SpeichereKostStell({"", "007", 3, ""}, false).ok());
    UseClient(testsupport::kClientA);

    // A change writes the text of the row by identifier; a row deleted meanwhile is not written.
    antwort = StammdatenSpeichern::SpeichereKostStell({Id("C1"), "", 3, "Dach neu"}, true);
    ASSERT_TRUE(antwort.ok());
    EXPECT_EQ(Wert("Kostenstellen", Id("C1"), "Textfeld").AsText(), "Dach neu");
    EXPECT_EQ(Wert("Kostenstellen", Id("C1"), "Kostenstelle").AsInt64(), 7);
    EXPECT_EQ(StammdatenSpeichern::SpeichereKostStell({"weg", "", 3, "x"}, true).ergebnis, Ergebnis::NichtMehrDa);

    // The marks failing roll the row back with them.
    ASSERT_TRUE(db().Execute("ALTER TABLE Wirtschaftsplan RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    antwort = StammdatenSpeichern::SpeichereKostStell({"", "009", 3, "Boden"}, false);
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(antwort.meldung.empty());
    EXPECT_EQ(Anzahl("Kostenstellen", "Kostenstelle = ?", {9}), 0);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Wirtschaftsplan"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(KostPersSpeichern, PersonalAccountDeletionTakesItsValuesAndDocuments) {
    PersKonto("P1", 10001, "Anna");
    PersKonto("P2", 10002, "Bert");
    PersKonto("P3", 10003, "Carla");
    for (const char* t : {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"}) {
        Add(t, {{"ID", std::string(t) + "1"}, {"ObjektID", "P1"}});
        Add(t, {{"ID", std::string(t) + "3"}, {"ObjektID", "P3"}});
    }
    Dokument("D1", "P1");
    Dokument("D3", "P3");
    // A document on the account's identifier filed under another client goes with it.
    AddFor("Fremd", "Dokumente", {{"ID", "DF"}, {"MotherID", "P1"}, {"Art", 1}});
    Add("Wirtschaftsplan", {{"ID", "W1"}, {"PersKto", 10001}});
    Add("OP", {{"ID", "O1"}, {"KundenNr", 10001}});
    Add("Nutzer", {{"ID", "N2"}, {"KontoID", "P2"}});
    ASSERT_TRUE(db().Commit());

    // One of them has an occupancy period: nothing goes, the account is named.
    auto antwort = StammdatenSpeichern::LoeschePersKonten({{Id("P1"), 10001}, {Id("P2"), 10002}});
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(antwort.anzahl, 1u);
    EXPECT_EQ(Anzahl("Personenkonten"), 3);

    antwort = StammdatenSpeichern::LoeschePersKonten({{Id("P1"), 10001}, {Id("P3"), 10003}});
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Anzahl("Personenkonten"), 1);
    for (const char* t : {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
        EXPECT_EQ(Anzahl(t), 0) << t;
    EXPECT_EQ(AnzahlAlle("Dokumente", "MotherID = ?", {Id("P1")}), 0) << "every client's documents of the account";
    EXPECT_EQ(Anzahl("Dokumente"), 0);
    EXPECT_EQ(Anzahl("Wirtschaftsplan", "PersKto = ?", {10001}), 1) << "plans keep the number";
    EXPECT_EQ(Anzahl("OP", "KundenNr = ?", {10001}), 1) << "open items keep the number";
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Personenkonten"), 3);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 2);
    EXPECT_EQ(Anzahl("Dokumente"), 2);
}

TEST_P(KostPersSpeichern, CopyCommitsTheValuesAndCleanUpRemovesThemOnlyWithoutAnAccount) {
    PersKonto("P1", 10001, "Anna");
    Dokument("D1", "P1");
    Dokument("D2", "P1");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "P1"}, {"KonstantenID", "KD"}, {"Wert", "12"}});
    Add("TextInhalte", {{"ID", "T1"}, {"ObjektID", "P1"}, {"TextID", "TD"}, {"Wert", "Hallo"}});
    Add("KostenWerte", {{"ID", "KW"}, {"ObjektID", "P1"}});
    ASSERT_TRUE(db().Commit());

    auto antwort = StammdatenSpeichern::KopierePersKtoWerte(Id("P1"), "NEU");
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_FALSE(db().InTransaction()) << "the copies are committed at once";
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU"}), 2);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ? AND Wert = ?", {"NEU", "12"}), 1);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ? AND Wert = ?", {"NEU", "Hallo"}), 1);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {"NEU"}), 0) << "cost values are not copied";

    // Never saved: everything under the identifier goes, the source keeps its rows.
    Add("Nutzer", {{"ID", "NN"}, {"KontoID", "NEU"}});
    ASSERT_TRUE(db().Commit());
    antwort = StammdatenSpeichern::RaeumePersKtoAuf("NEU");
    ASSERT_TRUE(antwort.ok());
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU"}), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU"}), 0);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {"NEU"}), 0);
    EXPECT_EQ(Anzahl("Nutzer", "KontoID = ?", {"NEU"}), 0);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("P1")}), 2);
    // An account's own identifier is never cleaned up.
    EXPECT_TRUE(StammdatenSpeichern::RaeumePersKtoAuf(Id("P1")).ok());
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("P1")}), 2);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {Id("P1")}), 1);
    // A question that fails removes nothing.
    ASSERT_TRUE(StammdatenSpeichern::KopierePersKtoWerte(Id("P1"), "NEU2").ok());
    ASSERT_TRUE(db().Execute("ALTER TABLE Personenkonten RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(StammdatenSpeichern::RaeumePersKtoAuf("NEU2").ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"NEU2"}), 2);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Personenkonten"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(KostPersSpeichern, PersonalAccountSaveWritesEveryColumnAndTheRestInOneTransaction) {
    PersKonto("P1", 10001, "Anna");
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    StammdatenSpeichern::PersKtoWerte w;
    w.id = "NEU";
    w.nummer = "01234";
    w.kundenArt = 2;
    w.abrechnungArt = 1;
    w.sachKonto = 1400;
    w.name = "O'Neill; DROP TABLE Konten";
    w.mail = "a@b.org";
    w.onlineKonto = 3;
    w.kontoNummer = "DE02100100100006820101";
    w.mandatsDatum = platform::db::DateTime{2023, 2, 28};
    w.mandatsArt = 2;
    w.mahnungTage1 = 14;
    w.mahnungTage3 = 45;
    int weitere = 0;
    // Refusals inside the transaction: a number taken meanwhile, a number that is none.
    for (const char* nummer : {"10001", "1234", "12-34", "1234a"}) {
        w.nummer = nummer;
        const auto antwort = StammdatenSpeichern::SpeicherePersKto(w, false, [&] { return ++weitere > 0; });
        EXPECT_NE(antwort.ergebnis, Ergebnis::Gespeichert) << nummer;
    }
    EXPECT_EQ(weitere, 0) << "nothing else runs after a refusal";
    w.nummer = "01234";
    // The panels' writes failing roll the account back with them.
    auto antwort = StammdatenSpeichern::SpeicherePersKto(w, false, [] { return false; });
    EXPECT_EQ(antwort.ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Personenkonten"), 1);
    EXPECT_TRUE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());

    antwort = StammdatenSpeichern::SpeicherePersKto(w, false, [&] {
        Add("KonstantenWerte", {{"ID", "KW"}, {"ObjektID", "NEU"}});
        return true;
    });
    ASSERT_TRUE(antwort.ok()) << antwort.meldung;
    EXPECT_EQ(Wert("Personenkonten", "NEU", "Konto").AsInt64(), 1234);
    EXPECT_EQ(Wert("Personenkonten", "NEU", "KdName").AsText(), "O'Neill; DROP TABLE Konten");
    EXPECT_EQ(Wert("Personenkonten", "NEU", "KundenArt").AsInt64(), 2);
    EXPECT_EQ(Wert("Personenkonten", "NEU", "SachKonto").AsInt64(), 1400);
    EXPECT_EQ(Wert("Personenkonten", "NEU", "OnlineKonto").AsInt64(), 3);
    EXPECT_EQ(Wert("Personenkonten", "NEU", "MahnungTage1").AsInt64(), 14);
    EXPECT_EQ(Wert("Personenkonten", "NEU", "MahnungTage3").AsInt64(), 45);
    EXPECT_EQ(Wert("Personenkonten", "NEU", "MandatsDatum").AsDate()->day, 28);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"NEU"}), 1);
    EXPECT_FALSE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());

    // A change keeps number and identifier.
    w.id = Id("P1");
    w.nummer = "99999";
    w.name = "Anna B.";
    ASSERT_TRUE(StammdatenSpeichern::SpeicherePersKto(w, true, {}).ok());
    EXPECT_EQ(Wert("Personenkonten", Id("P1"), "Konto").AsInt64(), 10001);
    EXPECT_EQ(Wert("Personenkonten", Id("P1"), "KdName").AsText(), "Anna B.");
    w.id = "weg";
    EXPECT_EQ(StammdatenSpeichern::SpeicherePersKto(w, true, {}).ergebnis, Ergebnis::NichtMehrDa);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Wert("Personenkonten", Id("P1"), "KdName").AsText(), "Anna");
}

INSTANTIATE_BACKENDS(KostPersSpeichern);

} // namespace
