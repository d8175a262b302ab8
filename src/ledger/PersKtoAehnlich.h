#pragma once
// The similar-address warning of the personal account editor: before a new account is written, the
// client's accounts are searched for one that most likely describes the same person, one with the same
// postcode (letter case aside) whose address text lies fewer than five single-character edits away.
//
// An address text joins name, name addition, street, postcode, town and country with "-", always all
// five hyphens, as the fields hold them: not trimmed, letter case kept, so that every such difference
// costs one edit. Only accounts with the entered postcode are measured, since the distance costs the
// product of the two lengths.

#include <cstdint>
#include <optional>
#include <string>

namespace PersKtoAehnlich {

struct Adresse {
    std::string name, zusatz, strasse, plz, ort, land;
};

// Fewer edits than this make two addresses similar.
constexpr std::int64_t kSchwelle = 5;

std::string AdressText(const Adresse& a);
// Same postcode ignoring letter case, and an address text fewer than kSchwelle edits away.
bool Aehnlich(const Adresse& neu, const Adresse& gespeichert);
// Whether the current client has an account similar to `neu`: the first one found ends the search.
// Nothing when the accounts could not be read.
std::optional<bool> GibtAehnliche(const Adresse& neu);

} // namespace PersKtoAehnlich
