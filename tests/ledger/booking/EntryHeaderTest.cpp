// The booking entry's header, OK gate, refresh and reset on both backends: opening, the booking month by
// change month, voucher dates in their accepted forms, the voucher proposal, the seventeen flags with the
// split sum, the field marks, the reset by keep-value box, posting through OK, the clearing button.

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/BuchenTexte.h"

namespace {

using testsupport::EntryFixture;

class EntryHeader : public EntryFixture {
protected:
    void Buchung(const std::string& id, std::int64_t monat, const std::string& beleg) {
        Add("Buchungen", {{"ID", id},
                          {"BuchungsJahr", 2024LL},
                          {"BuchungsMonat", static_cast<long long>(monat)},
                          {"BelegNummer", beleg},
                          {"BuchNummer", 1LL}});
    }
};

TEST_P(EntryHeader, OpensWithTodaysHeaderAndOkDisabled) {
    Buecher();
    Buchung("B1", 3, "7");
    Buchung("B2", 4, "R-9");
    Buchung("B3", 5, "12.5");
    ASSERT_TRUE(db().Commit());
    Form& f = Oeffne();
    EXPECT_EQ(Text(F::Monat), "03");
    EXPECT_EQ(Label(A::Punkt), ".");
    EXPECT_EQ(Label(A::JahrText), "2024");
    EXPECT_EQ(Text(F::BelegNummer), "13") << "the highest leading number of the year, plus one";
    EXPECT_EQ(Text(F::BelegDatum), "14.03.2024");
    EXPECT_TRUE(f.Aktiv(F::BelegNummer));
    EXPECT_TRUE(f.Aktiv(F::BelegDatum));
    EXPECT_TRUE(f.MonatOK);
    EXPECT_TRUE(f.BelegDatumOK);
    EXPECT_FALSE(f.BetragOK);
    EXPECT_FALSE(f.SollKtoOK);
    EXPECT_FALSE(f.HabenKtoOK);
    EXPECT_FALSE(f.TextOK);
    EXPECT_FALSE(OK());
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
        EXPECT_FALSE(f.Zeile(i).gedrueckt) << i;
    // Only the service field of the service block is open; both split buttons are.
    EXPECT_TRUE(f.Aktiv(F::Leistung));
    for (F feld : {F::Objekt, F::Einheit, F::DatumVon, F::DatumBis, F::Anzahl})
        EXPECT_FALSE(f.Aktiv(feld));
    EXPECT_TRUE(f.K(K::SollSplittBut).aktiv);
    EXPECT_TRUE(f.K(K::HabenSplittBut).aktiv);
    EXPECT_TRUE(f.Aktiv(F::SollKost));
    EXPECT_TRUE(f.Aktiv(F::SteuerSchl));
    // The proposal takes no number lock: nothing is held open while the user types.
    EXPECT_FALSE(db().InTransaction());
}

TEST_P(EntryHeader, AutomaticVoucherNumbersAndDatesAreOutOfTheUsersHands) {
    Buecher();
    Buchung("B1", 3, "41");
    GlobaleDaten::VorEin->SetAutoBelegNummer(true);
    GlobaleDaten::VorEin->SetAutoBelegDatum(true);
    GlobaleDaten::VorEin->SetWechselMonat(6);
    ASSERT_TRUE(db().Commit());
    Form& f = Oeffne();
    EXPECT_EQ(Text(F::BelegNummer), "42");
    EXPECT_FALSE(f.Aktiv(F::BelegNummer));
    EXPECT_FALSE(f.A(A::BelegNummerText).aktiv);
    EXPECT_FALSE(f.Aktiv(F::BelegDatum));
    EXPECT_FALSE(f.A(A::BelegDatumText).aktiv);
    EXPECT_FALSE(f.K(K::BelegdatumKalender).aktiv);
    EXPECT_EQ(Label(A::Punkt), "");
    EXPECT_EQ(Label(A::JahrText), "");
    EXPECT_EQ(f.BelegDatum_GotFocus(), F::SollKto) << "a disabled date passes the focus on";

    // Each refresh writes the then next free number; the year label shows the year after it.
    Buchung("B2", 4, "57");
    ASSERT_TRUE(db().Commit());
    f.Aktualisiere();
    EXPECT_EQ(Text(F::BelegNummer), "58");
    EXPECT_EQ(Label(A::JahrText), "2024");
    EXPECT_FALSE(db().InTransaction());
}

TEST_P(EntryHeader, BookingMonthByChangeMonthAndLockedYears) {
    Buecher();
    struct Fall {
        std::int64_t wechsel;
        const char* monat;
        bool ok;
    };
    const Fall faelle[] = {
        {0, "1", true},  {0, "12", true}, {0, "13", false}, {0, "0", false}, {0, "x", false},  {0, "5a", true},
        {0, "-3", true}, {0, "", false},  {6, "7", true},   {6, "6", true},  {6, "18", true},  {6, "19", false},
        {6, "15", true}, {6, "3", true},  {6, "0", false},  {6, "-5", true}, {6, "-6", false},
    };
    Oeffne();
    for (const Fall& c : faelle) {
        GlobaleDaten::VorEin->SetWechselMonat(c.wechsel);
        Tippe(F::Monat, c.monat);
        form->MonatTesten();
        EXPECT_EQ(form->MonatOK, c.ok) << "change month " << c.wechsel << ", typed \"" << c.monat << "\"";
        EXPECT_EQ(form->F(F::Monat).fehler, !c.ok) << c.monat;
    }
    // A locked accounting year takes no month; the lock is asked for the year the window books in.
    GlobaleDaten::VorEin->SetWechselMonat(0);
    GlobaleDaten::VorEin->SetSperrZeitraum(2024);
    Tippe(F::Monat, "5");
    EXPECT_FALSE(form->MonatOK);
    GlobaleDaten::VorEin->SetSperrZeitraum(2023);
    Tippe(F::Monat, "6");
    EXPECT_TRUE(form->MonatOK);
}

TEST_P(EntryHeader, VoucherDatesInTheirAcceptedFormsAndRewrittenOnLeaving) {
    Buecher();
    Oeffne();
    struct Fall {
        const char* getippt;
        bool ok;
        const char* danach; // after leaving the field
    };
    const Fall faelle[] = {
        {"", false, ""},
        {"31.02.2024", false, "31.02.2024"},
        {"1.3.", true, "01.03.2024"},
        {"1.3.24", true, "01.03.2024"},
        {"1.3.51", true, "01.03.1951"},
        {"01032024", true, "01.03.2024"},
        {"1-3-2024", false, "1-3-2024"},
        {"1,3,2024", true, "01.03.2024"},
        {"29.02.2100", false, "29.02.2100"},
        {"29.2.2000", true, "29.02.2000"},
    };
    for (const Fall& c : faelle) {
        Tippe(F::BelegDatum, c.getippt);
        EXPECT_EQ(form->BelegDatumOK, c.ok) << c.getippt;
        Verlasse(F::BelegDatum);
        EXPECT_EQ(Text(F::BelegDatum), c.danach) << c.getippt;
        EXPECT_EQ(form->BelegDatumOK, c.ok) << c.getippt;
    }
}

TEST_P(EntryHeader, TheGateAndsTheSeventeenFlagsAndTheSplitSums) {
    Buecher();
    Oeffne();
    GueltigeBuchung();
    ASSERT_TRUE(OK()) << "a complete entry";
    bool Form::*flags[] = {&Form::MonatOK,   &Form::BelegDatumOK, &Form::HabenKtoOK,   &Form::HabenKostOK,
                           &Form::SollKtoOK, &Form::SollKostOK,   &Form::SteuerSchlOK, &Form::BetragOK,
                           &Form::SteuerOK,  &Form::LeistungOK,   &Form::ObjektOK,     &Form::EinheitOK,
                           &Form::NutzerOK,  &Form::DatumVonOK,   &Form::DatumBisOK,   &Form::AnzahlOK,
                           &Form::TextOK};
    for (auto flag : flags) {
        form.get()->*flag = false;
        form->DimOK();
        EXPECT_FALSE(OK());
        form.get()->*flag = true;
    }
    form->DimOK();
    EXPECT_TRUE(OK());

    // In split mode the rows must add up to the amount and keep off the fixed sides' accounts.
    form->K(K::SollSplittBut).gedrueckt = true;
    modi.summe = false;
    form->DimOK();
    EXPECT_FALSE(OK());
    modi.summe = true;
    modi.konten = false;
    form->DimOK();
    EXPECT_FALSE(OK());
    modi.konten = true;
    form->DimOK();
    EXPECT_TRUE(OK());
    // A failing flag hides the difference and asks no sum.
    const int summen = modi.summenTests;
    form->TextOK = false;
    form->DimOK();
    EXPECT_FALSE(OK());
    EXPECT_EQ(modi.summenTests, summen);
    EXPECT_GE(modi.versteckt, 1);
}

TEST_P(EntryHeader, MarksFollowTheFlagsTheMultipleModeAndTheOccupancy) {
    Buecher();
    Oeffne();
    // Multiple mode: the list is the side; its field shows valid while the flag keeps OK off.
    form->K(K::HabenMehrfachBut).gedrueckt = true;
    form->HabenKtoOK = false;
    form->DimOK();
    EXPECT_FALSE(form->F(F::HabenKto).fehler);
    EXPECT_FALSE(OK());
    form->K(K::HabenMehrfachBut).gedrueckt = false;

    // The occupancy marks the personal account that names it, else the service.
    form->UebernimmText(F::SollKto, "10001");
    form->SollKtoOK = true;
    form->NutzerOK = false;
    form->DimOK();
    EXPECT_TRUE(form->F(F::SollKto).fehler);
    form->UebernimmText(F::SollKto, "4200");
    form->UebernimmText(F::HabenKto, "1200");
    form->DimOK();
    EXPECT_FALSE(form->F(F::SollKto).fehler);
    EXPECT_TRUE(form->F(F::Leistung).fehler);
    form->NutzerOK = true;
    form->DimOK();
    EXPECT_FALSE(form->F(F::Leistung).fehler);
    EXPECT_TRUE(form->F(F::Leistung).markiert);
}

TEST_P(EntryHeader, ResetKeepsTheLinesWhoseBoxIsTicked) {
    Buecher();
    ASSERT_TRUE(db().Commit());
    struct Fall {
        int box;
        std::vector<F> bleiben; // beside the month, which always stays
    };
    const Fall faelle[] = {
        {-1, {}},
        {0, {F::BelegNummer}},
        {1, {F::BelegDatum}},
        {2, {F::SollKto}},
        {3, {F::SollKost}},
        {4, {F::HabenKto}},
        {5, {F::HabenKost}},
        {7, {F::Betrag}},
        {8, {F::Leistung}},
        {9, {}}, // the service's dates go with the service when it is emptied
        {10, {}},
        {11, {F::Text}},
    };
    const F gefuellt[] = {F::BelegNummer, F::BelegDatum, F::SollKto,  F::SollKost, F::HabenKto,
                          F::HabenKost,   F::Betrag,     F::Leistung, F::Text};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.box);
        Oeffne();
        Eingabe(F::SollKto, "4100");
        Eingabe(F::HabenKto, "1200");
        Eingabe(F::HabenKost, "015");
        Eingabe(F::Betrag, "107,00");
        Tippe(F::Leistung, "HEIZ");
        Tippe(F::Text, "Miete Mai");
        Tippe(F::BelegNummer, "A-17");
        form->AnhangPfadAbsolut = "/tmp/beleg.pdf";
        form->K(K::Anhang).gedrueckt = true;
        form->K(K::InitialWertCheck).gedrueckt = true;
        ASSERT_EQ(Text(F::SteuerSchl), "V7");
        ASSERT_EQ(Text(F::SollKost), "012");
        std::map<F, std::string> vorher;
        for (F feld : gefuellt)
            vorher[feld] = Text(feld);
        if (c.box >= 0)
            form->Zeile(c.box).gedrueckt = true;
        form->DialogLoeschen();
        for (F feld : gefuellt) {
            const bool bleibt = std::find(c.bleiben.begin(), c.bleiben.end(), feld) != c.bleiben.end();
            EXPECT_EQ(Text(feld), bleibt ? vorher[feld] : "") << static_cast<int>(feld);
        }
        EXPECT_EQ(Text(F::Monat), "03");
        EXPECT_EQ(Text(F::SteuerSchl), "") << "the tax key has no box";
        EXPECT_EQ(Text(F::Steuer), "");
        EXPECT_TRUE(form->AnhangPfadAbsolut.empty());
        EXPECT_FALSE(form->K(K::Anhang).gedrueckt);
        EXPECT_FALSE(form->K(K::InitialWertCheck).gedrueckt);
        EXPECT_TRUE(form->BetragFormel.empty());
        EXPECT_FALSE(OK());
        // The focus goes to the voucher number, which is typed by hand here.
        ASSERT_FALSE(form->Auftraege().empty());
        EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Fokus, F::BelegNummer, {}}));
        EXPECT_GE(modi.erweitert, 1);
    }
}

TEST_P(EntryHeader, ResetWithTheAmountKeptAndWithAutomaticNumbers) {
    Buecher();
    GlobaleDaten::VorEin->SetAutoBelegNummer(true);
    GlobaleDaten::VorEin->SetAutoBelegDatum(true);
    ASSERT_TRUE(db().Commit());
    Oeffne();
    Eingabe(F::SollKto, "4000");
    Eingabe(F::HabenKto, "1200");
    Eingabe(F::Betrag, "119,00");
    ASSERT_EQ(Text(F::Steuer), "19,00");
    form->Zeile(7).gedrueckt = true;
    form->DialogLoeschen();
    EXPECT_EQ(Text(F::Betrag), "119,00");
    EXPECT_EQ(Text(F::SteuerSchl), "");
    EXPECT_EQ(Text(F::Steuer), "") << "no key, no tax";
    EXPECT_EQ(form->Steuersatz, 0);
    EXPECT_TRUE(form->BetragOK);
    EXPECT_EQ(Text(F::BelegNummer), "1") << "the disabled number keeps what the posting left";
    EXPECT_EQ(Text(F::BelegDatum), "14.03.2024");
    EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Fokus, F::SollKto, {}}));
}

TEST_P(EntryHeader, OkPostsOnlyAPassingEntryAndResetsAfterACommit) {
    Buecher();
    ASSERT_TRUE(db().Commit());
    Oeffne();
    EXPECT_FALSE(form->OK_Action()) << "OK disabled: nothing is posted";
    EXPECT_EQ(buchung.buchungen, 0);

    GueltigeBuchung();
    ASSERT_TRUE(OK());
    buchung.gelingt = false;
    EXPECT_FALSE(form->OK_Action());
    EXPECT_EQ(buchung.buchungen, 1);
    EXPECT_EQ(Text(F::SollKto), "4200") << "a posting that failed leaves the form as filled";
    EXPECT_EQ(Text(F::Text), "Porto");

    buchung.gelingt = true;
    buchung.dabei = [](Form& f) { f.SetzeText(Form::Feld::BelegNummer, "2"); };
    EXPECT_TRUE(form->OK_Action());
    EXPECT_EQ(buchung.buchungen, 2);
    EXPECT_EQ(Text(F::SollKto), "");
    EXPECT_EQ(Text(F::Text), "");
    EXPECT_EQ(Text(F::BelegNummer), "") << "emptied for the next entry: the number is typed by hand here";
    EXPECT_FALSE(OK());
}

TEST_P(EntryHeader, TheClearingButtonWhileTheClearingWindowIsOpen) {
    Buecher();
    Oeffne();
    ausgleich.offen = true;
    form->DimOK();
    EXPECT_FALSE(form->K(K::Ausgleich).aktiv);
    ausgleich.offen = false;
    form->DimControls();
    EXPECT_TRUE(form->K(K::Ausgleich).aktiv);
    EXPECT_GE(modi.einfuegen, 1);
    form->Ausgleich_Action();
    EXPECT_EQ(ausgleich.gezeigt, 1);
}

TEST_P(EntryHeader, RefreshKeepsTypedValuesAndLetsNoEventThrough) {
    Buecher();
    ASSERT_TRUE(db().Commit());
    Oeffne();
    Eingabe(F::SollKto, "4000");
    Eingabe(F::HabenKto, "1200");
    Eingabe(F::Betrag, "119,00");
    Tippe(F::Text, "Beleg 4");
    Tippe(F::BelegNummer, "");
    int yields = 0;
    Environment::Services s = Environment::Current();
    s.yield = [&yields] { ++yields; };
    Environment::ScopedServices umgebung(s);
    form->Aktualisiere();
    for (int m = 0; m < static_cast<int>(M::Anzahl_); ++m)
        form->Eintraege(static_cast<M>(m));
    EXPECT_EQ(yields, 0) << "no check, menu build or refresh yields";
    EXPECT_EQ(Text(F::SollKto), "4000");
    EXPECT_EQ(Text(F::SteuerSchl), "U19");
    EXPECT_EQ(Text(F::Steuer), "19,00");
    EXPECT_EQ(Text(F::Text), "Beleg 4");
    EXPECT_EQ(Text(F::BelegNummer), "") << "an empty voucher number typed by hand stays empty";
    EXPECT_TRUE(OK());
    EXPECT_FALSE(form->TextAenderung.Gesetzt());
    EXPECT_FALSE(form->Eintraege(M::SollPersPop).entries.empty());
}

INSTANTIATE_BACKENDS(EntryHeader);

} // namespace
