#include "statements/AbrechnungBerechnen.h"

#include <algorithm>

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/MeterModes.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TaxAmount.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "platform/Utf8.h"

using namespace AllocationRules;
using Art = LookupMemo::Art;

// Gives an operation called outside a run or computation a memo of its own, for the length of the call.
class AbrechnungBerechnen::MemoFuerAufruf {
public:
    explicit MemoFuerAufruf(AbrechnungBerechnen& engine) : engine_(engine) {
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
    AbrechnungBerechnen& engine_;
    std::unique_ptr<LookupMemo> eigen_;
};

AbrechnungBerechnen::Lauf::Lauf(AbrechnungBerechnen& engine, bool merken)
    : engine_(engine), memo_(merken), previous_(engine.memo_) {
    engine_.memo_ = &memo_;
}

AbrechnungBerechnen::Lauf::~Lauf() {
    engine_.memo_ = previous_;
}

LookupMemo& AbrechnungBerechnen::M() {
    return *memo_;
}

namespace {

std::int64_t Spalte(const platform::db::RecordSet& zeile, const char* spalte, std::int64_t kein) {
    return zeile.IsNull(spalte) ? kein : zeile.Int64Value(spalte);
}

bool Addiere(std::int64_t& summe, std::int64_t wert) {
    return !__builtin_add_overflow(summe, wert, &summe);
}

std::string GeldNull() {
    return StringUtils::Betrag2Text(0, true, false);
}

} // namespace

// --- Allocation lines ----------------------------------------------------------------------------------

std::string AbrechnungBerechnen::Substituiere(const std::string& formel, const AbrechnungKontext& kontext, bool anteil,
                                              bool betrag) {
    const std::string gross = platform::Utf8::Upper(formel);
    return ErsetzeVariablen(ErsetzeFunktionen(gross, kontext, anteil, betrag), kontext, anteil, betrag);
}

double AbrechnungBerechnen::BerechneBasis(const platform::db::RecordSet& zeile, const char* spalte,
                                          const AbrechnungKontext& kontext, bool anteil, bool& fehler,
                                          std::string& fehlerText) {
    MemoFuerAufruf memo(*this);
    const std::string formel = Substituiere(zeile.StringValue(spalte), kontext, anteil, false);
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

std::optional<std::int64_t> AbrechnungBerechnen::BerechneBetrag(const platform::db::RecordSet& zeile,
                                                                const char* spalte, const AbrechnungKontext& kontext,
                                                                bool anteil, bool& fehler, std::string& fehlerText) {
    const std::string formel = Substituiere(zeile.StringValue(spalte), kontext, anteil, true);
    if (HasErrorWord(formel)) {
        fehler = true;
        fehlerText = formel;
        return std::nullopt;
    }
    // The evaluator rounds its result to whole minor units, once.
    const std::int64_t betrag = StringUtils::Text2Betrag(FormelParser::ParseFormelBetrag(formel, fehlerText));
    fehler = fehler || !fehlerText.empty();
    return betrag;
}

double AbrechnungBerechnen::BerechneUmlageGesamt(const platform::db::RecordSet& zeile, const AbrechnungKontext& kontext,
                                                 bool& fehler, std::string& fehlerText) {
    return BerechneBasis(zeile, "UmlageGesamt", kontext, false, fehler, fehlerText);
}

double AbrechnungBerechnen::BerechneUmlageAnteilig(const platform::db::RecordSet& zeile,
                                                   const AbrechnungKontext& kontext, bool& fehler,
                                                   std::string& fehlerText) {
    return BerechneBasis(zeile, "UmlageAnteil", kontext, true, fehler, fehlerText);
}

std::int64_t AbrechnungBerechnen::BerechneBetragGesamt(const platform::db::RecordSet& zeile,
                                                       const AbrechnungKontext& kontext, bool& fehler,
                                                       std::string& fehlerText) {
    MemoFuerAufruf memo(*this);
    return BerechneBetrag(zeile, "BetragGesamt", kontext, false, fehler, fehlerText).value_or(0);
}

void AbrechnungBerechnen::BerechneBetragAnteilig(const platform::db::RecordSet& zeile, const AbrechnungKontext& kontext,
                                                 std::int64_t& anteil, std::int64_t& steuer, std::int64_t& steuerSatz,
                                                 std::string& steuerSchluessel, std::int64_t& konto,
                                                 std::int64_t& kostStell, bool& fehler, std::string& fehlerText) {
    MemoFuerAufruf memo(*this);
    anteil = 0;
    steuer = 0;
    steuerSatz = 0;
    const bool brutto = IsBruttoVerbuchung(kontext.PersKto);
    if (brutto) {
        steuerSchluessel.clear();
        konto = Spalte(zeile, "BruttoKonto", kKeinKonto);
        kostStell = Spalte(zeile, "BruttoKostStell", kKeineKostStell);
    } else {
        steuerSchluessel = zeile.StringValue("NettoSteuerSchluessel");
        konto = Spalte(zeile, "NettoKonto", kKeinKonto);
        kostStell = Spalte(zeile, "NettoKostStell", kKeineKostStell);
        if (!steuerSchluessel.empty()) {
            // A key that names no single tax key would book a net position without its tax.
            const auto satz = M().Steuersatz(steuerSchluessel);
            if (!satz) {
                fehler = true;
                fehlerText = ErrorText(ResFehlerSteuerSchluessel, steuerSchluessel);
                return;
            }
            steuerSatz = *satz;
        }
    }
    const auto betrag = BerechneBetrag(zeile, "BetragAnteil", kontext, true, fehler, fehlerText);
    if (!betrag)
        return;
    if (brutto) {
        anteil = *betrag;
        return;
    }
    const auto tax = TaxAmount::FromNet(*betrag, steuerSatz);
    if (!tax) {
        fehler = true;
        fehlerText = ErrorText(ResFehlerUeberlauf);
        return;
    }
    anteil = *betrag;
    steuer = *tax;
}

// --- Variables -----------------------------------------------------------------------------------------

std::string AbrechnungBerechnen::ErsetzeVariablen(const std::string& formel, const AbrechnungKontext& kontext,
                                                  bool anteil, bool betrag) {
    MemoFuerAufruf memo(*this);
    return ScanVariables(formel, [&](const std::string& name, bool geschlossen) {
        return WertVariable(name, geschlossen, kontext, anteil, betrag);
    });
}

std::string AbrechnungBerechnen::WertVariable(const std::string& name, bool geschlossen,
                                              const AbrechnungKontext& kontext, bool anteil, bool betrag) {
    LookupMemo& memo = M();
    if (!memo.Definitionen(Art::Texte, name).empty())
        return GetText(name, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (!memo.Definitionen(Art::Konstanten, name).empty())
        return GetKonstante(name, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (!memo.Definitionen(Art::Kosten, name).empty())
        return GetKosten(name, kontext, anteil, betrag);
    if (!memo.Definitionen(Art::Zahlungen, name).empty())
        return GetZahlung(name, kontext, anteil);
    if (!memo.Definitionen(Art::Zaehler, MeterName(name)).empty())
        return GetZaehler(name, kontext, anteil);
    // Two "@" side by side stand for one.
    if (name.empty() && geschlossen)
        return "@";
    return ErrorText(ResFehlerVariable, name);
}

std::string AbrechnungBerechnen::BerechneTexte(const std::string& text, const AbrechnungKontext& kontext) {
    return ErsetzeVariablen(text, kontext, false, false);
}

std::optional<Date> AbrechnungBerechnen::GetDatum(const std::string& monat, const std::string& jahr, bool monatsEnde) {
    const std::int64_t m = StringUtils::Val(TrimSpaces(monat));
    const std::int64_t y = StringUtils::Val(TrimSpaces(jahr));
    if (m < 1 || m > 12 || y <= 1715 || y > Date::LastYear)
        return std::nullopt;
    return Date(y, m, monatsEnde ? ZeitUtils::LetztTagVonMonat(m, y) : 1);
}

std::int64_t AbrechnungBerechnen::GetEbene(const std::string& variable) {
    MemoFuerAufruf memo(*this);
    return M().Ebene(variable);
}

std::string AbrechnungBerechnen::GetKonstante(const std::string& name, std::int64_t objekt, std::int64_t einheit,
                                              std::int64_t persKto) {
    MemoFuerAufruf memo(*this);
    return M().Konstante(name, objekt, einheit, persKto, ErrorText(ResFehlerKonstante, name));
}

std::string AbrechnungBerechnen::GetText(const std::string& name, std::int64_t objekt, std::int64_t einheit,
                                         std::int64_t persKto) {
    MemoFuerAufruf memo(*this);
    return M().TextWert(name, objekt, einheit, persKto, ErrorText(ResFehlerText, name));
}

bool AbrechnungBerechnen::IsBruttoVerbuchung(std::int64_t persKto) {
    MemoFuerAufruf memo(*this);
    return M().IsBrutto(persKto);
}

std::string AbrechnungBerechnen::Besitzer(std::int64_t ebene, std::int64_t objekt, std::int64_t einheit,
                                          std::int64_t persKto) {
    return M().Besitzer(ebene, objekt, einheit, persKto);
}

double AbrechnungBerechnen::NutzerFaktor(std::int64_t wertVon, const Tag& wertBis, std::int64_t einheit,
                                         std::int64_t persKto, std::int64_t von, std::int64_t bis, bool inklusiv) {
    const std::string einheitID = M().EinheitID(einheit);
    const std::string kontoID = M().PersKtoID(persKto);
    std::vector<const Belegung*> zeilen;
    if (!einheitID.empty() && !kontoID.empty()) {
        for (const auto& b : M().Belegungen(einheitID))
            if (b.KontoID == kontoID)
                zeilen.push_back(&b);
    }
    return OccupantFactor(wertVon, wertBis, zeilen, von, bis, inklusiv);
}

std::string AbrechnungBerechnen::Summiere(const std::vector<LookupMemo::Datiert>& werte,
                                          const AbrechnungKontext& kontext, bool anteil, bool abziehen,
                                          const std::string& name) {
    const std::int64_t von = DayNumber(kontext.VonDatum);
    const std::int64_t bis = DayNumber(kontext.BisDatum);
    std::optional<bool> brutto;
    std::int64_t summe = 0;
    for (const auto& w : werte) {
        if (!SpansMeet(von, bis, w.Von.Nummer, w.Bis))
            continue;
        double anteilWert = ShareInWindow(w.Von.Nummer, w.Bis, von, bis, true, false);
        if (anteil)
            anteilWert *= NutzerFaktor(w.Von.Nummer, w.Bis, kontext.Einheit, kontext.PersKto, von, bis, true);
        if (!brutto)
            brutto = M().IsBrutto(kontext.PersKto);
        const auto teil = RoundedShare(*brutto ? w.Brutto : w.Netto, anteilWert);
        const bool passt = teil && (abziehen ? !__builtin_sub_overflow(summe, *teil, &summe) : Addiere(summe, *teil));
        if (!passt)
            return ErrorText(ResFehlerUeberlauf, name);
    }
    return StringUtils::Betrag2Text(summe, true, false);
}

std::string AbrechnungBerechnen::GetKosten(const std::string& name, const AbrechnungKontext& kontext, bool anteil,
                                           bool betrag) {
    MemoFuerAufruf memo(*this);
    const std::string null = betrag ? GeldNull() : "0";
    const auto& definitionen = M().Definitionen(Art::Kosten, name);
    if (definitionen.empty())
        return null;
    // Which of two kinds of one name is meant cannot be told: the variable names nothing usable.
    if (definitionen.size() > 1)
        return ErrorText(ResFehlerVariable, name);
    const std::string besitzer = Besitzer(definitionen.front().Ebene, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (besitzer.empty())
        return null;
    const auto& werte = M().KostenWerte(definitionen.front().ID, besitzer);
    if (betrag)
        return Summiere(werte, kontext, anteil, false, name);
    const std::int64_t von = DayNumber(kontext.VonDatum);
    const std::int64_t bis = DayNumber(kontext.BisDatum);
    double menge = 0;
    for (const auto& w : werte) {
        if (!SpansMeet(von, bis, w.Von.Nummer, w.Bis))
            continue;
        double anteilWert = ShareInWindow(w.Von.Nummer, w.Bis, von, bis, true, false);
        if (anteil)
            anteilWert *= NutzerFaktor(w.Von.Nummer, w.Bis, kontext.Einheit, kontext.PersKto, von, bis, true);
        menge += w.Anzahl * anteilWert;
    }
    const auto text = NumberText(menge);
    return text ? *text : ErrorText(ResFehlerUeberlauf, name);
}

std::string AbrechnungBerechnen::GetZahlung(const std::string& name, const AbrechnungKontext& kontext, bool anteil) {
    MemoFuerAufruf memo(*this);
    const auto& definitionen = M().Definitionen(Art::Zahlungen, name);
    if (definitionen.empty())
        return GeldNull();
    if (definitionen.size() > 1)
        return ErrorText(ResFehlerVariable, name);
    const std::string besitzer = Besitzer(definitionen.front().Ebene, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (besitzer.empty())
        return GeldNull();
    // A prepayment reduces what the occupant owes: the variable stands for the negative of the amounts.
    return Summiere(M().ZahlungBetraege(definitionen.front().ID, besitzer), kontext, anteil, true, name);
}

std::string AbrechnungBerechnen::GetZaehler(const std::string& name, const AbrechnungKontext& kontext, bool anteil) {
    MemoFuerAufruf memo(*this);
    using MeterModes::Mode;
    const Mode modus = MeterModes::ModeOf(MeterLetter(name));
    const std::string null = modus == Mode::Amount ? GeldNull() : "0";
    const auto& definitionen = M().Definitionen(Art::Zaehler, MeterName(name));
    if (definitionen.empty())
        return null;
    if (definitionen.size() > 1)
        return ErrorText(ResFehlerVariable, name);
    const std::string besitzer = Besitzer(definitionen.front().Ebene, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (besitzer.empty())
        return null;
    const std::int64_t von = DayNumber(kontext.VonDatum);
    const std::int64_t bis = DayNumber(kontext.BisDatum);
    std::int64_t vorDatum = DayNumber(Date());
    bool vorhanden = false;
    double vorStand = 0, letzterStand = 0, verbrauch = 0;
    std::int64_t geld = 0;
    std::optional<bool> brutto;
    for (const auto& a : M().ZaehlerStaende(definitionen.front().ID, besitzer)) {
        // After the first reading past the period's end every later one is passed over.
        const bool genommen = (a.Datum >= von && a.Datum <= bis) || vorDatum <= bis;
        if (!genommen)
            continue;
        if (vorhanden || a.Initial) {
            const Tag datum{a.Datum, false};
            double w = ShareInWindow(vorDatum, datum, von, bis, false, true);
            if (anteil)
                w *= NutzerFaktor(vorDatum + 1, datum, kontext.Einheit, kontext.PersKto, von, bis, true);
            if (modus == Mode::Amount) {
                if (!a.Initial) {
                    if (!brutto)
                        brutto = M().IsBrutto(kontext.PersKto);
                    const auto teil = RoundedShare(*brutto ? a.Brutto : a.Netto, w);
                    if (!teil || !Addiere(geld, *teil))
                        return ErrorText(ResFehlerUeberlauf, name);
                }
            } else {
                letzterStand = a.Stand;
                if (!a.Initial)
                    verbrauch += (a.Stand - vorStand) * w;
            }
        }
        vorDatum = a.Datum;
        vorStand = a.Stand;
        vorhanden = true;
    }
    if (modus == Mode::Amount)
        return StringUtils::Betrag2Text(geld, true, false);
    const auto text = NumberText(modus == Mode::Reading ? letzterStand : verbrauch);
    return text ? *text : ErrorText(ResFehlerUeberlauf, name);
}

// --- Time shares ---------------------------------------------------------------------------------------

void AbrechnungBerechnen::GetNutzerZeiten(std::int64_t persKto, std::int64_t einheit, const Date& von, const Date& bis,
                                          Date& nutzerVon, Date& nutzerBis) {
    MemoFuerAufruf memo(*this);
    const std::int64_t start = DayNumber(von);
    const std::int64_t ende = DayNumber(bis);
    std::int64_t erster = ende;
    std::int64_t letzter = start;
    const std::string einheitID = M().EinheitID(einheit);
    const std::string kontoID = M().PersKtoID(persKto);
    if (!einheitID.empty() && !kontoID.empty()) {
        for (const auto& b : M().Belegungen(einheitID)) {
            if (b.KontoID != kontoID)
                continue;
            const std::int64_t s = b.Von.KeinDatum ? start : b.Von.Nummer;
            const std::int64_t e = b.Bis.KeinDatum ? ende : b.Bis.Nummer;
            // Both bounds count: a row ending on the period's first day occupies that day.
            if (s > ende || e < start)
                continue;
            erster = std::min(erster, std::max(s, start));
            letzter = std::max(letzter, std::min(e, ende));
        }
    }
    if (erster > letzter)
        letzter = erster;
    nutzerVon = DateOfDay(erster);
    nutzerBis = DateOfDay(letzter);
}

double AbrechnungBerechnen::BerechneWertInZeitraum(const Date& wertVon, const Date& wertBis, const Date& von,
                                                   const Date& bis, bool inklusiv, bool verschieben) {
    return ShareInWindow(DayNumber(wertVon), TagOf(wertBis), DayNumber(von), DayNumber(bis), inklusiv, verschieben);
}

double AbrechnungBerechnen::BerechneNutzerInZeitraum(const Date& wertVon, const Date& wertBis, std::int64_t einheit,
                                                     std::int64_t persKto, const Date& von, const Date& bis,
                                                     bool inklusiv) {
    MemoFuerAufruf memo(*this);
    return NutzerFaktor(DayNumber(wertVon), TagOf(wertBis), einheit, persKto, DayNumber(von), DayNumber(bis), inklusiv);
}

bool AbrechnungBerechnen::IsZeitraumInZeitraum(const Date& von1, const Date& bis1, const Date& von2, const Date& bis2) {
    return SpansMeet(DayNumber(von1), DayNumber(bis1), DayNumber(von2), TagOf(bis2));
}

bool AbrechnungBerechnen::IsDatumInZeitraum(const Date& von, const Date& bis, const Date& datum) {
    const std::int64_t tag = DayNumber(datum);
    return DayNumber(von) <= tag && tag <= DayNumber(bis);
}

std::int64_t AbrechnungBerechnen::GetPersKonto(std::int64_t einheit, const Date& von, const Date& bis) {
    MemoFuerAufruf memo(*this);
    const std::string einheitID = M().EinheitID(einheit);
    if (einheitID.empty())
        return kKeinPersKonto;
    for (const auto& b : M().Belegungen(einheitID)) {
        if (SpansMeet(DayNumber(von), DayNumber(bis), b.Von.Nummer, b.Bis))
            return M().PersKtoKonto(b.KontoID);
    }
    return kKeinPersKonto;
}

// --- Functions -----------------------------------------------------------------------------------------

std::string AbrechnungBerechnen::ErsetzeFunktionen(const std::string& formel, const AbrechnungKontext& kontext,
                                                   bool anteil, bool betrag) {
    MemoFuerAufruf memo(*this);
    return ErsetzeFunktionenFest(ErsetzeFunktionenVariable(formel), kontext, anteil, betrag);
}

std::string AbrechnungBerechnen::ErsetzeFunktionenVariable(const std::string& formel) {
    MemoFuerAufruf memo(*this);
    return ReplaceNamedFunctions(formel, M().Funktionen());
}

std::string AbrechnungBerechnen::ErsetzeFunktionenFest(const std::string& formel, const AbrechnungKontext& kontext,
                                                       bool anteil, bool betrag) {
    MemoFuerAufruf memo(*this);
    return ReplaceBuiltInFunctions(
        formel, ResFunktionGesamt(), ResFunktionSumme(),
        [&](std::string& f, const std::string& wort) { BerechneFunktion(f, wort, kontext, anteil, betrag); });
}

void AbrechnungBerechnen::BerechneFunktion(std::string& formel, const std::string& wort,
                                           const AbrechnungKontext& kontext, bool anteil, bool betrag) {
    MemoFuerAufruf memo(*this);
    if (FindWord(formel, wort) == std::string::npos)
        return;
    const auto aufruf = FindCall(formel, wort);
    if (!aufruf) {
        formel = ErrorTextWord();
        return;
    }
    const std::string ergebnis = platform::Utf8::EqualsIgnoreCase(wort, ResFunktionGesamt())
                                     ? BerechneFunktionGesamt(aufruf->Argument, kontext, betrag)
                                     : BerechneFunktionSumme(aufruf->Argument, kontext, anteil, betrag);
    formel = formel.substr(0, aufruf->Start) + ergebnis + formel.substr(aufruf->End);
}

std::string AbrechnungBerechnen::BerechneFunktionGesamt(const std::string& argument, const AbrechnungKontext& kontext,
                                                        bool betrag) {
    MemoFuerAufruf memo(*this);
    const std::string name = DropFirstAndLast(argument);
    LookupMemo& m = M();
    if (!m.Definitionen(Art::Texte, name).empty())
        return GetText(name, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (!m.Definitionen(Art::Konstanten, name).empty())
        return GetKonstante(name, kontext.Objekt, kontext.Einheit, kontext.PersKto);
    if (!m.Definitionen(Art::Kosten, name).empty())
        return GetKosten(name, kontext, false, betrag);
    if (!m.Definitionen(Art::Zahlungen, name).empty())
        return GetZahlung(name, kontext, false);
    if (!m.Definitionen(Art::Zaehler, MeterName(name)).empty())
        return GetZaehler(name, kontext, false);
    return ErrorText(ResFehlerVariable, name);
}

std::string AbrechnungBerechnen::BerechneFunktionSumme(const std::string& argument, const AbrechnungKontext& kontext,
                                                       bool anteil, bool betrag) {
    MemoFuerAufruf memo(*this);
    LookupMemo& m = M();
    const std::int64_t von = DayNumber(kontext.VonDatum);
    const std::int64_t bis = DayNumber(kontext.BisDatum);
    const std::int64_t ebene = m.Ebene(argument);
    const std::string schluessel =
        m.IstKonstante(argument)
            ? m.KonstantenSummenSchluessel(argument, ebene, kontext.Einheit, von, bis)
            : argument + '\x1f' + (anteil ? '1' : '0') + (betrag ? '1' : '0') + '\x1f' +
                  StringUtils::IntegerText(kontext.Objekt) + '\x1f' + StringUtils::IntegerText(kontext.Einheit) +
                  '\x1f' + StringUtils::IntegerText(kontext.PersKto) + '\x1f' + StringUtils::IntegerText(von) + '\x1f' +
                  StringUtils::IntegerText(bis) + '\x1f' + StringUtils::IntegerText(DayNumber(kontext.NutzerVon)) +
                  '\x1f' + StringUtils::IntegerText(DayNumber(kontext.NutzerBis));
    if (const std::string* gemerkt = m.Summe(schluessel))
        return *gemerkt;
    std::vector<std::string> terme;
    AbrechnungKontext k = kontext;
    switch (ebene) {
    case 1:
        for (const std::int64_t objekt : m.Objekte()) {
            k.Objekt = objekt;
            k.Einheit = kKeineEinheit;
            terme.push_back(ErsetzeVariablen(argument, k, anteil, betrag));
        }
        break;
    case 2:
        for (const auto& einheit : m.EinheitenVonObjekt(m.Einheit2Objekt(kontext.Einheit))) {
            k.Einheit = einheit.Nummer;
            terme.push_back(ErsetzeVariablen(argument, k, anteil, betrag));
        }
        break;
    case 3:
        // The occupants of the period, each once per unit: a former tenant's row, or a second row of the
        // same tenant, adds no term of its own.
        for (const auto& einheit : m.EinheitenVonObjekt(m.Einheit2Objekt(kontext.Einheit))) {
            std::vector<std::string> konten;
            for (const auto& b : m.Belegungen(einheit.ID)) {
                if (!BelegungTrifft(b, von, bis) || std::find(konten.begin(), konten.end(), b.KontoID) != konten.end())
                    continue;
                konten.push_back(b.KontoID);
                k.Einheit = einheit.Nummer;
                k.PersKto = m.PersKtoKonto(b.KontoID);
                terme.push_back(ErsetzeVariablen(argument, k, anteil, betrag));
            }
        }
        break;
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

// --- Positions of the statement window -----------------------------------------------------------------

namespace {

// The key lines in a stated order: by section, then by the raw position text, character codes compared
// so both kinds of database agree, then by ID as a number.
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

// A list build lets no event through, so nothing the user does can start a second one meanwhile; the flag
// keeps a window's own handlers, reached from the computation's calls into it, from nesting one.
class BauFlagge {
public:
    explicit BauFlagge(bool& flagge) : flagge_(flagge) { flagge_ = true; }
    ~BauFlagge() { flagge_ = false; }
    BauFlagge(const BauFlagge&) = delete;
    BauFlagge& operator=(const BauFlagge&) = delete;

private:
    bool& flagge_;
};

std::string DatenbankMeldung() {
    return GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
}

} // namespace

bool AbrechnungBerechnen::ErstelleListeBerechnen(AbrechnungListe& fenster) {
    Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListeBerechnen");
    if (fenster.baut_)
        return false;
    BauFlagge flagge(fenster.baut_);
    const auto abbrechen = [&](const std::string& meldung) {
        fenster.Meldung(meldung);
        fenster.DimErgebnis(true);
        Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListebearbeiten Ende");
        return false;
    };
    std::optional<Lauf> lauf;
    if (!memo_)
        lauf.emplace(*this);
    try {
        auto rs = DBInterface::DBSelVerteilSchluessel();
        if (!rs)
            return abbrechen(StringUtils::ErsetzeText(ResFehlerAbfrage(), DatenbankMeldung()));

        const AbrechnungEingaben eingaben = fenster.Eingaben();
        const auto von = GetDatum(eingaben.VonMonat, eingaben.VonJahr, false);
        const auto bis = GetDatum(eingaben.BisMonat, eingaben.BisJahr, true);
        if (!von || !bis || DayNumber(*bis) < DayNumber(*von))
            return abbrechen(ResFehlerZeitraum());
        AbrechnungKontext kontext;
        kontext.Einheit = StringUtils::Text2Einheit(eingaben.Einheit);
        kontext.Objekt = M().Einheit2Objekt(kontext.Einheit);
        kontext.PersKto = StringUtils::Text2PersKonto(eingaben.PersKto);
        kontext.VonDatum = *von;
        kontext.BisDatum = *bis;
        GetNutzerZeiten(kontext.PersKto, kontext.Einheit, kontext.VonDatum, kontext.BisDatum, kontext.NutzerVon,
                        kontext.NutzerBis);
        AbrechnungKontext textKontext = kontext;
        textKontext.Objekt = StringUtils::Text2Objekt(eingaben.Objekt);

        PositionsPuffer liste;
        std::vector<std::int64_t> saetze, nettoSummen, steuerSummen;
        std::int64_t nummer = 1, nettoGesamt = 0, steuerGesamt = 0;
        std::int64_t abschnittZeilen = 0, abschnittGesamt = 0, abschnittAnteil = 0;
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
                AbrechnungListe::ErstelleZwischSumZeile(liste, abschnittZeilen, abschnittGesamt, abschnittAnteil, true,
                                                        zwischensumme);
                abschnittZeilen = abschnittGesamt = abschnittAnteil = 0;
                abschnitt = zeile.StringValue("Abschnitt");
            }
            bool fehler = false;
            std::string text1, text2, text3, text4;
            const double umlageGesamt = BerechneUmlageGesamt(zeile, kontext, fehler, text1);
            const double umlageAnteil = BerechneUmlageAnteilig(zeile, kontext, fehler, text2);
            const std::int64_t betragGesamt = BerechneBetragGesamt(zeile, kontext, fehler, text3);
            std::int64_t anteil = 0, steuer = 0, satz = 0, konto = kKeinKonto, kostStell = kKeineKostStell;
            std::string schluessel;
            BerechneBetragAnteilig(zeile, kontext, anteil, steuer, satz, schluessel, konto, kostStell, fehler, text4);
            if (umlageAnteil == 0 && anteil == 0 && !fehler)
                continue;

            // The sums take the row whole or not at all.
            std::int64_t neuGesamt = abschnittGesamt, neuAnteil = abschnittAnteil, neuNetto = nettoGesamt,
                         neuSteuer = steuerGesamt, brutto = anteil;
            auto neuSaetze = saetze, neuNetti = nettoSummen, neuSteuern = steuerSummen;
            const bool passt = (!text3.empty() || Addiere(neuGesamt, betragGesamt)) &&
                               (!text4.empty() || Addiere(neuAnteil, anteil)) && Addiere(neuNetto, anteil) &&
                               Addiere(neuSteuer, steuer) && Addiere(brutto, steuer) &&
                               AbrechnungListe::AddBetragSumme(neuSaetze, neuNetti, neuSteuern, satz, brutto, steuer);
            if (passt) {
                abschnittGesamt = neuGesamt;
                abschnittAnteil = neuAnteil;
                nettoGesamt = neuNetto;
                steuerGesamt = neuSteuer;
                saetze = std::move(neuSaetze);
                nettoSummen = std::move(neuNetti);
                steuerSummen = std::move(neuSteuern);
            } else {
                fehler = true;
                text4 = ErrorText(ResFehlerUeberlauf);
            }

            const int r = liste.ZeileAnhaengen();
            ++abschnittZeilen;
            liste.SetzeText(r, 0, StringUtils::IntegerText(nummer++));
            liste.SetzeText(r, 1, BerechneTexte(zeile.StringValue("Textfeld"), textKontext));
            liste.SetzeAusrichtung(r, 1, A::Links);
            const std::int64_t nachkomma = Spalte(zeile, "NachkommaStellen", 0);
            liste.SetzeText(r, 2, text1.empty() ? StringUtils::Double2Text(umlageGesamt, nachkomma) : text1);
            liste.SetzeText(r, 3, text2.empty() ? StringUtils::Double2Text(umlageAnteil, nachkomma) : text2);
            liste.SetzeText(r, 4, StringUtils::Prozent2Text(satz, false) + "%");
            liste.SetzeText(r, 5, text3.empty() ? StringUtils::Betrag2Text(betragGesamt, true, true) : text3);
            liste.SetzeText(r, 6, text4.empty() ? StringUtils::Betrag2Text(anteil, true, true) : text4);
            for (int spalte = 2; spalte <= 6; ++spalte)
                liste.SetzeAusrichtung(r, spalte, A::Rechts);
            if (fehler && text1.empty() && text2.empty() && text3.empty() && text4.empty()) {
                for (const int spalte : {2, 3, 5, 6})
                    liste.SetzeText(r, spalte, Resourcen::ResFehler());
            }
            liste.SetzeText(r, 7, StringUtils::Konto2Text(konto));
            liste.SetzeText(r, 8, StringUtils::KostStell2Text(kostStell));
            liste.SetzeText(r, 9, StringUtils::Betrag2Text(steuer, true, false));
            liste.SetzeText(r, 10, schluessel);
            liste.SetzeHaken(r, 11, fehler);
            liste.SetzeText(r, 12, zeile.StringValue("UmlageEinheit"));
            liste.SetzeText(r, 13, StringUtils::IntegerText(nachkomma));
            liste.SetzeHaken(r, 14, false);
        }
        if (zwischensumme)
            AbrechnungListe::ErstelleZwischSumZeile(liste, abschnittZeilen, abschnittGesamt, abschnittAnteil, false,
                                                    zwischensumme);

        // Only a computation that ran to its end reaches the window.
        fenster.AbrechPosGeaendert = true;
        fenster.SteuerSaetze = std::move(saetze);
        fenster.NettoBetraege = std::move(nettoSummen);
        fenster.SteuerBetraege = std::move(steuerSummen);
        PositionsListe& hauptliste = fenster.Hauptliste();
        hauptliste.SetzeSchrift(GlobaleDaten::VorEin->GetSchriftArtBildschirm(),
                                GlobaleDaten::VorEin->GetSchriftGroesseBildschirm());
        liste.Uebertrage(hauptliste);
        std::int64_t bruttoGesamt = nettoGesamt;
        if (steuerGesamt == 0)
            fenster.SetzeSummen("", "", StringUtils::Betrag2Text(nettoGesamt, true, true));
        else
            fenster.SetzeSummen(StringUtils::Betrag2Text(nettoGesamt, true, true),
                                StringUtils::Betrag2Text(steuerGesamt, true, true),
                                Addiere(bruttoGesamt, steuerGesamt) ? StringUtils::Betrag2Text(bruttoGesamt, true, true)
                                                                    : Resourcen::ResFehler());
        fenster.DimErgebnis(true);
        Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListebearbeiten Ende");
        return true;
    } catch (const LookupError& e) {
        return abbrechen(StringUtils::ErsetzeText(ResFehlerAbfrage(), e.what()));
    }
}

// --- The window's operations on its list ---------------------------------------------------------------

bool AbrechnungListe::AddBetragSumme(std::vector<std::int64_t>& saetze, std::vector<std::int64_t>& netto,
                                     std::vector<std::int64_t>& steuern, std::int64_t steuerSatz, std::int64_t brutto,
                                     std::int64_t steuer) {
    std::int64_t nettoTeil = 0;
    if (__builtin_sub_overflow(brutto, steuer, &nettoTeil))
        return false;
    const auto it = std::find(saetze.begin(), saetze.end(), steuerSatz);
    if (it == saetze.end()) {
        saetze.push_back(steuerSatz);
        netto.push_back(nettoTeil);
        steuern.push_back(steuer);
        return true;
    }
    const auto i = static_cast<std::size_t>(it - saetze.begin());
    std::int64_t n = netto[i], s = steuern[i];
    if (!Addiere(n, nettoTeil) || !Addiere(s, steuer))
        return false;
    netto[i] = n;
    steuern[i] = s;
    return true;
}

bool AbrechnungListe::AddBetragSumme(std::int64_t steuerSatz, std::int64_t brutto, std::int64_t steuer) {
    return AddBetragSumme(SteuerSaetze, NettoBetraege, SteuerBetraege, steuerSatz, brutto, steuer);
}

void AbrechnungListe::ErstelleZwischSumZeile(PositionsListe& liste, std::int64_t anzahl, std::int64_t summeGesamt,
                                             std::int64_t summeAnteil, bool leerzeile, bool& geschrieben) {
    if (anzahl <= 0)
        return;
    using A = PositionsListe::Ausrichtung;
    const int r = liste.ZeileAnhaengen();
    liste.SetzeText(r, 1, Resourcen::ResZwischensummeDP());
    liste.SetzeAusrichtung(r, 1, A::Links);
    liste.SetzeText(r, 5, StringUtils::Betrag2Text(summeGesamt, false, true));
    liste.SetzeAusrichtung(r, 5, A::Rechts);
    liste.SetzeText(r, 6, StringUtils::Betrag2Text(summeAnteil, false, true));
    liste.SetzeAusrichtung(r, 6, A::Rechts);
    liste.SetzeHaken(r, 14, true);
    if (!leerzeile)
        return;
    const int leer = liste.ZeileAnhaengen();
    liste.SetzeHaken(leer, 14, true);
    geschrieben = true;
}
