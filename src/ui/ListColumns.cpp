#include "ui/ListColumns.h"

#include <cmath>
#include <cstdlib>

namespace ListColumns {

namespace {

// Length in bytes of the UTF-8 character that starts at text[i].
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (b >= 0xF0)
        n = 4;
    else if (b >= 0xE0)
        n = 3;
    else if (b >= 0xC0)
        n = 2;
    return std::min(n, text.size() - i);
}

} // namespace

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t p = text.find(separator, start);
        if (p == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, p - start));
        start = p + 1;
    }
}

std::vector<HeaderEntry> ParseHeader(std::string_view header) {
    std::vector<HeaderEntry> out;
    if (header.empty())
        return out;
    for (const std::string& field : SplitFields(header, ';')) {
        HeaderEntry e;
        if (!field.empty()) {
            const std::size_t n = CharLength(field, 0);
            e.digit = field.substr(0, n);
            e.title = field.substr(n);
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<std::size_t> ShownEntries(std::string_view header, std::string_view flags, bool bookkeeping) {
    std::vector<std::size_t> shown;
    const std::vector<HeaderEntry> entries = ParseHeader(header);
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const std::string& d = entries[j].digit;
        const std::string_view f = j < flags.size() ? flags.substr(j, 1) : std::string_view();
        // The digit is compared as text: anything before "2" other than "1" acts as "0", anything from
        // "2" on as "2".
        const bool candidate = f != "0" || d == "1";
        const bool allowedInMode = d < "2" || bookkeeping;
        if (candidate && allowedInMode)
            shown.push_back(j);
    }
    return shown;
}

std::vector<std::string> ShownTitles(std::string_view header, std::string_view flags, bool bookkeeping) {
    const std::vector<HeaderEntry> entries = ParseHeader(header);
    std::vector<std::string> titles;
    for (std::size_t j : ShownEntries(header, flags, bookkeeping))
        titles.push_back(entries[j].title);
    return titles;
}

std::string EqualWidths(int columns, int listWidth) {
    if (columns <= 0)
        return {};
    const int usable = listWidth - 18;
    const int each = usable / columns; // integer division cuts towards zero, as the fraction rule asks
    std::string out;
    for (int i = 0; i < columns - 1; ++i)
        out += std::to_string(each) + ",";
    out += std::to_string(usable - (columns - 1) * each);
    return out;
}

bool HasRelativeWidth(std::string_view spec) {
    return spec.find('*') != std::string_view::npos || spec.find('%') != std::string_view::npos;
}

std::string WidthsToApply(std::string_view stored, int columns, int listWidth) {
    bool squeezed = false;
    if (!stored.empty())
        for (const std::string& f : SplitFields(stored, ','))
            if (f == "1")
                squeezed = true;
    if ((squeezed || HasRelativeWidth(stored)) && columns > 0)
        return EqualWidths(columns, listWidth);
    return std::string(stored);
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        ++i;
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10;
            ++i;
            any = true;
        }
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

long long LeadingWhole(std::string_view text) {
    const double v = LeadingNumber(text);
    if (v >= 9.2e18 || v <= -9.2e18)
        return v > 0 ? 9200000000000000000LL : -9200000000000000000LL;
    return static_cast<long long>(std::trunc(v));
}

int WidthEntry(std::string_view spec, int index) {
    const std::vector<std::string> fields = SplitFields(spec, ',');
    if (index < 0 || static_cast<std::size_t>(index) >= fields.size())
        return 0;
    return static_cast<int>(LeadingWhole(fields[static_cast<std::size_t>(index)]));
}

} // namespace ListColumns
