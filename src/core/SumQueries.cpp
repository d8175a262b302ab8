#include "core/SumQueries.h"

#include <stdexcept>
#include <string>

#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"

namespace SumQueries {

using DBInterface::detail::Int;
using DBInterface::detail::SelectUnscoped;
using platform::db::Params;
using platform::db::Value;

namespace {

const char* Konto(Side side) {
    return side == Side::Soll ? "Soll" : "Haben";
}

const char* KostSt(Side side) {
    return side == Side::Soll ? "SollKstSt" : "HabenKstSt";
}

Params Client(std::initializer_list<Value> rest) {
    Params p{Value(GlobaleDaten::Mandant)};
    p.insert(p.end(), rest.begin(), rest.end());
    return p;
}

std::optional<std::int64_t> Single(const std::string& sql, const Params& params) {
    auto rs = SelectUnscoped(sql, params);
    if (!rs)
        return std::nullopt;
    // SUM over no rows is NULL, which reads as 0.
    return rs->AtEnd() ? 0 : rs->Int64Value("Summe");
}

std::optional<PersSums> Pair(const std::string& sql, const Params& params) {
    auto rs = SelectUnscoped(sql, params);
    if (!rs)
        return std::nullopt;
    PersSums out;
    if (!rs->AtEnd()) {
        out.soll = rs->Int64Value("SollSumme");
        out.haben = rs->Int64Value("HabenSumme");
    }
    return out;
}

} // namespace

// The conditions stand in the order of the covering indices (client, year, account[, cost centre],
// month) so that the search narrows to one account's rows of the year.
std::optional<std::int64_t> LedgerSum(Side side, std::int64_t konto, std::optional<std::int64_t> kostSt,
                                      std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    std::string sql = std::string("SELECT SUM(Betrag) AS Summe FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = ? "
                                  "AND ") +
                      Konto(side) + " = ?";
    Params params = Client({Int(jahr), Int(konto)});
    if (kostSt) {
        sql += std::string(" AND ") + KostSt(side) + " = ?";
        params.push_back(Int(*kostSt));
    }
    sql += " AND BuchungsMonat >= ? AND BuchungsMonat <= ?";
    params.push_back(Int(vonMonat));
    params.push_back(Int(bisMonat));
    return Single(sql, params);
}

std::optional<std::map<std::int64_t, std::int64_t>> LedgerSumsByAccount(Side side, std::int64_t vonMonat,
                                                                        std::int64_t bisMonat, std::int64_t jahr) {
    const std::string konto = Konto(side);
    auto rs = SelectUnscoped("SELECT " + konto +
                                 " AS Konto, SUM(Betrag) AS Summe FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = "
                                 "? AND BuchungsMonat >= ? AND BuchungsMonat <= ? GROUP BY " +
                                 konto,
                             Client({Int(jahr), Int(vonMonat), Int(bisMonat)}));
    if (!rs)
        return std::nullopt;
    std::map<std::int64_t, std::int64_t> out;
    for (; !rs->AtEnd(); rs->MoveNext())
        out[rs->Int64Value("Konto")] = rs->Int64Value("Summe");
    return out;
}

std::optional<std::int64_t> LedgerYearSum(Side side, std::int64_t konto, std::int64_t jahr) {
    return Single(
        std::string("SELECT SUM(Betrag) AS Summe FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = ? AND ") +
            Konto(side) + " = ?",
        Client({Int(jahr), Int(konto)}));
}

// The months stay out of SQLite's index choice: the schema's index of year and month would win and
// read every item of the months from the table, where the covering index of the personal account
// reads only that account's few items.
std::optional<PersSums> PersonalSums(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat,
                                     std::int64_t jahr) {
    return Pair("SELECT SUM(Soll) AS SollSumme, SUM(Haben) AS HabenSumme FROM OP WHERE Mandant = ? AND KundenNr = ? "
                "AND BuchungsJahr = ? AND +BuchungsMonat >= ? AND +BuchungsMonat <= ?",
                Client({Int(konto), Int(jahr), Int(vonMonat), Int(bisMonat)}));
}

std::optional<PersSums> PersonalYearSums(std::int64_t konto, std::int64_t jahr) {
    return Pair("SELECT SUM(Soll) AS SollSumme, SUM(Haben) AS HabenSumme FROM OP WHERE Mandant = ? AND KundenNr = ? "
                "AND BuchungsJahr = ?",
                Client({Int(konto), Int(jahr)}));
}

std::optional<std::pair<std::int64_t, std::int64_t>> YearRange(const char* table) {
    const std::string name = table;
    if (name != "Buchungen" && name != "OP")
        throw std::invalid_argument("No year range of table " + name);
    // Two subqueries, because SQLite reads only one end of the index for a lone MIN or MAX but the whole
    // client's part of it for both together.
    auto rs = SelectUnscoped("SELECT (SELECT MIN(BuchungsJahr) FROM " + name +
                                 " WHERE Mandant = ?) AS Erstes, (SELECT MAX(BuchungsJahr) FROM " + name +
                                 " WHERE Mandant = ?) AS Letztes",
                             {Value(GlobaleDaten::Mandant), Value(GlobaleDaten::Mandant)});
    if (!rs || rs->AtEnd() || rs->IsNull("Erstes"))
        return std::nullopt;
    return std::pair{rs->Int64Value("Erstes"), rs->Int64Value("Letztes")};
}

std::unique_ptr<platform::db::RecordSet> StoredRange(const char* table, std::int64_t kostSt, std::int64_t vonMonat,
                                                     std::int64_t bisMonat, std::int64_t jahr) {
    const std::string name = table;
    if (name != "SummeSachSoll" && name != "SummeSachHaben" && name != "SummeSachWert")
        throw std::invalid_argument("No ledger sum table " + name);
    return SelectUnscoped("SELECT Konto, Summe FROM " + name +
                              " WHERE Mandant = ? AND VonMonat = ? AND BisMonat = ? AND Jahr = ? AND KostSt = ? "
                              "ORDER BY Konto, ID",
                          Client({Int(vonMonat), Int(bisMonat), Int(jahr), Int(kostSt)}));
}

} // namespace SumQueries
