// Every column of the rows a posting writes, per line shape and mode, as case tables on both backends:
// the net and tax rows of the journal, the open items, the captured service values, the undo entry, the
// booking and voucher numbers and the recent texts.

#include <gtest/gtest.h>

#include "PostingFixture.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"

namespace {

using testsupport::PostingFixture;
using testsupport::Zeile;

class PostingRows : public PostingFixture {
protected:
    // Empties what earlier cases posted, so that each case starts with booking number 1.
    void Leeren() {
        for (const char* t : {"Buchungen", "OP", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
            db().Execute(std::string("DELETE FROM ") + t + " WHERE Mandant = ?", {GlobaleDaten::Mandant});
        db().Commit();
        Widerrufen::WiderrufenBuffer.clear();
    }
    std::vector<std::string> Ids(const std::vector<Zeile>& rows) {
        std::vector<std::string> ids;
        for (const auto& r : rows)
            ids.push_back(r.at("id"));
        return ids;
    }
};

TEST_P(PostingRows, PlainLinesWriteNetTaxAndOpenItemRows) {
    Buecher();
    struct Fall {
        const char* name;
        const char* soll;
        const char* haben;
        const char* schluessel; // typed before the amount, so that the tax follows it
        const char* betrag;
        bool nettoSoll; // the answer when both sides are alike
        int fragen;
        std::vector<Zeile> journal;
        std::vector<Zeile> op;
        // Which rows the undo entry names: indexes into journal and op, -1 for "0".
        int netto, steuer, opSoll, opHaben;
    };
    const std::vector<Fall> faelle = {
        {"expense to bank with tax",
         "4200",
         "1200",
         "U19",
         "119,00",
         false,
         0,
         {Netto({{"soll", "4200"},
                 {"haben", "1200"},
                 {"bruttobetrag", "11900"},
                 {"betrag", "10000"},
                 {"steueranteil", "1"},
                 {"textfeld", "Buchung"}}),
          Steuer({{"soll", "1776"}, {"haben", "1200"}, {"betrag", "1900"}, {"textfeld", "Tax (U19): Buchung"}})},
         {},
         0,
         1,
         -1,
         -1},
        {"personal account to income: the income side takes the net amount and its cost centre goes",
         "10001",
         "4000",
         "",
         "238,00",
         false,
         0,
         {Netto({{"soll", "1400"},
                 {"sollpers", "10001"},
                 {"haben", "4000"},
                 {"habenkstst", "7"},
                 {"bruttobetrag", "23800"},
                 {"betrag", "20000"},
                 {"opanteil", "1"},
                 {"steueranteil", "1"},
                 {"textfeld", "Buchung"}}),
          Steuer({{"soll", "1400"},
                  {"sollpers", "10001"},
                  {"haben", "1776"},
                  {"betrag", "3800"},
                  {"textfeld", "Tax (U19): Buchung"}})},
         {OP({{"kundennr", "10001"},
              {"sachkonto", "4000"},
              {"sachkstst", "7"},
              {"soll", "23800"},
              {"textfeld", "Buchung"}})},
         0,
         1,
         0,
         -1},
        {"two ledger accounts without tax",
         "0012",
         "1200",
         "",
         "50,00",
         false,
         0,
         {Netto({{"soll", "12"},
                 {"haben", "1200"},
                 {"bruttobetrag", "5000"},
                 {"betrag", "5000"},
                 {"textfeld", "Buchung"}})},
         {},
         0,
         -1,
         -1,
         -1},
        {"two balance accounts with tax: the user chooses the debit side",
         "0012",
         "1200",
         "V7",
         "107,00",
         true,
         1,
         {Netto({{"soll", "12"},
                 {"haben", "1200"},
                 {"bruttobetrag", "10700"},
                 {"betrag", "10000"},
                 {"steueranteil", "1"},
                 {"textfeld", "Buchung"}}),
          Steuer({{"soll", "1571"}, {"haben", "1200"}, {"betrag", "700"}, {"textfeld", "Tax (V7): Buchung"}})},
         {},
         0,
         1,
         -1,
         -1},
        {"two balance accounts with tax: the user chooses the credit side",
         "0012",
         "1200",
         "V7",
         "107,00",
         false,
         1,
         {Netto({{"soll", "12"},
                 {"haben", "1200"},
                 {"bruttobetrag", "10700"},
                 {"betrag", "10000"},
                 {"steueranteil", "1"},
                 {"textfeld", "Buchung"}}),
          Steuer({{"soll", "12"}, {"haben", "1571"}, {"betrag", "700"}, {"textfeld", "Tax (V7): Buchung"}})},
         {},
         0,
         1,
         -1,
         -1},
        {"bank to a personal account without tax",
         "1200",
         "10002",
         "",
         "80,00",
         false,
         0,
         {Netto({{"soll", "1200"},
                 {"haben", "1400"},
                 {"habenpers", "10002"},
                 {"bruttobetrag", "8000"},
                 {"betrag", "8000"},
                 {"opanteil", "1"},
                 {"textfeld", "Buchung"}})},
         {OP({{"kundennr", "10002"}, {"sachkonto", "1200"}, {"haben", "8000"}, {"textfeld", "Buchung"}})},
         0,
         -1,
         -1,
         0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Leeren();
        nettoSoll = c.nettoSoll;
        fragen = 0;
        OeffnePosting();
        Kopf();
        Eingabe(F::SollKto, c.soll);
        Eingabe(F::HabenKto, c.haben);
        if (*c.schluessel)
            Tippe(F::SteuerSchl, c.schluessel);
        Eingabe(F::Betrag, c.betrag);
        Tippe(F::Text, "Buchung");
        ASSERT_TRUE(OK());
        ASSERT_TRUE(Buche()) << driver->Meldung();
        EXPECT_EQ(fragen, c.fragen);
        const auto journal = Rows("Buchungen");
        const auto op = Rows("OP");
        ErwarteZeilen(journal, c.journal, "journal");
        ErwarteZeilen(op, c.op, "open items");
        if (HasFailure())
            return;
        const auto id = [](const std::vector<Zeile>& rows, int i) {
            return i < 0 ? std::string("0") : rows[i].at("id");
        };
        ASSERT_EQ(Widerrufen::WiderrufenBuffer.size(), 1u);
        EXPECT_EQ(Widerrufen::WiderrufenBuffer[0], "J;" + id(journal, c.netto) + ";" + id(journal, c.steuer) + ";" +
                                                       id(op, c.opSoll) + ";" + id(op, c.opHaben));
        EXPECT_TRUE(meldungen.empty());
    }
}

TEST_P(PostingRows, ServiceColumnsAndTheCapturedValueOfEachKind) {
    Buecher();
    struct Fall {
        const char* leistung;
        const char* objekt;
        const char* einheit;
        const char* von;
        const char* bis;
        const char* anzahl;
        bool initial;
        Zeile netto; // the service columns of the net row
        const char* tabelle;
        Zeile wert;
        int feld; // the undo field that names the value
    };
    const std::vector<Fall> faelle = {
        {"HEIZ",
         "012",
         "",
         "01.01.2024",
         "31.12.2024",
         "2,5",
         false,
         {{"leistung", "HEIZ"},
          {"leistobjektid", Id("O12")},
          {"leisteinheitid", ""},
          {"leistvon", "2024-01-01"},
          {"leistbis", "2024-12-31"},
          {"leistanzahl", "2.500"}},
         "KostenWerte",
         {{"id", "*"},
          {"mandant", GlobaleDaten::Mandant},
          {"kostenid", Id("L1")},
          {"objektid", Id("O12")},
          {"aenderbar", "0"},
          {"anzahl", "2.500"},
          {"datumvon", "2024-01-01"},
          {"datumbis", "2024-12-31"},
          {"netto", "10000"},
          {"brutto", "11900"},
          {"textfeld", "Heizung"}},
         0},
        {"STROM",
         "012",
         "0001",
         "",
         "31.03.2024",
         "1234",
         true,
         {{"leistung", "STROM"},
          {"leistobjektid", Id("O12")},
          {"leisteinheitid", Id("E1")},
          {"leistvon", "1715-01-01"},
          {"leistbis", "2024-03-31"},
          {"leistanzahl", "1234.000"}},
         "ZaehlerStaende",
         {{"id", "*"},
          {"mandant", GlobaleDaten::Mandant},
          {"zaehlerid", Id("Z1")},
          {"aenderbar", "0"},
          {"objektid", Id("E1")},
          {"initialwert", "1"},
          {"stand", "1234.000"},
          {"datum", "2024-03-31"},
          {"netto", "10000"},
          {"brutto", "11900"},
          {"textfeld", "Heizung"}},
         1},
        {"VORAUS",
         "012",
         "",
         "01.01.2024",
         "31.03.2024",
         "",
         false,
         {{"leistung", "VORAUS"},
          {"leistobjektid", Id("O12")},
          {"leisteinheitid", ""},
          {"leistvon", "2024-01-01"},
          {"leistbis", "2024-03-31"},
          {"leistanzahl", "0.000"}},
         "ZahlungBetraege",
         {{"id", "*"},
          {"mandant", GlobaleDaten::Mandant},
          {"zahlungid", Id("V1")},
          {"aenderbar", "0"},
          {"objektid", Id("O12")},
          {"datumvon", "2024-01-01"},
          {"datumbis", "2024-03-31"},
          {"netto", "10000"},
          {"brutto", "11900"},
          {"textfeld", "Heizung"}},
         2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.leistung);
        Leeren();
        OeffnePosting();
        Kopf();
        Eingabe(F::SollKto, "4200");
        Eingabe(F::HabenKto, "1200");
        Tippe(F::SteuerSchl, "U19");
        Eingabe(F::Betrag, "119,00");
        Tippe(F::Text, "Heizung");
        Tippe(F::Leistung, c.leistung);
        Tippe(F::Objekt, c.objekt);
        if (*c.einheit)
            Tippe(F::Einheit, c.einheit);
        if (*c.von)
            Tippe(F::DatumVon, c.von);
        Tippe(F::DatumBis, c.bis);
        if (*c.anzahl)
            Tippe(F::Anzahl, c.anzahl);
        form->K(K::InitialWertCheck).gedrueckt = c.initial;
        ASSERT_TRUE(OK());
        ASSERT_TRUE(Buche()) << driver->Meldung();
        const auto journal = Rows("Buchungen");
        ASSERT_EQ(journal.size(), 2u);
        for (const auto& [spalte, wert] : c.netto)
            EXPECT_EQ(journal[0].at(spalte), wert) << spalte;
        for (const char* spalte : {"leistung", "leistobjektid", "leisteinheitid"})
            EXPECT_EQ(journal[1].at(spalte), "") << "the tax row carries no service";
        const auto werte = Rows(c.tabelle);
        ErwarteZeilen(werte, {c.wert}, c.tabelle);
        for (const char* andere : {"KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
            if (std::string(andere) != c.tabelle) {
                EXPECT_EQ(Count(andere), 0) << andere;
            }
        if (HasFailure())
            return;
        std::string felder[3];
        felder[c.feld] = werte[0].at("id");
        ASSERT_EQ(Widerrufen::WiderrufenBuffer.size(), 1u);
        EXPECT_EQ(Widerrufen::WiderrufenBuffer[0], "J;" + journal[0].at("id") + ";" + journal[1].at("id") + ";0;0;" +
                                                       felder[0] + ";" + felder[1] + ";" + felder[2]);
    }
}

TEST_P(PostingRows, BookingNumberFollowsTheYearsHighestAndTheVoucherNumberAdvancesOnce) {
    Buecher();
    Add("Buchungen", {{"ID", "900"}, {"BuchungsJahr", 2024LL}, {"BuchNummer", 41LL}, {"BelegNummer", "3"}});
    Add("Buchungen", {{"ID", "901"}, {"BuchungsJahr", 2023LL}, {"BuchNummer", 100LL}, {"BelegNummer", "3"}});
    db().Commit();
    struct Fall {
        const char* beleg;
        const char* danach;
        std::int64_t nummer;
    };
    const Fall faelle[] = {
        {"17", "18", 42}, {"9", "10", 43}, {"0017", "0017", 44}, {"A-17", "A-17", 45}, {"17/1", "17/1", 46}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.beleg);
        OeffnePosting();
        form->Zeile(0).gedrueckt = true; // keeps the voucher number line for the next entry
        Kopf();
        Tippe(F::BelegNummer, c.beleg);
        GueltigeBuchung();
        ASSERT_TRUE(Buche()) << driver->Meldung();
        EXPECT_EQ(Text(F::BelegNummer), c.danach);
        EXPECT_EQ(driver->LetzteBuchNummer(), c.nummer);
        auto rs = db().Select("SELECT BelegNummer, BuchNummer FROM Buchungen WHERE Mandant = ? AND BuchNummer = ?",
                              {GlobaleDaten::Mandant, static_cast<long long>(c.nummer)});
        ASSERT_TRUE(rs && !rs->AtEnd());
        EXPECT_EQ(rs->StringValue("BelegNummer"), c.beleg) << "every row carries the number as typed";
    }
    EXPECT_EQ(aktualisiert, 5) << "the other windows are refreshed after each posting";
}

TEST_P(PostingRows, FirstPostingOfAYearIsNumberOneAndAnAutomaticVoucherTakenMeanwhileMovesOn) {
    Buecher();
    GlobaleDaten::VorEin->SetAutoBelegNummer(true);
    db().Commit();
    OeffnePosting();
    ASSERT_FALSE(form->Aktiv(F::BelegNummer));
    EXPECT_EQ(Text(F::BelegNummer), "1");
    // Another workstation posts voucher 1 while this window shows it.
    Add("Buchungen",
        {{"ID", "950"}, {"BuchungsJahr", 2024LL}, {"BuchungsMonat", 3LL}, {"BuchNummer", 7LL}, {"BelegNummer", "1"}});
    db().Commit();
    GueltigeBuchung();
    ASSERT_TRUE(Buche()) << driver->Meldung();
    EXPECT_EQ(driver->LetzteBuchNummer(), 8);
    EXPECT_EQ(driver->LetzteBelegNummer(), "2");
    EXPECT_EQ(Text(F::BelegNummer), "3") << "the field proposes the voucher after the one used";

    // A year without bookings starts at 1.
    GlobaleDaten::BuchungsJahr = 2025;
    OeffnePosting();
    GueltigeBuchung();
    ASSERT_TRUE(Buche()) << driver->Meldung();
    EXPECT_EQ(driver->LetzteBuchNummer(), 1);
}

TEST_P(PostingRows, RecentTextsMoveToTheFrontExactlyAndOnlyAfterACommit) {
    Buecher();
    auto& liste = GlobaleDaten::DynBuchText;
    for (int i = 1; i <= 30; ++i)
        liste[static_cast<std::size_t>(i)] = "T" + std::to_string(i);
    const auto poste = [&](const std::string& text) {
        OeffnePosting();
        GueltigeBuchung();
        Tippe(F::Text, text);
        return Buche();
    };
    ASSERT_TRUE(poste("T5"));
    EXPECT_EQ(liste[1], "T5");
    EXPECT_EQ(liste[2], "T1");
    EXPECT_EQ(liste[5], "T4");
    EXPECT_EQ(liste[6], "T6");
    ASSERT_TRUE(poste("t5")) << "letter case counts";
    EXPECT_EQ(liste[1], "t5");
    EXPECT_EQ(liste[2], "T5");
    EXPECT_EQ(liste[30], "T29") << "a new text drops the last one";
    ASSERT_TRUE(poste("t5"));
    EXPECT_EQ(liste[1], "t5");
    EXPECT_EQ(liste[2], "T5") << "the text at the front stays where it is";
    EXPECT_EQ(form->Eintraege(M::DynTextPop).Texts().front(), "t5");

    // A posting that fails enters nothing.
    const auto vorher = liste;
    bank.gelingt = false;
    EXPECT_FALSE(poste("Neu"));
    EXPECT_EQ(liste, vorher);

    // Three texts and a new one: four, in front.
    liste.fill("");
    liste[1] = "A";
    liste[2] = "B";
    liste[3] = "C";
    bank.gelingt = true;
    ASSERT_TRUE(poste("D"));
    EXPECT_EQ((std::vector<std::string>{liste[1], liste[2], liste[3], liste[4], liste[5]}),
              (std::vector<std::string>{"D", "A", "B", "C", ""}));
}

INSTANTIATE_BACKENDS(PostingRows);

} // namespace
