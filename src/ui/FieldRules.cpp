#include "ui/FieldRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Utf8.h"
#include "ui/ListColumns.h"

namespace FieldRules {

namespace Utf8 = platform::Utf8;

std::string SteppedQuantity(std::string_view text, bool up) {
    if (text.empty())
        return "1";
    const double value = ListColumns::LeadingNumber(text) + (up ? 1.0 : -1.0);
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return std::to_string(static_cast<long long>(value));
    // A fraction keeps its shortest exact form, without exponent where one is not needed.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

std::string AccountCandidate(std::string_view text) {
    const std::int64_t n = Utf8::Length(text);
    if (n < 1 || n > 3)
        return {};
    return Utf8::Right("00" + std::string(text), 4);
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
