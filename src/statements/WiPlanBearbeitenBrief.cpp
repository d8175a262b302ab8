// The economic plan window's letters: its letter variables, the addressee's, the formula variables of
// the plan year and the letter functions, filled into the letter texts of the print layouts.

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"
#include "statements/LetterText.h"
#include "statements/WiPlanBearbeiten.h"

namespace {

LetterText::Funktionsnamen Namen() {
    return {WiPlanBearbeiten::ResFunktionPositiv(), WiPlanBearbeiten::ResFunktionVorhanden(), Resourcen::ResFehler(),
            WiPlanBearbeiten::ResFehlerFunktion()};
}

} // namespace

std::string WiPlanBearbeiten::ErsetzePersKtoVariablen(const std::string& text, std::int64_t konto) {
    return LetterText::ErsetzePersKtoVariablen(text, konto);
}

std::string WiPlanBearbeiten::ErsetzeFunktionen(const std::string& text) {
    return LetterText::ErsetzeFunktionen(LetterText::Markiert::Geschrieben(text), Namen());
}

void WiPlanBearbeiten::ParseFunktion(const std::string& text, std::int64_t& start, std::int64_t& ende,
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

bool WiPlanBearbeiten::VariablenErsetzung(std::string& text, std::int64_t seite) {
    if (text.empty())
        return true;
    const auto& f = Form;
    try {
        // A letter names a handful of values: asked one by one, they cost less than the bulk reads a run's
        // memo makes of every unit, occupancy and owner's value.
        std::optional<Lauf> lauf;
        if (!memo_)
            lauf.emplace(*this, false);
        WiPlanKontext kontext;
        kontext.Einheit = StringUtils::Text2Einheit(f.Einheit);
        kontext.PersKto = StringUtils::Text2PersKonto(f.PersKto);
        kontext.Jahr = StringUtils::Val(f.Jahr);
        bool objektDa = false;
        std::optional<std::vector<std::pair<std::string, std::string>>> konto;

        const std::pair<const char*, std::string> werte[] = {
            {"Jahr", f.Jahr},
            {"KundeNummer", f.PersKto},
            {"KundeName", f.PersKtoAus},
            {"UStID", GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetUstIDNr() : std::string()},
            {"Seite", StringUtils::IntegerText(seite)},
            {"ObjektNummer", f.Objekt},
            {"ObjektName", f.ObjektAus},
            {"EinheitNummer", f.Einheit},
            {"EinheitName", f.EinheitAus},
            {"Titel", Resourcen::ResWirtschaftsplan()}};
        using LetterText::NameGleich;
        const auto gleich = [](const std::string& name, const auto& liste) -> std::optional<std::string> {
            for (const auto& [variable, wert] : liste)
                if (NameGleich(name, variable))
                    return wert;
            return std::nullopt;
        };

        const LetterText::Aufloeser aufloesen = [&](const std::string& name) -> std::optional<std::string> {
            if (auto wert = LetterText::ErstelltWert(name, f.Erstellt))
                return wert;
            if (auto wert = LetterText::BetragWert(name, "Betrag", f.Summe))
                return wert;
            if (auto wert = gleich(name, werte))
                return wert;
            if (!konto)
                konto = LetterText::PersKtoWerte(kontext.PersKto);
            if (auto wert = gleich(name, *konto))
                return wert;
            if (!objektDa) {
                // The unit's property, as the positions are computed: the field may be empty.
                kontext.Objekt = memo_->Einheit2Objekt(kontext.Einheit);
                objektDa = true;
            }
            return ErsetzeVariablen("@" + platform::Utf8::Upper(name) + "@", kontext);
        };
        const LetterText::Funktionsnamen namen = Namen();
        LetterText::FuelleBrief(text, [&](const std::string& lauf) {
            return LetterText::ErsetzeFunktionen(LetterText::ErsetzeVariablen(lauf, aufloesen), namen);
        });
        return true;
    } catch (const std::exception& e) {
        return LetterText::Fehlgeschlagen(text, "WiPlanBearbeiten", e.what());
    }
}
