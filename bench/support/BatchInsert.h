#pragma once
// Writing generated rows quickly: multi-row inserts of a few hundred rows per statement, and an end to
// the program with the database's message when a statement fails (a benchmark has no use for half its
// data).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace benchsupport {

[[noreturn]] inline void Fail(const platform::db::Connection& db, const std::string& what) {
    std::fprintf(stderr, "bench data: %s: %s\n", what.c_str(), db.ErrorMessage().c_str());
    std::exit(EXIT_FAILURE);
}

inline platform::db::Value Int(std::int64_t v) {
    return platform::db::Value(static_cast<long long>(v));
}

// Collects rows and writes them as multi-row inserts, a few hundred rows per statement.
class BatchInsert {
public:
    BatchInsert(platform::db::Connection& db, std::string table, std::vector<std::string> columns)
        : db_(db), table_(std::move(table)), columns_(std::move(columns)) {}
    ~BatchInsert() { Flush(); }
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    void Row(platform::db::Params values) {
        for (auto& v : values)
            params_.push_back(std::move(v));
        if (++rows_ == kRowsPerStatement)
            Flush();
    }

    void Flush() {
        if (rows_ == 0)
            return;
        // Table and column names are the generator's own constants; every value is bound.
        std::string sql = "INSERT INTO " + table_ + " (";
        std::string row = "(";
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            sql += (i ? ", " : "") + columns_[i];
            row += i ? ", ?" : "?";
        }
        row += ")";
        sql += ") VALUES ";
        for (int r = 0; r < rows_; ++r)
            sql += (r ? ", " : "") + row;
        if (!db_.Execute(sql, params_))
            Fail(db_, "insert into " + table_);
        params_.clear();
        rows_ = 0;
    }

private:
    static constexpr int kRowsPerStatement = 200;
    platform::db::Connection& db_;
    std::string table_;
    std::vector<std::string> columns_;
    platform::db::Params params_;
    int rows_ = 0;
};

} // namespace benchsupport
