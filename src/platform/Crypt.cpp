#include "platform/Crypt.h"

#include <crypt.h>

#include <memory>

namespace platform::Crypt {

namespace {

// The comparison takes as long for a near miss as for a far one, so its time tells nothing of the hash.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

} // namespace

std::optional<std::string> Hash(const std::string& password) {
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: the library draws them from the operating system.
    if (crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt) == nullptr)
        return std::nullopt;
    auto data = std::make_unique<crypt_data>();
    const char* out = crypt_r(password.c_str(), salt, data.get());
    if (out == nullptr || out[0] != '$')
        return std::nullopt;
    return std::string(out);
}

bool Matches(const std::string& password, const std::string& stored) {
    if (stored.empty() || stored[0] != '$')
        return false;
    auto data = std::make_unique<crypt_data>();
    const char* out = crypt_r(password.c_str(), stored.c_str(), data.get());
    // A failure gives a short token starting with '*', which never equals a stored hash.
    if (out == nullptr || out[0] != '$')
        return false;
    return SameText(out, stored);
}

} // namespace platform::Crypt
