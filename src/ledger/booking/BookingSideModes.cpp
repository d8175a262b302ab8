#include "ledger/booking/BookingSideModes.h"

#include <algorithm>

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/BuchenTexte.h"
#include "ledger/StammdatenSuche.h"
#include "platform/Utf8.h"
#include "ui/FieldRules.h"

namespace Utf8 = platform::Utf8;
using F_ = BookingEntryForm::Feld;
using A_ = BookingEntryForm::Anzeige;
using M_ = BookingEntryForm::Menue;
using K_ = BookingEntryForm::Knopf;

namespace {

bool SplittModus(const BookingEntryForm& f) {
    return f.Gedrueckt(K_::SollSplittBut) || f.Gedrueckt(K_::HabenSplittBut);
}

} // namespace

// --- What the entry form asks ----------------------------------------------------------------------------

bool BookingSideModes::SplittTesteSumme(Form& f) {
    // A split booking without rows would post only the line to the intermediate account and leave that
    // account open: OK stays disabled until the rows add up.
    if (SplittListe.empty()) {
        SplittHideDifferrenz();
        return false;
    }
    std::int64_t differenz = StringUtils::Text2Betrag(f.Text(F_::Betrag));
    if (f.Aktiv(F_::Steuer))
        differenz -= StringUtils::Text2Betrag(f.Text(F_::Steuer));
    for (const auto& z : SplittListe)
        differenz -= StringUtils::Text2Betrag(z.zellen[4]);
    SplittDifferenz.sichtbar = true;
    SplittDifferenz.null = differenz == 0;
    SplittDifferenz.text = StringUtils::Betrag2Text(differenz, true, true);
    return differenz == 0;
}

bool BookingSideModes::SplittListKontenTesten(Form& f) {
    bool ok = true;
    for (auto& z : SplittListe) {
        z.fett = z.zellen[0] == f.Text(F_::SollKto) || z.zellen[0] == f.Text(F_::HabenKto);
        if (z.fett)
            ok = false;
    }
    return ok;
}

void BookingSideModes::SplittHideDifferrenz() {
    SplittDifferenz.sichtbar = false;
}

bool BookingSideModes::GetSplittSteuer(const Form& f) const {
    if (!SplittModus(f))
        return false;
    return std::any_of(SplittListe.begin(), SplittListe.end(),
                       [](const SplittZeile& z) { return !z.zellen[3].empty(); });
}

void BookingSideModes::SplittDimEinfuegen(Form& f) {
    if (!f.K(K_::SollSplittBut).aktiv && !f.K(K_::HabenSplittBut).aktiv)
        return;
    SplittEinfuegenAktiv = f.SplittKtoOK && f.SplittKostOK && f.SplittSteuerSchlOK && f.SplittBetragOK &&
                           f.SplittSteuerOK && f.SplittTextOK;
    f.Markiere(F_::SplittKto, f.SplittKtoOK);
    f.Markiere(F_::SplittKost, f.SplittKostOK);
    f.Markiere(F_::SplittStSchl, f.SplittSteuerSchlOK);
    f.Markiere(F_::SplittText, f.SplittTextOK);
    f.MarkiereBetrag(F_::SplittBetrag, f.SplittBetragOK);
    f.MarkiereBetrag(F_::SplittSteuer, f.SplittSteuerOK);
}

bool BookingSideModes::MehrfachGetSelektiert(const std::string& konto) const {
    bool eine = false;
    for (const auto& z : MehrfachListe) {
        if (!z.angehakt)
            continue;
        if (z.konto == konto)
            return false;
        eine = true;
    }
    return eine;
}

bool BookingSideModes::MehrfachGetSelektiert() const {
    return std::any_of(MehrfachListe.begin(), MehrfachListe.end(), [](const MehrfachZeile& z) { return z.angehakt; });
}

void BookingSideModes::MehrfachErstelleListe() {
    Debug::SchreibeDebug("MehrfachBuchungen");
    MehrfachListe.clear();
    auto rs = DBInterface::DBSelPersKtoKtoText();
    if (!rs) {
        Debug::SchreibeDebug("MehrfachBuchungen Ende");
        return;
    }
    for (; !rs->AtEnd(); rs->MoveNext()) {
        MehrfachZeile z;
        z.konto = StringUtils::PersKto2Text(rs->Int64Value("Konto"));
        z.name = rs->StringValue("KdName");
        if (z.name.empty())
            z.name = rs->StringValue("Textfeld");
        MehrfachListe.push_back(std::move(z));
    }
}

void BookingSideModes::DimErweitert(Form& f) {
    struct SeitenTeile {
        A_ ktoText;
        F_ kto;
        M_ ktoPop, persPop;
        A_ ktoAus;
        int zeileKto;
        A_ kostText;
        F_ kost;
        M_ kostPop;
        A_ kostAus;
        int zeileKost;
    };
    const SeitenTeile soll{A_::SollKtoText,
                           F_::SollKto,
                           M_::SollKtoPop,
                           M_::SollPersPop,
                           A_::SollKtoAus,
                           2,
                           A_::SollKostText,
                           F_::SollKost,
                           M_::SollKostPop,
                           A_::SollKostAus,
                           3};
    const SeitenTeile haben{A_::HabenKtoText,
                            F_::HabenKto,
                            M_::HabenKtoPop,
                            M_::HabenPersPop,
                            A_::HabenKtoAus,
                            4,
                            A_::HabenKostText,
                            F_::HabenKost,
                            M_::HabenKostPop,
                            A_::HabenKostAus,
                            5};
    const auto aus = [&f](const SeitenTeile& s) {
        f.A(s.ktoText).aktiv = false;
        f.SetzeAktiv(s.kto, false);
        f.SetzeText(s.kto, "");
        f.M(s.ktoPop).aktiv = false;
        f.M(s.persPop).aktiv = false;
        f.A(s.ktoAus).aktiv = false;
        f.A(s.ktoAus).text.clear();
        f.Zeile(s.zeileKto).aktiv = false;
        f.A(s.kostText).aktiv = false;
        f.SetzeAktiv(s.kost, false);
        f.SetzeText(s.kost, "");
        f.M(s.kostPop).aktiv = false;
        f.A(s.kostAus).aktiv = false;
        f.A(s.kostAus).text.clear();
        f.Zeile(s.zeileKost).aktiv = false;
    };
    if (f.Gedrueckt(K_::SollSplittBut)) {
        f.K(K_::SollMehrfachBut).aktiv = f.K(K_::HabenMehrfachBut).aktiv = f.K(K_::HabenSplittBut).aktiv = false;
    } else if (f.Gedrueckt(K_::HabenSplittBut)) {
        f.K(K_::SollMehrfachBut).aktiv = f.K(K_::HabenMehrfachBut).aktiv = f.K(K_::SollSplittBut).aktiv = false;
    } else if (f.Gedrueckt(K_::SollMehrfachBut)) {
        aus(soll);
        f.K(K_::HabenMehrfachBut).aktiv = f.K(K_::SollSplittBut).aktiv = f.K(K_::HabenSplittBut).aktiv = false;
    } else if (f.Gedrueckt(K_::HabenMehrfachBut)) {
        aus(haben);
        f.K(K_::SollMehrfachBut).aktiv = f.K(K_::SollSplittBut).aktiv = f.K(K_::HabenSplittBut).aktiv = false;
    } else {
        for (const SeitenTeile* s : {&soll, &haben}) {
            f.A(s->ktoText).aktiv = true;
            f.SetzeAktiv(s->kto, true);
            f.M(s->ktoPop).aktiv = true;
            f.M(s->persPop).aktiv = true;
            f.A(s->ktoAus).aktiv = true;
            f.A(s->kostAus).aktiv = true;
            f.Zeile(s->zeileKto).aktiv = true;
        }
        for (K_ k : {K_::SollSplittBut, K_::HabenSplittBut, K_::SollMehrfachBut, K_::HabenMehrfachBut})
            f.K(k).aktiv = true;
        f.DimKostStell();
    }
}

void BookingSideModes::SplittUmschalten(Form& f, Seite s) {
    const F_ feld = s == Seite::Soll ? F_::SollKto : F_::HabenKto;
    const std::int64_t zwischen = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetZwischenKonto() : 10000;
    const std::string& text = f.Text(feld);
    if (text != StringUtils::Konto2Text(zwischen) || Utf8::Length(text) != 4 || !f.K(K_::OK).aktiv)
        return;
    for (K_ k : {K_::SollSplittBut, K_::HabenSplittBut, K_::SollMehrfachBut, K_::HabenMehrfachBut})
        if (f.Gedrueckt(k))
            return;
    const K_ knopf = s == Seite::Soll ? K_::SollSplittBut : K_::HabenSplittBut;
    f.K(knopf).gedrueckt = true;
    SetzeModus(f, knopf);
}

void BookingSideModes::SplittFeldGeaendert(Form& f, Feld feld) {
    switch (feld) {
    case F_::SplittKto:
    case F_::SplittKost:
        SplittKontenTesten(f);
        break;
    case F_::SplittStSchl:
        f.SteuerSchlTesten(f.SplittSteuerGruppe());
        f.DimSteuerSchl();
        break;
    case F_::SplittBetrag:
        f.SplittBetragOK = f.BetragTesten(F_::SplittBetrag, F_::SplittSteuer, f.SplittSteuerSatz);
        break;
    case F_::SplittSteuer:
        f.SplittSteuerOK = f.SteuerTesten(F_::SplittSteuer);
        f.DimSteuerSchl();
        break;
    case F_::SplittText:
        f.SplittTextOK = f.TextTesten(F_::SplittText);
        break;
    default:
        return;
    }
    SplittDimEinfuegen(f);
}

// --- Modes ---------------------------------------------------------------------------------------------

void BookingSideModes::Modus_Action(Form& f, Knopf knopf) {
    if (!f.K(knopf).aktiv)
        return;
    f.K(knopf).gedrueckt = !f.K(knopf).gedrueckt;
    SetzeModus(f, knopf);
}

void BookingSideModes::SetzeModus(Form& f, Knopf knopf) {
    if (!f.Gedrueckt(knopf)) {
        ErweitertSchliessen();
        f.SetzeLeistung(true, false, false, false, false, false, false);
    } else {
        f.SetzeLeistung(false, false, false, false, false, false, false);
        const bool splitt = knopf == K_::SollSplittBut || knopf == K_::HabenSplittBut;
        ErweitertAnzeigen(f, splitt ? 0 : 1);
        if (splitt) {
            const bool soll = knopf == K_::SollSplittBut;
            SplittKtoText = soll ? BuchenTexte::ResSollKontoDP() : BuchenTexte::ResHabenKontoDP();
            SplittKostText = soll ? BuchenTexte::ResSollKostenStDP() : BuchenTexte::ResHabenKostenStDP();
            const std::string& text = f.Text(F_::Text);
            f.SetzeText(F_::SplittText, text.empty() ? std::string() : text + " (1)");
            const F_ kto = soll ? F_::SollKto : F_::HabenKto;
            if (f.Text(kto).empty()) {
                const std::int64_t zwischen = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetZwischenKonto() : 10000;
                f.SetzeText(kto, StringUtils::Konto2Text(zwischen));
            }
            f.Fokus(F_::SplittKto);
        }
    }
    DimErweitert(f);
    f.KontenTesten();
    f.DimOK();
}

void BookingSideModes::ErweitertAnzeigen(Form& f, int seite) {
    ErweitertSichtbar = true;
    ErweitertSeite = seite;
    if (seite == 0) {
        f.SplittKtoOK = f.SplittKostOK = f.SplittBetragOK = f.SplittTextOK = false;
        f.SplittSteuerOK = f.SplittSteuerSchlOK = true;
        f.SplittSteuerSatz = 0;
        f.SplittBetragFormel.clear();
        f.SplittSteuerFormel.clear();
        f.AltSplittSteuerSchl.clear();
        f.AltSplittKostStell.clear();
        SplittListe.clear();
        SplittAuswahl = -1;
        SplittEntfernenAktiv = false;
        SplittDimKostStell(f);
        SplittDialogLoeschen(f);
        SplittDimEinfuegen(f);
        SplittKontenTesten(f);
        SplittHideDifferrenz();
    } else {
        MehrfachErstelleListe();
        LetztPosition = -1;
    }
}

void BookingSideModes::ErweitertSchliessen() {
    ErweitertSichtbar = false;
    OkVorgabe = false;
}

void BookingSideModes::NachBuchung(Form& f) {
    if (f.Gedrueckt(K_::SollMehrfachBut)) {
        ErweitertSchliessen();
        f.K(K_::SollMehrfachBut).gedrueckt = false;
    } else if (f.Gedrueckt(K_::HabenMehrfachBut)) {
        ErweitertSchliessen();
        f.K(K_::HabenMehrfachBut).gedrueckt = false;
    }
    if (f.Gedrueckt(K_::SollSplittBut)) {
        f.K(K_::SollSplittBut).gedrueckt = false;
        f.K(K_::HabenSplittBut).aktiv = true;
        ErweitertSchliessen();
    }
    if (f.Gedrueckt(K_::HabenSplittBut)) {
        f.K(K_::HabenSplittBut).gedrueckt = false;
        f.K(K_::SollSplittBut).aktiv = true;
        ErweitertSchliessen();
    }
}

std::vector<std::string> BookingSideModes::MehrfachAngehakt() const {
    std::vector<std::string> konten;
    for (const auto& z : MehrfachListe)
        if (z.angehakt)
            konten.push_back(z.konto);
    return konten;
}

// --- Split entry row ----------------------------------------------------------------------------------

void BookingSideModes::SplittKontenTesten(Form& f) {
    auto halt = f.TextAenderung.Setze();
    const std::string& text = f.Text(F_::SplittKto);
    std::optional<std::string> name;
    if (Utf8::Length(text) == 4)
        name = StammdatenSuche::KontoText(text);
    else if (Utf8::Length(text) == 5)
        name = StammdatenSuche::DebitorText(text);
    f.SplittKtoOK = f.SchluesselPruefen(F_::SplittKto, A_::SplittKtoAus, name);
    if (!text.empty() && text == f.Text(F_::HabenKto)) {
        f.Tooltip(F_::SplittKto, BuchenTexte::ResSplittHabenUnterschied());
        f.SplittKtoOK = f.HabenKtoOK = false;
    } else if (!text.empty() && text == f.Text(F_::SollKto)) {
        f.Tooltip(F_::SplittKto, BuchenTexte::ResSplittSollUnterschied());
        f.SplittKtoOK = f.SollKtoOK = false;
    } else {
        f.DimSteuerSchl();
        f.SplittKtoOK = f.SammelKontoTesten(f.SplittKtoOK, F_::SplittKto);
        f.SplittKostOK = f.KostStellTesten(F_::SplittKto, F_::SplittKost, A_::SplittKostAus);
    }
}

void BookingSideModes::SplittDimKostStell(Form& f) {
    auto halt = f.TextAenderung.Setze();
    const bool an =
        (!GlobaleDaten::VorEin || GlobaleDaten::VorEin->GetKostStellEingabe()) && DBInterface::DBAvailKostStell();
    f.SetzeAktiv(F_::SplittKost, an);
    f.M(M_::SplittKostPop).aktiv = an;
    if (an) {
        f.Baue(M_::SplittKostPop, "");
    } else {
        f.SetzeText(F_::SplittKost, "");
        f.A(A_::SplittKostAus).text = "  ";
    }
}

void BookingSideModes::SplittFuegeEin(Form& f) {
    SplittZeile z;
    z.zellen[0] = f.Text(F_::SplittKto);
    z.zellen[1] = f.A(A_::SplittKtoAus).text;
    z.zellen[2] = f.Aktiv(F_::SplittKost) ? f.Text(F_::SplittKost) : std::string();
    z.zellen[3] = f.Aktiv(F_::SplittStSchl) ? f.Text(F_::SplittStSchl) : std::string();
    z.zellen[4] = StringUtils::Betrag2Text(StringUtils::Text2Betrag(f.Text(F_::SplittBetrag)), true, true);
    z.zellen[5] = f.Aktiv(F_::SplittSteuer) ? f.Text(F_::SplittSteuer) : std::string();
    z.zellen[6] = f.Text(F_::SplittText);
    SplittListe.push_back(std::move(z));
    f.DimOK();
    SplittDimEinfuegen(f);
    SplittDialogLoeschen(f);
}

void BookingSideModes::SplittDialogLoeschen(Form& f) {
    for (F_ feld : {F_::SplittKto, F_::SplittKost, F_::SplittStSchl, F_::SplittBetrag, F_::SplittSteuer})
        f.SetzeText(feld, "");
    const std::string text = f.Text(F_::SplittText);
    const auto auf = text.rfind('(');
    if (!text.empty() && text.back() == ')' && auf != std::string::npos) {
        const std::string zahl = text.substr(auf + 1, text.size() - auf - 2);
        f.SetzeText(F_::SplittText, text.substr(0, auf + 1) + std::to_string(StringUtils::Val(zahl) + 1) + ")");
    } else {
        f.SetzeText(F_::SplittText, "");
    }
    f.Fokus(F_::SplittKto);
}

void BookingSideModes::SplittDimEntfernen() {
    SplittEntfernenAktiv = SplittAuswahl >= 0 && SplittAuswahl < static_cast<int>(SplittListe.size());
}

void BookingSideModes::SplittKto_LostFocus(Form& f) {
    const std::string text = f.Text(F_::SplittKto);
    f.Baue(M_::SplittKtoPop, text);
    f.Baue(M_::SplittPersPop, text);
    const std::string kandidat = FieldRules::AccountCandidate(text);
    if (!kandidat.empty() && DBInterface::DBAvailKontenKonto(StringUtils::Text2Konto(kandidat)))
        f.SetzeText(F_::SplittKto, kandidat);
    f.KontenTesten();
    f.SetzeSteuerSchlKostStell(F_::SplittKto, F_::SplittKost, f.AltSplittKostStell, f.SplittSteuerGruppe(),
                               f.AltSplittSteuerSchl);
    SplittDimEinfuegen(f);
}

void BookingSideModes::SplittKost_LostFocus(Form& f) {
    f.Baue(M_::SplittKostPop, f.Text(F_::SplittKost));
}

void BookingSideModes::SplittStSchl_LostFocus(Form& f) {
    f.Baue(M_::SplittStSchlPop, f.Text(F_::SplittStSchl));
}

void BookingSideModes::SplittBetrag_GotFocus(Form& f) {
    if (!f.SplittBetragFormel.empty())
        f.SetzeText(F_::SplittBetrag, f.SplittBetragFormel);
}

void BookingSideModes::SplittBetrag_LostFocus(Form& f) {
    if (!FormelParser::IsFormel(f.Text(F_::SplittBetrag)))
        return;
    f.FormelVerlassen(F_::SplittBetrag, f.SplittBetragFormel, true);
    if (f.Text(F_::SplittBetrag) == Resourcen::ResFehler())
        return;
    f.SplittBetragOK = f.BetragTesten(F_::SplittBetrag, F_::SplittSteuer, f.SplittSteuerSatz);
    SplittDimEinfuegen(f);
}

void BookingSideModes::SplittSteuer_GotFocus(Form& f) {
    if (!f.SplittSteuerFormel.empty())
        f.SetzeText(F_::SplittSteuer, f.SplittSteuerFormel);
}

void BookingSideModes::SplittSteuer_LostFocus(Form& f) {
    if (!FormelParser::IsFormel(f.Text(F_::SplittSteuer)))
        return;
    f.FormelVerlassen(F_::SplittSteuer, f.SplittSteuerFormel, true);
    if (f.Text(F_::SplittSteuer) == Resourcen::ResFehler())
        return;
    f.SplittSteuerOK = f.SteuerTesten(F_::SplittSteuer);
    SplittDimEinfuegen(f);
}

void BookingSideModes::SplittPop_Action(Form& f, Menue m, int index) {
    std::size_t laenge = 4;
    F_ feld = F_::SplittKto;
    switch (m) {
    case M_::SplittKtoPop:
        break;
    case M_::SplittPersPop:
        laenge = 5;
        break;
    case M_::SplittKostPop:
        feld = F_::SplittKost;
        laenge = static_cast<std::size_t>(
            std::max<std::int64_t>(0, GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3));
        break;
    case M_::SplittStSchlPop:
        feld = F_::SplittStSchl;
        break;
    default:
        return;
    }
    const auto wahl = f.MenueWahl(m, index, laenge);
    if (!wahl)
        return;
    f.SetzeText(feld, *wahl);
    if (m == M_::SplittKostPop) {
        f.SchluesselPruefen(F_::SplittKost, A_::SplittKostAus, StammdatenSuche::KostStellText(f.Text(F_::SplittKost)));
        SplittKontenTesten(f);
    } else if (m == M_::SplittStSchlPop) {
        f.SteuerSchlTesten(f.SplittSteuerGruppe());
        f.KontenTesten();
        f.DimSteuerSchl();
    } else {
        SplittKontenTesten(f);
    }
    SplittDimEinfuegen(f);
    f.Fokus(feld);
}

void BookingSideModes::SplittEinfuegen_Action(Form& f) {
    if (!SplittEinfuegenAktiv)
        return;
    f.SplittBetragFormel.clear();
    SplittFuegeEin(f);
    f.DimSteuerSchl();
}

bool BookingSideModes::SplittText_Return(Form& f) {
    if (!SplittEinfuegenAktiv)
        return false;
    f.SplittBetragFormel.clear();
    SplittFuegeEin(f);
    return true;
}

void BookingSideModes::SplittEntfernen_Action(Form& f) {
    if (SplittAuswahl < 0 || SplittAuswahl >= static_cast<int>(SplittListe.size()))
        return;
    SplittListe.erase(SplittListe.begin() + SplittAuswahl);
    SplittAuswahl = -1;
    SplittDimEntfernen();
    f.DimSteuerSchl();
    f.DimOK();
}

void BookingSideModes::SplittListe_Change(int zeile) {
    SplittAuswahl = zeile;
    SplittDimEntfernen();
}

void BookingSideModes::SplittKto_GotFocus(const Form& f) {
    OkVorgabe = !SplittListe.empty() && f.K(K_::OK).aktiv;
}

bool BookingSideModes::SplittKto_Return(const Form& f) const {
    return !SplittListe.empty() && f.K(K_::OK).aktiv && OkVorgabe;
}

// --- Checklist ----------------------------------------------------------------------------------------

void BookingSideModes::MehrfachListe_CellClick(Form& f, int zeile, bool shift, bool leser) {
    if (leser || zeile < 0 || zeile >= static_cast<int>(MehrfachListe.size()))
        return;
    const int anker = LetztPosition;
    if (shift && anker >= 0 && anker < static_cast<int>(MehrfachListe.size())) {
        const bool wert = MehrfachListe[static_cast<std::size_t>(anker)].angehakt;
        for (int i = std::min(anker, zeile); i <= std::max(anker, zeile); ++i)
            MehrfachListe[static_cast<std::size_t>(i)].angehakt = wert;
    } else {
        // Without an anchor a Shift-click is a plain click.
        auto& z = MehrfachListe[static_cast<std::size_t>(zeile)];
        z.angehakt = !z.angehakt;
        LetztPosition = zeile;
    }
    f.KontenTesten();
    f.DimOK();
}

void BookingSideModes::MehrfachSetzeKonto(const std::string& konto) {
    for (auto& z : MehrfachListe)
        if (z.konto == konto)
            z.angehakt = true;
}
