// The allocation-key editor under the virtual display on both backends: the form as created, its modes
// and window names, the hint, the field tests and their marks, the booking targets judged by the client's
// master data, the menus, the form without bookkeeping mode, what each mode stores, and a save that
// fails keeping the form.

#include <gtest/gtest.h>

#include <algorithm>

#include "VerteilSchlBasis.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "support/TestEnv.h"
#include "ui/dialogs/WarnMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class VerteilSchlEditor : public testsupport::VerteilSchlBasis {};

TEST_P(VerteilSchlEditor, TheNewFormAndTheInsertMode) {
    VerteilSchlBearbeiten& e = Editor();
    EXPECT_EQ(e.Title(), "Insert distribution key");
    EXPECT_EQ(e.OK().Caption(), "Insert");
    EXPECT_EQ(e.NachKomma().Text(), "2");
    EXPECT_EQ(e.Abschnitt().Text(), "A");
    for (gui::TextField* f : {&e.TextFeld(), &e.UmlageEinheit(), &e.UmlageGesamt(), &e.UmlageAnteil(),
                              &e.BetragGesamt(), &e.BetragAnteil(), &e.SteuerSchlNetto(), &e.KontoNetto(),
                              &e.KostStellNetto(), &e.KontoBrutto(), &e.KostStellBrutto(), &e.Bemerkung()})
        EXPECT_EQ(f->Text(), "") << f->Name();
    EXPECT_EQ(e.ControlCount(), 54u);
    EXPECT_EQ(e.Width(), 860);
    EXPECT_EQ(e.Height(), 508);
    EXPECT_EQ(e.OK().Left(), 637) << "OK to the left of Cancel";
    EXPECT_EQ(e.Abbrechen().Left(), 750);
    EXPECT_EQ(e.TextPop().Caption(), "V");
    EXPECT_EQ(e.StandardBevel().HelpTag(), VerteilSchlBearbeiten::HlpStandard());
    EXPECT_EQ(e.BuchenNettoBox().HelpTag(), VerteilSchlBearbeiten::HlpBuchungNetto());
    EXPECT_FALSE(e.TextAenderung);
    // The unit menu, the chapter menu (chapters in use and the next) and the template menu.
    EXPECT_EQ(e.UmlageEinheitPop().RowCount(), 4);
    EXPECT_EQ(e.AbschnittPop().RowCount(), 3);
    EXPECT_EQ(e.AbschnittPop().RowText(2), "C");
    EXPECT_EQ(e.StandardBevel().RowCount(), 3);

    e.SetzeEinfuegen();
    e.Show();
    EXPECT_TRUE(VerteilSchlBearbeiten::Offen());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kEinfuegen));
    EXPECT_FALSE(e.VerteilSchlID.empty());
    EXPECT_FALSE(e.Aendern);
    // The formulas are empty and valid; in bookkeeping mode an account is still needed.
    EXPECT_TRUE(e.UmlageGesamtOK && e.NachKommaOK && e.AbschnittOK);
    EXPECT_FALSE(e.KontoNettoOK);
    EXPECT_FALSE(e.OK().Enabled());
    EXPECT_EQ(e.KontoNetto().CueText(), "?");
    EXPECT_EQ(e.KontoNetto().TextColor()->red, GlobaleDaten::Rot.red);
    EXPECT_TRUE(e.KontoNetto().Italic());
    EXPECT_EQ(e.Abschnitt().CueText(), "");
}

TEST_P(VerteilSchlEditor, TheHintOfTheInsertMode) {
    GlobaleDaten::VorEin->SetWarnMeldung(2, true);
    VerteilSchlBearbeiten& e = Editor();
    {
        ModalQueue q;
        q.Then<WarnMeldung>([](WarnMeldung& w) {
            EXPECT_EQ(w.TitelText().Text(), "Standard-distribution keys.");
            w.Anzeigen().SetValue(false);
            w.OK().Push();
        });
        e.SetzeEinfuegen();
        EXPECT_EQ(q.Pending(), 0u);
    }
    EXPECT_FALSE(GlobaleDaten::VorEin->GetWarnMeldung(2));
    e.Close();
    // Shown no more, and never in change or copy mode.
    ModalQueue q;
    VerteilSchlBearbeiten::Instance().SetzeEinfuegen();
    VerteilSchlBearbeiten::Instance().Close();
    GlobaleDaten::VorEin->SetWarnMeldung(2, true);
    Editor().SetzeAendern("V1");
    Editor().Close();
    Editor().SetzeKopieren("V1");
    EXPECT_EQ(q.Forced(), 0);
}

TEST_P(VerteilSchlEditor, ChangeAndCopyLoadTheLine) {
    VerteilSchlBearbeiten& e = Editor();
    ASSERT_TRUE(e.SetzeAendern("V2"));
    e.Show();
    EXPECT_EQ(e.Title(), "Change distribution key");
    EXPECT_EQ(e.OK().Caption(), "Change");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kAendern));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kEinfuegen));
    EXPECT_EQ(e.TextFeld().Text(), "Heizung");
    EXPECT_EQ(e.NachKomma().Text(), "2") << "7 decimals show as 2";
    EXPECT_EQ(e.Abschnitt().Text(), "B");
    EXPECT_EQ(e.KontoNetto().Text(), "");
    EXPECT_EQ(e.KontoBrutto().Text(), "4100");
    EXPECT_EQ(e.KontoBruttoAus().Text(), "Wasser");
    EXPECT_EQ(e.KostStellBrutto().Text(), "012");
    EXPECT_EQ(e.KostStellBruttoAus().Text(), "Haus");
    EXPECT_EQ(e.GesamtEinheitAus().Text(), "m") << "the unit labels follow the loaded unit";
    EXPECT_EQ(e.AnteilEinheitAus().Text(), "m");
    EXPECT_TRUE(e.OK().Enabled());
    EXPECT_FALSE(e.TextAenderung);
    // Saving a change: fourteen columns, identity, client and planned amount stay; the editor closes.
    e.Bemerkung().SetText("neu");
    e.NachKomma().SetText("4");
    e.OK().Push();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Wert("VerteilSchluessel", "V2", "Bemerkung").AsText(), "neu");
    EXPECT_EQ(Wert("VerteilSchluessel", "V2", "NachkommaStellen").AsInt64(), 4);
    EXPECT_EQ(Wert("VerteilSchluessel", "V2", "Wirtschaftsplan").AsInt64(), 5000);
    EXPECT_EQ(Wert("VerteilSchluessel", "V2", "BruttoKostStell").AsInt64(), 12);
    EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kAendern));
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterInfo(VerteilSchlBearbeiten::kAendern, left, top, width, height))
        << "the change mode's place is stored under its own name";
    EXPECT_FALSE(GlobaleDaten::VorEin->GetFensterInfo(VerteilSchlBearbeiten::kEinfuegen, left, top, width, height));
    EXPECT_FALSE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool());
    EXPECT_FALSE(Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool());
    EXPECT_EQ(aktualisierungen, 1);

    // A copy: the insert title and caption, a new line with its own identifier and no planned amount.
    VerteilSchlBearbeiten& c = Editor();
    ASSERT_TRUE(c.SetzeKopieren("V1"));
    c.Show();
    EXPECT_EQ(c.Title(), "Insert distribution key");
    EXPECT_EQ(c.OK().Caption(), "Insert");
    EXPECT_EQ(c.Bemerkung().Text(), "Bescheid");
    EXPECT_EQ(c.KontoNetto().Text(), "4000");
    EXPECT_EQ(c.KostStellNetto().Text(), "005");
    EXPECT_EQ(c.SteuerSchlNetto().Text(), "U19");
    const std::string neu = c.VerteilSchlID;
    ASSERT_TRUE(c.OK().Enabled());
    c.OK().Push();
    EXPECT_EQ(Anzahl("VerteilSchluessel", "Textfeld = ?", {"Grundsteuer"}), 2);
    EXPECT_TRUE(Wert("VerteilSchluessel", neu, "Wirtschaftsplan").IsNull());
    EXPECT_EQ(Wert("VerteilSchluessel", "V1", "Wirtschaftsplan").AsInt64(), 5000);
    EXPECT_TRUE(VerteilSchlBearbeiten::Offen()) << "a copy continues as an insert";
    EXPECT_NE(c.VerteilSchlID, neu);
    EXPECT_EQ(c.Abschnitt().Text(), "A") << "the chapter and decimals stay for the next line";
    EXPECT_EQ(c.NachKomma().Text(), "2");
    EXPECT_EQ(c.TextFeld().Text(), "");
    EXPECT_EQ(c.KontoNetto().Text(), "");
    EXPECT_EQ(c.KontoNettoAus().Text(), "");
    EXPECT_EQ(c.GesamtEinheitAus().Text(), "");
    EXPECT_FALSE(c.OK().Enabled());
}

TEST_P(VerteilSchlEditor, InsertStoresSixteenColumnsAndStaysOpen) {
    VerteilSchlBearbeiten& e = Einfuegen();
    const std::string id = e.VerteilSchlID;
    e.TextFeld().SetText("Müll 'Tonne' \"90l\"");
    e.Abschnitt().SetText("d");
    e.UmlageEinheit().SetText("P");
    e.NachKomma().SetText("0");
    e.UmlageGesamt().SetText("@PERS@");
    e.UmlageAnteil().SetText("@PERSN@");
    e.BetragGesamt().SetText("@MUELL@");
    e.KontoNetto().SetText("0420");
    e.SteuerSchlNetto().SetText("U19");
    e.KostStellNetto().SetText("005");
    e.Bemerkung().SetText("jährlich");
    ASSERT_TRUE(e.OK().Enabled());
    e.OK().Push();
    ASSERT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(Wert("VerteilSchluessel", id, "Textfeld").AsText(), "Müll 'Tonne' \"90l\"");
    EXPECT_EQ(Wert("VerteilSchluessel", id, "Abschnitt").AsText(), "D");
    EXPECT_EQ(Wert("VerteilSchluessel", id, "NachkommaStellen").AsInt64(), 0);
    EXPECT_EQ(Wert("VerteilSchluessel", id, "NettoKonto").AsInt64(), 420);
    EXPECT_EQ(Wert("VerteilSchluessel", id, "NettoKostStell").AsInt64(), 5);
    EXPECT_EQ(Wert("VerteilSchluessel", id, "BruttoKonto").AsInt64(), 10000);
    EXPECT_EQ(Wert("VerteilSchluessel", id, "BruttoKostStell").AsInt64(), 1000000000);
    EXPECT_EQ(Wert("VerteilSchluessel", id, "BetragAnteil").AsText(), "");
    EXPECT_EQ(Wert("VerteilSchluessel", id, "Mandant").AsText(), "Muster");
    EXPECT_TRUE(e.Visible());
    EXPECT_NE(e.VerteilSchlID, id);
    EXPECT_EQ(e.Abschnitt().Text(), "D");
    EXPECT_EQ(e.AbschnittPop().RowText(e.AbschnittPop().RowCount() - 1), "E") << "the saved chapter is offered";
    EXPECT_EQ(aktualisierungen, 1);
}

TEST_P(VerteilSchlEditor, ASaveThatFailsKeepsTheForm) {
    VerteilSchlBearbeiten& e = Einfuegen();
    e.TextFeld().SetText("Strom");
    e.KontoNetto().SetText("0420");
    e.SteuerSchlNetto().SetText("U19");
    e.KostStellNetto().SetText("005");
    ASSERT_TRUE(e.OK().Enabled());
    // Another workstation deletes the cost centre after it was checked.
    ASSERT_TRUE(db().Execute("DELETE FROM Kostenstellen WHERE Mandant = ? AND ID = ?", {"Muster", "C1"}));
    ASSERT_TRUE(db().Commit());
    const auto vorher = e.LeseFormular();
    e.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "The cost center 005 does not exist. Nothing was saved.");
    EXPECT_EQ(e.LeseFormular(), vorher);
    EXPECT_FALSE(e.KostStellNettoOK) << "the tests ran again";
    EXPECT_FALSE(e.OK().Enabled());
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 4);
    EXPECT_TRUE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool());

    // A change of a line deleted meanwhile writes nothing and keeps the editor.
    e.Close();
    VerteilSchlBearbeiten& c = Editor();
    ASSERT_TRUE(c.SetzeAendern("V2"));
    c.Show();
    ASSERT_TRUE(c.OK().Enabled());
    ASSERT_TRUE(db().Execute("DELETE FROM VerteilSchluessel WHERE Mandant = ? AND ID = ?", {"Muster", "V2"}));
    ASSERT_TRUE(db().Commit());
    c.Bemerkung().SetText("zu spät");
    c.OK().Push();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[1].find("deleted at another workstation"), std::string::npos);
    EXPECT_TRUE(VerteilSchlBearbeiten::Offen());
    EXPECT_EQ(c.Bemerkung().Text(), "zu spät");
    EXPECT_EQ(Anzahl("VerteilSchluessel", "ID = ?", {"V2"}), 0);
}

TEST_P(VerteilSchlEditor, FormulaDecimalsChapterAndUnitFields) {
    VerteilSchlBearbeiten& e = Einfuegen();
    // Formula fields: "@" in pairs, brackets balanced in number; marked, OK follows.
    e.KontoNetto().SetText("0800");
    e.KostStellNetto().SetText("005");
    e.SteuerSchlNetto().SetText("V7");
    ASSERT_TRUE(e.OK().Enabled());
    e.UmlageGesamt().SetText("(@FLAECH@ * 2");
    EXPECT_FALSE(e.UmlageGesamtOK);
    EXPECT_FALSE(e.OK().Enabled());
    EXPECT_TRUE(e.UmlageGesamt().Italic());
    e.UmlageGesamt().SetText(")@FLAECH@(");
    EXPECT_TRUE(e.UmlageGesamtOK);
    EXPECT_FALSE(e.UmlageGesamt().Italic());
    e.BetragAnteil().SetText("@A@ + @B");
    EXPECT_FALSE(e.BetragAnteilOK);
    e.BetragAnteil().SetText("");
    EXPECT_TRUE(e.OK().Enabled());
    // The formulas, the chapter and the tax key take capitals; the text keeps what is typed.
    for (gui::TextField* f : {&e.UmlageGesamt(), &e.UmlageAnteil(), &e.BetragGesamt(), &e.BetragAnteil(),
                              &e.Abschnitt(), &e.SteuerSchlNetto()})
        EXPECT_TRUE(f->UpperCase()) << f->Name();
    for (gui::TextField* f :
         {&e.TextFeld(), &e.UmlageEinheit(), &e.NachKomma(), &e.KontoNetto(), &e.KostStellNetto(), &e.Bemerkung()})
        EXPECT_FALSE(f->UpperCase()) << f->Name();

    const struct {
        const char* text;
        bool ok;
    } dezimalen[] = {{"5", false}, {"0", true}, {"a", false}, {"", false}, {"4", true}};
    for (const auto& d : dezimalen) {
        e.NachKomma().SetText(d.text);
        EXPECT_EQ(e.NachKommaOK, d.ok) << d.text;
    }
    EXPECT_EQ(e.NachKomma().MaximumLength(), 1);

    e.Abschnitt().SetText("b");
    EXPECT_EQ(e.Abschnitt().Text(), "B");
    EXPECT_TRUE(e.AbschnittOK);
    EXPECT_EQ(e.Abschnitt().SelectionLength(), 1) << "the next letter replaces the chapter";
    e.Abschnitt().SetText("1");
    EXPECT_FALSE(e.AbschnittOK);
    e.Abschnitt().SetText("");
    EXPECT_FALSE(e.AbschnittOK);
    EXPECT_EQ(e.Abschnitt().CueText(), "?");
    EXPECT_FALSE(e.OK().Enabled());
    e.AbschnittPop().ChooseRow(1);
    EXPECT_EQ(e.Abschnitt().Text(), "B");
    EXPECT_TRUE(e.AbschnittOK);

    e.UmlageEinheitPop().ChooseRow(1);
    EXPECT_EQ(e.UmlageEinheit().Text(), "m");
    EXPECT_EQ(e.GesamtEinheitAus().Text(), "m");
    EXPECT_EQ(e.AnteilEinheitAus().Text(), "m");
    e.UmlageEinheit().SetText("kWh");
    EXPECT_EQ(e.AnteilEinheitAus().Text(), "kWh") << "a unit the menu lacks is still a unit";
    EXPECT_TRUE(e.OK().Enabled());
    // A choice while the guard is set does nothing.
    e.TextAenderung = true;
    e.UmlageEinheitPop().ChooseRow(0);
    e.TextAenderung = false;
    EXPECT_EQ(e.UmlageEinheit().Text(), "kWh");
}

TEST_P(VerteilSchlEditor, VariableMenusInsertTheVariable) {
    Add("Konstanten", {{"ID", "k1"}, {"Name", "FLAECH"}, {"Textfeld", "Fläche"}});
    Add("Texte", {{"ID", "t1"}, {"Name", "ANREDE"}, {"Textfeld", "Anrede"}});
    Add("Zaehler", {{"ID", "z1"}, {"Name", "WASSER"}, {"Textfeld", "Kaltwasser"}});
    Add("Funktionen", {{"ID", "f1"}, {"Name", "RUNDEN"}, {"TextFeld", "Runden"}});
    ASSERT_TRUE(db().Commit());
    VerteilSchlBearbeiten& e = Einfuegen();
    auto drueckeMit = [&](gui::BevelButton& knopf, const std::string& eintrag) {
        WaehleImMenue(eintrag);
        knopf.OnMouseDown(2, 2, false);
    };
    drueckeMit(e.UmlageGesamtPop(), "FLAECH");
    EXPECT_EQ(e.UmlageGesamt().Text(), "@FLAECH@");
    EXPECT_EQ(std::count(angeboten.begin(), angeboten.end(), "ANREDE Anrede"), 0) << "no text fields in formulas";
    EXPECT_EQ(std::count(angeboten.begin(), angeboten.end(), "RUNDEN Runden"), 1);
    // A blank before the cursor: the variable follows it with a blank of its own.
    // A meter: its name and the letter of its quantity, seven characters.
    e.UmlageGesamt().SetText("2 * ");
    e.UmlageGesamt().SetInsertionPoint(4);
    drueckeMit(e.UmlageGesamtPop(), "WASSER");
    const std::string zaehler =
        angeboten.empty() ? "" : *std::find_if(angeboten.begin(), angeboten.end(), [](const std::string& t) {
            return t.rfind("WASSER", 0) == 0;
        });
    ASSERT_EQ(zaehler.size() > 8 ? zaehler[7] : 'x', ' ');
    EXPECT_EQ(e.UmlageGesamt().Text(), "2 * @" + zaehler.substr(0, 7) + "@ ") << "with a blank after it";
    EXPECT_TRUE(e.UmlageGesamtOK);
    EXPECT_EQ(std::count_if(angeboten.begin(), angeboten.end(),
                            [](const std::string& t) { return t.rfind("WASSER", 0) == 0; }),
              2);
    // Text selected: replaced, and the variable selected.
    e.BetragGesamt().SetText("1+X+2");
    e.BetragGesamt().Select(2, 1);
    drueckeMit(e.BetragGesamtPop(), "FLAECH");
    EXPECT_EQ(e.BetragGesamt().Text(), "1+@FLAECH@+2");
    EXPECT_EQ(e.BetragGesamt().SelectedText(), "@FLAECH@");
    // The text's menu: text fields, consumptions and amounts, no functions.
    drueckeMit(e.TextPop(), "ANREDE");
    EXPECT_EQ(e.TextFeld().Text(), "@ANREDE@");
    EXPECT_EQ(std::count(angeboten.begin(), angeboten.end(), "RUNDEN Runden"), 0);
    // Dismissed: nothing.
    drueckeMit(e.UmlageAnteilPop(), "");
    EXPECT_EQ(e.UmlageAnteil().Text(), "");
}

TEST_P(VerteilSchlEditor, BookingTargetsAreJudgedByTheClientsMasterData) {
    VerteilSchlBearbeiten& e = Einfuegen();
    // Both accounts empty: both invalid.
    EXPECT_FALSE(e.KontoNettoOK);
    EXPECT_FALSE(e.KontoBruttoOK);
    EXPECT_EQ(e.KontoBrutto().CueText(), "?");
    // Only the gross account: an empty net cost centre and any tax key are valid.
    e.SteuerSchlNetto().SetText("XX");
    e.KontoBrutto().SetText("4100");
    EXPECT_TRUE(e.KontoNettoOK && e.KontoBruttoOK);
    EXPECT_TRUE(e.KostStellNettoOK);
    EXPECT_TRUE(e.SteuerSchlNettoOk);
    EXPECT_FALSE(e.KostStellBruttoOK) << "cost centres are compulsory with an account";
    EXPECT_EQ(e.KostStellBruttoAus().Text(), "");
    e.KostStellBrutto().SetText("12");
    EXPECT_FALSE(e.KostStellBruttoOK) << "no leading zeros are added";
    e.KostStellBrutto().SetText("012");
    EXPECT_TRUE(e.KostStellBruttoOK);
    EXPECT_EQ(e.KostStellBruttoAus().Text(), "Haus");
    EXPECT_TRUE(e.OK().Enabled());
    // A net account needs a valid tax key.
    e.KontoNetto().SetText("0420");
    EXPECT_TRUE(e.KontoNettoOK);
    EXPECT_EQ(e.KontoNettoAus().Text(), "Kasse");
    EXPECT_FALSE(e.SteuerSchlNettoOk);
    e.SteuerSchlNetto().SetText("U19");
    EXPECT_TRUE(e.SteuerSchlNettoOk);
    EXPECT_EQ(e.SteuerSchlNettoAus().Text(), "Umsatzsteuer");
    e.KostStellNetto().SetText("005");
    EXPECT_TRUE(e.OK().Enabled());

    // Leaving an account field pads a short number of an existing account.
    e.KontoNetto().SetText("800");
    EXPECT_FALSE(e.KontoNettoOK);
    e.KontoNetto().OnLostFocus();
    EXPECT_EQ(e.KontoNetto().Text(), "0800");
    EXPECT_TRUE(e.KontoNettoOK);
    e.KontoNetto().SetText("77");
    e.KontoNetto().OnLostFocus();
    EXPECT_EQ(e.KontoNetto().Text(), "77");
    EXPECT_EQ(e.KontoNettoAus().Text(), " ");
    // Typed after a filtering that left the account out of the menu: still judged by the chart.
    e.KontoNetto().SetText("99");
    e.KontoNetto().OnLostFocus();
    EXPECT_EQ(e.KontoNettoPop().RowCount(), 0);
    e.KontoNetto().SetText("4000");
    EXPECT_TRUE(e.KontoNettoOK);

    // A choice writes the entry's key; a key longer than the field is refused.
    e.KontoNettoPop().OnMouseDown(1, 1, false);
    ASSERT_EQ(e.KontoNettoPop().RowCount(), 4) << "a complete number lists the whole chart";
    e.KontoNettoPop().ChooseRow(0);
    EXPECT_EQ(e.KontoNetto().Text(), "0420");
    EXPECT_EQ(e.KontoNettoAus().Text(), "Kasse");
    e.SteuerSchlNettoPop().ChooseRow(1);
    EXPECT_EQ(e.SteuerSchlNetto().Text(), "V7");
    KostStelle("C3", 12345, "Lang");
    ASSERT_TRUE(db().Commit());
    e.KostStellNetto().SetText("");
    e.KostStellNettoPop().OnMouseEnter();
    ASSERT_EQ(e.KostStellNettoPop().RowCount(), 3);
    e.KostStellNettoPop().ChooseRow(2);
    EXPECT_EQ(e.KostStellNetto().Text(), "") << "12345 does not fit three digits";
    e.KostStellNettoPop().ChooseRow(0);
    EXPECT_EQ(e.KostStellNetto().Text(), "005");
}

TEST_P(VerteilSchlEditor, PreferencesOfCostCentresAndTaxKeys) {
    GlobaleDaten::VorEin->SetKostStellEingabe(false);
    GlobaleDaten::VorEin->SetSteuerEingabe(false);
    GlobaleDaten::VorEin->SetKostStellAnzahl(5);
    VerteilSchlBearbeiten& e = Einfuegen();
    EXPECT_FALSE(e.KostStellNetto().Enabled());
    EXPECT_FALSE(e.KostStellBruttoPop().Enabled());
    EXPECT_FALSE(e.SteuerSchlNetto().Enabled());
    EXPECT_TRUE(e.SteuerSchlNettoOk);
    e.KontoNetto().SetText("0420");
    EXPECT_TRUE(e.KostStellNettoOK && e.SteuerSchlNettoOk);
    EXPECT_TRUE(e.OK().Enabled());
    // Fitted to five digits: 5 * 8 + 14 wide, five characters, the button and label 21 pixels on.
    EXPECT_EQ(e.KostStellNetto().Width(), 54);
    EXPECT_EQ(e.KostStellNetto().MaximumLength(), 5);
    EXPECT_EQ(e.KostStellNettoPop().Left(), 152 + 21);
    EXPECT_EQ(e.KostStellBruttoAus().Left(), 607 + 21);
    EXPECT_EQ(e.KostStellBruttoAus().Width(), 219 - 21);
    // Saved without the disabled codes being judged.
    e.OK().Push();
    EXPECT_TRUE(meldungen.empty());
}

TEST_P(VerteilSchlEditor, WithoutBookkeepingModeTheWindowIsLower) {
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    VerteilSchlBearbeiten& e = Editor();
    e.SetzeEinfuegen();
    e.Show();
    EXPECT_EQ(e.Height(), 508 - 105);
    EXPECT_FALSE(e.BuchenNettoBox().Visible());
    EXPECT_FALSE(e.KostStellBruttoAus().Visible());
    EXPECT_TRUE(e.SteuerSchlNetto().Visible());
    EXPECT_EQ(e.Bemerkung().Top(), 426 - 105);
    EXPECT_EQ(e.OK().Top(), 468 - 105);
    EXPECT_EQ(e.TextFeld().Top(), 18);
    EXPECT_TRUE(e.OK().Enabled()) << "a new line passes every test at once";
    // A change stores no booking targets, whatever the line held; the tax key stays.
    e.Close();
    VerteilSchlBearbeiten& c = Editor();
    ASSERT_TRUE(c.SetzeAendern("V1"));
    c.Show();
    EXPECT_EQ(c.KontoNetto().Text(), "");
    EXPECT_EQ(c.SteuerSchlNetto().Text(), "U19");
    c.OK().Push();
    EXPECT_EQ(Wert("VerteilSchluessel", "V1", "NettoKonto").AsInt64(), 10000);
    EXPECT_EQ(Wert("VerteilSchluessel", "V1", "NettoKostStell").AsInt64(), 1000000000);
    EXPECT_EQ(Wert("VerteilSchluessel", "V1", "NettoSteuerSchluessel").AsText(), "U19");
}

TEST_P(VerteilSchlEditor, TheGuardAndTheRefresh) {
    VerteilSchlBearbeiten& e = Einfuegen();
    e.TextAenderung = true;
    e.NachKomma().SetText("9");
    EXPECT_TRUE(e.NachKommaOK) << "guarded: no test ran";
    e.Aktualisiere();
    EXPECT_FALSE(e.NachKommaOK) << "the refresh tests the whole form";
    EXPECT_FALSE(e.TextAenderung);
    // A stored chapter of two letters becomes its first letter at the whole-form test.
    e.TextAenderung = true;
    e.Abschnitt().SetText("xy");
    e.TextAenderung = false;
    e.Testen();
    EXPECT_EQ(e.Abschnitt().Text(), "X");
}

INSTANTIATE_BACKENDS(VerteilSchlEditor);

} // namespace

namespace {

class VerteilSchlTastatur : public testsupport::VerteilSchlBasis {
protected:
    bool Fokus(gui::Window& w, gui::Control& c) {
        return gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; }, std::chrono::seconds(3));
    }
    bool StandardOK(VerteilSchlBearbeiten& e, bool ja) {
        return gui::Application::DoEventsUntil([&] { return (e.DefaultButton() == &e.OK()) == ja; },
                                               std::chrono::seconds(3));
    }
    // The remark's focus event, which makes OK the default button, comes only while the window is the
    // active one; a window of another test on the same display may have taken that for a moment.
    bool InDieBemerkung(VerteilSchlBearbeiten& e) {
        for (int versuch = 0; versuch < 3; ++versuch) {
            e.Activate();
            e.Bemerkung().SetFocus();
            if (Fokus(e, e.Bemerkung()) && StandardOK(e, true))
                return true;
        }
        return false;
    }
};

TEST_P(VerteilSchlTastatur, TabReturnShiftReturnAndEscape) {
    VerteilSchlBearbeiten& e = Einfuegen();
    e.Activate();
    std::vector<int> tabs;
    for (gui::Control* c : std::initializer_list<gui::Control*>{
             &e.TextFeld(), &e.UmlageEinheit(), &e.NachKomma(), &e.Abschnitt(), &e.UmlageGesamt(), &e.UmlageAnteil(),
             &e.BetragGesamt(), &e.BetragAnteil(), &e.SteuerSchlNetto(), &e.KontoNetto(), &e.KostStellNetto(),
             &e.KontoBrutto(), &e.KostStellBrutto(), &e.Bemerkung(), &e.Abbrechen(), &e.OK()})
        tabs.push_back(c->TabIndex());
    EXPECT_TRUE(std::is_sorted(tabs.begin(), tabs.end()));
    EXPECT_FALSE(e.TextPop().AcceptsFocus());
    EXPECT_FALSE(e.KontoNettoPop().AcceptsFocus());

    // Return moves on, Shift+Return back; typed letters in a formula appear in capitals.
    e.SteuerSchlNetto().SetFocus();
    ASSERT_TRUE(Fokus(e, e.SteuerSchlNetto()));
    gui::Simulate::TypeText(e, "u19");
    gui::Simulate::Settle();
    EXPECT_EQ(e.SteuerSchlNetto().Text(), "U19");
    gui::Simulate::PressKey(e, "Return");
    EXPECT_TRUE(Fokus(e, e.KontoNetto()));
    gui::Simulate::PressKey(e, "Shift+Return");
    EXPECT_TRUE(Fokus(e, e.SteuerSchlNetto()));
    gui::Simulate::PressKey(e, "Tab");
    EXPECT_TRUE(Fokus(e, e.KontoNetto()));
    gui::Simulate::TypeText(e, "0420");
    gui::Simulate::PressKey(e, "Tab");
    EXPECT_TRUE(Fokus(e, e.KostStellNetto()));
    gui::Simulate::TypeText(e, "0059");
    gui::Simulate::Settle();
    EXPECT_EQ(e.KostStellNetto().Text(), "005") << "three digits";

    // Return saves only from the remark, and only there is OK the default button.
    EXPECT_NE(e.DefaultButton(), &e.OK());
    ASSERT_TRUE(InDieBemerkung(e));
    gui::Simulate::PressKey(e, "Shift+Return");
    EXPECT_TRUE(Fokus(e, e.KostStellBrutto()));
    EXPECT_TRUE(StandardOK(e, false));
    ASSERT_TRUE(InDieBemerkung(e));
    ASSERT_TRUE(e.OK().Enabled());
    gui::Simulate::PressKey(e, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 5);
    EXPECT_TRUE(VerteilSchlBearbeiten::Offen());
    gui::Simulate::PressKey(e, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 5);
}

TEST_P(VerteilSchlTastatur, LimitsHoldForTypingAndPasting) {
    VerteilSchlBearbeiten& e = Einfuegen();
    e.Activate();
    e.UmlageEinheit().SetFocus();
    ASSERT_TRUE(Fokus(e, e.UmlageEinheit()));
    gui::Simulate::TypeText(e, "kWhx");
    gui::Simulate::TypeText(e, "y");
    gui::Simulate::Settle();
    EXPECT_EQ(e.UmlageEinheit().Text(), "kWhx");
    e.UmlageGesamt().SetFocus();
    ASSERT_TRUE(Fokus(e, e.UmlageGesamt()));
    gui::Simulate::TypeText(e, "@flaech@ * 2");
    gui::Simulate::Settle();
    EXPECT_EQ(e.UmlageGesamt().Text(), "@FLAECH@ * 2");
    EXPECT_EQ(e.UmlageGesamt().SelectionStart(), 12) << "the cursor stays at the end";
    // Pasted text too: capitals in the formula, the limit in the unit.
    testenv::ClipboardLock clipboard;
    e.UmlageGesamt().SetText("");
    gui::Clipboard::SetText("@wasserv@ - (1)");
    e.UmlageGesamt().Paste();
    gui::Simulate::Settle();
    EXPECT_EQ(e.UmlageGesamt().Text(), "@WASSERV@ - (1)");
    e.UmlageEinheit().SetText("");
    e.UmlageEinheit().SetFocus();
    ASSERT_TRUE(Fokus(e, e.UmlageEinheit()));
    gui::Clipboard::SetText("Stunden");
    e.UmlageEinheit().Paste();
    gui::Simulate::Settle();
    EXPECT_EQ(e.UmlageEinheit().Text(), "Stun");
    EXPECT_EQ(e.TextFeld().MaximumLength(), 250);
    EXPECT_EQ(e.Bemerkung().MaximumLength(), 250);
    EXPECT_EQ(e.SteuerSchlNetto().MaximumLength(), 4);
    EXPECT_EQ(e.KontoNetto().MaximumLength(), 4);
    EXPECT_EQ(e.Abschnitt().MaximumLength(), 1);
    EXPECT_EQ(e.UmlageGesamt().MaximumLength(), 0);
}

INSTANTIATE_BACKENDS(VerteilSchlTastatur);

} // namespace
