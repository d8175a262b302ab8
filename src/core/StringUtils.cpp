// Numbers, amounts, percentages and identifiers as text.

#include "core/StringUtils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"

namespace StringUtils {

namespace {

Voreinstellungen& Prefs() {
    if (!GlobaleDaten::VorEin)
        throw std::logic_error("The preferences object is needed before it exists");
    return *GlobaleDaten::VorEin;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::int64_t> CheckedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

std::optional<std::int64_t> CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

std::optional<std::int64_t> CheckedSub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

// Digits of an unsigned magnitude, zero-padded on the left to the width.
std::string Padded(std::uint64_t magnitude, std::int64_t width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    std::string digits(buffer, end);
    if (width > 0 && static_cast<std::int64_t>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The value of a fraction part worth 10^-decimals per unit: the number read from it times
// 10^(decimals - length). A part longer than the decimals is rounded to them, an exact half away from
// zero ("345" with 2 decimals is worth 35).
std::optional<std::int64_t> FractionValue(std::string_view part, std::int64_t decimals) {
    const std::int64_t length = platform::Utf8::Length(part);
    if (length <= decimals) {
        const auto number = ReadWholeNumber(part);
        if (!number)
            return std::nullopt;
        return CheckedMul(*number, Hilfsroutinen::Faktorisieren(decimals - length));
    }
    const bool negative = !part.empty() && part[0] == '-';
    std::size_t pos = negative ? 1 : 0;
    std::string digits;
    while (pos < part.size() && IsDigit(part[pos]))
        digits += part[pos++];
    const auto cut = static_cast<std::size_t>(length - decimals);
    std::string kept = digits.size() > cut ? digits.substr(0, digits.size() - cut) : std::string();
    const bool roundUp = digits.size() >= cut && digits[digits.size() - cut] >= '5';
    auto value = kept.empty() ? std::optional<std::int64_t>(0) : ReadWholeNumber(kept);
    if (!value)
        return std::nullopt;
    if (roundUp)
        value = CheckedAdd(*value, 1);
    if (value && negative)
        value = -*value;
    return value;
}

// Integer and fraction parts of an amount text after the thousands separators are removed and the first
// decimal separator has become ".".
struct AmountParts {
    std::string working;
    std::string integerPart;
    std::string fractionPart;
};

AmountParts SplitAmount(const std::string& text) {
    AmountParts parts;
    parts.working = platform::Utf8::ReplaceAll(text, Prefs().GetWaehrungTausender(), "");
    const std::string trenn = Prefs().GetWaehrungTrenn();
    if (!trenn.empty()) {
        const auto hit = parts.working.find(trenn);
        if (hit != std::string::npos)
            parts.working.replace(hit, trenn.size(), ".");
    }
    const auto point = parts.working.find('.');
    if (point == std::string::npos) {
        parts.integerPart = parts.working;
    } else {
        parts.integerPart = parts.working.substr(0, point);
        parts.fractionPart = parts.working.substr(point + 1);
    }
    return parts;
}

// Integer value and fraction value joined as the sign rules for amounts and percentages say.
std::optional<std::int64_t> JoinParts(std::optional<std::int64_t> integerValue, std::optional<std::int64_t> fraction,
                                      bool textStartsWithMinus) {
    if (!integerValue || !fraction)
        return std::nullopt;
    if (*integerValue != 0)
        return *integerValue < 0 ? CheckedSub(*integerValue, *fraction) : CheckedAdd(*integerValue, *fraction);
    if (textStartsWithMinus)
        return CheckedSub(0, *fraction);
    return fraction;
}

std::optional<std::int64_t> AmountValue(const std::string& text) {
    if (text.empty())
        return 0;
    const auto parts = SplitAmount(text);
    const std::int64_t decimals = BetragNachkommastellen();
    const auto whole = ReadWholeNumber(parts.integerPart);
    const auto integerValue = whole ? CheckedMul(*whole, Hilfsroutinen::Faktorisieren(decimals)) : std::nullopt;
    return JoinParts(integerValue, FractionValue(parts.fractionPart, decimals),
                     !parts.working.empty() && parts.working[0] == '-');
}

// Integer and fraction part of a percentage text, split at the first decimal separator.
void SplitPercent(const std::string& text, std::string& integerPart, std::string& fractionPart) {
    const std::string trenn = Prefs().GetWaehrungTrenn();
    auto hit = trenn.empty() ? std::string::npos : text.find(trenn);
    // A rate is read with the client's decimal separator or with a point, whichever the user typed.
    std::string gefunden = trenn;
    if (hit == std::string::npos) {
        hit = text.find('.');
        gefunden = ".";
    }
    if (hit == std::string::npos) {
        integerPart = text;
        fractionPart.clear();
    } else {
        integerPart = text.substr(0, hit);
        fractionPart = text.substr(hit + gefunden.size());
    }
}

std::optional<std::int64_t> PercentValue(const std::string& text) {
    if (text.empty())
        return 0;
    std::string integerPart, fractionPart;
    SplitPercent(text, integerPart, fractionPart);
    const auto whole = ReadWholeNumber(integerPart);
    return JoinParts(whole ? CheckedMul(*whole, 100) : std::nullopt, FractionValue(fractionPart, 2), text[0] == '-');
}

std::string IdentifierText(std::int64_t number, std::int64_t width, std::int64_t none) {
    if (number == none)
        return {};
    return (number < 0 ? "-" : "") + Padded(Magnitude(number), width);
}

std::int64_t IdentifierValue(const std::string& text, std::int64_t none) {
    return text.empty() ? none : Val(text);
}

// The magnitude of a value rounded half away from zero to the decimals, as the digits before and after
// the decimal point. The shortest decimal form that reads back as the same double is rounded, so what
// the user typed as a half (1.005) is a half.
void RoundedDigits(double value, std::int64_t decimals, std::string& integerDigits, std::string& fractionDigits) {
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    integerDigits = point == std::string::npos ? text : text.substr(0, point);
    fractionDigits = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto keep = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    bool roundUp = false;
    if (fractionDigits.size() > keep) {
        roundUp = fractionDigits[keep] >= '5';
        fractionDigits.resize(keep);
    } else {
        fractionDigits.append(keep - fractionDigits.size(), '0');
    }
    if (!roundUp)
        return;
    std::string all = integerDigits + fractionDigits;
    std::size_t i = all.size();
    while (i > 0) {
        --i;
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            break;
        }
        if (i == 0)
            all.insert(0, 1, '1');
    }
    integerDigits = all.substr(0, all.size() - keep);
    fractionDigits = all.substr(all.size() - keep);
}

} // namespace

// --- Reading numbers -------------------------------------------------------------------------------

std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        pos = 1;
    std::int64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        const int digit = text[pos] - '0';
        if (__builtin_mul_overflow(value, 10, &value))
            return std::nullopt;
        if (__builtin_add_overflow(value, negative ? -digit : digit, &value))
            return std::nullopt;
    }
    return value;
}

std::int64_t Val(std::string_view text) {
    return ReadWholeNumber(text).value_or(0);
}

std::string IntegerText(std::int64_t number) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

std::optional<std::int64_t> RoundToUnits(double value, std::int64_t decimals) {
    if (!std::isfinite(value))
        return std::nullopt;
    std::string integerDigits, fractionDigits;
    RoundedDigits(value, decimals, integerDigits, fractionDigits);
    const std::string digits = (value < 0 ? "-" : "") + integerDigits + fractionDigits;
    return ReadWholeNumber(digits);
}

// --- Amounts ---------------------------------------------------------------------------------------

std::int64_t BetragNachkommastellen() {
    const std::int64_t n = Prefs().GetWaehrungNachstellen();
    return n < 0 ? 0 : (n > 2 ? 2 : n);
}

std::int64_t Text2Betrag(const std::string& text) {
    return AmountValue(text).value_or(0);
}

std::int64_t FixText2Betrag(const std::string& text) {
    return Text2Betrag(text);
}

bool IstBetrag(const std::string& text, bool required, bool nonzero) {
    if (text.empty())
        return !required;
    const auto parts = SplitAmount(text);
    if (platform::Utf8::Length(parts.fractionPart) > BetragNachkommastellen())
        return false;
    if (!IstZahl(parts.integerPart) || !IstZahl(parts.fractionPart))
        return false;
    if (nonzero && Val(parts.integerPart) == 0 && Val(parts.fractionPart) == 0)
        return false;
    return AmountValue(text).has_value();
}

std::string Betrag2Text(std::int64_t amount, bool showZero, bool groupThousands) {
    if (!showZero && amount == 0)
        return {};
    const std::int64_t factor = Hilfsroutinen::Faktorisieren(BetragNachkommastellen());
    const std::int64_t whole = amount / factor;
    const std::int64_t remainder = amount - whole * factor;
    std::string text;
    if (whole == 0 && amount < 0)
        text = "-0";
    else
        text = SetzeTausenderZeichen(IntegerText(whole), groupThousands);
    if (factor == 1)
        return text;
    return text + Prefs().GetWaehrungTrenn() + Padded(Magnitude(remainder), factor == 10 ? 1 : 2);
}

std::string SetzeTausenderZeichen(const std::string& digits, bool group) {
    if (!group)
        return digits;
    const std::string separator = Prefs().GetWaehrungTausender();
    const auto chars = platform::Utf8::Characters(digits);
    if (separator.empty() || chars.size() <= 3)
        return digits;
    std::string out;
    const std::size_t first = chars.size() % 3 == 0 ? 3 : chars.size() % 3;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && (i == first || (i > first && (i - first) % 3 == 0)))
            out += separator;
        out += chars[i];
    }
    // A sign standing alone in the first group must not be cut off from its digits.
    if (out.size() > 1 + separator.size() && out[0] == '-' && out.compare(1, separator.size(), separator) == 0)
        out.erase(1, separator.size());
    return out;
}

// --- Numbers ---------------------------------------------------------------------------------------

bool IstZahl(const std::string& text) {
    for (const char c : text) {
        if (c != '-' && !IsDigit(c))
            return false;
    }
    return true;
}

bool IstPositivZahl(const std::string& text) {
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

bool IstFlieskomma(const std::string& text) {
    if (text.empty())
        return false;
    int marks = 0;
    for (const char c : text) {
        if (c == '.' || c == ',')
            ++marks;
        else if (c != '-' && !IsDigit(c))
            return false;
    }
    return marks <= 1;
}

std::string GetKommaZeichen() {
    if (GlobaleDaten::VorEin) {
        const std::string trenn = GlobaleDaten::VorEin->GetWaehrungTrenn();
        if (trenn == "," || trenn == ".")
            return trenn;
    }
    return ",";
}

double Text2Double(const std::string& text) {
    const std::string mark = GetKommaZeichen();
    const std::string working = platform::Utf8::ReplaceAll(platform::Utf8::ReplaceAll(text, ",", mark), ".", mark);
    std::size_t pos = 0;
    std::string normal;
    if (pos < working.size() && working[pos] == '-') {
        normal += '-';
        ++pos;
    }
    std::string integerDigits, fractionDigits;
    while (pos < working.size() && IsDigit(working[pos]))
        integerDigits += working[pos++];
    if (working.compare(pos, mark.size(), mark) == 0) {
        pos += mark.size();
        while (pos < working.size() && IsDigit(working[pos]))
            fractionDigits += working[pos++];
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return 0;
    normal += integerDigits.empty() ? "0" : integerDigits;
    if (!fractionDigits.empty())
        normal += "." + fractionDigits;
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a double: infinite, which no amount or quantity accepts; too small: zero.
        const bool large = integerDigits.find_first_not_of('0') != std::string::npos;
        const double magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
        return normal[0] == '-' ? -magnitude : magnitude;
    }
    return value;
}

std::string Double2Text(double value, std::int64_t decimals) {
    if (!std::isfinite(value))
        return {};
    std::string integerDigits, fractionDigits;
    RoundedDigits(value, decimals > 0 ? decimals : 5, integerDigits, fractionDigits);
    if (decimals <= 0) {
        while (!fractionDigits.empty() && fractionDigits.back() == '0')
            fractionDigits.pop_back();
    }
    std::string text = integerDigits;
    if (!fractionDigits.empty())
        text += GetKommaZeichen() + fractionDigits;
    // A value that rounds to zero is written without a sign.
    const bool allZero = integerDigits.find_first_not_of('0') == std::string::npos &&
                         fractionDigits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !allZero)
        text.insert(0, 1, '-');
    return text;
}

std::string Double2Text(double value, bool showZero) {
    if (!showZero && value == 0)
        return {};
    return Double2Text(value, std::int64_t{0});
}

std::string Zahl2Text(std::int64_t number) {
    return number == 0 ? std::string() : IntegerText(number);
}

std::int64_t Text2NachKomma(const std::string& text) {
    return Val(text);
}

std::string NachKomma2Text(std::int64_t decimals) {
    return decimals >= 0 && decimals <= 4 ? IntegerText(decimals) : std::string("2");
}

std::int64_t GetErstZahl(const std::string& text) {
    const auto chars = platform::Utf8::Characters(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].size() == 1 && IsDigit(chars[i][0]))
            return static_cast<std::int64_t>(i) + 1;
    }
    return static_cast<std::int64_t>(chars.size());
}

std::string Boolean2Text(bool flag, const std::string& mark) {
    return flag ? mark : std::string();
}

// --- Percentages -----------------------------------------------------------------------------------

bool IstProzent(const std::string& text, bool zeroAllowed, bool hundredAllowed) {
    if (text.empty())
        return false;
    std::string integerPart, fractionPart;
    SplitPercent(text, integerPart, fractionPart);
    if (platform::Utf8::Length(fractionPart) > 2)
        return false;
    if (!IstZahl(integerPart) || !IstZahl(fractionPart))
        return false;
    const auto value = PercentValue(text);
    if (!value)
        return false;
    if (zeroAllowed ? *value < 0 : *value <= 0)
        return false;
    return hundredAllowed ? *value <= 10000 : *value < 10000;
}

std::int64_t Text2Prozent(const std::string& text) {
    return PercentValue(text).value_or(0);
}

std::string Prozent2Text(std::int64_t value, bool compact) {
    const std::uint64_t magnitude = Magnitude(value);
    const std::string sign = value < 0 ? "-" : "";
    const std::string whole = Padded(magnitude / 100, 0);
    const std::uint64_t rest = magnitude % 100;
    const std::string trenn = Prefs().GetWaehrungTrenn();
    if (rest == 0)
        return sign + (compact ? whole : whole + trenn + "00");
    std::string text = whole + trenn + Padded(rest, 2);
    if (compact && text.back() == '0')
        text.pop_back();
    return sign + text;
}

std::string Prozent2Text(std::int64_t value, bool compact, bool showZero) {
    if (!showZero && value == 0)
        return {};
    return Prozent2Text(value, compact);
}

// --- Identifiers -----------------------------------------------------------------------------------

namespace {
constexpr std::int64_t kKeineKostStelle = 1000000000;
constexpr std::int64_t kKeinKonto = 10000;
constexpr std::int64_t kKeinPersKonto = 100000;
constexpr std::int64_t kKeinObjekt = 1000;
constexpr std::int64_t kKeineEinheit = 10000;

std::int64_t KostStellBreite() {
    const std::int64_t digits = Prefs().GetKostStellAnzahl();
    return digits > 9 ? 9 : digits;
}
} // namespace

std::string KostStell2Text(std::int64_t number) {
    return IdentifierText(number, KostStellBreite(), kKeineKostStelle);
}
std::int64_t Text2KostStell(const std::string& text) {
    return IdentifierValue(text, kKeineKostStelle);
}
std::string Konto2Text(std::int64_t number) {
    return IdentifierText(number, 4, kKeinKonto);
}
std::int64_t Text2Konto(const std::string& text) {
    return IdentifierValue(text, kKeinKonto);
}
std::string PersKto2Text(std::int64_t number) {
    return IdentifierText(number, 5, kKeinPersKonto);
}
std::int64_t Text2PersKonto(const std::string& text) {
    return IdentifierValue(text, kKeinPersKonto);
}
std::string Objekt2Text(std::int64_t number) {
    return IdentifierText(number, 3, kKeinObjekt);
}
std::int64_t Text2Objekt(const std::string& text) {
    return IdentifierValue(text, kKeinObjekt);
}
std::string Einheit2Text(std::int64_t number) {
    return IdentifierText(number, 4, kKeineEinheit);
}
std::int64_t Text2Einheit(const std::string& text) {
    return IdentifierValue(text, kKeineEinheit);
}
std::string AbrechNr2Text(std::int64_t number) {
    return (number < 0 ? "-" : "") + Padded(Magnitude(number), 7);
}

} // namespace StringUtils
