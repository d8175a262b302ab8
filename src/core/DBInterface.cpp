#include "core/DBInterface.h"

#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"

namespace DBInterface {

bool DBAvailAbstract(const platform::db::RecordSet* rs) {
    return rs != nullptr && rs->RecordCount() > 0;
}

bool DBAvailAbstract(const RecordSetPtr& rs) {
    return DBAvailAbstract(rs.get());
}

namespace detail {

platform::db::Connection& Db() {
    if (GlobaleDaten::Datenbank == nullptr)
        throw NilObjectException("A query was run without an open database.");
    return *GlobaleDaten::Datenbank;
}

namespace {

std::function<void(const std::string&, const platform::db::Params&)>& Observer() {
    static std::function<void(const std::string&, const platform::db::Params&)> observer;
    return observer;
}

void Observe(const std::string& sql, const platform::db::Params& params) {
    if (Observer())
        Observer()(sql, params);
}

std::string ScopedCondition(std::string_view where) {
    std::string sql = " WHERE Mandant = ?";
    if (!where.empty()) {
        sql += " AND ";
        sql += where;
    }
    return sql;
}

platform::db::Params WithClient(platform::db::Params params) {
    params.insert(params.begin(), platform::db::Value(GlobaleDaten::Mandant));
    return params;
}

} // namespace

RecordSetPtr SelectScoped(std::string_view table, std::string_view where, platform::db::Params params,
                          std::string_view order, std::string_view columns) {
    platform::db::Connection& db = Db();
    std::string sql = "SELECT ";
    sql += columns;
    sql += " FROM ";
    sql += table;
    sql += ScopedCondition(where);
    if (!order.empty()) {
        sql += " ORDER BY ";
        sql += order;
    }
    params = WithClient(std::move(params));
    Observe(sql, params);
    return db.Select(sql, params);
}

std::optional<bool> ExistsScoped(std::string_view table, std::string_view where, platform::db::Params params) {
    platform::db::Connection& db = Db();
    std::string sql = "SELECT EXISTS (SELECT 1 FROM ";
    sql += table;
    sql += ScopedCondition(where);
    sql += ") AS Vorhanden";
    params = WithClient(std::move(params));
    Observe(sql, params);
    auto rs = db.Select(sql, params);
    if (!rs || rs->AtEnd())
        return std::nullopt;
    return rs->Field(0).AsBool();
}

void DeleteScoped(std::string_view table, std::string_view where, platform::db::Params params) {
    platform::db::Connection& db = Db();
    std::string sql = "DELETE FROM ";
    sql += table;
    sql += ScopedCondition(where);
    params = WithClient(std::move(params));
    Observe(sql, params);
    db.Execute(sql, params);
    Debug::DBErrorDebug();
}

RecordSetPtr SelectUnscoped(const std::string& sql, const platform::db::Params& params) {
    platform::db::Connection& db = Db();
    Observe(sql, params);
    return db.Select(sql, params);
}

void SetStatementObserver(std::function<void(const std::string&, const platform::db::Params&)> observer) {
    Observer() = std::move(observer);
}

} // namespace detail

} // namespace DBInterface
