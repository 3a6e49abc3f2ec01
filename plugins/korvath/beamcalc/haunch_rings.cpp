// Haunch rings, haunch legs and inner rings of the transverse-bar step.
#include "plugins/korvath/beamcalc/haunch_rings.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/inner_stirrup_layout.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace korvath {

namespace {

// Inserts lie 4 mm outside the stirrup path.
constexpr double kInsertOffset = 4.0;
// The turn of a single leg's direction about the stirrup's up vector, radians.
constexpr double kLegTurn = 0.7;
// Side bits of the ring flags.
constexpr std::uint32_t kEndHaunchMark = 1;
constexpr std::uint32_t kStartHaunchMark = 2;
constexpr std::uint32_t kFoundationMark = 4;

// Adding 0.5 before the cast rounds to the nearest millimetre, which works because HaunchDepth is
// never negative: 149.6 gives 150.
int RoundedDepth(const BeamRebarCalculator& c, const StirrupSite& site) {
    return static_cast<int>(HaunchDepth(c, site) + 0.5);
}

// The subtraction runs in 64 bits so that two distant 32-bit offsets cannot overflow. A site
// before the base gives 0 instead of wrapping to a huge unsigned position.
std::uint32_t Position(std::int32_t offset, std::int32_t base) {
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(offset) - base));
}

// A negative size becomes 0; a plain cast would turn it into a very large unsigned value.
std::uint32_t Height(int value) {
    return static_cast<std::uint32_t>(std::max(0, value));
}

// One end bit is always set and the foundation bit is added to it: a start haunch on a foundation
// beam gives 2 | 4 = 6, an end haunch elsewhere gives 1.
std::uint32_t HaunchMark(bool atStart, bool foundation) {
    return (atStart ? kStartHaunchMark : kEndHaunchMark) | (foundation ? kFoundationMark : 0);
}

// The heights of the haunch form: the depth at the haunch's deep end first.
void HaunchHeights(const BeamRebarCalculator& c, const std::vector<StirrupSite>& sites, bool atStart,
                   int& height, int& second) {
    // The list must not be empty; the callers return early when it is. Which haunch plane is
    // measured depends on each site's own kind, while atStart only decides which of the two depths
    // comes first.
    const int front = RoundedDepth(c, sites.front());
    const int back = RoundedDepth(c, sites.back());
    height = atStart ? front : back;
    second = atStart ? back : front;
}

// The first calculator of a stirrup run of the group; the calculator itself outside runs.
const BeamRebarCalculator& RunStart(BeamRebarCalculator& c, int run) {
    // Runs are kept by the group's owner, so the index is looked up there and not in c. A negative
    // or too large index, an empty run or a null first entry all fall back to c.
    const BeamRebarCalculator* owner = c.Owner();
    if (run >= 0 && static_cast<std::size_t>(run) < owner->stirrupRuns.size() &&
        !owner->stirrupRuns[static_cast<std::size_t>(run)].empty() &&
        owner->stirrupRuns[static_cast<std::size_t>(run)].front() != nullptr)
        return *owner->stirrupRuns[static_cast<std::size_t>(run)].front();
    return c;
}

} // namespace

// Moves the point straight up or down onto the plane built from the haunch line's direction and
// origin. Without an intersection the point stays where it was, and HaunchDepth then comes out as
// 0.
void BeamRebarCalculator::ProjectOntoHaunch(sys::Point3d& point, bool atStart) const {
    const sys::Line3d& line = atStart ? leftHaunchLine : rightHaunchLine;
    const sys::Plane3d plane(line.direction, line.origin);
    sys::Point3d on;
    if (plane.IntersectLine(sys::Line3d(point, sys::Point3d(0, 0, 1)), on)) point = on;
}

// Both low bits of the kind must be set to select the start haunch, so higher bits do not matter:
// 3 and 7 select the start, 1 and 2 the end. The projection works on a copy, leaving the site
// unchanged.
double HaunchDepth(const BeamRebarCalculator& calculator, const StirrupSite& site) {
    sys::Point3d on = site.point;
    calculator.ProjectOntoHaunch(on, (site.kind & 3) == 3);
    return std::abs(site.point.z - on.z);
}

// The first site supplies the spec, direction and insert of the single ring, and each site then
// adds only its distance from that first one: offsets 50, 150 and 250 become positions 0, 100 and
// 200.
void AddHaunchRings(int ringWidth, const std::vector<StirrupSite>& sites, BeamRebarCalculator& calculator,
                    bool atStart) {
    if (sites.empty()) return;
    const StirrupSite& f = sites.front();
    int height = 0;
    int second = 0;
    HaunchHeights(calculator, sites, atStart, height, second);
    sys::Point3d insert = f.point.Subtract(f.up.Multiply(kInsertOffset));
    const bool foundation = calculator.OnFoundationBeam();
    if (foundation) {
        // A foundation beam's rings stand on the haunch: the whole section is added.
        insert.z += height;
        // The insert has been raised by the haunch depth alone, so the body may join the heights
        // only after that step. A 700 section with covers of 25 and 25 adds 650, turning a depth
        // of 200 into a height of 850.
        const int body = calculator.section.height - calculator.topCover - calculator.bottomCover;
        height += body;
        second += body;
    }
    BeamRebarCalculator* owner = calculator.Owner();
    StirrupSetValues values;
    values.spec = f.spec;
    values.width = Height(ringWidth);
    values.height = Height(height);
    values.secondHeight = Height(second);
    values.direction = f.along;
    StirrupRing ring(1, owner->spanIndex, f.distance, insert, values);
    ring.AddSideFlags(HaunchMark(atStart, foundation));
    for (const StirrupSite& p : sites)
        ring.positions.push_back(Position(p.offset, f.offset));
    owner->stirrupRings.push_back(std::move(ring));
}

// The first site's leg count decides for the whole haunch: an even count means no single leg at
// any site. All legs made here go into one run, which shares the direction taken from that first
// site.
void AddHaunchLegs(int ringHeight, int legExtra, const std::vector<StirrupSite>& sites,
                   BeamRebarCalculator& calculator, bool atStart) {
    if (sites.empty() || sites.front().legs % 2 == 0) return;
    const StirrupSite& first = sites.front();
    BarRun run;
    run.code = 4;
    run.index = calculator.spanIndex;
    run.direction = first.across.Negated();
    run.direction.RotateAboutAxis(first.up, kLegTurn);
    // At an end haunch the legs are made for the last member calculator, if there are members; at
    // a start haunch they are made for the calculator itself. The finished run goes to the
    // calculator in both cases.
    BeamRebarCalculator* maker =
        !atStart && !calculator.members.empty() ? calculator.members.back() : &calculator;
    const bool foundation = calculator.OnFoundationBeam();
    // The depth is measured anew at each site, so the legs follow the slope of the haunch. With a
    // depth of 200 and legExtra 30, the leg's far end lies 260 against up before rounding. On a
    // foundation beam the start is shifted by 60 - 200 = -140 instead, which is 140 along up, and
    // the far end uses ringHeight.
    for (const StirrupSite& p : sites) {
        const double d = HaunchDepth(calculator, p);
        sys::Point3d from = p.point;
        sys::Point3d to;
        if (foundation) {
            from = p.point.Subtract(p.up.Multiply(RoundUp10(2.0 * legExtra - d)));
            to = p.point.Subtract(p.up.Multiply(ringHeight));
        } else {
            to = p.point.Subtract(p.up.Multiply(RoundUp10(d + 2.0 * legExtra)));
        }
        std::unique_ptr<BeamBar> leg = NewShapeBar(p.spec, maker, {from, to}, 0);
        leg->status = 1;
        leg->startShape.SetSingleSegment(0, 90);
        leg->endShape.SetSingleSegment(0, 135);
        // The context takes ownership and the run keeps only the plain pointer it returns. Without
        // a context the leg is destroyed at the end of this pass and nothing is added to the run.
        BeamBar* bar = calculator.context != nullptr ? calculator.context->AdoptBar(std::move(leg)) : nullptr;
        if (bar != nullptr) run.bars.push_back(bar);
    }
    if (!run.bars.empty()) calculator.singleLegBars.runs.push_back(std::move(run));
}

// Consecutive sites that can share a layout add their positions to the same rings in `current`; a
// site that cannot closes that layout into `made` and starts another. Only after the walk are the
// rings compared with each other and moved to the group owner. Sites with three legs or fewer are
// passed over and do not interrupt a layout.
void AddInnerRings(int ringWidth, double tolerance, int legExtra, const std::vector<StirrupSite>& sites,
                   BeamRebarCalculator& calculator, int height, int tipHeight, int baseHeight, bool atStart) {
    if (sites.empty()) return;
    const bool haunchForm = height == 0;
    const bool foundation = calculator.OnFoundationBeam();
    int ringHeight = height;
    int second = tipHeight;
    if (haunchForm) HaunchHeights(calculator, sites, atStart, ringHeight, second);
    std::vector<StirrupRing> current;
    std::vector<StirrupRing> made;
    // These two outlive the loop pass because a site that keeps the layout does not compute them
    // again.
    std::vector<double> offsets;
    int innerWidth = 0;
    std::int32_t layoutBase = 0;
    const StirrupSite* previous = nullptr;
    bool firstInner = true;
    for (const StirrupSite& p : sites) {
        if (p.legs <= 3) continue;
        // An offset of 0 starts a new layout even if all else matches. In the haunch form every
        // other later site keeps the layout, whatever its leg count; otherwise legs, spec and run
        // must all equal those of the previous ring site.
        const bool keep =
            p.offset != 0 && previous != nullptr &&
            (haunchForm || (previous->legs == p.legs && previous->spec == p.spec && previous->run == p.run));
        const bool otherRun = previous == nullptr || previous->run != p.run;
        sys::Point3d point = p.point;
        if (!keep) {
            if (!haunchForm && otherRun) {
                const BeamRebarCalculator& start = RunStart(calculator, p.run);
                // The height is taken from the calculator that starts the run, so all rings of the
                // run agree. A least section height of 600 with legExtra 30 and covers of 25 and
                // 25 gives 610 before rounding.
                ringHeight = RoundUp10(start.section.MinHeight() + 2.0 * legExtra - calculator.topCover -
                                       calculator.bottomCover);
                second = 0;
            }
            // The count starts at 0 because ReferenceBarCount may leave it untouched; 0 makes the
            // layout space the rings evenly.
            int count = 0;
            calculator.ReferenceBarCount(p.legs, count);
            InnerStirrupLayout(calculator, p.legs, count, ringWidth, offsets, innerWidth);
            made.insert(made.end(), current.begin(), current.end());
            current.clear();
            // Positions of the new layout are counted from this site, so its own position is 0.
            layoutBase = p.offset;
        }
        // The base height is added once for the haunch form, whose heights are set only before the
        // loop, and once per run otherwise, right after the run has reset them. Adding it at each
        // site would make the rings grow along the beam. The point is raised first, by the height
        // without the base.
        if (foundation && ((haunchForm && firstInner) || (!haunchForm && otherRun))) {
            point.z += ringHeight;
            ringHeight += baseHeight;
            second += baseHeight;
        }
        firstInner = false;
        // Rings are made only when the layout has just been started; at a kept site `current` is
        // already full. For an outer ring of 400 and an inner ring of 140 at offset 130, across is
        // 130 + 70 - 200 = 0, so the ring sits centred on the site.
        for (std::size_t k = current.size(); k < offsets.size(); ++k) {
            // The outer ring's half is taken in whole millimetres, the inner ring's own half is not.
            const double across = offsets[k] + innerWidth / 2.0 - ringWidth / 2;
            const sys::Point3d insert = point.Subtract(p.along.Multiply(kInsertOffset))
                                            .Subtract(p.up.Multiply(legExtra + kInsertOffset))
                                            .Add(p.across.Multiply(across));
            StirrupSetValues values;
            values.spec = p.spec;
            values.width = Height(innerWidth);
            values.height = Height(ringHeight);
            values.direction = p.along;
            StirrupRing ring(0, calculator.spanIndex, p.distance, insert, values);
            ring.SetSecondHeight(Height(second));
            current.push_back(std::move(ring));
        }
        for (StirrupRing& ring : current)
            ring.positions.push_back(Position(p.offset, layoutBase));
        previous = &p;
    }
    // No later site closes the last layout, so it is added here.
    made.insert(made.end(), current.begin(), current.end());

    std::vector<StirrupRing>& target = calculator.Owner()->stirrupRings;
    // Only rings added by this call may be merged; those already in the owner's list are left as
    // they are.
    const std::size_t added = target.size();
    for (StirrupRing& ring : made) {
        // The search range is built afresh for each ring because push_back can invalidate
        // iterators into the target. Rings of one layout share their positions, so two inner rings
        // of one stirrup end up as one ring with two locations.
        auto same = std::find_if(
            target.begin() + static_cast<std::ptrdiff_t>(added), target.end(), [&](const StirrupRing& r) {
                return r.positions == ring.positions && r.direction.Dot(ring.direction) > tolerance &&
                       r.height == ring.height && r.width == ring.width;
            });
        if (same != target.end()) {
            if (!ring.locations.empty()) same->AddLocation(ring.locations.front());
            continue;
        }
        if (haunchForm) ring.AddSideFlags(HaunchMark(atStart, foundation));
        target.push_back(std::move(ring));
    }
}

} // namespace korvath
