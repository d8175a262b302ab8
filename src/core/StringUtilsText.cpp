// Placeholders, short-text cleaning, RTF and XML character forms and the program's identity.

#include <algorithm>
#include <array>
#include <vector>

#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/Version.h"

namespace StringUtils {

namespace Utf8 = platform::Utf8;

// --- Placeholders ----------------------------------------------------------------------------------

namespace {

std::string FillPlaceholders(std::string text, std::initializer_list<const std::string*> arguments) {
    int n = 1;
    for (const auto* argument : arguments) {
        text = Utf8::ReplaceAll(text, "^" + IntegerText(n), *argument);
        ++n;
    }
    const std::string name = GetProgName();
    return Utf8::ReplaceAll(Utf8::ReplaceAll(text, "^P", name), "^p", name);
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string ErsetzeText(const std::string& text) {
    return FillPlaceholders(text, {});
}
std::string ErsetzeText(const std::string& text, const std::string& a1) {
    return FillPlaceholders(text, {&a1});
}
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2) {
    return FillPlaceholders(text, {&a1, &a2});
}
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3) {
    return FillPlaceholders(text, {&a1, &a2, &a3});
}
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3,
                        const std::string& a4) {
    return FillPlaceholders(text, {&a1, &a2, &a3, &a4});
}
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3,
                        const std::string& a4, const std::string& a5) {
    return FillPlaceholders(text, {&a1, &a2, &a3, &a4, &a5});
}

// --- Short texts -----------------------------------------------------------------------------------

std::int64_t LevensheinDistanz(const std::string& a, const std::string& b) {
    const auto first = Utf8::Characters(a);
    const auto second = Utf8::Characters(b);
    const auto n = static_cast<std::int64_t>(first.size());
    const auto m = static_cast<std::int64_t>(second.size());
    if (n == 0)
        return m;
    if (m == 0)
        return n;
    std::vector<std::int64_t> row(static_cast<std::size_t>(m) + 1);
    for (std::int64_t k = 0; k <= m; ++k)
        row[static_cast<std::size_t>(k)] = k;
    std::int64_t latest = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        std::int64_t left = i;
        for (std::int64_t k = 1; k <= m; ++k) {
            const std::int64_t cost =
                first[static_cast<std::size_t>(i - 1)] == second[static_cast<std::size_t>(k - 1)] ? 0 : 1;
            latest =
                std::min({left + 1, row[static_cast<std::size_t>(k)] + 1, row[static_cast<std::size_t>(k - 1)] + cost});
            row[static_cast<std::size_t>(k - 1)] = left;
            left = latest;
        }
        row[static_cast<std::size_t>(m)] = left;
    }
    return latest;
}

std::int64_t InStrRight(const std::string& text, const std::string& character) {
    if (Utf8::Length(character) != 1)
        return 0;
    const auto chars = Utf8::Characters(text);
    for (std::size_t i = chars.size(); i > 0; --i) {
        if (Utf8::EqualsIgnoreCase(chars[i - 1], character))
            return static_cast<std::int64_t>(i);
    }
    return 0;
}

void URL2Titel(const std::string& url, std::string& titel) {
    std::string rest = url;
    if (Utf8::StartsWithIgnoreCase(rest, "http://"))
        rest = Utf8::Mid(rest, 8, Utf8::Length(rest));
    if (Utf8::StartsWithIgnoreCase(rest, "https://"))
        rest = Utf8::Mid(rest, 9, Utf8::Length(rest));
    if (Utf8::Length(rest) > 7)
        titel = rest.substr(0, rest.find('/'));
}

std::string EntferneZeilenumbruch(const std::string& text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != '\n'; });
    return out;
}

std::string KorrigiereMail(const std::string& text) {
    if (!Utf8::StartsWithIgnoreCase(text, "mailto:"))
        return text;
    std::string rest = text.substr(7);
    const auto first = std::find_if_not(rest.begin(), rest.end(), IsWhiteSpace);
    const auto last = std::find_if_not(rest.rbegin(), rest.rend(), IsWhiteSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string ShellPathKorrektur(const std::string& path) {
    return Utf8::ReplaceAll(path, "\\", "");
}

std::string EntferneZeichen(const std::string& text, const std::string& remove) {
    return Utf8::ReplaceAllIgnoreCase(Utf8::ReplaceAll(text, remove, ""), remove, "");
}

std::string KorrigiereMandantName(const std::string& name) {
    std::string out = name;
    for (const char* c : {"'", "&", "*", "#"})
        out = Utf8::ReplaceAll(out, c, "");
    return out;
}

std::string BereinigeDateiname(const std::string& name) {
    return name;
}

// --- RTF -------------------------------------------------------------------------------------------

namespace {

// The characters the styled-text object writes as escapes and reads back as literal text. The codes 131,
// 135 and 137 stand for other characters than in Windows-1252, matching the XML references below.
struct CodeRow {
    int code;
    char32_t character;
};
constexpr CodeRow kTypographic[] = {{131, U'\u2021'}, {134, U'\u2020'}, {135, U'\u2030'}, {137, U'\u00AF'},
                                    {140, U'\u0152'}, {145, U'\u2018'}, {146, U'\u2019'}, {147, U'\u201C'},
                                    {148, U'\u201D'}, {149, U'\u2022'}, {150, U'\u2013'}, {151, U'\u2014'},
                                    {153, U'\u2122'}, {156, U'\u0153'}, {159, U'\u0178'}};

// The character whose RTF escape the correction rewrites, or 0 for a code without a row.
char32_t RtfCharacter(long code) {
    for (const auto& row : kTypographic) {
        if (row.code == code)
            return row.character;
    }
    if (code >= 161 && code <= 255)
        return static_cast<char32_t>(code);
    switch (code) {
    case 8730:
    case 8800:
    case 8230:
    case 8216:
    case 8217:
    case 8364:
        return static_cast<char32_t>(code);
    default:
        return 0;
    }
}

} // namespace

std::string KorrLinuxToRTF(const std::string& rtf) {
    std::string out;
    out.reserve(rtf.size());
    std::size_t pos = 0;
    while (pos < rtf.size()) {
        const auto hit = rtf.find("\\u", pos);
        if (hit == std::string::npos) {
            out.append(rtf, pos, std::string::npos);
            break;
        }
        out.append(rtf, pos, hit - pos);
        std::size_t end = hit + 2;
        const bool negative = end < rtf.size() && rtf[end] == '-';
        if (negative)
            ++end;
        const std::size_t digitsStart = end;
        while (end < rtf.size() && rtf[end] >= '0' && rtf[end] <= '9')
            ++end;
        const std::string digits = rtf.substr(digitsStart, end - digitsStart);
        // Only whole control words count: a longer number is another code.
        const char32_t character =
            (negative || digits.empty() || digits.size() > 5) ? 0 : RtfCharacter(static_cast<long>(Val(digits)));
        if (character == 0) {
            out.append(rtf, hit, end - hit);
            pos = end;
            continue;
        }
        out += "{" + Utf8::FromCodePoint(character) + "}";
        if (end < rtf.size() && rtf[end] == ' ')
            ++end;
        pos = end;
    }
    return out;
}

std::string KorrLinuxFromRTF(const std::string& rtf) {
    return Utf8::ReplaceAll(rtf, "\u00FF", "");
}

// --- XML -------------------------------------------------------------------------------------------

namespace {

// What the forward conversion writes for a character; empty when the character passes unchanged or is
// filtered.
std::string XmlReplacement(char32_t c) {
    switch (c) {
    case U'&':
        return "&#38;";
    case U'<':
        return "&#60;";
    case U'>':
        return "&#62;";
    case U'\u221A':
        return "&#8730;";
    // As the two references of "<>": the bare "<>" it once became made the written file unreadable XML.
    case U'\u2260':
        return "&#60;&#62;";
    case U'\u2026':
        return "...";
    case U'\uFB01':
        return "fi";
    case U'\uFB02':
        return "fl";
    case U'\n':
    case U'\r':
        return "<br>";
    default:
        break;
    }
    for (const auto& row : kTypographic) {
        if (row.character == c)
            return "&#" + IntegerText(row.code) + ";";
    }
    if (c >= 0xA1 && c <= 0xFF)
        return "&#" + IntegerText(static_cast<std::int64_t>(c)) + ";";
    return {};
}

std::vector<std::pair<std::string, std::string>> XmlReverseRows() {
    std::vector<std::pair<std::string, std::string>> rows = {{"&#60;", "<"}, {"&#62;", ">"}};
    for (const auto& row : kTypographic)
        rows.emplace_back("&#" + IntegerText(row.code) + ";", Utf8::FromCodePoint(row.character));
    for (char32_t c = 0xA1; c <= 0xFF; ++c)
        rows.emplace_back("&#" + IntegerText(static_cast<std::int64_t>(c)) + ";", Utf8::FromCodePoint(c));
    rows.emplace_back("&#8730;", "\u221A");
    rows.emplace_back("&#38;", "&");
    rows.emplace_back("\u2260", "<>");
    rows.emplace_back("\u2026", "...");
    rows.emplace_back("\u2018", "'");
    rows.emplace_back("\u2019", "'");
    rows.emplace_back("\uFB01", "fi");
    rows.emplace_back("\uFB02", "fl");
    return rows;
}

std::vector<std::string> XmlNameRemovals() {
    std::vector<std::string> list = {"<", ">", ":", "/", ";", ",", ".", " ", "(", ")"};
    for (char32_t c = 0xA1; c <= 0xFF; ++c)
        list.push_back(Utf8::FromCodePoint(c));
    return list;
}

} // namespace

// Every row of the forward table maps one character to plain ASCII, so one pass over the characters
// gives what the rows applied one after the other give.
std::string ConvertToXML(const std::string& text) {
    return ConvertToXML(text, XMLZeilenEnden::Br);
}

std::string ConvertToXML(const std::string& text, XMLZeilenEnden zeilenEnden) {
    std::string out;
    out.reserve(text.size());
    for (const auto& character : Utf8::Characters(text)) {
        const char32_t c = Utf8::CodePoint(character);
        if (zeilenEnden == XMLZeilenEnden::Referenz && (c == U'\n' || c == U'\r')) {
            out += c == U'\n' ? "&#10;" : "&#13;";
            continue;
        }
        const std::string replacement = XmlReplacement(c);
        if (!replacement.empty())
            out += replacement;
        else if (c >= 32 && c <= 128)
            out += character;
    }
    return out;
}

std::string ConvertToXML(const platform::Encoding::EncodedText& text) {
    return ConvertToXML(text.ToUtf8());
}

std::string ConvertFromXML(const std::string& text) {
    static const auto rows = XmlReverseRows();
    std::string out = text;
    for (const auto& [from, to] : rows)
        out = Utf8::ReplaceAll(out, from, to);
    return out;
}

std::string EntferneXMLSonder(const std::string& text) {
    static const auto removals = XmlNameRemovals();
    std::string out = text;
    for (const auto& c : removals)
        out = EntferneZeichen(out, c);
    return out;
}

platform::Encoding::EncodedText EntferneXMLSonder(const platform::Encoding::EncodedText& text) {
    return platform::Encoding::Encode(EntferneXMLSonder(text.ToUtf8()), text.charset);
}

platform::Encoding::EncodedText TextEncode(const std::string& text) {
    return platform::Encoding::Encode(text, platform::Encoding::Charset::MacRoman);
}

// --- Program identity ------------------------------------------------------------------------------

std::string GetProgName() {
    return ProgNameDownload("");
}

std::string FormatVersion(std::int64_t major, std::int64_t minor, std::int64_t patch) {
    std::string text = IntegerText(major);
    if (minor > 0 || patch > 0)
        text += "." + IntegerText(minor);
    if (patch > 0)
        text += "." + IntegerText(patch);
    return text;
}

std::string GetProgVersion() {
    return FormatVersion(platform::ProgramVersionMajor(), platform::ProgramVersionMinor(),
                         platform::ProgramVersionPatch());
}

std::string YearOfNotice(const std::string& notice) {
    return Utf8::Right(notice, 4);
}

std::string GetProgJahr() {
    return YearOfNotice(platform::ProgramLongVersion());
}

std::string GetResourceOrdner() {
    return "Lin-Vexa Resources";
}

std::string GetCRLF() {
    return "\r\n";
}

} // namespace StringUtils
