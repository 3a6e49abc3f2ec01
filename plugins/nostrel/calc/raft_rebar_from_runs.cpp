// The raft rebar objects the calculation makes of its runs: parallel bars of one set, and the
// U-shaped edge bars.
#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/raft_bar_set.h"
#include "plugins/nostrel/raft/zrd_base.h"

namespace nostrel {

namespace {

// Lengths are truncated to whole millimetres; a leg of 300 must not come out as 299.99999.
constexpr double kLengthRounding = 1e-6;

sys::Point3d Unit(const sys::Point3d& from, const sys::Point3d& to) {
    return (to - from).Normalized();
}

void SetBar(sys::RebarAltSpacingSpec& spec, sys::GradeDiameter gd, int spacing) {
    spec.SetSpecs(gd.grade, gd.Diameter(), 0.0f);
    spec.SetSpacing(spacing);
}

// Fills only what comes from the run; flags and the position across the set are left to the
// caller.
ZrdAddRebar::ChildRebar GroupOf(const RaftBarRun& run, ZrdAddRebar* owner) {
    ZrdAddRebar::ChildRebar group;
    group.owner = owner;
    group.startLegs = run.startBends;
    group.endLegs = run.endBends;
    group.joints = run.pieces;
    return group;
}

// Where the line through p along d meets the line through a and b, in plan; p when parallel.
sys::Point3d MeetInPlan(const sys::Point3d& p, const sys::Point3d& d, const sys::Point3d& a,
                        const sys::Point3d& b) {
    const sys::Point2d u(d.x, d.y), v(b.x - a.x, b.y - a.y);
    const double det = u.Cross(v);
    if (std::fabs(det) < 1e-12) return p;
    // Solves for the point on the first line that lies on a-b. With p (0,0), d (1,0), a (5,-1), b
    // (5,1): det is 2, the other product 10, so t is 5. Only plan coordinates decide t, but the
    // step follows d in space, so the height moves along the bar.
    const double t = sys::Point2d(a.x - p.x, a.y - p.y).Cross(v) / det;
    return p + d * t;
}

} // namespace

// Describes the whole set by its first and last bar and one or two groups of bar ends. Runs must
// be ordered across the set, since the first, second, third and last ones are picked by position.
// Equal bars need one default group; otherwise the runs are read as two alternating groups, a from
// the even positions and b from the odd ones. Without runs the result is a default object, not
// null.
std::unique_ptr<ZrdAddRebar> BuildRaftRebarFromRuns(const std::vector<RaftBarRun>& runs, int spacing,
                                                    const sys::Point3d& spread) {
    auto object = std::make_unique<ZrdAddRebar>();
    if (runs.empty()) return object;
    ZrdAddRebar& o = *object;
    const RaftBarRun& first = runs.front();
    const RaftBarRun& last = runs.back();
    const std::size_t n = runs.size();
    o.SetKindFromLayerCode(first.layerCode);
    // Holds when the normal is within about 4.4 degrees of vertical.
    if (std::fabs(first.cutNormal.z) > 0.997) o.kindFlags |= ZrdAddRebar::kVerticalSpread;
    o.spreadDir = spread;
    if (ZrdBase* member = first.start.Member()) member->GetLabel(&o.memberLabel);
    o.firstStart = first.start.point;
    o.firstLength = static_cast<std::uint32_t>(first.straightLength);
    o.barDir = Unit(first.start.point, first.end.point);
    SetBar(o.spec, first.gradeDiameter, spacing);
    ZrdAddRebar::ChildRebar a = GroupOf(first, &o);
    // Only the second run is compared with the first; runs beyond it are taken to repeat the
    // pattern of these two.
    const bool uniform =
        n < 2 || (runs[1].pieces.empty() && runs[1].gradeDiameter.grade == first.gradeDiameter.grade &&
                  runs[1].gradeDiameter.diameter == first.gradeDiameter.diameter);
    if (uniform) {
        CopyLengthsWhereDifferent(a.startLegs, last.startBends);
        CopyLengthsWhereDifferent(a.endLegs, last.endBends);
        o.lastLength = static_cast<std::uint32_t>(last.straightLength);
        o.lastStart = last.start.point;
        if (n == 1) {
            // A single bar gets a 50 mm wide object around it.
            o.lastStart = o.lastStart + spread * 25.0;
            o.firstStart = o.firstStart - spread * 25.0;
        }
        o.defaultGroup = a;
        o.defaultGroup.owner = &o;
        return object;
    }
    const RaftBarRun& second = runs[1];
    o.spec.secondDiameterByte = second.gradeDiameter.diameter;
    ZrdAddRebar::ChildRebar b = GroupOf(second, &o);
    // Even and odd count from 0: the first run is an even bar, the second an odd one.
    a.flags = ZrdAddRebar::ChildRebar::kEvenBars;
    b.flags = ZrdAddRebar::ChildRebar::kOddBars;
    if (n < 3) {
        // Positions across the set run from 0 to 100, so two bars sit at its two edges.
        a.acrossPos = 0;
        b.acrossPos = 100;
        o.lastStart = second.start.point;
        o.lastLength = static_cast<std::uint32_t>(second.straightLength);
    } else {
        const RaftBarRun& third = runs[2];
        bool skewStart = false, skewEnd = false;
        // Looks for staggered starts, provided at least one group has no legs there. The starts
        // count as skewed when the directions from the first to the second and to the third differ
        // by more than about 1.4 degrees.
        if (a.startLegs.SegmentCount() == 0 || b.startLegs.SegmentCount() == 0) {
            const sys::Point3d u1 = Unit(first.start.point, second.start.point);
            const sys::Point3d u2 = Unit(first.start.point, third.start.point);
            if (std::fabs(u1.Dot(u2)) < 0.9997) {
                const sys::Point3d mid = (first.start.point + third.start.point) * 0.5;
                // Distance by which the second bar starts outside the middle of its neighbours,
                // positive when it sticks out. For bars along x starting at (0,0), (-500,200) and
                // (0,400), the middle is (0,200) and startExt becomes 500.
                b.startExt = static_cast<std::int32_t>((second.start.point - mid).Dot(-o.barDir));
                skewStart = true;
            }
        }
        if (a.endLegs.SegmentCount() == 0 || b.endLegs.SegmentCount() == 0) {
            const sys::Point3d u1 = Unit(first.end.point, second.end.point);
            const sys::Point3d u2 = Unit(first.end.point, third.end.point);
            if (std::fabs(u1.Dot(u2)) < 0.9997) {
                const sys::Point3d mid = (first.end.point + third.end.point) * 0.5;
                // Measured along barDir here and against it at the start, so positive means
                // outward at both ends.
                b.endExt = static_cast<std::int32_t>((second.end.point - mid).Dot(o.barDir));
                skewEnd = true;
            }
        }
        const RaftBarRun& nth = runs[n - 1];
        const RaftBarRun& before = runs[n - 2];
        // The last run belongs to the odd group when n is even: with 4 runs, a takes its lengths
        // from index 2 and b from 3; with 5 runs, a from 4 and b from 3.
        const RaftBarRun& forA = n % 2 == 0 ? before : nth;
        const RaftBarRun& forB = n % 2 == 0 ? nth : before;
        CopyLengthsWhereDifferent(a.startLegs, forA.startBends);
        CopyLengthsWhereDifferent(a.endLegs, forA.endBends);
        CopyLengthsWhereDifferent(b.startLegs, forB.startBends);
        CopyLengthsWhereDifferent(b.endLegs, forB.endBends);
        const sys::Point2d bar = sys::Point2d(o.barDir.x, o.barDir.y).Normalized();
        const sys::Point3d across = last.start.point - first.start.point;
        const double w = std::fabs(sys::Point2d(across.x, across.y).Dot(bar.Perpendicular()));
        // k is a percentage of the width w that amounts to 220 mm, but at least 1. A width of 2200
        // gives k 10 and positions 40 and 60; a width of 400 gives 55, which the clamps turn into
        // 0 and 100. They also keep the values within the byte they are cast to.
        const double k = std::max(1.0, w > 0 ? 22000.0 / w : 1.0);
        a.acrossPos = static_cast<std::uint8_t>(std::max(0.0, 50 - k));
        b.acrossPos = static_cast<std::uint8_t>(std::min(100.0, 50 + k));
        // The number of even bars, the larger half: 2 for 3 or 4 runs, 3 for 5 or 6.
        const std::size_t h = n - n / 2;
        if (n % 2 == 0 && (skewStart || skewEnd)) {
            o.lastStart = last.start.point;
            sys::Point3d e = last.end.point;
            // Takes out the offset along the bar, so the staggered last bar is stored level with
            // the first: with bars along x from (0,0), a last start at (-500,600) becomes (0,600).
            if (skewStart) o.lastStart = o.lastStart - o.barDir * (o.lastStart - o.firstStart).Dot(o.barDir);
            if (skewEnd) e = e - o.barDir * (e - first.end.point).Dot(o.barDir);
            o.lastLength = static_cast<std::uint32_t>((e - o.lastStart).Length());
        } else if (h % 2 == 0) {
            const sys::Point3d d = Unit(last.start.point, last.end.point);
            // Extends the edge through the first and third bars to the line of the last one, so
            // its stagger does not enter the stored start and length. With 3 runs the last bar is
            // the third itself and keeps its points.
            o.lastStart = MeetInPlan(last.start.point, d, first.start.point, third.start.point);
            const sys::Point3d e = MeetInPlan(last.start.point, d, first.end.point, third.end.point);
            o.lastLength = static_cast<std::uint32_t>((e - o.lastStart).Length());
        } else {
            o.lastStart = last.start.point;
            o.lastLength = static_cast<std::uint32_t>(last.straightLength);
        }
    }
    // Two bars that lie close are moved 2 mm apart on each side along the unit spread direction: a
    // distance of 50 becomes 54.
    if (n == 2 && (o.lastStart - o.firstStart).Dot(spread) < 51) {
        o.lastStart = o.lastStart + spread * 2.0;
        o.firstStart = o.firstStart - spread * 2.0;
    }
    o.groups = {a, b};
    // The groups are copies that point back to the object. Moving the returned pointer leaves the
    // object at its address, so these stay valid.
    for (ZrdAddRebar::ChildRebar& g : o.groups)
        g.owner = &o;
    return object;
}

// Stores the set turned round compared with BuildRaftRebarFromRuns: firstStart and lastStart are
// the two ends of the first bar, while barDir and the lengths run from the first run to the last.
// With singleRun both are the same run, and the lengths come to 0.
std::unique_ptr<ZrdAddRebar> BuildRadialPierRebar(const std::vector<RaftBarRun>& runs, int spacing, bool singleRun) {
    auto object = std::make_unique<ZrdAddRebar>();
    if (runs.empty()) return object;
    ZrdAddRebar& o = *object;
    o.defaultGroup = ZrdAddRebar::ChildRebar();
    o.defaultGroup.owner = &o;
    o.defaultGroup.rangeFirst = 1;
    o.defaultGroup.flags = ZrdAddRebar::ChildRebar::kExplicitRange;
    o.kindFlags = ZrdAddRebar::kRadialBars;
    const RaftBarRun& first = runs.front();
    const RaftBarRun& last = singleRun ? first : runs.back();
    if (singleRun) {
        o.kindFlags |= ZrdAddRebar::kYDirection;
    } else {
        // Capped because the field has 16 bits; a larger count would wrap round to a small one.
        o.defaultGroup.rangeFirst = static_cast<std::uint16_t>(std::min<std::size_t>(runs.size(), 0xFFFF));
    }
    if (ZrdBase* member = first.start.Member()) member->GetLabel(&o.memberLabel);
    SetBar(o.spec, first.gradeDiameter, spacing);
    if (!first.startPath.empty()) {
        // A bottom hook of 0 leaves the leg's point on the bar's start: no direction, no leg.
        const sys::Point3d leg = first.startPath.front().point - first.start.point;
        o.spreadDir = leg.Normalized();
        if (o.spreadDir.LengthSquared() > 0) {
            RaftBarEndSegment segment;
            // The clamp comes before the cast, since converting a double outside the target's
            // range is undefined.
            segment.length = static_cast<std::uint16_t>(std::clamp(o.spreadDir.Dot(leg) + kLengthRounding, 0.0, 65535.0));
            o.defaultGroup.startLegs.segments.push_back(segment);
            if (first.endPath.size() == 1) {
                RaftBarEndSegment top;
                // Measured along the direction of the start leg, so an end leg pointing the
                // opposite way is clamped to 0.
                const double along = o.spreadDir.Dot(first.endPath.front().point - first.end.point);
                top.length = static_cast<std::uint16_t>(std::clamp(along + kLengthRounding, 0.0, 65535.0));
                o.defaultGroup.endLegs.segments.push_back(top);
            }
        }
    }
    o.barDir = Unit(first.start.point, last.start.point);
    o.firstStart = first.start.point;
    o.lastStart = first.end.point;
    o.firstLength = static_cast<std::uint32_t>(std::max(0.0, (last.start.point - first.start.point).Dot(o.barDir)));
    o.lastLength = static_cast<std::uint32_t>(std::fabs((last.end.point - first.end.point).Dot(o.barDir)));
    return object;
}

// The points a and b are the ends of the first bar and c is the start of the last, so the set is a
// parallelogram with equal bars. With a (0,0,0), b (1200,0,0) and c (0,3000,0), both lengths are
// 1200 and the set spreads along y. The same legs serve both ends.
std::unique_ptr<ZrdAddRebar> BuildUBarRebar(const std::wstring& label, const RaftBarEnd& legs,
                                            sys::GradeDiameter bar, int spacing, const sys::Point3d& a,
                                            const sys::Point3d& b, const sys::Point3d& c) {
    auto object = std::make_unique<ZrdAddRebar>();
    ZrdAddRebar& o = *object;
    o.SetKindFromLayerCode(11);
    o.label = label;
    SetBar(o.spec, bar, spacing);
    o.firstStart = a;
    o.lastStart = c;
    o.barDir = Unit(a, b);
    o.firstLength = o.lastLength = static_cast<std::uint32_t>(std::max(0.0, (b - a).Dot(o.barDir)));
    o.spreadDir = Unit(a, c);
    o.defaultGroup.startLegs = legs;
    o.defaultGroup.endLegs = legs;
    o.defaultGroup.acrossPos = 50;
    o.defaultGroup.owner = &o;
    return object;
}

} // namespace nostrel
