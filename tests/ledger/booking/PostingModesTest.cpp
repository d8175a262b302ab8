// The split and multiple modes on both backends: switching them on and off, the enabling rule, the
// automatic switch by the intermediate account, the split entry row and list with its difference, the
// checklist's ticks and ranges, what a posting in a mode writes and leaves, and one undo for it all.

#include <gtest/gtest.h>

#include <algorithm>

#include "PostingShapes.h"

namespace {

using testsupport::PostingShapes;

class PostingModes : public PostingShapes {};

TEST_P(PostingModes, SplitOnAndOffFillsTheIntermediateAccountAndNumbersTheRowTexts) {
    OeffnePosting();
    Eingabe(F::HabenKto, "1200");
    Tippe(F::Text, "Miete");
    seiten.Modus_Action(*form, K::SollSplittBut);
    EXPECT_TRUE(form->Gedrueckt(K::SollSplittBut));
    EXPECT_TRUE(seiten.ErweitertSichtbar);
    EXPECT_EQ(seiten.ErweitertSeite, 0);
    EXPECT_EQ(Text(F::SollKto), "1590");
    EXPECT_EQ(Text(F::SplittText), "Miete (1)");
    EXPECT_EQ(seiten.SplittKtoText, "Debit-Acc.:");
    EXPECT_EQ(seiten.SplittKostText, "Debit Cost c.:");
    EXPECT_FALSE(form->K(K::HabenSplittBut).aktiv);
    EXPECT_FALSE(form->K(K::SollMehrfachBut).aktiv);
    EXPECT_FALSE(form->K(K::HabenMehrfachBut).aktiv);
    EXPECT_TRUE(form->K(K::SollSplittBut).aktiv) << "the active mode can be switched off";
    EXPECT_FALSE(form->Aktiv(F::Leistung)) << "a mode switches the service block off";
    EXPECT_FALSE(seiten.SplittEinfuegenAktiv);

    // A row: "+" only once all six fields pass; the text counts on.
    Tippe(F::SplittKto, "4200");
    EXPECT_FALSE(seiten.SplittEinfuegenAktiv) << "no amount yet";
    Tippe(F::SplittBetrag, "0");
    EXPECT_FALSE(seiten.SplittEinfuegenAktiv) << "a zero amount";
    Tippe(F::SplittBetrag, "50");
    EXPECT_TRUE(seiten.SplittEinfuegenAktiv);
    seiten.SplittEinfuegen_Action(*form);
    ASSERT_EQ(seiten.SplittListe.size(), 1u);
    EXPECT_EQ(seiten.SplittListe[0].zellen,
              (std::array<std::string, 7>{"4200", "Sonstiges", "", "", "50,00", "", "Miete (1)"}));
    EXPECT_EQ(Text(F::SplittText), "Miete (2)");
    EXPECT_EQ(Text(F::SplittKto), "");
    EXPECT_FALSE(seiten.SplittEinfuegenAktiv);
    Tippe(F::SplittText, "Rest");
    Tippe(F::SplittKto, "4100");
    Tippe(F::SplittBetrag, "10");
    EXPECT_TRUE(seiten.SplittText_Return(*form)) << "Return in the text inserts a complete row";
    EXPECT_EQ(Text(F::SplittText), "") << "a text without a closing parenthesis is emptied";
    EXPECT_FALSE(seiten.SplittText_Return(*form)) << "and not an incomplete one";

    // The split account must differ from the main accounts.
    Tippe(F::SplittKto, "1200");
    EXPECT_FALSE(form->SplittKtoOK);
    EXPECT_FALSE(form->HabenKtoOK);

    // Removing a row needs a selection and leaves none.
    EXPECT_FALSE(seiten.SplittEntfernenAktiv);
    seiten.SplittListe_Change(0);
    EXPECT_TRUE(seiten.SplittEntfernenAktiv);
    seiten.SplittEntfernen_Action(*form);
    ASSERT_EQ(seiten.SplittListe.size(), 1u);
    EXPECT_EQ(seiten.SplittListe[0].zellen[0], "4100");
    EXPECT_FALSE(seiten.SplittEntfernenAktiv);

    // Off: the panel goes, the service choice comes back, the account stays; on again: an empty list.
    seiten.Modus_Action(*form, K::SollSplittBut);
    EXPECT_FALSE(seiten.ErweitertSichtbar);
    EXPECT_TRUE(form->Aktiv(F::Leistung));
    EXPECT_EQ(Text(F::SollKto), "1590");
    for (K k : {K::SollSplittBut, K::HabenSplittBut, K::SollMehrfachBut, K::HabenMehrfachBut})
        EXPECT_TRUE(form->K(k).aktiv);
    seiten.Modus_Action(*form, K::SollSplittBut);
    EXPECT_TRUE(seiten.SplittListe.empty());
}

TEST_P(PostingModes, TheIntermediateAccountSwitchesIntoSplitOnlyWhenTheEntryIsComplete) {
    OeffnePosting();
    Eingabe(F::SollKto, "1590");
    EXPECT_FALSE(form->Gedrueckt(K::SollSplittBut)) << "OK is still disabled";
    Eingabe(F::HabenKto, "1200");
    Eingabe(F::Betrag, "10,00");
    Tippe(F::Text, "x");
    ASSERT_TRUE(OK());
    Verlasse(F::SollKto);
    EXPECT_TRUE(form->Gedrueckt(K::SollSplittBut));
    EXPECT_EQ(Text(F::SollKto), "1590");
    EXPECT_EQ(Text(F::SplittText), "x (1)");
    // While a mode is on, the credit side does not switch.
    Tippe(F::HabenKto, "1590");
    Verlasse(F::HabenKto);
    EXPECT_FALSE(form->Gedrueckt(K::HabenSplittBut));

    // Without an intermediate account the split side's field stays empty.
    GlobaleDaten::VorEin->SetZwischenKonto(10000);
    OeffnePosting();
    seiten.Modus_Action(*form, K::HabenSplittBut);
    EXPECT_EQ(Text(F::HabenKto), "");
    EXPECT_EQ(seiten.SplittKtoText, "Credit-Acc.:");
}

TEST_P(PostingModes, MultipleModeTakesTheSideAwayAndTheChecklistTicksRowsAndRanges) {
    OeffnePosting();
    Eingabe(F::SollKto, "1200");
    seiten.Modus_Action(*form, K::SollMehrfachBut);
    EXPECT_EQ(seiten.ErweitertSeite, 1);
    EXPECT_EQ(Text(F::SollKto), "");
    EXPECT_FALSE(form->Aktiv(F::SollKto));
    EXPECT_FALSE(form->Aktiv(F::SollKost));
    EXPECT_FALSE(form->Zeile(2).aktiv);
    EXPECT_FALSE(form->M(M::SollPersPop).aktiv);
    ASSERT_EQ(seiten.MehrfachListe.size(), 3u);
    EXPECT_EQ(seiten.MehrfachListe[1].konto, "10002");
    EXPECT_EQ(seiten.MehrfachListe[1].name, "Schulz GbR") << "the account text where the name is empty";
    EXPECT_FALSE(form->SollKtoOK) << "nothing ticked";

    const auto ticks = [this] {
        std::string s;
        for (const auto& z : seiten.MehrfachListe)
            s += z.angehakt ? "x" : ".";
        return s;
    };
    // A Shift-click without anchor is a plain click.
    seiten.MehrfachListe_CellClick(*form, 1, true, false);
    EXPECT_EQ(ticks(), ".x.");
    EXPECT_TRUE(form->SollKtoOK);
    seiten.MehrfachListe_CellClick(*form, 1, false, false);
    EXPECT_EQ(ticks(), "...");
    EXPECT_FALSE(form->SollKtoOK) << "the last tick gone";
    seiten.MehrfachListe_CellClick(*form, 0, false, false);
    seiten.MehrfachListe_CellClick(*form, 2, true, false);
    EXPECT_EQ(ticks(), "xxx") << "the anchor's tick over the range";
    seiten.MehrfachListe_CellClick(*form, 0, false, false);
    EXPECT_EQ(ticks(), ".xx");
    seiten.MehrfachListe_CellClick(*form, 1, true, false);
    EXPECT_EQ(ticks(), "..x") << "the anchor's state, whatever the clicked row had";
    EXPECT_EQ(seiten.LetztPosition, 0) << "the anchor stays";
    seiten.MehrfachListe_CellLostFocus();
    seiten.MehrfachListe_CellClick(*form, 0, true, false);
    EXPECT_EQ(ticks(), "x.x");
    seiten.MehrfachListe_CellClick(*form, 1, false, true);
    EXPECT_EQ(ticks(), "x.x") << "a reader ticks nothing";

    // A refresh rebuilds the list unticked and keeps the mode's enabling.
    form->Aktualisiere();
    EXPECT_EQ(ticks(), "...");
    EXPECT_FALSE(form->K(K::SollSplittBut).aktiv);
    EXPECT_FALSE(form->K(K::HabenMehrfachBut).aktiv);
    EXPECT_FALSE(form->Aktiv(F::Leistung));
    EXPECT_FALSE(form->Aktiv(F::SollKto));

    seiten.Modus_Action(*form, K::SollMehrfachBut);
    EXPECT_TRUE(form->Aktiv(F::SollKto));
    EXPECT_TRUE(form->Aktiv(F::SollKost)) << "the client has cost centres";
    seiten.Modus_Action(*form, K::SollMehrfachBut);
    EXPECT_EQ(ticks(), "...") << "switched on again, nothing is ticked";
}

TEST_P(PostingModes, TheDifferenceAndTheRowsAccountsGateOk) {
    OeffnePosting();
    Eingabe(F::HabenKto, "1200");
    Eingabe(F::Betrag, "100,00");
    Tippe(F::Text, "Teile");
    seiten.Modus_Action(*form, K::SollSplittBut);
    EXPECT_FALSE(seiten.SplittDifferenz.sichtbar) << "hidden while the list is empty";
    EXPECT_FALSE(OK()) << "a split booking without rows is not posted";
    SplittZeile("4200", "", "60,00");
    EXPECT_TRUE(seiten.SplittDifferenz.sichtbar);
    EXPECT_EQ(seiten.SplittDifferenz.text, "40,00");
    EXPECT_FALSE(seiten.SplittDifferenz.null);
    EXPECT_FALSE(OK());
    SplittZeile("4100", "", "40,00");
    EXPECT_EQ(seiten.SplittDifferenz.text, "0,00");
    EXPECT_TRUE(seiten.SplittDifferenz.null);
    EXPECT_TRUE(OK());
    // A row naming a main account, once the main account changes to it, is marked and holds OK back.
    Tippe(F::HabenKto, "4100");
    EXPECT_FALSE(OK());
    EXPECT_FALSE(seiten.SplittListe[0].fett);
    EXPECT_TRUE(seiten.SplittListe[1].fett);

    // Return in the split account posts only with rows, OK enabled and OK the default button.
    Tippe(F::HabenKto, "1200");
    ASSERT_TRUE(OK());
    EXPECT_FALSE(seiten.SplittListe[1].fett);
    EXPECT_FALSE(seiten.SplittKto_Return(*form)) << "OK has not become the default yet";
    seiten.SplittKto_GotFocus(*form);
    EXPECT_TRUE(seiten.SplittKto_Return(*form));
}

TEST_P(PostingModes, PostingInAModeWritesEveryLineUnderOneNumberAndOneUndoTakesAllBack) {
    for (Form_ f : {Form_::Splitt, Form_::Mehrfach}) {
        SCOPED_TRACE(Name(f));
        Leeren();
        Fuelle(f);
        ASSERT_TRUE(OK());
        ASSERT_TRUE(Buche()) << driver->Meldung();
        EXPECT_EQ(Count("Buchungen"), Buchungen(f));
        EXPECT_EQ(Count("OP"), OPs(f));
        EXPECT_EQ(Anzahl("Buchungen", "BuchNummer = 1"), Buchungen(f)) << "one booking number";
        EXPECT_EQ(Anzahl("Buchungen", "BelegNummer = '17'"), Buchungen(f));
        ASSERT_EQ(Widerrufen::WiderrufenBuffer.size(), 1u) << "one undo entry for the posting";
        EXPECT_EQ(std::count(Widerrufen::WiderrufenBuffer[0].begin(), Widerrufen::WiderrufenBuffer[0].end(), '\n'),
                  f == Form_::Splitt ? 3 : 2);
        for (K k : {K::SollSplittBut, K::HabenSplittBut, K::SollMehrfachBut, K::HabenMehrfachBut}) {
            EXPECT_FALSE(form->Gedrueckt(k));
            EXPECT_TRUE(form->K(k).aktiv);
        }
        EXPECT_FALSE(seiten.ErweitertSichtbar);
        EXPECT_TRUE(form->Aktiv(F::SollKto));
        EXPECT_EQ(Text(F::HabenKto), "") << "the form is reset";
        EXPECT_EQ(bank.aufrufe, 1) << "the write-backs ran once, in the transaction";
        if (f == Form_::Splitt) {
            EXPECT_EQ(bank.sahSplittZeilen, (std::vector<std::string>{"4200", "4100", "0012"}))
                << "while the split rows were still there";
        }
        bank.aufrufe = 0;

        Widerrufen::Widerrufen();
        db().Commit();
        EXPECT_EQ(Count("Buchungen"), 0);
        EXPECT_EQ(Count("OP"), 0);
        EXPECT_TRUE(Widerrufen::WiderrufenBuffer.empty());
    }
    // The split rows: the plain line between the form's accounts, each row against the split side.
    Leeren();
    Fuelle(Form_::Splitt);
    ASSERT_TRUE(Buche());
    auto rs = db().Select("SELECT Soll, Haben, BruttoBetrag, Betrag, SteuerAnteil, SteuerBuchung, Textfeld FROM "
                          "Buchungen WHERE Mandant = ? ORDER BY LENGTH(ID), ID",
                          {GlobaleDaten::Mandant});
    ASSERT_TRUE(rs);
    std::vector<std::string> zeilen;
    for (; !rs->AtEnd(); rs->MoveNext())
        zeilen.push_back(rs->StringValue("Soll") + ">" + rs->StringValue("Haben") + " " +
                         std::to_string(rs->Int64Value("BruttoBetrag")) + "/" +
                         std::to_string(rs->Int64Value("Betrag")) + (rs->BooleanValue("SteuerAnteil") ? " S" : "") +
                         (rs->BooleanValue("SteuerBuchung") ? " T" : "") + " " + rs->StringValue("Textfeld"));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"1590>1200 11900/11900 Einkauf", "4200>1590 5950/5000 Einkauf (1)",
                                                "1776>1590 0/950 T Tax (U19): Einkauf (1)",
                                                "4100>1590 3570/3570 Einkauf (2)", "12>1590 2380/2380 Einkauf (3)"}));
}

INSTANTIATE_BACKENDS(PostingModes);

} // namespace
