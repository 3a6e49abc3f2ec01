/*
 * Keeps one static record of the calculation run and, for each floor asked about, a grid of member
 * boxes that RunOtherMembersNear searches. The outermost scope compares its stamp and the open
 * database with the record and clears it when either differs; nested scopes only count. The grids
 * outlive the scope, so the next member's scope in the same run finds them filled.
 */
#include "plugins/pellimor/common/calculation_run.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/common/plan_box_grid.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {
namespace {

struct RunState {
    // Number of scopes now open; lookups answer only while it is above 0.
    int depth = 0;
    int stamp = 0;
    // False after a clear, which makes the next outermost scope start over even with an equal
    // stamp.
    bool kept = false;
    // Compared by address only, never read through.
    const void* database = nullptr;
    std::uint64_t generation = 0;
    // The floor's other members in list order; those without a plan box are near everything.
    std::unordered_map<std::uint64_t, PlanBoxGrid> floors;
};

RunState& State() {
    static RunState state;
    return state;
}

bool OwnClass(const char* name) {
    return name != nullptr && (std::strcmp(name, "CZhuGouJian") == 0 || std::strcmp(name, "CZhuJin_GangJin") == 0 ||
                               std::strcmp(name, "CGuJin_GangJin") == 0);
}

// Written as a negation so that a NaN coordinate also counts as empty; a box of zero width does
// not.
bool IsEmpty(const sys::Bound2d& box) {
    return !(box.min.x <= box.max.x && box.min.y <= box.max.y);
}

void Extend(sys::Bound2d& box, const sys::Bound2d& part) {
    if (IsEmpty(part)) return;
    box.min = {std::min(box.min.x, part.min.x), std::min(box.min.y, part.min.y)};
    box.max = {std::max(box.max.x, part.max.x), std::max(box.max.y, part.max.y)};
}

// Everything the lookups test a member by: its plan box, its outlines and, for a beam, its
// spans' boxes (the span keys are asked of beams only).
sys::Bound2d MemberBox(const sys::HandledObject& member) {
    sys::Bound2d box;
    Extend(box, PlanBox(member));
    for (const auto& outline : Outlines(member)) {
        if (outline.empty()) continue;
        sys::Bound2d part;
        sys::BulgePolygonBounds(part, outline.data(), static_cast<int>(outline.size()));
        Extend(box, part);
    }
    if (Named(member, "ZrdFoucs")) {
        ForEachBeamSpanBox(member, [&box](std::int32_t, const sys::Bound2d& spanBox) {
            Extend(box, spanBox);
            return true;
        });
    }
    return box;
}

const PlanBoxGrid& Members(std::uint64_t floorId) {
    RunState& s = State();
    // The entry is made before the walk, so a floor that yields no members is not walked again
    // either.
    auto [it, added] = s.floors.try_emplace(floorId);
    PlanBoxGrid& f = it->second;
    if (!added) return f;
    ForEachEntity(floorId, [&](const sys::HandledObject& object) {
        if (OwnClass(object.ClassName())) return true;
        f.Add(object.Handle(), MemberBox(object));
        return true;
    });
    return f;
}

} // namespace

// The depth is read before it is raised; after the increment no scope would see 0 and none would
// be the outermost.
CalculationRunScope::CalculationRunScope(int stamp) : outer_(State().depth == 0) {
    RunState& s = State();
    ++s.depth;
    // The stamp of a nested scope is ignored.
    if (!outer_) return;
    const void* database = OpenDatabase();
    if (!s.kept || s.stamp != stamp || s.database != database) {
        // Clearing has to come first, as it resets the three fields set next.
        ClearCalculationRun();
        s.stamp = stamp;
        s.database = database;
        s.kept = true;
    }
}

CalculationRunScope::~CalculationRunScope() {
    --State().depth;
}

bool CalculationRunOn(int* stamp) {
    const RunState& s = State();
    if (s.depth == 0) return false;
    if (stamp != nullptr) *stamp = s.stamp;
    return true;
}

bool RunOtherMembersNear(std::uint64_t floorId, const sys::Bound2d& box, std::vector<std::uint64_t>& handles) {
    if (State().depth == 0) return false;
    Members(floorId).AppendNear(box, handles);
    return true;
}

void ClearCalculationRun() {
    RunState& s = State();
    // The depth is left alone, because scopes still open will count it down.
    s.floors.clear();
    ++s.generation;
    s.kept = false;
    s.stamp = 0;
    s.database = nullptr;
}

std::uint64_t CalculationRunGeneration() {
    return State().generation;
}

} // namespace pellimor
