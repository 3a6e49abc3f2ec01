// The bars of the a/b flight types as entities: the added bars along the edges, the regular
// groups in the positions they leave, the legged distribution bars; and ATa's bar layout.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/cta_fb_gang_jin.h"
#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "plugins/mirvale/staircalc/duan_mian_data.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace mirvale {
namespace {

// The tests index into this list, so they depend on the order in which GenerateRebar creates its
// bars: added bars first, then the regular bottom group, then the top one.
std::vector<const CATLT_GangJin*> Bars(testing::BarProject& project) {
    return project.database().All<CATLT_GangJin>();
}

// The width of 1600 less 50 at each side leaves 1500 for the bars. At the nominal 150 that makes m
// = 10 spaces, and the count follows as m less the edge positions taken by added bars, plus 2.
TEST(FamilyRebar, WithoutAddedBarsTheGroupsFillTheWidthFromFifty) {
    testing::BarProject project;
    MirvaleData_TaA flight;
    std::vector<std::uint64_t> ids;
    flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 9, &ids);
    const auto bars = Bars(project);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->name, L"TD1底筋@150");
    EXPECT_EQ(bars[0]->count, 12) << "m = 10, m - 0 + 2";
    // The spacing laid is not the nominal 150 of the name: 12 bars have 11 gaps, and 1500 / 11 =
    // 136.36 is cut to 136.
    EXPECT_EQ(bars[0]->spacing, 136);
    EXPECT_EQ(bars[0]->points.front().x, 50);
    EXPECT_EQ(bars[1]->name, L"TD1盖筋@200");
    const auto distribution = project.database().All<CTa_FB_GangJin>();
    ASSERT_EQ(distribution.size(), 1u);
    EXPECT_EQ(distribution[0]->name, L"TD1分布筋@250");
    // The leg spans the thickness of 120 less 15 at both faces, which is 90.
    EXPECT_EQ(distribution[0]->legLength, 120 - 2 * 15);
    EXPECT_GT(distribution[0]->lowerCount, 0);
    // One position list holds both layers, the lower first; lowerCount says where the upper layer
    // begins.
    EXPECT_GT(static_cast<int>(distribution[0]->positions.size()), distribution[0]->lowerCount);
    EXPECT_EQ(ids.size(), 3u);
}

// Equal added bars merge into one group of two spanning the width, while different ones become
// single bars at their own edge. The regular bottom group gives up one position for each edge
// taken, at the spacing it would have without them.
TEST(FamilyRebar, AddedBarsTakeTheEdgesInTheirOrder) {
    // The vectors run in parallel, one entry for each added bar entity expected; regularCount and
    // regularX describe the regular bottom group that follows them.
    struct Case {
        sys::GradeDiameter first, second;
        std::vector<std::wstring> names;
        std::vector<int> diameters, counts;
        std::vector<double> xs;
        int regularCount;
        double regularX;
    };
    // A default GradeDiameter stands for an edge without an added bar.
    const sys::GradeDiameter c14(3, 14), c16(3, 16), none;
    // With both edges taken the count is 10 - 2 + 2 = 10 and the first regular bar moves in by one
    // space, 50 + 136 = 186. With the second bar alone the far edge at 1550 is taken, so the count
    // is 11 and the start stays at 50.
    const Case cases[] = {
        {c14, c14, {L"TD1底加筋", L"TD1盖加筋"}, {14, 14}, {2, 2}, {50, 50}, 10, 186},
        {c14, c16, {L"TD1底加筋", L"TD1盖加筋", L"TD1底加筋", L"TD1盖加筋"}, {14, 14, 16, 16}, {1, 1, 1, 1},
         {50, 50, 1550, 1550}, 10, 186},
        {none, c16, {L"TD1底加筋", L"TD1盖加筋"}, {16, 16}, {1, 1}, {1550, 1550}, 11, 50},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        MirvaleData_TaA flight;
        flight.addedBar1 = c.first;
        flight.addedBar2 = c.second;
        std::vector<std::uint64_t> ids;
        flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, false, 9, &ids);
        const auto bars = Bars(project);
        // The two beyond the added bars are the regular bottom and top groups.
        ASSERT_EQ(bars.size(), c.names.size() + 2);
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(bars[i]->name, c.names[i]) << i;
            EXPECT_EQ(bars[i]->barSpec.DiameterInt(), c.diameters[i]) << i;
            EXPECT_EQ(bars[i]->count, c.counts[i]) << i;
            // A pair sits at 50 and 1550, hence the spacing of 1500; a single bar has no spacing
            // and carries 0.
            EXPECT_EQ(bars[i]->spacing, c.counts[i] == 2 ? 1500 : 0) << i;
            // Every point of a bar shares one x, since the bar lies in a plane across the width.
            for (const sys::Point3d& p : bars[i]->points) EXPECT_EQ(p.x, c.xs[i]) << i;
        }
        const CATLT_GangJin* regular = bars[c.names.size()];
        EXPECT_EQ(regular->name, L"TD1底筋@150");
        EXPECT_EQ(regular->count, c.regularCount);
        EXPECT_EQ(regular->points.front().x, c.regularX);
        EXPECT_EQ(regular->barSpec.DiameterInt(), 12);
    }
    // Hooked ends turn down 15 diameters of the added bar.
    testing::BarProject project;
    MirvaleData_TaA flight;
    flight.straightAnchor = false;
    flight.addedBar1 = c14;
    flight.addedBar2 = c16;
    // The id list is optional: with null the bars are still created. The two diameters differ, so
    // each edge has a bottom and a top bar, and indices 0 and 2 are the bottom bars.
    flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, false, 9, nullptr);
    const auto bars = Bars(project);
    // The drop from the last bend to the tip, which is the length of the hook's vertical leg.
    const auto leg = [](const CATLT_GangJin* bar) {
        return bar->points[bar->points.size() - 2].z - bar->points.back().z;
    };
    EXPECT_NEAR(leg(bars[0]), 15 * 14, 1e-9);
    EXPECT_NEAR(leg(bars[2]), 15 * 16, 1e-9);
}

TEST(FamilyRebar, NoSpacingOrTooNarrowAFlightLaysNothingOfItsKind) {
    {
        testing::BarProject project;
        MirvaleData_TaA flight;
        flight.addedBar1 = sys::GradeDiameter(3, 14);
        std::vector<std::uint64_t> ids;
        // At 99 the edge bars would cross, one at 50 and the other at 99 - 50 = 49. The whole call
        // then lays nothing, the added bars included.
        flight.GenerateRebar(&project.database(), 99, 200, 200, 100, true, 9, &ids);
        EXPECT_TRUE(ids.empty());
        EXPECT_TRUE(project.database().floor.entities.empty());
    }
    {
        testing::BarProject project;
        MirvaleData_TaA flight;
        // A spacing of zero switches off one kind of bar and leaves the rest: here the bottom and
        // distribution bars go while the top group is still laid.
        flight.bottomBar.Set(flight.bottomBar.Spec(), 0);
        flight.distributionBar.Set(flight.distributionBar.Spec(), 0);
        std::vector<std::uint64_t> ids;
        flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 9, &ids);
        const auto bars = Bars(project);
        ASSERT_EQ(bars.size(), 1u) << "only the top bars";
        EXPECT_EQ(bars[0]->name, L"TD1盖筋@200");
        EXPECT_TRUE(project.database().All<CTa_FB_GangJin>().empty());
    }
    {
        testing::BarProject project;
        MirvaleData_TaA flight;
        flight.height = 0;
        std::vector<std::uint64_t> ids;
        flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 9, &ids);
        EXPECT_TRUE(ids.empty()) << "no rise, no bars";
    }
}

// ATa has a continuous top bar, so it is reported in topBarsLow and topBarsHigh stays empty.
TEST(FamilyBars, ATasBarsStartAtTheLowEndFaceAndAnchorWithLae) {
    MirvaleData_TaA flight;
    FlightLayoutInputs in;
    in.highSupport = 1200; // wider than lae along the slope: the straight end
    in.landingThickness = 100;
    // Fifty diameters make 50 * 12 = 600 for the bottom bar, the lae used in the figures below.
    in.seismicAnchorage = [](const sys::GradeDiameter& bar) { return 50.0 * bar.DiameterInt(); };
    FlightBarLayout out;
    flight.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 1u);
    ASSERT_EQ(out.topBarsLow.size(), 1u);
    EXPECT_TRUE(out.topBarsHigh.empty());
    const auto& bottom = out.bottomBars[0];
    EXPECT_EQ(bottom[0].y, 0);
    // The bar starts level, 15 above the flat underside, and its second point at the same height
    // is where it turns up the slope.
    EXPECT_EQ(bottom[0].z, 15);
    EXPECT_NEAR(bottom[1].z, 15, 1e-9);
    // The straight end: up the slope to 15 below the top, then the rest of lae level.
    ASSERT_EQ(bottom.size(), 4u);
    // The upper bend lies 15 below the landing's top: 1600 - 15 = 1585.
    EXPECT_NEAR(bottom[2].z, 1585, 1e-9);
    EXPECT_EQ(bottom[3].z, bottom[2].z);
    // What is left is 600 - 545.6 = 54.4, laid as the whole number 54.
    EXPECT_EQ(bottom[3].y - bottom[2].y, 54) << "lae 600 less the 545.6 up the slope";
    EXPECT_GT(out.distributionCount, 0);

    // On a support of 200 the line would stay under the landing: hooked, straight or not.
    in.highSupport = 200;
    FlightBarLayout narrow;
    flight.LayoutRebar(in, &narrow);
    // The bend stands 150 into the support of 200. The flight still asks for the straight
    // anchorage here, so the support's width decides over the flag.
    EXPECT_EQ(narrow.bottomBars[0][2].y, 3080 + 150);
    flight.straightAnchor = false;
    FlightBarLayout hooked;
    flight.LayoutRebar(in, &hooked);
    const auto& h = hooked.bottomBars[0];
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[2].y, 3080 + 150);
    // The hook is 15 diameters of the bar: 15 * 12 = 180.
    EXPECT_NEAR(h[2].z - h[3].z, 180, 1e-9);
}

} // namespace
} // namespace mirvale

namespace mirvale {
namespace {

// BTb has its landing of 560 at the foot, so the slope begins at y = 560 and ends at 560 + 3080 =
// 3640. The landing's top bar is anchored with la, the bars at the upper support with lae.
TEST(FamilyBars, BTbsLandingBarsStartTwentyInsideAndTheSlopesAnchorWithLae) {
    MirvaleData_TbB flight;
    FlightLayoutInputs in;
    in.highSupport = 200;
    in.landingThickness = 100;
    in.anchorage = [](const sys::GradeDiameter& bar) { return 35.0 * bar.DiameterInt(); };
    in.seismicAnchorage = [](const sys::GradeDiameter& bar) { return 40.0 * bar.DiameterInt(); };
    FlightBarLayout out;
    flight.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 1u);
    ASSERT_EQ(out.topBarsLow.size(), 2u) << "the landing's top bar and the sloped one";
    EXPECT_TRUE(out.topBarsHigh.empty());
    const auto& bottom = out.bottomBars[0];
    EXPECT_EQ(bottom[0].y, 20);
    // The landing's underside is at -120, so the bar lies 15 above it at -105.
    EXPECT_EQ(bottom[0].z, 15 - 120);
    EXPECT_NEAR(bottom[1].z, -105, 1e-9);
    // Measured plumb, the sloped waist is deeper than a landing of the same thickness, so the two
    // lower bar lines meet only after the landing's end.
    EXPECT_GT(bottom[1].y, 560) << "the kink lies past the landing";
    const auto& landingTop = out.topBarsLow[0];
    EXPECT_EQ(landingTop[0].y, 20);
    EXPECT_EQ(landingTop[0].z, -15);
    // The e2 of 209 is what the bar has along the slope before it would leave the concrete's
    // depth; la is 35 * 10 = 350, so about 141 remains and needs a third point.
    EXPECT_EQ(landingTop.size(), 3u) << "la 350 is longer than e2 209";
    EXPECT_GT(out.distributionCount, 0);

    // la shorter than e2: the landing's top bar is one straight bar la beyond T1.
    in.anchorage = [](const sys::GradeDiameter&) { return 100.0; };
    FlightBarLayout shortLa;
    flight.LayoutRebar(in, &shortLa);
    ASSERT_EQ(shortLa.topBarsLow.size(), 2u);
    EXPECT_EQ(shortLa.topBarsLow[0].size(), 2u);

    // Bent at the upper support without the straight anchorage.
    flight.straightAnchor = false;
    FlightBarLayout bent;
    flight.LayoutRebar(in, &bent);
    const auto& b = bent.bottomBars[0];
    EXPECT_NEAR(b[b.size() - 2].z - b.back().z, 180, 1e-9);
    // The upper end is at 560 + 3080 = 3640, and the hook stands 150 into the support, at 3790.
    EXPECT_NEAR(b.back().y, 560 + 3080 + 150, 1e-9);
}

// CTa has its landing at the top, so the landing ends at 3080 + 560 = 3640 and the anchorage is
// measured from there rather than from the last step.
TEST(FamilyBars, CTasTopBarRunsOverTheLandingAndItsBottomBarsCrossAtTheSoffit) {
    MirvaleData_TaC flight;
    FlightLayoutInputs in;
    in.highSupport = 200;
    in.seismicAnchorage = [](const sys::GradeDiameter& bar) { return 40.0 * bar.DiameterInt(); };
    FlightBarLayout out;
    flight.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 2u) << "the waist's and the landing's";
    ASSERT_EQ(out.topBarsLow.size(), 1u);
    const auto& top = out.topBarsLow[0];
    ASSERT_EQ(top.size(), 4u) << "straight: lae beyond the landing end";
    // The top bar has a diameter of 10, so lae is 40 * 10 = 400 and the bar ends at 4040.
    EXPECT_EQ(top.back().y, 3640 + 400);
    // The landing's bottom bar goes 100 into the support, half of its width of 200.
    EXPECT_EQ(out.bottomBars[1].back().y, 3640 + 100);
    flight.straightAnchor = false;
    FlightBarLayout hooked;
    flight.LayoutRebar(in, &hooked);
    const auto& h = hooked.topBarsLow[0];
    ASSERT_EQ(h.size(), 5u);
    // Hooked, the bar stops 150 into the support and gains a fifth point for the leg, 15 * 10 =
    // 150 long.
    EXPECT_EQ(h[3].y, 3640 + 150);
    EXPECT_NEAR(h[3].z - h[4].z, 150, 1e-9) << "its own diameter";
    // lae not beyond s: the waist's bar stops on the slope, the landing's is straight.
    in.seismicAnchorage = [](const sys::GradeDiameter&) { return 100.0; };
    FlightBarLayout shortLae;
    flight.LayoutRebar(in, &shortLae);
    EXPECT_EQ(shortLae.bottomBars[0].size(), 3u);
    EXPECT_EQ(shortLae.bottomBars[1].size(), 2u);
}

// DTb has a landing at both ends: 560 + 3080 + 560 = 4200 is the far end that the upper bars are
// measured from.
TEST(FamilyBars, DTbsLandingTopBarLosesAnInclinedLegShorterThanTen) {
    MirvaleData_TbD flight;
    const double theta = std::atan((1600.0 / 12) / 280.0);
    // The length along the slope that rises by 90. With a tangent of 0.476 the sine is about 0.43,
    // which gives about 209.
    const double e2 = 90.0 / std::sin(theta);
    struct Case {
        double la;
        std::size_t points;
    };
    // The three lengths lie around e2: 5 beyond it leaves a leg too short to bend and it is
    // dropped, 40 beyond keeps the leg as a third point, and 40 short of it needs no leg at all.
    for (const Case c : {Case{e2 + 5, 2}, Case{e2 + 40, 3}, Case{e2 - 40, 2}}) {
        FlightLayoutInputs in;
        in.highSupport = 200;
        in.anchorage = [&](const sys::GradeDiameter&) { return c.la; };
        in.seismicAnchorage = [](const sys::GradeDiameter& bar) { return 40.0 * bar.DiameterInt(); };
        FlightBarLayout out;
        flight.LayoutRebar(in, &out);
        ASSERT_EQ(out.bottomBars.size(), 2u);
        ASSERT_EQ(out.topBarsLow.size(), 2u);
        EXPECT_EQ(out.topBarsLow[0].size(), c.points) << c.la - e2;
        // The sloped top bar runs on straight, lae of C10 beyond the upper end.
        EXPECT_NEAR(out.topBarsLow[1].back().y, 4200 + 400, 1e-3);
        EXPECT_NEAR(out.bottomBars[1].back().y, 4200 + 100, 1e-3);
        EXPECT_EQ(out.bottomBars[0][0].y, 20);
        EXPECT_GT(out.distributionCount, 0);
    }
    quicktest::StrokeSink render;
    MirvaleData_TbD one;
    one.stepCount = 1;
    // One step has no inner tread line, but the flight with landings also draws the line where
    // each landing meets the slope, at 560 and at 560 + 3080 = 3640. The value returned still
    // counts steps.
    EXPECT_EQ(one.DrawTreadLines(&render, {0, 0}, 1200), 1);
    ASSERT_EQ(render.strokes.size(), 2u) << "the two landing edges";
    EXPECT_DOUBLE_EQ(render.strokes[0].a.x, 560);
    EXPECT_DOUBLE_EQ(render.strokes[1].a.x, 560 + 3080);
}

// The outlines as polylines, and the tags of the texts drawn.
class OutlineSink final : public quicktest::StrokeSink {
public:
    std::vector<unsigned> polylines;
    // Collects the vertices of all polylines one after another; first[1] is an outline's second
    // point as long as a single polyline was drawn.
    std::vector<sys::Point2d> first;
    std::vector<std::intptr_t> tags;
    // Passes the call on after recording it, so that the strokes of the base class stay complete.
    void DrawBulgePolyline(const sys::PolyVertex* v, int count, double width, bool closed) override {
        polylines.push_back(count);
        for (int i = 0; i < count; ++i) first.push_back({v[i].point.x, v[i].point.y});
        StrokeSink::DrawBulgePolyline(v, count, width, closed);
    }
    void SetTextKey(std::uint64_t key) override {
        tags.push_back(key);
        StrokeSink::SetTextKey(key);
    }
};

// Each type is made through MakeFlight and drawn three times: forwards, mirrored, and without a
// rise. The tags show which landing dimensions were written, and in what order.
TEST(FamilyDrawing, SectionOutlinesAndLandingDimensions) {
    struct Case {
        int code;
        unsigned points;
        std::vector<std::intptr_t> tags;
        sys::Point2d second; // the outline's second point, origin at 0 and direction +1
    };
    const double theta = std::atan((1600.0 / 12) / 280.0);
    // The plumb depth of the 120 thick slope, about 132.9.
    const double waist = 120 / std::cos(theta);
    // Where ATa's sloped soffit comes down to z 0. At y 3080 it is at 11 * 133.33 - 132.9 =
    // 1333.8; divided by the tangent 0.476 that is 2800.9 back along the run, which leaves about
    // 279.1.
    const double kAta = 3080 - (1600.0 / 12 * 11 - waist) / std::tan(theta);
    const Case cases[] = {
        {21, 25, {}, {kAta, 0}},
        {22, 28, {0x1000010}, {3080, 1600}},
        {23, 27, {0x1000011}, {0, 0}},
        {24, 30, {0x1000012, 0x1000013}, {4200, 1480}},
        {4, 30, {0x100000D, 0x100000E}, {4200, 1480}},
    };
    // The second point tells the outlines apart where the count does not: codes 24 and 4 both have
    // 30 points, and differ in their tags alone. The height 1480 is the rise of 1600 less 120.
    for (const Case& c : cases) {
        const auto flight = MakeFlight(c.code);
        OutlineSink sink;
        flight->DrawProfile(&sink, 5, {0, 0}, 100, 1);
        ASSERT_EQ(sink.polylines.size(), 1u) << c.code;
        EXPECT_EQ(sink.polylines[0], c.points) << c.code;
        EXPECT_NEAR(sink.first[1].x, c.second.x, 1e-3) << c.code;
        EXPECT_NEAR(sink.first[1].y, c.second.y, 1e-3) << c.code;
        EXPECT_EQ(sink.tags, c.tags) << c.code;
        // Mirrored, the outline runs the other way from the origin.
        OutlineSink back;
        flight->DrawProfile(&back, 5, {0, 0}, 100, -1);
        // Only x changes its sign; the heights are the same in both directions.
        EXPECT_NEAR(back.first[1].x, -c.second.x, 1e-3) << c.code;
        // Without a rise no outline, the dimensions still.
        flight->height = 0;
        OutlineSink flat;
        flight->DrawProfile(&flat, 5, {0, 0}, 100, 1);
        EXPECT_TRUE(flat.polylines.empty()) << c.code;
        EXPECT_EQ(flat.tags, c.tags) << c.code;
    }
}

// ET has two climbing parts with a landing between them, and its outline is one polyline through
// both.
TEST(FamilyDrawing, ETsOutlineClimbsBothPartsOverTheMiddleLanding) {
    MirvaleData_ET et;
    OutlineSink sink;
    et.DrawProfile(&sink, 5, {0, 0}, 100, 1);
    ASSERT_EQ(sink.polylines.size(), 1u);
    // Two points for each of the 10 and 9 steps and six for the rest: 2 * 19 + 6 = 44.
    EXPECT_EQ(sink.polylines[0], 2u * (10 + 9) + 6);
    EXPECT_TRUE(sink.tags.empty()) << "no dimension";
    EXPECT_NEAR(sink.first[1].y, 1600 - 120, 1e-9) << "the landing's soffit";
    // A missing rise in the upper part alone is enough to drop the whole outline, the lower part
    // included.
    et.upperHeight = 0;
    OutlineSink none;
    et.DrawProfile(&none, 5, {0, 0}, 100, 1);
    EXPECT_TRUE(none.polylines.empty());
}

// The faces as they arrive, with their flags.
class FlightFamilyRebarFaceSink final : public drawtest::RecordingSink {
public:
    // Grows together with flags, so the same index gives a face and the flags it was drawn under.
    std::vector<std::vector<sys::Point3d>> faces;
    std::vector<std::uint64_t> flags;
    std::uint64_t lastFlags = 0;
    // Holds for all polygons that follow until it is set again.
    void SetFaceFlags(std::uint64_t f) override { lastFlags = f; }
    void DrawPolygon(const sys::Point3d* p, int n) override {
        faces.emplace_back(p, p + n);
        flags.push_back(lastFlags);
    }
};

// In each solid the 22 step faces come first, at indices 0 to 21, and the two sides last, so
// back() is a side. A side has as many points as the section outline of its type: 25 for ATa, 27
// for BTb, 30 for DTb and 28 for CTa.
TEST(FamilyDrawing, TheFamilysSolidsTakeTheirTreadHeightsFromTheRisers) {
    MirvaleData_TaA ata;
    // Differs from the even share of 1600 / 12 = 133.33, so the check on the first face shows that
    // the given riser is used.
    ata.firstRiser = 150;
    FlightFamilyRebarFaceSink faces;
    ata.DrawSolid(&faces, 1200, false);
    ASSERT_EQ(faces.faces.size(), 2u * 11 + 5);
    EXPECT_EQ(faces.faces[0][2].z, 150) << "the first riser as given";
    // Index 22 is the first face after the steps.
    EXPECT_EQ(faces.flags[22], 1u) << "the flat underside";
    EXPECT_EQ(faces.faces[22][1].z, 0);
    EXPECT_EQ(faces.flags.back(), 129u);
    EXPECT_EQ(faces.faces.back().size(), 2u * 11 + 3);
    drawtest::RecordingSink edges;
    ata.DrawEdges(&edges, 1200);
    EXPECT_EQ(edges.lines.size(), 7u * 11 + 8);

    MirvaleData_TbB btb;
    FlightFamilyRebarFaceSink bFaces;
    btb.DrawSolid(&bFaces, 1200, true);
    // Two more faces than ATa, for 29 in all; drawing it mirrored does not change the number.
    ASSERT_EQ(bFaces.faces.size(), 2u * 11 + 7);
    EXPECT_EQ(bFaces.flags.back(), 0x81u);
    EXPECT_EQ(bFaces.faces.back().size(), 2u * 11 + 5);
    drawtest::RecordingSink bEdges;
    btb.DrawEdges(&bEdges, 1200);
    EXPECT_EQ(bEdges.lines.size(), 7u * 11 + 7 + 3 + 4);
    // Without a rise: the steps, the landing's top and the two end faces.
    btb.height = 0;
    FlightFamilyRebarFaceSink flat;
    btb.DrawSolid(&flat, 1200, false);
    // The faces fall from 29 to 25: those that depend on the slope are left out, while the steps
    // are still drawn even though the height is zero.
    EXPECT_EQ(flat.faces.size(), 2u * 11 + 3);

    MirvaleData_TbD dtb;
    FlightFamilyRebarFaceSink dFaces;
    dtb.DrawSolid(&dFaces, 1200, false);
    // With a landing at each end there are 22 + 10 = 32 faces; the sides are 30 and 31, which puts
    // the upper landing's bottom at 29, just before them.
    ASSERT_EQ(dFaces.faces.size(), 2u * 11 + 10);
    EXPECT_EQ(dFaces.faces.back().size(), 2u * 12 + 6);
    EXPECT_EQ(dFaces.flags.back(), 0x81u);
    EXPECT_NEAR(dFaces.faces[29][0].y, 4200, 1e-3) << "the upper landing's bottom from its far end";
    // The steps start at the lower landing's end, 560, and tread 3080 / 11 = 280 each: the first
    // riser stands at y = 560, the last tread's far edge at 560 + 11 * 280 = 3640.
    EXPECT_EQ(dFaces.faces[0][0].y, 560);
    EXPECT_EQ(dFaces.faces[21][2].y, 3640);
    drawtest::RecordingSink dEdges;
    dtb.DrawEdges(&dEdges, 1200);
    EXPECT_EQ(dEdges.lines.size(), 7u * 11 + 9 + 7 + 6);

    MirvaleData_TaC cta;
    FlightFamilyRebarFaceSink cFaces;
    cta.DrawSolid(&cFaces, 1200, false);
    ASSERT_EQ(cFaces.faces.size(), 2u * 11 + 8);
    EXPECT_EQ(cFaces.faces.back().size(), 2u * 11 + 6);
    EXPECT_EQ(cFaces.flags.back(), 129u);
    // Type matters here: ATa's flat underside above carries flag 1, CTa's carries 2.
    EXPECT_EQ(cFaces.flags[25], 2u) << "CTa's flat underside takes the soffit flag";
    drawtest::RecordingSink cEdges;
    cta.DrawEdges(&cEdges, 1200);
    EXPECT_EQ(cEdges.lines.size(), 7u * 11 + 9 + 8);
}

// Rise, steps and run are zeroed one at a time, each on a new flight, for all four types. Any one
// of them alone must leave the layout empty.
TEST(FamilyBars, AFlightWithoutRiseOrTreadsLaysNoBars) {
    for (int code : {21, 22, 23, 24}) {
        for (int variant = 0; variant < 3; ++variant) {
            auto flight = MakeFlight(code);
            if (variant == 0) flight->height = 0;
            if (variant == 1) flight->stepCount = 0;
            if (variant == 2) flight->length = 0;
            FlightBarLayout out;
            // The inputs stay at their defaults and the test supplies no anchorage, so the empty
            // result comes from the flight's geometry.
            flight->LayoutRebar(FlightLayoutInputs{}, &out);
            EXPECT_TRUE(out.bottomBars.empty()) << code << "/" << variant;
            EXPECT_TRUE(out.topBarsLow.empty() && out.distributionPositions.empty()) << code << "/" << variant;
        }
    }
    // Nor does it create any bar entity.
    testing::BarProject project;
    MirvaleData_TbB flat;
    flat.height = 0;
    std::vector<std::uint64_t> ids;
    flat.GenerateRebar(&project.database(), 1200, 200, 200, 100, true, 9, &ids);
    EXPECT_TRUE(ids.empty());
}

// Figures replace the single legged distribution set by one CTc_FB_GangJin for each figure; the
// two longitudinal groups are not affected.
TEST(FamilyRebar, ASectionWithFiguresGetsOneSetAlongEachInsteadOfTheLeggedSet) {
    testing::BarProject project;
    MirvaleData_TaA flight;
    DefaultFigures(flight.TypeCode(), flight.thickness, 1600, flight.section.figures);
    ASSERT_FALSE(flight.section.figures.empty());
    // Changed on the last figure alone, so the check further down shows that a hook setting
    // travels with its own figure.
    flight.section.figures.back().endHook = 3;
    std::vector<std::uint64_t> ids;
    flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 9, &ids);
    EXPECT_TRUE(project.database().All<CTa_FB_GangJin>().empty());
    const auto sets = project.database().All<CTc_FB_GangJin>();
    ASSERT_EQ(sets.size(), flight.section.figures.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sets[i]->name, L"TD1分布筋@250");
        // The owner is the 9 handed to GenerateRebar.
        EXPECT_EQ(sets[i]->OwnerId(), 9u);
        ASSERT_EQ(sets[i]->shapes.size(), 1u);
        // The shape follows the figure's path point for point.
        EXPECT_EQ(sets[i]->shapes[0].size(), flight.section.figures[i].path.size());
        EXPECT_EQ(sets[i]->positions.size(), sets[0]->positions.size()) << "the same bottom layer for each";
        EXPECT_FALSE(sets[i]->positions.empty());
    }
    EXPECT_EQ(sets.back()->endHook, 3);
    EXPECT_EQ(ids.size(), 2u + sets.size()) << "the two groups and one set a figure";

    // Without figures the legged set holds both layers; the figures take its lower ones.
    testing::BarProject plain;
    // The same flight without figures, in a database of its own, serves as the reference for the
    // positions.
    MirvaleData_TaA without;
    without.GenerateRebar(&plain.database(), 1600, 200, 200, 100, true, 9, nullptr);
    const auto legged = plain.database().All<CTa_FB_GangJin>();
    ASSERT_EQ(legged.size(), 1u);
    // Makes sure that the legged set really has an upper layer; without one, the comparison with
    // lowerCount could not tell one layer from both.
    ASSERT_LT(legged[0]->lowerCount, static_cast<int>(legged[0]->positions.size()));
    EXPECT_EQ(sets[0]->positions.size(), static_cast<std::size_t>(legged[0]->lowerCount));
    EXPECT_EQ(sets[0]->positions.front().x, legged[0]->positions.front().x);
}

// The foot of a sloped top bar from the kink T1 = (1000, 0) on the slope u = (0.8, 0.6), e2 = 100
// of it below the kink: R = T1 - 100 u = (920, -60), and e = la - e2 is what is left of la.
TEST(FamilyBars, TheSlopedBarsFootRunsLevelBackOrMovesUpTheSlope) {
    using flightframe::SlopedBarFoot;
    // A unit vector, as 0.64 + 0.36 = 1, so lengths along the slope convert without rounding
    // trouble: 100 along it is 80 in y and 60 in z.
    const sys::Point2d u{0.8, 0.6};
    struct Case {
        const char* what;
        sys::Point2d t1;
        double la;
        std::vector<sys::Point2d> points; // (y, z) of the bar plane
    };
    // The rest e decides the branch: above 10 it becomes a level run back from R, between 0 and 10
    // it is dropped, and below 0 the foot moves up the slope by the shortfall. The limit of y = 20
    // is applied in either branch; in the last case it shortens the run to nothing, yet both
    // points stay.
    const Case cases[] = {
        // e = 200: a level run back 200 from R.
        {"level run", {1000, 0}, 300, {{720, -60}, {920, -60}}},
        // e = 50: a level run back 50.
        {"short run", {1000, 0}, 150, {{870, -60}, {920, -60}}},
        // e = 5: no run of 10 or less, the foot is R.
        {"short rest", {1000, 0}, 105, {{920, -60}}},
        // e = -50: R + 50 u = (960, -30).
        {"up the slope", {1000, 0}, 50, {{960, -30}}},
        // T1 = (50, 0): R = (-30, -60), + 50 u = (10, -30), then (20 - 10) / 0.8 = 12.5 more
        // up the slope: (20, -22.5).
        {"kept twenty in", {50, 0}, 50, {{20, -22.5}}},
        // T1 = (100, 0): R = (20, -60); the run back 200 stops at 20.
        {"run kept twenty in", {100, 0}, 300, {{20, -60}, {20, -60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 100 is e2 and the closing 0.8 repeats the slope's cosine, the y part of u. The bar
        // is listed from its lowest end, so the run's far point comes before the foot on the
        // slope.
        const std::vector<sys::Point3d> bar = SlopedBarFoot(c.t1, 100, c.la, u, 0.8);
        ASSERT_EQ(bar.size(), c.points.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            EXPECT_EQ(bar[i].x, 50) << "the bar plane";
            // The table is flat, so its x is the bar's y and its y the bar's z.
            EXPECT_NEAR(bar[i].y, c.points[i].x, 1e-9) << i;
            EXPECT_NEAR(bar[i].z, c.points[i].y, 1e-9) << i;
        }
    }
}

} // namespace
} // namespace mirvale
