#include "ui/FieldRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/Utf8.h"
#include "ui/ListColumns.h"

namespace FieldRules {

namespace Utf8 = platform::Utf8;

std::string SteppedQuantity(std::string_view text, bool up, std::string_view decimalMark) {
    if (text.empty())
        return "1";
    const char mark = decimalMark == "." ? '.' : ',';
    const char other = mark == ',' ? '.' : ',';
    // A text with the client's mark uses the other one, if at all, for grouping; one without it may
    // still hold the other mark as its decimal point ("2.5" typed in a client that writes "2,5").
    const bool hasMark = text.find(mark) != std::string_view::npos;
    const char point = hasMark ? mark : other;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // The value in units of its last typed decimal, so the fraction comes back exactly as typed.
    std::int64_t scaled = 0;
    int decimals = 0;
    bool overflow = false;
    const auto addDigit = [&](char c) {
        overflow =
            overflow || __builtin_mul_overflow(scaled, 10, &scaled) || __builtin_add_overflow(scaled, c - '0', &scaled);
    };
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    while (isDigit(i) ||
           (hasMark && i < text.size() && text[i] == other && i > 0 && isDigit(i - 1) && isDigit(i + 1))) {
        if (text[i] != other)
            addDigit(text[i]);
        ++i;
    }
    if (i < text.size() && text[i] == point) {
        ++i;
        for (; isDigit(i); ++i, ++decimals)
            addDigit(text[i]);
    }
    std::int64_t step = 1;
    for (int d = 0; d < decimals && !overflow; ++d)
        overflow = __builtin_mul_overflow(step, 10, &step);
    std::int64_t result = 0;
    if (!overflow) {
        if (negative)
            scaled = -scaled;
        overflow = up ? __builtin_add_overflow(scaled, step, &result) : __builtin_sub_overflow(scaled, step, &result);
    }
    // A number too long to step stays as it was typed.
    if (overflow)
        return std::string(text);
    const bool minus = result < 0;
    const std::uint64_t magnitude =
        minus ? std::uint64_t(0) - static_cast<std::uint64_t>(result) : static_cast<std::uint64_t>(result);
    std::string digits = std::to_string(magnitude);
    if (decimals > 0 && digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string out = minus ? "-" : "";
    if (decimals == 0)
        return out + digits;
    const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
    return out + digits.substr(0, whole) + mark + digits.substr(whole);
}

std::string AccountCandidate(std::string_view text) {
    const std::int64_t n = Utf8::Length(text);
    if (n < 1 || n > 3)
        return {};
    return Utf8::Right("000" + std::string(text), 4);
}

int CostCentreFieldWidth(std::int64_t digits) {
    return static_cast<int>(8 * digits + 14);
}

std::string CostCentreMask(std::int64_t digits) {
    return std::string(static_cast<std::size_t>(std::clamp<std::int64_t>(digits, 0, 9)), 'A');
}

int CostCentreShift(std::int64_t digits) {
    return CostCentreFieldWidth(digits) - 33;
}

MonthCheck CheckMonths(std::string_view from, std::string_view to, std::int64_t changeMonth) {
    MonthCheck r;
    r.fromMonth = static_cast<int>(ListColumns::LeadingWhole(from));
    r.toMonth = static_cast<int>(ListColumns::LeadingWhole(to));
    const auto place = [&](int month) {
        if (month == 0)
            return 0;
        std::int64_t p = month - changeMonth;
        if (p < 1)
            p += 12;
        return static_cast<int>(p);
    };
    if (r.fromMonth < 1 || r.fromMonth > 12) {
        r.fromInvalid = true;
        return r;
    }
    if (r.toMonth < 1 || r.toMonth > 12 || place(r.toMonth) < place(r.fromMonth)) {
        r.toInvalid = true;
        return r;
    }
    r.ok = true;
    return r;
}

std::optional<NumberAndName> FindNumberAndName(const std::vector<std::string>& entries, std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t space = entries[i].find(' ');
        if (space == std::string::npos)
            continue;
        if (std::string_view(entries[i]).substr(0, space) == text)
            return NumberAndName{static_cast<int>(i), entries[i].substr(space + 1)};
    }
    return std::nullopt;
}

EqualOrPrefix FindEqualOrPrefix(const std::vector<std::string>& entries, std::string_view text) {
    EqualOrPrefix r;
    if (text.empty())
        return r;
    bool begun = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Utf8::EqualsIgnoreCase(entries[i], text)) {
            r.selected = static_cast<int>(i);
            r.equal = true;
        }
        if (!begun && Utf8::StartsWithIgnoreCase(entries[i], text)) {
            begun = true;
            if (!r.equal)
                r.selected = static_cast<int>(i);
        }
    }
    return r;
}

int FindByFirstCharacter(const std::vector<std::string>& entries, std::string_view character) {
    if (Utf8::Length(character) != 1)
        return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (Utf8::EqualsIgnoreCase(Utf8::Left(entries[i], 1), character))
            return static_cast<int>(i);
    return -1;
}

Insertion InsertOverSelection(std::string_view text, std::int64_t selStart, std::int64_t selLength,
                              std::string_view insert, std::int64_t maxLength, std::string_view enclosing) {
    const std::int64_t length = Utf8::Length(text);
    selStart = std::clamp<std::int64_t>(selStart, 0, length);
    selLength = std::clamp<std::int64_t>(selLength, 0, length - selStart);
    const std::string cut = maxLength > 0 ? Utf8::Left(insert, maxLength) : std::string(insert);
    std::string piece = std::string(enclosing) + cut + std::string(enclosing);
    // At the very start of the text there is no character before the insertion point: no blank is added.
    const std::int64_t before = selStart + selLength - 1;
    if (before >= 0 && Utf8::Mid(text, before + 1, 1) == " ")
        piece += ' ';
    Insertion r;
    r.text = Utf8::Left(text, selStart) + piece + Utf8::Mid(text, selStart + selLength + 1, length);
    const std::int64_t pieceLength = Utf8::Length(piece);
    if (selLength > 0) {
        r.selStart = selStart;
        r.selLength = pieceLength;
    } else {
        r.selStart = selStart + pieceLength;
        r.selLength = 0;
    }
    return r;
}

std::vector<std::string> DesktopStyleRules(std::string_view distributionDescription) {
    std::vector<std::string> rules = {
        "entry, .entry  { min-height:10px; min-width:18px; }",
        "entry, .entry  { padding:1px; padding-left: 5px; padding-right: 5px; margin:0px; }",
    };
    if (distributionDescription.find("Ubuntu 16.04") != std::string_view::npos)
        rules.emplace_back("entry, .entry  { padding:4px; }");
    rules.emplace_back("button, .button { min-height:16px; min-width:18px; }");
    rules.emplace_back("button, .button { padding:0px; padding-left: 4px; padding-right: 4px; margin:0px; }");
    rules.emplace_back("messagedialog .dialog-action-area button { padding: 5px; }");
    rules.emplace_back("GtkMessageDialog  * { padding: 5px; margin: 5px; }");
    rules.emplace_back("GtkMessageDialog GtkButton GtkLabel{ padding: 4px; padding-top: 2px; padding-bottom: 4px; "
                       "margin: 0px; }");
    rules.emplace_back("progressbar          trough        { min-width:1px; }");
    return rules;
}

int CheckBoxShift(std::int64_t distribution) {
    switch (distribution) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return 5;
    case 4:
        return 12;
    default:
        return 0;
    }
}

FileParts SplitFile(std::string_view absolutePath, std::string_view shellPath, std::string_view name) {
    FileParts p;
    p.name = std::string(name);
    const std::int64_t keep = Utf8::Length(absolutePath) - Utf8::Length(name);
    p.absoluteFolder = Utf8::Left(absolutePath, std::max<std::int64_t>(0, keep));
    const std::size_t slash = shellPath.rfind('/');
    p.shellFolder = slash == std::string_view::npos ? std::string() : std::string(shellPath.substr(0, slash + 1));
    return p;
}

std::optional<MovedPaths> MovePaths(std::string_view absolutePath, std::string_view shellPath, const FileParts& oldFile,
                                    const FileParts& newFile) {
    // Links and notes have empty paths, and an empty old folder would make every file similar.
    if (oldFile.absoluteFolder.empty() || oldFile.shellFolder.empty())
        return std::nullopt;
    if (!Utf8::StartsWithIgnoreCase(absolutePath, oldFile.absoluteFolder) ||
        !Utf8::StartsWithIgnoreCase(shellPath, oldFile.shellFolder))
        return std::nullopt;
    const std::string rest =
        Utf8::Mid(absolutePath, Utf8::Length(oldFile.absoluteFolder) + 1, Utf8::Length(absolutePath));
    MovedPaths m;
    m.absolutePath = newFile.absoluteFolder + rest;
    m.shellPath = newFile.shellFolder + rest;
    m.text = newFile.absoluteFolder + rest;
    return m;
}

} // namespace FieldRules
