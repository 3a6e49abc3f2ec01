// What the rebar editor's elevation commands do to a bar position: "桩长" staggered, "长短" from
// the connection schematic, "延伸" at the picked end, and "封顶" by the capping options.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/commands/module_cap_options.h"
#include "plugins/pellimor/rebar_editor/editor_command_values.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/tests/editor_fixture.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"

namespace pellimor {
namespace {

class ElevationCommands : public ::testing::Test, public testing::EditorProject {
protected:
    void SetUp() override {
        ClearConnectionSchematics();
        editor = std::make_unique<Form_ZGangJin>(&column);
        editor->FillViews();
        positions = CollectBarPositionShapes(editor->rightView);
        ASSERT_EQ(positions.size(), 2u);
        a = positions[0]; // on its dowel
        b = positions[1]; // on LB
    }
    void TearDown() override { ClearConnectionSchematics(); }
    std::unique_ptr<Form_ZGangJin> editor;
    std::vector<View_Right*> positions;
    View_Right* a = nullptr;
    View_Right* b = nullptr;
};

TEST_F(ElevationCommands, HooksGoToTheEndClickedOrToEveryEndInTheWindow) {
    auto click = [](double y) {
        sys::Bound2d box(sys::Point2d(1000, y));
        return box;
    };
    auto window = [](double y0, double y1) { return sys::Bound2d(sys::Point2d(900, y0), sys::Point2d(1100, y1)); };
    CZhuJin_GangJin& top = *a->current.bar;
    CZhuJin_GangJin& dowel = *a->dowel.bar;
    // A's top stands at 3500 in the edited frame, its dowel's bottom at -600.
    ApplyHookValue(*editor, {a}, click(3000), L"12d");
    EXPECT_EQ(top.barSet.topHook, 300) << "12d of 25, at the nearer end";
    EXPECT_EQ(dowel.barSet.dowelBend, 0);
    ApplyHookValue(*editor, {a}, click(-400), L"12d");
    EXPECT_EQ(dowel.barSet.dowelBend, 300);
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2, 2}));

    const bool side = top.runs[0].topBendPositive, bottomSide = dowel.runs[0].bottomBendPositive;
    ApplyHookValue(*editor, {a}, window(-700, 3600), L"-12d");
    EXPECT_EQ(top.barSet.topHook, -300) << "the top keeps the sign";
    EXPECT_NE(top.runs[0].topBendPositive, side);
    EXPECT_EQ(dowel.barSet.dowelBend, 300) << "the dowel's bottom the length";
    EXPECT_NE(dowel.runs[0].bottomBendPositive, bottomSide);

    ApplyHookValue(*editor, {a}, click(3400), L"0");
    EXPECT_EQ(top.barSet.topHook, 0xFFFF) << "a hook of 0 at the top is a straight end";
    ApplyHookValue(*editor, {a}, click(3400), L"d*");
    EXPECT_EQ(editor->undoMasks.size(), 4u) << "an expression that cannot be evaluated records nothing";

    // 套筒 under a hook of at least "反丝弯钩大于" becomes 正反套, and back.
    CurrentColumnSettings().reverseThreadHookAbove = 200;
    ApplyHookValue(*editor, {a}, click(3400), L"12d");
    EXPECT_EQ(top.barSet.jointType, 6);
    ApplyHookValue(*editor, {a}, click(3400), L"100");
    EXPECT_EQ(top.barSet.jointType, 2);

    editor->Undo();
    EXPECT_EQ(top.barSet.topHook, 300);
    EXPECT_EQ(top.barSet.jointType, 6);
}

TEST_F(ElevationCommands, JointsInTheBoxTakeTheChosenKindAndRunningThroughNeedsEqualBars) {
    auto box = [](double x0, double y0, double x1, double y1) {
        return sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
    };
    CZhuJin_GangJin& barOfA = *a->current.bar;
    CZhuJin_GangJin& barOfB = *b->current.bar;
    LapJointTypeIndex() = 2; // 搭接
    LapJointLength() = L"1.4*Lae";
    ApplyJointBox(*editor, box(900, 400, 1100, 600), 1); // round A's bottom (500) only
    EXPECT_EQ(barOfA.barSet.jointType, 3);
    EXPECT_EQ(barOfA.barSet.jointLength, 1400) << "1.4 Lae, Lae 40 d of 25";
    EXPECT_EQ(barOfB.barSet.jointType, 2) << "B lies outside";

    // Only the lap's foot (500 − 1400) in the box selects the bar too.
    LapJointTypeIndex() = 0; // 对焊
    ApplyJointBox(*editor, box(900, -1000, 1100, -800), 1);
    EXPECT_EQ(barOfA.barSet.jointType, 1);
    EXPECT_EQ(barOfA.barSet.jointLength, 0);

    // 拉通: B stands on LB of its own diameter; A's dowel is thinner.
    a->dowel.bar->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
    ApplyJointBox(*editor, box(900, -100, 1400, 600), 2);
    EXPECT_EQ(barOfB.barSet.jointType, 0);
    EXPECT_EQ(barOfA.barSet.jointType, 1) << "a bar on a thinner dowel keeps its joint";
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2, 2, 2}));

    ApplyJointBox(*editor, box(0, 0, 10, 10), 2);
    EXPECT_EQ(editor->undoMasks.size(), 4u) << "a box meeting no joint is still a step";
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(barOfB.barSet.jointType, 2);
}

TEST_F(ElevationCommands, ALapsFootPastAnIntIsFoundWhereItLies) {
    // A's bar starting 2 200 000 000 above the floor bottom with a lap of 60 000: its foot lies
    // at 2 200 000 000 − 60 000 = 2 199 940 000, inside a box from 2 199 930 000 to
    // 2 199 950 000 that leaves the bar's bottom out.
    CZhuJin_GangJin& barOfA = *a->current.bar;
    barOfA.runs[0].bottom = 2200000000.0;
    barOfA.barSet.jointLength = 60000;
    LapJointTypeIndex() = 0; // 对焊
    ApplyJointBox(*editor, sys::Bound2d(sys::Point2d(900, 2199930000.0), sys::Point2d(1100, 2199950000.0)), 1);
    EXPECT_EQ(barOfA.barSet.jointType, 1);
    EXPECT_EQ(barOfA.barSet.jointLength, 0);
}

TEST_F(ElevationCommands, StubLengthsMoveTheJointOntoTheDowelOrTheBarBelow) {
    // "1800,900" typed over both positions: the last takes the first value.
    std::int32_t first = 1500, second = 750;
    ReadStubLengths(L"1800,900", first, second);
    ApplyStubLength(*a, StaggeredStubLength(0, 2, first, second), 0);
    ApplyStubLength(*b, StaggeredStubLength(1, 2, first, second), 0);
    EXPECT_EQ(a->dowel.bar->runs[0].top, 900);
    EXPECT_EQ(a->current.bar->runs[0].bottom, 900);
    EXPECT_EQ(a->dowel.bar->barSet.jointHeight, 900);
    EXPECT_EQ(b->lower.bar->runs[0].top, 1800) << "above the lower storey's top, the column bottom";
    EXPECT_EQ(b->current.bar->runs[0].bottom, 1800);

    View_Right alone; // no edited bar: skipped
    ApplyStubLength(alone, 900, 0);
}

TEST_F(ElevationCommands, LongShortTakesTheSchematicsLongStubThenTheShortOne) {
    const struct {
        std::int16_t storey;
        std::int32_t first, second;
    } cases[] = {{3000, 1500, 750}, {1200, 600, 600}};
    for (const auto& c : cases) {
        ClearConnectionSchematics();
        floor.storeyHeight = c.storey;
        a->longShortToggle = false;
        ApplyLongShort(*a, kFloor, 0);
        EXPECT_EQ(a->current.bar->runs[0].bottom, c.first) << c.storey;
        ApplyLongShort(*a, kFloor, 0);
        EXPECT_EQ(a->current.bar->runs[0].bottom, c.second) << c.storey;
        EXPECT_EQ(a->dowel.bar->runs[0].top, c.second);
    }
}

TEST_F(ElevationCommands, AnExtensionGoesToThePickedEndAndTheRunsFollow) {
    // The band at the edited bar's top (3000 + 500 in the edited frame).
    ApplyExtension(*b, 200, 3400, 3600);
    EXPECT_EQ(b->current.bar->runs[0].top, 700);
    ApplyExtension(*b, -300, 3600, 3800);
    EXPECT_EQ(b->current.bar->runs[0].top, 400) << "a negative length shortens";
    // Across A's dowel (-600 .. 500), its depth (10) reaching below the band's top: at its top.
    const std::int32_t depth = a->dowel.bar->barSet.dowelDepth;
    ApplyExtension(*a, 100, -700, 400);
    EXPECT_EQ(a->dowel.bar->runs[0].top, 600);
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, depth);
    EXPECT_EQ(a->current.bar->runs[0].bottom, 600) << "the bar starts where its dowel ends";
    // A depth reaching above the band: at its bottom.
    a->dowel.bar->barSet.dowelDepth = 5000;
    ApplyExtension(*a, 100, -700, 400);
    EXPECT_EQ(a->dowel.bar->runs[0].bottom, -700);
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 5100);
}

TEST_F(ElevationCommands, AnExtensionPastAnIntHoldsTheDowelsLengthsAtTheLargestInt) {
    // A typed length of 2147483647 added to a dowel's upper length or anchorage of a few
    // hundred mm is past an int: each is held at 2147483647 rather than wrapped negative. The
    // dowel's top, 500 + 2147483647 above the floor bottom, is still above the pick at 400.
    CZhuJin_GangJin& dowel = *a->dowel.bar;
    dowel.barSet.jointHeight = 500;
    dowel.barSet.dowelDepth = 10; // reaches below the band's top: the top end grows
    ApplyExtension(*a, 2147483647, -700, 400);
    EXPECT_EQ(dowel.barSet.jointHeight, 2147483647);
    dowel.barSet.dowelDepth = 5000; // above the band's top: the bottom end grows
    ApplyExtension(*a, 2147483647, -700, 400);
    EXPECT_EQ(dowel.barSet.dowelDepth, 2147483647);
}

TEST_F(ElevationCommands, ABarBelowCappedAloneIsLookedForAboveWhereItsOwnColumnPutsIt) {
    // B's current bar has gone, so capping B caps LB. The column below stands 1000 mm further
    // along x: LB at (550, 50) of its column lies at (1550, 50), inside the column above,
    // while the same point through the edited column's placement, (550, 50), lies outside it.
    // Inside, 内部直锚 anchors LB straight: 1.2 Lae = 1.2 × 28 × 25 = 840 and the top goes to
    // 0 − 600 + max(600 − 50, 840) = 240 (a hook would have left it at −50 with 12d = 300).
    project.document.laeFactor = 28;
    lowerColumn.placement = sys::Matrix44::Translation(1000, 0, 0);
    b->hasCurrent = false;
    ASSERT_TRUE(b->hasLower);
    BatchCapSettings options;
    options.onlyUnconnected = false;
    options.innerStraight = true;
    options.nonCornerStraight = false;
    options.cover = 50;
    options.hookLength = L"12d";
    EditorCapFacts facts;
    facts.storey = 3000;
    facts.beamDepth = 600;
    facts.floor = kFloor;
    facts.upperOutlines = {{{1200, -300}, {1900, -300}, {1900, 400}, {1200, 400}}};
    ApplyCap(*b, options, facts, *editor);
    EXPECT_EQ(b->lower.bar->barSet.topHook, 0xFFFF) << "straight";
    EXPECT_EQ(b->lower.bar->runs[0].top, 240);
}

TEST_F(ElevationCommands, CappingInsideAColumnAboveAnchorsStraightUpIntoTheJoint) {
    project.document.laeFactor = 28; // Lae 700 for d 25, la = 1.2 Lae = 840
    BatchCapSettings options;
    options.onlyUnconnected = false;
    options.innerStraight = true;
    options.nonCornerStraight = false;
    options.cover = 50;
    options.hookLength = L"12d";
    EditorCapFacts facts;
    facts.storey = 3000;
    facts.beamDepth = 600;
    facts.floor = kFloor;
    facts.upperOutlines = {{{0, 0}, {600, 0}, {600, 600}, {0, 600}}};
    ApplyCap(*a, options, facts, *editor);
    EXPECT_EQ(a->current.bar->runs[0].top, 240) << "600 − 600 + 840 above the column top";
    EXPECT_EQ(a->current.bar->barSet.topHook, 0xFFFF) << "straight";

    facts.upperOutlines.clear(); // outside every column above: the hook, 50 below the top
    ApplyCap(*b, options, facts, *editor);
    EXPECT_EQ(b->current.bar->runs[0].top, -50);
    EXPECT_EQ(b->current.bar->barSet.topHook, 300);

    options.useAnchorPlate = true;
    ApplyCap(*a, options, facts, *editor);
    EXPECT_EQ(a->current.bar->barSet.topHook, 1) << "an anchor plate whatever else is on";
}

TEST_F(ElevationCommands, ANegativeHookTurnsTheHookSideOnlyOfABarEndingInTheHook) {
    project.document.laeFactor = 28; // la = 1.2 x 28 x 25 = 840
    BatchCapSettings options;
    options.onlyUnconnected = false;
    options.innerStraight = true;
    options.nonCornerStraight = false;
    options.cover = 50;
    options.hookLength = L"-12d";
    EditorCapFacts facts;
    facts.storey = 3000;
    facts.beamDepth = 600;
    facts.floor = kFloor;
    facts.upperOutlines = {{{0, 0}, {300, 0}, {300, 300}, {0, 300}}}; // over A (50, 50), not B (550, 50)
    ApplyCap(*a, options, facts, *editor);
    ApplyCap(*b, options, facts, *editor);
    // A runs straight up into the column above: 0 − 600 + max(600 − 50, 840) = 240, and a
    // straight end has no hook whose side could turn.
    EXPECT_EQ(a->current.bar->runs[0].top, 240);
    EXPECT_EQ(a->current.bar->barSet.topHook, 0xFFFF);
    EXPECT_TRUE(a->current.bar->runs[0].topBendPositive);
    // B ends in the hook one cover below the top: v = trunc(−12 × 25 + 0.5) = −299, the end
    // mark |v| = 299 and the side turned.
    EXPECT_EQ(b->current.bar->runs[0].top, -50);
    EXPECT_EQ(b->current.bar->barSet.topHook, 299);
    EXPECT_FALSE(b->current.bar->runs[0].topBendPositive);

    // "非角筋直锚" on a non-corner bar under a member deep enough: straight, the side kept.
    options.innerStraight = false;
    options.nonCornerStraight = true;
    project.document.laeFactor = 16; // la = 1.2 x 16 x 25 = 480, lae = 400 <= 600 − 50
    b->current.bar->runs[0].top = 500;
    b->current.bar->runs[0].topBendPositive = true;
    b->current.bar->runs[0].position = {300, 50};
    ApplyCap(*b, options, facts, *editor);
    EXPECT_EQ(b->current.bar->barSet.topHook, 0xFFFF);
    EXPECT_TRUE(b->current.bar->runs[0].topBendPositive);
}

TEST_F(ElevationCommands, OnlyUnconnectedLeavesABarThatContinuesUp) {
    BatchCapSettings options;
    options.onlyUnconnected = true;
    options.cover = 50;
    a->hasUpper = true;
    ApplyCap(*a, options, EditorCapFacts{}, *editor);
    EXPECT_EQ(a->current.bar->runs[0].top, 500);
    EXPECT_EQ(a->current.bar->barSet.topHook, kTopContinues);
}

TEST_F(ElevationCommands, ABarCappedBelowItsBottomHandsItsTopToItsDowel) {
    BatchCapSettings options;
    options.onlyUnconnected = false;
    options.innerStraight = options.nonCornerStraight = false;
    options.cover = 50;
    options.hookLength = L"12d";
    EditorCapFacts facts;
    facts.storey = 3000;
    // The column top 3000 below the storey top: nothing of A is left on the floor.
    column.section.topOffset = -3000;
    CZhuJin_GangJin* piece = a->current.sourceBar;
    ApplyCap(*a, options, facts, *editor);
    EXPECT_FALSE(a->hasCurrent);
    EXPECT_EQ(a->dowel.bar->runs[0].top, -3050 + 3000);
    EXPECT_EQ(a->dowel.bar->barSet.topHook, 300);
    EXPECT_EQ(editor->FindSectionShape(piece), nullptr) << "its dot is gone";
    for (const auto& p : editor->currentPieces) EXPECT_NE(p.get(), piece) << "and it is not saved";
}

TEST_F(ElevationCommands, TheCappingPopUpEditsTheOptionsThatColumnTopCappingUses) {
    // One set of options for "柱封顶" and the editor's "封顶": what is confirmed in one is what
    // the other shows and caps with. At load they hold the project defaults 柱顶保护层 50 and
    // 柱顶弯钩 12d, with only 使用锚板 off.
    BatchCapSettings& module = ModuleCapOptions();
    EXPECT_EQ(&editor->capDropDown.options.Settings(), &module);
    EXPECT_EQ(module.cover, 50);
    EXPECT_EQ(module.hookLength, L"12d");
    EXPECT_TRUE(module.onlyUnconnected && module.innerStraight && module.nonCornerStraight);
    EXPECT_FALSE(module.useAnchorPlate);

    BatchCapSettings options = module;
    options.onlyUnconnected = options.nonCornerStraight = false;
    EditorCapFacts facts;
    facts.storey = 3000;
    facts.floor = kFloor;
    ApplyCap(*b, options, facts, *editor);
    // Hand working, bar of d 25 at a column top offset 0: top 0 − cover 50 = −50; the hook
    // 12d = 12 × 25 = 300.
    EXPECT_EQ(b->current.bar->runs[0].top, -50);
    EXPECT_EQ(b->current.bar->barSet.topHook, 300);
}

} // namespace
} // namespace pellimor
