// The debit and credit accounts and cost centres on both backends: short numbers completed, names that
// narrow the menus, personal accounts the menus offer, the same account on both sides, collective
// accounts, personal accounts on a split side, the proposals of tax key and cost centre, cost centres
// mandatory or off, and codes judged by exact lookup whatever a menu last listed.

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/BuchenTexte.h"

namespace {

using testsupport::EntryFixture;

class EntryAccounts : public EntryFixture {
protected:
    std::vector<std::string> Liste(M m) { return form->Eintraege(m).Texts(); }
    std::vector<Form::Auftrag> Tooltips() {
        std::vector<Form::Auftrag> t;
        for (auto& a : form->NimmAuftraege())
            if (a.art == Form::Auftrag::Art::Tooltip)
                t.push_back(a);
        return t;
    }
};

TEST_P(EntryAccounts, AccountsByNumberAndByTheMenusTheyNarrow) {
    Buecher();
    Oeffne();
    struct Fall {
        const char* getippt;
        const char* danach;
        bool ok;
        const char* name;
    };
    const Fall faelle[] = {
        {"12", "0012", true, "Kasse"},          // completed: ledger account 12 exists
        {"5", "0005", true, "Porto"},           // a single digit too
        {"14", "14", false, " "},               // no ledger account 14
        {"1200", "1200", true, "Bank"},         //
        {"10001", "10001", true, "Meier"},      // a debtor
        {"10002", "10002", true, "Schulz GbR"}, // a debtor without a name shows its text
        {"20001", "20001", false, " "},         // a creditor: the personal-account menu offers debtors only
        {"9999", "9999", false, " "},           //
        {"Mei", "Mei", false, " "},             // part of a name
        {"", "", false, " "},
    };
    for (const Fall& c : faelle) {
        Eingabe(F::SollKto, c.getippt);
        EXPECT_EQ(Text(F::SollKto), c.danach) << c.getippt;
        EXPECT_EQ(form->SollKtoOK, c.ok) << c.getippt;
        EXPECT_EQ(Label(A::SollKtoAus), c.name) << c.getippt;
    }
    // Leaving the field narrowed both menus for the next choice.
    Eingabe(F::HabenKto, "14");
    EXPECT_EQ(Liste(M::HabenKtoPop), (std::vector<std::string>{"1400 Forderungen"}));
    EXPECT_TRUE(Liste(M::HabenPersPop).empty());
    Eingabe(F::HabenKto, "mei");
    EXPECT_TRUE(Liste(M::HabenKtoPop).empty());
    EXPECT_EQ(Liste(M::HabenPersPop), (std::vector<std::string>{"10001 Meier"})) << "letter case is ignored";
    Eingabe(F::HabenKto, "1200");
    EXPECT_EQ(Liste(M::HabenKtoPop).size(), 7u) << "an existing account lists them all";
}

TEST_P(EntryAccounts, TypedCodesPassByExactLookupWhateverTheMenuLastListed) {
    Buecher();
    ASSERT_TRUE(db().Commit());
    Oeffne();
    // A word narrows every menu to nothing; the codes typed next are the client's all the same.
    Eingabe(F::SollKto, "Nichts");
    Eingabe(F::SollKost, "Nichts");
    Eingabe(F::SteuerSchl, "ZZ");
    ASSERT_TRUE(Liste(M::SollKtoPop).empty());
    ASSERT_TRUE(Liste(M::SollPersPop).empty());
    ASSERT_TRUE(Liste(M::SollKostPop).empty());
    ASSERT_TRUE(Liste(M::SteuerSchlPop).empty());
    Tippe(F::SollKto, "4200");
    EXPECT_TRUE(form->SollKtoOK);
    EXPECT_EQ(Label(A::SollKtoAus), "Sonstiges");
    Tippe(F::SollKto, "10001");
    EXPECT_TRUE(form->SollKtoOK);
    Tippe(F::SollKto, "4200");
    Tippe(F::SollKost, "007");
    EXPECT_TRUE(form->SollKostOK);
    EXPECT_EQ(Label(A::SollKostAus), "Heating");
    Tippe(F::SteuerSchl, "U19");
    EXPECT_TRUE(form->SteuerSchlOK);
    EXPECT_EQ(form->Steuersatz, 1900);
    // The exact lookup keeps letter case.
    Tippe(F::SteuerSchl, "AB");
    EXPECT_FALSE(form->SteuerSchlOK);
    Tippe(F::SteuerSchl, "ab");
    EXPECT_TRUE(form->SteuerSchlOK);
    EXPECT_EQ(Label(A::SteuerSchlAus), "klein");
}

TEST_P(EntryAccounts, SameAccountCollectiveAccountAndPersonalAccountsOnASplitSide) {
    Buecher();
    Oeffne();
    Tippe(F::SollKto, "1200");
    Tippe(F::HabenKto, "1200");
    EXPECT_FALSE(form->SollKtoOK);
    EXPECT_FALSE(form->HabenKtoOK);
    auto tips = Tooltips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().feld, F::HabenKto);
    EXPECT_EQ(tips.back().text, BuchenTexte::ResSollHabenUnterschied());
    // Editing the debit side shows it under the credit field too.
    Tippe(F::SollKto, "4200");
    Tippe(F::SollKto, "1200");
    tips = Tooltips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().feld, F::HabenKto);

    // Two empty fields are no same account: both simply fail, without a message.
    Tippe(F::SollKto, "");
    Tippe(F::HabenKto, "");
    EXPECT_TRUE(Tooltips().empty());
    EXPECT_FALSE(form->SollKtoOK);

    // A ledger account that collects personal accounts is booked through them.
    Tippe(F::SollKto, "1400");
    EXPECT_FALSE(form->SollKtoOK);
    tips = Tooltips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].feld, F::SollKto);
    EXPECT_EQ(tips[0].text, BuchenTexte::ResKontoSammelPers());

    // A split side takes no personal account; the message shows when account and cost centre passed.
    form->K(K::SollSplittBut).gedrueckt = true;
    Tippe(F::SollKto, "10001");
    EXPECT_FALSE(form->SollKtoOK);
    EXPECT_TRUE(form->SollKostOK) << "a split side's cost centre counts as valid";
    tips = Tooltips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, BuchenTexte::ResSplittKeinPers());
    form->K(K::SollSplittBut).gedrueckt = false;
    form->K(K::HabenSplittBut).gedrueckt = true;
    Tippe(F::SollKto, "4200");
    Tippe(F::HabenKto, "10002");
    EXPECT_FALSE(form->HabenKtoOK);
    EXPECT_TRUE(form->SollKtoOK);
}

TEST_P(EntryAccounts, ACollectiveAccountTestThatCannotBeAskedFailsTheAccount) {
    Buecher();
    ASSERT_TRUE(db().Commit());
    Oeffne();
    ASSERT_TRUE(db().Execute("ALTER TABLE Personenkonten RENAME TO PersonenkontenWeg"));
    Tippe(F::SollKto, "1200");
    EXPECT_FALSE(form->SollKtoOK) << "a failed lookup never counts as no personal account";
    bool meldung = false;
    for (const auto& a : form->NimmAuftraege())
        meldung = meldung || (a.art == Form::Auftrag::Art::DatenbankMeldung && a.feld == F::SollKto);
    EXPECT_TRUE(meldung);
    db().Rollback();
}

TEST_P(EntryAccounts, MultipleModeTakesTheTickedPersonalAccounts) {
    Buecher();
    Oeffne();
    form->K(K::SollMehrfachBut).gedrueckt = true;
    Tippe(F::HabenKto, "4000");
    EXPECT_FALSE(form->SollKtoOK) << "nothing ticked";
    modi.angehakt = {"10001"};
    Tippe(F::HabenKto, "4100");
    EXPECT_TRUE(form->SollKtoOK);
    modi.angehakt = {"10001", "10002"};
    Tippe(F::HabenKto, "10002");
    EXPECT_FALSE(form->SollKtoOK) << "the other side's account is ticked";
}

TEST_P(EntryAccounts, AnAccountProposesItsTaxKeyAndCostCentre) {
    Buecher();
    Oeffne();
    Eingabe(F::SollKto, "4000");
    EXPECT_EQ(Text(F::SteuerSchl), "U19");
    EXPECT_EQ(form->Steuersatz, 1900);
    EXPECT_EQ(Text(F::SollKost), "007");
    EXPECT_EQ(Label(A::SollKostAus), "Heating");
    EXPECT_EQ(form->AltSteuerSchl, "U19");
    EXPECT_EQ(form->AltSollKostSt, "007");
    ASSERT_EQ(modi.umgeschaltet.size(), 1u) << "the split switch is asked for the side";
    EXPECT_EQ(modi.umgeschaltet[0], S::Soll);

    // Another account replaces what was proposed.
    Eingabe(F::SollKto, "4100");
    EXPECT_EQ(Text(F::SteuerSchl), "V7");
    EXPECT_EQ(Text(F::SollKost), "012");
    // What the user typed over a proposal stays.
    Tippe(F::SteuerSchl, "U0");
    Tippe(F::SollKost, "015");
    Eingabe(F::SollKto, "4000");
    EXPECT_EQ(Text(F::SteuerSchl), "U0");
    EXPECT_EQ(Text(F::SollKost), "015");
    // An account without proposals leaves earlier ones standing.
    Tippe(F::SteuerSchl, "");
    Tippe(F::SollKost, "");
    Eingabe(F::SollKto, "4100");
    Eingabe(F::SollKto, "4200");
    EXPECT_EQ(Text(F::SteuerSchl), "V7");
    EXPECT_EQ(Text(F::SollKost), "012");
    // The credit side proposes into its own cost centre.
    Eingabe(F::HabenKto, "4000");
    EXPECT_EQ(Text(F::HabenKost), "007");
    EXPECT_EQ(Text(F::SteuerSchl), "U19") << "the key still stands as proposed, so the next proposal replaces it";
}

TEST_P(EntryAccounts, DisabledFieldsGetNoProposal) {
    Buecher();
    GlobaleDaten::VorEin->SetSteuerEingabe(false);
    GlobaleDaten::VorEin->SetKostStellEingabe(false);
    Oeffne();
    Eingabe(F::SollKto, "4000");
    EXPECT_EQ(Text(F::SteuerSchl), "");
    EXPECT_EQ(Text(F::SollKost), "");
    EXPECT_FALSE(form->Aktiv(F::SteuerSchl));
    EXPECT_FALSE(form->Aktiv(F::Steuer));
    EXPECT_FALSE(form->Aktiv(F::SollKost));
    EXPECT_FALSE(form->Aktiv(F::HabenKost));
    EXPECT_FALSE(form->M(M::SollKostPop).aktiv);
    EXPECT_FALSE(form->A(A::SollKostText).aktiv);
    EXPECT_FALSE(form->Zeile(3).aktiv);
    EXPECT_FALSE(form->Zeile(5).aktiv);
    EXPECT_TRUE(form->SollKostOK);
    EXPECT_TRUE(form->HabenKostOK);
}

TEST_P(EntryAccounts, CostCentresMandatoryOffAndOnPersonalAccounts) {
    Buecher();
    GlobaleDaten::VorEin->SetKostStellPflicht(true);
    Oeffne();
    struct Fall {
        const char* konto;
        const char* kost;
        bool ok;
        bool tooltip;
    };
    const Fall faelle[] = {
        {"4200", "", false, false},    // an expense account needs one
        {"1200", "", true, false},     // an asset account does not
        {"10001", "", true, false},    // a personal account takes none
        {"10001", "007", false, true}, // and refuses one
        {"4200", "007", true, false},  //
        {"4200", "099", false, false}, // no such cost centre: no message
        {"4200", "7", false, false},   // not as the client writes its numbers
        {"", "", false, false},        // no account: mandatory
    };
    for (const Fall& c : faelle) {
        Tippe(F::SollKto, c.konto);
        Tippe(F::SollKost, c.kost);
        EXPECT_EQ(form->SollKostOK, c.ok) << c.konto << " " << c.kost;
        const auto tips = Tooltips();
        const bool tip =
            !tips.empty() && tips.back().feld == F::SollKost && tips.back().text == BuchenTexte::ResBuchKostPers();
        EXPECT_EQ(tip, c.tooltip) << c.konto << " " << c.kost;
    }
    Tippe(F::SollKto, "10001");
    Tippe(F::SollKost, "099");
    EXPECT_EQ(Label(A::SollKostAus), " ");

    GlobaleDaten::VorEin->SetKostStellPflicht(false);
    Tippe(F::SollKto, "4200");
    Tippe(F::SollKost, "");
    EXPECT_TRUE(form->SollKostOK) << "not mandatory: an empty cost centre passes";
}

TEST_P(EntryAccounts, MenuChoicesPutTheKeyAndAreIgnoredWhileTheWindowChangesItself) {
    Buecher();
    Oeffne();
    form->KostPop_MouseDown(S::Soll);
    const auto kost = Liste(M::SollKostPop);
    ASSERT_EQ(kost.size(), 3u);
    EXPECT_EQ(kost[0], "007 Heating");
    form->KostPop_Action(S::Soll, 0);
    EXPECT_EQ(Text(F::SollKost), "007");
    EXPECT_EQ(Label(A::SollKostAus), "Heating");
    EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Fokus, F::SollKost, {}}));
    EXPECT_EQ(form->Gewaehlt(M::SollKostPop), 0);

    form->PersPop_MouseDown(S::Haben);
    ASSERT_EQ(Liste(M::HabenPersPop), (std::vector<std::string>{"10001 Meier", "10002 Schulz GbR"}));
    form->PersPop_Action(S::Haben, 1);
    EXPECT_EQ(Text(F::HabenKto), "10002");
    EXPECT_TRUE(form->HabenKtoOK);
    form->KtoPop_MouseDown(S::Soll);
    form->KtoPop_Action(S::Soll, 2); // after 0005 and 0012
    EXPECT_EQ(Text(F::SollKto), Liste(M::SollKtoPop)[2].substr(0, 4));

    // The depth guard: a check called inside another leaves the outer hold in place, so a choice the
    // program makes meanwhile changes nothing.
    {
        auto halt = form->TextAenderung.Setze();
        form->NutzerTesten();
        form->SteuerSchlTesten(form->HauptSteuer());
        EXPECT_TRUE(form->TextAenderung.Gesetzt());
        form->KtoPop_Action(S::Soll, 0);
        form->KostPop_Action(S::Soll, 1);
        form->SteuerSchlPop_Action(0);
    }
    EXPECT_EQ(Text(F::SollKost), "007");
    EXPECT_EQ(Text(F::SteuerSchl), "");
    EXPECT_FALSE(form->TextAenderung.Gesetzt());
    // No entry chosen, or a disabled menu: nothing either.
    form->KostPop_Action(S::Soll, -1);
    form->M(M::SollKostPop).aktiv = false;
    form->KostPop_Action(S::Soll, 1);
    EXPECT_EQ(Text(F::SollKost), "007");
}

TEST_P(EntryAccounts, ACostCentreNamingAPropertyProposesIt) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "HEIZ"); // a cost kind of the property level opens the property field
    ASSERT_TRUE(form->Aktiv(F::Objekt));
    Eingabe(F::SollKto, "4200");
    Eingabe(F::HabenKto, "4100");
    Tippe(F::SollKost, "012");
    Tippe(F::HabenKost, "015");
    Verlasse(F::HabenKost);
    EXPECT_EQ(Text(F::Objekt), "012") << "the debit side first";
    EXPECT_TRUE(form->ObjektOK);
    EXPECT_EQ(Label(A::ObjektAus), "Haus Ahornweg");
    // A property already given stays.
    Tippe(F::Objekt, "015");
    Tippe(F::SollKost, "012");
    Verlasse(F::SollKost);
    EXPECT_EQ(Text(F::Objekt), "015");
    // With a failing cost centre nothing is proposed.
    Tippe(F::Objekt, "");
    Tippe(F::SollKost, "099");
    Verlasse(F::SollKost);
    EXPECT_EQ(Text(F::Objekt), "");
}

TEST_P(EntryAccounts, NoCostCentresForTheClientSwitchTheFieldsOff) {
    Buecher();
    ASSERT_TRUE(db().Execute("DELETE FROM Kostenstellen"));
    Oeffne();
    EXPECT_FALSE(form->Aktiv(F::SollKost));
    EXPECT_FALSE(form->Aktiv(F::HabenKost));
    EXPECT_TRUE(form->SollKostOK);
    EXPECT_TRUE(form->HabenKostOK);
    GueltigeBuchung();
    EXPECT_TRUE(OK()) << "a booking without cost centres";
}

INSTANTIATE_BACKENDS(EntryAccounts);

} // namespace
