// The column rebar editor's elevation drawing of a bar position: joint symbols, hooks and
// capping at the ends, the editable numbers and their tags, the foundation marks, and which
// runs the floor check items let through.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/column_type.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "plugins/pellimor/rebar_editor/find_foundation_bottom.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "plugins/pellimor/rebar_editor/tests/recording_render.h"
#include "plugins/pellimor/rebar_editor/zhu_bar_run.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kLowerFloor = 0x200, kFloor = 0x201, kUpperFloor = 0x202;
constexpr std::uint64_t kLowerColumn = 0x500, kColumn = 0x510, kUpperColumn = 0x520;
constexpr int kJoint = 0xF85722;
using testing::Recorder;

// The tag of an editable number: run in the high 32 bits, code in the low 32, so run 2 with code 5
// gives 0x200000005. The code passes through uint32 because a negative one would otherwise fill
// the run's bits with its sign.
std::intptr_t Tag(std::uint32_t run, int code) {
    return static_cast<std::intptr_t>((std::uint64_t{run} << 32) | static_cast<std::uint32_t>(code));
}

// All bars stand at (40, 40) in plan, which the foundation tests rely on. In a storey bar, top
// counts from the storey top: Segment(500, 500) in the 3000 storey runs from 500 to 3500. In the
// dowel both ends count from the column base, so Segment(-600, 500) is 1100 long.
ZhuJinRun Segment(double bottom, double top) {
    ZhuJinRun r;
    r.position = {40, 40};
    r.bottom = bottom;
    r.top = top;
    return r;
}

// Storeys of 2800, 3000 (edited) and 3600; C25 bars; the edited bar from 500 to 500 above its
// storey top, the dowel 600 deep and 500 above the foundation.
class BarRunDrawing : public ::testing::Test {
protected:
    // floors[1], the edited floor, keeps the defaults of ProjectFloor; the other two are set so
    // that the storeys meet at 0 and 3000.
    BarRunDrawing() : project(L"/tmp") {
        auto& db = project.document.database;
        floors[0].bottomElevation = -2800;
        floors[0].storeyHeight = 2800;
        floors[2].bottomElevation = 3000;
        floors[2].storeyHeight = 3600;
        const std::uint64_t ids[] = {kLowerFloor, kFloor, kUpperFloor};
        for (int i = 0; i < 3; ++i) {
            db.Store(ids[i], &floors[i]);
            db.buildings[0]->floors.push_back(ids[i]);
        }
        db.currentFloor = kFloor;
        lowerColumn.SetBlockHandle(kLowerFloor);
        column.SetBlockHandle(kFloor);
        upperColumn.SetBlockHandle(kUpperFloor);
        db.Store(kLowerColumn, &lowerColumn);
        db.Store(kColumn, &column);
        db.Store(kUpperColumn, &upperColumn);
        // A common start for the bars: no lap length, so a bar's written length is just its run
        // until a test sets jointLength.
        for (CZhuJin_GangJin* b : {&lowerBar, &dowel, &bar, &upperBar}) {
            b->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
            b->barSet.isDowel = false;
            b->barSet.jointLength = 0;
        }
        lowerBar.SetOwnerId(kLowerColumn);
        lowerBar.runs = {Segment(0, 500)};
        dowel.SetOwnerId(kColumn);
        dowel.barSet.isDowel = true;
        dowel.barSet.jointHeight = 500;
        dowel.barSet.dowelDepth = 600;
        dowel.runs = {Segment(-600, 500)};
        bar.SetOwnerId(kColumn);
        bar.runs = {Segment(500, 500)};
        upperBar.SetOwnerId(kUpperColumn);
        upperBar.runs = {Segment(500, 500)};
    }
    // An elevation position at x = 1000, the x that Drawn uses too. Its runs refer to the
    // fixture's own bars, so an edit through the view shows in bar or dowel, and a change to a bar
    // shows at the next drawing.
    std::unique_ptr<View_Right> Position(bool withDowel) {
        auto view = std::make_unique<View_Right>();
        view->x = 1000;
        view->hasCurrent = view->hasUpper = true;
        view->current.Init(kFloor, &bar, kCurrentRun);
        view->upper.Init(kFloor, &upperBar, kUpperRun);
        // Set with a dowel as well, so that leaving out the lower bar has to come from the drawing
        // and not from a missing run.
        view->hasLower = true;
        view->lower.Init(kFloor, &lowerBar, kLowerRun);
        if (withDowel) {
            view->hasDowel = true;
            view->dowel.Init(kFloor, &dowel, kDowelRun);
        }
        return view;
    }
    // Draws one run by itself, past the position's floor switches; joint asks for the joint symbol
    // and highlighted draws the run as selected.
    Recorder Drawn(const ZhuBarRun& run, std::uint32_t tag, bool joint = true, bool highlighted = false) {
        Recorder r;
        run.Draw(&r, highlighted, 1000, joint, tag);
        return r;
    }

    testing::OpenProject project;
    testing::ProjectFloor floors[3];
    CZhuGouJian lowerColumn, column, upperColumn;
    CZhuJin_GangJin lowerBar, dowel, bar, upperBar;
};

TEST_F(BarRunDrawing, TheJointSymbolAtTheBarsBottomFollowsTheJointType) {
    struct Case {
        int type;
        int crossStrokes; // width 30 in the joint colour
        int wideStrokes;  // width 60
        int dots;
    };
    // Type 3, the lap, is left to the next test because it also writes a number.
    const Case cases[] = {{0, 2, 0, 0}, {1, 0, 0, 1}, {2, 0, 1, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 1, 0}};
    // Initialised once for all types: the joint type is read from the bar at each drawing, so
    // changing barSet is enough.
    ZhuBarRun run;
    run.Init(kFloor, &bar, kCurrentRun);
    for (const Case& c : cases) {
        bar.barSet.jointType = static_cast<std::uint8_t>(c.type);
        const Recorder r = Drawn(run, kCurrentRunTag);
        EXPECT_EQ(r.StrokesIn(kJoint, 30), c.crossStrokes) << "type " << c.type;
        EXPECT_EQ(r.StrokesIn(kJoint, 60), c.wideStrokes) << "type " << c.type;
        ASSERT_EQ(static_cast<int>(r.dots.size()), c.dots) << "type " << c.type;
        if (c.dots == 1) {
            EXPECT_EQ(r.dots[0].width, 40);
            EXPECT_EQ(r.dots[0].points[0].y, 500) << "at the bottom, the overlap left out";
        }
    }
    // Without the symbol asked for (a dowel or the bar below) nothing of it.
    bar.barSet.jointType = 0;
    EXPECT_EQ(Drawn(run, kCurrentRunTag, false).StrokesIn(kJoint, 30), 0);
}

TEST_F(BarRunDrawing, ALapShowsItsLengthBesideTheBarEditableOnlyOnTheEditedBar) {
    bar.barSet.jointType = 3;
    bar.barSet.jointLength = 800;
    upperBar.barSet.jointType = 3;
    upperBar.barSet.jointLength = 800;
    ZhuBarRun here, above;
    here.Init(kFloor, &bar, kCurrentRun);
    above.Init(kFloor, &upperBar, kUpperRun);
    // The lap of 800 goes down from the bar's bottom at 500 to -300, its number stands halfway at
    // 100, and the written length grows from 3000 to 3800.
    const Recorder r = Drawn(here, kCurrentRunTag);
    ASSERT_EQ(r.StrokesIn(kJoint, 30), 1);
    bool lapLine = false;
    for (const auto& s : r.strokes)
        if (s.colour == kJoint && s.points.size() == 2)
            lapLine = s.points[0].x == 1015 && s.points[0].y == 500 && s.points[1].y == -300;
    EXPECT_TRUE(lapLine) << "15 to the right, down by the lap";
    const Recorder::Text* lap = r.Tagged(Tag(kCurrentRunTag, kRunBottomOverlap));
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(lap->text, L"800");
    EXPECT_EQ(lap->at.y, 100);
    EXPECT_EQ(lap->colour, kJoint) << "in the joint's colour, as its stroke";
    // The bar's length takes the overlap in.
    ASSERT_NE(r.Tagged(Tag(kCurrentRunTag, kRunLength)), nullptr);
    EXPECT_EQ(r.Tagged(Tag(kCurrentRunTag, kRunLength))->text, L"3800");

    // The upper bar's lap carries tag 0, so it can only be found by its text; a tag on it would
    // let the number be edited from the wrong storey.
    const Recorder u = Drawn(above, kUpperRunTag);
    EXPECT_EQ(u.Tagged(Tag(kUpperRunTag, kRunBottomOverlap)), nullptr);
    ASSERT_NE(u.Find(L"800"), nullptr) << "written, but not editable";
    EXPECT_EQ(u.Find(L"800")->tag, 0);
    EXPECT_EQ(u.Find(L"800")->colour, kJoint);
}

TEST_F(BarRunDrawing, TopEndsHooksCappingAndAnchorPlates) {
    auto view = Position(false);
    // A typed 0 caps the bar: "封" over a stroke 100 wide, not editable.
    view->SetText(Tag(kCurrentRunTag, kRunTopHook), L"0", 1, nullptr);
    EXPECT_EQ(bar.barSet.topHook, kTopStraight);
    // The bar ends at 3000 + 500 = 3500, so the capping mark stands 15 above the end and begins 50
    // left of x = 1000.
    Recorder r = Drawn(view->current, kCurrentRunTag);
    const Recorder::Text* cap = r.Find(L"封");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->tag, 0);
    EXPECT_EQ(cap->colour, 0xFFFF00);
    EXPECT_EQ(cap->at.x, 950);
    EXPECT_EQ(cap->at.y, 3515);
    EXPECT_EQ(r.Tagged(Tag(kCurrentRunTag, kRunTopHook)), nullptr);
    EXPECT_EQ(r.Find(L"500"), nullptr) << "the anchorage above the storey top only when selected";
    // Selected: the 500 above the storey top, written upright beside the bar.
    r = Drawn(view->current, kCurrentRunTag, true, true);
    const Recorder::Text* above = r.Find(L"500");
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->at.y, 3250);
    EXPECT_NEAR(above->angle, 1.5707963, 1e-6);

    // −300 stores 300 reversed: the hook goes to the left and its number stays editable.
    const bool sideBefore = bar.runs[0].topBendPositive;
    view->SetText(Tag(kCurrentRunTag, kRunTopHook), L"-300", 4, nullptr);
    EXPECT_EQ(bar.barSet.topHook, 300) << "the length is kept positive";
    EXPECT_NE(bar.runs[0].topBendPositive, sideBefore) << "the sign turns the hook over";
    r = Drawn(view->current, kCurrentRunTag);
    const Recorder::Text* hook = r.Tagged(Tag(kCurrentRunTag, kRunTopHook));
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->text, L"300");
    EXPECT_EQ(hook->at.x, 1015 - 50) << "x1 = x + 15, then 50 to the left";
    EXPECT_EQ(hook->at.y, 3531);
    EXPECT_EQ(r.Find(L"封"), nullptr);

    // Set on the bar directly, not through SetText; the view's run draws the same bar and shows it
    // without a new Init.
    bar.barSet.topHook = kTopMechanical;
    EXPECT_NE(Drawn(view->current, kCurrentRunTag).Find(L"锚板"), nullptr);
}

TEST_F(BarRunDrawing, ADowelsNumbersHookAndFoundationMarks) {
    dowel.barSet.dowelBend = 200;
    dowel.runs[0].bottomBendPositive = false;
    ZhuBarRun run;
    run.Init(kFloor, &dowel, kDowelRun);
    // Set by hand after Init, which works the offset out from the floor's members; this floor has
    // none, so the value would otherwise be 0.
    run.foundationMarkOffset = 150;
    const Recorder r = Drawn(run, kDowelRunTag, false);
    // The dowel reaches 500 above the base and 600 below it. The depth number stands halfway down
    // at -300, and the length is 1100: the bend of 200 has its own number and is not added.
    const Recorder::Text* above = r.Tagged(Tag(kDowelRunTag, kRunDowelLength));
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->text, L"500");
    EXPECT_EQ(above->colour, 0xD2691E);
    const Recorder::Text* depth = r.Tagged(Tag(kDowelRunTag, kRunEmbedment));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->text, L"600");
    EXPECT_EQ(depth->at.y, -300);
    const Recorder::Text* hook = r.Tagged(Tag(kDowelRunTag, kRunBottomHook));
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->text, L"200");
    EXPECT_EQ(hook->colour, 0x008000);
    EXPECT_EQ(hook->at.x, 1015 - 50);
    ASSERT_NE(r.Find(L"C25-1100"), nullptr) << "notation and length in one text";
    // The embedment mark where the dowel enters the foundation, the foundation mark 150 lower.
    auto markAt = [&](int c) {
        for (const auto& s : r.strokes)
            if (s.colour == c && s.points.size() == 2 && s.points[0].x == 975 && s.points[1].x == 1025)
                return s.points[0].y;
        return -1e9;
    };
    EXPECT_EQ(markAt(0xD2691E), 0);
    EXPECT_EQ(markAt(0x00FF00), -150);

    // The same run serves again without Init, since the column's type is looked up when drawing.
    // Only strokes are checked, because the dowel's length number is written in this colour too.
    column.columnType = kSecondaryConstruction;
    run.foundationMarkOffset = 0;
    const Recorder c = Drawn(run, kDowelRunTag, false);
    for (const auto& s : c.strokes) EXPECT_NE(s.colour, 0xD2691E) << "no embedment mark in a construction column";
}

TEST_F(BarRunDrawing, TheFloorCheckItemsAndADowelDecideWhichRunsAreDrawn) {
    ElevationFloorsShown shown;
    // Counts the texts belonging to a run by the high half of their tag; the cast to unsigned
    // makes the shift fill with zeros.
    auto countTagged = [](const Recorder& r, std::uint32_t run) {
        int n = 0;
        for (const auto& t : r.texts)
            if ((static_cast<std::uint64_t>(t.tag) >> 32) == run) ++n;
        return n;
    };
    auto view = Position(false);
    // The view keeps a pointer to shown, so switching a flag there takes effect at the next Draw.
    view->floorsShown = &shown;
    Recorder r;
    view->Draw(&r, false);
    EXPECT_GT(countTagged(r, kLowerRunTag), 0);
    EXPECT_GT(countTagged(r, kUpperRunTag), 0);
    shown.lower = false;
    shown.upper = false;
    // A Recorder adds up what is drawn into it, so each drawing starts with an empty one;
    // otherwise the texts drawn earlier would be counted again.
    r = Recorder();
    view->Draw(&r, false);
    EXPECT_EQ(countTagged(r, kLowerRunTag), 0);
    EXPECT_EQ(countTagged(r, kUpperRunTag), 0);
    EXPECT_GT(countTagged(r, kCurrentRunTag), 0);
    // A dowel stands in for the bar below.
    shown.lower = true;
    // Here the lower floor is switched on and the position has a lower run, so the dowel alone is
    // the reason that the run is not drawn.
    auto withDowel = Position(true);
    withDowel->floorsShown = &shown;
    r = Recorder();
    withDowel->Draw(&r, false);
    EXPECT_EQ(countTagged(r, kLowerRunTag), 0);
    EXPECT_GT(countTagged(r, kDowelRunTag), 0);
    // Selected: every run red.
    r = Recorder();
    view->Draw(&r, true);
    for (const auto& s : r.strokes) {
        // Picks strokes of width 30 that begin and end at the same x, as an upright bar does;
        // other strokes are not held to the colour.
        if (s.width == 30 && s.points.size() >= 2 && s.points[0].x == s.points.back().x) {
            EXPECT_NE(s.colour, 0xFFFF00);
        }
    }
}

TEST_F(BarRunDrawing, TheFoundationMarkStandsAtTheFoundationBottomFoundUnderTheDowelPlusItsCover) {
    auto& db = project.document.database;
    struct Case {
        const char* what;
        const char* name;
        sys::Point3d elevations; // key 9: {top, -, bottom}
        sys::Bound2d box;
        std::int32_t offset;
    };
    const sys::Bound2d under({0, 0}, {100, 100}), beside({200, 200}, {300, 300});
    // The column base is at 0 and the bar at (40, 40), inside the box of under and outside that of
    // beside. A base model counts only when the base lies between its top and bottom: 100 to -1200
    // does, giving 1200 - 150 = 1050, while a top at -100 does not.
    const Case cases[] = {
        {"a footing under the bar: 1500 down less the 150 cover", "ZrdDJ", {0, 0, -1500}, under, 1350},
        {"a pile cap beside it", "ZrdZD", {0, 0, -1500}, beside, 0},
        {"a member of no foundation class", "ZrdBeam", {0, 0, -1500}, under, 0},
        {"a base model the column bottom stands in", "ZrdBasicModelClass", {100, 0, -1200}, under, 1050},
        {"a base model wholly below the column bottom", "ZrdBasicModelClass", {-100, 0, -1200}, under, 0},
    };
    for (const Case& c : cases) {
        static std::vector<std::unique_ptr<testing::StubMember>> members; // the database keeps pointers
        members.push_back(std::make_unique<testing::StubMember>(c.name));
        testing::StubMember& member = *members.back();
        member.box = c.box;
        member.elevations = c.elevations;
        // The growing size gives each member an id of its own, so no case replaces the member of
        // an earlier one.
        db.Store(0x900 + members.size(), &member);
        // Members of earlier cases stay in the database, but the search goes by the floor's entity
        // list, which names just this one.
        floors[1].entities = {0x900 + members.size()};
        ZhuBarRun run;
        run.Init(kFloor, &dowel, kDowelRun);
        EXPECT_EQ(run.foundationMarkOffset, c.offset) << c.what;
        ZhuBarRun raised;
        raised.Init(kFloor, &dowel, kRaisedDowelRun);
        EXPECT_EQ(raised.foundationMarkOffset, 0) << "only the dowel run: " << c.what;
        if (c.offset != 0) {
            const Recorder r = Drawn(run, kDowelRunTag, false);
            bool mark = false;
            // The mark's height is the negative of the offset: -1500 + 150 = -1350 for the
            // footing.
            for (const auto& s : r.strokes)
                if (s.colour == 0x00FF00) mark = s.points[0].y == c.elevations.z + 150;
            EXPECT_TRUE(mark) << "at the bottom plus the cover: " << c.what;
        }
        floors[1].entities.clear();
    }
    // The floor's list is empty again by now, so the search must report no foundation, although
    // the members are still stored.
    EXPECT_EQ(FindFoundationBottom({40, 40}, column), kNoFoundation);
}

TEST_F(BarRunDrawing, ExtendingToTheBottomTakesTheDowelDownToItsFoundationLessTheCover) {
    auto view = Position(true);
    // Without a foundation the call must leave the dowel alone, so depth and run are compared with
    // their starting values.
    EXPECT_EQ(ApplyExtensionToBottom(*view, 0), kNoFoundation) << "no foundation under the dowel";
    EXPECT_EQ(dowel.barSet.dowelDepth, 600);
    EXPECT_EQ(dowel.runs[0].bottom, -600);

    testing::StubMember footing("ZrdDJ");
    footing.box = sys::Bound2d({0, 0}, {100, 100});
    footing.elevations = sys::Point3d(0, 0, -2000);
    project.document.database.Store(0x950, &footing);
    floors[1].entities = {0x950};
    // The position is made again because Init is what finds the foundation; the first one was
    // initialised before the footing was on the floor. The depth is 2000 - 150 = 1850.
    view = Position(true);
    EXPECT_EQ(view->dowel.supportDepth, 1850);
    // The second argument is the column bottom. With 100 the run's bottom becomes -1750, while
    // dowelDepth stays the plain 1850.
    EXPECT_EQ(ApplyExtensionToBottom(*view, 100), 1850);
    EXPECT_EQ(dowel.barSet.dowelDepth, 1850);
    EXPECT_EQ(dowel.runs[0].bottom, 100 - 1850) << "from the column bottom down";
    EXPECT_EQ(dowel.runs[0].top, 500) << "the top stays";

    // The footing is still listed on the floor, so here the missing dowel alone makes the call
    // answer kNoFoundation.
    auto withoutDowel = Position(false);
    EXPECT_EQ(ApplyExtensionToBottom(*withoutDowel, 0), kNoFoundation);
    floors[1].entities.clear();
}

// With 钢筋小变大 a bar continued into a larger bar is written as that bar, its own notation
// beside it as "原…"; a dowel continued into a larger bar the same.
TEST_F(BarRunDrawing, TheNotationIsTheBarAsItNowStands) {
    constexpr std::uint64_t kBarId = 0x620, kUpperBarId = 0x630;
    // The bars get ids here because upperBarId names the continuing bar by id, and that bar must
    // be found in the database.
    project.document.database.Store(kBarId, &bar);
    project.document.database.Store(kUpperBarId, &upperBar);
    struct Case {
        const char* what;
        bool smallToLarge;
        bool dowel;
        const wchar_t* notation; // the text the notation begins with
        bool original;           // "原C25" or "原C22" written
    };
    // For the dowel only the notation changes: it is written as C25, but no text beginning with
    // "原" is expected beside it.
    const Case cases[] = {
        {"a 25 continued into a 28", true, false, L"C28-", true},
        {"the same without 钢筋小变大", false, false, L"C25-", false},
        {"a 22 dowel continued into the 25", true, true, L"C25-", false},
        {"the 22 dowel without 钢筋小变大", false, true, L"C22-", false},
    };
    ColumnProjectSettings& settings = CurrentColumnSettings();
    // The setting reaches beyond one case, so it is put back at the end. The loop uses EXPECT
    // only; a failing ASSERT would return before the value is restored.
    const bool kept = settings.barSmallToLarge;
    bar.barSet.jointType = 2;
    upperBar.barSet.jointType = 2;
    upperBar.barSet.gradeDiameter = sys::GradeDiameter(3, 28);
    // The links form a chain, dowel 22 to bar 25 to upper bar 28, and each case looks at the next
    // bar up: the dowel is written as 25 and not as 28.
    bar.runs[0].upperBarId = kUpperBarId;
    dowel.barSet.gradeDiameter = sys::GradeDiameter(3, 22);
    dowel.runs[0].upperBarId = kBarId;
    for (const Case& c : cases) {
        settings.barSmallToLarge = c.smallToLarge;
        ZhuBarRun run;
        run.Init(kFloor, c.dowel ? &dowel : &bar, c.dowel ? kDowelRun : kCurrentRun);
        const Recorder r = Drawn(run, c.dowel ? kDowelRunTag : kCurrentRunTag);
        bool found = false, original = false;
        for (const Recorder::Text& t : r.texts) {
            // Compares the beginning only, since the length follows the notation in the same text;
            // one match among all the texts is enough.
            found = found || t.text.rfind(c.notation, 0) == 0;
            original = original || t.text.rfind(L"原", 0) == 0;
        }
        EXPECT_TRUE(found) << c.what;
        EXPECT_EQ(original, c.original) << c.what;
    }
    settings.barSmallToLarge = kept;
}

} // namespace
} // namespace pellimor
