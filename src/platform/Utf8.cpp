#include "platform/Utf8.h"

#include <glib.h>

namespace platform::Utf8 {

namespace {

// Length of the valid sequence starting at pos, or 1 for a stray byte.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t len = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        len = 4;
    if (len == 1 || pos + len > text.size())
        return 1;
    for (std::size_t i = 1; i < len; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
            return 1;
    }
    return len;
}

std::vector<std::string> FoldedCharacters(std::string_view text) {
    auto chars = Characters(text);
    for (auto& c : chars)
        c = FoldCase(c);
    return chars;
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MatchAt(const std::vector<std::string>& text, const std::vector<std::string>& what, std::size_t at) {
    if (at + what.size() > text.size())
        return false;
    for (std::size_t k = 0; k < what.size(); ++k) {
        if (text[at + k] != what[k])
            return false;
    }
    return true;
}

} // namespace

std::int64_t Length(std::string_view text) {
    std::int64_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += SequenceLength(text, pos))
        ++n;
    return n;
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto len = SequenceLength(text, pos);
        out.emplace_back(text.substr(pos, len));
        pos += len;
    }
    return out;
}

std::string Mid(std::string_view text, std::int64_t start, std::int64_t count) {
    if (start < 1)
        start = 1;
    std::string out;
    std::int64_t index = 1;
    for (std::size_t pos = 0; pos < text.size() && count > 0; ++index) {
        const auto len = SequenceLength(text, pos);
        if (index >= start) {
            out.append(text.substr(pos, len));
            --count;
        }
        pos += len;
    }
    return out;
}

std::string Left(std::string_view text, std::int64_t count) {
    return Mid(text, 1, count);
}

std::string Right(std::string_view text, std::int64_t count) {
    const auto length = Length(text);
    if (count <= 0)
        return {};
    if (count >= length)
        return std::string(text);
    return Mid(text, length - count + 1, count);
}

std::string FromCodePoint(char32_t cp) {
    // Surrogates and numbers beyond Unicode have no UTF-8 form; they stand for a character that cannot be
    // shown, so that no caller ever writes bytes a reader would take for other characters.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return {};
    }
    if (pos + length > text.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[pos + k]);
        if ((c & 0xC0) != 0x80)
            return {};
        cp = (cp << 6) | (c & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    return {cp, length};
}

char32_t CodePoint(std::string_view character) {
    if (character.empty() || SequenceLength(character, 0) != character.size())
        return 0xFFFFFFFF;
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x80 ? lead : 0xFFFFFFFF;
    char32_t cp = lead & (0xFF >> (character.size() + 1));
    for (std::size_t i = 1; i < character.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    return cp;
}

std::string FoldCase(std::string_view character) {
    if (character.size() == 1) {
        const char c = character[0];
        return std::string(1, (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (!g_utf8_validate(character.data(), static_cast<gssize>(character.size()), nullptr))
        return std::string(character);
    gchar* folded = g_utf8_casefold(character.data(), static_cast<gssize>(character.size()));
    std::string out(folded);
    g_free(folded);
    return out;
}

std::string Upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
            ++pos;
            continue;
        }
        const Decoded d = DecodeAt(text, pos);
        if (d.length == 0) {
            out += static_cast<char>(c);
            ++pos;
            continue;
        }
        const gunichar upper = g_unichar_toupper(d.codePoint);
        // A capital that is no single code point (g_unichar_toupper answers the character itself then).
        out += upper == d.codePoint ? std::string(text.substr(pos, d.length)) : FromCodePoint(upper);
        pos += d.length;
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return FoldedCharacters(a) == FoldedCharacters(b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return MatchAt(FoldedCharacters(text), FoldedCharacters(prefix), 0);
}

std::int64_t FindIgnoreCase(std::string_view text, std::string_view what, std::int64_t start) {
    // Plain ASCII on both sides, the common case, needs no list of folded characters: each byte is a
    // character and folds to its lower case. (A non-ASCII character may fold to an ASCII one, as the Kelvin
    // sign does to "k", so any other text takes the full way.)
    if (IsAscii(text) && IsAscii(what)) {
        if (what.empty())
            return 0;
        for (std::size_t at = start > 1 ? static_cast<std::size_t>(start - 1) : 0; at + what.size() <= text.size();
             ++at) {
            std::size_t k = 0;
            while (k < what.size() && AsciiLower(text[at + k]) == AsciiLower(what[k]))
                ++k;
            if (k == what.size())
                return static_cast<std::int64_t>(at) + 1;
        }
        return 0;
    }
    const auto t = FoldedCharacters(text);
    const auto w = FoldedCharacters(what);
    if (w.empty())
        return 0;
    for (std::size_t at = start > 1 ? static_cast<std::size_t>(start - 1) : 0; at < t.size(); ++at) {
        if (MatchAt(t, w, at))
            return static_cast<std::int64_t>(at) + 1;
    }
    return 0;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view what) {
    return FindIgnoreCase(text, what) > 0;
}

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view what, std::string_view with) {
    const auto original = Characters(text);
    const auto w = FoldedCharacters(what);
    if (w.empty())
        return std::string(text);
    std::vector<std::string> t;
    t.reserve(original.size());
    for (const auto& c : original)
        t.push_back(FoldCase(c));
    std::string out;
    for (std::size_t at = 0; at < t.size();) {
        if (MatchAt(t, w, at)) {
            out.append(with);
            at += w.size();
        } else {
            out.append(original[at]);
            ++at;
        }
    }
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    if (what.empty())
        return std::string(text);
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const auto hit = text.find(what, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(with);
        pos = hit + what.size();
    }
    out.append(text.substr(pos));
    return out;
}

bool IsValid(std::string_view text) {
    return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) != 0;
}

} // namespace platform::Utf8
