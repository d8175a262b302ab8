// Date and amount variables in the texts of statement and economic-plan letters.

#include <optional>

#include "core/Date.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "platform/Utf8.h"

namespace Hilfsroutinen {

namespace {

using platform::Utf8::FindIgnoreCase;
using platform::Utf8::Left;
using platform::Utf8::Mid;

constexpr std::int64_t kRest = INT64_MAX / 2;

std::string TrimBlanks(const std::string& text) {
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ')
        ++a;
    while (b > a && text[b - 1] == ' ')
        --b;
    return text.substr(a, b - a);
}

// The date moved by the number of days after the first occurrence of the sign in the body; none when
// the body has no such sign, the date text is no date or the moved date lies beyond the years 1 to 9999.
std::optional<std::string> Verschoben(const std::string& body, char sign, const std::string& datum) {
    const std::size_t at = body.find(sign);
    if (at == std::string::npos)
        return std::nullopt;
    const std::int64_t tage = StringUtils::Val(TrimBlanks(body.substr(at + 1)));
    std::optional<Date> date;
    if (!ZeitUtils::ParseDatum(datum, date) || !date)
        return std::nullopt;
    Date moved = *date;
    const double shift = static_cast<double>(tage) * 86400.0;
    moved.SetTotalSeconds(date->TotalSeconds() + (sign == '+' ? shift : -shift));
    // A typed count of days can carry the date out of the years a date can name.
    if (moved.Year < Date::FirstYear || moved.Year > Date::LastYear)
        return std::nullopt;
    return StringUtils::Date2Text(moved);
}

std::string Pad(std::int64_t value, std::size_t digits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    while (s.size() < digits)
        s.insert(s.begin(), '0');
    return value < 0 ? "-" + s : s;
}

std::string WaehrungTrenn() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTrenn() : std::string(",");
}

} // namespace

std::string ErsetzeDatumVariable(const std::string& text, const std::string& variable, const std::string& datum) {
    const std::string suche = variable.empty() ? std::string() : variable.substr(0, variable.size() - 1);
    if (suche.empty())
        return text;
    std::string ergebnis;
    std::string rest = text;
    for (;;) {
        const std::int64_t pos = FindIgnoreCase(rest, suche);
        if (pos == 0)
            return ergebnis + rest;
        const std::int64_t schluss = FindIgnoreCase(rest, "@", pos + 1);
        if (schluss == 0)
            return text;
        const std::string body = TrimBlanks(Mid(rest, pos + 1, schluss - pos - 1));
        std::string ersatz = datum;
        if (auto plus = Verschoben(body, '+', datum))
            ersatz = *plus;
        // With both signs the later "-" reading stands, as the letters were always filled.
        if (auto minus = Verschoben(body, '-', datum))
            ersatz = *minus;
        ergebnis += Left(rest, pos - 1) + ersatz;
        // No yield here: a letter is filled while it prints, and nothing may run in between.
        rest = Mid(rest, schluss + 1, kRest);
    }
}

std::string ErsetzeDatumVariable(const std::string& text, const std::string& datumFeldText,
                                 const std::string& tagVariable, const std::string& monatVariable,
                                 const std::string& jahrVariable) {
    using platform::Utf8::ReplaceAllIgnoreCase;
    if (datumFeldText.empty()) {
        std::string t = ReplaceAllIgnoreCase(text, tagVariable, "");
        t = ReplaceAllIgnoreCase(t, monatVariable, "");
        return ReplaceAllIgnoreCase(t, jahrVariable, "");
    }
    const std::optional<Date> date = StringUtils::Text2Date(datumFeldText);
    // A text that reads as no date gives the no-date value, as an empty creation date would print.
    const Date d = date.value_or(Date());
    std::string t = ReplaceAllIgnoreCase(text, tagVariable, Pad(d.Day, 2));
    t = ReplaceAllIgnoreCase(t, monatVariable, Pad(d.Month, 2));
    return ReplaceAllIgnoreCase(t, jahrVariable, Pad(d.Year, 3));
}

std::string ErsetzeBetragVariable(const std::string& text, const std::string& variable, const std::string& betrag) {
    using platform::Utf8::ReplaceAllIgnoreCase;
    const std::int64_t len = platform::Utf8::Length(variable);
    const std::string name = len >= 2 ? Mid(variable, 2, len - 2) : std::string();
    const std::string trenn = WaehrungTrenn();
    std::string ganz = betrag, nachkomma;
    if (const std::size_t at = trenn.empty() ? std::string::npos : betrag.find(trenn); at != std::string::npos) {
        ganz = betrag.substr(0, at);
        const std::string danach = betrag.substr(at + trenn.size());
        nachkomma = danach.substr(0, danach.find(trenn));
    }
    std::string t = ReplaceAllIgnoreCase(text, "@" + name + "@", betrag);
    t = ReplaceAllIgnoreCase(t, "@" + name + "V@", ganz);
    return ReplaceAllIgnoreCase(t, "@" + name + "N@", nachkomma);
}

} // namespace Hilfsroutinen
