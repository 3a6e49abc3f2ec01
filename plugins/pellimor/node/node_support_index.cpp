/*
 * Narrows a plan point to the supports whose cells it falls in, so that a caller makes its exact
 * level and polygon tests on a short list. The first question about a floor within a run walks
 * that floor's entities once and keeps raw pointers to them; later questions read one cell plus
 * the list of supports that have no usable box. All floors are dropped as soon as the run's stamp
 * or generation differs from the one they were built under.
 */
#include "plugins/pellimor/node/node_support_index.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/node/node_supports.h"

namespace pellimor {
namespace {

constexpr double kCellSize = 6000;
// Boxes are grown by this, so that a point on a support's face still finds it.
constexpr double kMargin = 10;
// A box over more cells than this is listed for every point instead.
constexpr long long kMostCells = 4096;

// An index stands either in cells or in everywhere, not in both, so joining one bucket with
// everywhere gives no duplicates.
struct FloorSupports {
    std::vector<sys::HandledObject*> list;               // list order
    std::unordered_map<long long, std::vector<int>> cells; // indices into list, ascending
    std::vector<int> everywhere;                         // no box, or too large a box
};

struct IndexState {
    bool kept = false;
    int stamp = 0;
    std::uint64_t generation = 0;
    std::map<std::uint64_t, FloorSupports> floors;
};

IndexState& State() {
    static IndexState state;
    return state;
}

// Rounds down rather than towards zero: -10 falls in cell -1 and 10 in cell 0, where a plain cast
// would put both in 0.
long long Cell(double v) { return static_cast<long long>(std::floor(v / kCellSize)); }
long long Key(long long cx, long long cy) { return cx * 1000003LL + cy; }

// The 1e12 limit keeps the casts in Cell, the cell count in Build and the products in Key within
// long long.
bool Finite(const sys::Bound2d& box) {
    return !box.IsEmpty() && std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
           std::isfinite(box.max.y) && std::fabs(box.min.x) < 1e12 && std::fabs(box.min.y) < 1e12 &&
           std::fabs(box.max.x) < 1e12 && std::fabs(box.max.y) < 1e12;
}

sys::Bound2d BoxOf(const sys::HandledObject& object) {
    sys::Bound2d box = PlanBox(object);
    if (!box.IsEmpty()) return box;
    for (const auto& outline : Outlines(object))
        for (const sys::PolyVertex& v : outline) box.Extend(v.point);
    return box;
}

FloorSupports Build(std::uint64_t floorId) {
    FloorSupports floor;
    ForEachEntity(floorId, [&](sys::HandledObject& object) {
        if (!IsNodeSupportClassName(object.ClassName())) return true;
        const int index = static_cast<int>(floor.list.size());
        floor.list.push_back(&object);
        const sys::Bound2d box = BoxOf(object);
        if (!Finite(box)) {
            floor.everywhere.push_back(index);
            return true;
        }
        // A lookup reads a single cell, so the support is entered in each cell its grown box
        // touches. A box from x 6005 to 6400 starts at 5995 after growing and is listed in cells 0
        // and 1.
        const long long x0 = Cell(box.min.x - kMargin), x1 = Cell(box.max.x + kMargin);
        const long long y0 = Cell(box.min.y - kMargin), y1 = Cell(box.max.y + kMargin);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) {
            floor.everywhere.push_back(index);
            return true;
        }
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy) floor.cells[Key(cx, cy)].push_back(index);
        return true;
    });
    return floor;
}

} // namespace

bool RunNodeSupportsNear(std::uint64_t floorId, const sys::Point2d& point, std::vector<sys::HandledObject*>& out) {
    int stamp = 0;
    if (!CalculationRunOn(&stamp)) return false;
    IndexState& s = State();
    const std::uint64_t generation = CalculationRunGeneration();
    if (!s.kept || s.stamp != stamp || s.generation != generation) {
        s.floors.clear();
        s.kept = true;
        s.stamp = stamp;
        s.generation = generation;
    }
    auto it = s.floors.find(floorId);
    if (it == s.floors.end()) it = s.floors.emplace(floorId, Build(floorId)).first;
    const FloorSupports& floor = it->second;
    std::vector<int> indices = floor.everywhere;
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) < 1e12 && std::fabs(point.y) < 1e12) {
        const auto cell = floor.cells.find(Key(Cell(point.x), Cell(point.y)));
        if (cell != floor.cells.end()) indices.insert(indices.end(), cell->second.begin(), cell->second.end());
    }
    // Restores list order across the two joined runs of indices, so a caller that stops at its
    // first hit meets the supports in the order of a full walk.
    std::sort(indices.begin(), indices.end());
    out.clear();
    for (int i : indices) out.push_back(floor.list[static_cast<std::size_t>(i)]);
    return true;
}

void ClearNodeSupportIndex() { State() = IndexState(); }

} // namespace pellimor
