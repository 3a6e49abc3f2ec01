// TransactionScope: the caller's transaction, or one begun on the open document's database
// and committed when the scope ends (also when an error passes through it, so that the
// database's one transaction is never left open).
#pragma once

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

class TransactionScope {
public:
    // Null when the caller gave none and no document is open.
    explicit TransactionScope(sys::Transaction* given);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    sys::Transaction* Get() const { return transaction_; }
    bool Given() const { return !owned_; }

private:
    sys::Transaction* transaction_ = nullptr;
    bool owned_ = false;
};

} // namespace korvath
