#pragma once
// The aggregate questions the balances ask of the journal, the open items and the sum tables, each one
// statement on the global connection restricted to the current client, with every value bound. They are
// written so that SQLite answers them from the schema's covering indices of the journal (client, year,
// account, month, amount) and of the open items (client, personal account, ..., amounts) without
// reading a table row. A failed statement gives nothing, never 0, so that no cache keeps a wrong value.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/db/Database.h"

namespace SumQueries {

enum class Side { Soll, Haben };

struct PersSums {
    std::int64_t soll = 0;
    std::int64_t haben = 0;
};

// Sum of Betrag of the journal rows with the account on the side (and the cost centre on the same side
// when given) over the months of the year.
std::optional<std::int64_t> LedgerSum(Side side, std::int64_t konto, std::optional<std::int64_t> kostSt,
                                      std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
// The same for every account at once: one grouped query; accounts without rows are absent.
std::optional<std::map<std::int64_t, std::int64_t>> LedgerSumsByAccount(Side side, std::int64_t vonMonat,
                                                                        std::int64_t bisMonat, std::int64_t jahr);
// Sum of Betrag over the whole accounting year, whatever the months.
std::optional<std::int64_t> LedgerYearSum(Side side, std::int64_t konto, std::int64_t jahr);

// Debit and credit sums of the open items of the personal account over the months of the year.
std::optional<PersSums> PersonalSums(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat,
                                     std::int64_t jahr);
std::optional<PersSums> PersonalYearSums(std::int64_t konto, std::int64_t jahr);

// First and last accounting year of the client's rows of "Buchungen" or "OP"; nothing when the table
// holds none for the client or cannot be read.
std::optional<std::pair<std::int64_t, std::int64_t>> YearRange(const char* table);

// The rows (Konto, Summe) of a ledger sum table for one cost centre, range and year, by account and ID.
std::unique_ptr<platform::db::RecordSet> StoredRange(const char* table, std::int64_t kostSt, std::int64_t vonMonat,
                                                     std::int64_t bisMonat, std::int64_t jahr);

} // namespace SumQueries
