// The document's hit tests on the UI thread: the entity pick and box selection, the picks of
// the imported drawing's items, of edges and of parts, hit tests of a command's own drawing,
// and editing the entity under the cursor.
//
// Each candidate draws itself into a hit-testing sink built on the view of the pick
// (pick_sinks.h): the depth sink keeps the hit nearest along the pick ray, the box sink says
// whether what was drawn touches the box (modes 0 and 1) or lies wholly inside it (mode 2).
#include <algorithm>
#include <cmath>
#include <memory>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/edge_walk.h"
#include "tolvek/sys/document/entity_outlines.h"
#include "tolvek/sys/document/pick_candidate.h"
#include "tolvek/sys/document/pick_sinks.h"
#include "tolvek/sys/document/render/frame_layout.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

// Modes that take the single hit nearest along the pick ray; SelectAt treats every other mode as a
// box selection.
bool IsNearestMode(int mode) {
    return mode == 0 || mode == 10 || mode == 11;
}

// GetKeyState sets the high bit while a key is down, which makes the returned SHORT negative.
bool ShiftHeld() {
    return GetKeyState(VK_SHIFT) < 0;
}

// The axis grid is where members are placed, not a member: members drawn on its lines lie at
// its depth, and a click or a box meant for them would take the grid along or instead.
// It takes part in a pick only when nothing else is hit.
bool IsPlacementReference(const Entity& entity) {
    return entity.IsKindOfName("ZrAxisGrid");
}

// The window position of a model point, truncated to a pixel and held inside the int range.
POINT PixelOf(DocumentA& document, const Point3d& model) {
    Point3d at(-1.0e9, -1.0e9, 0.0);
    document.WorldToScreen(model, &at, 1);
    // Converting a double outside the range of LONG is undefined, so the value is limited first.
    // 12.9 becomes 12, -12.9 becomes -12, 5e12 becomes 1000000000, and a NaN or an infinity
    // becomes -1000000000.
    const auto clamp = [](double v) {
        return static_cast<LONG>(std::isfinite(v) ? std::fmax(-1.0e9, std::fmin(1.0e9, std::trunc(v)))
                                                  : -1.0e9);
    };
    return POINT{clamp(at.x), clamp(at.y)};
}

} // namespace

// Uses the mode of the GL context when there is one, so that a pick draws candidates in the same
// mode as that context. Without a context the mode is worked out from the display mode, the orbit
// tool and the view; a missing view counts as plan.
int DocumentA::PickRenderMode() {
    if (glContext_) return glContext_->renderMode;
    const ViewState* view = View();
    const bool orbit = currentTool_ && currentTool_->TypeTag() == &Tool_3DLook::kTypeTag;
    return ChooseRenderMode(DisplayMode(), orbit, !view || ToViewTransform(*view).IsPlan());
}

// ---- entities --------------------------------------------------------------------------

bool DocumentA::SelectAt(const POINT* point, const RECT* box, int mode, bool grips, PromptFilter filter) {
    // Picks either the nearest entity or all that the box takes, then updates the entry flags and
    // selection_ together. The answer says whether something was hit, not whether the selection
    // changed: clicking an entity that is already selected in mode 0 without shift returns true
    // and changes nothing but the order.
    InBlockTable* floor = CurrentFloor();
    ViewProjection view;
    if (!database_ || !floor || !point || !box || !MakeViewProjection(&view)) return false;
    // Comes after the checks, so a call that is refused leaves the pick thread alone.
    HaltPickThread();
    // Grips only where the view looks along the z axis.
    const Point3d up = view.viewMatrix.TransformVector3d(Point3d(0.0, 0.0, 1.0));
    // The model's z axis, turned into view space, keeps x and y at zero only when the view looks
    // straight along it, from above or below. A tilted view switches the grips off but still
    // selects.
    if (grips && (std::fabs(up.x) > 1e-8 || std::fabs(up.y) > 1e-8)) grips = false;
    const int renderMode = PickRenderMode();
    const std::int64_t layerFilter = database_->CurrentLayer();
    const bool shift = ShiftHeld();
    bool hit = false;
    bool changed = false;

    if (IsNearestMode(mode)) {
        Line3d ray;
        PickRay(&ray, point->x, point->y, true);
        InWorldDepth sink = MakeDepthSink(view, renderMode, point->x, point->y, *box, kDepthPick, &ray);
        // The first pass draws everything but the axis grid. The second draws only the grid, and
        // is skipped once the first has found a hit, so a grid line at the same depth never
        // competes with a member.
        for (const bool references : {false, true}) {
            if (references && sink.BestEntity() != 0) break;
            for (const EntityTable& entry : floor->Entries()) {
                Entity* entity = PickCandidate(*database_, entry, layerFilter);
                if (!entity || !MatchesClassFilter(filter, entity) ||
                    IsPlacementReference(*entity) != references)
                    continue;
                // The sink credits whatever is drawn next to this handle, so it must be set before
                // WorldDraw.
                sink.SetCandidate(entry.handle);
                // In the rebar view a member without its bars shown draws as the rotated view does.
                const bool rotatedLook = renderMode == 3 && !(entry.flags & kEntryShowsBars);
                // The mode is changed for this one draw and put back right after it, because the
                // same sink goes on to the next entry.
                if (rotatedLook) sink.renderMode = 2;
                entity->WorldDraw(&sink, (entry.flags & kEntrySelected) ? 1 : 0);
                sink.renderMode = renderMode;
            }
        }
        // Handle 0 stands for no hit. The entry is looked up again by handle because the loop
        // above sees the entries as const, while the flags are changed below.
        EntityTable* entry = sink.BestEntity() != 0 ? floor->FindEntry(sink.BestEntity()) : nullptr;
        if (entry) {
            hit = true;
            const std::uint64_t handle = entry->handle;
            if (!(entry->flags & kEntrySelected)) {
                // Mode 11 replaces the selection, but only when the entity hit is not yet part of
                // it. With A and B selected, a click on C leaves C alone in mode 11 and gives A,
                // B, C in modes 0 and 10.
                if (mode == 11) {
                    for (std::uint64_t selected : selection_)
                        floor->SetEntryFlags(selected, kEntrySelected, false);
                    selection_.clear();
                }
                entry->flags |= kEntrySelected;
                selection_.push_back(handle);
                changed = true;
            } else if (shift) {
                // The flag and the list entry go together; selection_ holds exactly one handle for
                // an entry flagged here, and the unselected branch relies on that to push without
                // a search.
                entry->flags &= ~kEntrySelected;
                std::erase(selection_, handle);
                changed = true;
            } else {
                // The entity clicked again moves to the end, the place EditSelectedAt reads. The
                // swap exchanges it with the last one: A, B, C with a click on A becomes C, B, A.
                const auto it = std::find(selection_.begin(), selection_.end(), handle);
                if (it != selection_.end()) std::iter_swap(it, selection_.end() - 1);
                // In modes 10 and 11 a repeated click still counts as a change, so the grips are
                // gathered again and the view is redrawn.
                changed = mode != 0;
            }
        }
    } else {
        InWorldPoint sink = MakeBoxSink(view, renderMode, point->x, point->y, *box, mode);
        std::vector<EntityTable*> hits;
        // Grid hits are kept apart until all entries have been tested, since only then is it known
        // whether a member was hit. A box over two members and the grid selects the two members; a
        // box over the grid alone selects the grid.
        std::vector<EntityTable*> referenceHits;
        for (EntityTable& entry : floor->Entries()) {
            Entity* entity = PickCandidate(*database_, entry, layerFilter);
            if (!entity || !MatchesClassFilter(filter, entity)) continue;
            entity->WorldDraw(&sink, 0);
            // One sink serves all entries, so its result is taken after each draw, before the next
            // entry draws into it.
            if (sink.TakeResult()) (IsPlacementReference(*entity) ? referenceHits : hits).push_back(&entry);
        }
        for (EntityTable* hitEntry : hits.empty() ? referenceHits : hits) {
            EntityTable& entry = *hitEntry;
            hit = true;
            // Unselected entries are added with or without shift; shift only removes those already
            // selected. With A selected, a shift box over A and B leaves B.
            if (!(entry.flags & kEntrySelected)) {
                entry.flags |= kEntrySelected;
                selection_.push_back(entry.handle);
                changed = true;
            } else if (shift) {
                entry.flags &= ~kEntrySelected;
                std::erase(selection_, entry.handle);
                changed = true;
            }
        }
    }

    // Without a change the shown grips and the selection colour stay as they were, and no redraw
    // is asked for.
    if (!changed) return hit;
    gripsShown_ = grips;
    if (grips) CollectGrips();
    if (hit) selectionColor_ = 0;
    Redraw();
    return hit;
}

// ---- items of the imported drawing -------------------------------------------------------

bool DocumentA::SelectCadEntities(const POINT* point, const RECT* box, int mode, CadEntityFilter test) {
    InBlockTable* floor = CurrentFloor();
    FloorDrawing* drawing = floor ? floor->Drawing() : nullptr;
    ViewProjection view;
    if (!drawing || !floor->IsDrawingShown() || drawing->Entries().empty() || !point || !box ||
        !MakeViewProjection(&view))
        return false;
    HaltPickThread();
    const Point3d& insertion = drawing->InsertionPoint();
    const int renderMode = PickRenderMode();
    const bool shift = ShiftHeld();
    // A null test lets every visible item with an entity take part.
    const auto takesPart = [&](const CadEntry& item) {
        return item.entity && item.IsVisible() && (!test || test(item.entity.get()));
    };
    // Clears the flag and the list entry together, as the branches that add a pick set both.
    const auto unpick = [&](CadEntry* item) {
        item->flags &= ~kCadEntrySelected;
        std::erase(cadPicks_, item);
    };
    bool hit = false;
    bool changed = false;

    if (mode == 0 || mode == 10) {
        Line3d ray;
        PickRay(&ray, point->x, point->y, true);
        InWorldDepth sink = MakeDepthSink(view, renderMode, point->x, point->y, *box, kDepthPick, &ray);
        // Items are stored in the drawing's own coordinates; the model position is that less the
        // insertion point, in x and y only.
        sink.Translate(-insertion.x, -insertion.y, 0.0);
        for (CadEntry& item : drawing->Entries()) {
            if (!takesPart(item)) continue;
            // Items are identified by their address, which is cast back after the loop, so the
            // entries must not move in between. Since no item has a null address, 0 can still mean
            // no hit.
            sink.SetCandidate(reinterpret_cast<std::uint64_t>(&item));
            item.entity->Draw(&sink);
        }
        auto* nearest = reinterpret_cast<CadEntry*>(sink.BestEntity());
        if (nearest) {
            hit = true;
            // Any hit in mode 10 counts as a change; in mode 0 only a pick added or removed.
            changed = mode == 10;
            if (!(nearest->flags & kCadEntrySelected)) {
                nearest->flags |= kCadEntrySelected;
                cadPicks_.push_back(nearest);
                changed = true;
            } else if (shift) {
                unpick(nearest);
                changed = true;
            } else {
                // Moves the item to the end and keeps the order of the rest, unlike the swap in
                // SelectAt: A, B, C with a click on A becomes B, C, A.
                const auto it = std::find(cadPicks_.begin(), cadPicks_.end(), nearest);
                if (it != cadPicks_.end()) std::rotate(it, it + 1, cadPicks_.end());
            }
        }
    } else {
        InWorldPoint sink = MakeBoxSink(view, renderMode, point->x, point->y, *box, mode);
        sink.Translate(-insertion.x, -insertion.y, 0.0);
        for (CadEntry& item : drawing->Entries()) {
            if (!takesPart(item)) continue;
            item.entity->Draw(&sink);
            if (!sink.TakeResult()) continue;
            hit = true;
            if (!(item.flags & kCadEntrySelected)) {
                item.flags |= kCadEntrySelected;
                cadPicks_.push_back(&item);
                changed = true;
            } else if (shift) {
                unpick(&item);
                changed = true;
            }
        }
    }
    if (changed) Redraw();
    return hit;
}

// ---- edges -------------------------------------------------------------------------------

bool DocumentA::AddUniqueSegment(std::vector<SegmentRecord>* list, const SegmentRecord& record) {
    if (!list) return false;
    for (const SegmentRecord& listed : *list) {
        if (listed.entityId == record.entityId && listed.segment.IsEqual(record.segment)) return false;
    }
    list->push_back(record);
    return true;
}

// Tests single edges instead of whole entities. Members come before the imported drawing, so in
// mode 0 a member's edge wins over a drawing edge in the same box. The list may be null when only
// the answer matters, and a hit counts even if its segment was already listed.
bool DocumentA::PickCadSegments(const POINT* point, const RECT* box, int mode, bool withDrawing,
                                std::vector<SegmentRecord>* list) {
    InBlockTable* floor = CurrentFloor();
    ViewProjection view;
    if (!database_ || !floor || !point || !box || !MakeViewProjection(&view)) return false;
    HaltPickThread();
    InWorldPoint sink = MakeBoxSink(view, PickRenderMode(), point->x, point->y, *box, mode);
    const std::int64_t layerFilter = database_->CurrentLayer();
    bool hit = false;
    // Adds a hit edge; answers whether the walk goes on (mode 0 stops at the first hit).
    const auto test = [&](std::uint64_t handle, const Point3d& a, const Point3d& b, const Point3d& shift) {
        if (!EdgeHit(sink, a, b)) return true;
        hit = true;
        SegmentRecord record;
        record.entityId = handle;
        // The edge is tested as stored, with the sink carrying the shift, but recorded in model
        // coordinates. With an insertion point of (100, 50), an end stored at (120, 80) is
        // recorded as (20, 30).
        record.segment = Segment3d(a.Add(shift), b.Add(shift));
        AddUniqueSegment(list, record);
        return mode != 0;
    };

    const Point3d none(0.0, 0.0, 0.0);
    for (const EntityTable& entry : floor->Entries()) {
        Entity* entity = PickCandidate(*database_, entry, layerFilter);
        if (!entity) continue;
        EntityOutlines outlines;
        if (!entity->GetProperty(kPropertyOutlines, &outlines)) continue;
        for (const auto& outline : outlines) {
            const bool more = ForEachOutlineEdge(
                outline, [&](const Point3d& a, const Point3d& b) { return test(entry.handle, a, b, none); });
            // The walk is cut short only by a hit in mode 0, so the answer here is true.
            if (!more) return true;
        }
    }

    FloorDrawing* drawing = floor->Drawing();
    if (withDrawing && drawing && floor->IsDrawingShown() && !drawing->Entries().empty()) {
        const Point3d& insertion = drawing->InsertionPoint();
        const Point3d shift(-insertion.x, -insertion.y, 0.0);
        sink.Translate(shift.x, shift.y, 0.0);
        for (const CadEntry& item : drawing->Entries()) {
            if (!item.IsVisible() || !item.entity) continue;
            // Drawing edges are recorded with entity id 0, so equal segments from two different
            // items end up as one record.
            const bool more = ForEachItemEdge(
                *item.entity, [&](const Point3d& a, const Point3d& b) { return test(0, a, b, shift); });
            if (!more) return true;
        }
    }
    return hit;
}

// ---- parts and a command's own drawing ---------------------------------------------------

bool DocumentA::PickEntitiesAt(const POINT* point, const RECT* box, std::vector<DepthHit>* parts) {
    InBlockTable* floor = CurrentFloor();
    ViewProjection view;
    if (!database_ || !floor || hidden_.empty() || !point || !box || !parts || !MakeViewProjection(&view))
        return false;
    HaltPickThread();
    const std::size_t before = parts->size();
    const std::int64_t layerFilter = database_->CurrentLayer();
    Line3d ray;
    PickRay(&ray, point->x, point->y, false);
    for (std::uint64_t handle : hidden_) {
        HandledObject* object = database_->GetObject(handle);
        // The handle may find no object or one that is not an entity, so the kind is checked
        // before the cast.
        if (!object || !object->IsKindOf(&Entity::ClassDesc)) continue;
        auto* entity = static_cast<Entity*>(object);
        const int layer = entity->Layer();
        // Filter 0 admits every layer, and layers outside 1 to 19 pass any filter. With filter 3,
        // an entity on layer 5 is skipped, while those on layers 3, 0 and 25 are tested.
        if (layerFilter != 0 && layer >= 1 && layer <= 19 && layer != layerFilter) continue;
        // Each entity gets a sink of its own, so the nearest depth found for one does not carry
        // over to the next.
        InWorldDepth sink = MakeDepthSink(view, PickRenderMode(), point->x, point->y, *box, kDepthPick, &ray);
        sink.hits = parts;
        sink.SetKey(handle);
        sink.SetCandidate(handle);
        entity->WorldDraw(&sink, 5);
    }
    Redraw();
    return parts->size() > before;
}

// Tests one object, drawn by the given function or, when that is null, by its own WorldDraw.
// Appends to hits and returns how many this call added; 0 also stands for a missing object, list
// or view.
int DocumentA::HitTestEntity(EntityDrawFunction draw, Entity* object, const Bound3d& area,
                             std::vector<DepthHit>* hits) {
    ViewProjection view;
    if (!object || !hits || !MakeViewProjection(&view)) return 0;
    const auto drawObject = [&](WorldDraw* sink) {
        if (draw)
            draw(sink, object);
        else
            object->WorldDraw(sink, 0);
    };
    const int renderMode = PickRenderMode();
    const std::uint64_t key = object->Handle();
    // An area without width and height is a point and is picked by depth within a small pixel box.
    // An area flat in one direction only is still handled as a box.
    if (area.max.x - area.min.x == 0.0 && area.max.y - area.min.y == 0.0) {
        const POINT at = PixelOf(*this, area.min);
        const RECT box = PickBoxAt(at.x, at.y);
        Line3d ray;
        PickRay(&ray, at.x, at.y, true);
        // Collected apart from the caller's list, so that the count covers this call alone.
        std::vector<DepthHit> local;
        InWorldDepth sink = MakeDepthSink(view, renderMode, at.x, at.y, box, kDepthPick, &ray);
        sink.hits = &local;
        sink.SetKey(key);
        sink.SetCandidate(key);
        drawObject(&sink);
        hits->insert(hits->end(), local.begin(), local.end());
        return static_cast<int>(local.size());
    }
    const POINT a = PixelOf(*this, area.min);
    const POINT b = PixelOf(*this, area.max);
    // Window y runs downwards, so the model's minimum corner usually has the larger pixel y.
    // Corners at (10, 200) and (60, 150) give the box 10, 150, 60, 200.
    const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    std::vector<std::uint64_t> found;
    // Mode 2 reports only what lies wholly inside the box.
    InWorldPoint sink = MakeBoxSink(view, renderMode, a.x, a.y, box, 2);
    sink.hits = &found;
    drawObject(&sink);
    for (std::uint64_t part : found)
        hits->push_back(DepthHit{key, part});
    return static_cast<int>(found.size());
}

// ---- editing what lies under the cursor --------------------------------------------------

// EditTextAt, which opens the in-view text editor, is in document_text_edit.cpp.
bool DocumentA::EditSelectedAt(int x, int y) {
    if (!database_ || selection_.empty()) return false;
    HandledObject* object = database_->GetObject(selection_.back());
    if (!object || !object->IsKindOf(&Entity::ClassDesc)) return false;
    auto* entity = static_cast<Entity*>(object);
    if (EditTextAt(x, y, entity)) {
        ClearSelection(false);
        return true;
    }
    ClearSelection(false);
    // The form edits a copy; the form's own command writes what the user changed.
    std::unique_ptr<HandledObject> copy(CloneBySerialising(entity, nullptr));
    // The copy is freed when this method returns. If no copy could be made, no form opens, yet the
    // answer is still true.
    if (copy && copy->IsKindOf(&Entity::ClassDesc)) static_cast<Entity*>(copy.get())->OpenEditor();
    return true;
}

} // namespace sys
