// The form's state, its menus, the OK gate, the window's opening, refresh and reset, and the voucher
// header.

#include "ledger/booking/BookingEntryForm.h"

#include <stdexcept>

#include "core/Date.h"
#include "core/Debug.h"
#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "ledger/booking/BookingClearing.h"
#include "ledger/booking/BookingModes.h"
#include "ledger/booking/BookingPosting.h"
#include "platform/Utf8.h"
#include "ui/DialogHilfsroutinenNummern.h"

namespace Utf8 = platform::Utf8;
using F_ = BookingEntryForm::Feld;
using A_ = BookingEntryForm::Anzeige;
using M_ = BookingEntryForm::Menue;
using K_ = BookingEntryForm::Knopf;

namespace {

std::int64_t KostStellAnzahl() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3;
}

// The text before the first blank of a menu entry: the key of the row it stands for.
std::string Schluessel(const std::string& eintrag) {
    const auto blank = eintrag.find(' ');
    return blank == std::string::npos ? eintrag : eintrag.substr(0, blank);
}

} // namespace

BookingEntryForm::BookingEntryForm(BookingModes& modi, BookingPosting& buchung, BookingClearing& ausgleich)
    : modi_(modi), buchung_(buchung), ausgleich_(ausgleich) {
    // What each field takes, as the form builds it.
    const int kost = static_cast<int>(KostStellAnzahl());
    const std::pair<Feld, int> laengen[] = {
        {F_::Monat, 2},      {F_::BelegNummer, 50}, {F_::BelegDatum, 10}, {F_::SollKto, 5},   {F_::SollKost, kost},
        {F_::HabenKto, 5},   {F_::HabenKost, kost}, {F_::SteuerSchl, 4},  {F_::Text, 250},    {F_::Leistung, 6},
        {F_::Objekt, 3},     {F_::Einheit, 4},      {F_::DatumVon, 10},   {F_::DatumBis, 10}, {F_::SplittKto, 5},
        {F_::SplittKost, 3}, {F_::SplittStSchl, 4}, {F_::SplittText, 250}};
    for (const auto& [f, n] : laengen)
        F(f).maxLaenge = n;
    for (auto& m : menues_)
        m.veraltet = false;
}

// --- Fields and menus -----------------------------------------------------------------------------------

void BookingEntryForm::SetzeText(Feld f, const std::string& text) {
    auto& z = F(f);
    std::string neu = z.maxLaenge > 0 ? Utf8::Left(text, z.maxLaenge) : text;
    if (neu == z.text)
        return;
    z.text = std::move(neu);
    Geaendert(f);
}

void BookingEntryForm::UebernimmText(Feld f, const std::string& text) {
    F(f).text = text;
}

void BookingEntryForm::Geaendert(Feld f) {
    switch (f) {
    case F_::Monat:
        Monat_TextChange();
        break;
    case F_::BelegNummer:
        break;
    case F_::BelegDatum:
        BelegDatum_TextChange();
        break;
    case F_::SollKto:
        Kto_TextChange(Seite::Soll);
        break;
    case F_::HabenKto:
        Kto_TextChange(Seite::Haben);
        break;
    case F_::SollKost:
        Kost_TextChange(Seite::Soll);
        break;
    case F_::HabenKost:
        Kost_TextChange(Seite::Haben);
        break;
    case F_::SteuerSchl:
        SteuerSchl_TextChange();
        break;
    case F_::Betrag:
        Betrag_TextChange();
        break;
    case F_::Steuer:
        Steuer_TextChange();
        break;
    case F_::Text:
        Text_TextChange();
        break;
    case F_::Leistung:
        Leistung_TextChange();
        break;
    case F_::Objekt:
        Objekt_TextChange();
        break;
    case F_::Einheit:
        Einheit_TextChange();
        break;
    case F_::DatumVon:
    case F_::DatumBis:
        Datum_TextChange();
        break;
    case F_::Anzahl:
        Anzahl_TextChange();
        break;
    case F_::SplittKto:
    case F_::SplittKost:
    case F_::SplittStSchl:
    case F_::SplittBetrag:
    case F_::SplittSteuer:
    case F_::SplittText:
        modi_.SplittFeldGeaendert(*this, f);
        break;
    case F_::Anzahl_:
        throw std::logic_error("no such field of the booking window");
    }
}

void BookingEntryForm::Baue(Menue m, const std::string& filter, const std::string& objekt) {
    auto& z = M(m);
    z.filter = filter;
    z.objekt = objekt;
    z.veraltet = true;
}

const PopMenues::Menu& BookingEntryForm::Eintraege(Menue m) {
    auto& z = M(m);
    if (!z.veraltet)
        return z.eintraege;
    const std::string& f = z.filter;
    switch (m) {
    case M_::SollKtoPop:
    case M_::HabenKtoPop:
    case M_::SplittKtoPop:
        z.eintraege = PopMenues::ErstelleBevelKontenEintraege(f);
        break;
    case M_::SollPersPop:
    case M_::HabenPersPop:
    case M_::SplittPersPop:
        z.eintraege = PopMenues::ErstelleBevelPersKontenEintraege(f);
        break;
    case M_::SollKostPop:
    case M_::HabenKostPop:
    case M_::SplittKostPop:
        z.eintraege = PopMenues::ErstelleBevelKostStellEintraege(f);
        break;
    case M_::SteuerSchlPop:
    case M_::SplittStSchlPop:
        z.eintraege = PopMenues::ErstelleBevelSteuerSchluesselEintraege(f);
        break;
    case M_::LeistungKostenPop:
        z.eintraege = PopMenues::ErstelleBevelKostenEintraege(f);
        break;
    case M_::LeistungZaehlerPop:
        z.eintraege = PopMenues::ErstelleBevelZaehlerEintraege(f);
        break;
    case M_::LeistungZahlungPop:
        z.eintraege = PopMenues::ErstelleBevelZahlungenEintraege(f);
        break;
    case M_::ObjektPop:
        z.eintraege = PopMenues::ErstelleBevelObjekteEintraege(f);
        break;
    case M_::EinheitPop:
        z.eintraege = PopMenues::ErstelleBevelEinheitenEintraege(z.objekt, "", f);
        break;
    case M_::TextPop:
        z.eintraege = PopMenues::ErstelleBevelFestTexteEintraege("BuchungsText");
        break;
    case M_::DynTextPop:
        z.eintraege = PopMenues::ErstelleBevelDynTexteEintraege();
        break;
    case M_::Anzahl_:
        throw std::logic_error("no such menu of the booking window");
    }
    z.veraltet = false;
    return z.eintraege;
}

std::optional<BookingEntryForm::Feld> BookingEntryForm::FeldVon(Menue m) {
    switch (m) {
    case M_::SollKtoPop:
    case M_::SollPersPop:
        return F_::SollKto;
    case M_::HabenKtoPop:
    case M_::HabenPersPop:
        return F_::HabenKto;
    case M_::SollKostPop:
        return F_::SollKost;
    case M_::HabenKostPop:
        return F_::HabenKost;
    case M_::SteuerSchlPop:
        return F_::SteuerSchl;
    case M_::LeistungKostenPop:
    case M_::LeistungZaehlerPop:
    case M_::LeistungZahlungPop:
        return F_::Leistung;
    case M_::ObjektPop:
        return F_::Objekt;
    case M_::EinheitPop:
        return F_::Einheit;
    case M_::SplittKtoPop:
    case M_::SplittPersPop:
        return F_::SplittKto;
    case M_::SplittKostPop:
        return F_::SplittKost;
    case M_::SplittStSchlPop:
        return F_::SplittStSchl;
    case M_::TextPop:
    case M_::DynTextPop:
    case M_::Anzahl_:
        break;
    }
    return std::nullopt;
}

int BookingEntryForm::Gewaehlt(Menue m) {
    const auto feld = FeldVon(m);
    if (!feld || Text(*feld).empty())
        return -1;
    const auto& eintraege = Eintraege(m).entries;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (Schluessel(eintraege[i].text) == Text(*feld))
            return static_cast<int>(i);
    return -1;
}

std::vector<BookingEntryForm::Auftrag> BookingEntryForm::NimmAuftraege() {
    std::vector<Auftrag> a;
    a.swap(auftraege_);
    return a;
}

bool BookingEntryForm::SchluesselPruefen(Feld f, Anzeige aus, const std::optional<std::string>& beschreibung) {
    if (Text(f).empty() || !beschreibung) {
        A(aus).text = " ";
        return false;
    }
    A(aus).text = *beschreibung;
    return true;
}

std::optional<std::string> BookingEntryForm::MenueWahl(Menue m, int index, std::size_t laenge) {
    if (index < 0 || !M(m).aktiv || TextAenderung.Gesetzt())
        return std::nullopt;
    const auto& eintraege = Eintraege(m).entries;
    if (static_cast<std::size_t>(index) >= eintraege.size())
        return std::nullopt;
    // The entry's key: its first characters, but never the blank and name after a shorter key.
    return Utf8::Left(Schluessel(eintraege[static_cast<std::size_t>(index)].text), static_cast<std::int64_t>(laenge));
}

BookingEntryForm::SteuerGruppe BookingEntryForm::HauptSteuer() {
    return {F_::SteuerSchl, M_::SteuerSchlPop, A_::SteuerSchlAus, F_::Betrag, F_::Steuer, &Steuersatz, &SteuerSchlOK};
}

BookingEntryForm::SteuerGruppe BookingEntryForm::SplittSteuerGruppe() {
    return {F_::SplittStSchl, M_::SplittStSchlPop, A_::SplittStSchlAus, F_::SplittBetrag,
            F_::SplittSteuer, &SplittSteuerSatz,   &SplittSteuerSchlOK};
}

// --- The window ---------------------------------------------------------------------------------------

void BookingEntryForm::Event_Open() {
    MonatOK = BelegDatumOK = SteuerOK = SteuerSchlOK = LeistungOK = ObjektOK = EinheitOK = NutzerOK = AnzahlOK =
        DatumVonOK = DatumBisOK = true;
    BetragOK = HabenKtoOK = SollKtoOK = TextOK = false;
    DimKostStell();
    DimSteuerSchl();
    for (std::string* s : {&AltSteuerSchl, &AltSollKostSt, &AltHabenKostSt, &AltSplittKostStell, &AltSplittSteuerSchl,
                           &BetragFormel, &SteuerFormel, &AnzahlFormel, &SplittBetragFormel, &SplittSteuerFormel,
                           &AnhangPfadAbsolut, &AnhangPfadShell, &LetztObjekt})
        s->clear();
    K(K_::Anhang).gedrueckt = false;
    NutzerEbene = AnzahlPflicht = false;
    DimLeistung();
    DimOK();
}

void BookingEntryForm::DimControls() {
    DimAusgleich();
    modi_.SplittDimEinfuegen(*this);
}

void BookingEntryForm::DimAusgleich() {
    K(K_::Ausgleich).aktiv = !ausgleich_.IstOffen();
}

void BookingEntryForm::Ausgleich_Action() {
    ausgleich_.Zeige();
}

void BookingEntryForm::MarkiereBetrag(Feld f, bool ok) {
    if (FormelParser::IsFormel(Text(f)))
        F(f).formel = true;
    else
        Markiere(f, ok);
}

void BookingEntryForm::DimOK() {
    bool alle = MonatOK && BelegDatumOK && HabenKtoOK && HabenKostOK && SollKtoOK && SollKostOK && SteuerSchlOK &&
                BetragOK && SteuerOK && LeistungOK && ObjektOK && EinheitOK && NutzerOK && DatumVonOK && DatumBisOK &&
                AnzahlOK && TextOK;
    if (SplittModus()) {
        if (alle) {
            alle = modi_.SplittTesteSumme(*this);
            if (alle)
                alle = modi_.SplittListKontenTesten(*this);
        } else {
            modi_.SplittHideDifferrenz();
        }
    }
    K(K_::OK).aktiv = alle;

    Markiere(F_::Monat, MonatOK);
    Markiere(F_::BelegDatum, BelegDatumOK);
    Markiere(F_::HabenKto, Gedrueckt(K_::HabenMehrfachBut) || HabenKtoOK);
    Markiere(F_::HabenKost, HabenKostOK);
    Markiere(F_::SollKto, Gedrueckt(K_::SollMehrfachBut) || SollKtoOK);
    Markiere(F_::SollKost, SollKostOK);
    Markiere(F_::SteuerSchl, SteuerSchlOK);
    MarkiereBetrag(F_::Betrag, BetragOK);
    MarkiereBetrag(F_::Steuer, SteuerOK);
    Markiere(F_::Leistung, LeistungOK);
    Markiere(F_::Objekt, ObjektOK);
    Markiere(F_::Einheit, EinheitOK);
    // The occupancy belongs to the personal account, or else to the service: the field that names it
    // shows the failure, over what its own row showed.
    if (!NutzerOK) {
        if (Utf8::Length(Text(F_::SollKto)) == 5)
            Markiere(F_::SollKto, false);
        else if (Utf8::Length(Text(F_::HabenKto)) == 5)
            Markiere(F_::HabenKto, false);
        else
            Markiere(F_::Leistung, false);
    }
    Markiere(F_::DatumVon, DatumVonOK);
    Markiere(F_::DatumBis, DatumBisOK);
    MarkiereBetrag(F_::Anzahl, AnzahlOK);
    Markiere(F_::Text, TextOK);
    DimAusgleich();
}

void BookingEntryForm::Aktualisiere() {
    auto halt = TextAenderung.Setze();
    Debug::SchreibeDebug("Aktualisiere Buchen");
    for (Menue m :
         {M_::HabenKtoPop, M_::HabenPersPop, M_::HabenKostPop, M_::SollKtoPop, M_::SollPersPop, M_::SollKostPop})
        Baue(m, "");
    if (SplittModus())
        for (Menue m : {M_::SplittKtoPop, M_::SplittPersPop, M_::SplittKostPop})
            Baue(m, "");
    if (MehrfachModus())
        modi_.MehrfachErstelleListe();
    DimLeistung();
    if (Aktiv(F_::Objekt))
        Baue(M_::ObjektPop, "");
    if (Aktiv(F_::Einheit))
        Baue(M_::EinheitPop, "", Text(F_::Objekt));
    DimKostStell();
    DimSteuerSchl();
    A(A_::JahrText).text = std::to_string(GlobaleDaten::BuchungsJahr);
    if (!Aktiv(F_::BelegNummer) && GlobaleDaten::Datenbank)
        SetzeText(F_::BelegNummer, DialogHilfsroutinen::ProposeNextVoucherNumber());
    BelegDatumTesten();
    BetragOK = BetragTesten(F_::Betrag, F_::Steuer, Steuersatz);
    KontenTesten();
    MonatTesten();
    SteuerSchlTesten(HauptSteuer());
    SteuerOK = SteuerTesten(F_::Steuer);
    BerechneSteuer(F_::Betrag, F_::Steuer, Steuersatz);
    ObjektTesten();
    EinheitTesten();
    NutzerTesten();
    // The service enabling above knows nothing of the modes: a mode keeps the service block off and the
    // other mode buttons disabled.
    if (SplittModus() || MehrfachModus()) {
        SetzeLeistung(false, false, false, false, false, false, false);
        modi_.DimErweitert(*this);
    }
    DimOK();
    Debug::SchreibeDebug("Aktualisiere Buchen Ende");
}

void BookingEntryForm::DialogLoeschen() {
    const auto leeren = [this](int box, std::initializer_list<Feld> felder, std::initializer_list<Anzeige> anzeigen) {
        if (Zeile(box).gedrueckt)
            return;
        for (Feld f : felder)
            SetzeText(f, "");
        for (Anzeige a : anzeigen)
            A(a).text.clear();
    };
    if (!Zeile(0).gedrueckt && Aktiv(F_::BelegNummer))
        SetzeText(F_::BelegNummer, "");
    if (!Zeile(1).gedrueckt && Aktiv(F_::BelegDatum))
        SetzeText(F_::BelegDatum, "");
    leeren(2, {F_::SollKto}, {A_::SollKtoAus});
    leeren(3, {F_::SollKost}, {A_::SollKostAus});
    leeren(4, {F_::HabenKto}, {A_::HabenKtoAus});
    leeren(5, {F_::HabenKost}, {A_::HabenKostAus});
    // There is no box for the tax key: every entry chooses its own.
    SetzeText(F_::SteuerSchl, "");
    A(A_::SteuerSchlAus).text.clear();
    SetzeText(F_::Steuer, "");
    leeren(7, {F_::Betrag, F_::Steuer}, {});
    if (!Zeile(8).gedrueckt) {
        SetzeText(F_::Leistung, "");
        A(A_::LeistungAus).text.clear();
        DimLeistung();
    }
    leeren(9, {F_::DatumVon, F_::DatumBis}, {});
    leeren(10, {F_::Anzahl}, {});
    leeren(11, {F_::Text}, {});
    for (std::string* s : {&BetragFormel, &SteuerFormel, &AnzahlFormel, &AnhangPfadAbsolut, &AnhangPfadShell})
        s->clear();
    K(K_::Anhang).gedrueckt = false;
    K(K_::InitialWertCheck).gedrueckt = false;

    BelegDatumTesten();
    BetragOK = BetragTesten(F_::Betrag, F_::Steuer, Steuersatz);
    KontenTesten();
    MonatTesten();
    SteuerSchlTesten(HauptSteuer());
    SteuerOK = SteuerTesten(F_::Steuer);
    BerechneSteuer(F_::Betrag, F_::Steuer, Steuersatz);

    for (Menue m :
         {M_::SollKtoPop, M_::HabenKtoPop, M_::SollPersPop, M_::HabenPersPop, M_::SollKostPop, M_::HabenKostPop,
          M_::SteuerSchlPop, M_::LeistungKostenPop, M_::LeistungZaehlerPop, M_::LeistungZahlungPop, M_::ObjektPop})
        Baue(m, "");
    Baue(M_::EinheitPop, "", Text(F_::Objekt));

    modi_.DimErweitert(*this);
    DimOK();
    if (Aktiv(F_::BelegNummer))
        Fokus(F_::BelegNummer);
    else if (Aktiv(F_::BelegDatum))
        Fokus(F_::BelegDatum);
    else
        Fokus(F_::SollKto);
}

bool BookingEntryForm::OK_Action() {
    // OK posts only what the gate let through; a press that reaches a disabled button does nothing.
    if (!K(K_::OK).aktiv)
        return false;
    if (!buchung_.Buche(*this))
        return false;
    DialogLoeschen();
    return true;
}

// --- Voucher header -------------------------------------------------------------------------------------

void BookingEntryForm::Monat_Open() {
    SetzeText(F_::Monat, StringUtils::Tag2Text(Date::Now().Month));
    Fokus(F_::Monat);
}

void BookingEntryForm::Punkt_Open() {
    const bool kalenderJahr = !GlobaleDaten::VorEin || GlobaleDaten::VorEin->GetWechselMonat() == 0;
    A(A_::Punkt).text = kalenderJahr ? "." : "";
}

void BookingEntryForm::JahrText_Open() {
    const bool kalenderJahr = !GlobaleDaten::VorEin || GlobaleDaten::VorEin->GetWechselMonat() == 0;
    A(A_::JahrText).text = kalenderJahr ? std::to_string(GlobaleDaten::BuchungsJahr) : "";
}

void BookingEntryForm::BelegNummer_Open() {
    // Only a proposal: the number is drawn under the number lock when the booking is posted, so nothing
    // is held while the user types.
    if (GlobaleDaten::Datenbank)
        SetzeText(F_::BelegNummer, DialogHilfsroutinen::ProposeNextVoucherNumber());
    const bool automatisch = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetAutoBelegNummer();
    A(A_::BelegNummerText).aktiv = !automatisch;
    F(F_::BelegNummer).aktiv = !automatisch;
    if (!automatisch)
        Auftrage({Auftrag::Art::Markieren, F_::BelegNummer, {}});
}

void BookingEntryForm::BelegDatum_Open() {
    SetzeText(F_::BelegDatum, StringUtils::Date2Text(Date::Now()));
    const bool automatisch = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetAutoBelegDatum();
    A(A_::BelegDatumText).aktiv = !automatisch;
    F(F_::BelegDatum).aktiv = !automatisch;
    K(K_::BelegdatumKalender).aktiv = !automatisch;
    if (!automatisch)
        Auftrage({Auftrag::Art::Markieren, F_::BelegDatum, {}});
}

void BookingEntryForm::Monat_TextChange() {
    MonatTesten();
    DimOK();
}

void BookingEntryForm::BelegDatum_TextChange() {
    BelegDatumTesten();
    DimOK();
}

void BookingEntryForm::BelegDatum_LostFocus() {
    SetzeText(F_::BelegDatum, StringUtils::DatumTrennKorrekt(Text(F_::BelegDatum)));
}

std::optional<BookingEntryForm::Feld> BookingEntryForm::BelegDatum_GotFocus() const {
    if (Aktiv(F_::BelegDatum))
        return std::nullopt;
    if (Aktiv(F_::SollKto))
        return F_::SollKto;
    if (Aktiv(F_::SollKost))
        return F_::SollKost;
    return F_::HabenKto;
}

void BookingEntryForm::BelegDatumTesten() {
    auto halt = TextAenderung.Setze();
    std::optional<Date> datum;
    BelegDatumOK = !Text(F_::BelegDatum).empty() && ZeitUtils::ParseDatum(Text(F_::BelegDatum), datum);
}

void BookingEntryForm::MonatTesten() {
    auto halt = TextAenderung.Setze();
    const std::int64_t v = StringUtils::Val(Text(F_::Monat));
    const std::int64_t m = ZeitUtils::Rel2AbsBuchungsmonat(v);
    if (m < 1 || m > 12)
        MonatOK = false;
    else
        // The lock closes accounting years: the month belongs to the year the window books in.
        MonatOK = !(GlobaleDaten::VorEin && GlobaleDaten::VorEin->IsSperrZeitraum(m, GlobaleDaten::BuchungsJahr));
}
