// Amount, tax and tax key, the booking text and the attachment on both backends: formulas and what they
// leave behind, the tax worked out from the gross amount and recomputed on amount and key, the order of
// the rules that switch the tax fields, keys that vanish elsewhere, shortcuts and the text menus, and
// formulas that cannot be evaluated.

#include <gtest/gtest.h>

#include <random>

#include "EntryFixture.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"

namespace {

using testsupport::EntryFixture;

class EntryTax : public EntryFixture {};

TEST_P(EntryTax, TaxFromTheGrossAmountInWholeCents) {
    Buecher();
    Oeffne();
    struct Fall {
        const char* brutto;
        std::int64_t satz;
        const char* steuer;
    };
    const Fall faelle[] = {
        {"119,00", 1900, "19,00"},   {"100,00", 1900, "15,97"}, {"100,00", 700, "6,54"}, {"0,01", 1900, ""},
        {"-119,00", 1900, "-19,00"}, {"0,01", 10000, "0,01"}, // exactly half a cent: away from zero
        {"-0,01", 10000, "-0,01"},   {"250,00", 0, ""},         {"", 1900, ""},
    };
    for (const Fall& c : faelle) {
        form->UebernimmText(F::Betrag, c.brutto);
        form->BerechneSteuer(F::Betrag, F::Steuer, c.satz);
        EXPECT_EQ(Text(F::Steuer), c.steuer) << c.brutto << " at " << c.satz;
    }
}

TEST_P(EntryTax, TheTaxFollowsAmountAndKey) {
    Buecher();
    Oeffne();
    Tippe(F::SteuerSchl, "U19");
    EXPECT_EQ(Label(A::SteuerSchlAus), "Umsatzsteuer 19%");
    Tippe(F::Betrag, "119,00");
    EXPECT_EQ(Text(F::Steuer), "19,00");
    Tippe(F::Betrag, "238,00");
    EXPECT_EQ(Text(F::Steuer), "38,00");
    Tippe(F::SteuerSchl, "V7");
    EXPECT_EQ(Text(F::Steuer), "15,57");
    // A tax typed by hand stands until the amount or the key changes again.
    Tippe(F::Steuer, "16,00");
    EXPECT_TRUE(form->SteuerOK);
    Tippe(F::Betrag, "107,00");
    EXPECT_EQ(Text(F::Steuer), "7,00");
    // A key of rate 0 empties the tax, and so does no key at all.
    Tippe(F::SteuerSchl, "U0");
    EXPECT_EQ(Text(F::Steuer), "");
    EXPECT_TRUE(form->SteuerSchlOK);
    Tippe(F::SteuerSchl, "");
    Tippe(F::Steuer, "5,00");
    Tippe(F::Betrag, "108,00");
    EXPECT_EQ(Text(F::Steuer), "") << "without a key every change of the amount empties a typed tax";
    // A key the client does not have fails, shows a blank and carries no rate.
    Tippe(F::SteuerSchl, "X9");
    EXPECT_FALSE(form->SteuerSchlOK);
    EXPECT_EQ(Label(A::SteuerSchlAus), " ");
    EXPECT_EQ(form->Steuersatz, 0);
}

TEST_P(EntryTax, AmountAndTaxChecks) {
    Buecher();
    Oeffne();
    struct Fall {
        const char* text;
        bool betrag; // as the amount
        bool steuer; // as the tax
    };
    const Fall faelle[] = {
        {"", false, true},        {"0", false, true},    {"0,00", false, true},
        {"12,50", true, true},    {"-25", true, true},   {"1.234,56", true, true},
        {"12,345", false, false}, {"abc", false, false}, {"Error", false, false},
    };
    for (const Fall& c : faelle) {
        Tippe(F::Betrag, c.text);
        EXPECT_EQ(form->BetragOK, c.betrag) << c.text;
        Tippe(F::Steuer, c.text);
        EXPECT_EQ(form->SteuerOK, c.steuer) << c.text;
    }
}

TEST_P(EntryTax, FormulasAreEvaluatedOnLeavingAndShownAgainOnEntering) {
    Buecher();
    Oeffne();
    Tippe(F::SteuerSchl, "U19");
    Tippe(F::Betrag, "100+19");
    EXPECT_TRUE(form->F(F::Betrag).formel) << "the formula background while the formula stands";
    Verlasse(F::Betrag);
    EXPECT_EQ(Text(F::Betrag), "119,00");
    EXPECT_EQ(form->BetragFormel, "100+19");
    EXPECT_EQ(Text(F::Steuer), "19,00");
    EXPECT_TRUE(form->BetragOK);
    EXPECT_TRUE(form->F(F::Betrag).formel) << "the background stays";
    EXPECT_FALSE(form->F(F::Betrag).fehler) << "the text colour follows the check";
    form->Betrag_GotFocus();
    EXPECT_EQ(Text(F::Betrag), "100+19");

    // A plain amount over the result keeps the formula, which the next focus brings back.
    Tippe(F::Betrag, "50");
    Verlasse(F::Betrag);
    EXPECT_EQ(Text(F::Betrag), "50");
    EXPECT_EQ(form->BetragFormel, "100+19");
    form->Betrag_GotFocus();
    EXPECT_EQ(Text(F::Betrag), "100+19");

    // A leading minus alone makes no formula.
    form->BetragFormel.clear();
    Tippe(F::Betrag, "-25");
    Verlasse(F::Betrag);
    EXPECT_EQ(Text(F::Betrag), "-25");
    EXPECT_TRUE(form->BetragFormel.empty());

    // The tax field works the same way.
    Tippe(F::Steuer, "10+9");
    Verlasse(F::Steuer);
    EXPECT_EQ(Text(F::Steuer), "19,00");
    EXPECT_EQ(form->SteuerFormel, "10+9");
    EXPECT_TRUE(form->SteuerOK);
}

TEST_P(EntryTax, FormulasThatCannotBeEvaluatedLeaveErrorAndOkOff) {
    Buecher();
    Oeffne();
    GueltigeBuchung();
    ASSERT_TRUE(OK());
    const std::string operatoren(250, '+');
    for (const std::string& formel : {std::string("10/0"), std::string("(12+3"), std::string("12+3)"),
                                      std::string("99999999999999999999*99999999999"), operatoren}) {
        for (F feld : {F::Betrag, F::Steuer}) {
            Tippe(feld, formel);
            Verlasse(feld);
            EXPECT_EQ(Text(feld), Resourcen::ResFehler()) << formel;
            EXPECT_FALSE(OK()) << formel;
            EXPECT_EQ(feld == F::Betrag ? form->BetragFormel : form->SteuerFormel, formel) << "kept for correction";
            Tippe(feld, feld == F::Betrag ? "119,00" : "");
            form->BetragFormel.clear();
            form->SteuerFormel.clear();
        }
    }
    EXPECT_TRUE(OK());
}

// Whatever is typed into the formula fields, leaving them leaves an amount the check passes or the
// error word, and the gate agrees with the checks.
TEST_P(EntryTax, AnyTextInTheFormulaFieldsLeavesAnAmountOrError) {
    Buecher();
    Oeffne();
    GueltigeBuchung();
    std::mt19937 zufall(4711);
    const std::string zeichen = "0123456789+-*/(),. eE";
    for (int i = 0; i < 400; ++i) {
        std::string text;
        const int laenge = 1 + static_cast<int>(zufall() % 40);
        for (int j = 0; j < laenge; ++j)
            text += zeichen[zufall() % zeichen.size()];
        Tippe(F::Betrag, text);
        Verlasse(F::Betrag);
        const std::string danach = Text(F::Betrag);
        if (danach == Resourcen::ResFehler()) {
            EXPECT_FALSE(form->BetragOK) << text;
            EXPECT_FALSE(OK()) << text;
        } else if (form->BetragOK) {
            EXPECT_TRUE(StringUtils::IstBetrag(danach, true, true)) << text;
        }
        form->BetragFormel.clear();
    }
}

TEST_P(EntryTax, RulesThatSwitchTheTaxFieldsInTheirOrder) {
    Buecher();
    Oeffne();
    struct Fall {
        const char* name;
        bool sollSplitt, habenSplitt;
        const char* soll;
        const char* haben;
        const char* splittKto;
        const char* splittStSchl;
        bool listeSteuer;
        const char* steuerSchl;
        bool haupt, splitt;
    };
    const Fall faelle[] = {
        {"both personal accounts", false, false, "10001", "10002", "", "", false, "", false, false},
        {"debit split to a personal account", true, false, "", "1200", "10001", "", true, "", false, false},
        {"the split list holds tax", true, false, "", "1200", "4000", "", true, "U19", false, true},
        {"credit split to a personal account", false, true, "4200", "", "10001", "", false, "", false, false},
        {"the split row holds a key", false, true, "4200", "", "4000", "V7", false, "", false, true},
        {"the main form holds a key", false, true, "4200", "", "4000", "", false, "U19", true, false},
        {"nothing yet", false, true, "4200", "", "4000", "", false, "", true, true},
        {"no split", false, false, "4200", "1200", "", "", false, "U19", true, true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        form->K(K::SollSplittBut).gedrueckt = c.sollSplitt;
        form->K(K::HabenSplittBut).gedrueckt = c.habenSplitt;
        modi.steuer = c.listeSteuer;
        form->UebernimmText(F::SollKto, c.soll);
        form->UebernimmText(F::HabenKto, c.haben);
        form->UebernimmText(F::SplittKto, c.splittKto);
        form->UebernimmText(F::SplittStSchl, c.splittStSchl);
        form->SetzeAktiv(F::SteuerSchl, true);
        form->SetzeAktiv(F::SplittStSchl, true);
        form->UebernimmText(F::SteuerSchl, c.steuerSchl);
        form->DimSteuerSchl();
        EXPECT_EQ(form->Aktiv(F::SteuerSchl), c.haupt);
        EXPECT_EQ(form->Aktiv(F::Steuer), c.haupt);
        EXPECT_EQ(form->M(M::SteuerSchlPop).aktiv, c.haupt);
        EXPECT_EQ(form->A(A::SteuerText).aktiv, c.haupt);
        if (!c.haupt) {
            EXPECT_EQ(Text(F::SteuerSchl), "");
            EXPECT_EQ(Text(F::Steuer), "");
        }
        if (c.sollSplitt || c.habenSplitt) {
            EXPECT_EQ(form->Aktiv(F::SplittStSchl), c.splitt);
            EXPECT_EQ(form->Aktiv(F::SplittSteuer), c.splitt);
            EXPECT_EQ(form->M(M::SplittStSchlPop).aktiv, c.splitt);
            if (!c.splitt) {
                EXPECT_EQ(Text(F::SplittStSchl), "");
            }
        } else {
            EXPECT_TRUE(form->Aktiv(F::SplittStSchl)) << "without a split the split row is not touched";
        }
    }
    // Tax input off for the client, or no tax key at all: off whatever else is entered.
    form->K(K::SollSplittBut).gedrueckt = form->K(K::HabenSplittBut).gedrueckt = false;
    modi.steuer = false;
    form->UebernimmText(F::SollKto, "4000");
    GlobaleDaten::VorEin->SetSteuerEingabe(false);
    form->DimSteuerSchl();
    EXPECT_FALSE(form->Aktiv(F::SteuerSchl));
    GlobaleDaten::VorEin->SetSteuerEingabe(true);
    form->DimSteuerSchl();
    EXPECT_TRUE(form->Aktiv(F::SteuerSchl));
    ASSERT_TRUE(db().Execute("DELETE FROM SteuerSchluessel"));
    form->DimSteuerSchl();
    EXPECT_FALSE(form->Aktiv(F::SteuerSchl));
}

TEST_P(EntryTax, PersonalAccountsOnBothSidesEmptyTheTax) {
    Buecher();
    Oeffne();
    Tippe(F::SteuerSchl, "U19");
    Tippe(F::Betrag, "119,00");
    ASSERT_EQ(Text(F::Steuer), "19,00");
    Tippe(F::SollKto, "10001");
    Tippe(F::HabenKto, "10002");
    EXPECT_FALSE(form->Aktiv(F::SteuerSchl));
    EXPECT_EQ(Text(F::SteuerSchl), "");
    EXPECT_EQ(Label(A::SteuerSchlAus), "");
    EXPECT_EQ(Text(F::Steuer), "");
    EXPECT_EQ(form->Steuersatz, 0);
    EXPECT_TRUE(form->SteuerSchlOK);
}

TEST_P(EntryTax, AKeyDeletedElsewhereFailsAndEmptiesTheTax) {
    Buecher();
    ASSERT_TRUE(db().Commit());
    Oeffne();
    Tippe(F::SteuerSchl, "U19");
    Tippe(F::Betrag, "119,00");
    ASSERT_EQ(Text(F::Steuer), "19,00");
    ASSERT_TRUE(db().Execute("DELETE FROM SteuerSchluessel WHERE Schluessel = ?", {"U19"}));
    ASSERT_TRUE(db().Commit());
    form->Aktualisiere();
    EXPECT_FALSE(form->SteuerSchlOK);
    EXPECT_EQ(form->Steuersatz, 0);
    EXPECT_EQ(Text(F::Steuer), "") << "not the old rate's tax";
    EXPECT_FALSE(OK());
}

TEST_P(EntryTax, ChoosingAKeyPutsOnlyTheKey) {
    Buecher();
    Oeffne();
    Tippe(F::Betrag, "107,00");
    form->SteuerSchlPop_MouseDown();
    const auto liste = form->Eintraege(M::SteuerSchlPop).Texts();
    ASSERT_EQ(liste.size(), 4u);
    const auto v7 = std::find(liste.begin(), liste.end(), "V7 Vorsteuer 7%");
    ASSERT_NE(v7, liste.end());
    form->SteuerSchlPop_Action(static_cast<int>(v7 - liste.begin()));
    EXPECT_EQ(Text(F::SteuerSchl), "V7");
    EXPECT_EQ(Label(A::SteuerSchlAus), "Vorsteuer 7%");
    EXPECT_EQ(Text(F::Steuer), "7,00");
    EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Fokus, F::SteuerSchl, {}}));
    // The menu's filter ignores letter case, in the key and in the text.
    Tippe(F::SteuerSchl, "v");
    Verlasse(F::SteuerSchl);
    EXPECT_EQ(form->Eintraege(M::SteuerSchlPop).Texts(), (std::vector<std::string>{"V7 Vorsteuer 7%"}));
    Tippe(F::SteuerSchl, "UMSATZ");
    Verlasse(F::SteuerSchl);
    EXPECT_EQ(form->Eintraege(M::SteuerSchlPop).Texts(), (std::vector<std::string>{"U19 Umsatzsteuer 19%"}));
}

TEST_P(EntryTax, BookingTextShortcutsAndTheTextMenus) {
    Buecher();
    Add("FestTexte",
        {{"ID", "T1"}, {"TextName", "BuchungsText"}, {"Nummer", 1LL}, {"Kuerzel", "mi"}, {"Inhalt", "Miete"}});
    Add("FestTexte",
        {{"ID", "T2"}, {"TextName", "BuchungsText"}, {"Nummer", 2LL}, {"Kuerzel", "leer"}, {"Inhalt", ""}});
    Add("FestTexte",
        {{"ID", "T3"}, {"TextName", "BuchungsText"}, {"Nummer", 3LL}, {"Kuerzel", ""}, {"Inhalt", "Nebenkosten"}});
    Add("FestTexte", {{"ID", "T4"}, {"TextName", "Anrede"}, {"Nummer", 1LL}, {"Kuerzel", "hr"}, {"Inhalt", "Herr"}});
    GlobaleDaten::DynBuchText.fill("");
    GlobaleDaten::DynBuchText[1] = "Zuletzt";
    GlobaleDaten::DynBuchText[3] = "Davor";
    Oeffne();
    form->Text_GotFocus();
    EXPECT_EQ(form->FestTextKuerzel, (std::vector<std::string>{"mi", "leer"}));
    TippeZeichen(F::Text, "mi");
    EXPECT_EQ(Text(F::Text), "Miete");
    EXPECT_TRUE(form->TextOK);
    EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Einfuegemarke, F::Text, {}, 5}));
    Tippe(F::Text, "Kami");
    EXPECT_EQ(Text(F::Text), "Kami") << "only the whole text is a shortcut";
    Tippe(F::Text, "leer");
    EXPECT_EQ(Text(F::Text), "leer") << "an empty block replaces nothing";
    Tippe(F::Text, "hr");
    EXPECT_EQ(Text(F::Text), "hr") << "another list's shortcut";
    Tippe(F::Text, "");
    EXPECT_FALSE(form->TextOK);

    const auto fest = form->Eintraege(M::TextPop).Texts();
    EXPECT_EQ(fest, (std::vector<std::string>{"Miete", "Nebenkosten", PopMenues::ResMenueAendern()}));
    EXPECT_TRUE(form->TextPop_Action(1));
    EXPECT_EQ(Text(F::Text), "Nebenkosten");
    EXPECT_TRUE(form->TextOK);
    EXPECT_EQ(form->Gewaehlt(M::TextPop), -1) << "the menu keeps no chosen entry";
    EXPECT_FALSE(form->TextPop_Action(2)) << "the last entry opens the editor";
    EXPECT_EQ(Text(F::Text), "Nebenkosten");
    form->TextPopNachEditor();
    EXPECT_TRUE(form->M(M::TextPop).veraltet) << "the menu is built again after the editor";

    EXPECT_EQ(form->Eintraege(M::DynTextPop).Texts(), (std::vector<std::string>{"Zuletzt", "Davor"}));
    form->DynTextPop_Action(1);
    EXPECT_EQ(Text(F::Text), "Davor");
    GlobaleDaten::DynBuchText.fill("");
    form->DynTextPop_Open();
    EXPECT_TRUE(form->Eintraege(M::DynTextPop).entries.empty());
}

TEST_P(EntryTax, TheAttachmentIsOnlyAPath) {
    Buecher();
    Oeffne();
    form->Anhang_Action(std::nullopt);
    EXPECT_FALSE(form->K(K::Anhang).gedrueckt) << "cancelled without an earlier choice";
    form->Anhang_Action(std::string("/nicht/da/Beleg 4 (Kopie).pdf"));
    EXPECT_TRUE(form->K(K::Anhang).gedrueckt);
    EXPECT_EQ(form->AnhangPfadAbsolut, "/nicht/da/Beleg 4 (Kopie).pdf") << "a file that does not exist is not opened";
    EXPECT_EQ(form->AnhangPfadShell, "/nicht/da/Beleg\\ 4\\ \\(Kopie\\).pdf");
    form->Anhang_Action(std::nullopt);
    EXPECT_TRUE(form->K(K::Anhang).gedrueckt) << "a cancelled dialog keeps the earlier choice";
    EXPECT_EQ(form->AnhangPfadAbsolut, "/nicht/da/Beleg 4 (Kopie).pdf");
}

INSTANTIATE_BACKENDS(EntryTax);

} // namespace
