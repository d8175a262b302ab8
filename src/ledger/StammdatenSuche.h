#pragma once
// Exact lookups of the codes typed into the account and tax-key dialogs: a tax key, a cost centre or an
// account counts only when the client has exactly that code (the database's comparison, letter case
// included), whatever the field's pop-up menu lists after its text filtering. Each answers the code's
// description, or nothing when the client has no such code or the query failed.

#include <cstdint>
#include <optional>
#include <string>

namespace StammdatenSuche {

// A tax key as typed.
std::optional<std::string> SteuerText(const std::string& schluessel);
// A cost centre as the field holds it: its number written with the client's digits ("005", not "5").
std::optional<std::string> KostStellText(const std::string& feld);
// An account as the field holds it: four ASCII digits ("0420").
std::optional<std::string> KontoText(const std::string& feld);

// Four ASCII digits, as account numbers are typed; "1-2" and "42" are none.
bool IstKontoNummer(const std::string& text);

} // namespace StammdatenSuche
