// The commands "ToFront" (an entity drawn last) and "ToAfter" (drawn first).
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"

namespace sys {

void __ChangeDrawOrder(bool toFront) {
    CommandContext c;
    if (!c.Valid() || !c.CurrentFloor()) return;
    PromptEntityResult picked;
    c.Editor().GetEntity(picked, L"选择对象", nullptr);
    if (picked.Status() != 1 || picked.EntityId() == 0) return;
    TransactionScope transaction(c.Database());
    InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
    if (toFront)
        floor->BringToFront(picked.EntityId());
    else
        floor->SendToBack(picked.EntityId());
    transaction.Commit();
}

void __ToFront() {
    __ChangeDrawOrder(true);
}

void __ToAfter() {
    __ChangeDrawOrder(false);
}

} // namespace sys
