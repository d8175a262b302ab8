#pragma once
// The shapes of a posting the failure, mode and crash tests fill the form with: a plain booking with tax,
// open item and service value, a debit split of three rows, and a debit multiple booking of three
// ticked personal accounts; and what a posting of each writes.

#include <string>

#include "PostingFixture.h"

namespace testsupport {

class PostingShapes : public PostingFixture {
protected:
    enum class Form_ { Einfach, Splitt, Mehrfach };

    void SetUp() override {
        PostingFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Buecher();
        Konto("K1590", 1590, 1, 1, "Durchlauf");
        GlobaleDaten::VorEin->SetZwischenKonto(1590);
        db().Commit();
    }

    static const char* Name(Form_ f) {
        return f == Form_::Einfach ? "plain" : f == Form_::Splitt ? "split" : "multiple";
    }
    // Rows of journal, open items and captured values a posting of the shape writes.
    static std::int64_t Buchungen(Form_ f) { return f == Form_::Einfach ? 2 : f == Form_::Splitt ? 5 : 6; }
    static std::int64_t OPs(Form_ f) { return f == Form_::Einfach ? 1 : f == Form_::Splitt ? 0 : 3; }
    static std::int64_t Werte(Form_ f) { return f == Form_::Einfach ? 1 : 0; }

    void SplittZeile(const std::string& kto, const std::string& schluessel, const std::string& betrag) {
        Tippe(F::SplittKto, kto);
        if (!schluessel.empty())
            Tippe(F::SplittStSchl, schluessel);
        Tippe(F::SplittBetrag, betrag);
        seiten.SplittEinfuegen_Action(*form);
    }

    // Opens the window and fills it with the shape, ready to post.
    void Fuelle(Form_ f) {
        OeffnePosting();
        Kopf();
        switch (f) {
        case Form_::Einfach:
            Eingabe(F::SollKto, "10001");
            Eingabe(F::HabenKto, "4000"); // proposes U19 and cost centre 007
            Eingabe(F::Betrag, "119,00");
            Tippe(F::Text, "Heizung");
            Tippe(F::Leistung, "HEIZ");
            Tippe(F::Objekt, "012");
            Tippe(F::DatumVon, "01.01.2024");
            Tippe(F::DatumBis, "31.12.2024");
            break;
        case Form_::Splitt:
            Eingabe(F::HabenKto, "1200");
            Eingabe(F::Betrag, "119,00");
            Tippe(F::Text, "Einkauf");
            seiten.Modus_Action(*form, K::SollSplittBut);
            SplittZeile("4200", "U19", "59,50");
            SplittZeile("4100", "", "35,70");
            SplittZeile("0012", "", "23,80");
            break;
        case Form_::Mehrfach:
            Eingabe(F::HabenKto, "4000");
            Eingabe(F::Betrag, "119,00");
            Tippe(F::Text, "Umlage");
            seiten.Modus_Action(*form, K::SollMehrfachBut);
            for (int i = 0; i < 3; ++i)
                seiten.MehrfachListe_CellClick(*form, i, false, false);
            break;
        }
        form->NimmAuftraege();
    }

    // Everything the user filled in: fields, mode buttons, split rows and ticks.
    std::string Abbild() const {
        std::string s;
        for (int i = 0; i < static_cast<int>(F::Anzahl_); ++i)
            s += form->Text(static_cast<F>(i)) + (form->Aktiv(static_cast<F>(i)) ? "|" : "#");
        for (K k : {K::SollSplittBut, K::HabenSplittBut, K::SollMehrfachBut, K::HabenMehrfachBut})
            s += form->Gedrueckt(k) ? "1" : "0";
        for (const auto& z : seiten.SplittListe)
            for (const auto& c : z.zellen)
                s += c + ";";
        for (const auto& z : seiten.MehrfachListe)
            s += z.konto + (z.angehakt ? "+" : "-");
        s += seiten.ErweitertSichtbar ? "E" : "e";
        return s;
    }

    // Removes what was posted and makes every balance current again.
    void Leeren() {
        for (const char* t : {"Buchungen", "OP", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
            db().Execute(std::string("DELETE FROM ") + t + " WHERE Mandant = ?", {GlobaleDaten::Mandant});
        db().Execute("UPDATE Konten SET BestandAktuell = ? WHERE Mandant = ?", {true, GlobaleDaten::Mandant});
        db().Execute("UPDATE Personenkonten SET BestandAktuell = ? WHERE Mandant = ?", {true, GlobaleDaten::Mandant});
        db().Commit();
        Widerrufen::WiderrufenBuffer.clear();
    }
    // Accounts whose balance is marked stale.
    std::int64_t Veraltet() {
        return Anzahl("Konten", "BestandAktuell = ?", {false}) +
               Anzahl("Personenkonten", "BestandAktuell = ?", {false});
    }
};

} // namespace testsupport
