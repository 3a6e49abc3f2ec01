// NeighbourPlanIndex: filing the floor's members into plan cells, and the scope that puts an
// index in force.
#include "plugins/zelmont/beam/neighbour_plan_index.h"

#include <algorithm>
#include <cmath>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"

namespace zelmont {

namespace {

constexpr double kCell = 2000.0;
// Boxes beyond this (mm) or over more cells than this are kept aside and looked at always.
constexpr double kGridLimit = 1e12;
constexpr std::int64_t kMaxCells = 1024;

const NeighbourPlanIndex*& Active() {
    static const NeighbourPlanIndex* active = nullptr;
    return active;
}

std::int64_t CellOf(double v) {
    return static_cast<std::int64_t>(std::floor(v / kCell));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The cell range of a box; false when the box lies (partly) outside the grid.
bool Cells(const sys::Bound2d& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1, std::int64_t& y1) {
    for (double v : {box.min.x, box.min.y, box.max.x, box.max.y})
        if (!std::isfinite(v) || std::fabs(v) > kGridLimit) return false;
    x0 = CellOf(box.min.x);
    y0 = CellOf(box.min.y);
    x1 = CellOf(box.max.x);
    y1 = CellOf(box.max.y);
    return true;
}

} // namespace

NeighbourPlanIndex::NeighbourPlanIndex(sys::Database& database, std::uint64_t floorId,
                                       bool (*keep)(const sys::Entity&))
    : floorId_(floorId) {
    auto* floor = dynamic_cast<sys::BlockTable*>(floorId != 0 ? database.GetObject(floorId) : nullptr);
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = dynamic_cast<sys::Entity*>(database.GetObject(floor->EntityAt(i)));
        if (entity == nullptr || !keep(*entity)) continue;
        sys::Bound2d box;
        if (!entity->GetProperty(2, &box) || box.IsEmpty()) continue;
        const auto number = static_cast<std::uint32_t>(members_.size());
        members_.push_back({entity, box});
        std::int64_t x0, y0, x1, y1;
        if (!Cells(box, x0, y0, x1, y1) || (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
            large_.push_back(number);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                cells_[CellKey(x, y)].push_back(number);
    }
}

void NeighbourPlanIndex::Find(const sys::Bound2d& box, std::vector<sys::Entity*>& out) const {
    out.clear();
    if (box.IsEmpty()) return;
    std::vector<std::uint32_t> found;
    auto take = [&](std::uint32_t number) {
        if (members_[number].box.Intersects(box)) found.push_back(number);
    };
    for (std::uint32_t number : large_)
        take(number);
    std::int64_t x0, y0, x1, y1;
    if (!Cells(box, x0, y0, x1, y1) ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<std::int64_t>(members_.size())) {
        for (std::uint32_t number = 0; number < members_.size(); ++number)
            take(number);
    } else {
        for (std::int64_t x = x0; x <= x1; ++x) {
            for (std::int64_t y = y0; y <= y1; ++y) {
                const auto cell = cells_.find(CellKey(x, y));
                if (cell == cells_.end()) continue;
                for (std::uint32_t number : cell->second)
                    take(number);
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    out.reserve(found.size());
    for (std::uint32_t number : found)
        out.push_back(members_[number].entity);
}

const NeighbourPlanIndex* ActiveNeighbourPlanIndex() {
    return Active();
}

ScopedNeighbourPlanIndex::ScopedNeighbourPlanIndex(sys::Database& database, std::uint64_t floorId)
    : index_(database, floorId, &IsBeamFormNeighbourClass), previous_(Active()) {
    Active() = &index_;
}

ScopedNeighbourPlanIndex::~ScopedNeighbourPlanIndex() {
    Active() = previous_;
}

} // namespace zelmont
