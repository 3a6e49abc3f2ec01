/*
 * Files a floor's columns, walls and beams in a hash grid of square plan cells and answers
 * searches by point or by box from the cells concerned. Build fills two grids, one of outlines for
 * Find and one of whole members for FindMembers, and both store positions in vectors filled in the
 * floor's order, so sorting the positions restores that order. Items that cannot be filed go to a
 * separate list that searches also consult. CurrentSupportIndex builds an index on first use for a
 * floor and keeps it while the stamp and the database stay the same.
 */
#include "plugins/mirvale/common/support_plan_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {

namespace {

constexpr double kCell = 2000.0;
// The point test takes a point within 1 mm of an edge (in single precision) as on it.
constexpr double kTolerance = 2.0;
// Coordinates below this give cell numbers of at most about 5e8 in size, so two of them fit the
// 64-bit key and the cell count of a box cannot overflow.
constexpr double kReach = 1e12;
// A box from 0 to 40000 both ways covers cells 0 to 20, which is 21 * 21 = 441, and so goes to the
// large list instead of being filed 441 times.
constexpr std::int64_t kMostCells = 256;

bool KindOf(const char* name, SupportKind& kind) {
    if (name == nullptr) return false;
    if (std::strcmp(name, "CZhuGouJian") == 0) kind = SupportKind::kColumn;
    else if (std::strcmp(name, "CQiangGouJian") == 0) kind = SupportKind::kWall;
    else if (std::strcmp(name, "ZrdFoucs") == 0) kind = SupportKind::kBeam;
    else return false;
    return true;
}

// Rounds down rather than towards zero: 1999 is in cell 0, 2000 in cell 1 and -1 in cell -1.
// Truncation would make cell 0 twice as wide.
std::int64_t CellOf(double v) {
    return static_cast<std::int64_t>(std::floor(v / kCell));
}

// One index per floor met in the run: a batch may take the floors' stairs in any order.
struct RunIndex {
    int stamp = 0;
    const sys::Database* database = nullptr;
    std::unordered_map<std::uint64_t, std::unique_ptr<SupportPlanIndex>> floors;
};

// Zero means that no run uses an index.
int& ActiveStamp() {
    static int stamp = 0;
    return stamp;
}

RunIndex& Built() {
    static RunIndex built;
    return built;
}

} // namespace

// Puts cx in the upper half and the low 32 bits of cy in the lower. The mask stops the sign bits
// of a negative cy from spilling into cx.
std::uint64_t SupportPlanIndex::Cell(std::int64_t cx, std::int64_t cy) const {
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}

bool SupportPlanIndex::CellsOf(const sys::Bound2d& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1,
                               std::int64_t& y1) {
    // An empty box, one not finite or one far out is met by every search.
    if (!(box.min.x <= box.max.x && box.min.y <= box.max.y)) return false;
    // Written as a negated "less than" so that a NaN, for which comparisons are false, is refused
    // too.
    if (!(std::fabs(box.min.x) < kReach && std::fabs(box.min.y) < kReach && std::fabs(box.max.x) < kReach &&
          std::fabs(box.max.y) < kReach))
        return false;
    // Widened on filing and on searching alike, so boxes that only just touch still share a cell.
    // A right edge at 1999 becomes 2001 and reaches cell 1.
    x0 = CellOf(box.min.x - kTolerance);
    x1 = CellOf(box.max.x + kTolerance);
    y0 = CellOf(box.min.y - kTolerance);
    y1 = CellOf(box.max.y + kTolerance);
    return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMostCells;
}

// Works by shared cells and does not compare the boxes themselves, hence the extra members it may
// give. A search box that CellsOf refuses gets the whole floor.
void SupportPlanIndex::FindMembers(const sys::Bound2d& box, std::vector<std::uint64_t>& out) const {
    out.clear();
    std::vector<std::uint32_t> found = largeMembers_;
    std::int64_t x0, y0, x1, y1;
    if (!CellsOf(box, x0, y0, x1, y1)) {
        for (const Member& member : members_) out.push_back(member.handle);
        return;
    }
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy)
            if (const auto cell = memberCells_.find(Cell(cx, cy)); cell != memberCells_.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
    // A member filed in several of the cells turns up once for each; sorting brings the repeats
    // together and restores the floor's order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (std::uint32_t i : found) out.push_back(members_[i].handle);
}

void SupportPlanIndex::Build(sys::Database& database, std::uint64_t floorId) {
    outlines_.clear();
    cells_.clear();
    large_.clear();
    members_.clear();
    beams_.clear();
    memberCells_.clear();
    largeMembers_.clear();
    const auto* floor = dynamic_cast<const sys::BlockTable*>(database.GetObject(floorId));
    if (floor == nullptr) return;
    for (std::int32_t i = 0, n = floor->EntityCount(); i < n; ++i) {
        const std::uint64_t handle = floor->EntityAt(i);
        const sys::HandledObject* member = database.GetObject(handle);
        SupportKind kind;
        if (member == nullptr || !KindOf(member->ClassName(), kind)) continue;
        Member planned{handle, {}};
        // Filed even when the member has no outlines: FindMembers goes by this box alone.
        member->GetProperty(2, &planned.box);
        members_.push_back(planned);
        if (kind == SupportKind::kBeam) beams_.push_back(handle);
        std::vector<std::vector<sys::Point2d>> outlines = SupportOutlines(*member, kind);
        for (std::size_t j = 0; j < outlines.size(); ++j) {
            IndexedOutline entry;
            entry.handle = handle;
            entry.kind = kind;
            entry.outline = static_cast<int>(j);
            entry.points = std::move(outlines[j]);
            if (entry.points.empty()) continue; // holds no point
            entry.box = sys::Bound2d(entry.points.data(), static_cast<int>(entry.points.size()));
            // The test rounds the outline to single precision: far from the origin by more.
            const double grow =
                kTolerance + 1e-6 * std::max({std::fabs(entry.box.min.x), std::fabs(entry.box.min.y),
                                              std::fabs(entry.box.max.x), std::fabs(entry.box.max.y)});
            // At a coordinate of 1,000,000 the box grows by 2 + 1 = 3 to each side. A box too
            // tight would hide an outline that the point test accepts, and the indexed search
            // would then differ from the walk.
            entry.box = sys::Bound2d({entry.box.min.x - grow, entry.box.min.y - grow},
                                     {entry.box.max.x + grow, entry.box.max.y + grow});
            outlines_.push_back(std::move(entry));
        }
    }
    for (std::uint32_t at = 0; at < outlines_.size(); ++at) {
        // These boxes have already grown, so their cells are worked out here without the further
        // tolerance that CellsOf adds.
        const sys::Bound2d& box = outlines_[at].box;
        const bool finite = std::fabs(box.min.x) < kReach && std::fabs(box.min.y) < kReach &&
                            std::fabs(box.max.x) < kReach && std::fabs(box.max.y) < kReach;
        if (!finite) {
            large_.push_back(at);
            continue;
        }
        const std::int64_t x0 = CellOf(box.min.x), x1 = CellOf(box.max.x);
        const std::int64_t y0 = CellOf(box.min.y), y1 = CellOf(box.max.y);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) {
            large_.push_back(at);
            continue;
        }
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cy = y0; cy <= y1; ++cy) cells_[Cell(cx, cy)].push_back(at);
    }
    for (std::uint32_t at = 0; at < members_.size(); ++at) {
        std::int64_t x0, y0, x1, y1;
        if (!CellsOf(members_[at].box, x0, y0, x1, y1)) {
            largeMembers_.push_back(at);
            continue;
        }
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cy = y0; cy <= y1; ++cy) memberCells_[Cell(cx, cy)].push_back(at);
    }
}

// Looks in the one cell that holds the point, which is enough because an outline is filed under
// each cell its grown box covers. The large list goes first, as it must be tried even for a point
// too far out to have a cell.
void SupportPlanIndex::Collect(SupportKind kind, const sys::Point2d& at, std::vector<std::uint32_t>& out) const {
    const auto take = [&](std::uint32_t i) {
        if (outlines_[i].kind == kind && outlines_[i].box.Contains(at)) out.push_back(i);
    };
    for (std::uint32_t i : large_) take(i);
    if (!(std::fabs(at.x) < kReach && std::fabs(at.y) < kReach)) return;
    const auto cell = cells_.find(Cell(CellOf(at.x), CellOf(at.y)));
    if (cell != cells_.end())
        for (std::uint32_t i : cell->second) take(i);
}

// An outline near both corners is collected twice and reduced to one. The pointers given out refer
// to the index's own storage and last until it is rebuilt or dropped.
void SupportPlanIndex::Find(SupportKind kind, const sys::Point2d& corner1, const sys::Point2d& corner2,
                            std::vector<const IndexedOutline*>& out) const {
    out.clear();
    std::vector<std::uint32_t> found;
    Collect(kind, corner1, found);
    Collect(kind, corner2, found);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (std::uint32_t i : found) out.push_back(&outlines_[i]);
}

void UseSupportIndex(int stamp) {
    ActiveStamp() = stamp;
}

int SupportIndexStamp() {
    return ActiveStamp();
}

void ClearSupportIndex() {
    Built() = RunIndex{};
}

// A new stamp or another database drops the indexes of all floors. Under an unchanged stamp a
// floor is not filed again, so members moved in the meantime keep their old outlines here until a
// new stamp or ClearSupportIndex. The pointer returned ends with its index.
const SupportPlanIndex* CurrentSupportIndex(sys::Database& database, std::uint64_t floorId) {
    const int stamp = ActiveStamp();
    if (stamp == 0) return nullptr;
    RunIndex& built = Built();
    if (built.stamp != stamp || built.database != &database) {
        built.floors.clear();
        built.stamp = stamp;
        built.database = &database;
    }
    // The map holds the indexes by pointer, so one already handed out stays in place when another
    // floor is added.
    std::unique_ptr<SupportPlanIndex>& index = built.floors[floorId];
    if (!index) {
        index = std::make_unique<SupportPlanIndex>();
        index->Build(database, floorId);
    }
    return index.get();
}

} // namespace mirvale
