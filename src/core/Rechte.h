#pragma once
// The users' rights for a client (column Berechtigung of table Rechte, and the role of the logged-in
// user): 3 editor (may view and change), 2 reader (may view). Anything else a row may hold, and a lookup
// that fails, is no right: an unknown value must never open a client to changes.

#include <cstdint>

namespace Rechte {

inline constexpr std::int64_t kKeinRecht = 1;
inline constexpr std::int64_t kLeser = 2;
inline constexpr std::int64_t kBearbeiter = 3;

// A stored right as the program takes it.
constexpr std::int64_t Aus(std::int64_t gespeichert) {
    return gespeichert == kLeser || gespeichert == kBearbeiter ? gespeichert : kKeinRecht;
}

} // namespace Rechte
