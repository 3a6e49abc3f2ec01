// The in-view text editor of the document: opening it on the text under the cursor, the
// input-method window at its frame, and closing it. The view's handlers (view_input.cpp,
// typing_box.cpp) hand it presses, drags, keys and characters; every frame draws the edited
// entity through it (document_render.cpp).
//
//   CLOSED --EditTextAt finds a text with a key and a height--> OPEN (entry flags 2: the
//            view leaves the entity to the editor)
//   OPEN --a press outside its frame, right button, Esc, a tool installed--> CLOSED (entry
//            flags 0; a changed text written in one transaction)
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/pick_candidate.h"
#include "tolvek/sys/document/pick_sinks.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

namespace {

// The entity's entry in its own floor's list. Looked up each time rather than kept: the list
// grows while the editor is open (a command appending) and its entries move.
EntityTable* EntryOf(InDatabase& database, std::uint64_t handle) {
    HandledObject* object = handle != 0 ? database.Lookup(handle) : nullptr;
    if (!object || !object->IsKindOf(&Entity::ClassDesc)) return nullptr;
    HandledObject* floor = database.Lookup(static_cast<Entity*>(object)->BlockId());
    if (!floor || !floor->IsKindOf(&InBlockTable::ClassDesc)) return nullptr;
    return static_cast<InBlockTable*>(floor)->FindEntry(handle);
}

// A window coordinate of the composition window: what lies left of or above the client
// area (or nowhere) is put at its edge.
LONG ImePixel(double v) {
    if (!std::isfinite(v) || v < 0.0) return 0;
    return static_cast<LONG>(std::min(v, 1e9));
}

} // namespace

bool DocumentA::EditTextAt(int x, int y, Entity* entity) {
    InBlockTable* floor = CurrentFloor();
    ViewProjection view;
    if (!database_ || !floor || !MakeViewProjection(&view)) return false;
    Line3d ray;
    PickRay(&ray, x, y, true);
    InWorldDepth sink = MakeDepthSink(view, PickRenderMode(), x, y, PickBoxAt(x, y), kDepthText, &ray);
    std::vector<wchar_t> text(InWorldDepth::kTextBufferLength, L'\0');
    sink.textBuffer = text.data();
    if (entity) {
        sink.SetCandidate(entity->Handle());
        entity->WorldDraw(&sink, 1);
    } else {
        const std::int64_t layerFilter = database_->CurrentLayer();
        for (const EntityTable& entry : floor->Entries()) {
            Entity* candidate = PickCandidate(*database_, entry, layerFilter);
            if (!candidate) continue;
            sink.SetCandidate(entry.handle);
            candidate->WorldDraw(&sink, 1);
        }
        HandledObject* best = sink.BestEntity() != 0 ? database_->GetObject(sink.BestEntity()) : nullptr;
        if (best && best->IsKindOf(&Entity::ClassDesc)) entity = static_cast<Entity*>(best);
    }
    // The text's key is the kind of the pick; a text without a key or a height is not editable.
    if (!entity || sink.bestKind == 0 || sink.textHeight == 0.0f) return false;

    CloseTextEditor(); // at most one per document
    // The entry is not handed to the editor (it may move, see EntryOf): the document sets
    // and clears the entry's state itself.
    textEditor_ = std::make_unique<InPlaceTextEdit>(
        view_, database_.get(), entity, nullptr, text.data(), sink.bestKind, sink.textLines, sink.textMatrix,
        sink.textHeight, static_cast<std::uint32_t>(sink.textAlign), sink.textWidthFactor, sink.textPitch);
    textEditHandle_ = entity->Handle();
    if (EntityTable* entry = EntryOf(*database_, textEditHandle_)) entry->flags = kEntryHidden;
    Redraw();
    return true;
}

void DocumentA::CloseTextEditor() {
    if (!textEditor_) return;
    // Out of the document first: the commit's change notice redraws, and the entity must
    // then be drawn by the view again, not through a closing editor.
    const std::unique_ptr<InPlaceTextEdit> editor = std::move(textEditor_);
    const std::uint64_t handle = std::exchange(textEditHandle_, 0);
    if (!database_) return;
    if (EntityTable* entry = EntryOf(*database_, handle)) entry->flags = 0;
    // The database has no lock of its own: only while no command thread can touch it (and no
    // transaction is open) may the view write. The model lock is not taken here, because the
    // UI thread may already hold it (an undo installs the default tool while it holds it).
    if (IsCommandThread() || IsCommandRunning() || CommandLeftRunning() ||
        database_->CurrentTransaction().NestingCount() != 0)
        return;
    HaltPickThread(); // a search reads the model
    editor->Commit();
}

void DocumentA::PlaceImeWindow() {
    if (!textEditor_ || !view_) return;
    Point3d corners[4];
    textEditor_->FrameCorners(corners);
    double left = 0.0;
    double bottom = 0.0;
    for (int i = 0; i < 4; ++i) {
        Point3d at;
        WorldToScreen(corners[i], &at, 1);
        left = i == 0 ? at.x : std::min(left, at.x);
        bottom = i == 0 ? at.y : std::max(bottom, at.y);
    }
    HIMC context = ImmGetContext(view_);
    if (!context) return;
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_FORCE_POSITION;
    form.ptCurrentPos = POINT{ImePixel(left), ImePixel(bottom)};
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(view_, context);
}

} // namespace sys
