#pragma once
// The booking entry of one client on either backend: the client's books (accounts, personal accounts,
// tax keys, cost centres, properties, units, services, an occupancy) on top of the two-client fixture,
// amounts with a decimal comma and two decimals, dates as DD.MM.YYYY, today fixed at 14 March 2024, and
// the posting, the modes and the clearing window as fakes that record what the entry asks of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../StammdatenBasis.h"
#include "core/GlobaleDaten.h"
#include "ledger/booking/BookingClearing.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"
#include "ledger/booking/BookingPosting.h"
#include "platform/Clock.h"

namespace testsupport {

class FakeModes : public BookingModes {
public:
    bool summe = true;   // the split rows add up
    bool konten = true;  // no split row names the debit or credit account
    bool steuer = false; // a split row carries a tax key
    std::vector<std::string> angehakt;
    int summenTests = 0, versteckt = 0, einfuegen = 0, erweitert = 0, listen = 0;
    std::vector<BookingEntryForm::Seite> umgeschaltet;
    std::function<void(BookingEntryForm&)> beiSumme;

    bool SplittTesteSumme(BookingEntryForm& f) override {
        ++summenTests;
        if (beiSumme)
            beiSumme(f);
        return summe;
    }
    bool SplittListKontenTesten(BookingEntryForm&) override { return konten; }
    void SplittHideDifferrenz() override { ++versteckt; }
    bool GetSplittSteuer(const BookingEntryForm&) const override { return steuer; }
    void SplittDimEinfuegen(BookingEntryForm&) override { ++einfuegen; }
    bool MehrfachGetSelektiert(const std::string& konto) const override {
        return !angehakt.empty() && std::find(angehakt.begin(), angehakt.end(), konto) == angehakt.end();
    }
    bool MehrfachGetSelektiert() const override { return !angehakt.empty(); }
    void MehrfachErstelleListe() override { ++listen; }
    void DimErweitert(BookingEntryForm&) override { ++erweitert; }
    void SplittUmschalten(BookingEntryForm&, BookingEntryForm::Seite s) override { umgeschaltet.push_back(s); }
};

class FakePosting : public BookingPosting {
public:
    bool gelingt = true;
    int buchungen = 0;
    std::function<void(BookingEntryForm&)> dabei;
    bool Buche(BookingEntryForm& f) override {
        ++buchungen;
        if (dabei)
            dabei(f);
        return gelingt;
    }
};

class FakeClearing : public BookingClearing {
public:
    bool offen = false;
    int gezeigt = 0;
    bool IstOffen() const override { return offen; }
    void Zeige() override { ++gezeigt; }
};

class EntryFixture : public StammdatenBasis {
protected:
    using Form = BookingEntryForm;
    using F = BookingEntryForm::Feld;
    using A = BookingEntryForm::Anzeige;
    using M = BookingEntryForm::Menue;
    using K = BookingEntryForm::Knopf;
    using S = BookingEntryForm::Seite;

    void SetUp() override {
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::Clock::SetFixedNow(platform::Clock::LocalTime{2024, 3, 14, 10, 0, 0});
        auto& v = *GlobaleDaten::VorEin;
        v.SetWaehrungTrenn(",");
        v.SetWaehrungTausender(".");
        v.SetWaehrungNachstellen("2");
        v.SetDatumFormat(0);
        v.SetKostStellAnzahl(3);
        v.SetKostStellEingabe(true);
        v.SetKostStellPflicht(false);
        v.SetSteuerEingabe(true);
    }
    void TearDown() override {
        form.reset();
        platform::Clock::SetFixedNow(std::nullopt);
        StammdatenBasis::TearDown();
    }

    // The client's books.
    void Buecher() {
        Konto("K1200", 1200, 1, 1, "Bank");
        Konto("K1400", 1400, 1, 1, "Forderungen");
        Konto("K4000", 4000, 2, 2, "Erloese", "U19", 7);
        Konto("K4100", 4100, 2, 2, "Miete", "V7", 12);
        Konto("K4200", 4200, 2, 2, "Sonstiges");
        Konto("K12", 12, 1, 1, "Kasse");
        Konto("K5", 5, 1, 1, "Porto");
        PersKonto("P1", 10001, 2, "Meier", "", 1400);
        PersKonto("P2", 10002, 2, "", "Schulz GbR", 1400);
        PersKonto("P3", 20001, 1, "Lieferant", "", 1600);
        Steuer("S1", "U19", 1900, 2, 1776, "Umsatzsteuer 19%");
        Steuer("S2", "V7", 700, 1, 1571, "Vorsteuer 7%");
        Steuer("S3", "U0", 0, 2, 10000, "steuerfrei");
        Steuer("S4", "ab", 1600, 2, 10000, "klein");
        KostStelle("C7", 7, "Heating");
        KostStelle("C12", 12, "Haus 12");
        KostStelle("C15", 15, "Haus 15");
        Add("Objekte", {{"ID", "O12"}, {"Nummer", 12LL}, {"Textfeld", "Haus Ahornweg"}});
        Add("Objekte", {{"ID", "O15"}, {"Nummer", 15LL}, {"Textfeld", "Haus Birkenweg"}});
        Add("Einheiten", {{"ID", "E1"}, {"Nummer", 1LL}, {"ObjektNummer", 12LL}, {"Textfeld", "WE 1"}});
        Add("Einheiten", {{"ID", "E2"}, {"Nummer", 2LL}, {"ObjektNummer", 15LL}, {"Textfeld", "WE 2"}});
        Leistung("Kosten", "L1", "HEIZ", 1, "kWh", "Heizkosten");
        Leistung("Kosten", "L2", "WASSER", 2, "m3", "Wasser");
        Leistung("Kosten", "L3", "MIETE", 3, "", "Mieteinnahme");
        Leistung("Zaehler", "Z1", "STROM", 2, "kWh", "Stromzaehler");
        Leistung("Zahlungen", "V1", "VORAUS", 1, "", "Vorauszahlung");
        Leistung("Zahlungen", "V2", "ABSCH", 3, "", "Abschlag");
        Add("Nutzer", {{"ID", "N1"}, {"KontoID", "P1"}, {"EinheitID", "E1"}});
    }
    void PersKonto(const std::string& id, std::int64_t konto, std::int64_t art, const std::string& name,
                   const std::string& text, std::int64_t sachKonto) {
        Add("Personenkonten", {{"ID", id},
                               {"Konto", static_cast<long long>(konto)},
                               {"KundenArt", static_cast<long long>(art)},
                               {"KdName", name},
                               {"Textfeld", text},
                               {"SachKonto", static_cast<long long>(sachKonto)}});
    }
    void Leistung(const std::string& tabelle, const std::string& id, const std::string& name, std::int64_t ebene,
                  const std::string& einheit, const std::string& text) {
        if (tabelle == "Zahlungen")
            Add(tabelle, {{"ID", id}, {"Name", name}, {"Ebene", static_cast<long long>(ebene)}, {"Textfeld", text}});
        else
            Add(tabelle, {{"ID", id},
                          {"Name", name},
                          {"Ebene", static_cast<long long>(ebene)},
                          {"Einheit", einheit},
                          {"Textfeld", text}});
    }

    // The window opens: the controls' own opening handlers in the form's order, then the window's.
    Form& Oeffne() { return Oeffne(modi, buchung); }
    // The same with the modes and the posting given.
    Form& Oeffne(BookingModes& modes, BookingPosting& posting) {
        form = std::make_unique<Form>(modes, posting, ausgleich);
        Form& f = *form;
        f.Monat_Open();
        f.Punkt_Open();
        f.JahrText_Open();
        f.BelegNummer_Open();
        f.BelegDatum_Open();
        for (S s : {S::Soll, S::Haben}) {
            f.KtoPop_Open(s);
            f.PersPop_Open(s);
        }
        f.SteuerSchlPop_Open();
        f.DynTextPop_Open();
        f.TextPop_Open();
        for (M m : {M::LeistungKostenPop, M::LeistungZaehlerPop, M::LeistungZahlungPop})
            f.LeistungPop_Open(m);
        f.Event_Open();
        f.NimmAuftraege();
        return f;
    }

    // What the user's typing leaves in the field, and the field's change handler as the window runs it.
    void Tippe(F feld, const std::string& text) {
        form->UebernimmText(feld, text);
        form->Geaendert(feld);
    }
    // Typed one character after the other, each change handled.
    void TippeZeichen(F feld, const std::string& text) {
        std::string bisher;
        for (char c : text) {
            bisher += c;
            Tippe(feld, bisher);
        }
    }
    // The focus leaves the field, as the window's handler for it runs.
    void Verlasse(F feld) {
        switch (feld) {
        case F::SollKto:
            return form->Kto_LostFocus(S::Soll);
        case F::HabenKto:
            return form->Kto_LostFocus(S::Haben);
        case F::SollKost:
            return form->Kost_LostFocus(S::Soll);
        case F::HabenKost:
            return form->Kost_LostFocus(S::Haben);
        case F::BelegDatum:
            return form->BelegDatum_LostFocus();
        case F::SteuerSchl:
            return form->SteuerSchl_LostFocus();
        case F::Betrag:
            return form->Betrag_LostFocus();
        case F::Steuer:
            return form->Steuer_LostFocus();
        case F::Leistung:
            return form->Leistung_LostFocus();
        case F::Objekt:
            return form->Objekt_LostFocus();
        case F::Einheit:
            return form->Einheit_LostFocus();
        case F::DatumVon:
        case F::DatumBis:
            return form->Datum_LostFocus(feld);
        case F::Anzahl:
            return form->Anzahl_LostFocus();
        default:
            return;
        }
    }
    // Typing a whole entry into a field and leaving it.
    void Eingabe(F feld, const std::string& text) {
        Tippe(feld, text);
        Verlasse(feld);
    }
    // A complete valid entry: expense account 4200 to bank 1200, 119,00, a text.
    void GueltigeBuchung() {
        Eingabe(F::SollKto, "4200");
        Eingabe(F::HabenKto, "1200");
        Eingabe(F::Betrag, "119,00");
        Tippe(F::Text, "Porto");
    }
    bool OK() const { return form->K(K::OK).aktiv; }
    const std::string& Text(F f) const { return form->Text(f); }
    const std::string& Label(A a) const { return form->A(a).text; }

    FakeModes modi;
    FakePosting buchung;
    FakeClearing ausgleich;
    std::unique_ptr<Form> form;
};

} // namespace testsupport
