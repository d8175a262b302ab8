#include "print/zlib.h"

#include <zlib.h>

#include <vector>

namespace zlib {

namespace {

// One result code for the whole program; the writer runs on the user-interface thread only.
std::int64_t pLastErrorCode = 0;

int Compress(std::string_view source, std::string& result) {
    // zlib's own bound always suffices, so a failure can only be a real one (memory), never a
    // buffer that was guessed too small.
    uLongf length = compressBound(static_cast<uLong>(source.size()));
    std::vector<Bytef> buffer(length);
    const int code = compress(buffer.data(), &length, reinterpret_cast<const Bytef*>(source.data()),
                              static_cast<uLong>(source.size()));
    if (code == Z_OK) {
        result.assign(reinterpret_cast<const char*>(buffer.data()), length);
    }
    return code;
}

} // namespace

std::string zlibCompress(std::string_view source) {
    pLastErrorCode = 0;
    std::string result;
    pLastErrorCode = Compress(source, result);
    if (pLastErrorCode != Z_OK) {
        return {};
    }
    return result;
}

std::int64_t LastErrorCode() {
    return pLastErrorCode;
}

bool zlibAvailable() {
    std::string result;
    return Compress("Test", result) == Z_OK;
}

} // namespace zlib
