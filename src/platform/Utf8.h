#pragma once
// Characters of UTF-8 texts: where the program counts, cuts or compares characters it goes through here,
// so a multi-byte letter is always one character and never split.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Utf8 {

// Number of characters (code points); a byte that starts no valid sequence counts as one character.
std::int64_t Length(std::string_view text);

// The characters of the text, each as its own UTF-8 sequence.
std::vector<std::string> Characters(std::string_view text);

// Characters from a 1-based position; positions and counts beyond the text are cut to it.
std::string Mid(std::string_view text, std::int64_t start, std::int64_t count);
std::string Left(std::string_view text, std::int64_t count);
std::string Right(std::string_view text, std::int64_t count);

// The UTF-8 sequence of a code point; that of U+FFFD for a surrogate or a number beyond U+10FFFF.
std::string FromCodePoint(char32_t codePoint);
// The code point of a one-character text; 0xFFFFFFFF for anything else.
char32_t CodePoint(std::string_view character);

// The well-formed sequence at byte position pos (within the text) and its code point. Stricter than the
// counting above: overlong forms, surrogates and code points beyond U+10FFFF start no sequence here, so
// readers that must re-encode a character get only real ones. length is 0 where no sequence starts.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Decoded DecodeAt(std::string_view text, std::size_t pos);

// Letter case folded by Unicode's rules, one character at a time, so that positions stay comparable.
std::string FoldCase(std::string_view character);
// Every character in its capital form, one character at a time: a character whose capital is several
// characters (such as "ß") keeps its form, so the text keeps its number of characters. Bytes that start no
// valid sequence stay as they are.
std::string Upper(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// 1-based character position of the first match at or after character position start, 0 when none.
std::int64_t FindIgnoreCase(std::string_view text, std::string_view what, std::int64_t start = 1);
bool ContainsIgnoreCase(std::string_view text, std::string_view what);

// Every occurrence, letter case not significant; an empty pattern changes nothing.
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view what, std::string_view with);
// Every occurrence, byte for byte.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

bool IsValid(std::string_view text);

} // namespace platform::Utf8
