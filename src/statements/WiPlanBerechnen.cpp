#include "statements/WiPlanBerechnen.h"

#include <algorithm>

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"

using namespace AllocationRules;
using Art = LookupMemo::Art;

class WiPlanBerechnen::MemoFuerAufruf {
public:
    explicit MemoFuerAufruf(WiPlanBerechnen& engine) : engine_(engine) {
        if (!engine_.memo_) {
            eigen_ = std::make_unique<LookupMemo>();
            engine_.memo_ = eigen_.get();
        }
    }
    ~MemoFuerAufruf() {
        if (eigen_)
            engine_.memo_ = nullptr;
    }
    MemoFuerAufruf(const MemoFuerAufruf&) = delete;
    MemoFuerAufruf& operator=(const MemoFuerAufruf&) = delete;

private:
    WiPlanBerechnen& engine_;
    std::unique_ptr<LookupMemo> eigen_;
};

WiPlanBerechnen::Lauf::Lauf(WiPlanBerechnen& engine, bool merken)
    : engine_(engine), memo_(merken), previous_(engine.memo_) {
    engine_.memo_ = &memo_;
}

WiPlanBerechnen::Lauf::~Lauf() {
    engine_.memo_ = previous_;
}

namespace {

std::int64_t Spalte(const platform::db::RecordSet& zeile, const char* spalte, std::int64_t kein) {
    return zeile.IsNull(spalte) ? kein : zeile.Int64Value(spalte);
}

bool Addiere(std::int64_t& summe, std::int64_t wert) {
    return !__builtin_add_overflow(summe, wert, &summe);
}

// The base year, 1 January to 31 December, as calendar days.
std::int64_t BasisAnfang(std::int64_t jahr) {
    return DayNumber(Date(jahr - 1, 1, 1));
}
std::int64_t BasisEnde(std::int64_t jahr) {
    return DayNumber(Date(jahr - 1, 12, 31));
}

bool JahrTrifft(std::int64_t jahr, const Tag& von, const Tag& bis) {
    if (bis.KeinDatum)
        return von.Nummer <= BasisEnde(jahr);
    return bis.Nummer >= BasisAnfang(jahr) && von.Nummer <= BasisEnde(jahr);
}

} // namespace

// --- Lines ---------------------------------------------------------------------------------------------

double WiPlanBerechnen::BerechneBasis(const platform::db::RecordSet& zeile, const char* spalte,
                                      const WiPlanKontext& kontext, bool& fehler, std::string& fehlerText) {
    MemoFuerAufruf memo(*this);
    const std::string gross = platform::Utf8::Upper(zeile.StringValue(spalte));
    const std::string formel = ErsetzeVariablen(ErsetzeFunktionen(gross, kontext), kontext);
    if (HasErrorWord(formel)) {
        fehler = true;
        fehlerText = formel;
        return 0;
    }
    const double wert = StringUtils::Text2Double(FormelParser::ParseFormelDouble(formel, fehlerText));
    fehler = fehler || !fehlerText.empty();
    const auto gerundet = Runden(wert, Spalte(zeile, "NachkommaStellen", 0));
    if (!gerundet) {
        fehler = true;
        fehlerText = ErrorText(ResFehlerUeberlauf);
        return 0;
    }
    return *gerundet;
}

double WiPlanBerechnen::BerechneUmlageGesamt(const platform::db::RecordSet& zeile, const WiPlanKontext& kontext,
                                             bool& fehler, std::string& fehlerText) {
    return BerechneBasis(zeile, "UmlageGesamt", kontext, fehler, fehlerText);
}

double WiPlanBerechnen::BerechneUmlageAnteilig(const platform::db::RecordSet& zeile, const WiPlanKontext& kontext,
                                               bool& fehler, std::string& fehlerText) {
    return BerechneBasis(zeile, "UmlageAnteil", kontext, fehler, fehlerText);
}

std::int64_t WiPlanBerechnen::BerechneBetragAnteilig(double umlageGesamt, double umlageAnteil, std::int64_t planBetrag,
                                                     bool& fehler, std::string& fehlerText) {
    if (umlageAnteil == 0 && umlageGesamt == 0)
        return 0;
    if (umlageGesamt == 0) {
        fehlerText = Resourcen::ResFehlerDivisionNull();
        fehler = true;
        return 0;
    }
    const auto anteil = StringUtils::RoundToUnits(static_cast<double>(planBetrag) * (umlageAnteil / umlageGesamt), 0);
    if (!anteil) {
        fehlerText = ErrorText(ResFehlerUeberlauf);
        fehler = true;
        return 0;
    }
    return *anteil;
}

// --- Variables -----------------------------------------------------------------------------------------

std::string WiPlanBerechnen::ErsetzeVariablen(const std::string& text, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    // A plan knows no prepayments, and two "@" side by side are no variable of it: both give the error.
    return ScanVariables(text, [&](const std::string& name, bool) { return WertVariable(name, kontext); });
}

std::string WiPlanBerechnen::WertVariable(const std::string& name, const WiPlanKontext& kontext) {
    LookupMemo& m = M();
    if (!m.Definitionen(Art::Texte, name).empty())
        return GetText(name, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (!m.Definitionen(Art::Konstanten, name).empty())
        return GetKonstante(name, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (!m.Definitionen(Art::Kosten, name).empty())
        return GetKosten(name, kontext);
    if (!m.Definitionen(Art::Zaehler, MeterName(name)).empty())
        return GetZaehler(name, kontext);
    return ErrorText(ResFehlerVariable, name);
}

std::string WiPlanBerechnen::BerechneTexte(const std::string& text, const WiPlanKontext& kontext) {
    return ErsetzeVariablen(text, kontext);
}

std::string WiPlanBerechnen::GetKonstante(const std::string& name, std::int64_t objekt, std::int64_t einheit,
                                          std::int64_t persKto) {
    MemoFuerAufruf memo(*this);
    return M().Konstante(name, objekt, einheit, persKto, ErrorText(ResFehlerKonstante, name));
}

std::string WiPlanBerechnen::GetText(const std::string& name, std::int64_t objekt, std::int64_t einheit,
                                     std::int64_t persKto) {
    MemoFuerAufruf memo(*this);
    return M().TextWert(name, objekt, einheit, persKto, ErrorText(ResFehlerText, name));
}

std::int64_t WiPlanBerechnen::GetEbene(const std::string& variable) {
    MemoFuerAufruf memo(*this);
    return M().Ebene(variable);
}

std::string WiPlanBerechnen::GetKosten(const std::string& name, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    const auto& definitionen = M().Definitionen(Art::Kosten, name);
    if (definitionen.empty())
        return "0";
    if (definitionen.size() > 1)
        return ErrorText(ResFehlerVariable, name);
    const std::string besitzer =
        M().Besitzer(definitionen.front().Ebene, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (besitzer.empty())
        return "0";
    const std::int64_t anfang = BasisAnfang(kontext.Jahr);
    const std::int64_t ende = BasisEnde(kontext.Jahr);
    double summe = 0;
    for (const auto& w : M().KostenWerte(definitionen.front().ID, besitzer)) {
        if (JahrTrifft(kontext.Jahr, w.Von, w.Bis))
            summe += w.Anzahl * ShareInWindow(w.Von.Nummer, w.Bis, anfang, ende, true, false);
    }
    const auto text = NumberText(summe);
    return text ? *text : ErrorText(ResFehlerUeberlauf, name);
}

std::string WiPlanBerechnen::GetZaehler(const std::string& name, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    const auto& definitionen = M().Definitionen(Art::Zaehler, MeterName(name));
    if (definitionen.empty())
        return "0";
    if (definitionen.size() > 1)
        return ErrorText(ResFehlerVariable, name);
    const std::string besitzer =
        M().Besitzer(definitionen.front().Ebene, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (besitzer.empty())
        return "0";
    const std::int64_t anfang = BasisAnfang(kontext.Jahr);
    const std::int64_t ende = BasisEnde(kontext.Jahr);
    const std::int64_t planAnfang = DayNumber(Date(kontext.Jahr, 1, 1));
    const std::int64_t planEnde = DayNumber(Date(kontext.Jahr, 12, 31));
    std::int64_t vorDatum = DayNumber(Date());
    bool vorhanden = false;
    double vorStand = 0, summe = 0;
    for (const auto& a : M().ZaehlerStaende(definitionen.front().ID, besitzer)) {
        const bool zaehlt =
            (vorDatum <= planEnde || (a.Datum >= planAnfang && a.Datum <= planEnde)) && vorhanden && !a.Initial;
        if (zaehlt)
            summe += (a.Stand - vorStand) * ShareInWindow(vorDatum, Tag{a.Datum, false}, anfang, ende, false, true);
        vorDatum = a.Datum;
        vorStand = a.Stand;
        vorhanden = true;
    }
    const auto text = NumberText(summe);
    return text ? *text : ErrorText(ResFehlerUeberlauf, name);
}

bool WiPlanBerechnen::IsJahrInZeitraum(std::int64_t jahr, const Date& von, const Date& bis) {
    return JahrTrifft(jahr, TagOf(von), TagOf(bis));
}

double WiPlanBerechnen::BerechneWertInJahr(const Date& von, const Date& bis, std::int64_t jahr, bool inklusiv,
                                           bool verschieben) {
    return ShareInWindow(DayNumber(von), TagOf(bis), BasisAnfang(jahr), BasisEnde(jahr), inklusiv, verschieben);
}

// --- Functions -----------------------------------------------------------------------------------------

std::string WiPlanBerechnen::ErsetzeFunktionen(const std::string& formel, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    return ErsetzeFunktionenFest(ErsetzeFunktionenVariable(formel), kontext);
}

std::string WiPlanBerechnen::ErsetzeFunktionenVariable(const std::string& formel) {
    MemoFuerAufruf memo(*this);
    return ReplaceNamedFunctions(formel, M().Funktionen());
}

std::string WiPlanBerechnen::ErsetzeFunktionenFest(const std::string& formel, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    return ReplaceBuiltInFunctions(
        formel, ResFunktionGesamt(), ResFunktionSumme(),
        [&](std::string& f, const std::string& wort) { BerechneFunktion(f, wort, kontext); });
}

void WiPlanBerechnen::BerechneFunktion(std::string& formel, const std::string& wort, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    if (FindWord(formel, wort) == std::string::npos)
        return;
    const auto aufruf = FindCall(formel, wort);
    if (!aufruf) {
        formel = ErrorTextWord();
        return;
    }
    const std::string ergebnis = platform::Utf8::EqualsIgnoreCase(wort, ResFunktionGesamt())
                                     ? BerechneFunktionGesamt(aufruf->Argument, kontext)
                                     : BerechneFunktionSumme(aufruf->Argument, kontext);
    formel = formel.substr(0, aufruf->Start) + ergebnis + formel.substr(aufruf->End);
}

std::string WiPlanBerechnen::BerechneFunktionGesamt(const std::string& argument, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    // The plan weighs nothing by the occupant's time, so the total of a variable is its own value.
    return WertVariable(DropFirstAndLast(argument), kontext);
}

std::string WiPlanBerechnen::BerechneFunktionSumme(const std::string& argument, const WiPlanKontext& kontext) {
    MemoFuerAufruf memo(*this);
    LookupMemo& m = M();
    const std::int64_t ebene = m.Ebene(argument);
    const std::string schluessel =
        m.IstKonstante(argument)
            ? m.KonstantenSummenSchluessel(argument, ebene, kontext.Einheit, BasisAnfang(kontext.Jahr),
                                           BasisEnde(kontext.Jahr))
            : "plan\x1f" + argument + '\x1f' + StringUtils::IntegerText(kontext.Objekt) + '\x1f' +
                  StringUtils::IntegerText(kontext.Einheit) + '\x1f' + StringUtils::IntegerText(kontext.PersKto) +
                  '\x1f' + StringUtils::IntegerText(kontext.Jahr);
    if (const std::string* gemerkt = m.Summe(schluessel))
        return *gemerkt;
    std::vector<std::string> terme;
    WiPlanKontext k = kontext;
    switch (ebene) {
    case 1:
        for (const std::int64_t objekt : m.Objekte()) {
            k.Objekt = objekt;
            k.Einheit = kKeineEinheit;
            terme.push_back(ErsetzeVariablen(argument, k));
        }
        break;
    case 2:
        for (const auto& einheit : m.EinheitenVonObjekt(m.Einheit2Objekt(kontext.Einheit))) {
            k.Einheit = einheit.Nummer;
            terme.push_back(ErsetzeVariablen(argument, k));
        }
        break;
    case 3: {
        // The occupants of the base year, each once per unit.
        const std::int64_t anfang = BasisAnfang(kontext.Jahr);
        const std::int64_t ende = BasisEnde(kontext.Jahr);
        for (const auto& einheit : m.EinheitenVonObjekt(m.Einheit2Objekt(kontext.Einheit))) {
            std::vector<std::string> konten;
            for (const auto& b : m.Belegungen(einheit.ID)) {
                if (!BelegungTrifft(b, anfang, ende) ||
                    std::find(konten.begin(), konten.end(), b.KontoID) != konten.end())
                    continue;
                konten.push_back(b.KontoID);
                k.Einheit = einheit.Nummer;
                k.PersKto = m.PersKtoKonto(b.KontoID);
                terme.push_back(ErsetzeVariablen(argument, k));
            }
        }
        break;
    }
    default: {
        std::string fehler = ErrorText(ResFehlerFunktion);
        m.MerkeSumme(schluessel, fehler);
        return fehler;
    }
    }
    std::string summe = JoinSum(terme);
    m.MerkeSumme(schluessel, summe);
    return summe;
}

// --- Positions of the plan window ----------------------------------------------------------------------

namespace {

std::vector<std::size_t> SchluesselReihenfolge(platform::db::RecordSet& rs) {
    struct Eintrag {
        std::string abschnitt, text, id;
        std::size_t zeile;
    };
    std::vector<Eintrag> eintraege;
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
        eintraege.push_back(
            {rs.StringValue("Abschnitt"), rs.StringValue("Textfeld"), rs.StringValue("ID"), rs.Position()});
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) {
        if (a.abschnitt != b.abschnitt)
            return a.abschnitt < b.abschnitt;
        if (a.text != b.text)
            return a.text < b.text;
        if (a.id.size() != b.id.size())
            return a.id.size() < b.id.size();
        return a.id < b.id;
    });
    std::vector<std::size_t> reihenfolge;
    for (const auto& e : eintraege)
        reihenfolge.push_back(e.zeile);
    return reihenfolge;
}

class BauFlagge {
public:
    explicit BauFlagge(bool& flagge) : flagge_(flagge) { flagge_ = true; }
    ~BauFlagge() { flagge_ = false; }
    BauFlagge(const BauFlagge&) = delete;
    BauFlagge& operator=(const BauFlagge&) = delete;

private:
    bool& flagge_;
};

} // namespace

bool WiPlanBerechnen::ErstelleListeBerechnen(WiPlanListe& fenster) {
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListeBerechnen");
    if (fenster.baut_)
        return false;
    BauFlagge flagge(fenster.baut_);
    const auto abbrechen = [&](const std::string& meldung) {
        fenster.Meldung(meldung);
        fenster.DimErgebnis();
        Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListebearbeiten Ende");
        return false;
    };
    std::optional<Lauf> lauf;
    if (!memo_)
        lauf.emplace(*this);
    try {
        auto rs = DBInterface::DBSelVerteilSchluessel();
        if (!rs) {
            const std::string meldung =
                GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
            return abbrechen(StringUtils::ErsetzeText(ResFehlerAbfrage(), meldung));
        }
        const WiPlanEingaben eingaben = fenster.Eingaben();
        WiPlanKontext kontext;
        kontext.Jahr = StringUtils::Val(TrimSpaces(eingaben.Jahr));
        // The base year must be a year of the calendar the values are dated in.
        if (kontext.Jahr - 1 <= 1715 || kontext.Jahr > Date::LastYear)
            return abbrechen(ResFehlerJahr());
        kontext.PersKto = StringUtils::Text2PersKonto(eingaben.PersKto);
        kontext.Einheit = StringUtils::Text2Einheit(eingaben.Einheit);
        kontext.Objekt = M().Einheit2Objekt(kontext.Einheit);
        WiPlanKontext textKontext = kontext;
        textKontext.Objekt = StringUtils::Text2Objekt(eingaben.Objekt);

        PositionsPuffer liste;
        std::int64_t nummer = 1, summe = 0;
        std::int64_t abschnittZeilen = 0, abschnittPlan = 0, abschnittAnteil = 0;
        bool zwischensumme = false;
        const auto reihenfolge = SchluesselReihenfolge(*rs);
        std::string abschnitt;
        if (!reihenfolge.empty()) {
            rs->MoveTo(reihenfolge.front());
            abschnitt = rs->StringValue("Abschnitt");
        }
        using A = PositionsListe::Ausrichtung;
        for (const std::size_t index : reihenfolge) {
            rs->MoveTo(index);
            const auto& zeile = *rs;
            if (zeile.StringValue("Abschnitt") != abschnitt) {
                WiPlanListe::ErstelleZwischSumZeile(liste, abschnittZeilen, abschnittPlan, abschnittAnteil, true,
                                                    zwischensumme);
                abschnittZeilen = abschnittPlan = abschnittAnteil = 0;
                abschnitt = zeile.StringValue("Abschnitt");
            }
            bool fehler = false;
            std::string text1, text2, text3;
            const double umlageGesamt = BerechneUmlageGesamt(zeile, kontext, fehler, text1);
            const double umlageAnteil = BerechneUmlageAnteilig(zeile, kontext, fehler, text2);
            const std::int64_t plan = Spalte(zeile, "Wirtschaftsplan", 0);
            std::int64_t anteil = BerechneBetragAnteilig(umlageGesamt, umlageAnteil, plan, fehler, text3);
            if (!((plan != 0 && anteil != 0) || fehler))
                continue;

            // The sums take the row whole or not at all.
            std::int64_t neuPlan = abschnittPlan, neuAnteil = abschnittAnteil, neuSumme = summe;
            const bool passt =
                Addiere(neuPlan, plan) && (!text3.empty() || Addiere(neuAnteil, anteil)) && Addiere(neuSumme, anteil);
            if (passt) {
                abschnittPlan = neuPlan;
                abschnittAnteil = neuAnteil;
                summe = neuSumme;
            } else {
                fehler = true;
                text3 = ErrorText(ResFehlerUeberlauf);
                anteil = 0;
            }

            const int r = liste.ZeileAnhaengen();
            ++abschnittZeilen;
            liste.SetzeText(r, 0, StringUtils::IntegerText(nummer++));
            liste.SetzeText(r, 1, BerechneTexte(zeile.StringValue("Textfeld"), textKontext));
            liste.SetzeAusrichtung(r, 1, A::Links);
            const std::int64_t nachkomma = Spalte(zeile, "NachkommaStellen", 0);
            liste.SetzeText(r, 2, text1.empty() ? StringUtils::Double2Text(umlageGesamt, nachkomma) : text1);
            liste.SetzeAusrichtung(r, 2, A::Rechts);
            liste.SetzeText(r, 3, text2.empty() ? StringUtils::Double2Text(umlageAnteil, nachkomma) : text2);
            liste.SetzeAusrichtung(r, 3, A::Rechts);
            liste.SetzeText(r, 4, StringUtils::Betrag2Text(plan, true, true));
            liste.SetzeAusrichtung(r, 4, A::Rechts);
            liste.SetzeText(r, 5, text3.empty() ? StringUtils::Betrag2Text(anteil, true, true) : text3);
            liste.SetzeAusrichtung(r, 5, A::Rechts);
            if (fehler && text1.empty() && text2.empty() && text3.empty()) {
                for (int spalte = 2; spalte <= 5; ++spalte)
                    liste.SetzeText(r, spalte, Resourcen::ResFehler());
            }
            liste.SetzeHaken(r, 7, fehler);
            liste.SetzeText(r, 8, zeile.StringValue("UmlageEinheit"));
            liste.SetzeText(r, 9, StringUtils::IntegerText(nachkomma));
            liste.SetzeHaken(r, 10, false);
        }
        if (zwischensumme)
            WiPlanListe::ErstelleZwischSumZeile(liste, abschnittZeilen, abschnittPlan, abschnittAnteil, false,
                                                zwischensumme);

        // Only a computation that ran to its end reaches the window.
        fenster.WiPlanPosGeaendert = true;
        PositionsListe& hauptliste = fenster.Hauptliste();
        hauptliste.SetzeSchrift(GlobaleDaten::VorEin->GetSchriftArtBildschirm(),
                                GlobaleDaten::VorEin->GetSchriftGroesseBildschirm());
        liste.Uebertrage(hauptliste);
        fenster.SetzeSumme(StringUtils::Betrag2Text(summe, true, true));
        fenster.DimErgebnis();
        Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListebearbeiten Ende");
        return true;
    } catch (const LookupError& e) {
        return abbrechen(StringUtils::ErsetzeText(ResFehlerAbfrage(), e.what()));
    }
}

void WiPlanListe::ErstelleZwischSumZeile(PositionsListe& liste, std::int64_t anzahl, std::int64_t summeGesamt,
                                         std::int64_t summeAnteil, bool weitere, bool& geschrieben) {
    if (anzahl <= 0)
        return;
    using A = PositionsListe::Ausrichtung;
    const int r = liste.ZeileAnhaengen();
    liste.SetzeText(r, 1, Resourcen::ResZwischensummeDP());
    liste.SetzeAusrichtung(r, 1, A::Links);
    liste.SetzeText(r, 4, StringUtils::Betrag2Text(summeGesamt, false, true));
    liste.SetzeAusrichtung(r, 4, A::Rechts);
    liste.SetzeText(r, 5, StringUtils::Betrag2Text(summeAnteil, false, true));
    liste.SetzeAusrichtung(r, 5, A::Rechts);
    liste.SetzeHaken(r, 10, true);
    if (!weitere)
        return;
    const int leer = liste.ZeileAnhaengen();
    liste.SetzeHaken(leer, 10, true);
    geschrieben = true;
}
