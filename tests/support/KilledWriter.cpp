#include "support/KilledWriter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

namespace testsupport {

namespace {

std::unique_ptr<platform::db::Connection> Open(const std::filesystem::path& db) {
    auto c = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = db.string();
    if (!c->Connect(p))
        return nullptr;
    return c;
}

// Runs in the child: only its answer on the pipe reaches the test.
[[noreturn]] void Writer(const std::filesystem::path& db, int answer) {
    char result = '0';
    {
        auto c = Open(db);
        // A cache of two pages spills every changed page into the file long before the commit.
        const bool ok = c && c->ExecuteOutsideTransaction("PRAGMA cache_size = 2") &&
                        c->Execute("UPDATE Probe SET Wert = 'uncommitted ' || Wert") &&
                        c->Execute("INSERT INTO Probe (Wert) SELECT Wert FROM Probe");
        if (ok)
            result = '1';
        ssize_t ignored = ::write(answer, &result, 1);
        (void)ignored;
        if (ok) {
            // Killed here, inside the open transaction.
            for (;;)
                ::pause();
        }
    }
    ::_exit(1);
}

} // namespace

void CreateProbeRows(const std::filesystem::path& db, int rows, const std::string& text) {
    auto c = Open(db);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->Execute("CREATE TABLE Probe (ID INTEGER PRIMARY KEY, Wert TEXT)")) << c->ErrorMessage();
    // Long rows, so that the table fills many pages.
    ASSERT_TRUE(c->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Probe (Wert) SELECT ? FROM n",
                           {rows, text + std::string(200, ' ')}))
        << c->ErrorMessage();
    ASSERT_TRUE(c->Execute("UPDATE Probe SET Wert = rtrim(Wert)"));
    ASSERT_TRUE(c->Commit());
}

bool KillWriterMidTransaction(const std::filesystem::path& db) {
    const auto sizeBefore = platform::Files::FileSize(db);
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        Writer(db, pipe[1]);
    }
    ::close(pipe[1]);
    char answer = 0;
    const bool ready = child > 0 && ::read(pipe[0], &answer, 1) == 1 && answer == '1';
    ::close(pipe[0]);
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    const auto sizeAfter = platform::Files::FileSize(db);
    return ready && sizeBefore && sizeAfter && *sizeAfter > *sizeBefore &&
           platform::Files::Exists(db.string() + "-journal");
}

ProbeRows ReadProbeRows(platform::db::Connection& db, const std::string& text) {
    ProbeRows rows;
    auto rs = db.Select("SELECT count(*) AS n, sum(CASE WHEN Wert = ? THEN 1 ELSE 0 END) AS t FROM Probe", {text});
    if (rs && !rs->AtEnd()) {
        rows.count = rs->Int64Value("n");
        rows.withText = rs->Int64Value("t");
    }
    return rows;
}

std::string IntegrityCheck(platform::db::Connection& db) {
    auto rs = db.Select("PRAGMA integrity_check");
    if (!rs || rs->AtEnd())
        return "<no answer: " + db.ErrorMessage() + ">";
    std::string answer;
    for (; !rs->AtEnd(); rs->MoveNext())
        answer += (answer.empty() ? "" : "\n") + rs->Field(0).AsText();
    return answer;
}

} // namespace testsupport
