// Copies and removals of database files, done through SQLite. A file copied by bytes while a connection
// is open can miss committed pages (a write-ahead log) or hold uncommitted ones (a spilled cache), and a
// file renamed over a database, or a database deleted alone, leaves that database's journal behind to be
// rolled back into whatever next takes its name.

#include <sqlite3.h>

#include <system_error>

#include "platform/Files.h"
#include "platform/db/Database.h"

namespace platform::db {

namespace {

namespace fs = std::filesystem;

// How long a copy waits for another connection's lock before it gives up.
constexpr int kBusyMs = 5000;
// How long it waits for the target's write lock: a target being written is not waited for.
constexpr int kTargetBusyMs = 1000;

struct Handle {
    sqlite3* db = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (db)
            sqlite3_close_v2(db);
    }
};

bool Fail(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    return false;
}

// Opens a file that must exist already; SQLite itself rolls back a journal a crash left beside it at
// the first read, for which it needs the file writable where the system allows.
bool OpenExisting(const fs::path& file, Handle& handle, int busyMs, std::string* error) {
    const int rc = sqlite3_open_v2(file.c_str(), &handle.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return Fail(error, file.string() + ": " + (handle.db ? sqlite3_errmsg(handle.db) : sqlite3_errstr(rc)));
    sqlite3_busy_timeout(handle.db, busyMs);
    return true;
}

bool Run(Handle& handle, const char* sql, const fs::path& file, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(handle.db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    const std::string text = message ? message : sqlite3_errmsg(handle.db);
    sqlite3_free(message);
    return Fail(error, file.string() + ": " + text);
}

bool BackupInto(const fs::path& from, const fs::path& part, std::string* error) {
    Handle source, target;
    if (!OpenExisting(from, source, kBusyMs, error) || !OpenExisting(part, target, kBusyMs, error))
        return false;
    // A partial copy that fails is thrown away whole, so it keeps no journal that could be left beside it.
    if (!Run(target, "PRAGMA journal_mode = OFF", part, error))
        return false;
    sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup)
        return Fail(error, part.string() + ": " + sqlite3_errmsg(target.db));
    int rc = SQLITE_OK;
    // A writer of the source holds its lock only while it commits: the copy tries again for a while.
    for (int attempt = 0; attempt * 100 < kBusyMs; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(100);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        return Fail(error, from.string() + ": " + sqlite3_errstr(rc));
    if (finished != SQLITE_OK)
        return Fail(error, part.string() + ": " + sqlite3_errmsg(target.db));
    return true;
}

// Makes sure nothing of the file's own survives a rename over it or its removal, to be applied to the
// content that next takes its name.
bool SettleTarget(const fs::path& to, std::string* error) {
    const fs::path journal = to.string() + "-journal";
    const fs::path wal = to.string() + "-wal";
    const bool withJournal = Files::Exists(journal) || Files::Exists(wal);
    if (!Files::Exists(to))
        return !withJournal || Fail(error, to.string() + ": a journal lies there without its database");
    if (!withJournal)
        return true;
    {
        Handle target;
        if (!OpenExisting(to, target, kTargetBusyMs, error))
            return false;
        // Taking the write lock rolls back what a crash left, and fails while another connection writes.
        if (!Run(target, "BEGIN IMMEDIATE; ROLLBACK", to, error))
            return false;
    }
    // Closed by its last connection, a write-ahead log is written into the database and removed.
    if (Files::Exists(wal))
        return Fail(error, to.string() + ": the database is open elsewhere");
    return true;
}

} // namespace

bool CopyDatabase(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        return Fail(error, from.string() + ": no such database file");
    if (fs::equivalent(from, to, ec))
        return Fail(error, to.string() + ": the copy would replace its own source");
    const fs::path folder = to.parent_path().empty() ? fs::path(".") : to.parent_path();
    Files::RemoveStalePartialCopies(folder);
    const fs::path part = Files::PartialCopyName(to);
    if (Files::CreateExclusive(part, {}) != Files::CreateResult::Created)
        return Fail(error, part.string() + ": the copy cannot be written");
    const bool ok = BackupInto(from, part, error) &&
                    (Files::Sync(part) || Fail(error, part.string() + ": the copy cannot be written")) &&
                    SettleTarget(to, error) &&
                    (Files::Rename(part, to) || Fail(error, to.string() + ": the copy cannot take its place"));
    if (!ok) {
        Files::Delete(part);
        return false;
    }
    Files::Sync(folder);
    return true;
}

bool RemoveDatabase(const fs::path& file, std::string* error) {
    if (!SettleTarget(file, error))
        return false;
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return Fail(error, file.string() + ": a folder, not a database file");
    fs::remove(file, ec);
    return !ec || Fail(error, file.string() + ": " + ec.message());
}

} // namespace platform::db
