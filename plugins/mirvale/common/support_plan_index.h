// SupportPlanIndex: the columns, walls and beams of one floor with their plan outlines, filed
// in a grid of plan cells, so that the search for what carries a stair beam's end looks at the
// outlines near its corners instead of asking every member of the floor for its outlines.
// Built once for a calculation run (the run's stamp) and a floor; it keeps the members'
// handles, not their objects, and answers the outlines in the floor's order, so a search
// through it meets the members as a walk of the floor would and picks the same one.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "plugins/mirvale/common/stair_supports.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Database;
}

namespace mirvale {

struct IndexedOutline {
    std::uint64_t handle = 0;
    SupportKind kind = SupportKind::kColumn;
    int outline = 0; // the index among the member's outlines
    std::vector<sys::Point2d> points;
    sys::Bound2d box; // grown by the point test's tolerance
};

class SupportPlanIndex {
public:
    // Files the outlines of every column, wall and beam of the floor.
    void Build(sys::Database& database, std::uint64_t floorId);

    // The outlines of the kind whose box holds corner 1 or corner 2, in the floor's order.
    void Find(SupportKind kind, const sys::Point2d& corner1, const sys::Point2d& corner2,
              std::vector<const IndexedOutline*>& out) const;

    // The handles of the floor's columns, walls and beams whose plan box (key 2) may meet the
    // box, in the floor's order: every one that does, and perhaps some near it that do not.
    void FindMembers(const sys::Bound2d& box, std::vector<std::uint64_t>& out) const;

    // The floor's beams in the floor's order.
    const std::vector<std::uint64_t>& Beams() const { return beams_; }

    std::size_t size() const { return outlines_.size(); }

private:
    struct Member {
        std::uint64_t handle = 0;
        sys::Bound2d box;
    };
    // The cells of a box, false for one too large or not finite.
    static bool CellsOf(const sys::Bound2d& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1,
                        std::int64_t& y1);

    void Collect(SupportKind kind, const sys::Point2d& at, std::vector<std::uint32_t>& out) const;
    std::uint64_t Cell(std::int64_t cx, std::int64_t cy) const;

    std::vector<IndexedOutline> outlines_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    // Outlines over too many cells, or with coordinates no cell can hold, looked at always.
    std::vector<std::uint32_t> large_;
    std::vector<Member> members_;
    std::vector<std::uint64_t> beams_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> memberCells_;
    std::vector<std::uint32_t> largeMembers_;
};

// The index the stair-beam support search uses during a calculation run of that stamp; 0 (the
// default) walks the floor on every search. The compute of a stair sets it for its own run.
void UseSupportIndex(int stamp);
int SupportIndexStamp();
// Forgets the built index (a closed project's members must not be reached).
void ClearSupportIndex();

class ScopedSupportIndex {
public:
    explicit ScopedSupportIndex(int stamp) : previous_(SupportIndexStamp()) { UseSupportIndex(stamp); }
    ~ScopedSupportIndex() { UseSupportIndex(previous_); }
    ScopedSupportIndex(const ScopedSupportIndex&) = delete;
    ScopedSupportIndex& operator=(const ScopedSupportIndex&) = delete;

private:
    int previous_;
};

// The index for the current run and that floor, built when the run or the floor changes;
// null when no run uses one.
const SupportPlanIndex* CurrentSupportIndex(sys::Database& database, std::uint64_t floorId);

} // namespace mirvale
