// Amount, tax and tax key, the booking text with its menus, and the attachment.

#include "core/DBInterfaceStammdaten.h"
#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TaxAmount.h"
#include "core/Voreinstellungen.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/DokuControl.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace Utf8 = platform::Utf8;
using F_ = BookingEntryForm::Feld;
using A_ = BookingEntryForm::Anzeige;
using M_ = BookingEntryForm::Menue;
using K_ = BookingEntryForm::Knopf;

namespace {

constexpr const char* kBuchungsText = "BuchungsText";

} // namespace

// --- Amount and tax -------------------------------------------------------------------------------------

bool BookingEntryForm::BetragTesten(Feld betrag, Feld steuer, std::int64_t satz) {
    auto halt = TextAenderung.Setze();
    const bool ok = StringUtils::IstBetrag(Text(betrag), true, true);
    // The tax follows every change of the amount, whether the amount is valid or not.
    BerechneSteuer(betrag, steuer, satz);
    return ok;
}

bool BookingEntryForm::SteuerTesten(Feld steuer) const {
    return StringUtils::IstBetrag(Text(steuer), false, false);
}

void BookingEntryForm::BerechneSteuer(Feld betrag, Feld steuer, std::int64_t satz) {
    if (satz == 0) {
        SetzeText(steuer, "");
        return;
    }
    const auto betragSteuer = TaxAmount::FromGross(StringUtils::Text2Betrag(Text(betrag)), satz);
    // A rate that leaves no net amount (100 % off or below) gives no tax that could be posted.
    SetzeText(steuer, betragSteuer ? StringUtils::Betrag2Text(*betragSteuer, false, false) : Resourcen::ResFehler());
}

void BookingEntryForm::FormelVerlassen(Feld f, std::string& formel, bool betrag) {
    if (!FormelParser::IsFormel(Text(f)))
        return;
    Auftrage({Auftrag::Art::Anfang, f, {}});
    formel = Text(f);
    std::string fehler;
    const std::string wert =
        betrag ? FormelParser::ParseFormelBetrag(formel, fehler) : FormelParser::ParseFormelDouble(formel, fehler);
    // The evaluator counts a missing operand as 0, so a formula of operators alone would come out as 0:
    // without a single number it is no amount or quantity at all.
    if (formel.find_first_of("0123456789") == std::string::npos)
        fehler = Resourcen::ResFehler();
    if (!fehler.empty()) {
        // The formula stays stored: the next focus shows it again for correction.
        SetzeText(f, Resourcen::ResFehler());
        return;
    }
    SetzeText(f, wert);
}

void BookingEntryForm::Betrag_GotFocus() {
    if (!BetragFormel.empty())
        SetzeText(F_::Betrag, BetragFormel);
}

void BookingEntryForm::Betrag_LostFocus() {
    if (!FormelParser::IsFormel(Text(F_::Betrag)))
        return;
    FormelVerlassen(F_::Betrag, BetragFormel, true);
    if (Text(F_::Betrag) == Resourcen::ResFehler())
        return;
    BetragOK = BetragTesten(F_::Betrag, F_::Steuer, Steuersatz);
    DimOK();
}

void BookingEntryForm::Betrag_TextChange() {
    BetragOK = BetragTesten(F_::Betrag, F_::Steuer, Steuersatz);
    DimOK();
}

void BookingEntryForm::Steuer_GotFocus() {
    if (!SteuerFormel.empty())
        SetzeText(F_::Steuer, SteuerFormel);
}

void BookingEntryForm::Steuer_LostFocus() {
    if (!FormelParser::IsFormel(Text(F_::Steuer)))
        return;
    FormelVerlassen(F_::Steuer, SteuerFormel, true);
    if (Text(F_::Steuer) == Resourcen::ResFehler())
        return;
    SteuerOK = SteuerTesten(F_::Steuer);
    DimOK();
}

void BookingEntryForm::Steuer_TextChange() {
    SteuerOK = SteuerTesten(F_::Steuer);
    DimOK();
}

// --- Tax key --------------------------------------------------------------------------------------------

void BookingEntryForm::SteuerSchlTesten(SteuerGruppe g) {
    auto halt = TextAenderung.Setze();
    const std::string& schluessel = Text(g.schluessel);
    if (!schluessel.empty() && Aktiv(g.schluessel)) {
        auto rs = DBInterface::DBSelSteuerSchluessel(schluessel);
        if (rs && !rs->AtEnd()) {
            *g.ok = true;
            A(g.aus).text = rs->StringValue("Textfeld");
            *g.satz = rs->Int64Value("Steuersatz");
        } else {
            // A key the client does not have (any more) carries no rate: the tax is emptied, not left at
            // the rate of the key before.
            if (!rs)
                Auftrage({Auftrag::Art::DatenbankMeldung, g.schluessel,
                          GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string()});
            *g.ok = false;
            A(g.aus).text.assign(1, ' ');
            *g.satz = 0;
        }
    } else {
        *g.ok = true;
        A(g.aus).text.clear();
        *g.satz = 0;
    }
    BerechneSteuer(g.betrag, g.steuer, *g.satz);
}

void BookingEntryForm::SteuerSchl_TextChange() {
    SteuerSchlTesten(HauptSteuer());
    DimSteuerSchl();
    KontenTesten();
    DimOK();
}

void BookingEntryForm::SteuerSchl_LostFocus() {
    Baue(M_::SteuerSchlPop, Text(F_::SteuerSchl));
}

void BookingEntryForm::SteuerSchlPop_Open() {
    DimSteuerSchl();
    if (M(M_::SteuerSchlPop).aktiv)
        Baue(M_::SteuerSchlPop, Text(F_::SteuerSchl));
}

void BookingEntryForm::SteuerSchlPop_MouseDown() {
    Baue(M_::SteuerSchlPop, Text(F_::SteuerSchl));
}

void BookingEntryForm::SteuerSchlPop_Action(int index) {
    const auto schluessel = MenueWahl(M_::SteuerSchlPop, index, static_cast<std::size_t>(F(F_::SteuerSchl).maxLaenge));
    if (!schluessel)
        return;
    SetzeText(F_::SteuerSchl, *schluessel);
    SteuerSchlTesten(HauptSteuer());
    KontenTesten();
    DimOK();
    Fokus(F_::SteuerSchl);
}

void BookingEntryForm::DimSteuerSchl() {
    auto halt = TextAenderung.Setze();
    const auto personenkonto = [this](Feld f) { return Utf8::Length(Text(f)) == 5; };
    bool haupt = true, splitt = true;
    if ((GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetSteuerEingabe()) || !DBInterface::DBAvailSteuer())
        haupt = splitt = false;
    else if (personenkonto(F_::SollKto) && personenkonto(F_::HabenKto))
        haupt = splitt = false;
    else if (Gedrueckt(K_::SollSplittBut) && personenkonto(F_::SplittKto))
        haupt = splitt = false;
    else if (modi_.GetSplittSteuer(*this))
        haupt = false;
    else if (SplittModus() && personenkonto(F_::SplittKto))
        haupt = splitt = false;
    else if (SplittModus() && (!Text(F_::SplittStSchl).empty() || !Text(F_::SplittSteuer).empty()))
        haupt = false;
    else if (!Text(F_::SteuerSchl).empty() || !Text(F_::Steuer).empty())
        splitt = false;
    DimSteuerSchl(haupt, splitt);
}

void BookingEntryForm::DimSteuerSchl(bool haupt, bool splitt) {
    struct Gruppe {
        A_ schlText;
        F_ schl;
        A_ schlAus;
        M_ pop;
        A_ steuerText;
        F_ steuer;
        A_ waehrung;
    };
    const auto schalte = [this](const Gruppe& g, bool an) {
        A(g.schlText).aktiv = an;
        F(g.schl).aktiv = an;
        if (!an)
            SetzeText(g.schl, "");
        A(g.schlAus).aktiv = an;
        if (!an)
            A(g.schlAus).text.clear();
        M(g.pop).aktiv = an;
        A(g.steuerText).aktiv = an;
        F(g.steuer).aktiv = an;
        if (!an)
            SetzeText(g.steuer, "");
        A(g.waehrung).aktiv = an;
    };
    schalte({A_::SteuerSchlText, F_::SteuerSchl, A_::SteuerSchlAus, M_::SteuerSchlPop, A_::SteuerText, F_::Steuer,
             A_::SteuerWaehrung},
            haupt);
    if (SplittModus())
        schalte({A_::SplittStSchlText, F_::SplittStSchl, A_::SplittStSchlAus, M_::SplittStSchlPop, A_::SplittSteuerText,
                 F_::SplittSteuer, A_::SplittSteuerWaehrung},
                splitt);
}

// --- Booking text ---------------------------------------------------------------------------------------

bool BookingEntryForm::TextTesten(Feld text) const {
    return !Text(text).empty();
}

void BookingEntryForm::Text_GotFocus() {
    DialogHilfsroutinen::FestTextPrepare(kBuchungsText, FestTextKuerzel);
}

void BookingEntryForm::Text_TextChange() {
    // The expansion changes the text again, which comes back here; a block that is itself a shortcut
    // expands no further.
    if (!festTextLaeuft_) {
        festTextLaeuft_ = true;
        if (const auto inhalt =
                DialogHilfsroutinen::FestTextZuKuerzel(kBuchungsText, Text(F_::Text), FestTextKuerzel)) {
            SetzeText(F_::Text, *inhalt);
            Auftrage({Auftrag::Art::Einfuegemarke, F_::Text, {}, static_cast<int>(Utf8::Length(Text(F_::Text)))});
        }
        festTextLaeuft_ = false;
    }
    TextOK = TextTesten(F_::Text);
    DimOK();
}

void BookingEntryForm::TextPop_Open() {
    Baue(M_::TextPop, "");
}

bool BookingEntryForm::TextPop_Action(int index) {
    if (index < 0 || !M(M_::TextPop).aktiv)
        return true;
    const auto& eintraege = Eintraege(M_::TextPop).entries;
    if (static_cast<std::size_t>(index) >= eintraege.size())
        return true;
    if (static_cast<std::size_t>(index) + 1 == eintraege.size())
        return false;
    SetzeText(F_::Text, eintraege[static_cast<std::size_t>(index)].text);
    TextOK = TextTesten(F_::Text);
    DimOK();
    Fokus(F_::Text);
    return true;
}

void BookingEntryForm::TextPopNachEditor() {
    Baue(M_::TextPop, "");
}

void BookingEntryForm::DynTextPop_Open() {
    Baue(M_::DynTextPop, "");
}

void BookingEntryForm::DynTextPop_Action(int index) {
    if (index < 0 || !M(M_::DynTextPop).aktiv)
        return;
    const auto& eintraege = Eintraege(M_::DynTextPop).entries;
    if (static_cast<std::size_t>(index) >= eintraege.size())
        return;
    SetzeText(F_::Text, eintraege[static_cast<std::size_t>(index)].text);
    TextOK = TextTesten(F_::Text);
    DimOK();
    Fokus(F_::Text);
}

void BookingEntryForm::Anhang_Action(const std::optional<std::string>& pfad) {
    // Only the path is kept: the file is neither opened nor read while the booking is entered.
    if (pfad && !pfad->empty()) {
        AnhangPfadAbsolut = *pfad;
        AnhangPfadShell = DokuControl::ShellPfad(*pfad);
    }
    K(K_::Anhang).gedrueckt = !AnhangPfadAbsolut.empty();
}
