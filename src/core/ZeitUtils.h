#pragma once
// Date routines: parsing typed dates, calendar and accounting months and years by the client's change
// month, month lengths, seconds counts and the time-stamped name of a database backup.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Date.h"

namespace ZeitUtils {

// True when the text names an existing date of the years 1716 to 9999 in the client's date format, which
// the reference then holds (earlier years are the program's "no date"). Any other text leaves the
// reference as it was.
bool ParseDatum(const std::string& text, std::optional<Date>& date);
void ZerlegeDatum(const std::string& text, const std::string& separator, std::int64_t& first, std::int64_t& second,
                  std::int64_t& third);
bool FalschDatumZeichen(const std::string& text, const std::string& separator);
void KorrigiereJahr(Date& date);

std::int64_t Rel2AbsBuchungsmonat(std::int64_t calendarMonth);
std::int64_t Rel2AbsBuchungsjahr(std::int64_t calendarYear, std::int64_t calendarMonth);
std::int64_t Abs2RelBuchungsmonat(std::int64_t accountingMonth);
std::int64_t Abs2RelBuchungsJahr(std::int64_t calendarMonth, std::int64_t accountingYear);
std::int64_t Abs2RelBuchungsjahr(std::int64_t accountingYear);
std::int64_t LetztTagVonMonat(std::int64_t month, std::int64_t year);
void TagesAnfang(Date& date);
std::string GetTimeInSecs();
double Date2Seconds(const std::string& text);
std::string Seconds2Date(double seconds);
std::string GetDBZielname(const std::string& fileName);

} // namespace ZeitUtils
