/*
 * Puts caps on columns, takes them off and opens a cap's editor, each starting from a pick on
 * screen. Placing and removing share one routine that opens the picked columns for writing in a
 * single transaction and hands each to a callback, so their changes are committed together.
 * Editing takes one column straight from the database and hands over to the cap's own editor
 * without starting a transaction here.
 */
#include "plugins/pellimor/caps/cap_placement_commands.h"

#include <cstdint>

#include "plugins/pellimor/caps/cap_placement_parameters.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
// The null pointer ends the list, which is passed to the prompts without a count.
const char* const kColumnClass[] = {"CZhuGouJian", nullptr};

// The picked columns, each opened for writing in one transaction and handed to change; no
// transaction for a cancelled or empty pick.
template <typename Change>
void ForPickedColumns(const wchar_t* prompt, Change change) {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return;
    editor->SetStandardView(0);
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, prompt, kColumnClass);
    if (picked.Status() != kPicked || picked.Ids().empty()) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    // An id that does not open as a column is skipped and the rest still go through.
    for (const std::uint64_t id : picked.Ids())
        if (auto* column = dynamic_cast<CZhuGouJian*>(transaction->GetObject(id, true)))
            change(*column, *transaction);
    transaction->Commit();
}

} // namespace

void PlaceCapCommand(const ZhuMao_Data& parameters) {
    ForPickedColumns(L"选择柱添加柱帽", [&](CZhuGouJian& column, sys::Transaction& transaction) {
        // Detaching comes first: done after Assign, it would take away the cap just given.
        column.DetachCap(&transaction);
        CZhuMao_ZuJian cap(parameters, &column);
        // The thickness is looked up per column and written into this cap's data before Assign,
        // while the shared parameters stay as they were.
        cap.FindSlabThickness(&cap.data.slabThickness);
        column.cap.Assign(cap);
    });
}

// The copy is taken before the prompt appears, so edits made in the window during the pick do not
// reach these caps.
void PlaceCapCommand() { PlaceCapCommand(CurrentCapPlacementParameters().Snapshot()); }

void RemoveCapCommand() {
    ForPickedColumns(L"选择柱删除柱帽",
                     [](CZhuGouJian& column, sys::Transaction& transaction) { column.DetachCap(&transaction); });
}

void EditCapCommand() {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return;
    sys::PromptEntityResult picked;
    editor->GetEntity(picked, L"选择柱帽", kColumnClass);
    if (picked.Status() != kPicked) return;
    auto* column = dynamic_cast<CZhuGouJian*>(database->GetObject(picked.EntityId()));
    // A picked column without a cap ends the command silently.
    if (column == nullptr || !column->HasCap()) return;
    column->cap.OpenEditor();
}

} // namespace pellimor
