#include "plugins/korvath/common/transaction_scope.h"

#include "plugins/korvath/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace korvath {

TransactionScope::TransactionScope(sys::Transaction* given) : transaction_(given)
{
    if (transaction_ != nullptr) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    transaction_ = database->BeginTransaction();
    owned_ = transaction_ != nullptr;
}

TransactionScope::~TransactionScope()
{
    if (!owned_) return;
    try {
        transaction_->Commit();
    } catch (...) {
        // A destructor must not throw; the error that ended the scope is the one to report.
    }
}

} // namespace korvath
