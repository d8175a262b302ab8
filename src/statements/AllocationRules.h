#pragma once
// The rules the statement engine and the plan engine share: calendar days and the time share of a dated
// value, the occupant's part of a value's time, the scan for formula variables, the search for the
// built-in function words, the rounding of bases, amounts and shares, and the sum of a sum function.
//
// Dates are compared as calendar days (days since 1 January 1970), never as texts or clock times. A date
// whose year is 1715 or earlier stands for "no date"; it still takes part in comparisons as the day it is,
// so a start without date lies before every window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Date.h"
#include "platform/LocalizedText.h"
#include "platform/db/Database.h"

namespace AllocationRules {

// The numbers that stand for no property, no unit and no personal account.
inline constexpr std::int64_t kKeinObjekt = 1000;
inline constexpr std::int64_t kKeineEinheit = 10000;
inline constexpr std::int64_t kKeinPersKonto = 100000;
inline constexpr std::int64_t kKeinKonto = 10000;
inline constexpr std::int64_t kKeineKostStell = 1000000000;

// --- Calendar days ------------------------------------------------------------------------------------

// A calendar day, and whether it is the "no date" of the program (year 1715 or earlier).
struct Tag {
    std::int64_t Nummer = 0;
    bool KeinDatum = true;
};

std::int64_t DayNumber(const Date& date);
Tag TagOf(const Date& date);
// A date column as read from a row: a null column is the no-date value 1 January 1715.
Tag TagOf(const std::optional<platform::db::DateTime>& value);
Date DateOfDay(std::int64_t day);

// Whether two spans meet, both bounds counted; only the second span's end may be open (no date).
bool SpansMeet(std::int64_t start1, std::int64_t end1, std::int64_t start2, const Tag& end2);

// The share (0 to 1) of a value's span that lies in a window. A value without end date counts in full;
// with `shift` the value's span starts the day after `valueStart`; with `inclusive` both end days count.
double ShareInWindow(std::int64_t valueStart, const Tag& valueEnd, std::int64_t windowStart, std::int64_t windowEnd,
                     bool inclusive, bool shift);

// One occupancy row of a unit: the account it names and its span; a start or end without date is open.
struct Belegung {
    std::string ID;
    std::string KontoID;
    Tag Von;
    Tag Bis;
};

// Whether an occupancy row meets a span, an open start or end reaching as far as needed.
bool BelegungTrifft(const Belegung& row, std::int64_t start, std::int64_t end);

// The occupant's part of a value's time: of the value's days within the period (an open end runs to the
// period's end), the share that lies inside the occupant's own rows of the unit. No rows, or no days in
// the period, give 0; overlapping rows count their common days once.
double OccupantFactor(std::int64_t valueStart, const Tag& valueEnd, const std::vector<const Belegung*>& rows,
                      std::int64_t periodStart, std::int64_t periodEnd, bool inclusive);

// --- Formula texts ------------------------------------------------------------------------------------

// The byte position of the first occurrence of the word at or after `from`, letter case not significant;
// npos when there is none or the word is empty.
std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from = 0);
// How many times the word occurs, occurrences not overlapping.
std::size_t CountWord(std::string_view text, std::string_view word);
// Whether the text holds the error word of Resourcen::ResFehler, letter case not significant.
bool HasErrorWord(std::string_view text);
std::string TrimSpaces(std::string_view text);
// The text without its first and its last character: the name of a variable written with its "@" signs.
std::string DropFirstAndLast(std::string_view text);
// The first six characters: the name of a meter in a meter variable.
std::string MeterName(std::string_view name);
// The seventh character: the mode letter of a meter variable, empty when there is none.
std::string MeterLetter(std::string_view name);

// The error word alone.
std::string ErrorTextWord();
// "Error" followed by the detail, with the name put in for "^1".
std::string ErrorText(const platform::LocalizedText::Constant& detail, const std::string& name = {});

// Every "@Name@" of a formula function replaced by its formula in parentheses, the functions taken once
// each in the order given, each applied to the text the ones before it left.
struct Funktion {
    std::string Name;
    std::string Formel;
};
std::string ReplaceNamedFunctions(const std::string& formula, const std::vector<Funktion>& functions);

// The substitution scan: copies the formula, replacing each "@name@" by what `resolve` gives for the
// name. An "@" without a closing one takes the rest of the formula as its name. What is inserted is
// never scanned again. `resolve(name, paired)` is told whether the name had its closing "@".
template <class Resolve> std::string ScanVariables(const std::string& formula, Resolve&& resolve) {
    std::string out;
    out.reserve(formula.size());
    std::size_t pos = 0;
    while (pos < formula.size()) {
        const std::size_t at = formula.find('@', pos);
        if (at == std::string::npos) {
            out.append(formula, pos, std::string::npos);
            break;
        }
        out.append(formula, pos, at - pos);
        const std::size_t close = formula.find('@', at + 1);
        if (close == std::string::npos) {
            out += resolve(formula.substr(at + 1), false);
            break;
        }
        out += resolve(formula.substr(at + 1, close - at - 1), true);
        pos = close + 1;
    }
    return out;
}

// The built-in functions of one formula: each call of the total word, then of the sum word, is replaced
// through `replace(formula, word)`; at most as many calls are replaced as the formula held words at the
// start, so a value that brings a word with it cannot make the loop run on. A word left after that makes
// the whole formula the error word.
template <class Replace>
std::string ReplaceBuiltInFunctions(std::string formula, const std::string& totalWord, const std::string& sumWord,
                                    Replace&& replace) {
    const std::size_t calls = CountWord(formula, totalWord) + CountWord(formula, sumWord);
    for (std::size_t i = 0; i < calls; ++i) {
        if (FindWord(formula, totalWord) != std::string::npos)
            replace(formula, totalWord);
        else if (FindWord(formula, sumWord) != std::string::npos)
            replace(formula, sumWord);
        else
            break;
    }
    if (FindWord(formula, totalWord) != std::string::npos || FindWord(formula, sumWord) != std::string::npos)
        return ErrorTextWord();
    return formula;
}

// One call of a built-in function: the word, the "(" and ")" after it and the argument between them.
struct FunctionCall {
    std::size_t Start = 0; // the word's first byte
    std::size_t End = 0;   // the byte after ")"
    std::string Argument;  // trimmed of spaces
};
// The first call of the word; none when the word has no "(" and ")" after it, or ")" comes first.
std::optional<FunctionCall> FindCall(const std::string& formula, const std::string& word);

// The terms of a sum function, added up: "(" + the terms joined by " + " + ")", or "()" without terms.
// When every term is a plain number, the numbers are added here in the order and with the arithmetic of
// the formula evaluator, and the sum goes in as one number in parentheses: the evaluator gives the same
// value for it, and a long sum is not read again for every formula that uses it.
std::string JoinSum(const std::vector<std::string>& terms);

// --- Rounding -----------------------------------------------------------------------------------------

// A base rounded to 0 to 4 decimals, an exact half away from zero on its shortest decimal form; other
// numbers of decimals leave it as it is. None when the rounded value leaves the 64-bit range of units or
// the value is not finite.
std::optional<double> Runden(double value, std::int64_t decimals);
// An amount of minor units times a share, rounded to a whole minor unit; none when it does not fit.
std::optional<std::int64_t> RoundedShare(std::int64_t amount, double share);
// The quantity text of a value that is no money: at most five decimals, zero as "0"; none when the value
// is not finite.
std::optional<std::string> NumberText(double value);

} // namespace AllocationRules
