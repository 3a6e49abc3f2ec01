// The editing form's bar copies: the wall's bars split into one-position copies sorted to
// their segments, and what the elevation collects, takes and gives back of them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

// A vertex whose bulge is at most this in size counts as the start of a straight edge.
constexpr double kArcBulge = 0.001;
// Compared with the absolute dot product of two unit vectors, so directions up to about 8 degrees
// apart count as parallel, whichever way each one points.
constexpr double kParallel = 0.99;

bool Holds(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    return !outline.empty() && PointInOutline(outline, p) != 0;
}

// The point itself or one of its diagonal neighbours 1 mm away lies in the outline.
bool HoldsNear(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    static const sys::Point2d kSteps[] = {{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    return std::any_of(std::begin(kSteps), std::end(kSteps),
                       [&](const sys::Point2d& d) { return Holds(outline, sys::Point2d(p.x + d.x, p.y + d.y)); });
}

// Only the first bend decides: 135 or -135 wraps, while 90, -90 or an empty list does not.
bool WrapsAtEnd(const std::vector<QiangBarBend>& bends) {
    return !bends.empty() && std::abs(bends.front().angle) != 90;
}

// The run's reference point: the middle of its first edge, or a quarter along the first arc.
sys::Point2d RunReference(const QiangBarPath& path) {
    // The path must have at least two vertices, which SplitWallBars checks before calling. The
    // last vertex's bulge is not read, since no edge starts there.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        if (std::fabs(path[k].bulge) <= kArcBulge) continue;
        sys::Arc2d arc;
        // The point lies on the curve, not on its chord: a start angle of 0 with a sweep of 80
        // degrees gives the point at 20. If no arc can be built, the search ends and the first
        // edge's midpoint serves.
        if (sys::Arc2d::FromBulge(path[k].point, path[k + 1].point, path[k].bulge, arc))
            return arc.PointAt(arc.StartAngle() + arc.Sweep() * 0.25);
        break;
    }
    return sys::Point2d::MidPoint(path[0].point, path[1].point);
}

} // namespace

// Fills the three lists that the collecting methods read, indexed by segment. The copies belong to
// the form, so editing them leaves the wall's own bars alone. Clearing the lists destroys the
// earlier copies, so raw pointers collected before this call must not be used after it.
void Form_QGangJin::SplitWallBars() {
    verticalBars.clear();
    strengtheningBars.clear();
    horizontalBars.clear();
    if (wall == nullptr) return;
    const std::size_t n = wall->segments.size();
    // Sized before the database is opened, so that without a database each segment still has an
    // empty list to index.
    verticalBars.resize(n);
    strengtheningBars.resize(n);
    horizontalBars.resize(n);
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    for (std::size_t i = 0; i < n; ++i) outlines.push_back(SegmentOutline(*wall, static_cast<int>(i)));

    // A vertical bar goes by the segment's outline pieces, which leave out the columns that cut
    // it, rather than by the band of its thickness.
    const auto inPieces = [&](std::size_t i, const sys::Point2d& p) {
        const std::vector<WallLoopVertices>& loops = wall->segments[i].loops;
        return std::any_of(loops.begin(), loops.end(), [&](const WallLoopVertices& loop) {
            return loop.size() >= 3 && HoldsNear(loop, p);
        });
    };
    for (std::uint64_t id : wall->verticalBars) {
        const auto* bar = dynamic_cast<const CQiang_LiJin*>(database->GetObject(id));
        if (bar == nullptr) continue;
        for (std::size_t r = 0; r < bar->points.size(); ++r) {
            const sys::Point2d p(bar->points[r].bottom.x, bar->points[r].bottom.y);
            // The first segment that holds the position takes it. The break keeps a position where
            // two segments meet from being copied into both, which would double the bar.
            for (std::size_t i = 0; i < n; ++i) {
                if (!inPieces(i, p)) continue;
                verticalBars[i].emplace_back(bar->CopyWithPoint(nullptr, static_cast<int>(r)));
                break;
            }
        }
    }

    for (std::uint64_t id : wall->strengtheningBars) {
        const auto* bar = dynamic_cast<const CQiang_ZQJin*>(database->GetObject(id));
        if (bar == nullptr) continue;
        for (const QiangZQJinPoint& point : bar->points) {
            const sys::Point2d p(point.bottom.x, point.bottom.y);
            for (std::size_t i = 0; i < n; ++i) {
                if (!Holds(outlines[i], p)) continue;
                std::unique_ptr<CQiang_ZQJin> copy(bar->CopyAttributesTo(nullptr));
                copy->points.push_back(point);
                strengtheningBars[i].push_back(std::move(copy));
                break;
            }
        }
    }

    // The squared distance is compared, so the ends must lie less than 10 apart: offsets of 6 and
    // 7 give 85 and close the wall, while a gap of exactly 10 leaves it open.
    const bool closed =
        wall->path.size() >= 2 && wall->path.front().point.Subtract(wall->path.back().point).LengthSquared() < 100.0;
    for (const HorizontalBarEntry& entry : wall->horizontalBars) {
        const auto* bar = dynamic_cast<const CQiang_SPGangJin*>(database->GetObject(entry.barId));
        if (bar == nullptr) continue;
        for (const QiangBarRun& run : bar->runs) {
            if (run.path.size() < 2) continue;
            const sys::Point2d b = RunReference(run.path);
            // The direction from the first vertex to the second, which for an arc is that of its
            // chord.
            const sys::Point2d d = run.path[1].point.Subtract(run.path[0].point).Normalized();
            int found = -1;
            for (std::size_t l = 0; l < n && found < 0; ++l) {
                const std::vector<sys::PolyVertex>& outline = outlines[l];
                // The edge from outline vertex 1 to vertex 2 stands for the segment's direction,
                // hence the need for three vertices.
                const bool parallel =
                    outline.size() >= 3 &&
                    std::fabs(outline[2].point.Subtract(outline[1].point).Normalized().Dot(d)) > kParallel;
                // On a closed wall the bends choose between the first and last segments for a run
                // parallel to the one being tried, and the end bends are asked first. With four
                // segments, a wrapping end bend gives 3; failing that, a wrapping start bend gives
                // 0.
                if (closed && (l == 0 || l + 1 == n) && parallel) {
                    if (WrapsAtEnd(bar->endBends)) found = static_cast<int>(n) - 1;
                    else if (WrapsAtEnd(bar->startBends)) found = 0;
                } else if (Holds(outline, b)) {
                    // The reference point is tried before the edge test below, which accepts a
                    // parallel run that touches the outline although its reference point lies
                    // outside.
                    found = static_cast<int>(l);
                } else if (parallel && EdgeTouchesOutline(outline, run.path[0].ToPolyVertex(), run.path[1].point)) {
                    found = static_cast<int>(l);
                }
            }
            if (found < 0) continue;
            // A run with levels {0, 1, 2} becomes three copies with the same path and kind, each
            // holding one level, so that a single position can be edited alone.
            for (std::int32_t level : run.levels) {
                std::unique_ptr<CQiang_SPGangJin> copy(static_cast<CQiang_SPGangJin*>(bar->CopyAttributesTo(nullptr)));
                copy->runs.emplace_back(run.path, std::vector<std::int32_t>{level}, run.kind);
                horizontalBars[static_cast<std::size_t>(found)].push_back(std::move(copy));
            }
        }
    }
}

// Appends to the caller's list without clearing it. The pointers stay owned by verticalBars and
// last only as long as their copies there. A copy has one position, so its first point decides the
// row.
void Form_QGangJin::CollectVerticalBars(std::vector<CQiang_LiJin*>& out) const {
    if (wall == nullptr || currentSegment < 0 || static_cast<std::size_t>(currentSegment) >= verticalBars.size()) return;
    for (const std::unique_ptr<CQiang_LiJin>& bar : verticalBars[static_cast<std::size_t>(currentSegment)]) {
        if (bar == nullptr || bar->points.empty()) continue;
        const sys::Point2d p(bar->points[0].bottom.x, bar->points[0].bottom.y);
        if (QiangRowAtPoint(p, *wall, currentSegment) == currentRow) out.push_back(bar.get());
    }
}

// Picks by segment and row as CollectVerticalBars does, with ownership staying in
// strengtheningBars.
void Form_QGangJin::CollectStrengtheningBars(std::vector<CQiang_ZQJin*>& out) const {
    if (wall == nullptr || currentSegment < 0 || static_cast<std::size_t>(currentSegment) >= strengtheningBars.size())
        return;
    for (const std::unique_ptr<CQiang_ZQJin>& bar : strengtheningBars[static_cast<std::size_t>(currentSegment)]) {
        if (bar == nullptr || bar->points.empty()) continue;
        const sys::Point2d p(bar->points[0].bottom.x, bar->points[0].bottom.y);
        if (QiangRowAtPoint(p, *wall, currentSegment) == currentRow) out.push_back(bar.get());
    }
}

// A copy is listed under one segment but may run on into later ones, so the lists of earlier
// segments are searched too. Each bar added to out gets, at the same index in entries, the number
// of its path vertex on the shown segment.
void Form_QGangJin::CollectHorizontalBars(std::vector<CQiang_SPGangJin*>& out, std::vector<int>& entries) const {
    if (wall == nullptr) return;
    const int s = currentSegment;
    const bool arcStart = !wall->path.empty() && std::fabs(wall->path.front().bulge) > kArcBulge;
    for (std::size_t i = 0; i < horizontalBars.size(); ++i) {
        const int segment = static_cast<int>(i);
        for (const std::unique_ptr<CQiang_SPGangJin>& bar : horizontalBars[i]) {
            if (bar == nullptr || bar->runs.empty()) continue;
            const QiangBarPath& path = bar->runs.front().path;
            const long long vertices = static_cast<long long>(path.size());
            int entry = -1;
            if (segment == s) entry = 0;
            else if (segment < s && vertices + segment - 2 >= s) entry = s - segment;
            if (entry < 0) continue;
            // When both the wall's first edge and the path's second edge are arcs, the vertex
            // sought is one further on. The entry was 0 or at most size - 2, so it still falls
            // inside the path.
            if (arcStart && path.size() > 1 && std::fabs(path[1].bulge) > kArcBulge) ++entry;
            // Only the copies whose vertex on this segment stands in the row shown.
            if (static_cast<std::size_t>(entry) >= path.size()) continue;
            if (QiangRowAtPoint(path[static_cast<std::size_t>(entry)].point, *wall, s) != currentRow) continue;
            out.push_back(bar.get());
            entries.push_back(entry);
        }
    }
}

// Hands ownership to the caller in the order of the list. Bars are matched by address, and one
// that no segment holds is passed over, so the result can be shorter than the list.
std::vector<std::unique_ptr<CQiang_SPGangJin>> Form_QGangJin::TakeHorizontalBars(
    const std::vector<CQiang_SPGangJin*>& list) {
    std::vector<std::unique_ptr<CQiang_SPGangJin>> taken;
    for (CQiang_SPGangJin* wanted : list) {
        for (std::vector<std::unique_ptr<CQiang_SPGangJin>>& segment : horizontalBars) {
            auto found = std::find_if(segment.begin(), segment.end(),
                                      [&](const std::unique_ptr<CQiang_SPGangJin>& bar) { return bar.get() == wanted; });
            if (found == segment.end()) continue;
            // The pointer is moved out before its slot is erased, since erasing first would
            // destroy the bar. The break matters too, as found is invalid after the erase.
            taken.push_back(std::move(*found));
            segment.erase(found);
            break;
        }
    }
    return taken;
}

// Stores clones, so the bars passed in keep their owner. WriteBack calls this before it merges the
// lists, so that the shown bars are among those written.
void Form_QGangJin::ReturnHorizontalBars(const std::vector<CQiang_SPGangJin*>& list) {
    if (wall == nullptr) return;
    int target = currentSegment;
    // The first bar's path picks the segment for the whole list; if that bar is null or has no
    // run, the shown segment is used.
    if (!list.empty() && list.front() != nullptr && !list.front()->runs.empty())
        target = list.front()->SegmentIndex(list.front()->runs.front().path, *wall);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (target < 0 || static_cast<std::size_t>(target) >= horizontalBars.size()) return;
    for (CQiang_SPGangJin* bar : list)
        if (bar != nullptr)
            horizontalBars[static_cast<std::size_t>(target)].emplace_back(
                static_cast<CQiang_SPGangJin*>(bar->Clone(nullptr)));
}

} // namespace durvane
