// Saving a statement from its form: the header row with every column, the positions rewritten from a
// computed list, one transaction with the planned posting, the number checked again, a statement deleted
// meanwhile, and the stored form of the subtotal rows.

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "core/DBInterface.h"
#include "core/Environment.h"
#include "statements/AbrechnungNeuBerechnen.h"
#include "statements/StoredPositions.h"

namespace storagetest {
namespace {

using platform::db::DateTime;

class StatementSave : public StorageTest {};

TEST_P(StatementSave, NewStatementStoresEveryColumnAndItsComputedPositions) {
    int refreshed = 0;
    Environment::Services dienste = Environment::Current();
    dienste.refreshWindows = [&](bool mitStamm, bool vorne) {
        EXPECT_TRUE(mitStamm);
        EXPECT_FALSE(vorne);
        ++refreshed;
    };
    Environment::ScopedServices scoped(dienste);

    TestAbrechnung a;
    NeueAbrechnung(a);
    auto& f = a.Form;
    ASSERT_EQ(a.berechnet, 1);
    ASSERT_TRUE(f.OKAktiv) << ::testing::PrintToString(host.meldungen);
    // Two sections: a position, a subtotal and a blank row, then the last position and its subtotal.
    ASSERT_EQ(f.Liste().Anzahl(), 5);
    f.Bemerkung = "First";
    f.AllgemeinDatum.clear();
    f.Erstellt = Datum(2024, 3, 15);
    f.VerbuchMonat = "04";
    f.VerbuchJahr = "2024";
    f.Objekt.clear(); // no property: stored as 1000
    f.AltObjekt.clear();
    f.Nummer = "0001234";
    a.Testen();
    const std::string id = f.AbrechnungsID;
    ASSERT_TRUE(a.Speichern(true)) << ::testing::PrintToString(host.meldungen);
    EXPECT_EQ(refreshed, 1);

    auto k = Zeilen("Abrechnungen", "AbrechnungsID", id);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->RecordCount(), 1);
    EXPECT_FALSE(k->StringValue("ID").empty());
    EXPECT_EQ(k->Int64Value("Nummer"), 1234);
    EXPECT_EQ(k->Int64Value("AbrechnungsJahr"), 2024);
    EXPECT_EQ(k->Int64Value("AbrechnungsMonat"), 3);
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 1);
    EXPECT_EQ(k->Int64Value("AusgleichsNr"), 0);
    EXPECT_EQ(k->StringValue("Bemerkung"), "First");
    EXPECT_TRUE(k->BooleanValue("BerechnungAktuell"));
    EXPECT_EQ(k->Int64Value("VonMonat"), 1);
    EXPECT_EQ(k->Int64Value("VonJahr"), 2024);
    EXPECT_EQ(k->Int64Value("BisMonat"), 12);
    EXPECT_EQ(k->Int64Value("BisJahr"), 2024);
    EXPECT_EQ(k->Int64Value("EinheitNummer"), 1001);
    EXPECT_EQ(k->Int64Value("ObjektNummer"), 1000);
    EXPECT_EQ(k->Int64Value("PersKto"), 10001);
    EXPECT_EQ(k->DateValue("Erstellt")->year, 2024);
    EXPECT_EQ(k->DateValue("Erstellt")->day, 15);
    for (const char* m : {"Mahnung1", "Mahnung2", "Mahnung3"})
        EXPECT_EQ(k->DateValue(m)->year, 1715) << m;
    EXPECT_FALSE(k->BooleanValue("Gebucht"));
    EXPECT_FALSE(k->BooleanValue("Storniert"));
    EXPECT_EQ(k->StringValue("KdName"), "Occupant k1");
    EXPECT_EQ(k->StringValue("KdOrt"), "Town");
    EXPECT_EQ(k->StringValue("OpID"), "");
    // 100,00 net with 19,00 tax and 50,00 without: gross 169,00.
    EXPECT_EQ(k->Int64Value("Brutto"), 16900);
    EXPECT_EQ(k->Int64Value("Steuer"), 1900);
    EXPECT_EQ(k->Int64Value("VerbuchMonat"), 4);
    EXPECT_EQ(k->Int64Value("VerbuchJahr"), 2024);

    auto p = Zeilen("AbrechPositionen", "AbrechnungsID", id);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->RecordCount(), 5);
    EXPECT_EQ(p->StringValue("Textfeld"), "Heating");
    EXPECT_EQ(p->Int64Value("BruttoGesamt"), 100000);
    EXPECT_EQ(p->Int64Value("BruttoAnteil"), 11900);
    EXPECT_EQ(p->Int64Value("SteuerAnteil"), 1900);
    EXPECT_EQ(p->StringValue("SteuerSchluessel"), "V19");
    EXPECT_EQ(p->Int64Value("Konto"), 4000);
    EXPECT_EQ(p->Int64Value("KostStell"), 10);
    EXPECT_DOUBLE_EQ(p->DoubleValue("UmlageGesamt"), 100);
    EXPECT_DOUBLE_EQ(p->DoubleValue("UmlageAnteil"), 10);
    EXPECT_EQ(p->Int64Value("UmlageNachkomma"), 2);
    EXPECT_EQ(p->StringValue("UmlageEinheit"), "m2");
    EXPECT_FALSE(p->BooleanValue("ZwischenSumme"));
    p->MoveNext();
    EXPECT_TRUE(p->BooleanValue("ZwischenSumme"));
    EXPECT_EQ(p->Int64Value("BruttoGesamt"), 100000);
    EXPECT_EQ(p->Int64Value("BruttoAnteil"), 10000); // the subtotal's share is net
    EXPECT_EQ(p->Int64Value("Konto"), 10000);
    EXPECT_EQ(p->Int64Value("KostStell"), 1000000000);
    p->MoveNext();
    EXPECT_TRUE(p->BooleanValue("ZwischenSumme"));
    EXPECT_EQ(p->StringValue("Textfeld"), "");

    // The form is ready for the next statement.
    EXPECT_EQ(host.geschlossen, 0);
    EXPECT_NE(f.AbrechnungsID, id);
    EXPECT_EQ(f.PersKto, "");
    EXPECT_EQ(f.Bemerkung, "");
    EXPECT_EQ(f.NameAus, "");
    EXPECT_EQ(f.AbrechStatusIndex, 0);
    EXPECT_EQ(f.Nummer, "0001235");
    EXPECT_EQ(host.fokus, "Nummer");
    EXPECT_FALSE(f.AbrechPosGeaendert);
    EXPECT_EQ(f.Liste().Anzahl(), 0);
    EXPECT_FALSE(f.OKAktiv);
}

TEST_P(StatementSave, NothingIsWrittenWhileTheGateIsClosed) {
    TestAbrechnung a;
    NeueAbrechnung(a);
    auto& f = a.Form;
    // The inputs differ from those the positions were built for: Refresh is needed first.
    f.BisMonat = "06";
    a.DimOk();
    EXPECT_TRUE(f.AktualisierenAktiv);
    EXPECT_FALSE(a.Speichern(true));
    f.BisMonat = "12";
    f.Einheit = "9999"; // no such unit
    a.Testen();
    EXPECT_FALSE(a.Speichern(true));
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", f.AbrechnungsID), 0);
    EXPECT_TRUE(host.meldungen.empty());
}

TEST_P(StatementSave, ChangeUpdatesTheFirstRowKeepsItsKeysAndCloses) {
    Abrechnung("9", "S1", {{"AusgleichsNr", 77}, {"AbrechStatus", 3}, {"Gebucht", true}, {"OpID", "OP9"}});
    Abrechnung("10", "S1", {{"Nummer", 999}}); // a second row with the same identifier stays as it is
    Position("20", "S1", 'o', "Stored", 5000, 1190, 190, "V19");
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    EXPECT_EQ(a.berechnet, 0); // booked: the stored rows are shown
    auto& f = a.Form;
    f.Bemerkung = "Changed";
    ASSERT_TRUE(a.Speichern(false)) << ::testing::PrintToString(host.meldungen);
    EXPECT_EQ(host.geschlossen, 1);

    auto k = Zeilen("Abrechnungen", "AbrechnungsID", "S1");
    ASSERT_EQ(k->RecordCount(), 2);
    EXPECT_EQ(k->StringValue("ID"), "9");
    EXPECT_EQ(k->StringValue("Bemerkung"), "Changed");
    EXPECT_EQ(k->Int64Value("Nummer"), 1234);
    EXPECT_EQ(k->Int64Value("AusgleichsNr"), 77);
    EXPECT_EQ(k->StringValue("OpID"), "OP9");
    // Entered cannot be shown outside bookkeeping (the menu shows Printed): it is kept.
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 3);
    // A list read back is what is stored: totals and positions stay.
    EXPECT_EQ(k->Int64Value("Brutto"), 77700);
    k->MoveNext();
    EXPECT_EQ(k->StringValue("Bemerkung"), "Remark");
    EXPECT_EQ(Zeilen("AbrechPositionen", "AbrechnungsID", "S1")->StringValue("ID"), "20");
}

TEST_P(StatementSave, AStaleStatementReadBackIsNotMarkedCurrent) {
    // Printed, of an earlier year: its stored rows are shown, not computed.
    Abrechnung("9", "S1", {{"AbrechStatus", 2}, {"BerechnungAktuell", false}, {"Brutto", 555}});
    Position("20", "S1", 'o', "Stored", 5000, 1190, 190, "V19");
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    EXPECT_EQ(a.berechnet, 0);
    ASSERT_TRUE(a.Speichern(false));
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", "S1");
    EXPECT_FALSE(k->BooleanValue("BerechnungAktuell"));
    EXPECT_EQ(k->Int64Value("Brutto"), 555);
    EXPECT_EQ(Zeilen("AbrechPositionen", "AbrechnungsID", "S1")->StringValue("ID"), "20");
}

TEST_P(StatementSave, AComputedChangeRewritesPositionsAndMarksCurrent) {
    Abrechnung("9", "S1", {{"VonJahr", 2024}, {"BisJahr", 2024}, {"BerechnungAktuell", false}});
    Position("20", "S1", 'o', "Old", 5000, 1190, 190, "V19");
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    EXPECT_EQ(a.berechnet, 1);
    ASSERT_TRUE(a.Speichern(false)) << ::testing::PrintToString(host.meldungen);
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", "S1");
    EXPECT_TRUE(k->BooleanValue("BerechnungAktuell"));
    EXPECT_EQ(k->Int64Value("Brutto"), 16900);
    EXPECT_EQ(k->Int64Value("Steuer"), 1900);
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", "S1"), 5);
    EXPECT_EQ(Zeilen("AbrechPositionen", "AbrechnungsID", "S1")->StringValue("Textfeld"), "Heating");
}

TEST_P(StatementSave, AStatementDeletedMeanwhileIsNotWrittenAndTheFormStays) {
    Abrechnung("9", "S1", {{"VonJahr", 2024}, {"BisJahr", 2024}});
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    ASSERT_TRUE(db().Execute("DELETE FROM Abrechnungen WHERE Mandant = ? AND AbrechnungsID = ?",
                             {testsupport::kClientA, "S1"}));
    ASSERT_TRUE(db().Commit()); // another workstation's deletion
    EXPECT_FALSE(a.Speichern(true));
    ASSERT_EQ(host.meldungen.size(), 1u);
    EXPECT_EQ(host.meldungen[0], std::string(AbrechnungBearbeiten::ResNichtMehrDa()));
    EXPECT_EQ(host.geschlossen, 0);
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", "S1"), 0); // no orphan positions
    EXPECT_TRUE(a.Form.AbrechPosGeaendert);                          // a later save still writes them
    EXPECT_FALSE(a.SetzeAendern("S1"));
}

TEST_P(StatementSave, TheNumberIsCheckedAgainInTheYearItIsStoredUnder) {
    TestAbrechnung a;
    NeueAbrechnung(a);
    auto& f = a.Form;
    f.Erstellt = Datum(2023, 12, 31);
    f.Nummer = "0001234";
    a.Testen();
    ASSERT_TRUE(f.OKAktiv);
    // Another workstation stores the number in that year before this one saves.
    Abrechnung("9", "S9", {{"AbrechnungsJahr", 2023}});
    EXPECT_FALSE(a.Speichern(true));
    ASSERT_EQ(host.meldungen.size(), 1u);
    EXPECT_NE(host.meldungen[0].find("0001234"), std::string::npos);
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", f.AbrechnungsID), 0);
    // In another year the same number is free.
    host.meldungen.clear();
    f.Erstellt = Datum(2024, 1, 2);
    a.Testen();
    EXPECT_TRUE(a.Speichern(true)) << ::testing::PrintToString(host.meldungen);
}

TEST_P(StatementSave, ThePlannedPostingIsPartOfTheSave) {
    struct Plan : AbrechnungBuchungsPlan {
        bool gelingt = true;
        bool* nachCommit = nullptr;
        void Kopf(AbrechnungKopf& k) override {
            k.Gebucht = true;
            k.AbrechStatus = 3;
            k.OpID = "OP1";
        }
        bool Schreiben(const AbrechnungKopf& k, std::string& meldung) override {
            EXPECT_TRUE(GlobaleDaten::Datenbank->Execute("INSERT INTO OP (ID, Mandant, Textfeld) VALUES (?, ?, ?)",
                                                         {"OP1", testsupport::kClientA, k.AbrechnungsID}));
            meldung = "journal refused";
            return gelingt;
        }
        void NachCommit(AbrechnungFormular& form) override {
            form.Gebucht = true;
            *nachCommit = true;
        }
    };
    bool nachCommit = false;
    TestAbrechnung a;
    NeueAbrechnung(a);
    const std::string id = a.Form.AbrechnungsID;
    auto plan = std::make_unique<Plan>();
    plan->gelingt = false;
    plan->nachCommit = &nachCommit;
    a.Form.Buchung = std::move(plan);
    EXPECT_FALSE(a.Speichern(true));
    // All or nothing: no header, no positions, no open item; the form keeps its plan and positions.
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 0);
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", id), 0);
    EXPECT_EQ(Anzahl("OP", "ID", "OP1"), 0);
    EXPECT_FALSE(nachCommit);
    ASSERT_TRUE(a.Form.Buchung);
    EXPECT_NE(host.meldungen.back().find("journal refused"), std::string::npos);
    EXPECT_TRUE(a.Form.AbrechPosGeaendert);

    static_cast<Plan&>(*a.Form.Buchung).gelingt = true;
    ASSERT_TRUE(a.Speichern(true));
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", id);
    ASSERT_EQ(k->RecordCount(), 1);
    EXPECT_TRUE(k->BooleanValue("Gebucht"));
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 3);
    EXPECT_EQ(k->StringValue("OpID"), "OP1");
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", id), 5);
    EXPECT_EQ(Anzahl("OP", "ID", "OP1"), 1);
    EXPECT_TRUE(nachCommit);
    EXPECT_FALSE(a.Form.Buchung);
}

TEST_P(StatementSave, DatesThatCannotBeStoredStopTheSave) {
    (*prefs)->SetBuchhaltung(true);
    // At the first reminder the date field shows the reminder's date; the created date behind it is empty.
    Abrechnung("9", "S1", {{"AbrechStatus", 5}, {"Erstellt", D(1715, 1, 1)}});
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    auto& f = a.Form;
    EXPECT_EQ(f.Erstellt, Heute());
    ASSERT_TRUE(f.OKAktiv) << ::testing::PrintToString(host.meldungen);
    EXPECT_FALSE(a.Speichern(true));
    ASSERT_FALSE(host.meldungen.empty());
    EXPECT_EQ(host.meldungen.back(), std::string(AbrechnungBearbeiten::ResErstelltFehlt()));
    // A kept reminder date that names no date keeps OK closed.
    f.MahnDatum2 = "31.02.2024";
    a.Testen();
    EXPECT_FALSE(f.Mahnung2OK);
    EXPECT_FALSE(a.Speichern(true));
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", "S1");
    EXPECT_EQ(k->DateValue("Erstellt")->year, 1715);
    EXPECT_EQ(k->Int64Value("Brutto"), 77700);
}

// --- List rows in stored form ---------------------------------------------------------------------------

TEST_P(StatementSave, ListRowsBecomeStoredRows) {
    using StoredPositions::AbrechPosition;
    PositionsPuffer liste;
    const auto zeile = [&](std::vector<std::pair<int, std::string>> texte, bool fehler, bool zwsumme) {
        const int r = liste.ZeileAnhaengen();
        for (const auto& [s, t] : texte)
            liste.SetzeText(r, s, t);
        liste.SetzeHaken(r, 11, fehler);
        liste.SetzeHaken(r, 14, zwsumme);
        return r;
    };
    const struct {
        const char* name;
        int zeile;
        AbrechPosition erwartet;
    } cases[] = {
        {"ordinary: gross share is net plus tax",
         zeile({{1, "Heat"},
                {2, "1234,5"},
                {3, "12,25"},
                {5, "1 000,00"},
                {6, "100,00"},
                {7, "4000"},
                {8, "10"},
                {9, "19,00"},
                {10, "V19"},
                {12, "m2"},
                {13, "2"}},
               false, false),
         {"Heat", 1234.5, 12.25, 100000, 11900, 4000, 10, 1900, "V19", false, "m2", 2, false}},
        {"empty account and cost centre",
         zeile({{1, "X"}, {6, "1,00"}}, false, false),
         {"X", 0, 0, 0, 100, 10000, 1000000000, 0, "", false, "", 0, false}},
        {"subtotal with empty amounts",
         zeile({{1, "Subtotal:"}}, false, true),
         {"Subtotal:", 0, 0, 0, 0, 10000, 1000000000, 0, "", false, "", 0, true}},
        {"computed error row: an error text starting with a number stores 0",
         zeile({{1, "Bad"},
                {2, "12 * Error"},
                {3, "3"},
                {5, "7,00"},
                {6, "12 * Error (Variable @X@ not found)"},
                {7, "4000"},
                {9, "1,00"},
                {13, "2"}},
               true, false),
         {"Bad", 0, 0, 0, 0, 4000, 1000000000, 0, "", true, "", 2, false}},
        {"both flags: an error row",
         zeile({{1, "Both"}, {6, "Error"}}, true, true),
         {"Both", 0, 0, 0, 0, 10000, 1000000000, 0, "", true, "", 0, false}},
    };
    for (const auto& c : cases) {
        const auto p = StoredPositions::AbrechPositionAusZeile(liste, c.zeile);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->Textfeld, c.erwartet.Textfeld) << c.name;
        EXPECT_DOUBLE_EQ(p->UmlageGesamt, c.erwartet.UmlageGesamt) << c.name;
        EXPECT_DOUBLE_EQ(p->UmlageAnteil, c.erwartet.UmlageAnteil) << c.name;
        EXPECT_EQ(p->BruttoGesamt, c.erwartet.BruttoGesamt) << c.name;
        EXPECT_EQ(p->BruttoAnteil, c.erwartet.BruttoAnteil) << c.name;
        EXPECT_EQ(p->Konto, c.erwartet.Konto) << c.name;
        EXPECT_EQ(p->KostStell, c.erwartet.KostStell) << c.name;
        EXPECT_EQ(p->SteuerAnteil, c.erwartet.SteuerAnteil) << c.name;
        EXPECT_EQ(p->Fehler, c.erwartet.Fehler) << c.name;
        EXPECT_EQ(p->ZwischenSumme, c.erwartet.ZwischenSumme) << c.name;
        EXPECT_EQ(p->UmlageNachkomma.value_or(-1), c.erwartet.UmlageNachkomma.value_or(-1)) << c.name;
    }
    // Net and tax beyond the 64-bit range together are refused, not wrapped.
    ASSERT_EQ(StringUtils::Text2Betrag("92 233 720 368 547 758,07"), INT64_MAX);
    const int r = zeile({{6, "92 233 720 368 547 758,07"}, {9, "1,00"}}, false, false);
    EXPECT_FALSE(StoredPositions::AbrechPositionAusZeile(liste, r));
}

TEST_P(StatementSave, AListReadBackAndSavedAgainKeepsItsValues) {
    Abrechnung("9", "S1", {{"AbrechStatus", 3}, {"Gebucht", true}});
    Position("20", "S1", 'o', "Heat", 100000, 11900, 1900, "V19");
    Position("21", "S1", 's', "Subtotal:", 100000, 10000);
    Position("22", "S1", 'e', "Broken", 5, 5, 5);
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    for (int r = 0; r < a.Form.Liste().Anzahl(); ++r) {
        const auto p = StoredPositions::AbrechPositionAusZeile(a.Form.Liste(), r);
        ASSERT_TRUE(p);
        const std::int64_t brutto[] = {11900, 10000, 0};
        EXPECT_EQ(p->BruttoAnteil, brutto[r]) << r;
    }
}

// --- Stored subtotal rows -------------------------------------------------------------------------------

TEST_P(StatementSave, StoredSubtotalAndBlankRow) {
    UseClient(testsupport::kClientA);
    bool geschrieben = false;
    EXPECT_TRUE(AbrechnungNeuBerechnen::ErstelleZwSumZeile("S1", 0, 500, 400, geschrieben));
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", "S1"), 0);
    EXPECT_TRUE(AbrechnungNeuBerechnen::ErstelleZwSumZeile("S1", 2, -150000, 0, geschrieben));
    EXPECT_TRUE(geschrieben);
    auto p = Zeilen("AbrechPositionen", "AbrechnungsID", "S1");
    ASSERT_EQ(p->RecordCount(), 2);
    EXPECT_EQ(p->StringValue("Textfeld"), "Subtotal:");
    EXPECT_EQ(p->Int64Value("BruttoGesamt"), -150000);
    EXPECT_EQ(p->Int64Value("BruttoAnteil"), 0);
    EXPECT_EQ(p->Int64Value("Konto"), 10000);
    EXPECT_EQ(p->Int64Value("KostStell"), 1000000000);
    EXPECT_EQ(p->Int64Value("SteuerAnteil"), 0);
    EXPECT_DOUBLE_EQ(p->DoubleValue("UmlageGesamt"), 0);
    EXPECT_TRUE(p->IsNull("UmlageNachkomma"));
    EXPECT_TRUE(p->BooleanValue("ZwischenSumme"));
    EXPECT_FALSE(p->BooleanValue("Fehler"));
    p->MoveNext();
    EXPECT_EQ(p->StringValue("Textfeld"), "");
    EXPECT_EQ(p->Int64Value("BruttoGesamt"), 0);
    EXPECT_TRUE(p->BooleanValue("ZwischenSumme"));

    // Read back into the editor's list: the subtotal with its sign and an empty share, the blank row empty.
    Abrechnung("9", "S1", {{"AbrechStatus", 3}, {"Gebucht", true}});
    TestAbrechnung a;
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    EXPECT_EQ(Bild(a.Form.Liste(), 6), (std::vector<std::string>{"|Subtotal:||||-1 500,00|", "||||||"}));
    EXPECT_TRUE(a.Form.Liste().Haken(1, 14));
}

STORAGE_TEST(StatementSave);

} // namespace
} // namespace storagetest
