// The haunch's bars from its pieces: main bars along the free edges at the cover, joined
// through the columns they cross, anchored into the supports at their ends and stacked in one
// or two rows, and the distribution bars: straight bars along the same edges, or rings
// (箍筋) round the haunch and the beam beside it (ring_bar_builder.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/ring_bar_builder.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/geometry/polygon.h"

namespace korvath {

namespace {

// Used when the project gives a cover of 0.
constexpr int kStartCover = 25;
// Main bars lie this much further in than the rings, which stay at the cover: 31 against 25.
constexpr int kRingExtraCover = 6;
constexpr int kSecondRowExtraCover = 50;
// Cosine of about 4.4 degrees, the largest angle at which two bar lines still count as parallel.
constexpr double kInLine = 0.997;

// Repeating the last point in front and the first behind gives each real corner both of its
// neighbours, so it is offset as an inner vertex. Corners A B C D are passed as D A B C D A, and
// the two extra ends are dropped again.
void OffsetClosed(const std::vector<sys::Point2d>& points, double d, std::vector<sys::Point2d>& out) {
    if (points.size() < 3) return;
    std::vector<sys::Point2d> wrapped;
    wrapped.push_back(points.back());
    wrapped.insert(wrapped.end(), points.begin(), points.end());
    wrapped.push_back(points.front());
    std::vector<sys::Point2d> moved;
    OffsetPolyline(wrapped, d, moved);
    // Dropping the ends is only right while points match one to one. For any other count out stays
    // as it was, and BuildBarRuns then leaves the empty path out of the main bar paths.
    if (moved.size() == wrapped.size()) out.insert(out.end(), moved.begin() + 1, moved.end() - 1);
}

struct Run {
    std::vector<sys::Point2d> points;
    HaunchBarRun record;
};

// Sets foundation once a marked vertex lies on a foundation beam and never resets it, so one such
// beam decides the cover for all pieces of the haunch.
std::vector<Run> RunsOfPiece(const std::vector<HaunchVertex>& piece, int pieceIndex, bool* foundation) {
    std::vector<Run> runs;
    const std::size_t n = piece.size();
    if (n < 2) return runs;
    if (std::none_of(piece.begin(), piece.end(), [](const HaunchVertex& v) { return v.onSupport != 0; })) {
        Run run;
        run.record.startPiece = run.record.endPiece = pieceIndex;
        for (const HaunchVertex& v : piece)
            run.points.push_back(v.point);
        runs.push_back(std::move(run));
        return runs;
    }
    // A mark on vertex k stands for the edge from k to k + 1. With vertices 0 and 3 of four
    // marked, k = 0 starts a run at 1 that goes 1, 2, 3, while k = 3 starts none because vertex 0
    // is marked too.
    for (std::size_t k = 0; k < n; ++k) {
        if (piece[k].onSupport == 0) continue;
        if (!*foundation) {
            const HaunchSupport* s = FindSupportAtPoint(piece[k].point);
            *foundation = s != nullptr && s->IsFoundationBeam();
        }
        const std::size_t start = (k + 1) % n;
        if (piece[start].onSupport != 0) continue;
        Run run;
        run.record.startPiece = run.record.endPiece = pieceIndex;
        run.record.startVertex = static_cast<int>(start);
        std::size_t j = start;
        run.points.push_back(piece[j].point);
        // The walk wraps round the piece and must end, at the latest on vertex k itself, which is
        // marked. The marked vertex is still added, as it closes the last free edge.
        while (piece[j].onSupport == 0) {
            j = (j + 1) % n;
            run.points.push_back(piece[j].point);
        }
        run.record.endVertex = static_cast<int>(j);
        runs.push_back(std::move(run));
    }
    return runs;
}

// The line of a bar path at one end: its first two or its last two points.
HaunchEdge EndLine(const std::vector<sys::Point2d>& path, bool atStart) {
    const std::size_t n = path.size();
    return atStart ? HaunchEdge(path[1], path[0]) : HaunchEdge(path[n - 2], path[n - 1]);
}

// Whether run i's bar line at its end carries on run a's bar line through the column: the
// two are in line, or they meet inside the column.
bool Continues(const HaunchEdge& l, const HaunchEdge& m, const HaunchSupport& column) {
    // Both lines point outward from their own runs, so runs facing each other across a column have
    // a dot product near -1; hence the absolute value. Only direction is compared here.
    if (std::fabs(l.direction.Dot(m.direction)) > kInLine) return true;
    // Solves l.start + l.direction * t for the point where the two lines meet; a cross product
    // near 0 would make the division meaningless.
    const double cross = l.direction.x * m.direction.y - l.direction.y * m.direction.x;
    if (std::fabs(cross) < 1e-12) return false;
    const sys::Point2d w = m.start - l.start;
    const double t = (w.x * m.direction.y - w.y * m.direction.x) / cross;
    if (!std::isfinite(t)) return false;
    return sys::PointInPolygon2d(column.outline, l.start + l.direction * t) != 0;
}

// The runs and their bar paths, side by side, while runs are joined through columns.
class BarRunSet {
public:
    // Both vectors are changed in place and must match index by index, so each join erases the
    // same index from both.
    BarRunSet(const ZrdSPJY& haunch, std::vector<HaunchBarRun>& runs, std::vector<std::vector<sys::Point2d>>& paths)
        : haunch_(haunch), runs_(runs), paths_(paths) {}

    void JoinThroughColumns() {
        for (std::size_t a = 0; a < runs_.size();) {
            if (runs_[a].IsClosed() || paths_[a].size() < 2) {
                ++a;
                continue;
            }
            // After a join the index stays put, because the grown run has a new end that may reach
            // another column. The loop still ends, since each join removes one run.
            if (JoinAt(a, true) || JoinAt(a, false)) continue;
            ++a;
        }
    }

private:
    const HaunchSupport* ColumnAt(const HaunchBarRun& run, bool atStart) const {
        const HaunchSupport* s = FindSupportAtPoint(haunch_.RunVertex(run, atStart));
        return s != nullptr && (s->kind & kHaunchOnColumn) != 0 ? s : nullptr;
    }

    bool JoinAt(std::size_t a, bool atStart) {
        const HaunchSupport* column = ColumnAt(runs_[a], atStart);
        return column != nullptr && JoinAcrossSupport(a, atStart, *column);
    }

    // Run a's path at that end carried on by the first later run that leaves the same column
    // in line with it; that run is then part of run a.
    bool JoinAcrossSupport(std::size_t a, bool atStart, const HaunchSupport& column) {
        const HaunchEdge l = EndLine(paths_[a], atStart);
        // Earlier runs need no second look: each was left only once no later run could be joined
        // to it.
        for (std::size_t i = a + 1; i < runs_.size(); ++i) {
            if (runs_[i].IsClosed() || paths_[i].size() < 2) continue;
            for (const bool iAtStart : {true, false}) {
                const HaunchSupport* at = FindSupportAtPoint(haunch_.RunVertex(runs_[i], iAtStart));
                // Supports are compared by address, so both lookups have to answer the same object
                // for the same column.
                if (at != &column || !Continues(l, EndLine(paths_[i], iAtStart), column)) continue;
                Join(a, atStart, i, iAtStart);
                return true;
            }
        }
        return false;
    }

    void Join(std::size_t a, bool atStart, std::size_t i, bool iAtStart) {
        // The path is copied out first, as it goes into run a's path before its own entry is
        // erased.
        std::vector<sys::Point2d> other = paths_[i];
        HaunchBarRun& run = runs_[a];
        const HaunchBarRun& joined = runs_[i];
        // The far end of run i becomes run a's end on that side.
        const int farVertex = iAtStart ? joined.endVertex : joined.startVertex;
        const int farPiece = iAtStart ? joined.endPiece : joined.startPiece;
        std::vector<sys::Point2d>& path = paths_[a];
        // The end of run i at the column must come next to run a's end there. If a is A B and i is
        // C D with A and C at the column, i is turned to D C and the path becomes D C A B, now
        // starting at i's former end vertex.
        if (atStart) {
            // Run i is walked towards run a's start.
            if (iAtStart) std::reverse(other.begin(), other.end());
            path.insert(path.begin(), other.begin(), other.end());
            run.startVertex = farVertex;
            run.startPiece = farPiece;
        } else {
            if (!iAtStart) std::reverse(other.begin(), other.end());
            path.insert(path.end(), other.begin(), other.end());
            run.endVertex = farVertex;
            run.endPiece = farPiece;
        }
        // Erased last, since joined refers to this entry. Run a keeps its index because i is
        // always greater than a.
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(i));
        paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    const ZrdSPJY& haunch_;
    std::vector<HaunchBarRun>& runs_;
    std::vector<std::vector<sys::Point2d>>& paths_;
};

} // namespace

// Answers the piece's own corner, not the path's end, which the cover has moved away from it;
// support lookups need the corner. A closed run or an index out of range gives a default point, so
// callers skip closed runs first.
sys::Point2d ZrdSPJY::RunVertex(const HaunchBarRun& run, bool atStart) const {
    const int piece = atStart ? run.startPiece : run.endPiece;
    const int vertex = atStart ? run.startVertex : run.endVertex;
    if (piece < 0 || static_cast<std::size_t>(piece) >= pieces.size()) return sys::Point2d();
    const std::vector<HaunchVertex>& p = pieces[static_cast<std::size_t>(piece)];
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= p.size()) return sys::Point2d();
    return p[static_cast<std::size_t>(vertex)].point;
}

std::vector<std::vector<sys::Point2d>>
ZrdSPJY::BuildBarRuns(std::vector<std::vector<sys::Point2d>>* ringPaths, int* cover, bool ringMode) const {
    return BuildBarRuns(nullptr, nullptr, ringPaths, cover, ringMode);
}

// cover must not be null. With ringPaths it is an output, overwritten before use; without, it is
// the distance the caller wants. The returned paths and runsOut match index by index, as do
// ringPaths and unjoined, but the two pairs can differ in length.
std::vector<std::vector<sys::Point2d>>
ZrdSPJY::BuildBarRuns(std::vector<HaunchBarRun>* runsOut, std::vector<HaunchBarRun>* unjoined,
                      std::vector<std::vector<sys::Point2d>>* ringPaths, int* cover, bool ringMode) const {
    std::vector<Run> runs;
    bool foundation = false;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        std::vector<Run> more = RunsOfPiece(pieces[p], static_cast<int>(p), &foundation);
        runs.insert(runs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    if (ringPaths != nullptr) {
        int projectCover = 0;
        ProjectCoverText(&projectCover, foundation ? kFamilyColumn : kFamilySlab, nullptr);
        *cover = projectCover != 0 ? projectCover : kStartCover;
    }
    std::vector<std::vector<sys::Point2d>> paths;
    std::vector<HaunchBarRun> records;
    const auto offset = [](const Run& run, double d) {
        std::vector<sys::Point2d> path;
        if (run.record.IsClosed())
            OffsetClosed(run.points, -d, path);
        else
            OffsetPolyline(run.points, -d, path);
        return path;
    };
    for (const Run& run : runs) {
        std::vector<sys::Point2d> path = offset(run, *cover);
        // Stored before the length test and before joining, so ring path j still belongs to
        // unjoined run j even when its main bar path is dropped below.
        if (ringPaths != nullptr) ringPaths->push_back(path);
        if (unjoined != nullptr) unjoined->push_back(run.record);
        if (ringMode) path = offset(run, *cover + kRingExtraCover);
        if (path.size() < 2) continue;
        paths.push_back(std::move(path));
        // Added together with its path, because joining and anchoring both pair them by index.
        records.push_back(run.record);
    }
    BarRunSet(*this, records, paths).JoinThroughColumns();
    if (runsOut != nullptr) *runsOut = std::move(records);
    return paths;
}

// A path that an existing bar accepts adds only a layer to that bar; a new bar is made when none
// does. So groups with the same path and spec can share one bar with several layers.
void ZrdSPJY::AddMainBars(int z, sys::GradeDiameter spec, const std::vector<std::vector<sys::Point2d>>& paths,
                          int count, int spread) {
    for (const std::vector<sys::Point2d>& path : paths) {
        bool taken = false;
        for (JYRebar& bar : bars) {
            if (!bar.TryAddPath(path, spec)) continue;
            bar.AddLayer(spread, count, z);
            taken = true;
            break;
        }
        if (taken) continue;
        JYRebar bar;
        bar.ownerId = Handle();
        bar.spec = spec;
        bar.AddLayer(spread, count, z);
        bar.paths.push_back(path);
        bars.push_back(std::move(bar));
    }
}

void ZrdSPJY::ComputeRebar(sys::Transaction* /*transaction*/,
                           const std::vector<sys::PartitionEdge>* /*edges*/,
                           sys::PartitionObj* /*partitions*/, int startTick) {
    if (IsLocked()) return;
    ClearRebar(nullptr);
    // Compared before the supports are looked up, so haunches computed under one stamp share the
    // cache and the first under a new stamp starts with an empty one.
    if (startTick != LastHaunchBatchStamp()) {
        LastHaunchBatchStamp() = startTick;
        ClearSupportCache();
    }
    std::vector<HaunchSupport*> supports;
    if (!FindSupports(&supports) || pieces.empty()) return;
    DropCaches();

    int cover = kStartCover;
    const bool ringMode = IsRingDistribution();
    std::vector<std::vector<sys::Point2d>> ringPaths;
    std::vector<HaunchBarRun> runs;
    std::vector<HaunchBarRun> unjoined;
    // Passing ringPaths makes this call replace the starting cover, so top and span can only be
    // worked out after it.
    std::vector<std::vector<sys::Point2d>> rowPaths = BuildBarRuns(&runs, &unjoined, &ringPaths, &cover, ringMode);
    // Works on a copy, because the anchorage length depends on each group's diameter and grade and
    // the next group needs the unanchored paths. runs is captured by reference and has to be
    // rebuilt together with rowPaths.
    const auto anchored = [&](sys::GradeDiameter spec) {
        std::vector<std::vector<sys::Point2d>> paths = rowPaths;
        AnchorRunEnds(supports, runs, paths, spec);
        return paths;
    };
    // With the floor at 3000, no offset, cover 25 and height 500, top is 2975 and span 450; z
    // below then starts at 2971, or at 2965 in ring mode.
    const int top = FloorElevation(BlockId()) + topOffset - cover;
    const int span = height - 2 * cover;
    bars.clear();
    ringBars.clear();
    const int inset = ringMode ? kRingExtraCover : 0;
    int z = top - inset - 4;

    const int n = static_cast<int>(mainBars.size());
    const int v = SecondRowStart();
    int i = 0;
    while (i < n) {
        // The second row starts again from the top on paths 50 further in, 75 for a cover of 25.
        // Runs are replaced along with the paths, while ringPaths keeps the first row's cover for
        // the distribution bars.
        if (v > 0 && i == v) {
            int secondCover = cover + kSecondRowExtraCover;
            rowPaths = BuildBarRuns(&runs, nullptr, nullptr, &secondCover, false);
            z = top - inset - 4;
        }
        if (IsSpacingForm()) {
            const int spacing = mainBars[static_cast<std::size_t>(i)].Spacing();
            // A spacing of 0 gives no layer rather than a division by it.
            if (spacing > 0) {
                // A remainder above 0.45 of the spacing earns one more bar. Height 500 at spacing
                // 200 gives 2 + 1, and the remainder 100 exceeds 90, so 4; height 480 leaves 80
                // and stays at 3. z is not moved, so each entry of a row starts at the same level.
                int count = height / spacing + 1;
                if (height % spacing > 0.45 * spacing) ++count;
                const sys::GradeDiameter spec = mainBars[static_cast<std::size_t>(i)].Spec();
                AddMainBars(z, spec, anchored(spec), count, span - 2 * inset);
            }
            ++i;
            continue;
        }
        // c is one past the row's last group. With 3 groups and a second row from 2, the rows are
        // 0 to 1 and 2 to 2; a row start beyond the list falls back to n, giving a single row.
        int c = ((i == 0 && v == 0) || (i > 0 && i == v)) ? n : v;
        if (c <= i || c > n) c = n;
        // In this form Spacing() holds a number of bars. The groups of a row share one pitch, so
        // their bars are counted together first.
        int total = 0;
        for (int k = i; k < c; ++k)
            total += mainBars[static_cast<std::size_t>(k)].Spacing();
        // Groups of 2 and 3 bars over a span of 450 without rings give 446 / 4 = 111. The first
        // group starts at 2971 and the second at 2749, whose last bar is at 2527, just above the
        // bottom limit of 2525. A single bar goes to half the span instead, which also avoids
        // dividing by 0.
        int pitch = 0;
        if (total == 1)
            z -= span / 2;
        else if (total > 1)
            pitch = (span - 2 * inset - 4) / (total - 1);
        for (int k = i; k < c; ++k) {
            const int count = mainBars[static_cast<std::size_t>(k)].Spacing();
            const sys::GradeDiameter spec = mainBars[static_cast<std::size_t>(k)].Spec();
            AddMainBars(z, spec, anchored(spec), count, pitch * (count - 1));
            z -= pitch * count;
        }
        i = c;
    }

    if (!ringMode && distributionBar.IsValid()) {
        // Added to bars before any path is offered, so that the loop below can reach it. Its layer
        // takes the typed spacing where a main bar's layer takes a count.
        JYRebar distribution;
        distribution.ownerId = Handle();
        distribution.isDistribution = 1;
        distribution.spec = distributionBar.Spec();
        distribution.AddLayer(span, distributionBar.Spacing(), top);
        bars.push_back(std::move(distribution));
        // These are the paths before joining and anchoring, so distribution bars end at the
        // supports. Each path goes to the first bar that accepts it.
        for (const std::vector<sys::Point2d>& path : ringPaths) {
            for (JYRebar& bar : bars)
                if (bar.TryAddPath(path, distributionBar.Spec())) break;
        }
    }

    if (ringMode && distributionBar.IsValid()) {
        std::vector<std::vector<HaunchEdge>> ringEdges;
        for (std::size_t j = 0; j < unjoined.size() && j < ringPaths.size(); ++j) {
            // A closed run has no support edge and so no beam beside it for a ring to go round.
            if (unjoined[j].IsClosed()) continue;
            std::vector<HaunchEdge> edges;
            for (std::size_t k = 1; k < ringPaths[j].size(); ++k)
                edges.emplace_back(ringPaths[j][k - 1], ringPaths[j][k]);
            ringEdges.push_back(std::move(edges));
        }
        // The edges come from the unjoined runs at the plain cover, outside the main bars. With
        // closed runs only, no rings are built.
        if (!ringEdges.empty())
            RingBarBuilder(supports, std::move(ringEdges), distributionBar, cover, Handle(), top, span, ringBars).Build();
    }
}

} // namespace korvath
