// The document's pick threads: the snap search and the edge search that run around the
// cursor while the mouse moves, so that the view never waits for a search of a large floor.
//
// One pick thread at most per document:
//
//      StartPickThread (a move)        the search ends (posted or not)
//   NONE ───────────────────────▶ RUNNING ──────────────────────────────▶ ENDED
//     ▲                              │                                      │
//     │   StopPickThread /           │ pick state 0 (a stop, a new move, a  │
//     └── HaltPickThread ◀───────────┘ tool change, a click, a finishing    │
//         (waits for the thread)       CursorPoint): ends before its next    │
//     ▲                                candidate without a result            │
//     └───────────────────────────────────────────────────────────────────────┘
//                                      the handle is closed at the next stop
//
// What a thread searches with (the view transform, the cursor, the reference point, the
// tool's option) is taken on the UI thread before it starts (PickJob). While it searches it
// holds the model lock, so no command commits meanwhile; it never waits for the lock (a
// command at work means no search). The UI thread halts the thread before it changes what
// the thread reads: before the handlers of clicks, keys and view messages, and before it
// takes the model lock for a change of its own. Results reach the UI thread only as posted
// snap records (view message 3), kept in the mailbox until the view takes them.
#include <cmath>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/edge_walk.h"
#include "tolvek/sys/document/entity_outlines.h"
#include "tolvek/sys/document/pick_candidate.h"
#include "tolvek/sys/document/pick_sinks.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_get_entity_line.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/partition/partition_task.h"

namespace sys {

namespace {

const Point3d kPickZAxis(0.0, 0.0, 1.0);
constexpr int kSnapHoldPixels = 6;
constexpr std::int32_t kSnapEdge = 128;

std::atomic<bool> g_snapSwitch{true};

InBlockTable* FloorAt(InDatabase& database, std::uint64_t handle) {
    HandledObject* object = database.GetObject(handle);
    return object && object->IsKindOf(&InBlockTable::ClassDesc) ? static_cast<InBlockTable*>(object)
                                                                : nullptr;
}

bool IsEdgeTool(ToolBase* tool) {
    return tool && tool->TypeTag() == &Tool_GetEntityLine::kTypeTag;
}

// Snapping leaves out entries that are hidden, highlighted, cached or marked for the rebar
// view: only flags 0 and 1 take part.
bool PlainEntry(const EntityTable& entry) {
    return entry.flags == 0 || entry.flags == kEntrySelected;
}

// Between candidates: a message in the thread's own queue or a stop ends the search.
bool KeepSearching(const std::atomic<std::uint32_t>& state, bool quitOnly) {
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && (!quitOnly || msg.message == WM_QUIT)) return false;
    return state.load() != 0;
}

} // namespace

bool DocumentA::SnapSwitch() {
    return g_snapSwitch.load();
}

void DocumentA::SetSnapSwitch(bool on) {
    g_snapSwitch = on;
}

// ---- starting and stopping (UI thread) -------------------------------------------------

void DocumentA::StartPickThread(const Point3d* reference1, const Point3d* reference2, int x, int y) {
    if (snap_.kind != 0) {
        // A shown snap holds while the cursor stays near it.
        if (snap_.kind == kSnapEdge && IsEdgeTool(currentTool_)) {
            ViewProjection view;
            if (MakeViewProjection(&view)) {
                InWorldPoint sink = MakeBoxSink(view, PickRenderMode(), x, y, PickBoxAt(x, y), 0);
                if (EdgeHit(sink, snap_.point, snap_.second)) return;
            }
        }
        Point3d at(-1.0e9, -1.0e9, 0.0);
        WorldToScreen(snap_.point, &at, 1);
        if (std::fabs(x - at.x) <= kSnapHoldPixels && std::fabs(y - at.y) <= kSnapHoldPixels) return;
    }
    StopPickThread();
    SetSnapLabel(nullptr);
    SetSnapReferences(reference1, reference2);
    pickX_ = x;
    pickY_ = y;
    LaunchPickThread();
}

bool DocumentA::IsPickThreadRunning() const {
    return pickThread_ && WaitForSingleObject(pickThread_, 0) == WAIT_TIMEOUT;
}

void DocumentA::RestartPickThread() {
    StopPickThread();
    LaunchPickThread();
}

void DocumentA::LaunchPickThread() {
    const bool edges = IsEdgeTool(currentTool_);
    if (!edges && !SnapSwitch()) return;
    PickJob job;
    if (!MakeViewProjection(&job.view)) return;
    job.renderMode = PickRenderMode();
    job.x = pickX_;
    job.y = pickY_;
    PickRay(&job.ray, pickX_, pickY_, false);
    job.hasReference = snap_.reference1Set;
    job.reference = snap_.reference1;
    job.edges = edges;
    job.withDrawing = edges && static_cast<Tool_GetEntityLine*>(currentTool_)->WithDrawing() != 0;
    job.generation = pickGeneration_;
    pickJob_ = job;
    // Running before the thread exists, so that it never sees a stale stop.
    pickState_ = 1;
    pickThread_ =
        CreateThread(nullptr, 0, edges ? &DocumentA::EdgeThread : &DocumentA::SnapThread, this, 0, nullptr);
    if (!pickThread_) pickState_ = 0;
}

bool DocumentA::SnapAtClick(int x, int y) {
    if (IsEdgeTool(currentTool_) || !SnapSwitch() || GetCurrentThreadId() != uiThreadId_) return false;
    // The search that the last move started has not answered: the click does not wait for
    // it but searches at its own pixel, so that it lands on the point the label would have
    // named rather than on the pixel's point cut to the millimetre.
    HaltPickThread();
    const ModelHold model = modelLock_.TryReadForView();
    if (!model.Owns()) return false;
    PickJob job;
    if (!MakeViewProjection(&job.view)) return false;
    job.renderMode = PickRenderMode();
    job.x = x;
    job.y = y;
    PickRay(&job.ray, x, y, false);
    job.hasReference = snap_.reference1Set;
    job.reference = snap_.reference1;
    const std::atomic<std::uint32_t> searching{1};
    SnapRecord record;
    if (!SearchSnap(job, searching, false, &record)) return false;
    ShowSnap(record);
    return true;
}

void DocumentA::HaltPickThread() {
    // The pick thread is the UI thread's: only it starts and stops one.
    if (GetCurrentThreadId() != uiThreadId_) return;
    pickState_ = 0;
    ++pickGeneration_;
    if (!pickThread_) return;
    WaitForSingleObject(pickThread_, INFINITE);
    CloseHandle(pickThread_);
    pickThread_ = nullptr;
}

void DocumentA::StopPickThread() {
    snap_.kind = 0;
    const bool running = pickThread_ != nullptr;
    HaltPickThread();
    if (running) Redraw();
}

void DocumentA::PostSnap(const SnapRecord& record, std::uint64_t generation) {
    SnapRecord* address = snapMailbox_.Put(std::make_unique<SnapRecord>(record), generation);
    if (!PostMessageW(view_, DocumentIvokeMessage(), kViewMessageOwnsRecord | kViewShowSnap,
                      reinterpret_cast<LPARAM>(address)))
        snapMailbox_.Take(address, nullptr);
}

// ---- the searches (pick thread) --------------------------------------------------------

DWORD WINAPI DocumentA::SnapThread(LPVOID parameter) {
    auto* document = static_cast<DocumentA*>(parameter);
    const PickJob& job = document->pickJob_;
    std::shared_lock<std::shared_mutex> model = document->modelLock_.TryForPick();
    if (!model.owns_lock()) return 0;
    SnapRecord record;
    if (document->SearchSnap(job, document->pickState_, true, &record) && document->pickState_.load() != 0)
        document->PostSnap(record, job.generation);
    return 0;
}

bool DocumentA::SearchSnap(const PickJob& job, const std::atomic<std::uint32_t>& state, bool ownQueue,
                           SnapRecord* out) {
    if (!database_) return false;
    InDatabase& database = *database_;
    InBlockTable* floor = FloorAt(database, database.CurrentFloorId());
    if (!floor) return false;
    // Only a pick thread's own queue may be emptied between candidates: the UI thread's
    // messages belong to the view.
    const auto keepSearching = [&]() { return ownQueue ? KeepSearching(state, false) : state.load() != 0; };

    InWorldDepth sink =
        MakeDepthSink(job.view, job.renderMode, job.x, job.y, PickBoxAt(job.x, job.y), kDepthSnap, &job.ray);
    if (job.hasReference) sink.SetReference(job.reference);
    const std::int64_t layerFilter = database.CurrentLayer();

    for (const EntityTable& entry : floor->Entries()) {
        if (!keepSearching()) return false;
        Entity* entity = PlainEntry(entry) ? PickCandidate(database, entry, layerFilter) : nullptr;
        if (!entity) continue;
        sink.SetCandidate(entry.handle);
        entity->WorldDraw(&sink, 0);
    }

    // The linked floors, placed as the frame draws them.
    const InFloors* here = floor->Building();
    for (std::uint64_t linked : floor->LinkedFloors()) {
        InBlockTable* other = FloorAt(database, linked);
        if (!other) continue;
        const InFloors* there = other->Building();
        sink.PushMatrix();
        if (here) {
            sink.Rotate(-here->Angle(), kPickZAxis);
            sink.Translate(-here->OffsetX(), -here->OffsetY(), 0.0);
        }
        if (there) {
            sink.Translate(there->OffsetX(), there->OffsetY(), 0.0);
            sink.Rotate(there->Angle(), kPickZAxis);
        }
        for (const EntityTable& entry : other->Entries()) {
            if (!keepSearching()) return false;
            Entity* entity = PlainEntry(entry) ? PickCandidate(database, entry, layerFilter) : nullptr;
            if (!entity) continue;
            sink.SetCandidate(entry.handle);
            entity->WorldDraw(&sink, 0);
        }
        sink.PopMatrix();
    }

    // The partition outlines in plan; an end point there ends the search.
    if (job.renderMode == 0) {
        std::vector<Point2d> points;
        for (const PartitionTaskPath& path : floor->Partitions().Paths()) {
            if (sink.BestKind() == static_cast<int>(kSnapEnd)) break;
            if (!keepSearching()) return false;
            sink.SetCandidate(reinterpret_cast<std::uint64_t>(&path));
            sink.DrawPolyline(path.points.data(), static_cast<int>(path.points.size()), 1.0, true);
        }
    }

    // The imported drawing, in the frame in which it is shown.
    FloorDrawing* drawing = floor->Drawing();
    if (drawing && floor->IsDrawingShown() && sink.BestKind() != static_cast<int>(kSnapEnd)) {
        const Point3d& insertion = drawing->InsertionPoint();
        sink.Translate(-insertion.x, -insertion.y, 0.0);
        for (const CadEntry& item : drawing->Entries()) {
            if (sink.BestKind() == static_cast<int>(kSnapEnd)) break;
            if (!item.IsVisible() || !item.entity) continue;
            if (!keepSearching()) return false;
            sink.SetCandidate(reinterpret_cast<std::uint64_t>(&item));
            item.entity->Draw(&sink);
        }
    }

    out->kind = static_cast<std::int32_t>(sink.TakeSnap(out->point));
    return out->kind != 0;
}

DWORD WINAPI DocumentA::EdgeThread(LPVOID parameter) {
    auto* document = static_cast<DocumentA*>(parameter);
    const PickJob& job = document->pickJob_;
    std::shared_lock<std::shared_mutex> model = document->modelLock_.TryForPick();
    if (!model.owns_lock() || !document->database_) return 0;
    InDatabase& database = *document->database_;
    InBlockTable* floor = FloorAt(database, database.CurrentFloorId());
    if (!floor) return 0;

    InWorldPoint sink = MakeBoxSink(job.view, job.renderMode, job.x, job.y, PickBoxAt(job.x, job.y), 0);
    const std::int64_t layerFilter = database.CurrentLayer();
    const auto& state = document->pickState_;
    SnapRecord found;
    found.kind = 0;
    const auto hit = [&](const Point3d& a, const Point3d& b) {
        if (!EdgeHit(sink, a, b)) return true;
        found.kind = kSnapEdge;
        found.point = a;
        found.second = b;
        return false;
    };

    for (const EntityTable& entry : floor->Entries()) {
        if (!KeepSearching(state, true)) return 0;
        Entity* entity = PlainEntry(entry) ? PickCandidate(database, entry, layerFilter) : nullptr;
        if (!entity) continue;
        EntityOutlines outlines;
        if (!entity->GetProperty(kPropertyOutlines, &outlines)) continue;
        for (const auto& outline : outlines) {
            if (!ForEachOutlineEdge(outline, hit)) break;
        }
        if (found.kind != 0) break;
    }

    FloorDrawing* drawing = floor->Drawing();
    if (found.kind == 0 && job.withDrawing && drawing && floor->IsDrawingShown()) {
        const Point3d& insertion = drawing->InsertionPoint();
        const Point3d shift(-insertion.x, -insertion.y, 0.0);
        sink.Translate(shift.x, shift.y, 0.0);
        for (const CadEntry& item : drawing->Entries()) {
            if (!item.IsVisible() || !item.entity) continue;
            if (!KeepSearching(state, true)) return 0;
            ForEachItemEdge(*item.entity, hit);
            if (found.kind != 0) {
                found.point = found.point.Add(shift);
                found.second = found.second.Add(shift);
                break;
            }
        }
    }

    if (found.kind != 0 && state.load() != 0) document->PostSnap(found, job.generation);
    return 0;
}

} // namespace sys
