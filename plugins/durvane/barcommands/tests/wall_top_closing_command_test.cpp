// 墙封顶 over a database, with the dialog's answer and the selection scripted: the closed tops
// follow the wall's top line, the cover and the hook formula; pieces left wholly above a closed
// top go and hand it to the bar below; the walls above get dowels where nothing continues
// into them from below.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/barcommands/interpolate_top_offset.h"
#include "plugins/durvane/barcommands/wall_bar_commands.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// Builds a path vertex from plan point, top offset and bulge. A bulge is the tangent of a quarter
// of the arc's angle, so 0 is a straight segment, 1 a counter-clockwise half circle and -1 a
// clockwise one; it belongs to the segment that starts at the vertex.
WallPathVertex Vertex(double x, double y, std::int32_t top, float bulge = 0) {
    return WallPathVertex(sys::PolyVertex(sys::Point2d(x, y), bulge), top, 0);
}

// On the straight segment only the projection counts: (250, 50) projects to x 250, a quarter of
// the way, giving 300 / 4 = 75 whatever the sideways distance. On the arcs the share of the swept
// angle counts: 45 of 180 degrees gives 75, 90 gives 150 and 135 gives 225.
TEST(InterpolateTopOffset, AlongAStraightSegmentByProjectionAndAlongAnArcByAngle) {
    struct Case {
        WallPathVertex a, b;
        sys::Point2d p;
        double expected;
    };
    // The half circles have radius 1000 around (1000, 0), so r, about 707.1, is both the x and the
    // y distance from the centre of a point at 45 degrees.
    const double r = 1000 * std::numbers::sqrt2 / 2;
    const Case cases[] = {
        {Vertex(0, 0, 0), Vertex(1000, 0, 300), sys::Point2d(250, 50), 75},
        {Vertex(0, 0, 0), Vertex(1000, 0, 300), sys::Point2d(2000, 0), 600}, // beyond: extrapolated
        {Vertex(5, 5, 100), Vertex(5, 5, 300), sys::Point2d(5, 5), 0},        // A = B
        // A half circle counter-clockwise below the chord, and clockwise above it.
        {Vertex(0, 0, 0, 1), Vertex(2000, 0, 300), sys::Point2d(1000, -1000), 150},
        {Vertex(0, 0, 0, -1), Vertex(2000, 0, 300), sys::Point2d(1000 - r, r), 75},
        {Vertex(0, 0, 0, -1), Vertex(2000, 0, 300), sys::Point2d(1000 + r, r), 225},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InterpolateTopOffset(c.a, c.b, c.p), c.expected, 1e-6) << c.p.x << "," << c.p.y;
}

// Answers the dialog with `dialogResult` and every selection with `selection`.
class ClosingEditor final : public korvath::testing::NullEditor {
public:
    // 1 accepts the dialog; the cancelling test sets 0.
    LRESULT dialogResult = 1;
    // Counted so that a test can tell a cancelled dialog from a command that stopped before
    // showing one.
    int dialogs = 0;
    std::vector<std::uint64_t> selection;
    LRESULT ShowDialog(ui::Control*) override {
        ++dialogs;
        return dialogResult;
    }
    // An empty selection is answered with status 0, which stands for a cancelled prompt, and any
    // other with status 1. The filter is ignored, so a test must script only ids that the real
    // prompt would let through.
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*, sys::PromptFilter) override {
        return out = sys::PromptEntitysResult(selection.empty() ? 0 : 1, L"", 0, selection, {});
    }
};

// Each test stores walls and bars, scripts the editor, runs the command and then looks the bars up
// again by place. The dialog values and the last cover are module-wide, so the fixture resets them
// around each test.
class WallTopClosing : public ::testing::Test {
protected:
    // The id of the storey above. SetUp does not create that floor; a test that needs it calls
    // AddFloor before it puts a wall there.
    static constexpr std::uint64_t kUpperFloor = 200;

    void SetUp() override {
        host.document.editor = &editor;
        ModuleFengDingValues() = FengDingValues{};
        // The command leaves its cover here and a later run reads it back for hooked bars under a
        // roof, so a leftover value would shift the tops expected by another test.
        ModuleLastBatchTopCover() = 0;
    }
    void TearDown() override {
        ModuleFengDingValues() = FengDingValues{};
        ModuleLastBatchTopCover() = 0;
    }

    // A wall from (0, 0) to (3000, 0) whose top offset runs from 0 up to 300.
    std::uint64_t AddWall(std::uint64_t floor = WallHost::kFloor, std::int32_t endTop = 300) {
        auto wall = std::make_unique<CQiangGouJian>();
        // With the path along the x axis, y runs from -100 to 100 across the wall, and the two bar
        // rows of the sectioned test lie at -50 and 50.
        wall->thickness = 200;
        wall->rowCount = 2;
        // With the default end top of 300 the top offset at x is x / 10: 100 at x 1000 and 200 at
        // x 2000. An end top of 0 gives a level wall top.
        wall->path = {Vertex(0, 0, 0), Vertex(3000, 0, endTop)};
        // The segments are rebuilt from the path, so this has to follow the path assignment.
        wall->RebuildSegments(false, false);
        return host.database.Put(std::move(wall), floor);
    }
    // Stores a bar with one record and lists it in its wall. The bottom counts from the floor
    // bottom; the top of an ordinary bar counts from the storey top, while that of a dowel piece
    // counts from the floor bottom, so there 3000 is the storey top. The reference lets a test add
    // links, offsets or dowel data before the command runs.
    CQiang_LiJin& AddBar(std::uint64_t wall, double x, double bottom, double top, int d = 16) {
        auto bar = std::make_unique<CQiang_LiJin>();
        bar->SetOwnerId(wall);
        bar->spec = sys::GradeDiameter(3, d);
        bar->jointKind = 1;
        // A leg of 0 differs both from a computed hook such as 192 and from the straight-end
        // value, so a bar that still has 0 after a run was not closed.
        bar->topLeg = 0;
        bar->points.resize(1);
        bar->points[0].bottom = sys::Point3d(x, 0, bottom);
        bar->points[0].top = sys::Point3d(x, 0, top);
        // Taken before the move below, which hands the bar to the database and leaves the
        // unique_ptr empty.
        CQiang_LiJin* raw = bar.get();
        Wall(wall).verticalBars.push_back(host.database.Put(std::move(bar), Wall(wall).BlockId()));
        return *raw;
    }
    // The id must name a stored wall, since the result of the cast is dereferenced without a
    // check.
    CQiangGouJian& Wall(std::uint64_t id) { return *dynamic_cast<CQiangGouJian*>(host.database.GetObject(id)); }
    // The stored bar of the wall with a record at plan x, and that record (nulls when none).
    struct Found {
        // Both pointers lead into stored objects, so tests look a bar up again after each run
        // instead of keeping an earlier result.
        const CQiang_LiJin* bar = nullptr;
        const QiangBarPoint* point = nullptr;
        explicit operator bool() const { return bar != nullptr; }
    };
    // Finds a bar by the plan x of a record's bottom, within 0.5, because its id may change when
    // the wall stores its bars again. The dowel flag separates a dowel piece from an ordinary bar
    // at the same x; the first match in list order wins.
    Found BarAt(std::uint64_t wall, double x, bool dowel = false) {
        for (std::uint64_t id : Wall(wall).verticalBars) {
            const auto* bar = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(id));
            if (bar == nullptr || bar->IsDowel() != dowel) continue;
            for (const QiangBarPoint& point : bar->points)
                if (std::fabs(point.bottom.x - x) < 0.5) return {bar, &point};
        }
        return {};
    }

    WallHost host;
    ClosingEditor editor;
};

TEST_F(WallTopClosing, ACancelledDialogChangesNothing) {
    const std::uint64_t wall = AddWall();
    AddBar(wall, 1000, 0, 0);
    // A copy of the id list, so the comparison after the command would also notice a bar that was
    // added, removed or stored under another id.
    const std::vector<std::uint64_t> before = Wall(wall).verticalBars;
    editor.selection = {wall};
    editor.dialogResult = 0;
    CmdQiangFengDing();
    EXPECT_EQ(editor.dialogs, 1);
    // No transaction was even begun, which is stricter than finding no commit.
    EXPECT_EQ(host.database.begun, 0);
    EXPECT_EQ(Wall(wall).verticalBars, before);
    EXPECT_EQ(ModuleLastBatchTopCover(), 0);
}

TEST_F(WallTopClosing, TheTopsFollowTheWallsTopLineLessTheCoverWithTheHookOfTheFormula) {
    const std::uint64_t wall = AddWall();
    AddBar(wall, 0.0 + 1000, 0, 0, 16);
    AddBar(wall, 2000, 0, 0, 20);
    // This wall has the same path and is selected as well, so its lock is the only thing that
    // keeps it from being closed.
    const std::uint64_t locked = AddWall();
    AddBar(locked, 1000, 0, 0);
    Wall(locked).locked = 1;
    const std::uint64_t lockedBar = Wall(locked).verticalBars.front();
    editor.selection = {wall, locked};
    CmdQiangFengDing();
    EXPECT_EQ(host.database.commits, 1) << "no corrections and no walls above: one undo record";

    const Found c16 = BarAt(wall, 1000);
    ASSERT_TRUE(c16);
    EXPECT_DOUBLE_EQ(c16.point->top.z, 100 - 50) << "top offset 100 at x 1000, cover 50";
    EXPECT_EQ(c16.bar->topLeg, 192) << "12d";
    // A positive hook is not turned inwards; the side flag belongs to negative hooks.
    EXPECT_FALSE(c16.point->topLegSide);
    const Found c20 = BarAt(wall, 2000);
    ASSERT_TRUE(c20);
    EXPECT_DOUBLE_EQ(c20.point->top.z, 200 - 50);
    EXPECT_EQ(c20.bar->topLeg, 240);
    EXPECT_EQ(Wall(locked).verticalBars.front(), lockedBar) << "a locked wall is skipped";
    EXPECT_EQ(ModuleLastBatchTopCover(), 50);

    // A dialog closed with a cover of 30 and a selection cancelled: an empty commit, the cover kept.
    ModuleFengDingValues().topCover = 30;
    // An empty selection makes the scripted prompt report a cancel, although the dialog before it
    // was accepted.
    editor.selection.clear();
    CmdQiangFengDing();
    EXPECT_EQ(host.database.commits, 2);
    EXPECT_EQ(ModuleLastBatchTopCover(), 30);
}

// The same bar is run twice. With the default values its link upwards keeps it open; with
// onlyUnconnected off the link no longer counts and the top becomes 100 - 50 = 50.
TEST_F(WallTopClosing, OnlyUnconnectedLeavesABarThatContinuesIntoTheBarAbove) {
    const std::uint64_t upperWall = AddWall();
    CQiang_LiJin& above = AddBar(upperWall, 500, 0, 0);
    const std::uint64_t aboveId = above.Handle();
    Wall(upperWall).locked = 1; // only there to hold the bar above
    const std::uint64_t wall = AddWall();
    // The link alone marks the bar as continued: the bar it names stands at x 500 on a wall of the
    // same floor, so neither place nor storey could suggest it.
    AddBar(wall, 1000, 0, 0).points[0].upperLink = aboveId;
    editor.selection = {wall};
    CmdQiangFengDing();
    ASSERT_TRUE(BarAt(wall, 1000));
    EXPECT_DOUBLE_EQ(BarAt(wall, 1000).point->top.z, 0) << "continued above: left open";
    EXPECT_EQ(BarAt(wall, 1000).bar->topLeg, 0);

    ModuleFengDingValues().onlyUnconnected = false;
    CmdQiangFengDing();
    ASSERT_TRUE(BarAt(wall, 1000));
    EXPECT_DOUBLE_EQ(BarAt(wall, 1000).point->top.z, 50);
    EXPECT_EQ(BarAt(wall, 1000).bar->topLeg, 192);
}

// The wall top is level and the cover 50, so the closed top lies at -50 from the storey top, which
// is 2950 from the floor bottom in a storey of 3000. A piece that starts exactly there already
// counts as above it.
TEST_F(WallTopClosing, APieceAboveTheClosedTopGoesAndTheDowelBelowTakesTheTop) {
    const std::uint64_t wall = AddWall(WallHost::kFloor, 0);
    // A dowel piece reaching up to the storey top, continued by a piece from 2950, right at the
    // closed top, up into the storey above.
    CQiang_LiJin& dowel = AddBar(wall, 1000, -600, 3000);
    // Depth and stub repeat the piece's two ends, -600 and 3000, and make BarAt see it as a dowel
    // piece.
    dowel.dowelDepth = 600;
    dowel.dowelStub = 3000;
    dowel.jointKind = 0;
    const std::uint64_t dowelId = dowel.Handle();
    AddBar(wall, 1000, 2950, 500).points[0].lowerLink = dowelId;
    editor.selection = {wall};
    CmdQiangFengDing();
    EXPECT_FALSE(BarAt(wall, 1000, false)) << "the piece wholly above the closed top is gone";
    const Found kept = BarAt(wall, 1000, true);
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(kept.point->top.z, -50 + 3000) << "the closed top, from the floor bottom";
    EXPECT_EQ(kept.bar->topLeg, 192);
}

// The dowel belongs to a wall that is not selected, so its correction gets a commit of its own
// before the selected wall is stored. The piece at x 1000 with an offset of 10 meets the dowel at
// x 1010.
TEST_F(WallTopClosing, ABarOfAnotherWallBelowTheRemovedPieceIsCorrectedFirst) {
    const std::uint64_t other = AddWall(WallHost::kFloor, 0);
    Wall(other).locked = 1; // corrections reach it all the same
    CQiang_LiJin& dowel = AddBar(other, 1010, -600, 3000);
    dowel.dowelDepth = 600;
    dowel.dowelStub = 3000;
    const std::uint64_t dowelId = dowel.Handle();
    const std::uint64_t wall = AddWall(WallHost::kFloor, 0);
    CQiang_LiJin& piece = AddBar(wall, 1000, 3000, 500);
    piece.points[0].lowerLink = dowelId;
    piece.points[0].offset = sys::Point2d(10, 0); // the crank onto the bar below
    editor.selection = {wall};
    CmdQiangFengDing();
    EXPECT_EQ(host.database.commits, 2) << "the corrections, then the selected walls";
    const Found corrected = BarAt(other, 1010, true);
    ASSERT_TRUE(corrected);
    EXPECT_DOUBLE_EQ(corrected.point->top.z, 2950);
    EXPECT_EQ(corrected.bar->topLeg, 192);
    EXPECT_FALSE(BarAt(wall, 1000));
}

// The closed wall has no bar at x 2000, so the upper bar there starts free and needs a dowel. The
// upper bar at x 1000 is linked to a wall outside the selection and goes on being continued from
// below.
TEST_F(WallTopClosing, AWallAboveGetsDowelsWhereNothingContinuesFromBelow) {
    host.database.AddFloor(kUpperFloor, 3000);
    const std::uint64_t wall = AddWall();
    AddBar(wall, 1000, 0, 0);
    // A wall below that is not closed: the bar above it still continues from below.
    const std::uint64_t open = AddWall();
    const std::uint64_t openBar = AddBar(open, 1000, 0, 0).Handle();
    const std::uint64_t upper = AddWall(kUpperFloor);
    Wall(upper).bottomOffset = 100;
    CQiang_LiJin& continued = AddBar(upper, 1000, 100, 0);
    continued.points[0].lowerLink = openBar;
    continued.points[0].offset = sys::Point2d(5, 0);
    // The bottom is 850 and the wall's bottom offset 100, hence the expected stub of 750.
    CQiang_LiJin& free = AddBar(upper, 2000, 850, 0);
    free.points[0].offset = sys::Point2d(5, 0);
    editor.selection = {wall};
    CmdQiangFengDing();
    EXPECT_EQ(host.database.commits, 2) << "the selected walls, then the walls above";

    const Found dowel = BarAt(upper, 2000, true);
    ASSERT_TRUE(dowel);
    // The expected length is asked from the settings instead of being written as a number, and the
    // check that it is positive keeps a zero length from satisfying the comparisons below.
    const std::int32_t e = ModuleWallSettings().SectionChangeDowelLength(3, 16, kUpperFloor, 2, 30);
    EXPECT_GT(e, 0);
    EXPECT_EQ(dowel.bar->dowelDepth, e) << "1.2*Lae";
    EXPECT_EQ(dowel.bar->dowelStub, 750);
    EXPECT_DOUBLE_EQ(dowel.point->top.z, 850) << "up to where the bar starts";
    EXPECT_DOUBLE_EQ(dowel.point->bottom.z, 100 - e) << "e below the wall's bottom";
    EXPECT_EQ(dowel.bar->topLeg, 0);
    EXPECT_EQ(dowel.bar->bottomLeg, CQiang_LiJin::kStraightEnd);
    const Found bar = BarAt(upper, 2000, false);
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar.point->offset.x, 0) << "no crank onto a dowel of its own";
    EXPECT_FALSE(BarAt(upper, 1000, true)) << "a bar continued from below gets none";
}

// Two pairs of bars, one linked both ways and one only from above. The default values look at the
// lower bar's own upward link, so the bar at x 1000 stays open, while the one at x 2000 is closed
// although an upper bar names it.
TEST_F(WallTopClosing, ABarLeftOpenStaysThePartnerBelowOfTheBarAboveAndGivesItNoDowel) {
    host.database.AddFloor(kUpperFloor, 3000);
    const std::uint64_t wall = AddWall();
    const std::uint64_t upper = AddWall(kUpperFloor);
    CQiang_LiJin& continued = AddBar(upper, 1000, 0, 0);
    const std::uint64_t continuedId = continued.Handle();
    CQiang_LiJin& open = AddBar(wall, 1000, 0, 0);
    open.points[0].upperLink = continuedId;
    continued.points[0].lowerLink = open.Handle();
    const std::uint64_t closedBelow = AddBar(wall, 2000, 0, 0).Handle();
    AddBar(upper, 2000, 0, 0).points[0].lowerLink = closedBelow;
    editor.selection = {wall};
    CmdQiangFengDing();

    const Found kept = BarAt(wall, 1000);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.bar->topLeg, 0) << "continued above: left open";
    const Found above = BarAt(upper, 1000);
    ASSERT_TRUE(above);
    // Compared with the handle of the bar found now, not with the one from before the run, so the
    // link has to follow the bar if it was stored anew.
    EXPECT_EQ(above.point->lowerLink, kept.bar->Handle()) << "the bar above names the stored bar below again";
    EXPECT_FALSE(BarAt(upper, 1000, true)) << "still continued from below: no dowel";
    EXPECT_TRUE(BarAt(upper, 2000, true)) << "the bar below was closed: a dowel";
}

// The section's texts are plain numbers, so the hooks become 400 and 300 instead of the 192 that
// the dialog's formula gives for diameter 16.
TEST_F(WallTopClosing, OnASectionedWallTheRowsTopTextGivesAnInwardHook) {
    const std::vector<WallSectionRecord> keptSections = CurrentSectionList();
    WallSectionRecord section;
    section.name = L"WQ9";
    section.levels = {WallSectionLevel{}};
    section.rightTopText = L"400"; // row 0
    section.leftTopText = L"300";  // the last row
    CurrentSectionList() = {section};
    const std::uint64_t wall = AddWall();
    // The name ties the wall to the section record above.
    Wall(wall).memberName = L"WQ9";
    Wall(wall).fromSection = 1;
    // The wall runs towards positive x, so y -50 lies on its right, row 0, and y 50 on its left,
    // the last row.
    AddBar(wall, 1000, 0, 0).points[0].top.y = -50;
    CQiang_LiJin& leftRow = AddBar(wall, 2000, 0, 0);
    leftRow.points[0].bottom.y = leftRow.points[0].top.y = 50;
    // The wall ends at x 3000, so no segment holds this bar.
    AddBar(wall, 5000, 0, 0); // in no segment
    editor.selection = {wall};
    CmdQiangFengDing();
    // The list is module-wide and is put back before the assertions, because a failing ASSERT
    // leaves the test at once.
    CurrentSectionList() = keptSections;

    const Found right = BarAt(wall, 1000);
    ASSERT_TRUE(right);
    EXPECT_EQ(right.bar->topLeg, 400);
    EXPECT_TRUE(right.point->topLegSide) << "a section's hook turns inwards";
    EXPECT_DOUBLE_EQ(right.point->top.z, 100 - 50);
    const Found left = BarAt(wall, 2000);
    ASSERT_TRUE(left);
    EXPECT_EQ(left.bar->topLeg, 300);
    EXPECT_TRUE(left.point->topLegSide);
    const Found outside = BarAt(wall, 5000);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside.bar->topLeg, 0) << "a record in no segment keeps its bar data";
    EXPECT_DOUBLE_EQ(outside.point->top.z, 0);
}

// The bar's hook is 12 * 16 = 192. A setting of 150 is reached and turns kind 2 into 6; a setting
// of 200 is not and turns it back.
TEST_F(WallTopClosing, ACouplerTurnsIntoAReverseThreadOneAtTheSettingsHookLength) {
    const QiangSetting keptSettings = ModuleWallSettings();
    ModuleWallSettings().ReverseThreadHookAbove = 150;
    const std::uint64_t wall = AddWall();
    AddBar(wall, 1000, 0, 0).jointKind = 2;
    editor.selection = {wall};
    CmdQiangFengDing();
    ASSERT_TRUE(BarAt(wall, 1000));
    EXPECT_EQ(BarAt(wall, 1000).bar->jointKind, 6) << "hook 192 at a setting of 150";
    ModuleWallSettings().ReverseThreadHookAbove = 200;
    ModuleFengDingValues().onlyUnconnected = false;
    CmdQiangFengDing();
    EXPECT_EQ(BarAt(wall, 1000).bar->jointKind, 2) << "hook 192 below a setting of 200";
    ModuleWallSettings() = keptSettings;
}

// The roof's outline ends at x 1500, so it covers the bar at 1000 but not the one at 2000. The
// covered bar is moved relative to its own top, 400 - 50 = 350 and then 350 + 50 - 30 = 370; the
// other is set from the wall's top line, 200 - 50 and then 200 - 30.
TEST_F(WallTopClosing, UnderARoofTheTopMovesByTheCoverAndAHookedBarFollowsTheCoverChange) {
    host.database.Put(std::make_unique<testing::NamedMember>(
                          "ZrdRoof", testing::TestOutlineList{testing::Rectangle(0, -500, 1500, 500)}),
                      WallHost::kFloor);
    const std::uint64_t wall = AddWall();
    AddBar(wall, 1000, 0, 400); // under the roof, its top 400 above the storey top
    AddBar(wall, 2000, 0, 400); // beyond the roof: the wall's top line
    editor.selection = {wall};
    CmdQiangFengDing();
    ASSERT_TRUE(BarAt(wall, 1000));
    EXPECT_DOUBLE_EQ(BarAt(wall, 1000).point->top.z, 350) << "no hook yet: lowered by the cover";
    EXPECT_EQ(BarAt(wall, 1000).bar->topLeg, 192);
    EXPECT_DOUBLE_EQ(BarAt(wall, 2000).point->top.z, 150);

    ModuleFengDingValues().topCover = 30;
    CmdQiangFengDing();
    EXPECT_DOUBLE_EQ(BarAt(wall, 1000).point->top.z, 370) << "hooked: the last run's cover 50 given back, 30 taken";
    EXPECT_DOUBLE_EQ(BarAt(wall, 2000).point->top.z, 170);
}

} // namespace
} // namespace durvane
