#include "core/TransactionScope.h"

#include "core/GlobaleDaten.h"
#include "platform/db/Database.h"

TransactionScope::TransactionScope() : db_(GlobaleDaten::Datenbank) {
    if (db_)
        db_->BeginScope();
    open_ = true;
}

TransactionScope::TransactionScope(platform::db::Connection& db) : db_(&db) {
    db_->BeginScope();
    open_ = true;
}

TransactionScope::~TransactionScope() {
    // Leaving without Commit, also by an exception, is a failure of the action.
    if (open_)
        Rollback();
}

bool TransactionScope::Commit() {
    if (!open_)
        return false;
    open_ = false;
    return db_ ? db_->EndScope(true) : true;
}

void TransactionScope::Rollback() {
    if (!open_)
        return;
    open_ = false;
    if (db_)
        db_->EndScope(false);
}

void TransactionScope::Fail() {
    if (open_ && db_)
        db_->FailScope();
}

void TransactionScope::AtCommit(std::function<void()> action) {
    if (db_)
        db_->AtCommit(std::move(action));
    else
        action();
}
