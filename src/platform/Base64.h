#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding), written as one line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Base64 {

std::string Encode(const std::vector<std::uint8_t>& bytes);

// Characters outside the alphabet (line breaks, blanks, anything else) are skipped; decoding stops at
// the first "=". A trailing group of a single character carries no whole byte and is dropped.
std::vector<std::uint8_t> Decode(std::string_view text);

} // namespace platform::Base64
