// The commands "LockRebar" and "UnlockRebar": they lock or unlock the bars of the selected
// members against recomputation and rebar edits, with an undo record of their own.
#include <memory>
#include <vector>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/undo_record.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace sys {

void __SetRebarLock(bool lock) {
    CommandContext c;
    if (!c.Valid() || !c.CurrentFloor()) return;
    static const char* const members[] = {"ZrRebarOwner", nullptr};
    PromptEntitysResult selected;
    c.Editor().GetEntities(selected, L"选择构件", members);
    if (selected.Status() != 1) return;

    // The live members change: no transaction, so no copies; the record below is the only
    // trace, and undoing it puts every changed lock back.
    InDatabase& database = c.Database();
    std::vector<ZrRebarOwner*> changed;
    for (std::uint64_t id : selected.Ids()) {
        ZrRebarOwner* member = AsRebarOwner(database.GetObject(id));
        if (member && member->SetLocked(lock)) changed.push_back(member);
    }
    if (!changed.empty()) {
        const ViewState* view = c.Document().View();
        auto record = std::make_unique<UndoRecord>(view ? *view : ViewState());
        for (ZrRebarOwner* member : changed)
            record->Add(member, lock ? kUndoLocked : kUndoUnlocked);
        if (std::unique_ptr<UndoRecord> oldest = database.UndoRecords().Push(std::move(record)))
            database.DisposeUndoRecord(std::move(oldest));
        c.Document().OnDatabaseChanged(0);
    }
}

void __LockRebar() {
    __SetRebarLock(true);
}

void __UnlockRebar() {
    __SetRebarLock(false);
}

} // namespace sys
