// The debit and credit accounts and cost centres: the account check, the collective-account and split
// rules, the cost-centre check and switch, and the proposals an account makes.

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/BuchenTexte.h"
#include "ledger/StammdatenSuche.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "ui/FieldRules.h"

namespace Utf8 = platform::Utf8;
using F_ = BookingEntryForm::Feld;
using A_ = BookingEntryForm::Anzeige;
using M_ = BookingEntryForm::Menue;
using K_ = BookingEntryForm::Knopf;

namespace {

// The value of "no cost centre"; every proposal above the last real number proposes nothing.
constexpr std::int64_t kHoechsteKostStelle = 999999999;

struct Teile {
    F_ kto, kost;
    M_ ktoPop, persPop, kostPop;
    A_ ktoAus, kostAus, kostText;
    int zeileKost;
};

Teile TeileVon(BookingEntryForm::Seite s) {
    if (s == BookingEntryForm::Seite::Soll)
        return {F_::SollKto,     F_::SollKost,     M_::SollKtoPop,
                M_::SollPersPop, M_::SollKostPop,  A_::SollKtoAus,
                A_::SollKostAus, A_::SollKostText, 3};
    return {F_::HabenKto,     F_::HabenKost,     M_::HabenKtoPop,
            M_::HabenPersPop, M_::HabenKostPop,  A_::HabenKtoAus,
            A_::HabenKostAus, A_::HabenKostText, 5};
}

std::int64_t Laenge(const std::string& text) {
    return Utf8::Length(text);
}

std::string DatenbankFehler() {
    return GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
}

} // namespace

bool BookingEntryForm::KontoPruefen(Feld konto, Anzeige aus) {
    const std::string& text = Text(konto);
    std::optional<std::string> name;
    if (Laenge(text) == 4)
        name = StammdatenSuche::KontoText(text);
    else if (Laenge(text) == 5)
        name = StammdatenSuche::DebitorText(text);
    return SchluesselPruefen(konto, aus, name);
}

// --- Handlers -----------------------------------------------------------------------------------------

void BookingEntryForm::KtoPop_Open(Seite s) {
    Baue(TeileVon(s).ktoPop, "");
}

void BookingEntryForm::PersPop_Open(Seite s) {
    Baue(TeileVon(s).persPop, "");
}

void BookingEntryForm::Kto_TextChange(Seite) {
    KontenTesten();
    DimOK();
}

void BookingEntryForm::Kto_LostFocus(Seite s) {
    const Teile t = TeileVon(s);
    Baue(t.ktoPop, Text(t.kto));
    Baue(t.persPop, Text(t.kto));
    const std::string kandidat = FieldRules::AccountCandidate(Text(t.kto));
    if (!kandidat.empty() && DBInterface::DBAvailKontenKonto(StringUtils::Text2Konto(kandidat)))
        SetzeText(t.kto, kandidat);
    KontenTesten();
    modi_.SplittUmschalten(*this, s);
    SetzeSteuerSchlKostStell(t.kto, t.kost, s == Seite::Soll ? AltSollKostSt : AltHabenKostSt, HauptSteuer(),
                             AltSteuerSchl);
    DimOK();
}

void BookingEntryForm::KtoPop_MouseDown(Seite s) {
    const Teile t = TeileVon(s);
    Baue(t.ktoPop, Text(t.kto));
}

void BookingEntryForm::PersPop_MouseDown(Seite s) {
    const Teile t = TeileVon(s);
    Baue(t.persPop, Text(t.kto));
}

void BookingEntryForm::KtoPop_Action(Seite s, int index) {
    const Teile t = TeileVon(s);
    const auto konto = MenueWahl(t.ktoPop, index, 4);
    if (!konto)
        return;
    SetzeText(t.kto, *konto);
    KontenTesten();
    DimOK();
    Fokus(t.kto);
}

void BookingEntryForm::PersPop_Action(Seite s, int index) {
    const Teile t = TeileVon(s);
    const auto konto = MenueWahl(t.persPop, index, 5);
    if (!konto)
        return;
    SetzeText(t.kto, *konto);
    KontenTesten();
    DimOK();
    Fokus(t.kto);
}

void BookingEntryForm::Kost_TextChange(Seite) {
    KontenTesten();
    DimOK();
}

void BookingEntryForm::Kost_LostFocus(Seite s) {
    const Teile t = TeileVon(s);
    Baue(t.kostPop, Text(t.kost));
    SetzeKstSt2Objekt();
}

void BookingEntryForm::KostPop_MouseDown(Seite s) {
    const Teile t = TeileVon(s);
    Baue(t.kostPop, Text(t.kost));
}

void BookingEntryForm::KostPop_Action(Seite s, int index) {
    const Teile t = TeileVon(s);
    // The field takes as many characters as the client's cost centres have digits.
    const auto kost = MenueWahl(t.kostPop, index, static_cast<std::size_t>(std::max(0, F(t.kost).maxLaenge)));
    if (!kost)
        return;
    SetzeText(t.kost, *kost);
    SchluesselPruefen(t.kost, t.kostAus, StammdatenSuche::KostStellText(Text(t.kost)));
    KontenTesten();
    DimOK();
    Fokus(t.kost);
}

// --- Checks -------------------------------------------------------------------------------------------

void BookingEntryForm::KontenTesten() {
    auto halt = TextAenderung.Setze();
    if (Gedrueckt(K_::SollMehrfachBut))
        SollKtoOK = modi_.MehrfachGetSelektiert(Text(F_::HabenKto));
    else
        SollKtoOK = KontoPruefen(F_::SollKto, A_::SollKtoAus);
    if (Gedrueckt(K_::HabenMehrfachBut))
        HabenKtoOK = modi_.MehrfachGetSelektiert(Text(F_::SollKto));
    else
        HabenKtoOK = KontoPruefen(F_::HabenKto, A_::HabenKtoAus);

    if (!Text(F_::HabenKto).empty() && Text(F_::HabenKto) == Text(F_::SollKto)) {
        Tooltip(F_::HabenKto, BuchenTexte::ResSollHabenUnterschied());
        SollKtoOK = HabenKtoOK = false;
        return;
    }
    SollKtoOK = SammelKontoTesten(SollKtoOK, F_::SollKto);
    HabenKtoOK = SammelKontoTesten(HabenKtoOK, F_::HabenKto);
    SollKostOK = Gedrueckt(K_::SollSplittBut) || KostStellTesten(F_::SollKto, F_::SollKost, A_::SollKostAus);
    HabenKostOK = Gedrueckt(K_::HabenSplittBut) || KostStellTesten(F_::HabenKto, F_::HabenKost, A_::HabenKostAus);
    SplitKontoTesten();
    NutzerTesten();
    DimSteuerSchl();
}

bool BookingEntryForm::SammelKontoTesten(bool bisher, Feld konto) {
    if (!bisher || Laenge(Text(konto)) != 4)
        return bisher;
    const auto sammel = DBInterface::DBReferenziertKonto(DBInterface::KontoReferenz::PersKtoSachKto,
                                                         StringUtils::Text2Konto(Text(konto)));
    // Whether the account collects personal accounts cannot be told: it is not let through unchecked.
    if (!sammel) {
        Auftrage({Auftrag::Art::DatenbankMeldung, konto, DatenbankFehler()});
        return false;
    }
    if (*sammel) {
        Tooltip(konto, BuchenTexte::ResKontoSammelPers());
        return false;
    }
    return true;
}

void BookingEntryForm::SplitKontoTesten() {
    const struct {
        K_ splitt;
        F_ kto;
        bool& ktoOK;
        bool kostOK;
    } seiten[] = {{K_::SollSplittBut, F_::SollKto, SollKtoOK, SollKostOK},
                  {K_::HabenSplittBut, F_::HabenKto, HabenKtoOK, HabenKostOK}};
    for (const auto& s : seiten) {
        if (!Gedrueckt(s.splitt) || Laenge(Text(s.kto)) != 5)
            continue;
        if (s.ktoOK && s.kostOK)
            Tooltip(s.kto, BuchenTexte::ResSplittKeinPers());
        s.ktoOK = false;
        return;
    }
}

void BookingEntryForm::SetzeSteuerSchlKostStell(Feld konto, Feld kost, std::string& altKost, SteuerGruppe gruppe,
                                                std::string& altSteuerSchl) {
    if (Text(konto).empty())
        return;
    auto rs = DBInterface::DBSelKontenKonto(StringUtils::Text2Konto(Text(konto)));
    if (!rs || rs->AtEnd())
        return;
    const std::string steuer = rs->StringValue("Steuervorschlag");
    const std::int64_t kostSt =
        rs->IsNull("KstStVorschlag") ? kHoechsteKostStelle + 1 : rs->Int64Value("KstStVorschlag");
    if (Aktiv(gruppe.schluessel) && (Text(gruppe.schluessel).empty() || Text(gruppe.schluessel) == altSteuerSchl) &&
        !steuer.empty()) {
        SetzeText(gruppe.schluessel, steuer);
        SteuerSchlTesten(gruppe);
        KontenTesten();
        altSteuerSchl = Text(gruppe.schluessel);
    }
    if (Aktiv(kost) && (Text(kost).empty() || Text(kost) == altKost) && kostSt <= kHoechsteKostStelle) {
        const std::string text = StringUtils::KostStell2Text(kostSt);
        SetzeText(kost, text);
        altKost = text;
    }
}

bool BookingEntryForm::KostStellTesten(Feld konto, Feld kost, Anzeige kostAus) {
    if (!Aktiv(kost))
        return true;
    if (!Text(kost).empty()) {
        if (!SchluesselPruefen(kost, kostAus, StammdatenSuche::KostStellText(Text(kost))))
            return false;
        if (Laenge(Text(konto)) == 5) {
            Tooltip(kost, BuchenTexte::ResBuchKostPers());
            return false;
        }
        return true;
    }
    A(kostAus).text.clear();
    // A personal account takes no cost centre, and an asset account needs none.
    if (Laenge(Text(konto)) == 5)
        return true;
    if (Laenge(Text(konto)) == 4) {
        auto rs = DBInterface::DBSelKontenKonto(StringUtils::Text2Konto(Text(konto)));
        if (rs && !rs->AtEnd() && rs->Int64Value("AuswerteArt") == 1)
            return true;
    }
    return !(GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetKostStellPflicht());
}

void BookingEntryForm::DimKostStell() {
    auto halt = TextAenderung.Setze();
    const bool an =
        (!GlobaleDaten::VorEin || GlobaleDaten::VorEin->GetKostStellEingabe()) && DBInterface::DBAvailKostStell();
    for (Seite s : {Seite::Soll, Seite::Haben}) {
        const Teile t = TeileVon(s);
        A(t.kostText).aktiv = an;
        F(t.kost).aktiv = an;
        M(t.kostPop).aktiv = an;
        Zeile(t.zeileKost).aktiv = an;
        if (an) {
            Baue(t.kostPop, "");
        } else {
            SetzeText(t.kost, "");
            A(t.kostAus).text.clear();
            Zeile(t.zeileKost).gedrueckt = false;
        }
    }
    if (an) {
        SollKostOK = KostStellTesten(F_::SollKto, F_::SollKost, A_::SollKostAus);
        HabenKostOK = KostStellTesten(F_::HabenKto, F_::HabenKost, A_::HabenKostAus);
    } else {
        HabenKostOK = SollKostOK = true;
    }
}

void BookingEntryForm::SetzeKstSt2Objekt() {
    if (TextAenderung.Gesetzt())
        return;
    if (!Aktiv(F_::SollKost) || !Aktiv(F_::HabenKost) || !SollKostOK || !HabenKostOK)
        return;
    for (Feld kost : {F_::SollKost, F_::HabenKost}) {
        if (Text(kost).empty() || !Aktiv(F_::Objekt) || !Text(F_::Objekt).empty())
            continue;
        const std::int64_t nummer = StringUtils::Text2Objekt(Text(kost));
        if (!DBInterface::DBAvailObjekteNummer(nummer))
            continue;
        // The property field shows the property's own number (three digits), also where cost centres
        // have more or fewer digits.
        SetzeText(F_::Objekt, StringUtils::Objekt2Text(nummer));
        ObjektTesten();
    }
}
