// The haunch's bars from its pieces: main bars along the free edges at the cover, stacked in
// one or two rows, and straight distribution bars. Not yet here, and owned by the rest of the
// haunch bar work: anchoring the run ends into the supports, joining runs through a column,
// and the ring distribution bars (箍筋); until then run ends stop at the cover and a ring
// haunch gets main bars only.
#include <algorithm>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/zrd_spjy.h"

namespace korvath {

namespace {

constexpr int kStartCover = 25;
constexpr int kRingExtraCover = 6;
constexpr int kSecondRowExtraCover = 50;

void OffsetClosed(const std::vector<sys::Point2d>& points, double d, std::vector<sys::Point2d>& out) {
    if (points.size() < 3) return;
    std::vector<sys::Point2d> wrapped;
    wrapped.push_back(points.back());
    wrapped.insert(wrapped.end(), points.begin(), points.end());
    wrapped.push_back(points.front());
    std::vector<sys::Point2d> moved;
    OffsetPolyline(wrapped, d, moved);
    if (moved.size() == wrapped.size()) out.insert(out.end(), moved.begin() + 1, moved.end() - 1);
}

struct Run {
    std::vector<sys::Point2d> points;
    bool closed = false;
};

std::vector<Run> RunsOfPiece(const std::vector<HaunchVertex>& piece, bool* foundation) {
    std::vector<Run> runs;
    const std::size_t n = piece.size();
    if (n < 2) return runs;
    if (std::none_of(piece.begin(), piece.end(), [](const HaunchVertex& v) { return v.onSupport != 0; })) {
        Run run{{}, true};
        for (const HaunchVertex& v : piece)
            run.points.push_back(v.point);
        runs.push_back(std::move(run));
        return runs;
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (piece[k].onSupport == 0) continue;
        if (!*foundation) {
            const HaunchSupport* s = FindSupportAtPoint(piece[k].point);
            *foundation = s != nullptr && s->IsFoundationBeam();
        }
        const std::size_t start = (k + 1) % n;
        if (piece[start].onSupport != 0) continue;
        Run run;
        std::size_t j = start;
        run.points.push_back(piece[j].point);
        while (piece[j].onSupport == 0) {
            j = (j + 1) % n;
            run.points.push_back(piece[j].point);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

} // namespace

std::vector<std::vector<sys::Point2d>>
ZrdSPJY::BuildBarRuns(std::vector<std::vector<sys::Point2d>>* ringPaths, int* cover, bool ringMode) const {
    std::vector<Run> runs;
    bool foundation = false;
    for (const auto& piece : pieces) {
        std::vector<Run> more = RunsOfPiece(piece, &foundation);
        runs.insert(runs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    if (ringPaths != nullptr) {
        int projectCover = 0;
        ProjectCoverText(&projectCover, foundation ? kFamilyColumn : kFamilySlab, nullptr);
        *cover = projectCover != 0 ? projectCover : kStartCover;
    }
    std::vector<std::vector<sys::Point2d>> paths;
    const auto offset = [](const Run& run, double d) {
        std::vector<sys::Point2d> path;
        if (run.closed)
            OffsetClosed(run.points, -d, path);
        else
            OffsetPolyline(run.points, -d, path);
        return path;
    };
    for (const Run& run : runs) {
        std::vector<sys::Point2d> path = offset(run, *cover);
        if (ringPaths != nullptr) ringPaths->push_back(path);
        if (ringMode) path = offset(run, *cover + kRingExtraCover);
        if (path.size() >= 2) paths.push_back(std::move(path));
    }
    return paths;
}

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
    if (startTick != LastHaunchBatchStamp()) {
        LastHaunchBatchStamp() = startTick;
        HaunchSupportCache().clear();
    }
    std::vector<HaunchSupport*> supports;
    if (!FindSupports(&supports) || pieces.empty()) return;
    DropCaches();

    int cover = kStartCover;
    const bool ringMode = IsRingDistribution();
    std::vector<std::vector<sys::Point2d>> ringPaths;
    std::vector<std::vector<sys::Point2d>> rowPaths = BuildBarRuns(&ringPaths, &cover, ringMode);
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
        if (v > 0 && i == v) {
            int secondCover = cover + kSecondRowExtraCover;
            rowPaths = BuildBarRuns(nullptr, &secondCover, false);
            z = top - inset - 4;
        }
        if (IsSpacingForm()) {
            const int spacing = mainBars[static_cast<std::size_t>(i)].Spacing();
            // A spacing of 0 gives no layer rather than a division by it.
            if (spacing > 0) {
                int count = height / spacing + 1;
                if (height % spacing > 0.45 * spacing) ++count;
                AddMainBars(z, mainBars[static_cast<std::size_t>(i)].Spec(), rowPaths, count,
                            span - 2 * inset);
            }
            ++i;
            continue;
        }
        int c = ((i == 0 && v == 0) || (i > 0 && i == v)) ? n : v;
        if (c <= i || c > n) c = n;
        int total = 0;
        for (int k = i; k < c; ++k)
            total += mainBars[static_cast<std::size_t>(k)].Spacing();
        int pitch = 0;
        if (total == 1)
            z -= span / 2;
        else if (total > 1)
            pitch = (span - 2 * inset - 4) / (total - 1);
        for (int k = i; k < c; ++k) {
            const int count = mainBars[static_cast<std::size_t>(k)].Spacing();
            AddMainBars(z, mainBars[static_cast<std::size_t>(k)].Spec(), rowPaths, count,
                        pitch * (count - 1));
            z -= pitch * count;
        }
        i = c;
    }

    if (!ringMode && distributionBar.IsValid()) {
        JYRebar distribution;
        distribution.ownerId = Handle();
        distribution.isDistribution = 1;
        distribution.spec = distributionBar.Spec();
        distribution.AddLayer(span, distributionBar.Spacing(), top);
        bars.push_back(std::move(distribution));
        for (const std::vector<sys::Point2d>& path : ringPaths) {
            for (JYRebar& bar : bars)
                if (bar.TryAddPath(path, distributionBar.Spec())) break;
        }
    }
}

} // namespace korvath
