#include "support/TestDatabase.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace testsupport {

using platform::db::Connection;
using platform::db::ConnectParams;
using platform::db::Kind;

namespace {

// LINVEXA_TEST_PG is "host:port" of the harness's server; its superuser is "linvexa", trusted on loopback.
bool ServerParams(ConnectParams& p) {
    const char* env = std::getenv("LINVEXA_TEST_PG");
    if (!env || !*env)
        return false;
    const std::string s(env);
    const auto colon = s.rfind(':');
    if (colon == std::string::npos)
        return false;
    p.host = s.substr(0, colon);
    p.port = std::atoi(s.c_str() + colon + 1);
    p.user = "linvexa";
    p.databaseName = "postgres";
    return true;
}

} // namespace

std::string BackendName(Backend b) {
    return b == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

std::string TestDatabase::UnavailableReason(Backend backend) {
    if (backend == Backend::SQLite)
        return {};
    ConnectParams p;
    if (!ServerParams(p))
        return "No PostgreSQL server for the test (LINVEXA_TEST_PG is not set; run the suite with make test).";
    return {};
}

Kind TestDatabase::kind() const {
    return backend_ == Backend::SQLite ? Kind::SQLite : Kind::PostgreSQL;
}

std::unique_ptr<TestDatabase> TestDatabase::Create(Backend backend) {
    if (!UnavailableReason(backend).empty())
        return nullptr;
    std::unique_ptr<TestDatabase> t(new TestDatabase());
    t->backend_ = backend;
    if (backend == Backend::SQLite) {
        t->params_.path = t->dir_.File("test.sqlite");
        // Tests with two workstations wait for each other; a loaded machine must not turn that wait
        // into a locked database.
        t->params_.busyTimeoutMs = 3000;
    } else {
        ConnectParams admin;
        ServerParams(admin);
        Connection c(Kind::PostgreSQL);
        if (!c.Connect(admin)) {
            ADD_FAILURE() << "cannot reach the test server: " << c.ErrorMessage();
            return nullptr;
        }
        static std::atomic<int> counter{0};
        std::random_device rd;
        t->pgName_ =
            "lvt_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(rd() % 100000);
        // CREATE DATABASE cannot run inside a transaction, and the name is ours, never input.
        if (!c.ExecuteOutsideTransaction("CREATE DATABASE " + t->pgName_ + " TEMPLATE template0 ENCODING 'UTF8'")) {
            ADD_FAILURE() << "cannot create the test database: " << c.ErrorMessage();
            return nullptr;
        }
        t->params_ = admin;
        t->params_.databaseName = t->pgName_;
    }
    t->conn_ = std::make_unique<Connection>(t->kind());
    if (!t->conn_->Connect(t->params_)) {
        ADD_FAILURE() << "cannot open the test database: " << t->conn_->ErrorMessage();
        return nullptr;
    }
    return t;
}

std::unique_ptr<Connection> TestDatabase::OpenAnother() const {
    auto c = std::make_unique<Connection>(kind());
    if (!c->Connect(params_))
        return nullptr;
    return c;
}

TestDatabase::~TestDatabase() {
    if (conn_) {
        conn_->Rollback();
        conn_->Close();
    }
    if (!pgName_.empty()) {
        ConnectParams admin;
        if (ServerParams(admin)) {
            Connection c(Kind::PostgreSQL);
            if (c.Connect(admin))
                c.ExecuteOutsideTransaction("DROP DATABASE IF EXISTS " + pgName_ + " WITH (FORCE)");
        }
    }
}

void DatabaseTest::SetUp() {
    REQUIRE_BACKEND(GetParam());
    tdb_ = TestDatabase::Create(GetParam());
    ASSERT_TRUE(tdb_) << "the " << BackendName(GetParam()) << " test database could not be created";
}

void DatabaseTest::TearDown() {
    tdb_.reset();
}

} // namespace testsupport
