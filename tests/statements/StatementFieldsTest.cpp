// The statement window's rules on its form model, as the user types: the number in the year it is stored
// under, the date, the status and which status may follow which, the posting month and year, the period
// and its choice, property, unit and account with the address, the gate and the buttons by status, the
// refresh hint, the remark's shortcuts, and the Cancel lock of Book, Reverse and Print.

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "core/Environment.h"
#include "core/Voreinstellungen.h"

namespace storagetest {
namespace {

using F = AbrechnungFormular;
using L = AbrechnungBearbeiten;

// Planned postings that write nothing (or fail, as the actions say at the save), counting what reached them.
struct FakeAktionen : AbrechnungAktionen {
    int geplant = 0, geschrieben = 0, gedruckt = 0;
    bool schreibenGelingt = true;
    bool druckStartet = true;

    struct Plan : AbrechnungBuchungsPlan {
        FakeAktionen* von;
        explicit Plan(FakeAktionen* a) : von(a) {}
        bool Schreiben(const AbrechnungKopf&, std::string& meldung) override {
            ++von->geschrieben;
            if (!von->schreibenGelingt)
                meldung = "planned rows refused";
            return von->schreibenGelingt;
        }
    };
    std::unique_ptr<AbrechnungBuchungsPlan> Buchen(const AbrechnungFormular&, std::string&) override {
        ++geplant;
        return std::make_unique<Plan>(this);
    }
    std::unique_ptr<AbrechnungBuchungsPlan> Stornieren(const AbrechnungFormular&, std::string&) override {
        ++geplant;
        return std::make_unique<Plan>(this);
    }
    bool Drucken(const AbrechnungFormular&, int, bool) override {
        ++gedruckt;
        return druckStartet;
    }
};

class StatementFields : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Objekt("o2", 2);
        Einheit("e3", 2001, 2);
        Konto("k3", 10003);
        Nutzer("n3", "e3", "k3", D(2020, 1, 1), std::nullopt);
        // A creditor occupying unit 1001: never an occupant the statement takes.
        Add("Personenkonten", {{"ID", "k9"}, {"Konto", 10009LL}, {"KundenArt", 1LL}, {"KdName", "Creditor"}});
        Nutzer("n9", "e1", "k9", D(2020, 1, 1), std::nullopt);
        aktionen = std::make_shared<FakeAktionen>();
    }

    // A new statement of occupant 10001 in unit 1001 of property 001 over 2024, ready to save.
    void Neu(bool buchhaltung = false) {
        (*prefs)->SetBuchhaltung(buchhaltung);
        a.SetzeAktionen(aktionen);
        NeueAbrechnung(a);
        a.Form.Erstellt = Datum(2024, 3, 15);
        a.Erstellt_TextChange();
    }

    void Tippe(std::string F::*feld, const std::string& text, void (L::*handler)()) {
        a.Form.*feld = text;
        (a.*handler)();
    }

    TestAbrechnung a;
    std::shared_ptr<FakeAktionen> aktionen;
};

TEST_P(StatementFields, NumberIsJudgedInTheYearTheSaveStores) {
    Abrechnung("9", "S9", {{"Nummer", 1000}, {"AbrechnungsJahr", 2024}});
    Abrechnung("8", "S8", {{"Nummer", 1001}, {"AbrechnungsJahr", 2023}});
    Neu();
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"123", false},    {"00010000", false}, {"000a100", false}, {"0001000", false},
        {"0001001", true}, {"0001002", true},   {"", false},
    };
    for (const auto& c : cases) {
        Tippe(&F::Nummer, c.text, &L::Nummer_TextChange);
        EXPECT_EQ(a.Form.NummerOK, c.ok) << c.text;
        if (!c.ok) {
            EXPECT_FALSE(a.Form.OKAktiv) << c.text;
        }
    }
    // Dated 2023, the statement counts among 2023's: 1001 is taken there, 1000 is free.
    Tippe(&F::Erstellt, Datum(2023, 5, 1), &L::Erstellt_TextChange);
    Tippe(&F::Nummer, "0001001", &L::Nummer_TextChange);
    EXPECT_FALSE(a.Form.NummerOK);
    Tippe(&F::Nummer, "0001000", &L::Nummer_TextChange);
    EXPECT_TRUE(a.Form.NummerOK);
    // A stored statement's number is not judged again.
    a.Form.Aendern = true;
    Tippe(&F::Nummer, "12", &L::Nummer_TextChange);
    EXPECT_TRUE(a.Form.NummerOK);
}

TEST_P(StatementFields, AnUntouchedNumberProposalFollowsTheYearOfTheDate) {
    Abrechnung("9", "S9", {{"Nummer", 1000}, {"AbrechnungsJahr", 2024}});
    Neu(); // dated 15 March 2024
    EXPECT_EQ(a.Form.Nummer, "0001001");
    EXPECT_TRUE(a.Form.NummerOK);
    Tippe(&F::Erstellt, Datum(2023, 1, 2), &L::Erstellt_TextChange);
    EXPECT_EQ(a.Form.Nummer, "0001000");
    // A number the user typed stays.
    Tippe(&F::Nummer, "0005000", &L::Nummer_TextChange);
    Tippe(&F::Erstellt, Datum(2024, 1, 2), &L::Erstellt_TextChange);
    EXPECT_EQ(a.Form.Nummer, "0005000");
}

TEST_P(StatementFields, DateCheckAndTheProposedPostingMonth) {
    Neu(true);
    const struct {
        std::string text;
        bool ok;
    } cases[] = {{"", false}, {"garbage", false}, {"31.02.2024x", false}, {Datum(2024, 2, 29), true}};
    for (const auto& c : cases) {
        Tippe(&F::Erstellt, c.text, &L::Erstellt_TextChange);
        EXPECT_EQ(a.Form.ErstelltOK, c.ok) << c.text;
        EXPECT_EQ(a.Form.AllgemeinDatum, c.text) << "kept unchecked";
    }
    // Empty posting fields are filled from a confirmed date; a field holding text is left alone.
    a.Form.VerbuchMonat.clear();
    a.Form.VerbuchJahr = "2030";
    Tippe(&F::Erstellt, Datum(2024, 2, 29), &L::Erstellt_LostFocus);
    EXPECT_EQ(a.Form.VerbuchMonat, "02");
    EXPECT_EQ(a.Form.VerbuchJahr, "2030");
    EXPECT_TRUE(a.Form.BuchMonatOK);
}

TEST_P(StatementFields, StatusTransitions) {
    const struct {
        const char* name;
        bool buchhaltung;
        std::int64_t gespeichert; // menu value as stored
        bool gebucht, storniert;
        const char* getippt;
        bool ok;
        int index;
    } cases[] = {
        {"created to printed", true, 0, false, false, "p", true, 1},
        {"printed back to created", true, 1, false, false, "C", false, 0},
        {"entered by hand on an unbooked statement", true, 1, false, false, "E", false, 2},
        {"balanced by hand", true, 1, false, false, "B", false, 3},
        {"balanced kept as stored", true, 3, true, false, "B", true, 3},
        {"entered while booked", true, 2, true, false, "E", true, 2},
        {"booked statement never below entered", true, 4, true, false, "C", false, 0},
        {"first reminder back to created when unbooked", true, 4, false, false, "C", true, 0},
        {"deleted by hand on a booked statement", true, 2, true, false, "D", false, 7},
        {"deleted by hand on an unbooked statement", true, 0, false, false, "D", true, 7},
        {"deleted stays deleted", true, 7, true, true, "D", true, 7},
        {"deleted to created refused", true, 7, true, true, "C", false, 0},
        {"deleted to no reminder", true, 7, true, true, "N", true, 8},
        {"a letter no status has", true, 0, false, false, "X", false, 0},
        {"without bookkeeping entered is refused", false, 0, false, false, "E", false, 0},
        {"without bookkeeping printed", false, 0, false, false, "P", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestAbrechnung b;
        (*prefs)->SetBuchhaltung(c.buchhaltung);
        b.Form.SetzeHost(host);
        b.Oeffnen();
        b.SetzeEinfuegen();
        b.Form.AbrechStatusDB = c.gespeichert;
        b.Form.Gebucht = c.gebucht;
        b.Form.Storniert = c.storniert;
        b.Form.AbrechStatusIndex = static_cast<int>(std::min<std::int64_t>(c.gespeichert, 1));
        b.Form.AbrechStatus = c.getippt;
        b.AbrechStatus_TextChange();
        EXPECT_EQ(b.Form.AbrechStatusOK, c.ok);
        EXPECT_EQ(b.Form.AbrechStatus, c.ok ? std::string(c.getippt == std::string("p") ? "P" : c.getippt) : "");
        if (c.ok || std::string(c.getippt) != "X") {
            EXPECT_EQ(b.Form.AbrechStatusIndex, c.index);
        }
    }
}

TEST_P(StatementFields, PressingTheStatusButtonBringsARefusedLetterBack) {
    Neu();
    Tippe(&F::AbrechStatus, "P", &L::AbrechStatus_TextChange);
    Tippe(&F::AbrechStatus, "x", &L::AbrechStatus_TextChange);
    EXPECT_EQ(a.Form.AbrechStatus, "");
    EXPECT_FALSE(a.Form.AbrechStatusOK);
    EXPECT_FALSE(a.Form.OKAktiv);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 1) << "the menu keeps its entry";
    a.AbrechStatusPop_MouseDown();
    EXPECT_EQ(a.Form.AbrechStatus, "P");
    EXPECT_TRUE(a.Form.AbrechStatusOK);
    EXPECT_TRUE(a.Form.OKAktiv);
}

TEST_P(StatementFields, ChecksLeaveTheProgramsGuardAsTheyFoundIt) {
    Neu();
    {
        auto halt = a.Form.TextAenderung.Setze();
        a.PersKtoTesten();
        a.ObjektTesten();
        a.EinheitTesten();
        a.ZeitraumTesten();
        a.AbrechStatusTesten();
        EXPECT_TRUE(a.Form.TextAenderung.Gesetzt());
        // A text the program writes meanwhile is not the user's: its handler holds back.
        a.Form.PersKto = "10002";
        a.PersKto_TextChange();
        EXPECT_EQ(a.Form.NameAus, "Occupant k1");
    }
    EXPECT_FALSE(a.Form.TextAenderung.Gesetzt());
    a.PersKto_TextChange();
    EXPECT_EQ(a.Form.NameAus, "Occupant k2");
}

TEST_P(StatementFields, AStatusChosenFromTheMenuKeepsItsEntry) {
    (*prefs)->SetBuchhaltung(true);
    Neu(true);
    // Two entries sharing a letter: the later one, chosen, stays chosen.
    a.Form.AbrechStatusMenue = {"Created",     "Printed",     "Entered", "Balanced",       "1. Reminder",
                                "2. Reminder", "3. Reminder", "Deleted", "Dunning stopped"};
    a.AbrechStatusPop_Action(8);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 8);
    EXPECT_EQ(a.Form.AbrechStatus, "D");
    EXPECT_TRUE(a.Form.AbrechStatusOK);
    // Typed, the letter lands on the first entry that has it.
    a.Form.AbrechStatusIndex = 0;
    Tippe(&F::AbrechStatus, "d", &L::AbrechStatus_TextChange);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 7);
}

TEST_P(StatementFields, ReminderStatusShowsItsOwnDateAndRebuildsTheList) {
    Neu(true);
    const int vorher = a.berechnet;
    Tippe(&F::AbrechStatus, "1", &L::AbrechStatus_TextChange);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 4);
    EXPECT_EQ(a.Form.Erstellt, Heute()) << "no reminder date yet: today's";
    EXPECT_EQ(a.berechnet, vorher + 1) << "entering a reminder level rebuilds the list";
    Tippe(&F::Erstellt, Datum(2024, 6, 1), &L::Erstellt_TextChange);
    EXPECT_EQ(a.Form.MahnDatum1, Datum(2024, 6, 1));
    Tippe(&F::AbrechStatus, "P", &L::AbrechStatus_TextChange);
    EXPECT_EQ(a.Form.Erstellt, Datum(2024, 3, 15));
    EXPECT_EQ(a.Form.MahnDatum1, Datum(2024, 6, 1));
    EXPECT_EQ(a.berechnet, vorher + 2) << "leaving it rebuilds once more";
    Tippe(&F::AbrechStatus, "C", &L::AbrechStatus_TextChange);
    EXPECT_TRUE(a.Form.AbrechStatusOK) << "the stored status is created: it may come back";
}

TEST_P(StatementFields, PostingMonthAndYear) {
    const struct {
        bool buchhaltung;
        const char* monat;
        const char* jahr;
        bool monatOK, jahrOK;
    } cases[] = {
        {true, "1", "1716", true, true},   {true, "01", "9999", true, true}, {true, "12", "2024", true, true},
        {true, "0", "1715", false, false}, {true, "00", "", false, false},   {true, "13", "0", false, false},
        {true, "", "10000", false, false}, {false, "", "", true, true},      {false, "13", "1715", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.monat) + "/" + c.jahr);
        TestAbrechnung b;
        (*prefs)->SetBuchhaltung(c.buchhaltung);
        b.Form.SetzeHost(host);
        b.Oeffnen();
        b.Form.VerbuchMonat = c.monat;
        b.VerbuchMonat_TextChange();
        b.Form.VerbuchJahr = c.jahr;
        b.VerbuchJahr_TextChange();
        EXPECT_EQ(b.Form.BuchMonatOK, c.monatOK);
        EXPECT_EQ(b.Form.BuchJahrOK, c.jahrOK);
    }
}

TEST_P(StatementFields, PostingMenusFollowTheTypedValue) {
    Neu(true);
    Tippe(&F::VerbuchMonat, "3", &L::VerbuchMonat_TextChange);
    EXPECT_EQ(a.Form.VerbuchMonatWahl, 2);
    a.VerbuchMonatPop_MouseDown();
    EXPECT_EQ(a.Form.VerbuchMonat, "03") << "pressing the button writes the month as two digits";
    const int erstes = a.Form.ErstesMenueJahr;
    Tippe(&F::VerbuchJahr, std::to_string(erstes), &L::VerbuchJahr_TextChange);
    EXPECT_EQ(a.Form.VerbuchJahrWahl, 0);
    Tippe(&F::VerbuchJahr, "1800", &L::VerbuchJahr_TextChange);
    EXPECT_TRUE(a.Form.BuchJahrOK);
    EXPECT_EQ(a.Form.VerbuchJahrWahl, 0) << "a year the menu lacks leaves its mark";
    a.VerbuchJahrPop_MouseDown();
    EXPECT_EQ(a.Form.VerbuchJahr, std::to_string(erstes));
    a.VerbuchMonatPop_Action(10);
    EXPECT_EQ(a.Form.VerbuchMonat, "11");
}

TEST_P(StatementFields, AStoredPostingMonthStaysWhenItsButtonIsPressed) {
    (*prefs)->SetBuchhaltung(true);
    Abrechnung("9", "S1", {{"VerbuchMonat", 4}, {"VerbuchJahr", 2023}});
    a.Form.SetzeHost(host);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    a.VerbuchMonatPop_MouseDown();
    a.VerbuchJahrPop_MouseDown();
    EXPECT_EQ(a.Form.VerbuchMonat, "04");
    EXPECT_EQ(a.Form.VerbuchJahr, "2023");
}

TEST_P(StatementFields, PeriodCheck) {
    Neu();
    const struct {
        const char *vm, *vj, *bm, *bj;
        bool vmOK, vjOK, bmOK, bjOK;
    } cases[] = {
        {"01", "2024", "12", "2024", true, true, true, true},  {"13", "2024", "00", "2024", false, true, true, true},
        {"", "2024", "12", "2024", false, true, true, true},   {"01", "2024", "13", "2024", true, true, false, true},
        {"05", "2024", "03", "2024", true, true, false, true}, {"03", "2024", "05", "2023", true, true, true, false},
        {"11", "2024", "02", "2025", true, true, true, true},  {"01", "", "12", "2024", true, false, true, true},
        {"01", "0", "12", "2024", true, false, true, true},    {"01", "2024", "12", "", true, true, true, false},
        {"01", "1715", "12", "2024", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vm) + "." + c.vj + "-" + c.bm + "." + c.bj);
        a.Form.VonMonat = c.vm;
        a.Form.VonJahr = c.vj;
        a.Form.BisMonat = c.bm;
        a.Form.BisJahr = c.bj;
        a.VonJahr_TextChange();
        EXPECT_EQ(a.Form.VonMonatOK, c.vmOK);
        EXPECT_EQ(a.Form.VonJahrOK, c.vjOK);
        EXPECT_EQ(a.Form.BisMonatOK, c.bmOK);
        EXPECT_EQ(a.Form.BisJahrOK, c.bjOK);
        if (!(c.vmOK && c.vjOK && c.bmOK && c.bjOK)) {
            EXPECT_FALSE(a.Form.OKAktiv);
        }
    }
}

TEST_P(StatementFields, PeriodChoiceAndWholeYearHint) {
    const struct {
        int wechsel; // change offset: 0 January, 6 July
        int eintrag;
        const char *vm, *vj, *bm, *bj;
        bool hinweis;
    } cases[] = {
        {0, 0, "01", "2024", "12", "2024", false}, {0, 4, "04", "2024", "06", "2024", true},
        {0, 17, "11", "2024", "11", "2024", true}, {6, 0, "07", "2024", "06", "2025", false},
        {6, 1, "07", "2024", "12", "2024", true},  {6, 2, "01", "2025", "06", "2025", true},
        {6, 5, "01", "2025", "03", "2025", true},  {6, 14, "08", "2024", "08", "2024", true},
        {6, 9, "03", "2025", "03", "2025", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wechsel) + "/" + std::to_string(c.eintrag));
        GlobaleDaten::VorEin->SetWechselMonat(c.wechsel);
        TestAbrechnung b;
        b.Form.SetzeHost(host);
        b.Oeffnen();
        b.SetzeEinfuegen();
        b.Form.ZeitraumHinweis.clear();
        b.ZeitAuswahlPop_Action(c.eintrag);
        EXPECT_EQ(b.Form.VonMonat, c.vm);
        EXPECT_EQ(b.Form.VonJahr, c.vj);
        EXPECT_EQ(b.Form.BisMonat, c.bm);
        EXPECT_EQ(b.Form.BisJahr, c.bj);
        EXPECT_EQ(!b.Form.ZeitraumHinweis.empty(), c.hinweis);
        EXPECT_TRUE(b.Form.VonMonatOK && b.Form.BisMonatOK && b.Form.BisJahrOK);
    }
    GlobaleDaten::VorEin->SetWechselMonat(0);
}

TEST_P(StatementFields, DefaultPeriodIsThePreviousAccountingYear) {
    GlobaleDaten::BuchungsJahr = 2015;
    for (const auto& [wechsel, vm, vj, bm, bj] :
         {std::tuple{0, "01", "2014", "12", "2014"}, std::tuple{6, "07", "2014", "06", "2015"}}) {
        GlobaleDaten::VorEin->SetWechselMonat(wechsel);
        TestAbrechnung b;
        b.Form.SetzeHost(host);
        b.Oeffnen();
        b.SetzeEinfuegen();
        EXPECT_EQ(b.Form.VonMonat + b.Form.VonJahr + b.Form.BisMonat + b.Form.BisJahr, std::string(vm) + vj + bm + bj);
        EXPECT_TRUE(b.Form.VonMonatOK && b.Form.VonJahrOK && b.Form.BisMonatOK && b.Form.BisJahrOK);
    }
    GlobaleDaten::VorEin->SetWechselMonat(0);
    GlobaleDaten::BuchungsJahr = 2024;
}

TEST_P(StatementFields, PeriodHintOnlyOnceTheUserChangedIt) {
    Neu();
    a.Form.ZeitraumHinweis.clear();
    // The from-month is checked before it counts as changed; the to-month after.
    Tippe(&F::VonMonat, "04", &L::VonMonat_TextChange);
    EXPECT_TRUE(a.Form.ZeitraumHinweis.empty());
    Tippe(&F::BisMonat, "06", &L::BisMonat_TextChange);
    EXPECT_FALSE(a.Form.ZeitraumHinweis.empty());
    EXPECT_TRUE(a.Form.HinweisSichtbar) << "the positions were built for another period";
    EXPECT_FALSE(a.Form.OKAktiv);
    // Typing the former period back hides the refresh hint again.
    Tippe(&F::VonMonat, "01", &L::VonMonat_TextChange);
    Tippe(&F::BisMonat, "12", &L::BisMonat_TextChange);
    EXPECT_FALSE(a.Form.HinweisSichtbar);
    EXPECT_TRUE(a.Form.OKAktiv);
}

TEST_P(StatementFields, PropertyUnitAndAccount) {
    Neu();
    const struct {
        const char* name;
        const char* objekt;
        const char* einheit;
        const char* konto;
        bool objektOK, einheitOK, kontoOK;
    } cases[] = {
        {"all of property 1", "001", "1001", "10001", true, true, true},
        {"no property", "", "1001", "10002", true, true, true},
        {"a unit of another property", "001", "2001", "10003", true, false, false},
        {"its own property", "002", "2001", "10003", true, true, true},
        {"property by letters", "abc", "", "", false, false, false},
        {"property short", "1", "", "", false, false, false},
        {"occupant of another unit", "", "1001", "10003", true, true, false},
        {"a creditor occupying the unit", "", "1001", "10009", true, true, false},
        {"account short", "", "1001", "1", true, true, false},
        {"empty unit", "", "", "10001", true, false, false},
        {"unit short", "", "101", "10001", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a.Form.Objekt = c.objekt;
        a.Form.Einheit = c.einheit;
        a.Form.PersKto = c.konto;
        a.Form.AltObjekt = c.objekt; // no property change: unit and account stay as typed
        a.Testen();
        EXPECT_EQ(a.Form.ObjektOK, c.objektOK);
        EXPECT_EQ(a.Form.EinheitOK, c.einheitOK);
        EXPECT_EQ(a.Form.PersKtoOK, c.kontoOK);
        EXPECT_EQ(a.Form.OKAktiv && !a.Form.AktualisierenAktiv,
                  c.objektOK && c.einheitOK && c.kontoOK && !a.Form.AktualisierenAktiv);
    }
}

TEST_P(StatementFields, AnotherPropertyEmptiesUnitAndAccount) {
    Neu();
    ASSERT_TRUE(a.Form.PersKtoOK);
    Tippe(&F::Objekt, "00", &L::Objekt_TextChange);
    EXPECT_EQ(a.Form.Einheit, "1001") << "an incomplete property changes nothing";
    Tippe(&F::Objekt, "002", &L::Objekt_TextChange);
    EXPECT_EQ(a.Form.Einheit, "");
    EXPECT_EQ(a.Form.PersKto, "");
    EXPECT_EQ(a.Form.EinheitAus, " ");
    EXPECT_FALSE(a.Form.EinheitOK);
    EXPECT_FALSE(a.Form.PersKtoOK);
    EXPECT_EQ(a.Form.NameAus, "") << "the address went with the account";
    EXPECT_TRUE(a.Form.Liste().Anzahl() == 0) << "no list without an occupant";
    a.EinheitPop_Action("2001 Unit e3");
    a.PersKtoPop_Action("10003 Occupant k3");
    EXPECT_TRUE(a.Form.EinheitOK && a.Form.PersKtoOK);
    EXPECT_EQ(a.Form.PersKtoAus, "Occupant k3");
    EXPECT_EQ(a.Form.NameAus, "Occupant k3");
    EXPECT_TRUE(a.Form.HinweisSichtbar);
    EXPECT_FALSE(a.Form.OKAktiv) << "the positions must be built for the new occupant first";
    a.Aktualisiere();
    EXPECT_FALSE(a.Form.HinweisSichtbar);
}

TEST_P(StatementFields, AListEmptiedForAnInvalidAccountIsBuiltAgainBeforeOK) {
    Neu();
    ASSERT_TRUE(a.Form.OKAktiv);
    Tippe(&F::PersKto, "10003", &L::PersKto_TextChange);
    EXPECT_EQ(a.Form.Liste().Anzahl(), 0);
    // The same occupant as before: the list is still empty and must be built before the save.
    Tippe(&F::PersKto, "10001", &L::PersKto_TextChange);
    EXPECT_TRUE(a.Form.HinweisSichtbar);
    EXPECT_FALSE(a.Form.OKAktiv);
    a.Aktualisiere();
    EXPECT_GT(a.Form.Liste().Anzahl(), 0);
    EXPECT_TRUE(a.Form.OKAktiv);
}

TEST_P(StatementFields, AChangedAccountBringsItsAddressInEveryStatus) {
    Neu();
    Tippe(&F::AbrechStatus, "P", &L::AbrechStatus_TextChange);
    ASSERT_EQ(a.Form.AbrechStatusIndex, 1);
    a.Form.NameAus = "Former addressee";
    Tippe(&F::PersKto, "10002", &L::PersKto_TextChange);
    EXPECT_EQ(a.Form.NameAus, "Occupant k2");
    // A unit change judges the account again but leaves the address.
    a.Form.NameAus = "Kept";
    Tippe(&F::Einheit, "1002", &L::Einheit_TextChange);
    EXPECT_FALSE(a.Form.PersKtoOK);
    EXPECT_EQ(a.Form.NameAus, "Kept");
}

TEST_P(StatementFields, ButtonsAndFrozenHeaderByStatus) {
    (*prefs)->SetBuchhaltung(true);
    const struct {
        int index;
        bool gebucht, storniert;
        bool druck, buch, storno, kopf, erstellt, kalender;
    } cases[] = {
        {0, false, false, true, false, false, true, true, true},
        {1, false, false, true, true, false, true, true, true},
        {1, true, false, true, false, false, true, true, true},
        {2, true, false, true, false, true, false, false, false},
        {3, true, true, true, false, false, false, false, false},
        {4, true, false, true, false, false, false, true, false},
        {6, true, false, true, false, false, false, true, false},
        {7, true, true, true, false, false, false, false, false},
        {8, false, false, true, false, false, false, false, false},
    };
    Neu(true);
    ASSERT_TRUE(a.Form.OKAktiv);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        a.Form.AbrechStatusIndex = c.index;
        a.Form.Gebucht = c.gebucht;
        a.Form.Storniert = c.storniert;
        a.DimButtons();
        EXPECT_EQ(a.Form.DruckAktiv, c.druck);
        EXPECT_EQ(a.Form.BuchAktiv, c.buch);
        EXPECT_EQ(a.Form.StornoAktiv, c.storno);
        EXPECT_EQ(a.Form.KopfEditierbar, c.kopf);
        EXPECT_EQ(a.Form.ErstelltEditierbar, c.erstellt);
        EXPECT_EQ(a.Form.KalenderAktiv, c.kalender);
    }
    // With OK disabled nothing can be printed, booked or reversed.
    a.Form.AbrechStatusIndex = 1;
    a.Form.Gebucht = false;
    a.Form.OKAktiv = false;
    a.DimButtons();
    EXPECT_FALSE(a.Form.DruckAktiv || a.Form.BuchAktiv || a.Form.StornoAktiv);
    // Outside bookkeeping Book and Reverse never are.
    (*prefs)->SetBuchhaltung(false);
    a.Form.Buchhaltung = false;
    a.Form.OKAktiv = true;
    a.DimButtons();
    EXPECT_FALSE(a.Form.BuchAktiv);
}

TEST_P(StatementFields, BookIsRefusedWhileAPositionIsInError) {
    Neu(true);
    Tippe(&F::AbrechStatus, "P", &L::AbrechStatus_TextChange);
    ASSERT_TRUE(a.Form.BuchAktiv);
    a.Form.Liste().SetzeHaken(0, 11, true);
    a.DimOk();
    EXPECT_FALSE(a.Form.BuchAktiv);
    EXPECT_FALSE(a.Buchen(true));
    EXPECT_EQ(aktionen->geplant, 0);
    EXPECT_FALSE(a.Form.Gebucht);
    EXPECT_TRUE(a.Form.AbbrechenAktiv);
}

TEST_P(StatementFields, CancelLockHoldsUntilTheSaveCommits) {
    Environment::Services dienste = Environment::Current();
    int aufgefrischt = 0;
    dienste.refreshWindows = [&](bool, bool) { ++aufgefrischt; };
    Environment::ScopedServices scoped(dienste);
    Neu(true);
    Tippe(&F::AbrechStatus, "P", &L::AbrechStatus_TextChange);
    const std::string id = a.Form.AbrechnungsID;
    const auto zeilen = Bild(a.Form.Liste(), 6);
    ASSERT_TRUE(a.Buchen(true));
    EXPECT_EQ(aufgefrischt, 0) << "nothing was written, so nothing is refreshed";
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 0);
    EXPECT_TRUE(a.Form.Gebucht);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 2);
    EXPECT_EQ(a.Form.AbrechStatus, "E");
    EXPECT_FALSE(a.Form.AbbrechenAktiv);
    EXPECT_FALSE(a.DarfSchliessen());
    EXPECT_FALSE(a.Form.KopfEditierbar);
    // No refresh replaces the rows posted.
    const int berechnet = a.berechnet;
    a.Aktualisiere();
    EXPECT_EQ(a.berechnet, berechnet);
    EXPECT_EQ(Bild(a.Form.Liste(), 6), zeilen);
    // A save that fails keeps the lock and the planned rows.
    aktionen->schreibenGelingt = false;
    EXPECT_FALSE(a.Speichern(true));
    EXPECT_FALSE(a.Form.AbbrechenAktiv);
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 0);
    ASSERT_TRUE(a.Form.Buchung);
    aktionen->schreibenGelingt = true;
    ASSERT_TRUE(a.Speichern(true)) << ::testing::PrintToString(host.meldungen);
    EXPECT_TRUE(a.Form.AbbrechenAktiv);
    EXPECT_EQ(aktionen->geschrieben, 2);
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", id);
    ASSERT_TRUE(k && !k->AtEnd());
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 3);
    EXPECT_TRUE(k->BooleanValue("Gebucht"));
    // The form is ready for the next statement.
    EXPECT_NE(a.Form.AbrechnungsID, id);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 0);
    EXPECT_FALSE(a.Form.Gebucht);
}

TEST_P(StatementFields, ReverseAsksFirstAndLocksCancel) {
    struct Nein : RecordingHost {
        bool antwort = false;
        int gefragt = 0;
        bool Frage(const std::string&, const std::string&, const std::string&, const std::string&) override {
            ++gefragt;
            return antwort;
        }
    } frager;
    Abrechnung("9", "S1", {{"AbrechStatus", 3}, {"Gebucht", true}, {"AbrechnungsJahr", 2024}});
    (*prefs)->SetBuchhaltung(true);
    a.Form.SetzeHost(frager);
    a.SetzeAktionen(aktionen);
    a.Oeffnen();
    ASSERT_TRUE(a.SetzeAendern("S1"));
    ASSERT_TRUE(a.Form.StornoAktiv) << ::testing::PrintToString(frager.meldungen);
    a.Stornieren();
    EXPECT_EQ(frager.gefragt, 1);
    EXPECT_EQ(aktionen->geplant, 0);
    EXPECT_TRUE(a.Form.AbbrechenAktiv);
    frager.antwort = true;
    a.Stornieren();
    EXPECT_EQ(aktionen->geplant, 1);
    EXPECT_TRUE(a.Form.Storniert);
    EXPECT_EQ(a.Form.AbrechStatus, "D");
    EXPECT_FALSE(a.Form.AbbrechenAktiv);
    ASSERT_TRUE(a.Speichern(false)) << ::testing::PrintToString(frager.meldungen);
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", "S1");
    ASSERT_TRUE(k && !k->AtEnd());
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 8);
    EXPECT_TRUE(k->BooleanValue("Storniert"));
    EXPECT_EQ(frager.geschlossen, 1);
}

TEST_P(StatementFields, PrintingMakesACreatedStatementPrintedAndLocksCancel) {
    Neu();
    a.Drucken();
    EXPECT_EQ(aktionen->gedruckt, 1);
    EXPECT_EQ(a.Form.AbrechStatusIndex, 1);
    EXPECT_FALSE(a.Form.AbbrechenAktiv);
    // Output that never started changes nothing.
    TestAbrechnung b;
    aktionen->druckStartet = false;
    b.SetzeAktionen(aktionen);
    b.Form.SetzeHost(host);
    b.Oeffnen();
    b.SetzeEinfuegen();
    b.Drucken();
    EXPECT_TRUE(b.Form.AbbrechenAktiv);
    EXPECT_EQ(b.Form.AbrechStatusIndex, 0);
}

TEST_P(StatementFields, TheSaveLooksUpTheOccupantAgain) {
    Neu();
    ASSERT_TRUE(a.Form.OKAktiv);
    // Moved out at another workstation after the checks.
    ASSERT_TRUE(db().Execute("DELETE FROM Nutzer WHERE ID = 'n1'")) << db().ErrorMessage();
    const std::string id = a.Form.AbrechnungsID;
    EXPECT_FALSE(a.Speichern(false));
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 0);
    ASSERT_FALSE(host.meldungen.empty());
    EXPECT_EQ(host.meldungen.back(), std::string(AbrechnungBearbeiten::ResStammdatenFehlen()));
}

TEST_P(StatementFields, AStatementPostedElsewhereMeanwhileIsNotOverwritten) {
    Abrechnung("9", "S1", {{"AbrechnungsJahr", 2024}});
    Abrechnung("8", "S2", {{"AbrechnungsJahr", 2024}, {"Nummer", 1235}});
    const auto oeffne = [&](TestAbrechnung& t, const std::string& id) {
        t.Form.SetzeHost(host);
        t.Oeffnen();
        ASSERT_TRUE(t.SetzeAendern(id));
        t.Form.Bemerkung = "mine";
        ASSERT_TRUE(t.Form.OKAktiv) << ::testing::PrintToString(host.meldungen);
    };
    oeffne(a, "S1");
    // The batch posting of another workstation entered it after it was opened here.
    ASSERT_TRUE(db().Execute("UPDATE Abrechnungen SET AbrechStatus = 3, Gebucht = ?, OpID = ? WHERE AbrechnungsID = ?",
                             {true, "OP9", "S1"}));
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(a.Speichern(false));
    ASSERT_FALSE(host.meldungen.empty());
    EXPECT_EQ(host.meldungen.back(), std::string(AbrechnungBearbeiten::ResGeaendertInzwischen()));
    EXPECT_EQ(host.geschlossen, 0) << "the form stays";
    auto k = Zeilen("Abrechnungen", "AbrechnungsID", "S1");
    ASSERT_TRUE(k && !k->AtEnd());
    EXPECT_TRUE(k->BooleanValue("Gebucht"));
    EXPECT_EQ(k->Int64Value("AbrechStatus"), 3);
    EXPECT_EQ(k->StringValue("OpID"), "OP9");
    EXPECT_EQ(k->StringValue("Bemerkung"), "Remark");
    // A remark changed elsewhere is nothing a run moves: the save goes through.
    TestAbrechnung b;
    oeffne(b, "S2");
    ASSERT_TRUE(db().Execute("UPDATE Abrechnungen SET Bemerkung = ? WHERE AbrechnungsID = ?", {"theirs", "S2"}));
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(b.Speichern(false)) << ::testing::PrintToString(host.meldungen);
    auto k2 = Zeilen("Abrechnungen", "AbrechnungsID", "S2");
    ASSERT_TRUE(k2 && !k2->AtEnd());
    EXPECT_EQ(k2->StringValue("Bemerkung"), "mine");
}

TEST_P(StatementFields, KeptReminderDateMustParse) {
    Neu();
    a.Form.MahnDatum2 = "not a date";
    a.Testen();
    const std::string id = a.Form.AbrechnungsID;
    EXPECT_FALSE(a.Speichern(false));
    EXPECT_EQ(Anzahl("Abrechnungen", "AbrechnungsID", id), 0);
}

TEST_P(StatementFields, RemarkShortcutsExpandOnlyAsTheUserTypes) {
    Add("FestTexte", {{"ID", "T1"},
                      {"TextName", "BemerkAbrech"},
                      {"Nummer", 1LL},
                      {"Kuerzel", "rb"},
                      {"Inhalt", "Reminder sent by mail"}});
    Neu();
    a.Bemerkung_GotFocus();
    EXPECT_TRUE(a.Form.OKStandard) << "Return saves from the remark";
    Tippe(&F::Bemerkung, "rb", &L::Bemerkung_GotFocus);
    a.Bemerkung_TextChange(false);
    EXPECT_EQ(a.Form.Bemerkung, "rb") << "the program's own fill is stored literally";
    a.Bemerkung_TextChange(true);
    EXPECT_EQ(a.Form.Bemerkung, "Reminder sent by mail");
    a.Form.Bemerkung = "see rb";
    a.Bemerkung_TextChange(true);
    EXPECT_EQ(a.Form.Bemerkung, "see rb") << "a shortcut inside a text is left alone";
    a.Form.Bemerkung = std::string(300, 'x');
    a.Bemerkung_TextChange(true);
    EXPECT_EQ(a.Form.Bemerkung.size(), 250u);
    a.Bemerkung_LostFocus();
    EXPECT_FALSE(a.Form.OKStandard);
}

TEST_P(StatementFields, AReaderCannotRefresh) {
    Neu();
    (*prefs)->SetBerechtigung(2);
    Tippe(&F::BisMonat, "06", &L::BisMonat_TextChange);
    EXPECT_FALSE(a.Form.AktualisierenAktiv);
    (*prefs)->SetBerechtigung(3);
}

STORAGE_TEST(StatementFields);

} // namespace
} // namespace storagetest
