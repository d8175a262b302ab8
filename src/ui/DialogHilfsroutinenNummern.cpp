#include "ui/DialogHilfsroutinenNummern.h"

#include <algorithm>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/MandantSperre.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"

namespace DialogHilfsroutinen {

namespace {

using platform::db::Connection;

std::string HighestVoucherPlusOne(Connection& db, const std::string& mandant, std::int64_t year) {
    // The journal rows of accounting months 1 to 12 of the year, highest leading number first: the index
    // over that number answers from its end, whatever the size of the year. The unary plus keeps the
    // month out of the choice of an index (an index over the month would leave the whole year to sort);
    // the month is then tested on the entries of the number's index, which holds it.
    auto rs = db.Select(NaechsteBelegNummerSQL(db.kind()), {mandant, static_cast<long long>(year)});
    if (!rs)
        return "2";
    // Never below 0, and far enough below the 64-bit limit that one more still fits.
    constexpr std::int64_t kHoechste = 9200000000000000000LL;
    const std::int64_t highest = rs->AtEnd() ? 0 : std::clamp<std::int64_t>(rs->Field(0).AsInt64(), 0, kHoechste);
    rs->Close();
    return std::to_string(highest + 1);
}

std::int64_t MaxPlusOne(Connection& db, const std::string& sql, const platform::db::Params& params) {
    auto rs = db.Select(sql, params);
    if (!rs)
        return 1;
    std::int64_t highest = 0;
    if (!rs->AtEnd())
        highest = rs->Field(0).AsInt64(); // the maximum of no rows is null and reads as 0
    rs->Close();
    return highest + 1;
}

} // namespace

std::string NaechsteBelegNummerSQL(platform::db::Kind kind) {
    const std::string zahl = DBSchema::BelegNummerZahl(kind);
    return "SELECT " + zahl +
           " AS Zahl FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = ? AND +BuchungsMonat >= 1 AND "
           "+BuchungsMonat <= 12 ORDER BY " +
           zahl + " DESC LIMIT 1";
}

bool LockNumberDrawing(Connection& db, const std::string& mandant) {
    return MandantSperre::Sperre(db, mandant);
}

std::string GetNaechstBelegNummer(Connection& db, const std::string& mandant, std::int64_t year) {
    LockNumberDrawing(db, mandant);
    return HighestVoucherPlusOne(db, mandant, year);
}

std::string ProposeNextVoucherNumber(Connection& db, const std::string& mandant, std::int64_t year) {
    return HighestVoucherPlusOne(db, mandant, year);
}

std::int64_t GetNaechstBuchNummer(Connection& db, const std::string& mandant, std::int64_t year) {
    LockNumberDrawing(db, mandant);
    return MaxPlusOne(db, NaechsteBuchNummerSQL(), {mandant, static_cast<long long>(year)});
}

std::string NaechsteBuchNummerSQL() {
    // Ordered and limited rather than an aggregate, so that both databases read the one entry at the end
    // of the index over client, year and booking number.
    return "SELECT BuchNummer FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = ? ORDER BY BuchNummer DESC "
           "LIMIT 1";
}

std::optional<std::int64_t> DrawBookingNumber(Connection& db, const std::string& mandant, std::int64_t year) {
    if (!LockNumberDrawing(db, mandant))
        return std::nullopt;
    auto rs = db.Select(NaechsteBuchNummerSQL(), {mandant, static_cast<long long>(year)});
    if (!rs)
        return std::nullopt;
    const std::int64_t highest = rs->AtEnd() ? 0 : std::max<std::int64_t>(rs->Field(0).AsInt64(), 0);
    return highest + 1;
}

std::optional<std::string> DrawVoucherNumber(Connection& db, const std::string& mandant, std::int64_t year) {
    if (!LockNumberDrawing(db, mandant))
        return std::nullopt;
    auto rs = db.Select(NaechsteBelegNummerSQL(db.kind()), {mandant, static_cast<long long>(year)});
    if (!rs)
        return std::nullopt;
    constexpr std::int64_t kHoechste = 9200000000000000000LL;
    const std::int64_t highest = rs->AtEnd() ? 0 : std::clamp<std::int64_t>(rs->Field(0).AsInt64(), 0, kHoechste);
    return std::to_string(highest + 1);
}

std::optional<bool> VoucherNumberTaken(Connection& db, const std::string& mandant, std::int64_t year,
                                       const std::string& voucher) {
    // The leading number narrows the search to the voucher index's entries of that number; the text
    // itself decides.
    const std::string zahl = DBSchema::BelegNummerZahl(db.kind());
    auto rs =
        db.Select("SELECT BelegNummer FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = ? AND " + zahl +
                      " = ? AND BelegNummer = ? LIMIT 1",
                  {mandant, static_cast<long long>(year), static_cast<long long>(StringUtils::Val(voucher)), voucher});
    if (!rs)
        return std::nullopt;
    return !rs->AtEnd();
}

std::int64_t GetNaechstAusgleichNummer(Connection& db, const std::string& mandant) {
    LockNumberDrawing(db, mandant);
    return MaxPlusOne(db, "SELECT MAX(AusgleichsNr) FROM OP WHERE Mandant = ?", {mandant});
}

std::string GetNaechstBelegNummer() {
    return GetNaechstBelegNummer(GlobaleDaten::BuchungsJahr);
}

std::string GetNaechstBelegNummer(std::int64_t year) {
    return GetNaechstBelegNummer(*GlobaleDaten::Datenbank, GlobaleDaten::Mandant, year);
}

std::int64_t GetNaechstBuchNummer() {
    return GetNaechstBuchNummer(GlobaleDaten::BuchungsJahr);
}

std::int64_t GetNaechstBuchNummer(std::int64_t year) {
    return GetNaechstBuchNummer(*GlobaleDaten::Datenbank, GlobaleDaten::Mandant, year);
}

std::int64_t GetNaechstAusgleichNummer() {
    return GetNaechstAusgleichNummer(*GlobaleDaten::Datenbank, GlobaleDaten::Mandant);
}

std::string ProposeNextVoucherNumber() {
    return ProposeNextVoucherNumber(*GlobaleDaten::Datenbank, GlobaleDaten::Mandant, GlobaleDaten::BuchungsJahr);
}

bool IsStorniert(std::string_view text) {
    return IsStorniert(text, Resourcen::ResStornoVorText());
}

bool IsStorniert(std::string_view text, std::string_view prefix) {
    if (prefix.empty())
        return false;
    int count = 0;
    std::string rest(text);
    while (platform::Utf8::StartsWithIgnoreCase(rest, prefix)) {
        // The prefix may match in another letter case whose bytes differ in length, so the rest is cut
        // by characters.
        rest = platform::Utf8::Mid(rest, platform::Utf8::Length(prefix) + 1, platform::Utf8::Length(rest));
        ++count;
    }
    return count % 2 == 1;
}

} // namespace DialogHilfsroutinen
