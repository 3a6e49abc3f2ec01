#include "plugins/korvath/common/transaction_scope.h"

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

TransactionScope::TransactionScope(sys::Transaction* given) : transaction_(given)
{
    if (transaction_ != nullptr) return;
    sys::Database* database = sys::OpenDatabase();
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
