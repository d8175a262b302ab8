// The statement window's letters: its letter variables, the addressee's, the formula variables and the
// letter functions, filled into the letter texts of the print layouts.

#include <stdexcept>

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"
#include "statements/AbrechnungBearbeiten.h"
#include "statements/LetterText.h"

namespace {

LetterText::Funktionsnamen Namen() {
    return {AbrechnungBearbeiten::ResFunktionPositiv(), AbrechnungBearbeiten::ResFunktionVorhanden(),
            Resourcen::ResFehler(), AbrechnungBearbeiten::ResFehlerFunktion()};
}

} // namespace

std::string AbrechnungBearbeiten::GetAbs(const std::string& text) {
    return platform::Utf8::ReplaceAll(text, "-", "");
}

std::string AbrechnungBearbeiten::ErsetzePersKtoVariablen(const std::string& text, std::int64_t konto) {
    return LetterText::ErsetzePersKtoVariablen(text, konto);
}

std::string AbrechnungBearbeiten::ErsetzeFunktionen(const std::string& text) {
    return LetterText::ErsetzeFunktionen(LetterText::Markiert::Geschrieben(text), Namen());
}

void AbrechnungBearbeiten::ParseFunktion(const std::string& text, std::int64_t& start, std::int64_t& ende,
                                         std::string& name, std::string& erstes, std::string& zweites,
                                         std::string& drittes) {
    auto a = LetterText::ParseFunktion(text);
    start = a.start;
    ende = a.ende;
    name = std::move(a.name);
    erstes = std::move(a.erstes);
    zweites = std::move(a.zweites);
    drittes = std::move(a.drittes);
}

bool AbrechnungBearbeiten::VariablenErsetzung(std::string& text, std::int64_t seite) {
    if (text.empty())
        return true;
    const auto& f = Form;
    try {
        // A letter names a handful of values: asked one by one, they cost less than the bulk reads a run's
        // memo makes of every unit, occupancy and owner's value.
        std::optional<Lauf> lauf;
        if (!memo_)
            lauf.emplace(*this, false);

        // What a step needs of the database is looked up when a run first names it, once per letter text.
        AbrechnungKontext kontext;
        kontext.Einheit = StringUtils::Text2Einheit(f.Einheit);
        kontext.PersKto = StringUtils::Text2PersKonto(f.PersKto);
        bool zeitenDa = false;
        const auto zeiten = [&]() -> const AbrechnungKontext& {
            if (!zeitenDa) {
                const auto von = GetDatum(f.VonMonat, f.VonJahr, false);
                const auto bis = GetDatum(f.BisMonat, f.BisJahr, true);
                if (!von || !bis)
                    throw std::runtime_error(ResFehlerZeitraum());
                kontext.VonDatum = *von;
                kontext.BisDatum = *bis;
                // The unit's property, as the positions are computed: the field may be empty.
                kontext.Objekt = memo_->Einheit2Objekt(kontext.Einheit);
                GetNutzerZeiten(kontext.PersKto, kontext.Einheit, kontext.VonDatum, kontext.BisDatum, kontext.NutzerVon,
                                kontext.NutzerBis);
                zeitenDa = true;
            }
            return kontext;
        };
        std::optional<std::vector<std::pair<std::string, std::string>>> konto;

        const std::string titel =
            f.MahnStufe() ? StringUtils::IntegerText(f.MahnStufe()) : std::string(Resourcen::ResAbrechnung());
        const std::string guthaben =
            StringUtils::Text2Betrag(f.BruttoSumme) < 0 ? std::string(ResGuthaben()) : std::string(ResNachforderung());
        const std::pair<const char*, std::string> vorDenBetraegen[] = {{"Nummer", f.Nummer},
                                                                       {"VonJahr", f.VonJahr},
                                                                       {"VonMonat", f.VonMonat},
                                                                       {"BisJahr", f.BisJahr},
                                                                       {"BisMonat", f.BisMonat}};
        const std::pair<const char*, std::string> betraege[] = {
            {"Netto", f.NettoSumme},          {"Mwst", f.MwstSumme},
            {"Brutto", f.BruttoSumme},        {"NettoAbs", GetAbs(f.NettoSumme)},
            {"MwstAbs", GetAbs(f.MwstSumme)}, {"BruttoAbs", GetAbs(f.BruttoSumme)}};
        const std::pair<const char*, std::string> nachDenBetraegen[] = {
            {"KundeNummer", f.PersKto},
            {"KundeName", f.PersKtoAus},
            {"UStID", GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetUstIDNr() : std::string()},
            {"Seite", StringUtils::IntegerText(seite)},
            {"ObjektNummer", f.Objekt},
            {"ObjektName", f.ObjektAus},
            {"EinheitNummer", f.Einheit},
            {"EinheitName", f.EinheitAus},
            {"GuthabenNachforderung", guthaben},
            {"Titel", titel}};
        using LetterText::NameGleich;
        const auto gleich = [](const std::string& name, const auto& liste) -> std::optional<std::string> {
            for (const auto& [variable, wert] : liste)
                if (NameGleich(name, variable))
                    return wert;
            return std::nullopt;
        };

        // The chain's precedence decides which step takes a name; each name is looked at once.
        const LetterText::Aufloeser aufloesen = [&](const std::string& name) -> std::optional<std::string> {
            if (NameGleich(name, "Nummer"))
                return f.Nummer;
            if (auto wert = LetterText::ErstelltWert(name, f.Erstellt))
                return wert;
            if (auto wert = gleich(name, vorDenBetraegen))
                return wert;
            if (NameGleich(name, "VonNutzerJahr"))
                return StringUtils::Jahr2Text(zeiten().NutzerVon.Year);
            if (NameGleich(name, "VonNutzerMonat"))
                return StringUtils::Monat2Text(zeiten().NutzerVon.Month);
            if (NameGleich(name, "BisNutzerJahr"))
                return StringUtils::Jahr2Text(zeiten().NutzerBis.Year);
            if (NameGleich(name, "BisNutzerMonat"))
                return StringUtils::Monat2Text(zeiten().NutzerBis.Month);
            for (const auto& [variable, betrag] : betraege)
                if (auto wert = LetterText::BetragWert(name, variable, betrag))
                    return wert;
            if (auto wert = gleich(name, nachDenBetraegen))
                return wert;
            if (!konto)
                konto = LetterText::PersKtoWerte(kontext.PersKto);
            if (auto wert = gleich(name, *konto))
                return wert;
            // Names of the formula variables are stored in capitals; two "@" side by side give one.
            return ErsetzeVariablen("@" + platform::Utf8::Upper(name) + "@", zeiten(), false, false);
        };
        const LetterText::Funktionsnamen namen = Namen();
        LetterText::FuelleBrief(text, [&](const std::string& lauf) {
            return LetterText::ErsetzeFunktionen(LetterText::ErsetzeVariablen(lauf, aufloesen), namen);
        });
        return true;
    } catch (const std::exception& e) {
        return LetterText::Fehlgeschlagen(text, "AbrechnungBearbeiten", e.what());
    }
}
