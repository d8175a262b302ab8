#include "property/VerteilSchlRegeln.h"

#include "core/StringUtils.h"
#include "platform/Utf8.h"

namespace VerteilSchlRegeln {

using platform::gui::Alignment;
namespace Utf8 = platform::Utf8;

namespace {

bool Gezeigt(const std::vector<bool>& gezeigt, std::size_t k) {
    return k >= gezeigt.size() || gezeigt[k];
}

} // namespace

bool NachKommaOK(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '4';
}

std::string AbschnittNormal(std::string_view text) {
    return Utf8::Upper(Utf8::Left(text, 1));
}

bool AbschnittOK(std::string_view text) {
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z';
}

std::string MenueSchluessel(std::string_view eintrag) {
    const auto blank = eintrag.find(' ');
    return std::string(eintrag.substr(0, blank));
}

KontenErgebnis KontenTest(bool buchhaltung, Ziel netto, Ziel brutto) {
    if (!buchhaltung)
        return {true, true};
    if (!netto.gefuellt && !brutto.gefuellt)
        return {false, false};
    return {netto.gefuellt ? netto.gefunden : true, brutto.gefuellt ? brutto.gefunden : true};
}

bool KostStellTest(bool buchhaltung, bool eingabe, bool pflicht, Ziel kostStelle, bool kontoGefuellt) {
    if (!buchhaltung || !eingabe)
        return true;
    if (kostStelle.gefuellt)
        return kostStelle.gefunden;
    return !(pflicht && kontoGefuellt);
}

bool SteuerTest(bool eingabe, bool kontoNettoGefuellt, Ziel steuer) {
    if (eingabe && kontoNettoGefuellt)
        return steuer.gefuellt && steuer.gefunden;
    return true;
}

bool OkErlaubt(const Flags& f, bool buchhaltung) {
    const bool immer = f.steuerSchlNetto && f.abschnitt && f.nachKomma && f.umlageAnteil && f.umlageGesamt &&
                       f.betragAnteil && f.betragGesamt;
    if (!buchhaltung)
        return immer;
    return immer && f.kontoNetto && f.kostStellNetto && f.kontoBrutto && f.kostStellBrutto;
}

std::vector<Zelle> ListenZellen(const Zeile& z, const std::vector<bool>& gezeigt, bool buchhaltung) {
    const Zelle alle[kSpalten] = {
        {z.textfeld},
        {z.umlageGesamt},
        {z.umlageAnteil},
        {z.umlageEinheit},
        {StringUtils::NachKomma2Text(z.nachkommaStellen), Alignment::Right, 4},
        {z.abschnitt},
        {z.betragGesamt},
        {z.betragAnteil},
        {z.nettoSteuerSchluessel},
        {StringUtils::Konto2Text(z.nettoKonto), Alignment::Right},
        {StringUtils::KostStell2Text(z.nettoKostStell), Alignment::Right},
        {StringUtils::Konto2Text(z.bruttoKonto), Alignment::Right},
        {StringUtils::KostStell2Text(z.bruttoKostStell), Alignment::Right},
        {z.bemerkung},
    };
    std::vector<Zelle> zellen;
    for (std::size_t k = 0; k < kSpalten; ++k) {
        // As the header places its columns: the text (digit 1) always, the others unless hidden, the
        // booking targets (digit 2) only in bookkeeping mode; so the identifier lands after the last.
        const bool ziel = k >= 9 && k <= 12;
        if ((k == 0 || Gezeigt(gezeigt, k)) && (!ziel || buchhaltung))
            zellen.push_back(alle[k]);
    }
    return zellen;
}

Formular Geladen(const Zeile& z, bool buchhaltung) {
    Formular f;
    if (buchhaltung) {
        f[Feld::KontoNetto] = StringUtils::Konto2Text(z.nettoKonto);
        f[Feld::KostStellNetto] = StringUtils::KostStell2Text(z.nettoKostStell);
        f[Feld::KontoBrutto] = StringUtils::Konto2Text(z.bruttoKonto);
        f[Feld::KostStellBrutto] = StringUtils::KostStell2Text(z.bruttoKostStell);
    }
    f[Feld::Abschnitt] = z.abschnitt;
    f[Feld::SteuerSchlNetto] = z.nettoSteuerSchluessel;
    f[Feld::Text] = z.textfeld;
    f[Feld::UmlageGesamt] = z.umlageGesamt;
    f[Feld::UmlageAnteil] = z.umlageAnteil;
    f[Feld::UmlageEinheit] = z.umlageEinheit;
    f[Feld::NachKomma] = StringUtils::NachKomma2Text(z.nachkommaStellen);
    f[Feld::BetragGesamt] = z.betragGesamt;
    f[Feld::BetragAnteil] = z.betragAnteil;
    f[Feld::Bemerkung] = z.bemerkung;
    return f;
}

Zeile ZuSpeichern(const Formular& f, bool buchhaltung) {
    Zeile z;
    z.abschnitt = f[Feld::Abschnitt];
    z.textfeld = f[Feld::Text];
    z.umlageGesamt = f[Feld::UmlageGesamt];
    z.umlageAnteil = f[Feld::UmlageAnteil];
    z.umlageEinheit = f[Feld::UmlageEinheit];
    z.nachkommaStellen = StringUtils::Text2NachKomma(f[Feld::NachKomma]);
    z.betragGesamt = f[Feld::BetragGesamt];
    z.betragAnteil = f[Feld::BetragAnteil];
    z.bemerkung = f[Feld::Bemerkung];
    z.nettoSteuerSchluessel = f[Feld::SteuerSchlNetto];
    if (buchhaltung) {
        z.nettoKonto = StringUtils::Text2Konto(f[Feld::KontoNetto]);
        z.nettoKostStell = StringUtils::Text2KostStell(f[Feld::KostStellNetto]);
        z.bruttoKonto = StringUtils::Text2Konto(f[Feld::KontoBrutto]);
        z.bruttoKostStell = StringUtils::Text2KostStell(f[Feld::KostStellBrutto]);
    }
    return z;
}

std::optional<std::string> ZuErsetzen(const std::vector<std::string>& textTreffer,
                                      const std::vector<std::string>& bemerkungTreffer) {
    if (!textTreffer.empty())
        return textTreffer.front();
    if (!bemerkungTreffer.empty())
        return bemerkungTreffer.front();
    return std::nullopt;
}

Formular VorlageEinsetzen(const Formular& jetzt, const Formular& vorlage,
                          const std::array<FeldZustand, kFelder>& zustand) {
    Formular f = jetzt;
    for (std::size_t i = 0; i < kFelder; ++i) {
        const Feld feld = static_cast<Feld>(i);
        const FeldZustand& z = zustand[i];
        bool fuellen = false;
        switch (feld) {
        case Feld::KontoNetto:
        case Feld::KostStellNetto:
        case Feld::KontoBrutto:
        case Feld::KostStellBrutto:
            fuellen = z.enabled && z.visible;
            break;
        case Feld::NachKomma:
            fuellen = jetzt[feld].empty();
            break;
        case Feld::Abschnitt:
            fuellen = false;
            break;
        default:
            fuellen = z.enabled;
            break;
        }
        if (fuellen)
            f[feld] = vorlage[feld];
    }
    return f;
}

bool PasstInFeld(std::string_view text, int maximaleLaenge) {
    return maximaleLaenge <= 0 || Utf8::Length(text) <= maximaleLaenge;
}

} // namespace VerteilSchlRegeln
