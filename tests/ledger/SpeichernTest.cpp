// The writes of the chart of accounts and of the tax keys on both backends: what each save stores, the
// checks it repeats inside its transaction against a second workstation, and that a failure anywhere in
// an action leaves nothing of it behind.

#include <gtest/gtest.h>

#include "StammdatenBasis.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/db/Database.h"

namespace {

using StammdatenSpeichern::Ergebnis;
using StammdatenSpeichern::KontoWerte;
using StammdatenSpeichern::SteuerWerte;

class SpeichernTest : public testsupport::StammdatenBasis {
protected:
    void SetUp() override {
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Konto("K1", 420, 1, 1, "Kasse", "", 1000000000, 12345);
        Konto("K2", 8400, 2, 2, "Erloese", "U19", 5);
        Steuer("S1", "U19", 1900, 2, 3806, "Umsatzsteuer");
        Konto("K3", 3806, 2, 1, "USt");
        KostStelle("C1", 5, "Garten");
        ASSERT_TRUE(db().Commit());
    }

public:
    // A second workstation on the same database, writing and committing on its own.
    void AndererPlatz(const std::string& sql, const platform::db::Params& params) {
        auto other = tdb().OpenAnother();
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->Execute(sql, params)) << other->ErrorMessage();
        ASSERT_TRUE(other->Commit());
    }

protected:
    KontoWerte Neu(std::int64_t konto) {
        KontoWerte w;
        w.konto = konto;
        w.kontenArt = 2;
        w.auswerteArt = 2;
        w.automatik = true;
        w.text = "Miete 'Haus' \"A\"; DROP TABLE Konten";
        return w;
    }
};

TEST_P(SpeichernTest, InsertStoresTheAccountAsANewRow) {
    KontoWerte w = Neu(4711);
    w.steuervorschlag = "U19";
    w.kstStVorschlag = 5;
    const auto a = StammdatenSpeichern::SpeichereKonto(w, false);
    ASSERT_TRUE(a.ok()) << a.meldung;
    auto rs = DBInterface::DBSelKontenKonto(4711);
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_FALSE(rs->StringValue("ID").empty());
    EXPECT_EQ(rs->Int64Value("KontenArt"), 2);
    EXPECT_EQ(rs->Int64Value("AuswerteArt"), 2);
    EXPECT_TRUE(rs->BooleanValue("Automatik"));
    EXPECT_EQ(rs->StringValue("Textfeld"), w.text) << "texts are stored as typed";
    EXPECT_EQ(rs->StringValue("Steuervorschlag"), "U19");
    EXPECT_EQ(rs->Int64Value("KstStVorschlag"), 5);
    EXPECT_EQ(rs->Int64Value("StartWert"), 0);
    EXPECT_FALSE(rs->BooleanValue("BestandAktuell"));
    EXPECT_FALSE(rs->BooleanValue("KontoCached"));
    EXPECT_FALSE(db().InTransaction()) << "committed";
    UseClient(testsupport::kClientB);
    EXPECT_FALSE(DBInterface::DBAvailKontenKonto(4711)) << "the other client keeps its chart";
}

TEST_P(SpeichernTest, RefusalsInsideTheTransactionWriteNothing) {
    struct Fall {
        const char* name;
        std::function<void(SpeichernTest&)> vorher;
        KontoWerte werte;
        bool aendern;
        Ergebnis ergebnis;
    };
    KontoWerte taken = Neu(500);
    KontoWerte fremdeSteuer = Neu(4711);
    fremdeSteuer.steuervorschlag = "u19";
    KontoWerte fremdeKst = Neu(4711);
    fremdeKst.kstStVorschlag = 6;
    KontoWerte weg = Neu(420);
    weg.id = "K1";
    const std::vector<Fall> faelle = {
        {"number taken at another workstation since the check",
         [](SpeichernTest& t) {
             t.AndererPlatz("INSERT INTO Konten (ID, Mandant, Konto) VALUES (?, ?, ?)", {"X1", "Muster", 500});
         },
         taken, false, Ergebnis::Vergeben},
        {"tax key that differs in case", [](SpeichernTest&) {}, fremdeSteuer, false, Ergebnis::SteuerFehlt},
        {"cost centre the client lacks", [](SpeichernTest&) {}, fremdeKst, false, Ergebnis::KostStellFehlt},
        {"account deleted at another workstation",
         [](SpeichernTest& t) {
             t.AndererPlatz("DELETE FROM Konten WHERE Mandant = ? AND ID = ?", {"Muster", "K1"});
         },
         weg, true, Ergebnis::NichtMehrDa},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorher(*this);
        const auto vorher = Anzahl("Konten");
        const auto a = StammdatenSpeichern::SpeichereKonto(f.werte, f.aendern);
        EXPECT_EQ(a.ergebnis, f.ergebnis);
        EXPECT_EQ(Anzahl("Konten"), vorher);
        EXPECT_FALSE(db().InTransaction()) << "rolled back";
    }
}

TEST_P(SpeichernTest, ChangeKeepsIdentifierNumberAndOpeningValue) {
    KontoWerte w = Neu(420);
    w.id = "K1";
    w.konto = 9999; // the number is never written by a change
    w.startWert = 12345;
    w.steuervorschlag = "U19";
    const auto a = StammdatenSpeichern::SpeichereKonto(w, true);
    ASSERT_TRUE(a.ok()) << a.meldung;
    EXPECT_EQ(Wert("Konten", "K1", "Konto").AsInt64(), 420);
    EXPECT_EQ(Wert("Konten", "K1", "StartWert").AsInt64(), 12345);
    EXPECT_EQ(Wert("Konten", "K1", "KontenArt").AsInt64(), 2);
    EXPECT_EQ(Wert("Konten", "K1", "Steuervorschlag").AsText(), "U19");
    EXPECT_FALSE(Wert("Konten", "K1", "BestandAktuell").AsBool());
    EXPECT_FALSE(Wert("Konten", "K1", "KontoCached").AsBool());
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Wert("Konten", "OK1", "KontenArt").AsInt64(), 1) << "the other client's row stays";
}

TEST_P(SpeichernTest, DeletionByIdentifierAfterCheckingAgain) {
    auto a = StammdatenSpeichern::LoescheKonten({{"K1", 420}, {"K3", 3806}});
    EXPECT_EQ(a.ergebnis, Ergebnis::Benutzt) << "3806 is the tax account of U19";
    EXPECT_EQ(a.anzahl, 1u);
    EXPECT_EQ(Anzahl("Konten"), 3) << "nothing deleted";
    a = StammdatenSpeichern::LoescheKonten({{"K1", 420}, {"K2", 8400}});
    ASSERT_TRUE(a.ok()) << a.meldung;
    EXPECT_EQ(Anzahl("Konten"), 1);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Konten"), 3);
    UseClient(testsupport::kClientA);
    // A booking another workstation made meanwhile keeps the account.
    AndererPlatz("INSERT INTO Buchungen (ID, Mandant, Soll, Haben) VALUES (?, ?, ?, ?)", {"B1", "Muster", 3806, 420});
    a = StammdatenSpeichern::LoescheSteuern({{"S1", "U19"}});
    ASSERT_TRUE(a.ok());
    a = StammdatenSpeichern::LoescheKonten({{"K3", 3806}});
    EXPECT_EQ(a.ergebnis, Ergebnis::Benutzt);
    EXPECT_EQ(Anzahl("Konten"), 1);
}

TEST_P(SpeichernTest, TaxKeyDeletionChecksEveryKey) {
    Steuer("S2", "V7", 700, 1, 1576);
    ASSERT_TRUE(db().Commit());
    auto a = StammdatenSpeichern::LoescheSteuern({{"S2", "V7"}, {"S1", "U19"}});
    EXPECT_EQ(a.ergebnis, Ergebnis::Benutzt) << "U19 is proposed by account 8400";
    EXPECT_EQ(Anzahl("SteuerSchluessel"), 2);
    a = StammdatenSpeichern::LoescheSteuern({{"S2", "V7"}});
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(Anzahl("SteuerSchluessel"), 1);
}

TEST_P(SpeichernTest, TaxKeySaveMarksStatementsAndPlansInTheSameTransaction) {
    const struct {
        const char* id;
        int status;
        int bisJahr;
        bool markiert;
    } abrechnungen[] = {{"A1", 1, 2024, true}, {"A2", 2, 2025, true}, {"A3", 3, 2024, false}, {"A4", 1, 2023, false}};
    for (const auto& r : abrechnungen)
        Add("Abrechnungen",
            {{"ID", r.id}, {"AbrechStatus", r.status}, {"BisJahr", r.bisJahr}, {"BerechnungAktuell", true}});
    Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2024}, {"BerechnungAktuell", true}});
    Add("Wirtschaftsplan", {{"ID", "W2"}, {"WiPlanJahr", 2023}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());

    SteuerWerte w;
    w.schluessel = "V7";
    w.steuersatz = 700;
    w.steuerArt = 1;
    w.konto = 420;
    w.text = "Vorsteuer";
    auto a = StammdatenSpeichern::SpeichereSteuer(w, false);
    ASSERT_TRUE(a.ok()) << static_cast<int>(a.ergebnis) << a.meldung << db().ErrorMessage();
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Anzahl("SteuerSchluessel", "Schluessel = ? AND Steuersatz = ? AND SteuerArt = ? AND Konto = ?",
                     {"V7", 700, 1, 420}),
              1);
    for (const auto& r : abrechnungen)
        EXPECT_EQ(Wert("Abrechnungen", r.id, "BerechnungAktuell").AsBool(), !r.markiert) << r.id;
    EXPECT_FALSE(Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool());
    EXPECT_TRUE(Wert("Wirtschaftsplan", "W2", "BerechnungAktuell").AsBool());

    // The marks fail: the key is not saved either.
    ASSERT_TRUE(db().Execute("UPDATE Abrechnungen SET BerechnungAktuell = ? WHERE Mandant = ?", {true, "Muster"}));
    ASSERT_TRUE(db().Execute("ALTER TABLE Wirtschaftsplan RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    w.schluessel = "V19";
    w.konto = 8400;
    a = StammdatenSpeichern::SpeichereSteuer(w, false);
    EXPECT_EQ(a.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(a.meldung.empty());
    EXPECT_EQ(Anzahl("SteuerSchluessel", "Schluessel = ?", {"V19"}), 0);
    EXPECT_TRUE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool()) << "the statement marks rolled back too";
}

TEST_P(SpeichernTest, TaxKeyChecksKeyAndAccountAgain) {
    SteuerWerte w;
    w.schluessel = "U19";
    w.steuersatz = 700;
    w.konto = 420;
    EXPECT_EQ(StammdatenSpeichern::SpeichereSteuer(w, false).ergebnis, Ergebnis::Vergeben);
    w.schluessel = "V7";
    w.konto = 3806;
    EXPECT_EQ(StammdatenSpeichern::SpeichereSteuer(w, false).ergebnis, Ergebnis::KontoHatSchluessel);
    w.konto = 1234;
    EXPECT_EQ(StammdatenSpeichern::SpeichereSteuer(w, false).ergebnis, Ergebnis::KontoFehlt);
    w.konto = 10000; // without bookkeeping mode: no account
    w.steuerArt = 2;
    ASSERT_TRUE(StammdatenSpeichern::SpeichereSteuer(w, false).ok());
    // A change keeps the key's own account.
    SteuerWerte c;
    c.id = "S1";
    c.schluessel = "U19";
    c.steuersatz = 1600;
    c.steuerArt = 2;
    c.konto = 3806;
    ASSERT_TRUE(StammdatenSpeichern::SpeichereSteuer(c, true).ok());
    EXPECT_EQ(Wert("SteuerSchluessel", "S1", "Steuersatz").AsInt64(), 1600);
    AndererPlatz("DELETE FROM SteuerSchluessel WHERE Mandant = ? AND ID = ?", {"Muster", "S1"});
    EXPECT_EQ(StammdatenSpeichern::SpeichereSteuer(c, true).ergebnis, Ergebnis::NichtMehrDa);
}

TEST_P(SpeichernTest, ATaxAccountServesOneKey) {
    EXPECT_EQ(StammdatenSpeichern::SteuerKontoFrei(420, "V7"), true) << "no key has it";
    EXPECT_EQ(StammdatenSpeichern::SteuerKontoFrei(3806, "V7"), false) << "exactly one other key has it";
    EXPECT_EQ(StammdatenSpeichern::SteuerKontoFrei(3806, "U19"), true) << "the key's own account";
    Steuer("S2", "U16", 1600, 2, 3806);
    EXPECT_EQ(StammdatenSpeichern::SteuerKontoFrei(3806, "V7"), true) << "two keys share it";
}

TEST_P(SpeichernTest, ChartAccountsAreInsertedOnceInOneTransaction) {
    std::vector<KontoWerte> konten;
    for (auto [nr, steuer] :
         std::vector<std::pair<int, const char*>>{{1000, "U19"}, {420, ""}, {1200, "X99"}, {1000, ""}, {1300, ""}}) {
        KontoWerte w;
        w.konto = nr;
        w.steuervorschlag = steuer;
        konten.push_back(w);
    }
    const auto a = StammdatenSpeichern::FuegeKontenEin(konten);
    ASSERT_TRUE(a.ok()) << a.meldung;
    EXPECT_EQ(a.anzahl, 3u);
    EXPECT_EQ(Anzahl("Konten", "Konto = ?", {1000}), 1) << "a number listed twice is inserted once";
    EXPECT_EQ(Anzahl("Konten", "Konto = ?", {420}), 1) << "a number the client has is not inserted";
    auto rs = DBInterface::DBSelKontenKonto(1200);
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->StringValue("Steuervorschlag"), "") << "a key the client lacks is dropped";
    EXPECT_EQ(rs->Int64Value("KstStVorschlag"), 1000000000);

    // A failed insert leaves none of the chart's accounts.
    ASSERT_TRUE(db().Execute("CREATE TRIGGER KeinKonto BEFORE INSERT ON Konten WHEN NEW.Konto = 2000 "
                             "BEGIN SELECT RAISE(ABORT, 'kaputt'); END") ||
                IsPostgres());
    if (IsPostgres()) {
        db().Rollback();
        ASSERT_TRUE(db().Execute("ALTER TABLE Konten ADD CONSTRAINT KeinKonto CHECK (Konto <> 2000)"));
    }
    ASSERT_TRUE(db().Commit());
    KontoWerte x, y;
    x.konto = 1900;
    y.konto = 2000;
    const auto b = StammdatenSpeichern::FuegeKontenEin({x, y});
    EXPECT_EQ(b.ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("Konten", "Konto = ?", {1900}), 0);
}

INSTANTIATE_BACKENDS(SpeichernTest);

} // namespace
