#include "plugins/pellimor/common/calculation_run.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {
namespace {

constexpr double kCell = 2000;  // mm
constexpr double kMargin = 20;  // mm
// Boxes over more cells than this a side are kept in a list of their own and queries that
// large look at every member.
constexpr double kMostCells = 64;

// The floor's other members in list order; those without a plan box are near everything.
struct FloorMembers {
    std::vector<std::uint64_t> handles;
    std::vector<sys::Bound2d> boxes;
    std::vector<std::size_t> everywhere;
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells;
};

struct RunState {
    int depth = 0;
    int stamp = 0;
    bool kept = false;
    const void* database = nullptr;
    std::uint64_t generation = 0;
    std::unordered_map<std::uint64_t, FloorMembers> floors;
};

RunState& State() {
    static RunState state;
    return state;
}

bool OwnClass(const char* name) {
    return name != nullptr && (std::strcmp(name, "CZhuGouJian") == 0 || std::strcmp(name, "CZhuJin_GangJin") == 0 ||
                               std::strcmp(name, "CGuJin_GangJin") == 0);
}

long long CellOf(double v) {
    return static_cast<long long>(std::floor(v / kCell));
}

bool IsEmpty(const sys::Bound2d& box) {
    return !(box.min.x <= box.max.x && box.min.y <= box.max.y);
}

// Within the cells a grid may hold: neither empty, nor far out, nor wider than the most cells.
bool Cellable(const sys::Bound2d& box) {
    const double coordinates[] = {box.min.x, box.min.y, box.max.x, box.max.y};
    for (double c : coordinates)
        if (!(std::fabs(c) < 1e12)) return false;
    return !IsEmpty(box) && (box.max.x - box.min.x) / kCell < kMostCells &&
           (box.max.y - box.min.y) / kCell < kMostCells;
}

bool Meets(const sys::Bound2d& a, const sys::Bound2d& b) {
    return a.min.x <= b.max.x + kMargin && a.max.x >= b.min.x - kMargin && a.min.y <= b.max.y + kMargin &&
           a.max.y >= b.min.y - kMargin;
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
        std::int32_t spans = 0;
        member.GetProperty(11, &spans);
        for (std::int32_t s = 0; s < spans; ++s) {
            sys::Bound2d part;
            SpanBoundsQuery query{s, &part};
            if (member.GetProperty(13, &query)) Extend(box, part);
        }
    }
    return box;
}

FloorMembers& Members(std::uint64_t floorId) {
    RunState& s = State();
    auto [it, added] = s.floors.try_emplace(floorId);
    FloorMembers& f = it->second;
    if (!added) return f;
    ForEachEntity(floorId, [&](const sys::HandledObject& object) {
        if (OwnClass(object.ClassName())) return true;
        const std::size_t n = f.handles.size();
        f.handles.push_back(object.Handle());
        const sys::Bound2d box = MemberBox(object);
        f.boxes.push_back(box);
        if (!Cellable(box)) {
            f.everywhere.push_back(n);
            return true;
        }
        for (long long x = CellOf(box.min.x - kMargin); x <= CellOf(box.max.x + kMargin); ++x)
            for (long long y = CellOf(box.min.y - kMargin); y <= CellOf(box.max.y + kMargin); ++y)
                f.cells[{x, y}].push_back(n);
        return true;
    });
    return f;
}

} // namespace

CalculationRunScope::CalculationRunScope(int stamp) : outer_(State().depth == 0) {
    RunState& s = State();
    ++s.depth;
    if (!outer_) return;
    const void* database = OpenDatabase();
    if (!s.kept || s.stamp != stamp || s.database != database) {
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
    const FloorMembers& f = Members(floorId);
    std::vector<std::size_t> found = f.everywhere;
    if (IsEmpty(box)) {
        // Nothing meets an empty box; the members without a box still come.
    } else if (!Cellable(box)) {
        for (std::size_t n = 0; n < f.boxes.size(); ++n)
            if (!IsEmpty(f.boxes[n]) && Meets(f.boxes[n], box)) found.push_back(n);
    } else {
        for (long long x = CellOf(box.min.x); x <= CellOf(box.max.x); ++x)
            for (long long y = CellOf(box.min.y); y <= CellOf(box.max.y); ++y) {
                const auto it = f.cells.find({x, y});
                if (it == f.cells.end()) continue;
                for (std::size_t n : it->second)
                    if (Meets(f.boxes[n], box)) found.push_back(n);
            }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (std::size_t n : found) handles.push_back(f.handles[n]);
    return true;
}

void ClearCalculationRun() {
    RunState& s = State();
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
