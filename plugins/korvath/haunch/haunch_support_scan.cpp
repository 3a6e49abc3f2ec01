/*
 * Turns the members near a haunch into support records in the shared cache, then hands out
 * pointers to the records that meet the haunch's bounds. The indexed and the direct collector find
 * members and records differently, but both build records through AddRecords and sort them the
 * same way. The cache keeps its records between calls, so a member recorded for one haunch is
 * reused for the next. A later scan that grows the cache can move the records, which leaves
 * pointers from an earlier call stale.
 */
#include "plugins/korvath/haunch/haunch_support_scan.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/haunch_support_index.h"
#include "plugins/korvath/haunch/haunch_whole_value.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

bool Cached(const std::vector<HaunchSupport>& list, const sys::Entity* entity) {
    return std::any_of(list.begin(), list.end(), [&](const HaunchSupport& s) { return s.entity == entity; });
}

// Compares in plan, with z dropped, so a member of the floor above can meet the bounds too.
// Without an editor, or with empty extents, the member counts as not near and adds nothing.
bool Near(sys::Editor* editor, const sys::Bound2d& bounds, sys::Entity* entity) {
    if (editor == nullptr) return false;
    sys::Bound3d extents;
    editor->MeasureEntity(extents, entity);
    if (extents.IsEmpty()) return false;
    return sys::Bound2d(sys::Point2d(extents.min.x, extents.min.y),
                        sys::Point2d(extents.max.x, extents.max.y))
        .Intersects(bounds);
}

void AddBeam(std::vector<HaunchSupport>& list, ZrdFoucs& beam, int floorTop) {
    const bool foundation = beam.IsFoundationBeam();
    for (int i = 0; i < beam.SpanCount(); ++i) {
        BeamSpanModel* span = beam.GetSpan(i);
        if (span == nullptr) continue;
        SpanTopBottom levels;
        // A span that does not answer its levels is skipped alone; the beam's other spans still
        // add their records.
        if (!QueryBeamSpan(*span, kSpanTopBottom, &beam, &levels)) continue;
        const int width = SpanSectionInForce(*span, &beam).width;
        const std::vector<sys::PolyVertex>& axis = span->centreLine;
        const auto add = [&](const sys::PolyVertex& p, const sys::PolyVertex& q) {
            // Levels are stored relative to the floor top: a span top at 2950 under a floorTop of
            // 3000 becomes -50.
            HaunchSupport s = HaunchSupport::FromBeamSegment(&beam, p.point, q.point, width,
                                                             levels.top - floorTop, levels.bottom - floorTop);
            s.foundationBeam = foundation;
            list.push_back(std::move(s));
        };
        // A vertex's bulge belongs to the segment that starts there, so the last segment is judged
        // by the vertex before the last. An axis of five points can add segments 0-1 and 3-4, but
        // none between; one of two points adds its single segment once, as the second test needs
        // more than two.
        if (axis.size() >= 2 && axis[0].bulge == 0) add(axis[0], axis[1]);
        if (axis.size() > 2 && axis[axis.size() - 2].bulge == 0) add(axis[axis.size() - 2], axis.back());
    }
}

// indexed: the list is the cache, whose members the index looks up, and the entity is one the
// index found near the bounds, measured as Near measures it. kind is SupportKindOfClass of the
// entity's class.
void AddRecords(sys::Editor* editor, const sys::Bound2d& bounds, std::vector<HaunchSupport>& list,
                sys::Entity* entity, std::uint8_t kind, bool thisFloor, int floorTop, unsigned kindMask,
                bool indexed) {
    // True when the member must be passed over. It is called after the cheap kind and floor tests,
    // because the unindexed form may walk the list and measure the member. A beam is asked about
    // once, before its first span is added: asked again for each span, it would be found in the
    // list after the first record and lose the rest.
    const auto cached = [&] {
        return indexed ? SupportIndexHolds(list, entity) : Cached(list, entity) || !Near(editor, bounds, entity);
    };
    if (entity == nullptr) return;
    if (kind == kHaunchOnBeam) {
        auto* beam = dynamic_cast<ZrdFoucs*>(entity);
        if (beam == nullptr || (kindMask & 0x01) == 0 || !thisFloor) return;
        if (cached()) return;
        AddBeam(list, *beam, floorTop);
    } else if (kind == kHaunchOnColumn) {
        if ((kindMask & 0x02) == 0) return;
        // Both the answer and the value must be true, so a column above that does not know the
        // property is left out.
        bool foundationSupport = false;
        if (!thisFloor &&
            !(entity->GetProperty(kColumnIsFoundationSupport, &foundationSupport) && foundationSupport))
            return;
        if (cached()) return;
        // The outline is asked for at range[0]; the zeros stand if the member leaves the pair
        // unfilled.
        std::int32_t range[2] = {0, 0};
        entity->GetProperty(kMemberTopBottom, range);
        MemberOutlineList outlines;
        ColumnOutlineQuery query{range[0], &outlines};
        if (!entity->GetProperty(kColumnOutlineAt, &query) || outlines.empty()) return;
        // The record's elevations come from the solid's box, not from the range above, and a
        // column with an empty box adds nothing even though it has an outline.
        sys::Bound3d extents;
        entity->GetProperty(kMemberSolidBox, &extents);
        if (extents.IsEmpty()) return;
        list.push_back(HaunchSupport::FromOutline(entity, outlines.front(),
                                                  HaunchWholeValue(extents.max.z),
                                                  HaunchWholeValue(extents.min.z), kHaunchOnColumn));
    } else if (kind == kHaunchOnRaft || kind == kHaunchOnSlab) {
        const bool raft = kind == kHaunchOnRaft;
        // The kind value serves as its own bit in kindMask here, while the beam and column
        // branches spell their bits out.
        if ((kindMask & kind) == 0 || !thisFloor) return;
        if (cached()) return;
        MemberOutlineList outlines;
        if (!entity->GetProperty(kMemberOutlines, &outlines) || outlines.empty()) return;
        std::int32_t levels[2] = {0, 0};
        entity->GetProperty(kMemberTopBottom, levels);
        // The two level pairs are handed over in opposite order: {-500, 0} from a raft goes in as
        // 0, -500, while {0, -120} from a slab goes in as read.
        list.push_back(
            raft ? HaunchSupport::FromOutline(entity, outlines.front(), levels[1], levels[0], kHaunchOnRaft)
                 : HaunchSupport::FromOutline(entity, outlines.front(), levels[0], levels[1], kHaunchOnSlab));
    }
}

void ScanFloor(sys::Database& database, sys::Editor* editor, std::uint64_t floorId,
               const sys::Bound2d& bounds, bool thisFloor, int floorTop) {
    auto* floor = dynamic_cast<sys::BlockTable*>(database.GetObject(floorId));
    if (floor == nullptr) return;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        auto* entity = dynamic_cast<sys::Entity*>(database.GetObject(floor->EntityAt(i)));
        if (entity == nullptr) continue;
        AddSupportRecords(editor, bounds, HaunchSupportCache(), entity, thisFloor, floorTop, 0xFF);
    }
}

// Only members whose plan box meets the bounds can add a record, so the index's members near
// the bounds, in floor order, add what a walk of the whole floor would.
void ScanFloorIndexed(sys::Database& database, sys::Editor* editor, std::uint64_t floorId,
                      const sys::Bound2d& bounds, bool thisFloor, int floorTop) {
    std::vector<NearMember> near;
    FloorMembersNear(database, editor, floorId, bounds, near);
    for (const NearMember& member : near)
        AddRecords(editor, bounds, HaunchSupportCache(), member.entity, member.kind, thisFloor, floorTop,
                   0xFF, true);
}

using FloorScan = void (*)(sys::Database&, sys::Editor*, std::uint64_t, const sys::Bound2d&, bool, int);

// Fills the cache from the two floors; false without a project.
bool ScanFloors(const sys::Bound2d& bounds, FloorScan scan) {
    // A missing next floor (id 0) still counts as success, so the result tells whether there was a
    // database to scan, not whether anything was found. Both scans get the current floor's top.
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return false;
    sys::Editor* editor = document->GetEditor();
    const std::uint64_t floor = database->CurrentFloorId();
    const int floorTop = FloorTopElevation(floor);
    scan(*database, editor, floor, bounds, true, floorTop);
    const std::uint64_t next = database->NextFloorId(floor);
    if (next != 0) scan(*database, editor, next, bounds, false, floorTop);
    return true;
}

void SortByKind(std::vector<HaunchSupport*>* out) {
    // The sort must be stable: records of one kind keep their cache order, which keeps the indexed
    // and direct results in the same sequence.
    std::stable_sort(out->begin(), out->end(),
                     [](const HaunchSupport* a, const HaunchSupport* b) { return a->kind < b->kind; });
}

} // namespace

void AddSupportRecords(sys::Editor* editor, const sys::Bound2d& bounds, std::vector<HaunchSupport>& list,
                       sys::Entity* entity, bool thisFloor, int floorTop, unsigned kindMask) {
    if (entity == nullptr) return;
    // Passes indexed as false because the list may be any list and the member has not been
    // measured yet, so AddRecords does both checks itself.
    AddRecords(editor, bounds, list, entity, SupportKindOfClass(entity->ClassName()), thisFloor, floorTop,
               kindMask, false);
}

void CollectHaunchSupports(const ZrdSPJY& /*haunch*/, const sys::Bound2d& bounds,
                           std::vector<HaunchSupport*>* out) {
    out->clear();
    if (!ScanFloors(bounds, ScanFloorIndexed)) return;
    // Pointers are taken only after both floors are scanned, since adding a record can reallocate
    // the vector. The cache also holds records found for other bounds, and the index returns a
    // superset, so each candidate is still tested exactly.
    std::vector<HaunchSupport>& cache = HaunchSupportCache();
    std::vector<std::uint32_t> near;
    CachedRecordsNear(cache, bounds, near);
    for (const std::uint32_t i : near)
        if (cache[i].bounds.Intersects(bounds)) out->push_back(&cache[i]);
    SortByKind(out);
}

void CollectHaunchSupportsDirect(const sys::Bound2d& bounds, std::vector<HaunchSupport*>* out) {
    out->clear();
    if (!ScanFloors(bounds, ScanFloor)) return;
    for (HaunchSupport& s : HaunchSupportCache())
        if (s.bounds.Intersects(bounds)) out->push_back(&s);
    SortByKind(out);
}

} // namespace korvath
