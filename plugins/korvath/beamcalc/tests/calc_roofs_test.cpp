// Beams under the floor's sloped roofs: the beam's lines draped over the roof faces of the
// floor caches, a fold where two roofs meet at a ridge, and beams that no roof covers left
// as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_jig.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

ZrdRoof Roof(const std::vector<sys::Point3d>& corners) {
    ZrdRoof roof;
    roof.SetBlockHandle(10);
    ZrdRoof::ZrdRoofJig jig(roof);
    for (const sys::Point3d& c : corners)
        jig.AddPoint({c.x, c.y}, static_cast<int>(c.z));
    EXPECT_TRUE(jig.Finish());
    return roof;
}

// Two roofs meeting at a ridge along x = 6000, 700 above the floor top there and falling
// 1 in 10 to either side.
void RidgeCaches(FloorCalcCaches& caches) {
    caches.floorId = 10;
    caches.roofFloorId = 10;
    const ZrdRoof west = Roof({{-1000, -1000, 0}, {6000, -1000, 700}, {6000, 1000, 700}, {-1000, 1000, 0}});
    const ZrdRoof east = Roof({{6000, -1000, 700}, {13000, -1000, 0}, {13000, 1000, 0}, {6000, 1000, 700}});
    caches.roofFaces = {PlaneFace::FromRoof(west), PlaneFace::FromRoof(east)};
    caches.roofCount = 2;
    caches.roofBottom = 3300;
    caches.roofTop = 4000;
}

TEST(CalcRoofs, BeamUnderARidgeGetsItsFoldPoint) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    EXPECT_TRUE(context.roofApplies);
    EXPECT_NE(f.beam->shapeMode & ZrdFoucs::kShapeTopProfile, 0);
    ASSERT_EQ(context.roofSegments.size(), 1u);
    const std::vector<sys::Point3d>& centre = context.roofSegments.front().lines[0];
    ASSERT_EQ(centre.size(), 3u);
    EXPECT_NEAR(centre[1].x, 6000, 1e-6);
    EXPECT_EQ(centre[1].z, 4000) << "the ridge, in the floor frame";
    EXPECT_LT(centre.front().z, 4000);
    EXPECT_EQ(centre.front().z, centre.back().z);
    // Where the lines enter the columns, the stretches lie on the roofs too.
    const SlopeLine& line = context.roofSegments.front();
    ASSERT_EQ(line.startStretch[0].size(), 2u);
    ASSERT_EQ(line.endStretch[0].size(), 2u);
    for (const sys::Point3d& p : line.startStretch[0])
        EXPECT_NEAR(p.z, 3300 + 0.1 * (p.x + 1000), 1) << p.x;
    for (const sys::Point3d& p : line.endStretch[0])
        EXPECT_NEAR(p.z, 3300 + 0.1 * (13000 - p.x), 1) << p.x;
    const BeamRebarCalculator& c = *context.calculators.front();
    ASSERT_NE(c.span, nullptr);
    EXPECT_EQ(c.span->topProfile.size(), 3u);
    EXPECT_TRUE(context.roofSpanFlag);
    EXPECT_TRUE(context.OverrideMode());

    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    EXPECT_EQ(context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
    EXPECT_FALSE(bars.empty());
}

// A WKL under the ridge, between two columns that stop below the roof: the beam's top meets
// both columns' tops the same way, so its through top bars turn down into both alike; the
// finish end is no other end than the start for a beam that is the same both ways.
TEST(CalcRoofs, ARoofFrameBeamAnchorsItsTopBarsAtBothColumnTopsAlike) {
    CalcBeamFixture f;
    f.beam->notation.Kind = kBeamKindWKL;
    f.beam->notation.NameText = L"WKL1";
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    ASSERT_TRUE(context.OverrideMode());
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    ASSERT_EQ(context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
    const BeamRebarCalculator& c = *context.calculators.front();
    int seen = 0;
    for (const BarRun& run : c.topMidBars.runs) {
        for (const BeamBar* bar : run.bars) {
            if (bar == nullptr || bar->vertices.size() < 2) continue;
            const sys::Point3d& s0 = bar->vertices.front();
            const sys::Point3d& e0 = bar->vertices.back();
            std::vector<int> start, end;
            bar->startShape.Lengths(start);
            bar->endShape.Lengths(end);
            EXPECT_EQ(start, end) << "the bend down into each column top";
            EXPECT_FALSE(start.empty());
            EXPECT_NEAR(s0.x + e0.x, 12000, 2) << "ends mirrored about the ridge";
            EXPECT_NEAR(s0.z, e0.z, 2);
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

// A beam under one sloped roof follows it (override mode) along a top of two points; no
// spacer bars are laid between its bottom rows there, as under a ridge: the spacers are for
// beams that keep their level.
TEST(CalcRoofs, ABeamFollowingOneRoofGetsNoSpacerBars) {
    for (const bool underRoof : {false, true}) {
        SCOPED_TRACE(underRoof);
        CalcBeamFixture f;
        ModuleBeamSettings().padFlags |= BeamSettings::kPadCalculate;
        f.beam->notation.BottomBars = L"6C25 2/4";
        f.ColumnAt(0);
        f.ColumnAt(12000);
        f.AddSpan(0, 12000);
        FloorCalcCaches caches;
        caches.floorId = 10;
        caches.roofFloorId = 10;
        if (underRoof) {
            // Rising 1 in 10 along the beam, 700 above the floor top at x = 6000.
            const ZrdRoof roof = Roof({{-1000, -1000, 0}, {13000, -1000, 1400}, {13000, 1000, 1400}, {-1000, 1000, 0}});
            caches.roofFaces = {PlaneFace::FromRoof(roof)};
            caches.roofCount = 1;
            caches.roofBottom = 3300;
            caches.roofTop = 4700;
        }
        BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
        ASSERT_EQ(context.OverrideMode(), underRoof);
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        ASSERT_EQ(context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
        EXPECT_EQ(fixed.empty(), underRoof) << "the spacer bars are handed out on their own list";
    }
}

// Under one roof plane every span's top is one straight slope, and no span folds; the bars
// still follow the slope, rising with the roof 1 in 10: by about 1200 over the 12000 span.
TEST(CalcRoofs, BarsUnderOneRoofPlaneRiseWithIt) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    caches.floorId = 10;
    caches.roofFloorId = 10;
    const ZrdRoof roof = Roof({{-1000, -1000, 0}, {13000, -1000, 1400}, {13000, 1000, 1400}, {-1000, 1000, 0}});
    caches.roofFaces = {PlaneFace::FromRoof(roof)};
    caches.roofCount = 1;
    caches.roofBottom = 3300;
    caches.roofTop = 4700;
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    ASSERT_TRUE(context.OverrideMode());
    ASSERT_FALSE(context.RoofBeamWithRoofSpans()) << "no span of the beam folds";
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    ASSERT_EQ(context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
    int seen = 0;
    for (const auto& e : bars) {
        const auto* g = dynamic_cast<const ZrdGroupRebar*>(e.get());
        if (g == nullptr || (g->kind != ZrdGroupRebar::kTopBars && g->kind != ZrdGroupRebar::kBottomBars)) continue;
        for (const RebarShapeEdit& r : g->records) {
            for (const RebarShapeLine& line : r.lines) {
                double low = line.path.front().z;
                double high = low;
                for (const sys::Point3d& p : line.path) {
                    low = std::min(low, p.z);
                    high = std::max(high, p.z);
                }
                EXPECT_GT(high - low, 1000) << "kind " << static_cast<int>(g->kind);
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
}

TEST(CalcRoofs, TopBarsFollowTheRidge) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    BeamRebarCalculator& first = testing::RunSetUpOnly(context);
    first.FitBarsToSlopedTop();
    // Over the ridge the through bars lie as much higher than at the span's start as the
    // roof rises there, and they keep their depth below the top.
    int seen = 0;
    for (const BarRun& run : first.topMidBars.runs) {
        for (const BeamBar* bar : run.bars) {
            if (bar == nullptr || bar->vertices.size() < 3) continue;
            for (const sys::Point3d& v : bar->vertices) {
                if (std::abs(v.x - 6000) >= 1) continue;
                EXPECT_NEAR(4000 - v.z, first.topLevel - bar->vertices.front().z, 2);
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
}

// Two spans over a column under the ridge: each span slopes, and the calculation runs through
// the joint at the ridge.
TEST(CalcRoofs, TwoSpansMeetingUnderTheRidge) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 6000);
    f.AddSpan(6000, 12000);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    ASSERT_TRUE(context.OverrideMode());
    ASSERT_EQ(context.calculators.size(), 2u);
    const BeamRebarCalculator& west = *context.calculators[0];
    const BeamRebarCalculator& east = *context.calculators[1];
    ASSERT_GE(west.span->topProfile.size(), 2u);
    ASSERT_GE(east.span->topProfile.size(), 2u);
    EXPECT_GT(west.span->topProfile.back().z, west.span->topProfile.front().z) << "rising to the ridge";
    EXPECT_LT(east.span->topProfile.back().z, east.span->topProfile.front().z) << "falling from it";
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    EXPECT_EQ(context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
    EXPECT_FALSE(bars.empty());
}

// Two roofs meeting along a ridge that crosses the beam askew, x = 6000 + y: the west roof
// rises 1 in 10 towards it, the east one falls 1 in 10 away from it and rises 1 in 5 across.
// A beam along y = 0, 300 wide, follows them with a top profile of three points, folded
// under the ridge. Its span gets one strip per profile segment, each square to the beam
// where the profile has its points: the two strips share their corners at the fold, at one
// x on both sides (the top is not cut along the askew ridge), and each is level across the
// beam (|y| = 150 at every corner). At the beam's ends a strip lies square to its segment by
// the cover below the profile: for a segment rising m, c sqrt(1 + m^2) lower in z. The cover
// is the one the set-up reads, the settings' stirrup cover 25 (22G101: the cover is measured
// square to the concrete face); the lower strips lie at the smaller height less the cover,
// 600 - 25 = 575. Before the set-up the strips are cut at no cover at all.
TEST(CalcRoofs, TheSpanTopUnderTwoRoofsHasAStripPerProfileSegment) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    caches.floorId = 10;
    caches.roofFloorId = 10;
    const ZrdRoof west = Roof({{-1000, -1000, 0}, {5000, -1000, 600}, {7000, 1000, 800}, {-1000, 1000, 0}});
    const ZrdRoof east = Roof({{5000, -1000, 600}, {13000, -1000, -200}, {13000, 1000, 200}, {7000, 1000, 800}});
    caches.roofFaces = {PlaneFace::FromRoof(west), PlaneFace::FromRoof(east)};
    caches.roofCount = 2;
    caches.roofBottom = 3100;
    caches.roofTop = 4100;
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    ASSERT_TRUE(context.OverrideMode());
    const BeamRebarCalculator& c = testing::RunSetUpOnly(context);
    ASSERT_EQ(c.sideCover, 25);
    EXPECT_EQ(c.topFaceDepth, 25);
    const std::vector<sys::Point3d>& profile = c.span->topProfile;
    ASSERT_EQ(profile.size(), 3u);
    const auto slope = [&](std::size_t k) {
        return (profile[k].z - profile[k - 1].z) / (profile[k].x - profile[k - 1].x);
    };
    const auto near = [](const sys::Point3d& p, const sys::Point3d& q) {
        return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6 && std::abs(p.z - q.z) < 1e-6;
    };
    const struct {
        const std::vector<PlaneFace>* faces;
        double depth;
        double startY;
    } levels[] = {{&c.topProfileA, 25.0, 150.0}, {&c.topProfileB, 575.0, -150.0}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.depth);
        ASSERT_EQ(level.faces->size(), 2u);
        const std::vector<sys::Point3d>& w = level.faces->at(0).corners;
        const std::vector<sys::Point3d>& e = level.faces->at(1).corners;
        ASSERT_EQ(w.size(), 4u);
        ASSERT_EQ(e.size(), 4u);
        for (const std::vector<sys::Point3d>* corners : {&w, &e})
            for (const sys::Point3d& p : *corners) EXPECT_NEAR(std::abs(p.y), 150, 1e-6) << p.x;
        // Corner order: the first side at the segment's start, then at its end, then the
        // other side at its end and at its start.
        EXPECT_NEAR(w[0].y, level.startY, 1e-6);
        EXPECT_TRUE(near(w[1], e[0]));
        EXPECT_TRUE(near(w[2], e[3]));
        EXPECT_NEAR(w[1].x, w[2].x, 1e-6) << "square across the beam at the fold";
        EXPECT_NEAR(w[1].z, w[2].z, 1e-6) << "level across the beam";
        // The ends, square in plan with the profile's ends.
        EXPECT_NEAR(w[0].x, profile[0].x, 1e-6);
        EXPECT_NEAR(w[0].z, profile[0].z - level.depth * std::sqrt(1 + slope(1) * slope(1)), 1e-6);
        EXPECT_NEAR(e[1].x, profile[2].x, 1e-6);
        EXPECT_NEAR(e[1].z, profile[2].z - level.depth * std::sqrt(1 + slope(2) * slope(2)), 1e-6);
    }
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    EXPECT_EQ(context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
    EXPECT_FALSE(bars.empty());
}

// A bottom bar broken where the top folds over a ridge runs on along its slope into the far
// half and stops 25 inside the upper strip there; the strips lie at the cover the set-up reads.
//
// The ridge of the sloped-top test: roofs 1 in 2 up to x = 6000, the span 300 to 11700, its top
// 3950 at the ends and 6800 at the ridge. The side cover of the settings is 25 (22G101: square
// to the concrete face). Square to a slope of 1 in 2 a depth c lies c sqrt(1.25) lower in z:
// - upper strips 25 below the top: 27.95 lower, 3922.05 at 300 and 6772.05 at the ridge;
// - lower strips 600 - 25 = 575 below: 642.87 lower, 3307.13 at 300 and 6157.13 at the ridge.
// The bar lies 550 below the top, square to it: 3950 - 614.92 = 3335.08 at 300 and 11700,
// 6800 - 614.92 = 6185.08 at the ridge. Run on beyond the ridge rising 1 in 2, it meets the
// east strip moved 25 in, the top less 25 + 25 = 50 square to it, z = 6800 - 0.5 dx - 55.90,
// where 6185.08 + 0.5 dx = 6800 - 0.5 dx - 55.90: dx = 500 sqrt(1.25) = 559.02, at
// (6559.02, 6464.59), 625 along the bar (inside its fold length, 800 here). The other piece's
// start likewise at (5440.98, 6464.59). Strips right on the top would stop it at
// dx = 525 sqrt(1.25) = 586.97, 28 farther.
TEST(CalcRoofs, ABrokenBottomBarEndStopsInsideTheStripAtTheCoverTheSetUpReads) {
    CalcBeamFixture f;
    ModuleBeamSettings().foldedAnchorage = L"800";
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    caches.floorId = 10;
    caches.roofFloorId = 10;
    caches.roofFaces = {
        PlaneFace::FromRoof(Roof({{-1000, -1000, 0}, {6000, -1000, 3500}, {6000, 1000, 3500}, {-1000, 1000, 0}})),
        PlaneFace::FromRoof(Roof({{6000, -1000, 3500}, {13000, -1000, 0}, {13000, 1000, 0}, {6000, 1000, 3500}}))};
    caches.roofCount = 2;
    caches.roofBottom = 3300;
    caches.roofTop = 6800;
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    ASSERT_TRUE(context.OverrideMode());
    BeamRebarCalculator& first = testing::RunSetUpOnly(context);
    ASSERT_EQ(first.span->topProfile.size(), 3u);

    // The strips' corners at the span's start and at the ridge, on the first side.
    const struct {
        const std::vector<PlaneFace>* faces;
        double atStart;
        double atRidge;
    } strips[] = {{&first.topProfileA, 3922.05, 6772.05}, {&first.topProfileB, 3307.13, 6157.13}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.atStart);
        ASSERT_EQ(s.faces->size(), 2u);
        const std::vector<sys::Point3d>& w = s.faces->front().corners;
        ASSERT_EQ(w.size(), 4u);
        EXPECT_NEAR(w[0].x, 300, 1e-6);
        EXPECT_NEAR(w[0].z, s.atStart, 1.2) << "the drape leaves the top within 1";
        EXPECT_NEAR(w[1].x, 6000, 0.1) << "the drape's truncation moves the fold by a hair";
        EXPECT_NEAR(w[1].z, s.atRidge, 1.2);
    }

    for (auto& c : context.calculators)
        for (BarGroup* g : {&c->topLeftBars, &c->topMidBars, &c->topRightBars, &c->bottomLeftBars,
                            &c->bottomMidBars, &c->bottomRightBars, &c->sideBars})
            g->runs.clear();
    auto owned = std::make_unique<BeamBar>();
    owned->vertices = {{300, 0, 3335.08}, {6000, 0, 6185.08}, {11700, 0, 3335.08}};
    owned->bulges.assign(3, 0.0);
    owned->startKind = kBarAtStartSupport;
    owned->endKind = kBarAtEndSupport;
    owned->startCalc = owned->endCalc = &first;
    owned->kindSpec.spec = RebarSpec{3, 25};
    BeamBar* bar = context.AdoptBar(std::move(owned));
    first.bottomLeftBars.runs.emplace_back(1, sys::Point3d(1, 0, 0));
    first.bottomLeftBars.runs.back().bars.push_back(bar);
    first.BreakAtProfileKinks();
    ASSERT_EQ(first.bottomLeftBars.runs.back().bars.size(), 2u);
    const BeamBar* piece = first.bottomLeftBars.runs.back().bars[1];
    // The piece's end before its hook, and the rest's start after its hook.
    ASSERT_GE(piece->vertices.size(), 3u);
    const sys::Point3d& end = piece->vertices[piece->vertices.size() - 2];
    EXPECT_NEAR(end.x, 6559.02, 0.5);
    EXPECT_NEAR(end.z, 6464.59, 0.5);
    ASSERT_GE(bar->vertices.size(), 3u);
    const sys::Point3d& start = bar->vertices[1];
    EXPECT_NEAR(start.x, 5440.98, 0.5);
    EXPECT_NEAR(start.z, 6464.59, 0.5);
}

// A beam that narrows at its middle column under the ridge is laid along two slope lines, one
// per width, draped over the roofs and cut at the column's faces: 300 to 5700 and 6300 to
// 11700. A top bar running through both, from 300 (at 3400) up to the ridge at 6000 (3970) and
// down to 11700, is cut at both ends of the gap: 5400 along rising 540, sqrt(5400^2 + 540^2)
// = 5426.9; over the column 2 x sqrt(300^2 + 30^2) = 603.0; the rest as the first, 5426.9.
TEST(CalcRoofs, JointsFitTheSlopeLinesTheRoofsMade) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 6000);
    BeamSpanModel& second = f.AddSpan(6000, 12000);
    second.bottomNote.Section.Set(250, 600);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    ASSERT_TRUE(context.OverrideMode());
    ASSERT_EQ(context.roofSegments.size(), 2u);
    BeamRebarCalculator& first = testing::RunSetUpOnly(context);
    for (auto& c : context.calculators)
        for (BarGroup* g : {&c->topLeftBars, &c->topMidBars, &c->topRightBars, &c->bottomLeftBars, &c->bottomMidBars,
                            &c->bottomRightBars, &c->sideBars})
            g->runs.clear();
    auto owned = std::make_unique<BeamBar>();
    owned->vertices = {{300, 0, 3400}, {6000, 0, 3970}, {11700, 0, 3400}};
    BeamBar* bar = context.AdoptBar(std::move(owned));
    first.topMidBars.runs.emplace_back(1, sys::Point3d(1, 0, 0));
    first.topMidBars.runs.back().bars.push_back(bar);
    first.FitJointsToSlopeLines();
    ASSERT_EQ(bar->jointCrossings.size(), 3u);
    EXPECT_NEAR(bar->jointCrossings[0].pieceLength, 5426.9, 1.0);
    EXPECT_NEAR(bar->jointCrossings[1].pieceLength, 603.0, 1.0);
    EXPECT_NEAR(bar->jointCrossings[2].pieceLength, 5426.9, 1.0);
}

// A top bar laid on the span's face strips keeps its depth square to the sloped top, as its
// cover is measured (22G101: the cover is square to the concrete face), and runs level into
// the supports beyond the strips, as the top is held level beyond the span's ends.
//
// The beam from 0 to 12000 between 600 columns: its span, and the strips, run from 300 to
// 11700. The roofs lie 3300 + z above the floor; both fall or rise 1 in 2 to the span, so
// the span's top is 3950 at 300 (the drape's truncation leaves 3949: within 1). The bar, on
// the centre line from 0 to 12000, lies 35 below the top (topLevel - 35). Square to a slope
// of 1 in 2 that is 35 x sqrt(1 + 0.5^2) = 39.13 lower in z: a level piece 3950 - 35 = 3915
// meets the sloped one (3950 + 0.5 (x - 300) - 39.13) at x = 300 + 2 x (39.13 - 35) = 308.26.
// - one roof, rising 1 in 2 from z 0 at x -1000: top 9650 at 11700; the bar (0, 3915),
//   (308.26, 3915), (11708.26, 9615), (12000, 9615); length 308.26 + 11400 x sqrt(1.25)
//   (= 12745.59) + 291.74 = 13345.59.
// - two roofs meeting at a ridge along x = 6000, 3500 up: top 6800 there; the bar (0, 3915),
//   (308.26, 3915), (6000, 6800 - 39.13 = 6760.87), (11691.74, 3915), (12000, 3915);
//   length 2 x 308.26 + 2 x 5691.74 x sqrt(1.25) (= 6363.56) = 13343.64.
// Measured straight down, the bar would lie 4.13 too high on the slope.
TEST(CalcRoofs, ABarOnASlopedTopKeepsItsDepthSquareToItAndRunsLevelIntoTheSupports) {
    struct Case {
        const char* name;
        std::vector<std::vector<sys::Point3d>> roofs;
        int roofTop;
        std::vector<sys::Point3d> bar;
        double length;
    };
    const Case cases[] = {
        {"oneRoof",
         {{{-1000, -1000, 0}, {13000, -1000, 7000}, {13000, 1000, 7000}, {-1000, 1000, 0}}},
         10300,
         {{0, 0, 3915}, {308.26, 0, 3915}, {11708.26, 0, 9615}, {12000, 0, 9615}},
         13345.59},
        {"ridge",
         {{{-1000, -1000, 0}, {6000, -1000, 3500}, {6000, 1000, 3500}, {-1000, 1000, 0}},
          {{6000, -1000, 3500}, {13000, -1000, 0}, {13000, 1000, 0}, {6000, 1000, 3500}}},
         6800,
         {{0, 0, 3915}, {308.26, 0, 3915}, {6000, 0, 6760.87}, {11691.74, 0, 3915}, {12000, 0, 3915}},
         13343.64},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(12000);
        f.AddSpan(0, 12000);
        FloorCalcCaches caches;
        caches.floorId = 10;
        caches.roofFloorId = 10;
        for (const std::vector<sys::Point3d>& corners : k.roofs)
            caches.roofFaces.push_back(PlaneFace::FromRoof(Roof(corners)));
        caches.roofCount = static_cast<int>(k.roofs.size());
        caches.roofBottom = 3300;
        caches.roofTop = k.roofTop;
        BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
        ASSERT_TRUE(context.OverrideMode());
        BeamRebarCalculator& first = testing::RunSetUpOnly(context);
        ASSERT_NEAR(first.topLevel, 3950, 1);
        for (auto& c : context.calculators)
            for (BarGroup* g : {&c->topLeftBars, &c->topMidBars, &c->topRightBars, &c->bottomLeftBars,
                                &c->bottomMidBars, &c->bottomRightBars, &c->sideBars})
                g->runs.clear();
        auto owned = std::make_unique<BeamBar>();
        const double z0 = first.topLevel - 35;
        owned->vertices = {{0, 0, z0}, {12000, 0, z0}};
        BeamBar* bar = context.AdoptBar(std::move(owned));
        first.topMidBars.runs.emplace_back(1, sys::Point3d(1, 0, 0));
        first.topMidBars.runs.back().bars.push_back(bar);
        first.FitBarsToSlopedTop();
        const std::vector<sys::Point3d>& path = bar->vertices;
        ASSERT_EQ(path.size(), k.bar.size());
        double length = 0;
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_NEAR(path[i].x, k.bar[i].x, 0.1) << i;
            EXPECT_NEAR(path[i].y, 0, 1e-6) << i;
            EXPECT_NEAR(path[i].z, k.bar[i].z, 1.2) << i;
            if (i > 0) length += path[i].Subtract(path[i - 1]).Length();
        }
        EXPECT_NEAR(length, k.length, 1.0);
        EXPECT_EQ(bar->bulges.size(), path.size());
    }
}

TEST(CalcRoofs, BeamAwayFromTheRoofsKeepsItsLevel) {
    CalcBeamFixture f;
    f.ColumnAt(0, 5000);
    f.ColumnAt(6000, 5000);
    f.AddSpan(0, 6000, 5000, 5000);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    EXPECT_TRUE(context.roofSegments.empty());
    EXPECT_EQ(f.beam->shapeMode, 0);
    EXPECT_FALSE(context.OverrideMode());
}

TEST(CalcRoofs, RoofsOfAnotherFloorDoNotApply) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    f.beam->shapeMode = ZrdFoucs::kShapeTopProfile;
    FloorCalcCaches caches;
    RidgeCaches(caches);
    caches.roofFloorId = 20;
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    EXPECT_FALSE(context.roofApplies);
    EXPECT_EQ(f.beam->shapeMode, 0) << "no roofs on the beam's floor: the roof state is cleared";
}

TEST(CalcRoofs, BeamAboveTheHighestRoofDoesNotFollowIt) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    FloorCalcCaches caches;
    RidgeCaches(caches);
    caches.roofTop = -100000;
    BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
    EXPECT_FALSE(context.roofApplies);
    EXPECT_TRUE(context.roofSegments.empty());
}

// A beam under the roofs takes its bars' joint rules right after they are laid on the slope;
// any other beam only with its joint placement, later.
TEST(CalcRoofs, BarRulesOfRoofBeamsComeWithTheSlope) {
    for (const bool underRoofs : {true, false}) {
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(12000);
        f.AddSpan(0, 12000);
        FloorCalcCaches caches;
        RidgeCaches(caches);
        if (!underRoofs) caches.roofFloorId = 20;
        BeamCalcContext context(f.beam.get(), &f.scene.supports, 0, nullptr, nullptr, nullptr, &caches);
        BeamRebarCalculator& first = testing::RunSetUpOnly(context);
        first.ApplyBarRules(-1);
        int ruled = 0;
        int bars = 0;
        for (BarGroup* group : {&first.topMidBars, &first.bottomMidBars}) {
            for (const BarRun& run : group->runs) {
                for (const BeamBar* bar : run.bars) {
                    if (bar == nullptr) continue;
                    ++bars;
                    if (bar->joint.length != 0 || (bar->joint.kind & 0x7F) != 0) ++ruled;
                }
            }
        }
        ASSERT_GT(bars, 0);
        EXPECT_EQ(ruled, underRoofs ? bars : 0) << underRoofs;
    }
}

TEST(CalcRoofs, FloorCachesTakeTheRoofsAndPrepareTheBeamsUnderThem) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 12000);
    ZrdRoof west = Roof({{-1000, -1000, 0}, {6000, -1000, 700}, {6000, 1000, 700}, {-1000, 1000, 0}});
    ZrdRoof east = Roof({{6000, -1000, 700}, {13000, -1000, 0}, {13000, 1000, 0}, {6000, 1000, 700}});
    for (sys::Entity* e : std::vector<sys::Entity*>{&west, &east, f.beam.get()}) {
        f.host.database.AddObject(e);
        e->SetBlockHandle(10);
        f.host.floor.entities.push_back(e->Handle());
    }
    f.host.floor.bottomElevation = 1000;
    FloorCalcCaches caches;
    PrepareFloorCalcCaches(caches, f.beam.get(), &f.host.database, 10, true);
    EXPECT_EQ(caches.roofCount, 2);
    ASSERT_EQ(caches.roofFaces.size(), 2u);
    // The band: the roofs' floor-frame box, 3300 to 4000, made absolute.
    EXPECT_EQ(caches.roofBottom, 4300);
    EXPECT_EQ(caches.roofTop, 5000);
    EXPECT_NE(f.beam->shapeMode & ZrdFoucs::kShapeTopProfile, 0) << "the roof pass ran on the beam";
    ClearFloorCalcCaches(caches);
    EXPECT_TRUE(caches.roofFaces.empty());
    EXPECT_EQ(caches.roofTop, 0);
}

} // namespace
} // namespace korvath
