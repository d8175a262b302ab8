#pragma once
// Conversions between UTF-8, the program's own text form, and the two single-byte character sets it
// meets: Mac Roman (the debug log and the list XML export) and Windows-1252 (files of other programs).

#include <string>
#include <string_view>

namespace platform::Encoding {

enum class Charset { UTF8, MacRoman, Windows1252 };

// A run of bytes together with the character set they are in, so that a later conversion reads them
// correctly.
struct EncodedText {
    std::string bytes;
    Charset charset = Charset::UTF8;

    std::string ToUtf8() const;
    bool operator==(const EncodedText&) const = default;
};

// A character the target set lacks is left out, and so is a byte that starts no valid UTF-8 sequence.
std::string FromUtf8(std::string_view utf8, Charset to);
// Every byte of the single-byte sets has a character, except the five holes of Windows-1252, which are
// left out.
std::string ToUtf8(std::string_view bytes, Charset from);

inline EncodedText Encode(std::string_view utf8, Charset to) {
    return {FromUtf8(utf8, to), to};
}

// The character of one Windows-1252 byte; 0 for the five bytes the code page leaves without one.
char32_t Windows1252Character(unsigned char byte);

} // namespace platform::Encoding
