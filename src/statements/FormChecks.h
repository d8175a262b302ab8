#pragma once
// The field checks the statement and plan forms share: whole numbers in a range, dates, and the exact
// lookups of a property, a unit and an occupant of a unit. A lookup that fails counts as "not found",
// which marks the field and keeps the form from being saved.

#include <cstdint>
#include <optional>
#include <string>

namespace FormChecks {

// The value of a text of decimal digits only (no sign, no blanks, at most nine digits) within the range.
std::optional<std::int64_t> Zahl(const std::string& text, std::int64_t von, std::int64_t bis);
// A text that names a date (not the empty text, not a date of the year 1715 or earlier).
bool IstDatum(const std::string& text);
// A property number of the client.
bool ObjektDa(const std::string& text);
// The identifier of the client's unit with the number; empty when there is none or the text is none.
std::string EinheitID(const std::string& text);
// A personal account of the client with an occupancy row in the unit.
bool Bewohner(const std::string& einheitID, const std::string& persKtoText);

} // namespace FormChecks
