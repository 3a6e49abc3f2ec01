// The haunch bars in the 3D bar view: main bars as tubes along their paths, one per bar of a
// layer; distribution bars as vertical tubes stepped along their paths; rings as stirrups
// across each run, their widths stepping from the first ring to the last.
#include <algorithm>
#include <vector>

#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/haunch/jy_rebar.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/stirrup_tube.h"

namespace korvath {

namespace {

constexpr int kBarRenderMode = 3;
constexpr int kRedBit = 0x02;
constexpr double kRingBarRadius = 2.0;
constexpr double kEndBarOffset = 1.0;
constexpr double kPathBarOffset = 10.0;

// Both Draw methods call this before anything else, so on false neither the colour nor the matrix
// has been touched.
bool Begin(sys::WorldDraw* draw, int flags) {
    if (draw == nullptr || draw->RenderMode() != kBarRenderMode) return false;
    if ((flags & kRedBit) != 0) draw->SetColor(255, 0, 0);
    return true;
}

void Tube(sys::WorldDraw* draw, const std::vector<sys::Point3d>& points) {
    if (points.size() >= 2) DrawBarTube(*draw, points);
}

void VerticalBar(sys::WorldDraw* draw, const sys::Point2d& at, int top, int height) {
    Tube(draw, {sys::Point3d(at.x, at.y, top), sys::Point3d(at.x, at.y, top - height)});
}

sys::Point2d LeftOf(const sys::Point2d& direction) { return direction.Perpendicular(); }

} // namespace

void JYRebar::Draw(sys::WorldDraw* draw, int flags) const {
    if (!Begin(draw, flags)) return;
    if (isDistribution == 0) {
        // Path k goes with layer k, so a path without a layer draws nothing.
        for (std::size_t k = 0; k < paths.size() && k < layers.size(); ++k) {
            const HaunchBarLayer& layer = layers[k];
            const int n = layer.countOrSpacing;
            // A single bar sits at half the height. Several bars share it in whole steps, and the
            // division's remainder stays below the lowest one: a height of 500 with 4 bars gives a
            // step of 166 and bars 0, 166, 332 and 498 below the top. A count of 1 must not reach
            // the division by n - 1.
            const int step = n == 1 ? static_cast<int>(layer.height * 0.5) : (n > 1 ? layer.height / (n - 1) : 0);
            int z = n == 1 ? layer.top - step : layer.top;
            for (int i = 0; i < n; ++i, z -= step) {
                std::vector<sys::Point3d> lifted;
                for (const sys::Point2d& p : paths[k]) lifted.emplace_back(p.x, p.y, z);
                Tube(draw, lifted);
            }
        }
        return;
    }
    if (layers.empty()) return;
    const HaunchBarLayer& layer = layers.front();
    const double spacing = layer.countOrSpacing;
    if (spacing <= 0) return;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const std::vector<sys::Point2d>& path = paths[k];
        if (path.size() < 2) continue;
        // n counts the tubes still to place, including the one at the path's end. That one is
        // drawn first, so the walk stops once n is down to 1. On one segment of 1000 at a spacing
        // of 200, a count of 6 gives the end bar and bars at 0, 200, 400, 600 and 800.
        int n = DistributionCount(k);
        const sys::Point2d lastDirection = (path.back() - path[path.size() - 2]).Normalized();
        VerticalBar(draw, path.back() + LeftOf(lastDirection) * kEndBarOffset, layer.top, layer.height);
        double carry = 0;
        for (std::size_t j = 1; j < path.size() && n > 1; ++j) {
            const sys::Point2d d = (path[j] - path[j - 1]).Normalized();
            sys::Point2d at = path[j - 1] + LeftOf(d) * kPathBarOffset;
            double remaining = static_cast<int>((path[j] - path[j - 1]).Length());
            if (j == 1) {
                VerticalBar(draw, at, layer.top, layer.height);
                --n;
            }
            while (n > 1 && spacing < remaining + carry) {
                // carry is what the previous segment had left after its last bar, and it shortens
                // the first step here. At a spacing of 200, a first segment of 500 has bars at 0,
                // 200 and 400 and leaves 100, so the next bar stands 100 into the second segment.
                at = at + d * (spacing - carry);
                VerticalBar(draw, at, layer.top, layer.height);
                --n;
                remaining = remaining + carry - spacing;
                carry = 0;
            }
            if (n <= 1) break;
            VerticalBar(draw, at, layer.top, layer.height);
            carry = remaining;
        }
    }
}

void JYRingRebar::Draw(sys::WorldDraw* draw, int flags) const {
    if (!Begin(draw, flags)) return;
    // Counted on the first run and used for each of them, since TryMerge takes only runs of nearly
    // the same length.
    const int n = RingCount();
    const int spacing = spec.Spacing();
    const int steps = std::max(n - 1, 1);
    // Whole division: a change of 100 over 8 steps gives 12 per ring, so the last ring is 96
    // wider.
    const int dl = leftWidthChange / steps;
    const int dr = rightWidthChange / steps;
    for (const sys::Segment2d& run : runs) {
        const sys::Point2d along = (run.end - run.start).Normalized();
        const sys::Point2d left = LeftOf(along);
        draw->PushMatrix();
        // x to the left of the run, y up, z along the run, from the run's start at the top.
        draw->MultMatrix(sys::Matrix44(left.x, 0, along.x, run.start.x, left.y, 0, along.y, run.start.y, 0, 1, 0, top));
        for (int i = 0; i < n; ++i) {
            const int l = leftWidth + i * dl;
            const int r = rightWidth + i * dr;
            const double z = static_cast<double>(i) * spacing;
            // Neighbouring rings start from opposite sides, but both span -r to l.
            if (i % 2 == 0)
                sys::DrawStirrupTube(*draw, sys::Point3d(-r, 0, z), l + r, -height, kRingBarRadius);
            else
                sys::DrawStirrupTube(*draw, sys::Point3d(l, 0, z), -(l + r), -height, kRingBarRadius);
        }
        draw->PopMatrix();
    }
}

} // namespace korvath
