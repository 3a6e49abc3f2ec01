/*
 * Lays bars out on a rotated grid over the raft's bar area and sorts them into rebar groups. The
 * constructor fixes the axes, extents and edges, which the const layout methods only read, so one
 * object can lay out several grids. Lay takes its runs from LayRuns, which walks the scan lines
 * and hands each position to PlaceBar to drop, add to a run or start a new one with. The model and
 * partition data are held by reference and pointer, so they must outlive the object.
 */
#include "plugins/nostrel/raft/tie_bar_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/nostrel/raft/foundation_calc_model.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace nostrel {

namespace {

constexpr double kDegree = 0.017453; // the layout's own degree, kept for the same bar positions
constexpr int kShortestBar = 20;
constexpr int kSameLength = 2;  // mm: bars this much shorter or longer break a run
// Stepping goes on while more than 1.45 spacings remain, so after a full step the rest is between
// 0.45 and 1.45 spacings and no sliver is left.
constexpr double kLastStep = 1.45;

// Casting a double beyond int's range is undefined, so huge values give 0, as does NaN, which
// fails the comparison.
int Truncate(double v) { return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0; }

} // namespace

TieBarLayout::TieBarLayout(const TieBarRaft& raft, const PlanPolygons& area, const FoundationCalcModel& model,
                           const std::vector<sys::PartitionEdge>* partitionEdges, const sys::PartitionObj* partitions)
    : raft_(raft), model_(model), partitionEdges_(partitionEdges), partitions_(partitions) {
    along_ = sys::Point2d(std::cos(kDegree * raft.barAngle), std::sin(kDegree * raft.barAngle));
    across_ = along_.Perpendicular();
    // The extents are measured from this vertex, which itself projects to 0, so their starting
    // values of 0 are already within the area.
    if (!area.empty() && !area.front().empty()) base_ = area.front().front();
    for (const auto& polygon : area) {
        for (const sys::Point2d& v : polygon) {
            leastAlong_ = std::min(leastAlong_, Truncate((v - base_).Dot(along_)));
            const int c = Truncate((v - base_).Dot(across_));
            leastAcross_ = std::min(leastAcross_, c);
            mostAcross_ = std::max(mostAcross_, c);
        }
    }
    edges_ = PolygonEdges(area);
}

void TieBarLayout::PlaceBar(std::vector<BarRun>& runs, std::size_t firstOfSegment, const sys::Point2d& p, int index,
                            int segment, int deduction) const {
    int depth = raft_.thickness;
    if (model_.DepthAt(p, raft_.top, raft_.bottom, &depth, model_.depthAddend) == 0) return;
    depth -= deduction;
    // A dropped bar still uses up its index in LayRuns, so the bars on either side of the gap
    // cannot join one run.
    if (depth < kShortestBar) return;
    BarSite site{p, index, segment, -1};
    if (partitionEdges_ != nullptr && !partitionEdges_->empty() && partitions_ != nullptr)
        site.region = partitions_->IndexOfPoint(&p);
    // A run holds the sites of one segment only, so the runs of earlier segments need not be
    // searched.
    for (std::size_t r = firstOfSegment; r < runs.size(); ++r) {
        // The depth is compared with the run's first bar, not its latest, so small differences
        // cannot add up: with depths 500, 501 and 502 the second bar joins the run and the third
        // starts another.
        BarRun& run = runs[r];
        if (run.sites.front().region == site.region && run.sites.front().segment == segment &&
            run.sites.back().index == index - 1 && std::abs(run.length - depth) < kSameLength) {
            run.sites.push_back(site);
            return;
        }
    }
    runs.push_back({depth, {site}});
}

std::vector<BarRun> TieBarLayout::LayRuns(const TieBarGrid& grid) const {
    std::vector<BarRun> runs;
    const int s0 = grid.startDistance;
    const double sa = grid.spacingAlong;
    int x = std::abs(mostAcross_ - leastAcross_);
    if (x < 2 * s0 || grid.spacingAlong <= 0 || grid.spacingAcross <= 0) return runs;
    sys::Point2d o = base_ + along_ * leastAlong_ + across_ * (leastAcross_ + s0);
    // From here x is the distance left to the last line. With an extent of 1000, a start distance
    // of 50 and a step of 400 it goes 900, 500, and the lines lie at 50, 450 and 950.
    x -= 2 * s0;
    // A staggered spacing of 1 mm would halve to no step at all and never reach the far edge.
    const int step = std::max(grid.staggered ? grid.spacingAcross / 2 : grid.spacingAcross, 1);
    bool toggle = true;
    int segmentCount = 0;
    bool last = false;
    while (x > 0) {
        // Flipped before use, so the first line is unshifted.
        toggle = !toggle;
        const bool shifted = grid.staggered && toggle;
        for (const RaftEdge& segment : ScanLineSegments(edges_, o, along_, across_)) {
            double length = segment.length;
            if (length < 2.0 * s0) continue;
            length -= 2.0 * s0;
            sys::Point2d start = segment.start + segment.direction * s0;
            if (shifted) {
                length -= sa * 0.5;
                start = start + segment.direction * (sa * 0.5);
            }
            ++segmentCount;
            const std::size_t firstOfSegment = runs.size();
            int index = 0;
            PlaceBar(runs, firstOfSegment, start, index++, segmentCount, grid.deduction);
            while (length > kLastStep * sa) {
                start = start + segment.direction * sa;
                length -= sa;
                PlaceBar(runs, firstOfSegment, start, index++, segmentCount, grid.deduction);
            }
            // The closing bar stands the start distance before the segment's end. Shifted lines go
            // without it.
            if (!shifted) {
                start = start + segment.direction * length;
                PlaceBar(runs, firstOfSegment, start, index, segmentCount, grid.deduction);
            }
        }
        if (last || x < 1) break;
        if (x > kLastStep * step) {
            o = o + across_ * step;
            x -= step;
        } else {
            o = o + across_ * x;
            last = true;
        }
    }
    return runs;
}

std::vector<LGRebar> TieBarLayout::Lay(const TieBarGrid& grid) const {
    std::vector<std::vector<BarRun>> groups;
    for (BarRun& run : LayRuns(grid)) {
        // Lengths must match exactly here, unlike within a run. Both front() calls are valid
        // because runs and groups are created with their first element.
        auto same = std::find_if(groups.begin(), groups.end(), [&run](const std::vector<BarRun>& g) {
            return g.front().length == run.length && g.front().sites.front().region == run.sites.front().region;
        });
        if (same != groups.end())
            same->push_back(std::move(run));
        else
            groups.push_back({std::move(run)});
    }
    std::vector<LGRebar> result;
    for (const auto& g : groups)
        result.emplace_back(raft_.handle, g, grid.bar, grid.kindFlags, static_cast<std::uint16_t>(grid.spacingAlong),
                            static_cast<std::uint16_t>(grid.spacingAcross), along_);
    return result;
}

} // namespace nostrel
