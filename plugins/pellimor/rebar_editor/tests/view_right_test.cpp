// The column rebar editor's elevation bar positions: the numbers typed on a run, how the runs
// of one position follow each other, joints, and undo of an edit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "plugins/pellimor/rebar_editor/zhu_bar_run.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kLowerFloor = 0x200, kFloor = 0x201, kUpperFloor = 0x202;
constexpr std::uint64_t kLowerColumn = 0x500, kColumn = 0x510, kUpperColumn = 0x520;
constexpr std::uint64_t kLowerBar = 0x600, kDowel = 0x610, kBar = 0x620, kUpperBar = 0x630;

// For an ordinary bar, bottom counts from its floor's bottom and top from its storey's top, so
// (500, 500) on a 3000 storey is 3000 long. A dowel has both numbers on one level: (-600, 500) is
// 1100 long.
ZhuJinRun Segment(double bottom, double top) {
    ZhuJinRun r;
    r.position = {40, 40};
    r.bottom = bottom;
    r.top = top;
    return r;
}

// The run tag goes in the upper 32 bits and the code in the lower 32. The cast to 32 bits keeps a
// negative code from spreading its sign into the run's half.
std::uint64_t Tag(std::uint32_t run, int code) { return (std::uint64_t{run} << 32) | static_cast<std::uint32_t>(code); }

// Three storeys with one column each, and four bars that meet end to end: the bar below or a
// dowel, the edited bar, and the bar above.
class BarPosition : public ::testing::Test {
protected:
    // The floors stack without gaps: the lower one goes from -2800 to 0, the edited one keeps the
    // double's defaults, which the tests count as 0 to 3000, and the upper one starts at 3000 and
    // is 3600 high.
    BarPosition() : project(L"/tmp") {
        auto& db = project.document.database;
        floors[0].bottomElevation = -2800;
        floors[0].storeyHeight = 2800;
        floors[2].bottomElevation = 3000;
        floors[2].storeyHeight = 3600;
        const std::uint64_t ids[] = {kLowerFloor, kFloor, kUpperFloor};
        for (int i = 0; i < 3; ++i) {
            db.Store(ids[i], &floors[i]);
            // Pushed from the lowest to the highest, so the list order agrees with the elevations.
            db.buildings[0]->floors.push_back(ids[i]);
        }
        db.currentFloor = kFloor;
        lowerColumn.SetBlockHandle(kLowerFloor);
        column.SetBlockHandle(kFloor);
        upperColumn.SetBlockHandle(kUpperFloor);
        db.Store(kLowerColumn, &lowerColumn);
        db.Store(kColumn, &column);
        db.Store(kUpperColumn, &upperColumn);
        // Equal diameters let one bar run through into the next; the joint tests change a diameter
        // when they need a mismatch. The loop clears isDowel on the dowel too, so its flag is set
        // afterwards.
        for (CZhuJin_GangJin* b : {&lowerBar, &dowel, &bar, &upperBar}) {
            b->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
            b->barSet.isDowel = false;
        }
        lowerBar.SetOwnerId(kLowerColumn);
        lowerBar.runs = {Segment(0, 500)};
        dowel.SetOwnerId(kColumn);
        dowel.barSet.isDowel = true;
        dowel.barSet.jointHeight = 500;
        dowel.barSet.dowelDepth = 600;
        // Agrees with the two fields above: 600 embedded below the level and 500 standing over it.
        dowel.runs = {Segment(-600, 500)};
        bar.SetOwnerId(kColumn);
        bar.barSet.jointLength = 0;
        // The bottom of 500 meets the top of the dowel, and the top of 500 meets the bottom of the
        // bar above, which counts from the next floor.
        bar.runs = {Segment(500, 500)};
        upperBar.SetOwnerId(kUpperColumn);
        upperBar.runs = {Segment(500, 500)};
        db.Store(kLowerBar, &lowerBar);
        db.Store(kDowel, &dowel);
        db.Store(kBar, &bar);
        db.Store(kUpperBar, &upperBar);
    }
    // A position with the edited bar, the bar above and either the dowel or the bar below.
    std::unique_ptr<View_Right> Position(bool withDowel) {
        auto view = std::make_unique<View_Right>();
        view->hasCurrent = view->hasUpper = true;
        // Each run is given the edited floor and not the floor of its own column, which puts the
        // runs of a position into one frame.
        view->current.Init(kFloor, &bar, kCurrentRun);
        view->upper.Init(kFloor, &upperBar, kUpperRun);
        // The two are alternatives: a position built here has either a dowel or a bar below under
        // the edited bar.
        if (withDowel) {
            view->hasDowel = true;
            view->dowel.Init(kFloor, &dowel, kDowelRun);
        } else {
            view->hasLower = true;
            view->lower.Init(kFloor, &lowerBar, kLowerRun);
        }
        return view;
    }

    testing::OpenProject project;
    testing::ProjectFloor floors[3];
    CZhuGouJian lowerColumn, column, upperColumn;
    CZhuJin_GangJin lowerBar, dowel, bar, upperBar;
};

TEST_F(BarPosition, RunsStandInTheEditedFloorsFrame) {
    ZhuBarRun above, here, below;
    above.Init(kFloor, &upperBar, kUpperRun);
    here.Init(kFloor, &bar, kCurrentRun);
    below.Init(kFloor, &lowerBar, kLowerRun);
    EXPECT_EQ(above.floorOffset, 3000) << "the edited storey";
    EXPECT_EQ(here.floorOffset, 0);
    EXPECT_EQ(below.floorOffset, -2800) << "the storey below, not the edited one";
    EXPECT_EQ(above.sourceBar, &upperBar);
    // The bar above: from 500 over its floor bottom to 500 over its storey top (3600).
    EXPECT_TRUE(above.SpansLevel(3501));
    // In the edited floor's frame the run goes from 3000 + 500 = 3500 to 3000 + 3600 + 500 = 7100,
    // and neither end counts as spanned.
    EXPECT_FALSE(above.SpansLevel(3500)) << "strictly inside";
    EXPECT_TRUE(above.SpansLevel(7099));
    EXPECT_FALSE(above.SpansLevel(7100));
}

TEST_F(BarPosition, TypedNumbersOnARun) {
    // The check runs after the text was applied and reads the fixture's bars by reference, so it
    // sees the state of its own case.
    struct Case {
        const char* what;
        std::uint32_t run;
        int code;
        const wchar_t* text;
        std::function<void()> check;
    };
    // A hook's sign is its direction and its size is what gets stored; 0 is stored as the straight
    // top mark instead. Fractions are cut toward zero, so -150.7 gives 150 reversed.
    const Case cases[] = {
        {"a top hook of 0 caps the bar", kCurrentRunTag, kRunTopHook, L"0",
         [&] { EXPECT_EQ(bar.barSet.topHook, kTopStraight); }},
        {"-300 reverses the hook and stores 300", kCurrentRunTag, kRunTopHook, L"-300",
         [&] {
             EXPECT_EQ(bar.barSet.topHook, 300);
             EXPECT_FALSE(bar.runs[0].topBendPositive);
         }},
        {"300 keeps the direction", kCurrentRunTag, kRunTopHook, L"300",
         [&] { EXPECT_TRUE(bar.runs[0].topBendPositive); }},
        {"-150.7 at a dowel's bottom, cut to 150", kDowelRunTag, kRunBottomHook, L"-150.7",
         [&] {
             EXPECT_EQ(dowel.barSet.dowelBend, 150);
             EXPECT_FALSE(dowel.runs[0].bottomBendPositive);
         }},
        {"1e3 is the number 1000", kDowelRunTag, kRunBottomHook, L"1e3",
         [&] { EXPECT_EQ(dowel.barSet.dowelBend, 1000); }},
        {"a text without a number is an overlap of 0", kCurrentRunTag, kRunBottomOverlap, L"abc",
         [&] { EXPECT_EQ(bar.barSet.jointLength, 0); }},
        {"a negative length as typed", kCurrentRunTag, kRunLength, L"-3900",
         [&] { EXPECT_EQ(bar.runs[0].top, 500 - 3900 - 3000 - 400); }},
        {"nothing typed: no extension above the column top", kCurrentRunTag, kRunTopExtension, L"",
         [&] { EXPECT_EQ(bar.runs[0].top, 0); }},
        {"a length counts the bottom overlap", kCurrentRunTag, kRunLength, L"3900",
         [&] { EXPECT_EQ(bar.runs[0].top, 500 + 3900 - 3000 - 400); }},
        {"above the column top", kCurrentRunTag, kRunTopExtension, L"750", [&] { EXPECT_EQ(bar.runs[0].top, 750); }},
        {"a dowel's length above the foundation", kDowelRunTag, kRunDowelLength, L"800",
         [&] {
             EXPECT_EQ(dowel.barSet.jointHeight, 800);
             // The bottom stays at -600 and the top moves: -600 + 800 + 600 = 800 over the level.
             EXPECT_EQ(dowel.runs[0].top, -600 + 800 + 600);
         }},
        {"its embedment", kDowelRunTag, kRunEmbedment, L"900",
         [&] {
             EXPECT_EQ(dowel.barSet.dowelDepth, 900);
             // Here the top stays at 500 and the bottom moves down: 500 - 900 - 500 = -900.
             EXPECT_EQ(dowel.runs[0].bottom, 500 - 900 - 500);
         }},
        {"the bottom overlap", kCurrentRunTag, kRunBottomOverlap, L"560", [&] { EXPECT_EQ(bar.barSet.jointLength, 560); }},
    };
    for (const Case& c : cases) {
        // A fresh bar per case, since an earlier case may have reversed a bend or set a hook. The
        // owner has to be set again with it, because a run without its column takes no text.
        bar = CZhuJin_GangJin();
        bar.SetOwnerId(kColumn);
        bar.barSet.isDowel = false;
        // A nonzero overlap shows that a typed length includes it: 3900 puts the top at 500 + 3900
        // - 3000 - 400 = 100 + 900 = 1000 over the column top.
        bar.barSet.jointLength = 400;
        bar.runs = {Segment(500, 500)};
        dowel.barSet.jointHeight = 500;
        dowel.barSet.dowelDepth = 600;
        // Replacing the run also restores the bend direction that the -150.7 case reverses.
        dowel.runs = {Segment(-600, 500)};
        ZhuBarRun run;
        // Both bars are set up as the current run; the case's run tag merely picks which bar it
        // is.
        run.Init(kFloor, c.run == kDowelRunTag ? &dowel : &bar, kCurrentRun);
        run.ApplyText(c.code, c.text);
        SCOPED_TRACE(c.what);
        c.check();
    }

    // No object is stored under this id. The typed 0 would otherwise turn the hook of 200 into the
    // straight top mark.
    bar.SetOwnerId(0x999); // its column is gone
    bar.barSet.topHook = 200;
    ZhuBarRun orphan;
    orphan.Init(kFloor, &bar, kCurrentRun);
    orphan.ApplyText(kRunTopHook, L"0");
    EXPECT_EQ(bar.barSet.topHook, 200);
}

// A number on a run beyond what its field keeps is refused on the prompt line with the field,
// the number and the range, and the bar keeps its own: a hook of 65535 would read back as the
// capped top or as no bend, an overlap past its 16 bits as another lap.
TEST_F(BarPosition, ARefusedNumberLeavesTheRunAsItWasAndIsSaid) {
    // The prompt is the full text expected, with the number as it was understood after cutting.
    struct Case {
        int code;
        const wchar_t* text;
        const wchar_t* prompt;
    };
    // The limits themselves are accepted: 0 and 65535 for an overlap, 65534 either way for a hook.
    // The number is cut before it is compared and shown, so -65535.5 is reported as -65535.
    const Case cases[] = {
        {kRunBottomOverlap, L"70000", L"搭接长度 70000 不在 0～65535 之间，请重新输入"},
        {kRunBottomOverlap, L"-1", L"搭接长度 -1 不在 0～65535 之间，请重新输入"},
        {kRunTopHook, L"65535", L"弯钩 65535 不在 -65534～65534 之间，请重新输入"},
        {kRunBottomHook, L"-65535.5", L"弯钩 -65535 不在 -65534～65534 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        // Emptied per case, because the last check compares the whole list and so also proves that
        // exactly one prompt was given.
        project.app.prompts.clear();
        // Nonzero starting values, so a field wrongly reset to 0 would be noticed as well as one
        // that took the number.
        bar.barSet.jointLength = 400;
        bar.barSet.topHook = 200;
        bar.barSet.dowelBend = 150;
        bar.runs = {Segment(500, 500)};
        ZhuBarRun run;
        run.Init(kFloor, &bar, kCurrentRun);
        run.ApplyText(c.code, c.text);
        EXPECT_EQ(bar.barSet.jointLength, 400) << c.text;
        EXPECT_EQ(bar.barSet.topHook, 200) << c.text;
        EXPECT_EQ(bar.barSet.dowelBend, 150) << c.text;
        EXPECT_EQ(bar.runs[0].top, 500) << c.text;
        // The sign of a refused hook must not get through either: -65535.5 may not leave the bend
        // reversed.
        EXPECT_TRUE(bar.runs[0].topBendPositive && bar.runs[0].bottomBendPositive) << c.text;
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{c.prompt}) << c.text;
    }
}

TEST_F(BarPosition, ALengthTypedMovesTheJoinedRunsAndOneUndoTakesItBack) {
    sys::QuickDraw canvas;
    std::vector<int> targets;
    // The canvas takes over the view with AddShape, so the smart pointer gives it up here.
    View_Right* view = Position(true).release();
    view->undoTargets = &targets;
    canvas.AddShape(view);
    view->SetText(Tag(kCurrentRunTag, kRunLength), L"3500", 4, &canvas);
    // 500 + 3500 - 3000 = 1000; the edited bar has no overlap in this fixture.
    EXPECT_EQ(bar.runs[0].top, 1000);
    EXPECT_EQ(upperBar.runs[0].bottom, 1000) << "the bar above starts where this one ends";
    EXPECT_EQ(targets, (std::vector<int>{2}));
    // The dowel's top becomes -600 + 700 + 600 = 700. This is a second record, so it is the first
    // to be undone.
    view->SetText(Tag(kDowelRunTag, kRunDowelLength), L"700", 3, &canvas);
    EXPECT_EQ(bar.runs[0].bottom, 700) << "the bar starts where the dowel ends";

    ASSERT_TRUE(canvas.Undo());
    // The later checks read the fixture's bar directly, so they mean something only while the view
    // still points at it.
    ASSERT_EQ(view->current.bar, &bar) << "the editor's bar takes the saved state back";
    EXPECT_EQ(bar.runs[0].bottom, 500);
    EXPECT_EQ(view->dowel.bar->runs[0].top, 500);
    // Takes back the 3500. That one record has to cover both bars, since the edit changed the
    // upper one too.
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(bar.runs[0].top, 500);
    EXPECT_EQ(upperBar.runs[0].bottom, 500) << "and the bar above, which the edit moved along";
    EXPECT_EQ(view->upper.bar, &upperBar);
    // Two edits made two records; moving the neighbours added none of their own.
    EXPECT_FALSE(canvas.Undo());

    // A hook (code 7) moves nothing else; an absent run takes nothing.
    view->SetText(Tag(kLowerRunTag, kRunTopHook), L"300", 3, nullptr);
    // The position was built with a dowel and has no lower run, so the text aimed at that run is
    // dropped.
    EXPECT_EQ(lowerBar.barSet.topHook, 0);
}

TEST_F(BarPosition, JointsConnectionsAndTheMainBar) {
    auto view = Position(true);
    // The edited bar stays at 25, so the sizes differ until the dowel is set back to 25 further
    // down.
    dowel.barSet.gradeDiameter = sys::GradeDiameter(3, 22);
    bar.barSet.jointType = 2;
    view->SetBottomJoint(0, 0);
    EXPECT_EQ(bar.barSet.jointType, 2) << "no running through onto a 22 from a 25";
    // Other joint types are not held to equal diameters: type 3 and its length are stored although
    // the dowel is still 22.
    view->SetBottomJoint(3, 812);
    EXPECT_EQ(bar.barSet.jointType, 3);
    EXPECT_EQ(bar.barSet.jointLength, 812);
    dowel.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
    view->SetBottomJoint(0, 0);
    EXPECT_EQ(bar.barSet.jointType, 0) << "the same diameter runs through";
    EXPECT_EQ(view->MainBar(), &bar);
    // The main bar is the current one if present; without it the dowel is taken, or in a position
    // without a dowel the bar below.
    view->hasCurrent = false;
    EXPECT_EQ(view->MainBar(), &dowel);

    auto linked = Position(false);
    // Ordinary hooks to start with, so the checks show them being replaced by the mark for a
    // continued bar.
    lowerBar.barSet.topHook = 300;
    bar.barSet.topHook = 250;
    // Neither end matches its neighbour any more: the bottom of 800 and the top of 600 both differ
    // from 500, and the neighbours have to follow. The numbers carry over unchanged, because one
    // storey's top is the next one's bottom.
    bar.runs[0] = Segment(800, 600);
    linked->ConnectRuns();
    EXPECT_EQ(lowerBar.runs[0].top, 800) << "the bar below reaches up to the edited bar";
    EXPECT_EQ(lowerBar.barSet.topHook, kTopContinues);
    EXPECT_EQ(upperBar.runs[0].bottom, 600);
    EXPECT_EQ(bar.barSet.topHook, kTopContinues) << "continued above: no top mark";
    EXPECT_EQ(linked->MainBar(), &bar);
    linked->hasCurrent = false;
    EXPECT_EQ(linked->MainBar(), &lowerBar);
}

// Running through (joint 0) asks the bars to be of one size as they now stand: with 钢筋小变大
// a bar continued into a larger one counts as that larger bar, and so does the dowel below it.
TEST_F(BarPosition, RunningThroughComparesTheBarsAsTheyNowStand) {
    // The bar and the dowel may each grow by their own link upward, and the joint runs through if
    // the resulting sizes are equal.
    struct Case {
        const char* what;
        bool smallToLarge;
        int dowelDiameter;
        int aboveDiameter; // the bar the edited one continues into (over a sleeve); 0: none
        bool dowelLinked;  // the dowel continues into the edited bar
        bool runsThrough;
    };
    // In the first case the edited 25 counts as 28 over a 25 dowel and is refused; in the third
    // the 22 dowel counts as 25 under a 25 and passes. Growth goes one way: a 25 over a 28 dowel
    // stays 25 and is refused.
    const Case cases[] = {
        {"25 grown to the 28 above, over a 25 dowel", true, 25, 28, false, false},
        {"the same without 钢筋小变大", false, 25, 28, false, true},
        {"a 22 dowel grown to the 25 it continues into", true, 22, 0, true, true},
        {"a 22 dowel under a 25 without 钢筋小变大", false, 22, 0, true, false},
        {"a 25 over a 28 dowel", true, 28, 0, true, false},
    };
    // A reference to the settings in use, not a copy, so the old value is kept and put back after
    // the loop; other tests would otherwise run with the last case's setting.
    ColumnProjectSettings& settings = CurrentColumnSettings();
    const bool kept = settings.barSmallToLarge;
    for (const Case& c : cases) {
        settings.barSmallToLarge = c.smallToLarge;
        auto view = Position(true);
        // Starts at 2, so a refused call can be told from an accepted one, which writes 0.
        bar.barSet.jointType = 2;
        bar.barSet.jointLength = 0;
        // The top mark and the upper bar id below together describe a continued bar, so the mark
        // is set on both bars and the cases vary the ids.
        bar.barSet.topHook = kTopContinues;
        dowel.barSet.topHook = kTopContinues;
        dowel.barSet.gradeDiameter = sys::GradeDiameter(3, c.dowelDiameter);
        upperBar.barSet.jointType = 2;
        // With no bar above in the case the diameter falls back to 25, and the id of 0 set next
        // leaves the edited bar unlinked.
        upperBar.barSet.gradeDiameter = sys::GradeDiameter(3, c.aboveDiameter == 0 ? 25 : c.aboveDiameter);
        bar.runs[0].upperBarId = c.aboveDiameter != 0 ? kUpperBar : 0;
        dowel.runs[0].upperBarId = c.dowelLinked ? kBar : 0;
        view->SetBottomJoint(0, 0);
        EXPECT_EQ(bar.barSet.jointType, c.runsThrough ? 0 : 2) << c.what;
    }
    settings.barSmallToLarge = kept;
}

} // namespace
} // namespace pellimor
