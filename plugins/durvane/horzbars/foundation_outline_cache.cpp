/*
 * Gathers the plan outlines of foundation members from two floors into one list shared by the
 * whole process. A fill empties the list, reads the base level of the requested floor, collects
 * the floor below and then the document's current floor, and sorts the result from highest to
 * lowest. Members are told apart by class name, and each group answers different property keys,
 * but they end up as the same kind of entry. The fill holds the lock; the read accessor does not,
 * so a reader must not overlap a fill.
 */
#include "plugins/durvane/horzbars/foundation_outline_cache.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

namespace {

constexpr int kKeyElevation = 1;
constexpr int kKeyOutlines = 4;
constexpr int kKeyTopWithOutline = 1009;
constexpr int kKeyOwnOutlines = 118;
constexpr int kKeyOutlineCount = 11;
constexpr int kKeyOutlineAt = 4001;
constexpr int kKeyOutlineElevation = 114;

// Key 1009: the member's top (absolute mm) and its plan outline.
struct TopWithOutline {
    std::int32_t top = 0;
    std::vector<sys::Point2d>* outline = nullptr;
};

constexpr const char* kSolidsBelow[] = {"ZrdRaft", "ZrdFoot", "ZrdPile", "ZrdPileBeam", "ZrdDJ",
                                        "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian"};

// Compares exact, case-sensitive names. ZrdPileCage counts as solid on the current floor; on the
// floor below it drops through to CollectOwnOutlines instead.
bool IsSolid(const char* name, bool currentFloor) {
    for (const char* solid : kSolidsBelow)
        if (std::strcmp(name, solid) == 0) return true;
    return currentFloor && std::strcmp(name, "ZrdPileCage") == 0;
}

// Built on first use and kept until the process ends, so entries outlive a fill and go only when
// the next one clears them.
std::vector<FoundationOutline>& Cache() {
    static std::vector<FoundationOutline> cache;
    return cache;
}

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

// Key 4001: outline i of a member that carries outlines of its own.
struct OwnOutlineQuery {
    std::int32_t index = 0;
    std::vector<sys::PolyVertex>* outline = nullptr;
};

// A member of any other class that says (key 118) it carries outlines of its own: each of its
// outlines (keys 11 and 4001) at its own elevation (the third int of key 114).
void CollectOwnOutlines(const sys::HandledObject& member, std::int32_t base, std::vector<FoundationOutline>& out) {
    // Room beyond the byte and the ints asked for: a member that answers wider writes no further.
    std::uint8_t own[8] = {};
    if (!member.GetProperty(kKeyOwnOutlines, own) || own[0] == 0) return;
    std::int32_t count[2] = {0, 0};
    if (!member.GetProperty(kKeyOutlineCount, count)) return;
    // A zero or negative count runs no pass and adds nothing.
    for (std::int32_t i = 0; i < count[0]; ++i) {
        std::vector<sys::PolyVertex> outline;
        OwnOutlineQuery query;
        query.index = i;
        query.outline = &outline;
        // The array is question and answer at once: the outline's index goes in as the first int
        // and the elevation is read from the third.
        std::int32_t elevation[4] = {i, 0, 0, 0};
        if (!member.GetProperty(kKeyOutlineAt, &query) || outline.empty() ||
            !member.GetProperty(kKeyOutlineElevation, elevation))
            continue;
        FoundationOutline entry{&member, elevation[2] - base, {}};
        // Only the points are kept, so a bulged edge is stored as its chord.
        for (const sys::PolyVertex& v : outline)
            entry.outline.push_back(v.point);
        out.push_back(std::move(entry));
    }
}

// toPlan (when given) carries the floor's outlines into the plan of the wall's building.
void CollectFloor(sys::Database& database, std::uint64_t floor, bool currentFloor, std::int32_t base,
                  const sys::Matrix44* toPlan, std::vector<FoundationOutline>& out) {
    // Marks where this floor's entries begin, so the transform at the end leaves entries already
    // in the list alone.
    const std::size_t first = out.size();
    // The cast also gives null for an id that names something other than a block.
    auto* block = dynamic_cast<sys::BlockTable*>(database.GetObject(floor));
    if (block == nullptr) return;
    const std::int32_t count = block->EntityCount();
    for (std::int32_t n = 0; n < count; ++n) {
        const sys::HandledObject* member = database.GetObject(block->EntityAt(n));
        if (member == nullptr) continue;
        const char* name = member->ClassName();
        if (name == nullptr) continue;
        if (IsSolid(name, currentFloor)) {
            std::vector<sys::Point2d> outline;
            TopWithOutline answer;
            answer.outline = &outline;
            // A top of 3500 over a base of 4000 is stored as -500.
            if (member->GetProperty(kKeyTopWithOutline, &answer) && !outline.empty())
                out.push_back({member, answer.top - base, std::move(outline)});
        } else if (std::strcmp(name, "ZrdShapeBasic") == 0) {
            std::vector<std::vector<sys::PolyVertex>> outlines;
            std::int32_t levels[2] = {0, 0};
            if (!member->GetProperty(kKeyOutlines, &outlines) || !member->GetProperty(kKeyElevation, levels)) continue;
            // One member can give several entries, all at the same elevation.
            for (const std::vector<sys::PolyVertex>& outline : outlines) {
                FoundationOutline entry{member, levels[0] - base, {}};
                for (const sys::PolyVertex& v : outline)
                    entry.outline.push_back(v.point);
                out.push_back(std::move(entry));
            }
        } else if (std::strcmp(name, "ZrdFoucs") != 0) {
            CollectOwnOutlines(*member, base, out);
        }
    }
    if (toPlan != nullptr)
        for (std::size_t k = first; k < out.size(); ++k)
            for (sys::Point2d& p : out[k].outline)
                p = toPlan->TransformPoint2d(p);
}

} // namespace

// Strictly greater, as a sort needs: two equal elevations must not each come before the other.
bool SortByElevationDesc(const FoundationOutline& a, const FoundationOutline& b) {
    return a.elevation > b.elevation;
}

void CollectFoundationOutlines(std::uint64_t floorId) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    std::vector<FoundationOutline>& cache = Cache();
    // Cleared before anything can fail, so without a database the list is empty rather than stale.
    cache.clear();
    int base = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &base);
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    // A tower's lowest floor stands on the podium's floor, in that building's plan.
    sys::Matrix44 toBelow;
    if (const std::uint64_t below = FindFloorBelow(floorId, &toBelow); below != 0) {
        // The matrix leads towards the floor below, while its outlines must come the other way,
        // hence the inverse. If it can't be inverted they stay untransformed.
        sys::Matrix44 fromBelow = toBelow;
        CollectFloor(*database, below, false, base, fromBelow.Invert() ? &fromBelow : nullptr, cache);
    }
    // This floor comes from the document, not from floorId, yet its elevations are still measured
    // from floorId's base.
    CollectFloor(*database, database->CurrentFloorId(), true, base, nullptr, cache);
    // Stable, so at equal elevation the floor below keeps its place ahead of the current floor.
    std::stable_sort(cache.begin(), cache.end(), SortByElevationDesc);
}

// Hands out the live list, not a copy: the next fill changes what a held reference sees.
const std::vector<FoundationOutline>& FoundationOutlineCache() {
    return Cache();
}

} // namespace durvane
