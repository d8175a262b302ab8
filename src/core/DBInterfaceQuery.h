#pragma once
// The statement builder every query of DBInterface goes through: the client condition first, then
// the query's own conditions and order. Table names, conditions and orders are fixed texts of the
// program; every value travels as a bound parameter.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Database.h"

namespace DBInterface::detail {

// The global connection; raises NilObjectException while none is open.
platform::db::Connection& Db();

// SELECT <columns> FROM <table> WHERE Mandant = ? [AND <where>] [ORDER BY <order>], with the current
// client's name bound before params. Null when the statement failed.
std::unique_ptr<platform::db::RecordSet> SelectScoped(std::string_view table, std::string_view where,
                                                      platform::db::Params params, std::string_view order = {},
                                                      std::string_view columns = "*");

// SELECT EXISTS (SELECT 1 FROM <table> WHERE Mandant = ? [AND <where>]): whether the current client has
// such a row, answered from an index where one fits, without reading rows. Nothing when the statement
// failed, so that a caller can never take a failure for "no such row".
std::optional<bool> ExistsScoped(std::string_view table, std::string_view where, platform::db::Params params);

// DELETE FROM <table> WHERE Mandant = ? [AND <where>], then the error check on the global connection.
void DeleteScoped(std::string_view table, std::string_view where, platform::db::Params params);

// A select or deletion that is not restricted to the current client.
std::unique_ptr<platform::db::RecordSet> SelectUnscoped(const std::string& sql, const platform::db::Params& params);

// Tests look at the statements the queries build (their plans, their parameters); empty to stop.
void SetStatementObserver(std::function<void(const std::string& sql, const platform::db::Params& params)> observer);

inline platform::db::Value Int(std::int64_t v) {
    return platform::db::Value(static_cast<long long>(v));
}
inline platform::db::Value Text(const std::string& v) {
    return platform::db::Value(v);
}

} // namespace DBInterface::detail
