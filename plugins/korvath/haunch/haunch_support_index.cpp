#include "plugins/korvath/haunch/haunch_support_index.h"

#include <algorithm>
#include <unordered_set>

#include "plugins/korvath/haunch/haunch_plan_grid.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {

namespace {

// A batch searches the floor it is on and the one above; more than this many filed floors
// means the batch moved on, and the old ones are dropped.
constexpr std::size_t kMaxFloors = 4;
// How many members on the filing asks the database for while it measures one.
constexpr std::size_t kFilingLookAhead = 4;
// How much of a member found a search asks for before it reads it: the lines that hold its
// class, its flags and its extents.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kMemberLines = 4;

struct FloorMembers {
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
    std::uint64_t floorId = 0;
    std::vector<std::uint64_t> ids;
    // The members found by the ids when filed: a search needs no lookup of its own.
    std::vector<sys::Entity*> entities;
    // Each member's SupportKindOfClass, 0 for the members no search measures.
    std::vector<std::uint8_t> kinds;
    std::vector<sys::Bound2d> boxes;
    HaunchPlanGrid grid;
};

struct CacheFiling {
    std::size_t filed = 0;
    std::unordered_set<const sys::Entity*> members;
    HaunchPlanGrid grid;
};

std::vector<FloorMembers>& Floors() {
    static std::vector<FloorMembers> floors;
    return floors;
}

CacheFiling& Filing() {
    static CacheFiling filing;
    return filing;
}

// Only beams, columns, rafts and slabs can support a haunch (kind not 0); the search never
// measures the other members, and neither does the index.
std::uint8_t SupportKind(const sys::Entity* entity) {
    return entity != nullptr ? SupportKindOfClass(entity->ClassName()) : 0;
}

// As the support search measures a member: its extents through the editor, flattened.
sys::Bound2d PlanBox(sys::Editor* editor, sys::Entity* entity, std::uint8_t kind) {
    if (editor == nullptr || kind == 0) return {};
    sys::Bound3d extents;
    editor->MeasureEntity(extents, entity);
    if (extents.IsEmpty()) return {};
    return sys::Bound2d(sys::Point2d(extents.min.x, extents.min.y),
                        sys::Point2d(extents.max.x, extents.max.y));
}

FloorMembers& FloorFiling(sys::Database& database, sys::Editor* editor, std::uint64_t floorId) {
    std::vector<FloorMembers>& floors = Floors();
    for (FloorMembers& f : floors)
        if (f.database == &database && f.editor == editor && f.floorId == floorId) return f;
    if (floors.size() >= kMaxFloors) floors.clear();
    floors.emplace_back();
    floors.back().database = &database;
    floors.back().editor = editor;
    floors.back().floorId = floorId;
    return floors.back();
}

void Refile(FloorMembers& f, const sys::BlockTable& floor) {
    const auto count = static_cast<std::size_t>(std::max<std::int32_t>(floor.EntityCount(), 0));
    const bool grewAtItsEnd =
        count >= f.ids.size() &&
        (f.ids.empty() || floor.EntityAt(static_cast<std::int32_t>(f.ids.size() - 1)) == f.ids.back());
    if (!grewAtItsEnd) {
        f.ids.clear();
        f.entities.clear();
        f.kinds.clear();
        f.boxes.clear();
        f.grid.Clear();
    }
    for (std::size_t i = f.ids.size(); i < count; ++i) {
        // The members lie scattered in memory, and the first look at each (is it erased?)
        // waited for it: the one a few entries on is asked for while this one is measured.
        if (i + kFilingLookAhead < count)
            f.database->Prefetch(floor.EntityAt(static_cast<std::int32_t>(i + kFilingLookAhead)));
        const std::uint64_t id = floor.EntityAt(static_cast<std::int32_t>(i));
        auto* entity = dynamic_cast<sys::Entity*>(f.database->GetObject(id));
        f.ids.push_back(id);
        f.entities.push_back(entity);
        f.kinds.push_back(SupportKind(entity));
        f.boxes.push_back(PlanBox(f.editor, entity, f.kinds.back()));
        f.grid.Add(f.boxes.back());
    }
}

CacheFiling& SyncedFiling(const std::vector<HaunchSupport>& cache) {
    CacheFiling& filing = Filing();
    if (cache.size() < filing.filed) {
        filing.filed = 0;
        filing.members.clear();
        filing.grid.Clear();
    }
    for (; filing.filed < cache.size(); ++filing.filed) {
        filing.members.insert(cache[filing.filed].entity);
        filing.grid.Add(cache[filing.filed].bounds);
    }
    return filing;
}

} // namespace

void DropSupportIndex() {
    Floors().clear();
    CacheFiling& filing = Filing();
    filing.filed = 0;
    filing.members.clear();
    filing.grid.Clear();
}

void FloorMembersNear(sys::Database& database, sys::Editor* editor, std::uint64_t floorId,
                      const sys::Bound2d& bounds, std::vector<NearMember>& out) {
    out.clear();
    auto* floor = dynamic_cast<sys::BlockTable*>(database.GetObject(floorId));
    if (floor == nullptr) return;
    FloorMembers& f = FloorFiling(database, editor, floorId);
    Refile(f, *floor);
    std::vector<std::uint32_t> near;
    f.grid.Candidates(bounds, near);
    // On a large floor the members found are far out of the processor's caches, and the search
    // reads several of each one's lines in turn: all of them are asked for before the first
    // is read, so that they come in together.
    std::size_t meeting = 0;
    for (const std::uint32_t i : near) {
        if (!f.boxes[i].Intersects(bounds)) continue;
        if (f.entities[i] != nullptr) {
            const auto* first = reinterpret_cast<const char*>(f.entities[i]);
            for (std::size_t line = 0; line < kMemberLines; ++line)
                __builtin_prefetch(first + line * kCacheLine);
        }
        near[meeting++] = i;
    }
    near.resize(meeting);
    for (const std::uint32_t i : near) {
        // The members live as long as the index (as the cache's records point at them); one
        // erased since it was filed is passed over, as the database would pass it over.
        sys::Entity* entity = f.entities[i];
        if (entity != nullptr && !entity->IsErased()) out.push_back({entity, f.kinds[i]});
    }
}

bool SupportIndexHolds(const std::vector<HaunchSupport>& cache, const sys::Entity* entity) {
    return SyncedFiling(cache).members.count(entity) != 0;
}

void CachedRecordsNear(const std::vector<HaunchSupport>& cache, const sys::Bound2d& box,
                       std::vector<std::uint32_t>& out) {
    SyncedFiling(cache).grid.Candidates(box, out);
}

} // namespace korvath
