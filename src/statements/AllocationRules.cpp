#include "statements/AllocationRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"

namespace AllocationRules {

// --- Calendar days ------------------------------------------------------------------------------------

std::int64_t DayNumber(const Date& date) {
    const Date midnight(date.Year, date.Month, date.Day);
    return static_cast<std::int64_t>(std::floor(midnight.TotalSeconds() / 86400.0));
}

Tag TagOf(const Date& date) {
    return Tag{DayNumber(date), date.IstKeinDatum()};
}

Tag TagOf(const std::optional<platform::db::DateTime>& value) {
    if (!value)
        return TagOf(Date());
    return TagOf(Date(value->year, value->month, value->day));
}

Date DateOfDay(std::int64_t day) {
    Date date;
    date.SetTotalSeconds(static_cast<double>(day) * 86400.0);
    return date;
}

bool SpansMeet(std::int64_t start1, std::int64_t end1, std::int64_t start2, const Tag& end2) {
    if (end2.KeinDatum)
        return end1 >= start2;
    return end2.Nummer >= start1 && end1 >= start2;
}

double ShareInWindow(std::int64_t valueStart, const Tag& valueEnd, std::int64_t windowStart, std::int64_t windowEnd,
                     bool inclusive, bool shift) {
    if (shift)
        ++valueStart;
    if (valueEnd.KeinDatum)
        return 1;
    const std::int64_t end = valueEnd.Nummer;
    if (end < windowStart || valueStart > windowEnd)
        return 0;
    if (valueStart >= windowStart && end <= windowEnd)
        return 1;
    std::int64_t overlap = 0;
    if (valueStart >= windowStart)
        overlap = windowEnd - valueStart;
    else if (end <= windowEnd)
        overlap = end - windowStart;
    else
        overlap = windowEnd - windowStart;
    std::int64_t length = end - valueStart;
    if (inclusive) {
        ++overlap;
        ++length;
    }
    if (length <= 0)
        return 0;
    return static_cast<double>(overlap) / static_cast<double>(length);
}

bool BelegungTrifft(const Belegung& row, std::int64_t start, std::int64_t end) {
    return (row.Von.KeinDatum || row.Von.Nummer <= end) && (row.Bis.KeinDatum || row.Bis.Nummer >= start);
}

double OccupantFactor(std::int64_t valueStart, const Tag& valueEnd, const std::vector<const Belegung*>& rows,
                      std::int64_t periodStart, std::int64_t periodEnd, bool inclusive) {
    const std::int64_t start = std::max(valueStart, periodStart);
    const std::int64_t end = valueEnd.KeinDatum ? periodEnd : std::min(valueEnd.Nummer, periodEnd);
    const std::int64_t length = end - start + (inclusive ? 1 : 0);
    if (end < start || length <= 0)
        return 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> parts;
    for (const Belegung* row : rows) {
        const std::int64_t s = row->Von.KeinDatum ? start : std::max(row->Von.Nummer, start);
        const std::int64_t e = row->Bis.KeinDatum ? end : std::min(row->Bis.Nummer, end);
        if (e >= s)
            parts.emplace_back(s, e);
    }
    std::sort(parts.begin(), parts.end());
    std::int64_t covered = 0;
    for (std::size_t i = 0; i < parts.size();) {
        auto [s, e] = parts[i];
        std::size_t j = i + 1;
        // Overlapping rows share their common days; counted once.
        while (j < parts.size() && (inclusive ? parts[j].first <= e : parts[j].first < e)) {
            e = std::max(e, parts[j].second);
            ++j;
        }
        covered += e - s + (inclusive ? 1 : 0);
        i = j;
    }
    return std::min(1.0, static_cast<double>(covered) / static_cast<double>(length));
}

// --- Formula texts ------------------------------------------------------------------------------------

namespace {

// One character of the text at pos, folded; len is set to its byte length.
std::string FoldedAt(std::string_view text, std::size_t pos, std::size_t& len) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
        len = 1;
        return std::string(1, (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
    }
    const auto decoded = platform::Utf8::DecodeAt(text, pos);
    len = decoded.length == 0 ? 1 : decoded.length;
    return platform::Utf8::FoldCase(text.substr(pos, len));
}

std::vector<std::string> FoldedCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0, len = 0; pos < text.size(); pos += len)
        out.push_back(FoldedAt(text, pos, len));
    return out;
}

bool MatchAt(std::string_view text, std::size_t pos, const std::vector<std::string>& word) {
    for (const auto& w : word) {
        if (pos >= text.size())
            return false;
        std::size_t len = 0;
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80 && w.size() == 1) {
            const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
            if (folded != w[0])
                return false;
            ++pos;
            continue;
        }
        if (FoldedAt(text, pos, len) != w)
            return false;
        pos += len;
    }
    return true;
}

std::size_t NextCharacter(std::string_view text, std::size_t pos) {
    if (static_cast<unsigned char>(text[pos]) < 0x80)
        return pos + 1;
    const auto decoded = platform::Utf8::DecodeAt(text, pos);
    return pos + (decoded.length == 0 ? 1 : decoded.length);
}

std::size_t FindFolded(std::string_view text, const std::vector<std::string>& word, std::size_t from) {
    if (word.empty())
        return std::string::npos;
    for (std::size_t pos = from; pos < text.size(); pos = NextCharacter(text, pos)) {
        if (MatchAt(text, pos, word))
            return pos;
    }
    return std::string::npos;
}

} // namespace

std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from) {
    return FindFolded(text, FoldedCharacters(word), from);
}

std::size_t CountWord(std::string_view text, std::string_view word) {
    const auto folded = FoldedCharacters(word);
    std::size_t count = 0;
    for (std::size_t pos = FindFolded(text, folded, 0); pos != std::string::npos;) {
        ++count;
        for (std::size_t i = 0; i < folded.size() && pos < text.size(); ++i)
            pos = NextCharacter(text, pos);
        pos = FindFolded(text, folded, pos);
    }
    return count;
}

bool HasErrorWord(std::string_view text) {
    return FindWord(text, Resourcen::ResFehler()) != std::string::npos;
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string DropFirstAndLast(std::string_view text) {
    const std::int64_t length = platform::Utf8::Length(text);
    if (length <= 2)
        return {};
    return platform::Utf8::Mid(text, 2, length - 2);
}

std::string MeterName(std::string_view name) {
    return platform::Utf8::Left(name, 6);
}

std::string MeterLetter(std::string_view name) {
    return platform::Utf8::Mid(name, 7, 1);
}

std::string ErrorTextWord() {
    return Resourcen::ResFehler();
}

std::string ErrorText(const platform::LocalizedText::Constant& detail, const std::string& name) {
    return Resourcen::ResFehler() + StringUtils::ErsetzeText(detail(), name);
}

std::string ReplaceNamedFunctions(const std::string& formula, const std::vector<Funktion>& functions) {
    std::string out = formula;
    for (const auto& f : functions) {
        if (out.find('@') == std::string::npos)
            break;
        out = platform::Utf8::ReplaceAll(out, "@" + f.Name + "@", "(" + f.Formel + ")");
    }
    return out;
}

std::optional<FunctionCall> FindCall(const std::string& formula, const std::string& word) {
    const std::size_t start = FindWord(formula, word);
    if (start == std::string::npos)
        return std::nullopt;
    const std::size_t open = formula.find('(', start);
    const std::size_t close = formula.find(')', start);
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    return FunctionCall{start, close + 1, TrimSpaces(std::string_view(formula).substr(open + 1, close - open - 1))};
}

namespace {

// A term as the evaluator reads a number: an optional "-", digits, and the decimal mark with digits.
std::optional<double> PlainNumber(std::string_view term, char mark) {
    std::size_t pos = 0;
    const bool negative = !term.empty() && term[0] == '-';
    if (negative)
        pos = 1;
    const std::size_t digitsStart = pos;
    while (pos < term.size() && term[pos] >= '0' && term[pos] <= '9')
        ++pos;
    if (pos == digitsStart)
        return std::nullopt;
    std::string normal(term.substr(digitsStart, pos - digitsStart));
    if (pos < term.size()) {
        if (term[pos] != mark)
            return std::nullopt;
        const std::size_t fraction = ++pos;
        while (pos < term.size() && term[pos] >= '0' && term[pos] <= '9')
            ++pos;
        if (pos == fraction || pos != term.size())
            return std::nullopt;
        normal += "." + std::string(term.substr(fraction));
    }
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::string> CompactSum(const std::vector<std::string>& terms) {
    // The evaluator turns the client's decimal separator into a point; a separator other than a comma or
    // a point leaves the terms to the evaluator.
    const std::string trenn = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTrenn() : ",";
    if (trenn != "," && trenn != ".")
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const auto value = PlainNumber(terms[i], trenn[0]);
        if (!value)
            return std::nullopt;
        sum = i == 0 ? *value : sum + *value;
    }
    if (!std::isfinite(sum))
        return std::nullopt;
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, sum, std::chars_format::fixed);
    if (result.ec != std::errc())
        return std::nullopt;
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), '.', trenn[0]);
    return "(" + text + ")";
}

} // namespace

std::string JoinSum(const std::vector<std::string>& terms) {
    if (terms.empty())
        return "()";
    if (auto compact = CompactSum(terms))
        return *compact;
    std::string out = "(";
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0)
            out += " + ";
        out += terms[i];
    }
    return out + ")";
}

// --- Rounding -----------------------------------------------------------------------------------------

std::optional<double> Runden(double value, std::int64_t decimals) {
    if (decimals < 0 || decimals > 4)
        return value;
    const auto units = StringUtils::RoundToUnits(value, decimals);
    if (!units)
        return std::nullopt;
    static constexpr double kFaktor[] = {1, 10, 100, 1000, 10000};
    return static_cast<double>(*units) / kFaktor[decimals];
}

std::optional<std::int64_t> RoundedShare(std::int64_t amount, double share) {
    if (share == 1.0)
        return amount;
    if (share == 0.0)
        return 0;
    return StringUtils::RoundToUnits(static_cast<double>(amount) * share, 0);
}

std::optional<std::string> NumberText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return StringUtils::Double2Text(value, true);
}

} // namespace AllocationRules
