// Ties thinned against the top and bottom faces and the openings, the elevation of a face,
// and the bars around an opening.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/opening_bar_layout.h"
#include "plugins/durvane/wallcalc/tie_bar_clipping.h"
#include "plugins/durvane/wallcalc/tie_bar_generation.h"
#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {
namespace {

using testing::WallHost;

// Both edges at the second corner have no height difference, so ElevationInFace answers exactly
// `mark` at any point inside.
QiangBarPath FlatFace(double x0, double y0, double x1, double y1, int mark) {
    return {QiangBarVertex(x0, y0, mark), QiangBarVertex(x1, y0, mark), QiangBarVertex(x1, y1, mark),
            QiangBarVertex(x0, y1, mark)};
}

// One straight wall, 3000 long, with one segment and one tie row, so that path leg, segment and
// row share index 0 as ClipTieBars pairs them. Length and row are filled in by hand because
// clipping expects a finished layout.
class TieClipping : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        wall.SetBlockHandle(WallHost::kFloor);
        wall.thickness = 200;
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
        wall.segments.resize(1);
        ties.length = 150;
        // Direction (1, 0) and origin (0, -100): a tie at x = 500 with length 150 is looked up in
        // the faces at (490, -65) and then at (490, 85).
        ties.rows.push_back(QiangTieRow{{1, 0}, {0, -100}, {}});
    }
    // A position holds the distance along the row in x and the height in y. The reference lets a
    // test both set the ties and read what clipping left.
    std::vector<sys::Point2d>& Positions() { return ties.rows[0].positions; }
    WallHost host;
    CQiangGouJian wall;
    CQiang_LaGou ties;
};

TEST_F(TieClipping, TiesAboveTheTopFaceGoAndTiesOnTheBottomFaceMoveToTheDowelBar) {
    // Against the top at 3000 the limit is 3000.01, which 3000.02 exceeds. Against the bottom at
    // 0, heights from 9.99 up stay, 5 moves to the dowel bar and -1 goes altogether; 9.995 shows
    // that the band ends just short of 10.
    Positions() = {{500, 3000.01}, {800, 3000.02}, {1100, 5}, {1400, 10}, {1700, -1}, {2000, 1500}, {2300, 9.995}};
    const WallProfileList top = {{FlatFace(-100, -300, 3100, 300, 3000)}};
    const WallProfileList bottom = {{FlatFace(-100, -300, 3100, 300, 0)}};
    std::unique_ptr<CQiang_LaGou> dowels = ClipTieBars(wall, ties, top, bottom);
    EXPECT_EQ(Positions(), (std::vector<sys::Point2d>{{500, 3000.01}, {1400, 10}, {2000, 1500}, {2300, 9.995}}));
    ASSERT_NE(dowels, nullptr);
    EXPECT_TRUE(dowels->isDowel);
    ASSERT_EQ(dowels->rows.size(), 1u);
    EXPECT_EQ(dowels->rows[0].positions, (std::vector<sys::Point2d>{{1100, 5}})) << "1 mm below is dropped";
    EXPECT_EQ(dowels->rows[0].origin, ties.rows[0].origin);
}

// With no face to give an elevation, neither height test can remove a tie. The dowel bar still has
// its row, because it is cloned from `ties` and only its positions are cleared.
TEST_F(TieClipping, WithoutFacesEveryTieStaysAndTheDowelBarIsEmpty) {
    Positions() = {{500, 3000}, {800, 0}};
    std::unique_ptr<CQiang_LaGou> dowels = ClipTieBars(wall, ties, {}, {});
    EXPECT_EQ(Positions().size(), 2u);
    ASSERT_EQ(dowels->rows.size(), 1u);
    EXPECT_TRUE(dowels->rows[0].positions.empty());
}

TEST_F(TieClipping, TheFirstFaceHoldingEitherEndDecides) {
    // The height lies between the two faces: 2500 is above 2000 and goes, but it would stay if the
    // near end had priority over the order of the faces.
    Positions() = {{500, 2500}};
    // The tie's far end lies in the first face (2000), its near end in the second (3000).
    const WallProfileList top = {{FlatFace(-100, 0, 3100, 300, 2000)}, {FlatFace(-100, -300, 3100, -1, 3000)}};
    ClipTieBars(wall, ties, top, {});
    EXPECT_TRUE(Positions().empty());
}

TEST_F(TieClipping, TiesInAnOpeningEdgesIncludedAreRemoved) {
    WallOpening opening;
    opening.from = 1000;
    opening.to = 2000;
    opening.bottom = 500;
    opening.height = 1000;
    wall.segments[0].openings.push_back(opening);
    // The same offset by which ClipTieBars carries an opening over to the row line. With the
    // origin on that line the opening's ends lie exactly 1000 and 2000 from it; a sideways shift
    // would lengthen both distances and upset the edge cases.
    const double toRow = 100 - wall.InnerCover() + 25;
    ties.rows[0].origin = {0, -toRow};
    // The opening covers 1000 to 2000 along the row and 500 to 1500 in height. (1000, 800), (1500,
    // 1500) and (2000, 500) lie on its edges and go; the other three miss it by 1.
    Positions() = {{999, 800}, {1000, 800}, {1500, 1500}, {2000, 500}, {1500, 1501}, {2001, 800}};
    ClipTieBars(wall, ties, {}, {});
    EXPECT_EQ(Positions(), (std::vector<sys::Point2d>{{999, 800}, {1500, 1501}, {2001, 800}}));
}

TEST_F(TieClipping, TheTieLengthSpansTheWallBetweenTheCoversAndTheTieItself) {
    // 22G101-1 拉筋: the straight part across the wall is the wall thickness less both covers plus
    // the tie's own diameter at either face, b - c1 - c2 + 2d (the hooks come on top of it); the
    // diameter is taken in whole millimetres.
    struct Case {
        std::int32_t thickness, outer, inner;
        const wchar_t* tie;
        std::int32_t length;
    };
    const Case cases[] = {
        {200, 15, 15, L"C6@600x600矩", 200 - 15 - 15 + 2 * 6},   // 182
        {300, 20, 25, L"C8@400x400梅", 300 - 20 - 25 + 2 * 8},   // 271
        {250, 25, 15, L"A6.5@600x600矩", 250 - 25 - 15 + 2 * 6}, // 222: 6.5 counts as 6
    };
    for (const Case& c : cases) {
        wall.thickness = c.thickness;
        wall.outerCover = c.outer;
        wall.innerCover = c.inner;
        wall.tieSpec = sys::RebarTieSpec::FromText(c.tie);
        ASSERT_TRUE(wall.tieSpec.IsValid()) << c.tie;
        CQiang_LaGou made;
        // Neither faces nor end layouts are needed: the length is set from the wall alone before
        // any segment is laid out.
        GenerateTieBars(wall, made, {}, {}, {}, {});
        EXPECT_EQ(made.length, c.length) << c.tie;
        EXPECT_TRUE(made.tieSpec.Equals(wall.tieSpec)) << c.tie;
    }
}

// The slope rises 600 over 1000 in x, so at x = 500 it gives 3000 + 300 = 3300. That point also
// lies on the edge y = 1000, which counts as inside.
TEST(FaceElevation, PlaneAndCurvedFaces) {
    const QiangBarPath sloped = {QiangBarVertex(0, 0, 3000), QiangBarVertex(0, 1000, 3000),
                                 QiangBarVertex(1000, 1000, 3600), QiangBarVertex(1000, 0, 3600)};
    sys::Point3d mid(500, 1000, 0);
    ASSERT_TRUE(ElevationInFace(mid, sloped));
    EXPECT_NEAR(mid.z, 3300, 1e-9);
    sys::Point3d flat(200, 300, 0);
    ASSERT_TRUE(ElevationInFace(flat, FlatFace(0, 0, 1000, 1000, 2500)));
    EXPECT_NEAR(flat.z, 2500, 1e-9);
    sys::Point3d outside(2000, 300, -7);
    EXPECT_FALSE(ElevationInFace(outside, FlatFace(0, 0, 1000, 1000, 2500)));
    EXPECT_EQ(outside.z, -7) << "left unchanged";
}

class OpeningBars : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        wall.SetBlockHandle(WallHost::kFloor);
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
        wall.segments.resize(1);
    }
    // Replaces the segment's openings with a single one and returns its bars. The opening stays on
    // the wall afterwards, and some tests build on that.
    std::vector<OpeningBarLayout> Lay(double from, double to) {
        WallOpening opening;
        opening.from = from;
        opening.to = to;
        opening.bottom = 800;
        opening.height = 1000;
        opening.bars = sys::RebarCountSpec::FromText(L"2C16");
        wall.segments[0].openings = {opening};
        std::vector<OpeningBarLayout> out;
        LayoutOpeningBars(wall, out);
        return out;
    }
    WallHost host;
    CQiangGouJian wall;
};

TEST_F(OpeningBars, FourBarsAroundAnOpeningInsideTheSegment) {
    const std::vector<OpeningBarLayout> bars = Lay(1000, 2000);
    ASSERT_EQ(bars.size(), 4u);
    const double c = ModuleWallSettings().EndCover;
    for (const OpeningBarLayout& bar : bars) {
        EXPECT_EQ(bar.count, 2);
        EXPECT_EQ(bar.spec.DiameterInt(), 16);
    }
    // The anchorage is read off the bottom bar's start and then demanded at its other end, so this
    // test does not depend on the value of laE.
    const double lae = 1000 - bars[0].start.x;
    EXPECT_GT(lae, 0);
    EXPECT_NEAR(bars[0].end.x, 2000 + lae, 1e-9);
    EXPECT_NEAR(bars[0].start.y, 800 - c - 10, 1e-9);
    EXPECT_NEAR(bars[1].start.x, 1000 - c - 10, 1e-9) << "left";
    EXPECT_NEAR(bars[2].start.y, 1800 + c + 10, 1e-9) << "top";
    EXPECT_NEAR(bars[3].start.x, 2000 + c + 10, 1e-9) << "right";
}

TEST_F(OpeningBars, BarEndsByHand) {
    // 22G101-1, laE of HRB400 (C) in C30 for seismic grades one and two: 40d. The floor is of
    // grade 2 and its walls of C30, so 2C16 anchors laE = 40 x 16 = 640 past the opening; the end
    // cover (墙端部保护层) is 50 and each bar stands 10 beyond it. Opening 1000..2000 along the
    // segment, sill 800, 1000 high (top 1800).
    struct Case {
        const char* bar;
        double x0, y0, x1, y1, length;
    };
    const Case cases[] = {
        {"bottom", 1000 - 640, 800 - 50 - 10, 2000 + 640, 800 - 50 - 10, 1000 + 2 * 640}, // 2280
        {"left", 1000 - 50 - 10, 800 - 640, 1000 - 50 - 10, 1800 + 640, 1000 + 2 * 640},  // 2280
        {"top", 1000 - 640, 1800 + 50 + 10, 2000 + 640, 1800 + 50 + 10, 1000 + 2 * 640},  // 2280
        {"right", 2000 + 50 + 10, 800 - 640, 2000 + 50 + 10, 1800 + 640, 1000 + 2 * 640}, // 2280
    };
    const std::vector<OpeningBarLayout> bars = Lay(1000, 2000);
    ASSERT_EQ(bars.size(), 4u);
    ASSERT_EQ(host.document.lastLae.size(), 4u);
    EXPECT_EQ(host.document.lastLae[0], 30) << "the wall's concrete grade";
    EXPECT_EQ(host.document.lastLae[2], 2) << "the floor's seismic grade";
    // The order of the layout is tested too: bottom, left, top, right, matched to the table by
    // index.
    for (std::size_t k = 0; k < 4; ++k) {
        const Case& c = cases[k];
        EXPECT_DOUBLE_EQ(bars[k].start.x, c.x0) << c.bar;
        EXPECT_DOUBLE_EQ(bars[k].start.y, c.y0) << c.bar;
        EXPECT_DOUBLE_EQ(bars[k].end.x, c.x1) << c.bar;
        EXPECT_DOUBLE_EQ(bars[k].end.y, c.y1) << c.bar;
        EXPECT_DOUBLE_EQ(bars[k].end.Subtract(bars[k].start).Length(), c.length) << c.bar;
        // Two bars of each: 2 x 2.28 m x 0.00617 x 16² kg/m = 7.20 kg a placement.
        EXPECT_EQ(bars[k].count, 2) << c.bar;
    }
}

TEST_F(OpeningBars, SidesAtTheSegmentsEndsGetNoBar) {
    struct Case {
        double from, to;
        std::size_t bars;
    };
    // The segment runs from 0 to 3000, and each case brings at most one side near an end. At the
    // start a gap of 10 still drops the left bar and 10.5 keeps it; at the far end a gap of 0.01
    // drops the right bar and 1 keeps it, so the two tolerances differ.
    const Case cases[] = {{0, 2000, 3}, {10, 2000, 3}, {10.5, 2000, 4}, {1000, 3000, 3}, {1000, 2999.99, 3},
                          {1000, 2999, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Lay(c.from, c.to).size(), c.bars) << c.from << " " << c.to;
    }
    // Works on the opening that the last Lay call left on the wall.
    wall.segments[0].openings[0].bars.count = 0;
    std::vector<OpeningBarLayout> none;
    LayoutOpeningBars(wall, none);
    EXPECT_TRUE(none.empty()) << "no valid notation, no bars";
}

TEST_F(OpeningBars, TheEngineMakesOwnedEntitiesAndFoldsBarsOfOneLength) {
    // Called only to put the opening on the wall. With 640 of anchorage at either end the bottom
    // and top bars are 1500 + 1280 = 2780 long and the sides 1000 + 1280 = 2280.
    Lay(1000, 2500); // 1500 wide, 1000 high
    // Must come before the build, since the bars are expected to carry this handle as their owner.
    wall.SetHandle(0x51);
    WallBarList made;
    WallBarGeneration& engine = ActiveWallBarGeneration();
    engine.BuildOpeningBars(wall, made);
    ASSERT_EQ(made.size(), 4u);
    for (const auto& bar : made) {
        EXPECT_EQ(bar->OwnerId(), 0x51u);
        EXPECT_EQ(bar->GetCount(nullptr, 0), 2);
    }
    // The bottom and top bars share a length, and so do the two sides.
    EXPECT_TRUE(engine.IsSameBar(*made[0], *made[2]));
    EXPECT_TRUE(engine.IsSameBar(*made[1], *made[3]));
    EXPECT_FALSE(engine.IsSameBar(*made[0], *made[1])) << "a side is 500 shorter";
    // The first bar takes over the other's placement and count, 2 + 2 = 4, while made[2] is only
    // read and remains in the list.
    engine.MergeBar(*made[0], *made[2]);
    const auto& merged = static_cast<const CDongK_GangJin&>(*made[0]);
    ASSERT_EQ(merged.placements.size(), 2u);
    EXPECT_EQ(merged.GetCount(nullptr, 0), 4);
    EXPECT_NEAR(merged.placements[1].start.y, 1800 + ModuleWallSettings().EndCover + 10, 1e-9);
}

} // namespace
} // namespace durvane
