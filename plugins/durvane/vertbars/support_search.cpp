/*
 * Finds what stands under the feet of vertical bars by gathering candidate members floor by floor
 * and testing each foot against their plan boxes and outlines. A public query takes the lock, lets
 * Ready pick the cache slot for the floor and refill it if stale, then walks the entries in cache
 * order and writes to the bars. Slots belong to a role relative to the current floor, such as
 * previous or next, so the current floor must be set before a query. The lock is not recursive:
 * helpers expect it to be held, and the public functions must not call one another.
 */
#include "plugins/durvane/vertbars/support_search.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/foundation_top.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

constexpr const char* kColumnClassName = "CZhuGouJian";
constexpr const char* kWallClassName = "CQiangGouJian";

// The entries are what the floor held when Gather ran. A member added or moved later shows up only
// after a query with another stamp or a call of the matching Build function.
struct Cache {
    int stamp = 0;
    std::uint64_t floor = 0;
    std::vector<SupportCacheEntry> entries;
};

// Per kind the cache of the first floor it serves and that of the second.
struct CachePair {
    Cache first;
    Cache second;
};

struct SupportCaches {
    CachePair foundations; // current, below
    CachePair beams;       // current, previous
    CachePair columns;     // current, previous
    CachePair walls;       // next, previous
    int builds = 0;
};

SupportCaches& Caches() {
    static SupportCaches caches;
    return caches;
}

// The calculation batch and the rebar-editing commands take turns; the lock keeps a query on
// one thread from meeting a rebuild on another should they ever overlap.
std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

enum class Kind { kFoundations, kBeams, kColumns, kWalls };

// The two floors the kind's caches serve, from the current floor of the open database.
void ServedFloors(Kind kind, std::uint64_t& first, std::uint64_t& second) {
    // Zero stands for no floor. Serving refuses floor 0, so a missing neighbour or a closed
    // database leaves that slot unused.
    first = second = 0;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const std::uint64_t current = database->CurrentFloorId();
    if (current == 0) return;
    const std::uint64_t previous = database->PreviousFloorId(current);
    const std::uint64_t next = database->NextFloorId(current);
    switch (kind) {
    case Kind::kFoundations:
        // The lowest floor of an added building stands on a floor of the default building.
        first = current;
        second = FindFloorBelow(current, nullptr);
        break;
    case Kind::kBeams:
    case Kind::kColumns:
        first = current;
        second = previous;
        break;
    case Kind::kWalls:
        // The current floor has no slot here, so asking for the walls of the wall's own floor
        // finds no cache and no support.
        first = next;
        second = previous;
        break;
    }
}

CachePair& PairOf(Kind kind) {
    SupportCaches& c = Caches();
    switch (kind) {
    case Kind::kFoundations:
        return c.foundations;
    case Kind::kBeams:
        return c.beams;
    case Kind::kColumns:
        return c.columns;
    case Kind::kWalls:
        return c.walls;
    }
    return c.walls;
}

// Works out the roles anew on every call, since the current floor may have changed. The slot
// returned may still hold another floor's entries or none; Ready is what compares and refills it.
Cache* Serving(Kind kind, std::uint64_t floor) {
    if (floor == 0) return nullptr;
    std::uint64_t first = 0, second = 0;
    ServedFloors(kind, first, second);
    CachePair& pair = PairOf(kind);
    if (floor == first) return &pair.first;
    if (floor == second) return &pair.second;
    return nullptr;
}

// Adds one entry per outline, so a member with two outlines is met twice in a query, and one
// without outlines is not found at all.
void AddOutlines(Cache& cache, const sys::HandledObject& member) {
    std::vector<std::vector<sys::PolyVertex>> outlines;
    member.GetProperty(kMemberOutlines, &outlines);
    for (const std::vector<sys::PolyVertex>& outline : outlines)
        cache.entries.push_back(SupportCacheEntry::FromOutline(member, outline));
}

void Gather(Kind kind, Cache& cache, std::uint64_t floor) {
    cache.entries.clear();
    // Set before the lookup, so a floor that has no block table counts as gathered and empty, and
    // is not looked up again under the same stamp.
    cache.floor = floor;
    ++Caches().builds;
    sys::Database* database = OpenDatabase();
    auto* block = database != nullptr ? dynamic_cast<sys::BlockTable*>(database->GetObject(floor)) : nullptr;
    if (block == nullptr) return;
    const std::int32_t count = block->EntityCount();
    for (std::int32_t n = 0; n < count; ++n) {
        const sys::HandledObject* object = database->GetObject(block->EntityAt(n));
        if (object == nullptr) continue;
        const char* name = object->ClassName();
        switch (kind) {
        case Kind::kFoundations:
            if (IsClass(name, kBaseModelClass)) {
                // The base model is entered by its plan box alone, which is why UpdateByClass
                // handles it before the outline test.
                sys::Bound2d box;
                object->GetProperty(kMemberPlanBox, &box);
                cache.entries.push_back(SupportCacheEntry::FromBox(*object, box));
            } else if (IsClass(name, kBeamClass)) {
                if (IsFoundationBeam(*object)) AddOutlines(cache, *object);
            } else if (IsClass(name, kRampClass) || IsSupportClassName(name)) {
                AddOutlines(cache, *object);
            }
            break;
        case Kind::kBeams:
            if (IsClass(name, kBeamClass)) AddOutlines(cache, *object);
            break;
        case Kind::kColumns:
            if (IsClass(name, kColumnClassName)) AddOutlines(cache, *object);
            break;
        case Kind::kWalls:
            if (IsClass(name, kWallClassName)) AddOutlines(cache, *object);
            break;
        }
    }
}

Cache* Ready(Kind kind, int stamp, std::uint64_t floor) {
    Cache* cache = Serving(kind, floor);
    if (cache == nullptr) return nullptr;
    // Both must match. After a gather with stamp 5 for floor 10, a query with stamp 6 gathers
    // again, and so does one with stamp 5 once the slot has come to serve floor 11.
    if (cache->stamp != stamp || cache->floor != floor) {
        Gather(kind, *cache, floor);
        cache->stamp = stamp;
    }
    return cache;
}

int FloorBottom(std::uint64_t floor) {
    int bottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &bottom);
    return bottom;
}

std::uint64_t CurrentFloor() {
    sys::Database* database = OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

// Used for the lookup alone; the bar keeps its position in its own building's coordinates.
sys::Point2d Foot(const BarRecordHead& bar, const sys::Matrix44* transform) {
    return transform != nullptr ? transform->TransformPoint2d(bar.position) : bar.position;
}

bool InEntryOutline(const SupportCacheEntry& entry, const sys::Point2d& p) {
    // Any nonzero answer counts, so a foot on the edge is accepted, unlike the strict test in
    // QiangSegmentAtPoint.
    return PointInOutline(entry.outline, p) != 0;
}

// The running levels of one bar against one entry (absolute).
struct Running {
    // The start values are the ends of the int range, and the levels are 64-bit so that adding or
    // subtracting a floor level cannot overflow. A top still at INT_MIN tells the caller that
    // nothing was taken.
    std::int64_t bottom = INT_MAX;
    std::int64_t top = INT_MIN;
    const sys::HandledObject* support = nullptr;

    void TakeBottom(std::int64_t b, const sys::HandledObject* member) {
        // The support follows the lowest bottom, not the highest top. From -500 a member at -800
        // takes over and one at -600 then changes nothing; at equal bottoms the later entry wins.
        if (bottom >= b) {
            bottom = b;
            support = member;
        }
    }
    void TakeTop(std::int64_t t) {
        if (t >= top) top = t;
    }
};

bool LevelsAt(const sys::HandledObject& member, const sys::Point2d& p, sys::Point3d& levels) {
    // The point carries data both ways: it goes in with the foot's x and y and comes back with
    // levels in its coordinates. Which coordinate is the top and which the bottom differs by
    // class.
    levels = sys::Point3d(p.x, p.y, 0.0);
    return member.GetProperty(kMemberLevelsAt, &levels);
}

// Updates the running levels by the member's class; false when the bar is skipped for this
// entry.
bool UpdateByClass(const SupportCacheEntry& entry, const sys::Point2d& p, std::int64_t elevQ, int S,
                   Running& run) {
    const sys::HandledObject& member = *entry.member;
    const char* name = member.ClassName();
    sys::Point3d v;
    if (IsClass(name, kBaseModelClass)) {
        LevelsAt(member, p, v);
        const std::int64_t z = elevQ + TruncatedLevel(S == 1 ? v.z : v.y);
        const std::int64_t top = elevQ + TruncatedLevel(v.x);
        // Taken only when the running bottom lies within the base model's height. A running bottom
        // of -900 against a model from -1500 to -800 drops to -1500. A bar without a support still
        // has INT_MAX, which no ordinary top reaches, so the model extends a support found before
        // it in the cache.
        if (run.bottom >= z && top >= run.bottom) {
            run.top = std::max(run.top, top);
            run.bottom = std::min(run.bottom, z);
            run.support = &member;
        }
        return true;
    }
    // No outline test here: the caller's box test and the answer of LevelsAt decide. The levels
    // are used as absolute, without elevQ, and the beam becomes the support even if its bottom is
    // not the lowest.
    if (IsClass(name, kBeamClass)) {
        if (LevelsAt(member, p, v)) {
            run.top = std::max<std::int64_t>(run.top, TruncatedLevel(v.x));
            run.bottom = std::min<std::int64_t>(run.bottom, TruncatedLevel(v.y));
            run.support = &member;
        }
        return true;
    }
    // The other classes test the foot against the outline; a foot outside keeps the levels as
    // they started.
    if (!InEntryOutline(entry, p)) return true;
    if (IsClass(name, "ZrdRaft")) {
        if (!LevelsAt(member, p, v)) return false;
        run.TakeBottom(TruncatedLevel(S == 1 ? v.z : v.y), &member);
        run.TakeTop(TruncatedLevel(v.x));
        return true;
    }
    if (IsClass(name, "ZrdCatch") || IsClass(name, "ZrdZD") || IsClass(name, "ZrdDJ")) {
        if (!LevelsAt(member, p, v)) return false;
        // With any other setting these classes leave the bar's levels as they are.
        if (S == 1) {
            run.TakeBottom(TruncatedLevel(v.z), &member);
            run.TakeTop(TruncatedLevel(v.x));
        }
        return true;
    }
    if (IsClass(name, "ZrdShapeBasic")) {
        if (LevelsAt(member, p, v)) {
            // These levels count from the bottom of the searched floor, hence elevQ, and the top
            // is in y rather than x.
            run.TakeBottom(elevQ + TruncatedLevel(v.z), &member);
            run.TakeTop(elevQ + TruncatedLevel(v.y));
        }
        return true;
    }
    if (IsClass(name, kRampClass)) {
        if (!LevelsAt(member, p, v)) return false;
        if (S == 1) {
            run.top = std::max<std::int64_t>(run.top, TruncatedLevel(v.x));
            run.bottom = std::min<std::int64_t>(run.bottom, TruncatedLevel(v.z));
            run.support = &member;
        }
        return true;
    }
    if (IsSupportClassName(name)) {
        // The pair is top first, then bottom, both absolute.
        std::int32_t range[2] = {0, 0};
        if (member.GetProperty(kMemberTopBottom, range)) {
            run.TakeBottom(range[1], &member);
            run.TakeTop(range[0]);
        }
    }
    return true;
}

// Brings a 64-bit level back to the bar's 32-bit field. A bottom still at INT_MAX less a floor
// level of -3000 would not fit and stays at INT_MAX.
std::int32_t Clamped(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

} // namespace

bool FindFoundationUnderBars(int stamp, std::uint64_t floor, const BarFeet& bars,
                             const sys::Matrix44* transform) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    const Cache* cache = Ready(Kind::kFoundations, stamp, floor);
    if (cache == nullptr) return false;
    const std::int64_t elevQ = FloorBottom(floor);
    const std::int64_t elevC = FloorBottom(CurrentFloor());
    const int S = ModuleWallSettings().DowelHookToPitBottom;
    // State 0 skips the bar, 1 continues from the levels it has, 2 starts from empty levels. With
    // a transform, a bar that already has a support is left alone unless that is a ramp, which a
    // foundation of the floor below may replace.
    std::vector<int> state(bars.size(), 1);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i] == nullptr)
            state[i] = 0;
        else if (transform != nullptr && bars[i]->support != nullptr)
            state[i] = IsClass(bars[i]->support->ClassName(), kRampClass) ? 2 : 0;
    }
    bool result = false;
    for (const SupportCacheEntry& entry : cache->entries) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            if (state[i] == 0 || entry.member == nullptr) continue;
            BarRecordHead& bar = *bars[i];
            const sys::Point2d p = Foot(bar, transform);
            if (!entry.box.Contains(p)) continue;
            Running run;
            if (bar.support != nullptr && state[i] != 2) {
                // Bars hold levels relative to the current floor's bottom, while the comparison
                // runs in absolute ones. With that floor at 3000, a stored -3800 is compared as
                // -800 and converted back after the update.
                run.bottom = bar.supportBottom + elevC;
                run.top = bar.supportTop + elevC;
            }
            run.support = bar.support;
            if (!UpdateByClass(entry, p, elevQ, S, run)) continue;
            if (run.top == INT_MIN) continue;
            bar.support = run.support;
            bar.supportBottom = Clamped(run.bottom - elevC);
            bar.supportTop = Clamped(run.top - elevC);
            // A bar whose ramp has just been replaced now merges later entries with its new levels
            // instead of starting empty again.
            state[i] = 1;
            result = true;
        }
    }
    return result;
}

bool FindBeamsUnderBars(int stamp, std::uint64_t floor, std::int32_t wallBottom, const BarFeet& bars,
                        const sys::Matrix44* transform) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    const Cache* cache = Ready(Kind::kBeams, stamp, floor);
    if (cache == nullptr) return false;
    const std::int64_t elevC = FloorBottom(CurrentFloor());
    bool result = false;
    for (const SupportCacheEntry& entry : cache->entries) {
        for (BarRecordHead* bar : bars) {
            if (bar == nullptr || entry.member == nullptr) continue;
            const sys::Point2d p = Foot(*bar, transform);
            if (!entry.box.Contains(p) || !InEntryOutline(entry, p)) continue;
            std::int32_t range[2] = {0, 0};
            entry.member->GetProperty(kMemberTopBottom, range);
            // Both ends count: a beam from 2500 to 3000 carries a wall bottom at 3000. With the
            // current floor at 3000 the bar then gets -500 and 0. An earlier support is not
            // checked, so each later match overwrites it.
            if (!(range[1] <= wallBottom && wallBottom <= range[0])) continue;
            bar->support = entry.member;
            bar->supportBottom = Clamped(range[1] - elevC);
            bar->supportTop = Clamped(range[0] - elevC);
            result = true;
        }
    }
    return result;
}

namespace {

// Gives each free foot the first entry that covers it, since a bar with a support is passed over
// afterwards. It writes the support but no levels. The return value is the member of the last
// assignment, so it does not stand for every bar when several members took some.
const sys::HandledObject* AssignUnder(const Cache& cache, const BarFeet& bars, bool levelTest,
                                      std::int32_t wallBottom) {
    const sys::HandledObject* last = nullptr;
    for (const SupportCacheEntry& entry : cache.entries) {
        if (entry.member == nullptr) continue;
        if (levelTest) {
            std::int32_t range[2] = {0, 0};
            entry.member->GetProperty(kMemberTopBottom, range);
            if (range[0] != wallBottom) continue;
        }
        for (BarRecordHead* bar : bars) {
            if (bar == nullptr || !bar->needsAnchorage || bar->support != nullptr) continue;
            if (!entry.box.Contains(bar->position) || !InEntryOutline(entry, bar->position)) continue;
            bar->support = entry.member;
            last = entry.member;
        }
    }
    return last;
}

} // namespace

const sys::HandledObject* FindColumnsUnderBars(int stamp, std::uint64_t floor, std::int32_t wallBottom,
                                               const BarFeet& bars) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    sys::Database* database = OpenDatabase();
    // The column slots also serve the current floor, so without this test a wall could be given
    // the columns standing beside it as its support.
    if (database == nullptr || floor == 0 || floor != database->PreviousFloorId(database->CurrentFloorId()))
        return nullptr;
    const Cache* cache = Ready(Kind::kColumns, stamp, floor);
    return cache != nullptr ? AssignUnder(*cache, bars, true, wallBottom) : nullptr;
}

const sys::HandledObject* FindWallsUnderBars(int stamp, std::uint64_t floor, const BarFeet& bars) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    const Cache* cache = Ready(Kind::kWalls, stamp, floor);
    return cache != nullptr ? AssignUnder(*cache, bars, false, 0) : nullptr;
}

std::vector<SupportCacheEntry>
FindColumnsOverlappingOutline(int stamp, const std::vector<sys::PolyVertex>& outline, std::uint64_t floor) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    std::vector<SupportCacheEntry> found;
    if (floor == 0 || Ready(Kind::kColumns, stamp, floor) == nullptr) return found;
    const Cache* current = Serving(Kind::kColumns, CurrentFloor());
    if (current == nullptr) return found;
    sys::Bound2d box;
    for (const sys::PolyVertex& v : outline)
        box.Extend(v.point);
    // The box test spares the costlier outline test. Entries are returned as copies, so the result
    // outlives the lock and a later Gather that clears the cache.
    for (const SupportCacheEntry& entry : current->entries)
        if (entry.box.Intersects(box) && OutlinesOverlap(entry.outline, outline)) found.push_back(entry);
    return found;
}

// Gathers even if the cache is up to date, and leaves the stamp alone. A query with the stamp last
// used for the slot therefore reads the new entries, while one with another stamp gathers once
// more. The three functions below work the same way.
void BuildFoundationCache(std::uint64_t floor) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    if (Cache* cache = Serving(Kind::kFoundations, floor)) Gather(Kind::kFoundations, *cache, floor);
}

void BuildBeamCache(std::uint64_t floor) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    if (Cache* cache = Serving(Kind::kBeams, floor)) Gather(Kind::kBeams, *cache, floor);
}

void BuildColumnCache(std::uint64_t floor) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    if (Cache* cache = Serving(Kind::kColumns, floor)) Gather(Kind::kColumns, *cache, floor);
}

void BuildWallCache(std::uint64_t floor) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    if (Cache* cache = Serving(Kind::kWalls, floor)) Gather(Kind::kWalls, *cache, floor);
}

int SupportCacheBuilds() {
    const std::lock_guard<std::mutex> guard(CacheLock());
    // Counts calls of Gather, whether they came from a query or a Build function, including those
    // that found no block table.
    return Caches().builds;
}

} // namespace durvane
