// sys::TransactionScope: opens a level of a database's transaction for the length of a
// scope, so that no path out of library code leaves one open.
//
//     TransactionScope scope(database);
//     auto* copy = scope->GetObject(handle, true);
//     ...
//     scope.Commit(); // or leave the scope: the level is committed then
//
// Every level is matched by a commit, also when the work fails: a throw out of the scope
// commits what was done (the caller catches the failure). Host code that must leave the
// database untouched on failure aborts through sys::InDatabase::InTransaction::Abort.
#pragma once

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace sys {

class TransactionScope {
public:
    explicit TransactionScope(Database& database) : transaction_(database.BeginTransaction()) {}
    ~TransactionScope() {
        if (!transaction_)
            return;
        try {
            transaction_->Commit();
        } catch (...) {
            // A destructor cannot report: callers that need a commit's failure call
            // Commit() themselves. A level that was reset has nothing left to commit.
        }
    }
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    Transaction* operator->() const { return transaction_; }
    Transaction* Get() const { return transaction_; }

    // Commits the level now; the scope's end then does nothing.
    void Commit() {
        Transaction* t = transaction_;
        transaction_ = nullptr;
        if (t)
            t->Commit();
    }

private:
    Transaction* transaction_;
};

} // namespace sys
