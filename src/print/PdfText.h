#pragma once
// Character handling of the PDF writer: texts arrive as UTF-8 and are measured by their characters,
// and written in the document's text encoding. A byte that is not part of valid UTF-8 stands for the
// character of the same number (Latin 1), so old data that was never converted still prints.

#include <cstdint>
#include <string>
#include <string_view>

namespace PdfText {

// Reads the character at pos and advances pos past it.
char32_t Next(std::string_view text, std::size_t& pos);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

// The code under which the core fonts' width tables and WinAnsiEncoding hold the character: the code
// point itself up to 255, the Windows Latin 1 code of the euro sign, the typographic quotation marks,
// dashes and the other characters of codes 128 to 159, and -1 for any other character.
int WinAnsiCode(char32_t c);

// Letter case of the ASCII letters only: keys, units, formats and styles are plain ASCII.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace PdfText
