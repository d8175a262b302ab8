// The usage checks of accounts and tax keys as tables of cases on both backends: each reference that
// keeps an account or a key from being deleted, the dialog's narrower set that locks the kind, and a
// failed question counting as "used", never as "free". Every question is one EXISTS answered through an
// index, which the plans show.

#include <gtest/gtest.h>

#include <functional>

#include "StammdatenBasis.h"
#include "core/DBInterfaceQuery.h"
#include "core/DBInterfaceStammdaten.h"
#include "ledger/StammdatenSpeichern.h"

namespace {

using DBInterface::KontoReferenz;
using DBInterface::SteuerReferenz;
using StammdatenSpeichern::Verwendung;
using testsupport::Column;

constexpr std::int64_t kKonto = 4711;

class KontoFaelle : public testsupport::StammdatenBasis {
public:
    using StammdatenBasis::Add;
    using StammdatenBasis::AddFor;
    using StammdatenBasis::Konto;

protected:
    Verwendung Liste(std::int64_t konto = kKonto) {
        return StammdatenSpeichern::KontoVerwendung(konto, StammdatenSpeichern::KontoListenPruefungen());
    }
    Verwendung Dialog(std::int64_t konto = kKonto) {
        return StammdatenSpeichern::KontoVerwendung(konto, StammdatenSpeichern::KontoDialogPruefungen());
    }
};

struct KontoFall {
    const char* name;
    std::function<void(KontoFaelle&)> rows;
    Verwendung liste;
    Verwendung dialog;
};

TEST_P(KontoFaelle, EachReferenceOfAnAccount) {
    const auto U = Verwendung::Benutzt;
    const auto F = Verwendung::Frei;
    auto dabu = [](const char* spalte, const char* pers, bool persWert) {
        return [=](KontoFaelle& t) {
            t.Add("DauerBuchungen", {{"ID", "D1"}, {spalte, static_cast<long long>(kKonto)}, {pers, persWert}});
        };
    };
    auto eine = [](const char* tabelle, const char* spalte) {
        return [=](KontoFaelle& t) { t.Add(tabelle, {{"ID", "R1"}, {spalte, static_cast<long long>(kKonto)}}); };
    };
    const std::vector<KontoFall> faelle = {
        {"nothing refers to it", [](KontoFaelle&) {}, F, F},
        {"debit of a booking", eine("Buchungen", "Soll"), U, U},
        {"credit of a reversed booking of an old year",
         [](KontoFaelle& t) {
             t.Add("Buchungen", {{"ID", "B1"},
                                 {"Haben", static_cast<long long>(kKonto)},
                                 {"BuchungsJahr", 2009},
                                 {"Storniert", true}});
         },
         U, U},
        {"recurring net credit as ledger account", dabu("NettoHaben", "NettoHabenPers", false), U, U},
        {"recurring net debit as ledger account", dabu("NettoSoll", "NettoSollPers", false), U, U},
        {"recurring tax credit as ledger account", dabu("SteuerHaben", "SteuerHabenPers", false), U, U},
        {"recurring tax debit as ledger account", dabu("SteuerSoll", "SteuerSollPers", false), U, U},
        {"recurring net credit as personal account", dabu("NettoHaben", "NettoHabenPers", true), F, F},
        {"recurring tax debit as personal account", dabu("SteuerSoll", "SteuerSollPers", true), F, F},
        {"a later recurring row holds it as ledger account",
         [](KontoFaelle& t) {
             auto& k = t;
             k.Add("DauerBuchungen",
                   {{"ID", "1"}, {"NettoSoll", static_cast<long long>(kKonto)}, {"NettoSollPers", true}});
             k.Add("DauerBuchungen",
                   {{"ID", "2"}, {"NettoSoll", static_cast<long long>(kKonto)}, {"NettoSollPers", false}});
         },
         U, U},
        {"net debtor of a debit position", eine("SollStellungen", "NettoDebitor"), U, F},
        {"net revenue of a debit position", eine("SollStellungen", "NettoErloes"), U, F},
        {"tax debtor of a debit position", eine("SollStellungen", "SteuerDebitor"), U, F},
        {"tax revenue of a debit position", eine("SollStellungen", "SteuerErloes"), U, F},
        {"collective account of a personal account", eine("Personenkonten", "SachKonto"), U, U},
        {"tax account of a tax key", eine("SteuerSchluessel", "Konto"), U, U},
        {"gross account of an allocation key", eine("VerteilSchluessel", "BruttoKonto"), U, F},
        {"net account of an allocation key", eine("VerteilSchluessel", "NettoKonto"), U, F},
        {"account of a statement position", eine("AbrechPositionen", "Konto"), U, F},
        {"only another client books on it",
         [](KontoFaelle& t) {
             t.AddFor("Fremd", "Buchungen", {{"ID", "B9"}, {"Soll", static_cast<long long>(kKonto)}});
         },
         F, F},
        {"an opening value alone", [](KontoFaelle& t) { t.Konto("K1", kKonto, 1, 1, "", "", 1000000000, 50000); }, F,
         F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.rows(*this);
        for (const auto& client : {testsupport::kClientA, testsupport::kClientB}) {
            UseClient(client);
            EXPECT_EQ(Liste(), f.liste);
            EXPECT_EQ(Dialog(), f.dialog);
            EXPECT_EQ(Liste(kKonto + 1), Verwendung::Frei) << "another number";
        }
        UseClient(testsupport::kClientEmpty);
        EXPECT_EQ(Liste(), Verwendung::Frei);
        UseClient(testsupport::kClientA);
        ASSERT_TRUE(db().Rollback());
    }
}

TEST_P(KontoFaelle, TheLowestUsedOfTheSelectedIsNamed) {
    Add("Buchungen", {{"ID", "B1"}, {"Haben", 2000}});
    Add("Buchungen", {{"ID", "B2"}, {"Soll", 3000}});
    const auto befund = StammdatenSpeichern::ErsteBenutzteKonto({1000, 2000, 1500, 3000, 4000});
    ASSERT_TRUE(befund);
    EXPECT_EQ(befund->index, 3u);
    EXPECT_EQ(befund->verwendung, Verwendung::Benutzt);
    EXPECT_FALSE(StammdatenSpeichern::ErsteBenutzteKonto({1000, 1500}));
    EXPECT_FALSE(StammdatenSpeichern::ErsteBenutzteKonto({}));
}

// A question that fails must never let a deletion through.
TEST_P(KontoFaelle, AFailedQuestionCountsAsUsed) {
    const struct {
        const char* tabelle;
        bool dialog; // whether the dialog's narrower set asks that table
    } faelle[] = {
        {"Buchungen", true}, {"DauerBuchungen", true}, {"AbrechPositionen", false}, {"SteuerSchluessel", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tabelle);
        ASSERT_TRUE(db().Execute(std::string("ALTER TABLE ") + f.tabelle + " RENAME TO Weg"));
        EXPECT_EQ(Liste(), Verwendung::Fehler);
        EXPECT_EQ(Dialog(), f.dialog ? Verwendung::Fehler : Verwendung::Frei);
        const auto befund = StammdatenSpeichern::ErsteBenutzteKonto({1000, 2000});
        ASSERT_TRUE(befund);
        EXPECT_EQ(befund->verwendung, Verwendung::Fehler);
        EXPECT_EQ(befund->index, 1u);
        EXPECT_FALSE(befund->fehler.empty());
        ASSERT_TRUE(db().Rollback());
    }
}

TEST_P(KontoFaelle, TaxKeyReferences) {
    const struct {
        const char* name;
        const char* tabelle;
        const char* spalte;
    } faelle[] = {
        {"proposed by an account", "Konten", "Steuervorschlag"},
        {"a recurring booking's key", "DauerBuchungen", "Steuerschluessel"},
        {"a debit position's key", "SollStellungen", "Steuerschluessel"},
        {"a statement position's key", "AbrechPositionen", "SteuerSchluessel"},
        {"an allocation key's net key", "VerteilSchluessel", "NettoSteuerSchluessel"},
    };
    EXPECT_EQ(StammdatenSpeichern::SteuerVerwendung("V19"), Verwendung::Frei);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Add(f.tabelle, {{"ID", "R1"}, {f.spalte, "V19"}});
        EXPECT_EQ(StammdatenSpeichern::SteuerVerwendung("V19"), Verwendung::Benutzt);
        EXPECT_EQ(StammdatenSpeichern::SteuerVerwendung("v19"), Verwendung::Frei) << "keys keep their letter case";
        EXPECT_EQ(StammdatenSpeichern::SteuerVerwendung("V7"), Verwendung::Frei);
        ASSERT_TRUE(db().Rollback());
    }
    // A booking template that names the key does not keep it.
    Add("StandardBuchungen", {{"ID", "S1"}, {"SteuerSchl", "V19"}});
    EXPECT_EQ(StammdatenSpeichern::SteuerVerwendung("V19"), Verwendung::Frei);
    ASSERT_TRUE(db().Execute("ALTER TABLE SollStellungen RENAME TO Weg"));
    EXPECT_EQ(StammdatenSpeichern::SteuerVerwendung("V19"), Verwendung::Fehler);
    const auto befund = StammdatenSpeichern::ErsteBenutzteSteuer({"A", "B"});
    ASSERT_TRUE(befund);
    EXPECT_EQ(befund->index, 1u);
}

// Each question runs as one EXISTS that an index answers: no table is read whole.
TEST_P(KontoFaelle, EveryQuestionSearchesAnIndex) {
    std::string sql;
    platform::db::Params params;
    DBInterface::detail::SetStatementObserver([&](const std::string& s, const platform::db::Params& p) {
        sql = s;
        params = p;
    });
    std::vector<std::function<void()>> fragen;
    for (auto r : StammdatenSpeichern::KontoListenPruefungen())
        fragen.push_back([r] { DBInterface::DBReferenziertKonto(r, kKonto); });
    for (auto r : StammdatenSpeichern::SteuerPruefungen())
        fragen.push_back([r] { DBInterface::DBReferenziertSteuer(r, "V19"); });
    fragen.push_back([] { DBInterface::DBExistsKontenKonto(kKonto); });
    fragen.push_back([] { DBInterface::DBExistsSteuerSchluessel("V19"); });
    fragen.push_back([] { DBInterface::DBExistsKostStell(5); });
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
            // The outer SELECT of the EXISTS reads one constant row; no table is scanned.
            const auto konstante = plan.find("SCAN CONSTANT ROW");
            if (konstante != std::string::npos)
                plan.erase(konstante, 17);
            EXPECT_EQ(plan.find("SCAN "), std::string::npos);
            // The index narrows beyond the client, to the referring column.
            EXPECT_NE(plan.find("Mandant=? AND "), std::string::npos);
        }
    }
    DBInterface::detail::SetStatementObserver({});
}

INSTANTIATE_BACKENDS(KontoFaelle);

} // namespace
