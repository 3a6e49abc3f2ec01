// A platform slab's notation in its five forms, and the meshes the slab lays from it: bars
// spread over the slab at their spacing with one more near a far edge, reaching into the
// stair beams around it, alternating diameters as two interleaved sets.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/support_plan_index.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "plugins/mirvale/staircalc/slab_notation.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace mirvale {
namespace {

// Turns a parsed spec back into notation text, so the tests compare and print readable strings
// such as C8@200. The zeroed buffer has the capacity that the spec type itself declares for
// Format.
std::wstring Text(const sys::RebarAltSpacingSpec& spec) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// Where a layer gives one spec, it serves both X and Y; where it gives two, the first is X and the
// second Y. The notation with no B line at all puts its first spec, C8@200, in all four
// directions, and its C10@150 reaches none of them.
TEST(SlabNotation, TheFirstOfFiveFormsThatMatchesFillsTheFourDirections) {
    struct Case {
        const wchar_t* notation;
        const wchar_t *topX, *topY, *bottomX, *bottomY;
    };
    const Case cases[] = {
        {L"T:C8@200\nB:C8@200", L"C8@200", L"C8@200", L"C8@200", L"C8@200"},
        {L"T:C8@200;C10@150\nB:C8@200", L"C8@200", L"C10@150", L"C8@200", L"C8@200"},
        {L"T:C8@200\nB:C10@150", L"C8@200", L"C8@200", L"C10@150", L"C10@150"},
        {L"T:C8@200 C10@150", L"C8@200", L"C8@200", L"C8@200", L"C8@200"},
        {L"T:C8@200;C10@150\nB:C12@100;C10@200", L"C8@200", L"C10@150", L"C12@100", L"C10@200"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so a direction the parser left unset cannot pass on the
        // value of the case before.
        SlabBars bars;
        ASSERT_TRUE(ParseSlabNotation(c.notation, bars)) << c.notation;
        EXPECT_EQ(Text(bars.topX), c.topX) << c.notation;
        EXPECT_EQ(Text(bars.topY), c.topY) << c.notation;
        EXPECT_EQ(Text(bars.bottomX), c.bottomX) << c.notation;
        EXPECT_EQ(Text(bars.bottomY), c.bottomY) << c.notation;
    }
    // Bottom bars alone match none of the forms: the parser reports failure through its return
    // value.
    SlabBars none;
    EXPECT_FALSE(ParseSlabNotation(L"B:C8@200", none));
}

// The positions across their run of the bars of one named set.
std::vector<double> Positions(const testing::BarDatabase& database, const std::wstring& name, bool alongX,
                              int diameter = 0) {
    std::vector<double> out;
    // An entity holds many bars, its points stored in pairs of start and end, so a step of 2 takes
    // each bar's start. Bars along X are told apart by y and bars along Y by x. A diameter of 0
    // takes bars of every diameter.
    for (const CTiBan_ZJ* bar : database.All<CTiBan_ZJ>()) {
        if (bar->name != name || (diameter != 0 && bar->barSpec.DiameterInt() != diameter)) continue;
        for (std::size_t k = 0; k < bar->points.size(); k += 2) out.push_back(alongX ? bar->points[k].y : bar->points[k].x);
    }
    // Sorted so that the expected lists do not depend on the order in which the bars were laid,
    // such as the extra bar near the far edge.
    std::sort(out.begin(), out.end());
    return out;
}

// The first bar lies 50 inside the near edge, and the regular run has n = int((depth - 100) / 200
// + 1) bars. At 1200, n = 6 ends at 1050 and the rest is 100 / 200 = 0.5, so nothing is added. At
// 1250 the rest is 0.75 and one more goes to 1250 - 50 = 1200. At 1300, n = 7 reaches 1250 with no
// rest.
TEST(PlatformRebar, BarsSpreadOverTheDepthWithOneMoreWhenTheRestIsOverHalf) {
    struct Case {
        int depth;
        std::vector<double> positions;
    };
    const Case cases[] = {
        {1200, {50, 250, 450, 650, 850, 1050}},
        {1250, {50, 250, 450, 650, 850, 1050, 1200}},
        {1300, {50, 250, 450, 650, 850, 1050, 1250}},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        PingTaiBanData slab;
        slab.width = c.depth;
        std::vector<std::uint64_t> ids;
        slab.GenerateRebar(&project.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &ids);
        EXPECT_EQ(Positions(project.database(), L"TB1板底筋X@200", true), c.positions) << c.depth;
        EXPECT_EQ(Positions(project.database(), L"TB1板面筋X@200", true), c.positions) << c.depth;
        // Y bars spread over the 2700 length, so their count is the same at every depth: int(2600
        // / 200 + 1) = 14, the last at 2650 with no rest.
        EXPECT_EQ(Positions(project.database(), L"TB1板底筋Y@200", false).size(), 14u);
        // One id for each of the four sets: bottom and top, along X and along Y.
        EXPECT_EQ(ids.size(), 4u) << "equal bars of a set are one entity";
    }
}

// A landing narrower than the first bar's reach: no bar in the regular run, and the one
// 50 short of the far edge wherever the rest is over half a spacing.
TEST(PlatformRebar, ANarrowLandingStillGetsTheBarShortOfItsFarEdge) {
    struct Case {
        const wchar_t* notation;
        int depth;
        // 0 checks all the bars under the name; 10 or 8 picks one of the two interleaved sets,
        // which share that name.
        int diameter;
        const wchar_t* name;
        std::vector<double> positions;
    };
    const Case cases[] = {
        // n = int((90 - 100) / 200 + 1) = 0; (90 - 100 + 200) / 200 = 0.95 > 0.5: one at 90 - 50.
        {L"T:C8@200\nB:C8@200", 90, 0, L"TB1板底筋X@200", {40}},
        // (0 - 100 + 200) / 200 = 0.5, not over half: none.
        {L"T:C8@200\nB:C8@200", 0, 0, L"TB1板底筋X@200", {}},
        // C10/8@200 at 400. C10 from 50: n = int(180 / 400 + 1) = 1, 180 / 400 = 0.45: only 50.
        {L"T:C8@200\nB:C10/8@200", 280, 10, L"TB1板底筋X@200", {50}},
        // C8 from 250: n = int((280 - 300) / 400 + 1) = 0; (-20 + 400) / 400 = 0.95: one at 230,
        // as the single C8@200 lays it (50 and 230).
        {L"T:C8@200\nB:C10/8@200", 280, 8, L"TB1板底筋X@200", {230}},
        {L"T:C8@200\nB:C8@200", 280, 0, L"TB1板底筋X@200", {50, 230}},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        PingTaiBanData slab;
        slab.width = c.depth;
        slab.notation = c.notation;
        std::vector<std::uint64_t> ids;
        slab.GenerateRebar(&project.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &ids);
        EXPECT_EQ(Positions(project.database(), c.name, true, c.diameter), c.positions)
            << c.notation << " " << c.depth << " d" << c.diameter;
    }
}

// The last of the four widths, TL4 at the x = 0 edge, is 0 here, so one call shows both a
// supported end and a free end of the same bar.
TEST(PlatformRebar, BottomBarsEnterTheBeamsByHalfTopBarsToTheirCover) {
    testing::BarProject project;
    PingTaiBanData slab;
    slab.width = 1200;
    std::vector<std::uint64_t> ids;
    // An offset in all three axes, so a point left in the slab's own coordinates would fail the
    // checks below.
    const sys::Matrix44 m = sys::Matrix44::Translation(1000, 2000, 2900);
    slab.GenerateRebar(&project.database(), m, 2700, 200, 200, 200, 0, 77, &ids);
    const auto bars = project.database().All<CTiBan_ZJ>();
    // Stops the test here if a set is missing, since the lines below index into the list. They
    // also rely on the order of laying: bottom X first and top X third.
    ASSERT_EQ(bars.size(), 4u);
    const CTiBan_ZJ& bottomX = *bars[0];
    EXPECT_EQ(bottomX.name, L"TB1板底筋X@200");
    EXPECT_EQ(bottomX.points[0], (sys::Point3d{1000 + 25, 2050, 2900 + 15})) << "no TL4: 25 inside the edge";
    EXPECT_EQ(bottomX.points[1], (sys::Point3d{1000 + 2700 + 100, 2050, 2915})) << "half of TL2";
    // Bottom bars run straight, without the legs that the top bars turn down at their ends.
    EXPECT_EQ(bottomX.startLeg, 0);
    const CTiBan_ZJ& topX = *bars[2];
    EXPECT_EQ(topX.name, L"TB1板面筋X@200");
    EXPECT_EQ(topX.points[0], (sys::Point3d{1000 + 25, 2050, 2900 + 85})) << "no TL4: its cover inside";
    EXPECT_EQ(topX.points[1], (sys::Point3d{1000 + 2700 + 175, 2050, 2985})) << "TL2 less its cover";
    // 15 × 8 = 120 for the C8 bar, at the free end as well as at the end in TL2.
    EXPECT_EQ(topX.startLeg, 120) << "15d down";
    EXPECT_EQ(topX.endLeg, 120);
}

// With C10/8@250 each diameter repeats every 500, and the second set starts one written spacing
// after the first, at 50 + 250 = 300.
TEST(PlatformRebar, AlternatingDiametersLayTwoSetsAtTwiceTheSpacing) {
    testing::BarProject project;
    PingTaiBanData slab;
    slab.width = 1200;
    slab.notation = L"T:C8@200\nB:C10/8@250";
    std::vector<std::uint64_t> ids;
    slab.GenerateRebar(&project.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &ids);
    // C10 from 50 at 500; C8 from 300 at 500, and one more 50 short of the far edge where the
    // rest is over half the doubled spacing. Both keep the spacing written in their names.
    EXPECT_EQ(Positions(project.database(), L"TB1板底筋X@250", true, 10), (std::vector<double>{50, 550, 1050}));
    // From 300 the run has int((1200 - 350) / 500 + 1) = 2 bars, at 300 and 800. The rest is (850
    // - 500) / 500 = 0.7, over half, so one more lies at 1200 - 50 = 1150. For C10 the rest is
    // only 0.2.
    EXPECT_EQ(Positions(project.database(), L"TB1板底筋X@250", true, 8), (std::vector<double>{300, 800, 1150}));
    EXPECT_EQ(Positions(project.database(), L"TB1板底筋Y@250", false, 10),
              (std::vector<double>{50, 550, 1050, 1550, 2050, 2550}));
    // The same rule over 2700: int(2350 / 500 + 1) = 5 bars up to 2300, a rest of 0.7, and the
    // extra bar at 2650.
    EXPECT_EQ(Positions(project.database(), L"TB1板底筋Y@250", false, 8),
              (std::vector<double>{300, 800, 1300, 1800, 2300, 2650}));
    EXPECT_EQ(Positions(project.database(), L"TB1板面筋X@200", true).size(), 6u) << "a single top spec: one set";

    // Both calls share one id list, so an id added by either would make the final check fail.
    testing::BarProject nothing;
    PingTaiBanData flat;
    flat.width = 1200;
    flat.slabThickness = 0;
    std::vector<std::uint64_t> none;
    flat.GenerateRebar(&nothing.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &none);
    // The thickness is restored so that the notation alone is what keeps the second call from
    // laying bars.
    flat.slabThickness = 100;
    flat.notation = L"T:\nB:";
    flat.GenerateRebar(&nothing.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &none);
    EXPECT_TRUE(none.empty()) << "no thickness; specs without a spacing";
}

// A wall of another module under the landing's far edge: x -100 to 2800, y 1200 to 1500, from
// the floor's bottom to 3000.
class Wall final : public sys::HandledObject {
public:
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    // The key decides what type out must point to: two 32-bit integers for the levels, top first,
    // a plan box for 2, and a list of closed outlines for 4. A mismatch would write through the
    // wrong type, so caller and key must agree.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1:
            static_cast<std::int32_t*>(out)[0] = 3000;
            static_cast<std::int32_t*>(out)[1] = 0;
            return true;
        case 2:
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({-100, 1200}, {2800, 1500});
            return true;
        case 4:
            *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {
                {{{-100, 1200}, 0}, {{2800, 1200}, 0}, {{2800, 1500}, 0}, {{-100, 1500}, 0}}};
            return true;
        // Any other key is reported as unanswered and out is left untouched.
        default:
            return false;
        }
    }

private:
    sys::ClassDescriptor desc_{"CQiangGouJian", &sys::HandledObject::ClassDesc, nullptr};
};

TEST(PlatformRebar, BarsEnterTheWallThatCarriesTheFarEdge) {
    testing::BarProject project;
    Wall wall;
    // The wall needs both entries: the map resolves handle 91 to the object, and the floor's list
    // makes the handle part of the floor. The map holds a plain pointer, so the wall must live
    // through the call.
    project.database().others = {{91, &wall}};
    project.database().floor.entities = {91};
    PingTaiBanData slab;
    slab.width = 1200;
    std::vector<std::uint64_t> ids;
    slab.GenerateRebar(&project.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &ids);
    // Starting from 0 means that a missing or renamed set fails the checks below, as none of the
    // expected values is 0.
    double bottomEnd = 0, topEnd = 0, bottomStart = 0;
    for (const CTiBan_ZJ* bar : project.database().All<CTiBan_ZJ>()) {
        if (bar->name == L"TB1板底筋Y@200") {
            bottomStart = bar->points[0].y;
            bottomEnd = bar->points[1].y;
        }
        if (bar->name == L"TB1板面筋Y@200") topEnd = bar->points[1].y;
    }
    // The beam width of 200 passed for this edge would give only 1300, so 1350 shows that the wall
    // has replaced it.
    EXPECT_NEAR(bottomEnd, 1200 + 150, 1e-6) << "half the wall's 300 past the edge";
    EXPECT_NEAR(topEnd, 1500 - 25, 1e-6) << "to the wall's far face less 25";
    EXPECT_NEAR(bottomStart, -100, 1e-6) << "the near edge keeps half of TL1";
}

// A wall of another module over a plan box, its levels from the floor's bottom.
class BoxWall final : public sys::HandledObject {
public:
    // With answersBox false the wall refuses its plan box but still gives its levels and outline,
    // so its extent can be had only from the outline.
    BoxWall(sys::Bound2d box, int top, bool answersBox) : box_(box), top_(top), answersBox_(answersBox) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1:
            static_cast<std::int32_t*>(out)[0] = top_;
            static_cast<std::int32_t*>(out)[1] = 0;
            return true;
        case 2:
            if (!answersBox_) return false;
            *static_cast<sys::Bound2d*>(out) = box_;
            return true;
        case 4:
            *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {
                {{{box_.min.x, box_.min.y}, 0}, {{box_.max.x, box_.min.y}, 0}, {{box_.max.x, box_.max.y}, 0},
                 {{box_.min.x, box_.max.y}, 0}}};
            return true;
        default:
            return false;
        }
    }

private:
    sys::ClassDescriptor desc_{"CQiangGouJian", &sys::HandledObject::ClassDesc, nullptr};
    sys::Bound2d box_;
    int top_;
    bool answersBox_;
};

// The bars of a landing among walls that touch it, stop 10 mm short of it or lie away from it,
// laid by a walk of the floor (stamp 0) or through the plan index of a run.
std::vector<std::vector<sys::Point3d>> LandingBarsAmongWalls(int stamp, std::uint32_t seed) {
    testing::BarProject project;
    std::vector<std::unique_ptr<BoxWall>> walls;
    // A small generator driven by the seed alone, so the walk and the indexed run get the same
    // walls. Unsigned arithmetic wraps without harm, and the shift drops the low bits, which
    // repeat soonest.
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 40; ++i) {
        // Corners fall on a grid of 100, and about a third of the walls shift by 9.5 in y. One
        // starting at 1209.5 then stands 9.5 off the far edge at 1200, just within the 10 mm gap.
        const double x = 100.0 * next(50) - 1500, y = 100.0 * next(40) - 1500 + (next(3) == 0 ? 9.5 : 0);
        const sys::Bound2d box({x, y}, {x + 100 + 100.0 * next(30), y + 100 + 100.0 * next(20)});
        // About one wall in four reaches only to level 100, the others to 3000, so levels matter
        // as well as plan position. Wall 7 gives no plan box, a case the index has to handle just
        // as the walk does.
        walls.push_back(std::make_unique<BoxWall>(box, next(4) == 0 ? 100 : 3000, i != 7));
        project.database().others[200 + static_cast<std::uint64_t>(i)] = walls.back().get();
        project.database().floor.entities.push_back(200 + static_cast<std::uint64_t>(i));
    }
    PingTaiBanData slab;
    slab.width = 1200;
    std::vector<std::uint64_t> ids;
    {
        // The inner block ends the indexed run as soon as the bars are laid.
        const ScopedSupportIndex run(stamp);
        slab.GenerateRebar(&project.database(), sys::Matrix44(), 2700, 200, 200, 200, 200, 77, &ids);
    }
    // Every seed reuses stamp 31 with other walls, so the index is cleared before this call's
    // walls are destroyed and the next seed begins.
    ClearSupportIndex();
    std::vector<std::vector<sys::Point3d>> out;
    // The points are copied out because the database and its bars end with this function.
    for (const CTiBan_ZJ* bar : project.database().All<CTiBan_ZJ>()) out.push_back(bar->points);
    return out;
}

TEST(PlatformRebar, ThePlanIndexOfARunFindsTheSupportsTheWalkFinds) {
    int differing = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const auto walked = LandingBarsAmongWalls(0, seed);
        ASSERT_FALSE(walked.empty());
        // Compared exactly, with no tolerance: both ways must find the same supports and so lay
        // identical points in the same order.
        EXPECT_EQ(LandingBarsAmongWalls(31, seed), walked) << "seed " << seed;
        // Counts the seeds whose bars differ from those among another set of walls. If walls had
        // no effect on the bars, the equality above would hold whatever the index found.
        differing += walked != LandingBarsAmongWalls(0, 1000 + seed) ? 1 : 0;
    }
    EXPECT_GT(differing, 20) << "the walls must move the bars' ends";
}

} // namespace
} // namespace mirvale
