/*
 * Prompts for columns and returns their ids together with the editor and database they came from,
 * so that a command works on the same database the pick was made in.
 */
#include "plugins/pellimor/commands/column_pick.h"

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
// The class filter for the prompt, ended by a null pointer.
const char* const kColumnClass[] = {"CZhuGouJian", nullptr};

} // namespace

// The editor and database are filled in even when the pick is cancelled; only ids stays empty
// then.
ColumnPick PickColumns(const wchar_t* prompt) {
    ColumnPick pick;
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return pick;
    pick.editor = editor;
    pick.database = database;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, prompt, kColumnClass);
    if (picked.Status() == kPicked) pick.ids = picked.Ids();
    return pick;
}

// Either all picked columns share one commit or, without a transaction, each is not called at all.
void EachPickedColumnInOneTransaction(void (*each)(sys::Transaction& transaction, std::uint64_t id)) {
    const ColumnPick pick = PickColumns();
    if (!pick.Asked()) return;
    sys::Transaction* transaction = pick.database->BeginTransaction();
    if (transaction == nullptr) return;
    for (const std::uint64_t id : pick.ids) each(*transaction, id);
    transaction->Commit();
}

} // namespace pellimor
