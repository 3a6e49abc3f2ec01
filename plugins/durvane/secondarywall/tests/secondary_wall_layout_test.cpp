// The secondary wall's bars and ties laid out over its elevation, items built from picked points
// and kept tied to the wall's corners, and the wall's rebar list.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

// A straight wall along x on the test floor (storey 3000).
void Straight(ErCiCGGQiangGj& wall, double length) {
    // The height comes from the floor's storey, not from the path, so the block handle is needed
    // before anything is laid out.
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(length, 0), {}}};
}

// A bar along x from 0 to 1000 whose row spreads over the heights from..to. The returned copy
// keeps pointing at the wall, which must therefore outlive it.
ErCiXYJ Horizontal(ErCiCGGQiangGj& wall, const wchar_t* notation, std::int32_t from, std::int32_t to) {
    ErCiXYJ item;
    item.owner = &wall;
    item.spacing.AssignText(notation);
    item.direction = sys::Point2d(1, 0);
    item.alongStart = 0;
    item.alongEnd = 1000;
    item.acrossStart = from;
    item.acrossEnd = to;
    return item;
}

struct PositionCase {
    const wchar_t* notation;
    std::int32_t from, to;
    int rounding;
    std::vector<std::int32_t> positions;
};

TEST(SecondaryWallLayout, PositionsAcrossTheRangeWithTheRemainderRule) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    // Bars start 50 in from the range's start and stop 50 short of its end. For C8@200 they reach
    // 850, and the 100 left to 950 is 0.5 of a spacing: enough for one more bar with the settings
    // 5 and 10, but not with 1. At 300 the last step lands on 950 itself; a range of 99 has no
    // room for the two margins; a falling range runs the same way with negative steps.
    const PositionCase cases[] = {
        {L"C8@200", 0, 1000, 5, {50, 250, 450, 650, 850, 950}},
        {L"C8@300", 0, 1000, 5, {50, 350, 650, 950}},
        {L"C8@250", 0, 1000, 5, {50, 300, 550, 800, 950}},
        {L"C8@200", 0, 99, 5, {}},
        {L"C8@200", 0, 1000, 10, {50, 250, 450, 650, 850, 950}}, // the setting 10 means "any remainder"
        {L"C8@200", 0, 1000, 1, {50, 250, 450, 650, 850}},       // and 1 "only above 0.99"
        {L"C8@200", -300, -900, 5, {-350, -550, -750, -850}},
    };
    for (const PositionCase& c : cases) {
        host.document.countRounding = c.rounding;
        const ErCiXYJ item = Horizontal(wall, c.notation, c.from, c.to);
        std::vector<std::int32_t> positions;
        item.Positions(positions);
        EXPECT_EQ(positions, c.positions) << c.notation << " " << c.from << ".." << c.to << " t " << c.rounding;
    }
}

// The bars and ties of one wall as the rebar list counts them: 3000 long, 3000 high (the
// storey), 200 thick, with wall covers of 20 and a door 900 wide and 2100 high from x = 1000.
TEST(SecondaryWallLayout, AWallsBarsAndTiesCountAsWorkedByHand) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    wall.path[0].openings = {{1000, 1900, 2100, 0}};
    std::uint16_t multiplier = 0;

    // Horizontal C8@200 over the height, the first and the last 50 in from the bottom and the
    // top: 50, 250, ..., 2850 is 15 bars; the 100 left to 2950 is 0.5 of a spacing, above the
    // 0.495 of the default rounding, so a 16th at 2950; 16 on each face, 32, each 3000 long.
    ErCiXYJ rows = Horizontal(wall, L"C8@200", 0, 3000);
    rows.alongEnd = 3000;
    // The door takes no bars away: rows and columns are counted and measured as if the wall were
    // whole, and it is left to the ties to skip it.
    EXPECT_EQ(rows.GetCount(&multiplier, 0), 32);
    EXPECT_EQ(rows.BarLength(), 3000);

    // Vertical C10@250 over the length (across runs to -x): 50, 300, ..., 2800 is 12 bars; the
    // 150 left to 2950 is 0.6 of a spacing, so a 13th at 2950; 26 on both faces, 3000 long.
    ErCiXYJ columns = Horizontal(wall, L"C10@250", 0, -3000);
    // Across is the bar's direction turned a quarter to the left, so for an upright bar it points
    // to -x and a range along the wall is negative.
    columns.direction = sys::Point2d(0, 1);
    columns.alongEnd = 3000;
    std::vector<std::int32_t> positions;
    columns.Positions(positions);
    ASSERT_EQ(positions.size(), 13u);
    EXPECT_EQ(positions.back(), -2950);
    EXPECT_EQ(columns.GetCount(&multiplier, 0), 26);
    EXPECT_EQ(columns.BarLength(), 3000);

    // Ties C6@400x400矩 at 50, 450, ..., 2850 both ways (below 3000 - 40): 8 x 8 = 64; the door
    // holds the columns 1250 and 1650 of the rows 50 to 2050: 2 x 6 = 12 left out, 52 kept.
    // Each crosses the wall between the covers with 10 of hook at each face: 200 - 20 - 20 + 20.
    wall.ties.tie = sys::RebarTieSpec::FromText(L"C6@400x400矩");
    EXPECT_EQ(wall.ties.GetCount(&multiplier, 0), 52);
    EXPECT_EQ(wall.ties.TieLength(), 180);
}

TEST(SecondaryWallLayout, ANotationWithoutSpacingLaysOutNothingAndEnds) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    ErCiXYJ item = Horizontal(wall, L"C8@200", 0, 1000);
    // A step of 0 would never reach the end of the range, so the layout has to give up before
    // stepping. The multiplier is still written, to 1.
    item.spacing.SetSpacing(0);
    std::vector<std::int32_t> positions;
    item.Positions(positions);
    EXPECT_TRUE(positions.empty());
    std::uint16_t multiplier = 0;
    EXPECT_EQ(item.GetCount(&multiplier, 0), 0);
    EXPECT_EQ(multiplier, 1);
}

TEST(SecondaryWallLayout, CountsByLayersAndCountMode) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    ErCiXYJ item = Horizontal(wall, L"C8@200", 0, 1000);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(item.GetCount(&multiplier, 0), 12) << "six a face, both faces";
    // Layers is a set of bits: 1 the near face, 2 the far face, 4 the middle. 7 gives 3 x 6 = 18
    // and 4 alone gives 6.
    item.layers = 7;
    EXPECT_EQ(item.GetCount(&multiplier, 0), 18);
    item.layers = 4;
    EXPECT_EQ(item.GetCount(&multiplier, 0), 6);
    // A count above 0 takes the place of the spacing: 2 bars on each of 2 faces.
    item.count = 2;
    item.layers = 3;
    EXPECT_EQ(item.GetCount(&multiplier, 0), 4);
    EXPECT_EQ(item.BarLength(), 1000);
}

TEST(SecondaryWallLayout, DescriptionsFromThePattern) {
    ErCiXYJ item;
    std::wstring text = L"old";
    // What the string held is replaced, not added to, so one string serves all the cases.
    item.AppendDescription(&text);
    EXPECT_EQ(text, L"@200");
    // [@] is the place where the spacing is put in; with a count set it is left empty, and a
    // pattern without it passes unchanged.
    item.pattern = L"2C8[@]双层";
    item.AppendDescription(&text);
    EXPECT_EQ(text, L"2C8@200双层");
    item.count = 2;
    item.AppendDescription(&text);
    EXPECT_EQ(text, L"2C8双层");
    item.pattern = L"";
    item.AppendDescription(&text);
    EXPECT_EQ(text, L"");
    item.pattern = L"4C12";
    item.AppendDescription(&text);
    EXPECT_EQ(text, L"4C12");
}

TEST(SecondaryWallTies, AGridOverTheElevationRectangularOrStaggered) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 2000);
    wall.topOffset = -2000; // 1000 high
    wall.ties.tie = sys::RebarTieSpec::FromText(L"C6@400x400矩");
    std::vector<sys::Point3d> points;
    // Columns at 50, 450, 850, 1250 and 1650 (below 2000 - 40) and rows at 50, 450 and 850 give 5
    // x 3 = 15. Points come row by row from the bottom, so index 4 ends the first row, 5 starts
    // the second and 14 is the last.
    wall.ties.TiePoints(points);
    ASSERT_EQ(points.size(), 15u);
    EXPECT_EQ(points[0], sys::Point3d(50, 0, 50));
    EXPECT_EQ(points[4], sys::Point3d(1650, 0, 50));
    EXPECT_EQ(points[14], sys::Point3d(1650, 0, 850));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(wall.ties.GetCount(&multiplier, 0), 15);

    // Pattern 0 staggers the rows by half of 400: the middle one runs from 250 to 1850, still five
    // ties, so the count alone would not show the change. The size of 15 also tells that the
    // vector is refilled, not added to.
    wall.ties.tie.pattern = 0;
    wall.ties.TiePoints(points);
    ASSERT_EQ(points.size(), 15u);
    EXPECT_EQ(points[5].x, 250) << "the middle row starts half a spacing in";
    EXPECT_EQ(points[10].x, 50);
    EXPECT_EQ(points[5].z, 450);

    // A tie on an opening's edge is left out with those inside it.
    wall.ties.tie.pattern = 1;
    // The opening spans 450 to 850 both ways, so its border passes exactly through four ties: 15 -
    // 4 = 11.
    wall.path[0].openings = {{450, 850, 400, 450}};
    wall.ties.TiePoints(points);
    EXPECT_EQ(points.size(), 11u) << "(450|850, 450|850) are on the opening's border";
    for (const sys::Point3d& p : points)
        EXPECT_FALSE(p.x >= 450 && p.x <= 850 && p.z >= 450 && p.z <= 850) << p.x << "," << p.z;

    wall.ties.tie = sys::RebarTieSpec();
    wall.ties.TiePoints(points);
    EXPECT_TRUE(points.empty()) << "no valid notation, no ties";
}

TEST(SecondaryWallTies, OnAnArcTheyFollowTheAxis) {
    WallHost host;
    ErCiCGGQiangGj wall;
    wall.SetBlockHandle(WallHost::kFloor);
    // A half circle of radius 1000 about (1000, 0), bulging to -y.
    wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(2000, 0), {}}};
    wall.path[0].vertex.bulge = 1.0f;
    wall.ties.tie = sys::RebarTieSpec::FromText(L"C6@400x400矩");
    std::vector<sys::Point3d> points;
    wall.ties.TiePoints(points);
    ASSERT_FALSE(points.empty());
    for (const sys::Point3d& p : points)
        EXPECT_NEAR(std::hypot(p.x - 1000, p.y), 1000, 1e-6) << "on the axis arc";
    // The second tie stands 450 along the arc, 0.45 rad from the start, at y of about -435.
    EXPECT_LT(points[1].y, 0) << "the arc bulges to -y";
}

TEST(SecondaryWallItems, FromPickedPoints) {
    ErCiXYJ item;
    // The first two points are the bar's ends, the next two its range, the last number the layers.
    // The ends were picked from right to left and come back sorted. The bar at 300 in a range of
    // 100 to 900 is 200 / 800 = 0.25 of the way.
    item.FromPoints({1000, 300}, {200, 300}, {0, 100}, {0, 900}, 3);
    EXPECT_EQ(item.direction, sys::Point2d(1, 0));
    EXPECT_EQ(item.alongStart, 200);
    EXPECT_EQ(item.alongEnd, 1000);
    EXPECT_EQ(item.acrossStart, 100);
    EXPECT_EQ(item.acrossEnd, 900);
    EXPECT_FLOAT_EQ(item.rowFraction, 0.25f);

    item.FromPoints({500, 1200}, {500, 100}, {300, 0}, {900, 0}, 1);
    EXPECT_EQ(item.direction, sys::Point2d(0, 1)) << "turned upward";
    EXPECT_EQ(item.alongStart, 100);
    EXPECT_EQ(item.alongEnd, 1200);
    EXPECT_EQ(item.acrossStart, -300);
    EXPECT_EQ(item.acrossEnd, -900);
    EXPECT_EQ(item.layers, 1);

    // A range of no length has nothing to divide by, and the fraction is set to 0.
    item.FromPoints({0, 0}, {1000, 0}, {0, 500}, {0, 500}, 3);
    EXPECT_EQ(item.rowFraction, 0.0f) << "one range point";
}

TEST(SecondaryWallItems, CoordinatePairsInText) {
    CoordinatePairs pairs;
    ParseCoordinatePairs(L"10,-20;30,40;", pairs);
    EXPECT_EQ(pairs, (CoordinatePairs{{10, -20}, {30, 40}}));
    pairs.clear();
    ParseCoordinatePairs(L"", pairs);
    EXPECT_TRUE(pairs.empty());
    // No decimals are read: of 1.5 the 5 after the point is what remains.
    ParseCoordinatePairs(L"1.5,2", pairs);
    EXPECT_EQ(pairs, (CoordinatePairs{{5, 2}}));
    pairs.clear();
    // The pair before the overflow stays, and 4,5 behind it is not read.
    ParseCoordinatePairs(L"1,2;99999999999,3;4,5", pairs);
    EXPECT_EQ(pairs, (CoordinatePairs{{1, 2}})) << "a number past int32 ends the list";

    ErCiXYJ item;
    item.SetBendTexts(L"90,200;", L"-90,100;90,50");
    EXPECT_EQ(item.startBends, (std::vector<ErCiBend>{{90, 200}}));
    EXPECT_EQ(item.endBends, (std::vector<ErCiBend>{{-90, 100}, {90, 50}}));
}

TEST(SecondaryWallItems, ItemsKeepTheirCornersWhenTheWallIsLengthened) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    ErCiXYJ row;
    row.owner = &wall;
    row.FromPoints({100, 300}, {2900, 300}, {0, 100}, {0, 2900}, 3);
    ErCiXYJ column;
    column.owner = &wall;
    column.FromPoints({500, 100}, {500, 2900}, {100, 0}, {2900, 0}, 3);
    wall.barItems = {row, column};
    for (ErCiXYJ& item : wall.barItems) item.owner = &wall;
    std::vector<std::int32_t> before;
    wall.barItems[1].Positions(before);

    ErCiCGGQiangGj::ItemAnchors anchors;
    // Anchors hold an item's four ends by their distance from the wall's corners. They must be
    // taken while the old path stands and put back once the new one is in place; taken later they
    // would record the new corners, and nothing would move.
    wall.SaveItemAnchors(anchors);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].size(), 4u);
    wall.path[1].vertex.point.x = 3600;
    wall.RestoreItemAnchors(anchors);

    EXPECT_EQ(wall.barItems[0].alongStart, 100) << "the start stays";
    EXPECT_EQ(wall.barItems[0].alongEnd, 3500) << "the end moves with the far corner";
    EXPECT_EQ(wall.barItems[1].acrossStart, -100) << "the range starts where it did";
    EXPECT_EQ(wall.barItems[1].acrossEnd, -3500) << "and ends 600 further";
    std::vector<std::int32_t> after;
    wall.barItems[1].Positions(after);
    EXPECT_GT(after.size(), before.size()) << "the row gains bars";
}

TEST(SecondaryWallItems, ALevelEditKeepsAnItemAtTheTopCorner) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    ErCiXYJ item;
    item.FromPoints({100, 2800}, {2900, 2800}, {0, 2700}, {0, 2900}, 3);
    item.anchorModes = 2; // the start measured from the far (top) corner
    wall.barItems = {item};
    wall.barItems[0].owner = &wall;
    const std::int32_t from = wall.barItems[0].acrossStart, to = wall.barItems[0].acrossEnd;
    // The property is typed in metres and kept in mm: 0.5 becomes 500. The top goes from 3000 to
    // 3500 and the range's end from 2900 to 3400, 100 below it both times.
    sys::Variant value = sys::Variant::FromString(L"0.5");
    ASSERT_TRUE(wall.SetProperty(L"顶标高(m)", &value));
    EXPECT_EQ(wall.topOffset, 500);
    EXPECT_EQ(wall.barItems[0].acrossStart, from) << "the range starts from the bottom corner";
    EXPECT_EQ(wall.barItems[0].acrossEnd, to + 500) << "and ends as far below the top as before";
}

// Keeps the addresses it is given, so a test can tell the wall's own items from copies. They hold
// while the wall and its item vectors are left alone.
struct Collected final : sys::HandledTableOnlyAdd {
    std::vector<sys::ZrRebarBase*> bars;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

TEST(SecondaryWallItems, TheRebarListGetsItemsDerivedItemsAndValidTies) {
    WallHost host;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    wall.barItems = {Horizontal(wall, L"C8@200", 0, 1000), Horizontal(wall, L"C10@200", 0, 1000)};
    Collected list;
    wall.CollectRebar(&list, 0, nullptr);
    ASSERT_EQ(list.bars.size(), 2u) << "no tie notation, no tie item";
    EXPECT_EQ(list.bars[0], &wall.barItems[0]);
    wall.ties.tie = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    list.bars.clear();
    wall.CollectRebar(&list, 0, nullptr);
    ASSERT_EQ(list.bars.size(), 3u);
    EXPECT_EQ(list.bars[2], &wall.ties);
}

TEST(SecondaryWallItems, AnArcWallsTwoFaceRowsGetAFarFaceCopy) {
    WallHost host;
    ErCiCGGQiangGj wall;
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(2000, 0), {}}};
    wall.path[0].vertex.bulge = 1.0f;
    ErCiXYJ row = Horizontal(wall, L"C8@200", 0, 1000);
    ErCiXYJ column = row;
    column.direction = sys::Point2d(0, 1);
    wall.barItems = {row, column};
    // The row along the arc gets a copy because its bar on the far face has another radius and so
    // another length; the upright bar is equally long on both faces and gets none.
    wall.RebuildArcItems();
    ASSERT_EQ(wall.derivedItems.size(), 1u);
    EXPECT_EQ(wall.derivedItems[0].layers, 2);
    EXPECT_EQ(wall.derivedItems[0].owner, &wall);
    // Through the record too: a reader rebuilds them.
    sys::FileStream s;
    wall.Write(&s);
    s.Seek(0);
    ErCiCGGQiangGj read;
    read.Read(&s);
    ASSERT_EQ(read.derivedItems.size(), 1u);
    // Owners are addresses and mean nothing in a record, so the reader must point the rebuilt copy
    // at itself.
    EXPECT_EQ(read.derivedItems[0].owner, &read);
    Collected list;
    read.CollectRebar(&list, 0, nullptr);
    EXPECT_EQ(list.bars.size(), 3u);

    // A straight wall derives nothing.
    wall.path[0].vertex.bulge = 0.0f;
    wall.RebuildArcItems();
    EXPECT_TRUE(wall.derivedItems.empty());
}

TEST(SecondaryWallItems, OnAnArcTheNearFaceCountsAndTheCopyMeasuresTheFarFace) {
    WallHost host;
    ErCiCGGQiangGj wall;
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(2000, 0), {}}};
    wall.path[0].vertex.bulge = 1.0f;
    ErCiXYJ row = Horizontal(wall, L"C8@200", 0, 1000);
    row.alongEnd = 3142; // about the axis arc's length
    wall.barItems = {row};
    wall.barItems[0].owner = &wall;
    wall.RebuildArcItems();
    ASSERT_EQ(wall.derivedItems.size(), 1u);
    std::vector<std::int32_t> near;
    // The item still stands for both faces but counts the near one here, since its copy answers
    // for the far one; counting both would list the far face twice.
    wall.barItems[0].ArcFacePositions(near, 1);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(wall.barItems[0].GetCount(&multiplier, 0), static_cast<int>(near.size()));
    EXPECT_TRUE(wall.barItems[0].IsArcFaceRow());
    // With covers of 20 the two faces have radii of 920 and 1080.
    EXPECT_LT(wall.barItems[0].BarLength(), wall.derivedItems[0].BarLength())
        << "the near face has the smaller radius";
}

// The list edits the grade of an item the wall keeps in its record: a stored wall is changed
// through the transaction's copy, so that "撤销" takes the edit back in one step.
TEST(SecondaryWallItems, AGradeEditOfAStoredWallsItemIsOneStepOnTheWallsRecord) {
    struct Case {
        const char* item;
        int index; // in the collected list: the bar item, its arc far-face copy, the ties
    };
    for (const Case c : {Case{"bar item", 0}, Case{"ties", 2}}) {
        SCOPED_TRACE(c.item);
        WallHost host;
        host.database.copyOnWrite = true;
        auto made = std::make_unique<ErCiCGGQiangGj>();
        made->SetBlockHandle(WallHost::kFloor);
        made->path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(2000, 0), {}}};
        made->path[0].vertex.bulge = 1.0f;
        made->barItems = {Horizontal(*made, L"C8@200", 0, 1000)};
        made->ties.tie = sys::RebarTieSpec::FromText(L"C6@600x600矩");
        // The copy has to exist before the wall is stored, or the ties would not be third in the
        // list.
        made->RebuildArcItems();
        const std::uint64_t handle = host.database.Put(std::move(made), WallHost::kFloor);
        auto* stored = static_cast<ErCiCGGQiangGj*>(host.database.GetObject(handle));
        Collected list;
        stored->CollectRebar(&list, 0, nullptr);
        ASSERT_EQ(list.bars.size(), 3u);

        EXPECT_FALSE(list.bars[static_cast<std::size_t>(c.index)]->ApplyListEdit(0x400, L"xyz"));
        EXPECT_EQ(host.database.begun, 0) << "a refused edit opens no transaction";
        EXPECT_TRUE(list.bars[static_cast<std::size_t>(c.index)]->ApplyListEdit(0x400, L"C12"));
        // One undo record and no level left open: the edit is a single step, and what it began it
        // also ended.
        EXPECT_EQ(host.database.undoRecords, 1);
        EXPECT_EQ(host.database.openLevels, 0);

        auto* now = static_cast<ErCiCGGQiangGj*>(host.database.GetObject(handle));
        ASSERT_NE(now, stored) << "the record was changed through its copy";
        sys::GradeDiameter after, before;
        Collected changed;
        now->CollectRebar(&changed, 0, nullptr);
        ASSERT_EQ(changed.bars.size(), 3u);
        changed.bars[static_cast<std::size_t>(c.index)]->GetGradeDiameter(&after);
        // The old list still points into the old wall, which is kept for undo; its items must show
        // the sizes from before, 6 for the ties and 8 for the bar.
        list.bars[static_cast<std::size_t>(c.index)]->GetGradeDiameter(&before);
        EXPECT_EQ(after.DiameterInt(), 12);
        EXPECT_EQ(before.DiameterInt(), c.index == 2 ? 6 : 8) << "what undo brings back is untouched";
        if (c.index == 0) {
            changed.bars[1]->GetGradeDiameter(&after);
            EXPECT_EQ(after.DiameterInt(), 12) << "the far-face copy follows its item";
        }
    }
}

TEST(SecondaryWallItems, AGradeEditOfAWallTheDatabaseDoesNotHoldChangesTheItemInPlace) {
    WallHost host;
    host.database.copyOnWrite = true;
    ErCiCGGQiangGj wall;
    Straight(wall, 3000);
    wall.barItems = {Horizontal(wall, L"C8@200", 0, 1000)};
    // This wall lives on the stack and was not put in the database, so there is no record to copy;
    // the edit goes straight to the item, even with copyOnWrite on.
    EXPECT_TRUE(wall.barItems[0].ApplyListEdit(0x400, L"C12"));
    sys::GradeDiameter after;
    wall.barItems[0].GetGradeDiameter(&after);
    EXPECT_EQ(after.DiameterInt(), 12);
    EXPECT_EQ(host.database.begun, 0);
}

} // namespace
} // namespace durvane
