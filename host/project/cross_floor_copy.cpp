/*
 * Copies entities between floors of one database through a buffer of handles. The copy step stores
 * the handles with their database and floor; the paste step looks each one up again, clones it by
 * serialising and adds the clone to the current floor inside a transaction. The menu handlers only
 * queue the command functions on the document, and these fetch the buffer from the view window.
 */
#include "host/project/cross_floor_copy.h"

#include <memory>

#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

bool CopyToFloors(sys::Editor& editor, sys::InDatabase& database, CrossFloorCopyBuffer& buffer) {
    editor.SetStandardView(0);
    sys::PromptEntitysResult selection;
    // Asks for the existing selection first; the user is prompted only when that gives none.
    editor.GetEntities(selection, L"current", nullptr);
    if (selection.Status() != 1) {
        sys::PromptEntitysResult picked;
        editor.GetEntities(picked, L"选择要复制的构件", nullptr);
        if (picked.Status() != 1) return false;
        selection = picked;
    }
    // Touched only after a selection succeeded, so a cancelled pick keeps the earlier contents.
    buffer.handles.clear();
    buffer.database = &database;
    buffer.floorId = database.CurrentFloorId();
    const std::vector<std::uint64_t>& ids = selection.Ids();
    // Stored back to front: ids 1, 2, 3 become 3, 2, 1, and pasting follows that order.
    buffer.handles.assign(ids.rbegin(), ids.rend());
    return true;
}

bool PasteFromFloor(sys::InDatabase& database, CrossFloorCopyBuffer& buffer) {
    const std::uint64_t floorId = database.CurrentFloorId();
    if (buffer.handles.empty() || buffer.database != &database || floorId == buffer.floorId) return false;
    sys::Transaction* transaction = database.BeginTransaction();
    // The buffer is still full here, so the paste can be tried again.
    if (!transaction) return false;
    auto* floor = dynamic_cast<sys::InBlockTable*>(transaction->GetObject(floorId, true));
    if (floor) {
        for (std::uint64_t id : buffer.handles) {
            // Handles, not pointers, are kept between the commands; a member that can no longer be
            // found is skipped and the others go on.
            const sys::HandledObject* source = database.Lookup(id);
            if (!source) continue;
            std::unique_ptr<sys::HandledObject> copy(sys::CloneBySerialising(source, nullptr));
            auto* entity = dynamic_cast<sys::Entity*>(copy.get());
            if (!entity) continue;
            // Done on the clone, so the source keeps its rebar.
            if (entity->IsKindOf(&sys::ZrRebarOwner::ClassDesc))
                static_cast<sys::ZrRebarOwner*>(entity)->ClearRebar(nullptr);
            if (transaction->AddObject(entity) == 0) continue;
            floor->AppendEntity(entity);
        }
    }
    transaction->Commit();
    // A second paste then stops at the empty check until something is copied again.
    buffer.handles.clear();
    return true;
}

namespace {

CrossFloorCopyBuffer* ViewCopyBuffer(sys::DocumentA& document) {
    HWND view = document.ViewWindow();
    if (!view) return nullptr;
    // SendMessageW waits for the view's answer, which carries the buffer's address; a zero answer
    // makes the callers do nothing.
    return reinterpret_cast<CrossFloorCopyBuffer*>(::SendMessageW(view, WM_USER, kViewCopyBuffer, 0));
}

} // namespace

void CopyToFloorsCommand() {
    sys::DocumentA* document = theAppF.document;
    // Looked up again here because the command runs later than the menu click that queued it.
    if (!document || !document->GetInDatabase() || !document->GetEditor()) return;
    if (CrossFloorCopyBuffer* buffer = ViewCopyBuffer(*document))
        CopyToFloors(*document->GetEditor(), *document->GetInDatabase(), *buffer);
}

void PasteFromFloorCommand() {
    sys::DocumentA* document = theAppF.document;
    if (!document || !document->GetInDatabase()) return;
    if (CrossFloorCopyBuffer* buffer = ViewCopyBuffer(*document))
        PasteFromFloor(*document->GetInDatabase(), *buffer);
}

void OnCopyToFloors() {
    if (theAppF.document) theAppF.document->RunCommand(&CopyToFloorsCommand);
}

void OnPasteFromFloor() {
    if (theAppF.document) theAppF.document->RunCommand(&PasteFromFloorCommand);
}
