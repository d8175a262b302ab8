// The writes of the allocation-key lines and of the template stores on both backends: the columns an
// insert and a change write, the booking targets judged inside the transaction, the recalculation marks
// of the same action, and that a failure anywhere leaves nothing of an action behind.

#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "ledger/StammdatenBasis.h"
#include "platform/db/Database.h"
#include "property/VerteilSchlSpeichern.h"

namespace {

namespace R = VerteilSchlRegeln;
namespace S = VerteilSchlSpeichern;
using R::Feld;
using S::Ergebnis;

class VerteilSchlSpeichernTest : public testsupport::StammdatenBasis {
protected:
    void SetUp() override {
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Konto("K1", 420, 1, 1, "Kasse");
        Konto("K2", 4000, 2, 1, "Heizkosten");
        Steuer("S1", "U19", 1900, 2, 10000, "Umsatzsteuer");
        KostStelle("C1", 5, "Garten");
        Add("Abrechnungen", {{"ID", "A1"}, {"AbrechStatus", 1}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
        Add("Abrechnungen", {{"ID", "A2"}, {"AbrechStatus", 3}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
        Add("Abrechnungen", {{"ID", "A3"}, {"AbrechStatus", 2}, {"BisJahr", 2023}, {"BerechnungAktuell", true}});
        Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2025}, {"BerechnungAktuell", true}});
        Add("Wirtschaftsplan", {{"ID", "W2"}, {"WiPlanJahr", 2023}, {"BerechnungAktuell", true}});
        Add("VerteilSchluessel", {{"ID", "V1"},
                                  {"Abschnitt", "A"},
                                  {"Textfeld", "Grundsteuer"},
                                  {"NachkommaStellen", 2},
                                  {"NettoKonto", 4000},
                                  {"NettoKostStell", 5},
                                  {"BruttoKonto", 420},
                                  {"BruttoKostStell", 1000000000},
                                  {"NettoSteuerSchluessel", "U19"},
                                  {"Wirtschaftsplan", 123456}});
        ASSERT_TRUE(db().Commit());
    }

    static R::Zeile Neu(const std::string& id) {
        R::Zeile z;
        z.id = id;
        z.abschnitt = "C";
        z.textfeld = "Wasser 'kalt' \"K\"; DROP TABLE VerteilSchluessel; @";
        z.umlageGesamt = "@WASSERV@";
        z.umlageAnteil = "(@WASSERV@";
        z.umlageEinheit = "m³";
        z.nachkommaStellen = 3;
        z.betragGesamt = "@WASSER@";
        z.betragAnteil = "@WASSER@ / 2";
        z.bemerkung = "Zähler im Keller";
        z.nettoKonto = 4000;
        z.nettoKostStell = 5;
        z.nettoSteuerSchluessel = "U19";
        z.bruttoKonto = 420;
        z.bruttoKostStell = R::kKeineKostStelle;
        return z;
    }

    // The marks of a save: open statements and plans from the accounting year on.
    void ErwarteMarken(bool gesetzt) {
        EXPECT_EQ(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool(), !gesetzt);
        EXPECT_TRUE(Wert("Abrechnungen", "A2", "BerechnungAktuell").AsBool()) << "a booked statement stays";
        EXPECT_TRUE(Wert("Abrechnungen", "A3", "BerechnungAktuell").AsBool()) << "an earlier year stays";
        EXPECT_EQ(Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool(), !gesetzt);
        EXPECT_TRUE(Wert("Wirtschaftsplan", "W2", "BerechnungAktuell").AsBool());
    }

    // A second workstation on the same database, writing and committing on its own.
    void AndererPlatz(const std::string& sql, const platform::db::Params& params) {
        auto other = tdb().OpenAnother();
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->Execute(sql, params)) << other->ErrorMessage();
        ASSERT_TRUE(other->Commit());
    }
};

TEST_P(VerteilSchlSpeichernTest, InsertWritesTheLineAndTheMarks) {
    const R::Zeile z = Neu("V2");
    const auto a = S::Speichere(z, false, {});
    ASSERT_TRUE(a.ok()) << a.meldung;
    EXPECT_FALSE(db().InTransaction()) << "committed";
    const auto gelesen = S::LeseZeile("V2");
    ASSERT_TRUE(gelesen.zeile);
    EXPECT_EQ(*gelesen.zeile, z) << "texts exactly as typed";
    EXPECT_EQ(Wert("VerteilSchluessel", "V2", "Mandant").AsText(), GlobaleDaten::Mandant);
    EXPECT_TRUE(Wert("VerteilSchluessel", "V2", "Wirtschaftsplan").IsNull()) << "a new line has no planned amount";
    ErwarteMarken(true);
    UseClient(testsupport::kClientB);
    EXPECT_FALSE(S::LeseZeile("V2").zeile) << "the other client has no such line";
}

TEST_P(VerteilSchlSpeichernTest, ChangeKeepsIdentityClientAndPlannedAmount) {
    R::Zeile z = Neu("V1");
    z.bruttoKonto = R::kKeinKonto;
    const auto a = S::Speichere(z, true, {});
    ASSERT_TRUE(a.ok()) << a.meldung;
    EXPECT_EQ(*S::LeseZeile("V1").zeile, z);
    EXPECT_EQ(Wert("VerteilSchluessel", "V1", "Wirtschaftsplan").AsInt64(), 123456);
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 1);
    ErwarteMarken(true);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(S::LeseZeile(Id("V1")).zeile->textfeld, "Grundsteuer") << "the mirror line stays";
}

TEST_P(VerteilSchlSpeichernTest, RefusalsWriteNothing) {
    struct Fall {
        const char* name;
        R::Zeile zeile;
        bool aendern;
        S::Pruefung pruefung;
        Ergebnis soll;
        const char* wert;
    };
    R::Zeile kontoFehlt = Neu("N1");
    kontoFehlt.bruttoKonto = 421;
    R::Zeile kostFehlt = Neu("N2");
    kostFehlt.bruttoKostStell = 7;
    R::Zeile steuerFehlt = Neu("N3");
    steuerFehlt.nettoSteuerSchluessel = "u19";
    R::Zeile weg = Neu("V9");
    const Fall faelle[] = {
        {"unknown account", kontoFehlt, false, {}, Ergebnis::KontoFehlt, "0421"},
        {"unknown cost centre", kostFehlt, false, {}, Ergebnis::KostStellFehlt, "007"},
        {"tax key in another case", steuerFehlt, false, {}, Ergebnis::SteuerFehlt, "u19"},
        {"line deleted meanwhile", weg, true, {}, Ergebnis::NichtMehrDa, ""},
    };
    for (const Fall& f : faelle) {
        const auto a = S::Speichere(f.zeile, f.aendern, f.pruefung);
        EXPECT_EQ(a.ergebnis, f.soll) << f.name;
        EXPECT_EQ(a.wert, f.wert) << f.name;
        EXPECT_EQ(Anzahl("VerteilSchluessel"), 1) << f.name;
        ErwarteMarken(false);
    }
    // What is not entered is not judged: cost centres and tax keys switched off, targets outside
    // bookkeeping mode.
    ASSERT_TRUE(S::Speichere(kostFehlt, false, {true, false, true}).ok());
    ASSERT_TRUE(S::Speichere(steuerFehlt, false, {true, true, false}).ok());
    ASSERT_TRUE(S::Speichere(kontoFehlt, false, {false, true, true}).ok());

    // Another workstation deletes the line after it was loaded: the change writes nothing.
    AndererPlatz("DELETE FROM VerteilSchluessel WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, "V1"});
    EXPECT_EQ(S::Speichere(Neu("V1"), true, {}).ergebnis, Ergebnis::NichtMehrDa);
    EXPECT_EQ(Anzahl("VerteilSchluessel", "ID = ?", {"V1"}), 0);
}

TEST_P(VerteilSchlSpeichernTest, AFailedMarkLeavesNoLine) {
    ASSERT_TRUE(db().Execute("ALTER TABLE Wirtschaftsplan RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    const auto a = S::Speichere(Neu("V2"), false, {});
    EXPECT_EQ(a.ergebnis, Ergebnis::Fehler);
    EXPECT_FALSE(a.meldung.empty());
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 1);
    EXPECT_TRUE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool()) << "the statement marks rolled back too";
    // The deletion of lines too.
    const auto b = S::LoescheZeilen({"V1"});
    EXPECT_EQ(b.ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 1);
}

TEST_P(VerteilSchlSpeichernTest, DeletingLinesMarksAndSparesTheOtherClient) {
    ASSERT_TRUE(S::Speichere(Neu("V2"), false, {}).ok());
    ASSERT_TRUE(
        db().Execute("UPDATE Abrechnungen SET BerechnungAktuell = ? WHERE Mandant = ?", {true, GlobaleDaten::Mandant}));
    ASSERT_TRUE(db().Execute("UPDATE Wirtschaftsplan SET BerechnungAktuell = ? WHERE Mandant = ?",
                             {true, GlobaleDaten::Mandant}));
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(S::LoescheZeilen({"V2", "V1"}).ok());
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 0);
    ErwarteMarken(true);
    EXPECT_EQ(CountRows("VerteilSchluessel", testsupport::kClientB), 1);
}

TEST_P(VerteilSchlSpeichernTest, LinesWithoutAChapterSortAsEmptyOnBothBackends) {
    Add("VerteilSchluessel", {{"ID", "10"}, {"Abschnitt", platform::db::Value()}, {"Textfeld", "Z"}});
    Add("VerteilSchluessel", {{"ID", "9"}, {"Abschnitt", ""}, {"Textfeld", "Z"}});
    Add("VerteilSchluessel", {{"ID", "8"}, {"Abschnitt", "A"}, {"Textfeld", platform::db::Value()}});
    ASSERT_TRUE(db().Commit());
    std::vector<std::string> ids;
    for (auto rs = DBInterface::DBSelVerteilSchluessel(); rs && !rs->AtEnd(); rs->MoveNext())
        ids.push_back(rs->StringValue("ID"));
    EXPECT_EQ(ids, (std::vector<std::string>{"9", "10", "8", "V1"})) << "identifiers by their number";
}

TEST_P(VerteilSchlSpeichernTest, TemplatesAreStoredReplacedAndDeletedEachInItsOwnTransaction) {
    R::Formular f;
    f[Feld::Text] = "Wasser";
    f[Feld::Bemerkung] = "B";
    f[Feld::KontoNetto] = "42"; // as typed, not as a number
    f[Feld::NachKomma] = "x";
    f[Feld::Abschnitt] = "Q";
    ASSERT_TRUE(S::SpeichereVorlage(f, "").ok());
    EXPECT_FALSE(db().InTransaction()) << "committed at once";
    auto rs = DBInterface::DBSelStandardVerteilSchluesselText("Wasser");
    ASSERT_TRUE(rs && !rs->AtEnd());
    const std::string erste = rs->StringValue("ID");
    const auto gelesen = S::LeseVorlage(erste);
    ASSERT_TRUE(gelesen.vorlage);
    R::Formular ohneAbschnitt = f;
    ohneAbschnitt[Feld::Abschnitt] = "";
    EXPECT_EQ(gelesen.vorlage->felder, ohneAbschnitt) << "every field as typed, no chapter";

    // Text match before remark match, the lowest identifier of each.
    Add("StandardVerteilSchluessel", {{"ID", "9"}, {"Textfeld", ""}, {"Bemerkung", "R"}});
    Add("StandardVerteilSchluessel", {{"ID", "10"}, {"Textfeld", "Strom"}, {"Bemerkung", "R"}});
    Add("StandardVerteilSchluessel", {{"ID", "11"}, {"Textfeld", "Strom"}, {"Bemerkung", "S"}});
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(S::ZuErsetzen("Strom", "R").id, "10");
    EXPECT_EQ(S::ZuErsetzen("", "R").id, "9");
    EXPECT_EQ(S::ZuErsetzen("Gas", "S").id, "11");
    EXPECT_EQ(S::ZuErsetzen("Gas", "").id, std::nullopt);
    EXPECT_EQ(S::ZuErsetzen("strom", "r").id, std::nullopt) << "letter case counts";

    R::Formular g;
    g[Feld::Text] = "Strom";
    ASSERT_TRUE(S::SpeichereVorlage(g, "10").ok());
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel", "ID = ?", {"10"}), 0);
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel", "Textfeld = ?", {"Strom"}), 2) << "a new row for the old";
    ASSERT_TRUE(S::LoescheVorlage("9").ok());
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel"), 3);
    EXPECT_EQ(CountRows("StandardVerteilSchluessel", testsupport::kClientB), 3) << "the mirrors stay";

    // A failed insert keeps the template it would have replaced.
    ASSERT_TRUE(db().Execute("ALTER TABLE StandardVerteilSchluessel RENAME COLUMN UmlageEinheit TO Weg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(S::SpeichereVorlage(g, "11").ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel", "ID = ?", {"11"}), 1);
}

TEST_P(VerteilSchlSpeichernTest, ABookingTemplateGoesWithItsRows) {
    for (const char* id : {"T1", "T2"}) {
        Add("StandardBuchungen", {{"ID", id}, {"Textfeld", "Miete"}});
        Add("StandardSplittBuch", {{"ID", std::string(id) + "s"}, {"StdBuchID", id}});
        Add("StandardMehrfachBuch", {{"ID", std::string(id) + "m"}, {"StdBuchID", id}});
    }
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(S::LoescheBuchVorlage("T1").ok());
    EXPECT_EQ(Anzahl("StandardBuchungen"), 1);
    EXPECT_EQ(Anzahl("StandardSplittBuch", "StdBuchID = ?", {"T2"}), 1);
    EXPECT_EQ(Anzahl("StandardSplittBuch"), 1);
    EXPECT_EQ(Anzahl("StandardMehrfachBuch"), 1);
    EXPECT_EQ(CountRows("StandardBuchungen", testsupport::kClientB), 2);

    // One of the three deletions fails: none of them stays.
    ASSERT_TRUE(db().Execute("ALTER TABLE StandardMehrfachBuch RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(S::LoescheBuchVorlage("T2").ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(Anzahl("StandardBuchungen"), 1);
    EXPECT_EQ(Anzahl("StandardSplittBuch"), 1);
}

INSTANTIATE_BACKENDS(VerteilSchlSpeichernTest);

} // namespace
