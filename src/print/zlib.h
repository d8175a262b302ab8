#pragma once
// Flate compression of PDF streams: zlib's one-call compress, which yields the zlib format that a PDF
// reader expects behind /FlateDecode.

#include <cstdint>
#include <string>
#include <string_view>

namespace zlib {

// The compressed bytes of the source, compressed byte for byte without any conversion of text
// encoding; empty when zlib reports an error (a successful result is never empty).
std::string zlibCompress(std::string_view source);

// Result code of the last zlibCompress: 0 for success, otherwise zlib's error code.
std::int64_t LastErrorCode();

// True when a trial compression succeeds.
bool zlibAvailable();

} // namespace zlib
