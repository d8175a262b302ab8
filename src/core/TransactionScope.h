#pragma once
// One user action, one transaction. A save, a delete, a posting, a reversal, a clearing, a run of due
// bookings or an import opens a scope on the connection before its first write and commits it at its
// end; every row it writes, every number it draws and every mark it sets is committed together or not
// at all.
//
// While a scope is open the routines that commit by themselves when called alone (saving a setting, a
// print-layout element, the client list) leave the commit to the scope, so a setting stored on the way
// can never commit half an action. A routine that rolls back on its own failure dooms the whole
// action. Scopes nest by joining the outer one: an inner scope that ends without Commit dooms the outer
// one, an inner Commit only reports whether the action is still sound.
//
// Questions to the user come before the scope is opened; nothing inside it yields to the event loop.
//
//     TransactionScope scope;
//     ... writes, each checked; on a failure: return (the scope rolls back) ...
//     if (!scope.Commit()) { show the database's message; keep the form as the user filled it }
//
// Caches in memory that took values inside a rolled-back action see the connection's rollback
// generation move on and drop them. Work that must wait for the commit (undo entries, the proposals
// shown for the next entry) goes through AtCommit.

#include <functional>

namespace platform::db {
class Connection;
}

class TransactionScope {
public:
    // On the program's connection (GlobaleDaten::Datenbank); without one the scope has nothing to do
    // and commits as a success.
    TransactionScope();
    explicit TransactionScope(platform::db::Connection& db);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Ends the scope. The outermost commits and answers whether the action is now in the database; on
    // false everything has been rolled back and the connection's error state holds the message.
    bool Commit();
    // Ends the scope, rolling back the action (the outermost at once, an inner one through its outer).
    void Rollback();
    // Marks the action failed without ending the scope; its Commit then rolls back and answers false.
    void Fail();
    // Runs `action` after the outermost commit; dropped on rollback.
    void AtCommit(std::function<void()> action);

    bool Open() const { return open_; }
    platform::db::Connection* Connection() const { return db_; }

private:
    platform::db::Connection* db_ = nullptr;
    bool open_ = false;
};
