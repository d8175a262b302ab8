#pragma once
// Next voucher, booking and clearing numbers, and the test whether a booking text marks a
// counter-booking. Part of the module DialogHilfsroutinen.
//
// The numbers have no counter of their own: each is the highest stored number plus one. So that two
// workstations on one server database never draw the same number, a number is drawn inside the writing
// transaction of the connection: drawing opens that transaction when none is open and takes the client's
// number lock, which a second workstation's drawing waits for until the first one commits (or rolls
// back) the row that carries its number. The caller writes that row and commits as usual. A window that
// only shows a proposal (the booking window's voucher field) uses ProposeNextVoucherNumber, which takes
// no lock and so keeps no transaction open while the user types.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Database.h"

namespace DialogHilfsroutinen {

// Opens the connection's writing transaction if needed and takes the client's number lock, held until
// the transaction ends. False when the lock could not be had (another workstation held it too long).
bool LockNumberDrawing(platform::db::Connection& db, const std::string& mandant);

// Highest leading number of the year's voucher numbers plus one, as plain digits; "2" when the journal
// cannot be read. Takes the number lock first.
std::string GetNaechstBelegNummer(platform::db::Connection& db, const std::string& mandant, std::int64_t year);
// Highest booking number of the year plus one; 1 when the journal cannot be read. Takes the number lock.
std::int64_t GetNaechstBuchNummer(platform::db::Connection& db, const std::string& mandant, std::int64_t year);
// Highest clearing number of all years plus one; 1 when the open items cannot be read. Takes the lock.
std::int64_t GetNaechstAusgleichNummer(platform::db::Connection& db, const std::string& mandant);

// The checked draws of a posting, inside its transaction: each takes the number lock first and answers
// nothing when the lock could not be had or the journal could not be read, so that a failure never
// passes for a free number. The booking number is the year's highest plus one (1 for the first), read
// from the end of the index over client, year and booking number.
std::optional<std::int64_t> DrawBookingNumber(platform::db::Connection& db, const std::string& mandant,
                                              std::int64_t year);
std::optional<std::string> DrawVoucherNumber(platform::db::Connection& db, const std::string& mandant,
                                             std::int64_t year);
// Whether a journal row of the year carries exactly that voucher number; nothing when the journal could
// not be read.
std::optional<bool> VoucherNumberTaken(platform::db::Connection& db, const std::string& mandant, std::int64_t year,
                                       const std::string& voucher);
// The query of the booking number draw (parameters client and year).
std::string NaechsteBuchNummerSQL();

// The same voucher number as a proposal to show, read without lock or transaction.
std::string ProposeNextVoucherNumber(platform::db::Connection& db, const std::string& mandant, std::int64_t year);
// The query of both: the highest leading voucher number of a client's year (parameters client and year),
// answered by the index over that number.
std::string NaechsteBelegNummerSQL(platform::db::Kind kind);

// The same for the current client (GlobaleDaten::Mandant) on the global connection, of the current
// accounting year where no year is given.
std::string GetNaechstBelegNummer();
std::string GetNaechstBelegNummer(std::int64_t year);
std::int64_t GetNaechstBuchNummer();
std::int64_t GetNaechstBuchNummer(std::int64_t year);
std::int64_t GetNaechstAusgleichNummer();
std::string ProposeNextVoucherNumber();

// True when the text begins with an odd number of the cancellation prefix Resourcen::ResStornoVorText.
bool IsStorniert(std::string_view text);
// True when the text begins with an odd number of cancellation prefixes (letter case ignored). An empty
// prefix never matches.
bool IsStorniert(std::string_view text, std::string_view prefix);

} // namespace DialogHilfsroutinen
