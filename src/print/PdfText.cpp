#include "print/PdfText.h"

#include "platform/Encoding.h"
#include "platform/Utf8.h"

namespace PdfText {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

char32_t Next(std::string_view text, std::size_t& pos) {
    const auto decoded = platform::Utf8::DecodeAt(text, pos);
    if (decoded.length == 0) {
        ++pos;
        return kReplacement;
    }
    pos += decoded.length;
    return decoded.codePoint;
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        result.push_back(Next(text, pos));
    }
    return result;
}

void AppendUtf8(std::string& out, char32_t c) {
    out += platform::Utf8::FromCodePoint(c);
}

std::string Encode(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : text) {
        AppendUtf8(result, c);
    }
    return result;
}

int WinAnsiCode(char32_t c) {
    if (c <= 0xFF) {
        return static_cast<int>(c);
    }
    for (int code = 0x80; code < 0xA0; ++code) {
        if (platform::Encoding::Windows1252Character(static_cast<unsigned char>(code)) == c) {
            return code;
        }
    }
    return -1;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char ca = a[i], cb = b[i];
        if (ca >= 'A' && ca <= 'Z') {
            ca = static_cast<char>(ca - 'A' + 'a');
        }
        if (cb >= 'A' && cb <= 'Z') {
            cb = static_cast<char>(cb - 'A' + 'a');
        }
        if (ca != cb) {
            return false;
        }
    }
    return true;
}

} // namespace PdfText
