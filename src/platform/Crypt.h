#pragma once
// One-way password hashes of the system's crypt(3) library (libxcrypt): yescrypt strings with a salt
// from the operating system's random source, and their check. Nothing here logs or keeps a password.

#include <optional>
#include <string>

namespace platform::Crypt {

// A new yescrypt string ("$y$...") of the password; none when the library could not make one.
std::optional<std::string> Hash(const std::string& password);
// Whether the password hashes, with the salt and scheme of the stored string, to that string. A stored
// string the library does not recognise matches nothing.
bool Matches(const std::string& password, const std::string& stored);

} // namespace platform::Crypt
