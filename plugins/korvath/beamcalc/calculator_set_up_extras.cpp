// BeamRebarCalculator: the second half of the set-up step: side bars, the diagonal and cross
// bars of coupling beams, the bars of vertical haunches at column supports, and the end marks
// of the span models.
#include <algorithm>
#include <cmath>
#include <utility>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/notation/diagonal_bar_spec.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

namespace {

// Must equal the state values that SetUpGroup passes to SetUpExtras.
constexpr int kCalculatorSetUpExtrasCantileverAtStart = 2;
constexpr int kCalculatorSetUpExtrasCantileverAtEnd = 3;
// End-mark bits of a span: a haunch at the start, at the end; no start haunch in a group.
constexpr int kHaunchStartMark = 4;
// The haunch marks are separate bits so they can be joined: a span with haunches at both ends gets
// 4 | 8 = 12.
constexpr int kHaunchEndMark = 8;
constexpr int kNoStartMark = 16;

// The bars of one haunch of calculator c, from the point on the centre line at its soffit.
void BuildHaunchBars(BeamRebarCalculator& c, const sys::Point3d& origin, bool atStart) {
    // Works on the first segment of the centre line at the start and on the last one at the end.
    // The caller has made sure that there are at least two points.
    const std::size_t n = c.centreLine.size();
    const sys::Point2d first = atStart ? c.centreLine[0] : c.centreLine[n - 2];
    const sys::Point2d second = atStart ? c.centreLine[1] : c.centreLine[n - 1];
    const sys::Point2d along = second.Subtract(first).Normalized();
    sys::Point3d u(along.x, along.y, 0);
    // Taken before u is turned round, so the bars are spread across the beam in the same order at
    // both ends.
    const sys::Point3d r(u.y, -u.x, 0);
    // The haunch grows away from the beam: upwards from the top of a foundation beam, downwards
    // from the soffit of the others.
    const double zSign = c.context->isFoundationBeam ? 1.0 : -1.0;
    // At the end u points back into the span.
    if (!atStart) u = u.Multiply(-1.0);
    // Width between the outer bars: 300 wide with a side cover of 25 leaves 300 - 50 - 8 = 242.
    const int avail = c.section.width - 2 * c.sideCover - 8;
    const int count = c.haunch.bars.number;
    if (count <= 0) return;
    sys::Point3d p0 = origin.Subtract(r.Multiply(avail / 2.0));
    sys::Point3d p1 = p0.Add(u.Multiply(c.haunch.length));
    // Afterwards p0 is the point inside the span at the end; the support side drops.
    if (!atStart) std::swap(p0, p1);
    sys::Point3d& supportSide = atStart ? p0 : p1;
    supportSide = supportSide.Add(sys::Point3d(0, 0, zSign * c.haunch.height));
    // v runs along the sloping face, and its cross product with r gives the normal of that face.
    // For a foundation beam v is reversed, so the normal points down there and up otherwise, in
    // both cases from the face into the beam.
    sys::Point3d v = p0.Subtract(p1).Normalized();
    if (c.context->isFoundationBeam) v = v.Multiply(-1.0);
    const sys::Point3d normal = v.Cross(r).Normalized();
    sys::Line3d& line = atStart ? c.leftHaunchLine : c.rightHaunchLine;
    // The stored line passes through a point one cover inside the face, while the bars get a plane
    // 8 further in: with a cover of 25 these are 25 and 33, measured along the normal.
    line = sys::Line3d(p1.Add(normal.Multiply(c.topCover)), normal);
    const sys::Point3d planePoint = p1.Add(normal.Multiply(c.topCover + 8));
    // Moves a point straight up or down onto the bar plane and keeps x and y, so the bar ends stay
    // above their places in plan. A plane that is practically vertical cannot be reached that way;
    // the point is returned unchanged, which also avoids dividing by almost zero.
    auto ontoPlane = [&](sys::Point3d p) {
        if (std::abs(normal.z) < 1e-12) return p;
        const double t = planePoint.Subtract(p).Dot(normal) / normal.z;
        return sys::Point3d(p.x, p.y, p.z + t);
    };
    p0 = ontoPlane(p0);
    p1 = ontoPlane(p1);
    // Whole-number division: 242 with 4 bars gives steps of 80, so the last bar lies 240 from the
    // first. The test on count keeps a single bar from dividing by zero.
    const int step = count > 1 ? avail / (count - 1) : avail / 2;
    BarRun run;
    run.code = atStart ? 1 : 0;
    run.direction = r.Multiply(-1.0);
    for (int i = 0; i < count; ++i) {
        const sys::Point3d shift = r.Multiply(static_cast<double>(step) * i);
        auto bar = NewShapeBar(c.haunch.bars.spec, &c, {p0.Add(shift), p1.Add(shift)}, 0);
        // The bars run from p0 to p1 along the span at both ends, so the support is the first
        // point at the start and the last point at the end.
        bar->startKind = atStart ? kBarAtStartSupport : kBarCutInSpan;
        bar->endKind = atStart ? kBarCutInSpan : kBarAtEndSupport;
        run.bars.push_back(c.context->AdoptBar(std::move(bar)));
    }
    // A member hands its haunch bars to its owner, so the group's bars are found in one place.
    BeamRebarCalculator& holder = c.owner != nullptr ? *c.owner : c;
    holder.haunchBars.runs.push_back(std::move(run));
}

// The haunch of one end of c; the mark takes 4 (start) or 8 (end) when it is built.
void BuildEndHaunch(BeamRebarCalculator& c, int& mark, bool atStart) {
    // Each failed condition returns with mark untouched, so the caller's initial value tells that
    // no haunch was built at this end.
    if (c.haunch.length == 0 || c.haunch.height == 0 || c.span == nullptr || c.centreLine.size() < 2) return;
    const SpanEnd& end = atStart ? c.leftEnd : c.rightEnd;
    if (!(atStart ? c.haunch.AtLeftEnd() : c.haunch.AtRightEnd())) return;
    // IsFree must be asked first, because the parts of the end are read only when it is not free.
    // Only a column as the first part gets haunch bars.
    if (IsFree(end) || end.parts.front()->support == nullptr ||
        BeamSupport::KindClass(*end.parts.front()->support) != kSupportColumn)
        return;
    const std::vector<sys::PolyVertex>& line = c.span->centreLine;
    if (line.size() < 2) return;
    const sys::PolyVertex& from = atStart ? line[0] : line[line.size() - 2];
    const sys::PolyVertex& to = atStart ? line[1] : line[line.size() - 1];
    // The haunch has to fit on one straight segment next to the support. A curved segment is
    // refused, and so is one of 400 for a haunch of 500.
    if (from.bulge != 0.0f || to.point.Subtract(from.point).Length() < c.haunch.length) return;
    const sys::Point2d p = atStart ? c.centreLine.front() : c.centreLine.back();
    // The haunch starts at the top of a foundation beam and otherwise at the soffit: a top level
    // of 3000 and a height of 600 give 2400.
    const double z =
        c.context->isFoundationBeam ? c.topLevel : c.topLevel - static_cast<double>(c.section.MaxHeight());
    BuildHaunchBars(c, sys::Point3d(p.x, p.y, z), atStart);
    mark = atStart ? kHaunchStartMark : kHaunchEndMark;
}

} // namespace

void BeamRebarCalculator::SetUpExtras(int state, bool topOpen, bool bottomOpen, int coverPlus4) {
    BuildSideBars(state, coverPlus4);
    // Diagonal and cross bars are laid out between the two ends of one centre line at one pair of
    // levels, so they are built only for a straight span alone.
    if (topOpen && bottomOpen && beam->IsCouplingBeam() && context->BeamUnflagged() && hasArc == 0 &&
        members.empty())
        BuildCouplingBars(coverPlus4);

    // Haunches and end marks.
    int mark = kNoStartMark;
    int endMark = 0;
    if (span != nullptr) QueryBeamSpan(*span, kSpanHaunch, beam, &haunch);
    BuildEndHaunch(*this, mark, true);
    if (members.empty()) {
        BuildEndHaunch(*this, endMark, false);
        // For a span alone the value 16 is dropped: no haunch gives 0, only the end gives 8, only
        // the start gives 4, both give 12. In a group the first span keeps 16 when it has no start
        // haunch, and the last member carries the end mark.
        mark = mark == kNoStartMark ? endMark : (mark | endMark);
    } else {
        BeamRebarCalculator* lastMember = members.back();
        // Only the first span's haunch was queried above, so the last member's must be fetched
        // before its end is built.
        if (lastMember->span != nullptr)
            QueryBeamSpan(*lastMember->span, kSpanHaunch, beam, &lastMember->haunch);
        BuildEndHaunch(*lastMember, endMark, false);
        if (lastMember->span != nullptr) lastMember->span->SetEndCondition(endMark);
    }
    if (span != nullptr) span->SetEndCondition(mark);
}

namespace {

// Lays the side bars of one run of calculators, P to L.
struct SideBarBuilder {
    // Goes in as the depth not available to side bars and comes out of Build as the zone that is
    // left. The caller has to set it back before the next run, or that run would subtract the
    // wrong amount.
    int* bottomZone;
    int coverPlus4;

    void Build(const SideBarSpec& spec, int height, BeamRebarCalculator& p, BeamRebarCalculator* l,
               std::uint32_t startCode, std::uint32_t endCode) const {
        if (spec.spec.DiameterMm() == 0 || p.context == nullptr) return;
        int zone = height - *bottomZone;
        *bottomZone = zone;
        // Below 50 the two forms differ. Bars given by spacing get no rows; bars given by number
        // must still be placed, so a slab of 120 is assumed and the zone becomes the height less
        // 120.
        if (zone < 50) {
            if (spec.IsSpacingForm()) {
                zone = 0;
            } else {
                p.slabThickness = 120;
                zone = height - 120;
            }
        }
        const bool foundation = p.context->isFoundationBeam != 0;
        // The rows are counted from the slab side: down from the top bars, or up from the bottom
        // bars in a foundation beam.
        const int level0 = foundation ? p.bottomBarLevel + p.slabThickness : p.topBarLevel - p.slabThickness;
        const std::uint8_t kindByte = p.sideBarsTorsion != 0 ? 3 : 4;
        std::vector<KindSpec> rowSpecs;
        if (spec.IsSpacingForm()) {
            if (spec.number > 0) {
                // The zone in spacings, less 0.85, is rounded: 500 at 200 gives 2.5 - 0.85 = 1.65,
                // so 2 rows, and 450 at 200 gives 1.4, so 1 row. A zone of 0 rounds to -1 and the
                // loop adds nothing.
                const long rows = std::lround(static_cast<double>(zone) / spec.number - 0.85);
                for (long i = 0; i < rows; ++i)
                    rowSpecs.push_back(KindSpec::FromSpec(spec.spec, kindByte));
            }
        } else {
            // The number counts the bars on both faces, and each row places one on either face, so
            // 4 bars give 2 rows. An odd number is rounded down: 5 also gives 2.
            for (int i = 1; i < spec.number; i += 2)
                rowSpecs.push_back(KindSpec::FromSpec(spec.spec, kindByte));
            // Rows of the second spec are added after those of the first and so lie farther from
            // the slab side.
            if (spec.second.number != 0 && spec.second.spec.DiameterMm() != 0) {
                for (int i = 1; i < spec.second.number; i += 2)
                    rowSpecs.push_back(KindSpec::FromSpec(spec.second.spec, kindByte));
            }
        }
        const int rows = static_cast<int>(rowSpecs.size());
        p.sideBarRowCount = rows;
        if (rows == 0) return;
        // To the axis of the bar: a diameter of 12 with coverPlus4 of 29 gives 35. The first
        // spec's diameter sets it for all rows, so they stay in line.
        const int lateral = spec.spec.DiameterMm() / 2 + coverPlus4;
        // Dividing by one more than the number of rows leaves a gap at both ends of the zone. It
        // is a whole-number division: 500 with 2 rows gives 166. The sign is turned for a
        // foundation beam, so subtracting the step moves upwards there.
        sys::Point3d step(0, 0, zone / (rows + 1));
        if (foundation) step.z = -step.z;
        bool swap = false;
        if (p.hasArc != 0 && p.span != nullptr) {
            const std::size_t vertices = p.span->centreLine.size();
            double bulge = 0.0;
            QueryBeamSpan(*p.span, kSpanFirstBulge, p.beam, &bulge);
            // Along an arc the two runs may exchange their directions: when the centre line has
            // more than two vertices, or when its single segment has a negative bulge.
            swap = vertices > 2 || (vertices == 2 && bulge < 0.0);
        }
        const sys::Point3d up(0, 0, 1);
        const sys::Point3d down(0, 0, -1);
        BarRun run1;
        run1.code = 2;
        run1.direction = swap ? up : down;
        BarRun run2;
        run2.code = 1;
        run2.direction = swap ? down : up;
        // Here y is measured across the width and z is a level, so a beam 300 wide with a lateral
        // distance of 35 has its bars at 35 and 265. The step is subtracted before each row is
        // made, so no bar lies at level0 itself.
        sys::Point3d p1(0, lateral, level0);
        sys::Point3d p2(0, p.section.width - lateral, level0);
        BeamRebarCalculator* last = l != nullptr ? l : &p;
        for (const KindSpec& rowSpec : rowSpecs) {
            p1 = p1.Subtract(step);
            p2 = p2.Subtract(step);
            run1.bars.push_back(p.context->AdoptBar(NewRowBar(rowSpec, startCode, endCode, &p, p1, 0, last)));
            run2.bars.push_back(p.context->AdoptBar(NewRowBar(rowSpec, startCode, endCode, &p, p2, 0, last)));
        }
        p.sideBars.runs.push_back(std::move(run1));
        p.sideBars.runs.push_back(std::move(run2));
        // Comes before the hand-over below, because it works on the group and the length of p. A
        // member's runs then go to the owner, and its own list is cleared so they are not held
        // twice.
        p.LayBarsAlongSpan(p.sideBars, p.length);
        if (p.owner != nullptr) {
            BarGroup& target = p.owner->sideBars;
            target.runs.insert(target.runs.end(), p.sideBars.runs.begin(), p.sideBars.runs.end());
            p.sideBars.runs.clear();
        }
    }
};

SideBarSpec SideBarsOf(BeamRebarCalculator& c) {
    SideBarSpec spec;
    if (c.span != nullptr) QueryBeamSpan(*c.span, kSpanSideBars, c.beam, &spec);
    return spec;
}

} // namespace

void BeamRebarCalculator::BuildCouplingBars(int coverPlus4) {
    if (span == nullptr || centreLine.size() < 2) return;
    // The shaped bars keep 25 inside the levels of the top and bottom bars at both edges.
    const double zTop = topBarLevel - 25;
    const double zBottom = bottomBarLevel + 25;
    const sys::Point2d g = centreLine.front();
    const sys::Point2d h = centreLine.back();
    const sys::Point2d d = h.Subtract(g).Normalized();
    const sys::Point3d n(-d.y, d.x, 0);
    const sys::Point3d runDirection(d.y, -d.x, 0);
    // For a width of 300 and coverPlus4 of 29 this is 300 - 58 - 4 = 238. The first bar starts
    // half of that to one side of the centre line, and the steps lead across to the other.
    const double avail = section.width - 2 * coverPlus4 - 4;
    const sys::Point3d toSide = n.Multiply(-avail / 2);
    auto at = [&](const sys::Point2d& p, double z) { return sys::Point3d(p.x, p.y, z).Add(toSide); };
    // The division is not rounded here, so 4 bars over 238 stand 79.33 apart and the last one ends
    // exactly at the far side. A single bar takes the other branch, as k - 1 would be 0.
    auto lateralStep = [&](int k) { return n.Multiply(k > 1 ? avail / (k - 1) : avail / 2); };
    auto shaped = [&](RebarSpec spec, std::vector<sys::Point3d> points) {
        return context->AdoptBar(NewShapeBar(spec, this, std::move(points), 1));
    };

    notation::DiagonalBarSpec cross;
    QueryBeamSpan(*span, kSpanDiagonalBars1, beam, &cross);
    if (cross.bars.number != 0 && cross.bars.spec.DiameterMm() != 0) {
        sys::Point3d t0 = at(g, zTop), b0 = at(g, zBottom), t1 = at(h, zTop), b1 = at(h, zBottom);
        const sys::Point3d step = lateralStep(cross.bars.number);
        BarRun runs[2];
        for (int r = 0; r < 2; ++r) {
            runs[r].code = r;
            runs[r].direction = runDirection;
        }
        for (int i = 0; i < cross.bars.number; ++i) {
            // One run falls from the top at the start to the bottom at the end, the other rises,
            // so each pass adds a crossing pair. The four corners then move sideways together,
            // which keeps the pairs parallel.
            runs[0].bars.push_back(shaped(cross.bars.spec, {t0, b1}));
            runs[1].bars.push_back(shaped(cross.bars.spec, {b0, t1}));
            t0 = t0.Add(step), b0 = b0.Add(step), t1 = t1.Add(step), b1 = b1.Add(step);
        }
        for (BarRun& r : runs)
            couplingCrossBars.runs.push_back(std::move(r));
        context->RegisterBars(couplingCrossBars);
    }

    notation::DiagonalBarSpec bent;
    QueryBeamSpan(*span, kSpanDiagonalBars2, beam, &bent);
    if (bent.bars.number != 0 && bent.bars.spec.DiameterMm() != 0) {
        // The bent bars change direction 50 before or after the middle of the span.
        const sys::Point2d q = g.Add(h).Multiply(0.5);
        sys::Point3d p[8] = {at(g, zTop),
                             at(h, zTop),
                             at(g, zBottom),
                             at(h, zBottom),
                             at(q.Subtract(d.Multiply(50)), zTop),
                             at(q.Add(d.Multiply(50)), zTop),
                             at(q.Subtract(d.Multiply(50)), zBottom),
                             at(q.Add(d.Multiply(50)), zBottom)};
        // s1 s2 s3 s4 m1 m2 m3 m4
        const sys::Point3d step = lateralStep(bent.bars.number);
        BarRun runs[4];
        for (int r = 0; r < 4; ++r) {
            runs[r].code = r;
            runs[r].direction = runDirection;
        }
        for (int i = 0; i < bent.bars.number; ++i) {
            // Half-height points at the end and at the start. They are worked out anew for every
            // bar, since the corners they depend on move sideways at the end of each pass.
            const sys::Point3d k1 = p[1].Add(p[3]).Multiply(0.5);
            const sys::Point3d k0 = p[0].Add(p[2]).Multiply(0.5);
            // Each bar follows the top or bottom edge from one end as far as 50 short of the
            // middle and then slopes to half height at the other end. The last two runs are the
            // mirror image: they leave half height at the start and reach their edge 50 past the
            // middle.
            runs[0].bars.push_back(shaped(bent.bars.spec, {p[2], p[6], k1}));
            runs[1].bars.push_back(shaped(bent.bars.spec, {p[0], p[4], k1}));
            runs[2].bars.push_back(shaped(bent.bars.spec, {k0, p[7], p[3]}));
            runs[3].bars.push_back(shaped(bent.bars.spec, {k0, p[5], p[1]}));
            for (sys::Point3d& point : p)
                point = point.Add(step);
        }
        for (BarRun& r : runs)
            couplingDiagonalBars.runs.push_back(std::move(r));
        context->RegisterBars(couplingDiagonalBars);
    }
}

// Fixes the spec and the zone for the group, splits the members into runs that can share bars, and
// has the builder lay each run. It relies on the bottom groups being built and on the members' bar
// levels being set.
void BeamRebarCalculator::BuildSideBars(int state, int coverPlus4) {
    if (span == nullptr || beam == nullptr || context == nullptr) return;
    const BeamSettings& settings = ModuleBeamSettings();
    SideBarSpec spec = SideBarsOf(*this);
    sideBarRowCount = 0;
    // Must precede the zone below, which adds slabThickness.
    FindSlabThickness();
    StirrupSpec stirrups;
    QueryBeamSpan(*span, kSpanStirrups, beam, &stirrups);
    // The fullest of the three bottom groups decides how much depth the bottom rows take from the
    // side bars.
    const std::size_t rows =
        std::max({bottomLeftBars.runs.size(), bottomMidBars.runs.size(), bottomRightBars.runs.size()});
    const bool cantilever =
        state == kCalculatorSetUpExtrasCantileverAtStart || state == kCalculatorSetUpExtrasCantileverAtEnd;
    // A cantilever is measured by its smallest height, so that the rows fit over its whole length.
    const int height = cantilever ? section.MinHeight() : section.MaxHeight();
    int step = 45;
    int base = stirrups.dense.DiameterMm() + bottomCover;
    // The two settings replace the computed values only as a pair and only when the second is
    // smaller, which keeps the step positive.
    if (settings.sideBarS1 != 0 && settings.sideBarS2 != 0 && settings.sideBarS2 < settings.sideBarS1) {
        base = settings.sideBarS2;
        step = settings.sideBarS1 - settings.sideBarS2;
    }
    // With 2 bottom rows, a slab of 120, a stirrup diameter of 10 and a cover of 25 this is 45 +
    // 120 + 35 = 200; a height of 700 then leaves a zone of 500.
    const int startZone = (static_cast<int>(rows) - 1) * step + slabThickness + base;
    int bottomZone = startZone;
    // The side-bar tables know three classes of beam: coupling (LL and LLK), frame and the
    // rest; a WKL or an LLK looks up the rows of its class, not of its own letter.
    const BeamKind kind = static_cast<BeamKind>(SideBarRuleClass(*beam));
    // Side bars noted on the span win; the table is asked only when no diameter is given.
    if (spec.spec.DiameterMm() == 0) settings.LookupSideBars(section.width, height, &spec, bottomZone, kind);
    sideBarsTorsion = (spec.flags & SideBarSpec::kTorsion) != 0 ? 1 : 0;

    // Runs of members with equal side bars and levels.
    std::vector<std::pair<SideBarSpec, CalculatorRun>> runs;
    if (!members.empty()) {
        runs.push_back({spec, {this}});
        for (BeamRebarCalculator* m : members) {
            SideBarSpec ms = SideBarsOf(*m);
            m->sideBarsTorsion = (ms.flags & SideBarSpec::kTorsion) != 0 ? 1 : 0;
            m->FindSlabThickness();
            if (ms.spec.DiameterMm() == 0)
                settings.LookupSideBars(m->section.width, m->section.MinHeight(), &ms, bottomZone, kind);
            const BeamRebarCalculator* tail = runs.back().second.back();
            // A member joins the run only if its spec, both bar levels and slab thickness match
            // those before it, because the builder places a whole run from the values of its first
            // calculator. Only the last run is compared, so runs stay continuous along the beam.
            if (!(ms == runs.back().first) || m->topBarLevel != tail->topBarLevel ||
                m->bottomBarLevel != tail->bottomBarLevel || m->slabThickness != tail->slabThickness)
                runs.push_back({ms, {m}});
            else
                runs.back().second.push_back(m);
        }
    }
    std::uint32_t startCode = kBarAtStartSupport;
    std::uint32_t endCode = kBarAtEndSupport;
    if (state == kCalculatorSetUpExtrasCantileverAtStart) startCode = kBarFreeEnd;
    if (state == kCalculatorSetUpExtrasCantileverAtEnd) endCode = kBarFreeEnd;
    const SideBarBuilder builder{&bottomZone, coverPlus4};
    // Only the outer ends of the group keep the support or free-end codes; where one run meets the
    // next, both sides are marked as a change of level. With a single run the bars go from this
    // calculator to the last of the group in one piece.
    if (runs.size() > 1) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            BeamRebarCalculator* first = runs[i].second.front();
            builder.Build(runs[i].first, first->section.MinHeight(), *first, runs[i].second.back(),
                          i == 0 ? startCode : kBarAtLevelChange,
                          i + 1 == runs.size() ? endCode : kBarAtLevelChange);
            // Build has overwritten the value with the zone of this run, so the next run must
            // begin from the original one.
            bottomZone = startZone;
        }
    } else {
        builder.Build(spec, height, *this, GroupLast(), startCode, endCode);
    }
    // Done once after the last run, when the runs handed over by members are in the owner's group
    // too.
    context->RegisterBars(sideBars);
}

} // namespace korvath
