#pragma once
// A throwaway database for one test, on SQLite (a file in the test's own folder) or on the PostgreSQL
// server the harness started (a database of its own, dropped at the end).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace testsupport {

enum class Backend { SQLite, PostgreSQL };

std::string BackendName(Backend b);
inline void PrintTo(Backend b, std::ostream* os) {
    *os << BackendName(b);
}

class TestDatabase {
public:
    // Null when the backend is not available; Reason() then says why.
    static std::unique_ptr<TestDatabase> Create(Backend backend);
    static std::string UnavailableReason(Backend backend);
    ~TestDatabase();

    Backend backend() const { return backend_; }
    platform::db::Connection& db() { return *conn_; }
    const platform::db::ConnectParams& params() const { return params_; }
    platform::db::Kind kind() const;
    // A further connection to the same database (a second workstation).
    std::unique_ptr<platform::db::Connection> OpenAnother() const;
    const TempDir& dir() const { return dir_; }

private:
    TestDatabase() = default;
    Backend backend_ = Backend::SQLite;
    TempDir dir_;
    platform::db::ConnectParams params_;
    std::string pgName_;
    std::unique_ptr<platform::db::Connection> conn_;
};

// Base for tests that run once per backend: INSTANTIATE_BACKENDS(Suite) names them …/SQLite, …/PostgreSQL.
class DatabaseTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;
    platform::db::Connection& db() { return tdb_->db(); }
    TestDatabase& tdb() { return *tdb_; }
    bool IsPostgres() const { return GetParam() == Backend::PostgreSQL; }

    std::unique_ptr<TestDatabase> tdb_;
};

struct BackendNamer {
    std::string operator()(const ::testing::TestParamInfo<Backend>& info) const { return BackendName(info.param); }
};

} // namespace testsupport

#define INSTANTIATE_BACKENDS(Suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                          \
                             ::testing::Values(::testsupport::Backend::SQLite, ::testsupport::Backend::PostgreSQL),    \
                             ::testsupport::BackendNamer())

// Skips (outside CI) or fails (in CI) when the backend cannot be had.
#define REQUIRE_BACKEND(b)                                                                                             \
    do {                                                                                                               \
        const std::string why_ = ::testsupport::TestDatabase::UnavailableReason(b);                                    \
        if (!why_.empty()) {                                                                                           \
            if (::testsupport::InCI())                                                                                 \
                FAIL() << why_;                                                                                        \
            GTEST_SKIP() << why_;                                                                                      \
        }                                                                                                              \
    } while (0)
