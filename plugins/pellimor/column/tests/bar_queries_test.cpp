// What a column's longitudinal bars answer: the bars they join, their levels, the bar the
// rebar list shows, joint marks, cut lengths, their shape and edits in the rebar list, and
// whether a column's bars are capped; the bars and stirrups drawn in 3D, leaned as the column.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace pellimor {
namespace {

// These tests put a two-storey project together in memory and ask its bars and columns for links,
// levels, sizes, joint marks, cut lengths, list shapes and drawings. Bars find each other and
// their columns by id through the project's database, which holds the addresses of the test's own
// objects, so a field changed in place shows in the next answer. Most tests start from one linked
// pair of bars, change a few fields and ask again, so later expectations build on earlier edits.
// The column settings and the connection schematics are shared by the whole process and have to be
// reset around the tests that alter them. Shape and draw calls go to recording doubles, whose
// stored calls are then compared with lengths worked out by hand.
constexpr std::uint64_t kLowerFloor = 0x200, kUpperFloor = 0x201;
constexpr std::uint64_t kColumn = 0x500, kUpperColumn = 0x510;
constexpr std::uint64_t kBar = 0x600, kUpperBar = 0x610, kThirdBar = 0x620;

struct Polyline {
    std::vector<sys::RebarShapeVertex> records;
    int startEnd = -1, endEnd = -1;
};

// Stands in for the rebar list's shape receiver. Polylines are stored in call order and calls of
// the other kinds only counted, so a test can show that nothing but polylines came out.
class RecordingShape final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override { ++others; }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        // The vertices are copied because the tests read them after the call has returned, when
        // the caller's array may be gone.
        calls.push_back({std::vector<sys::RebarShapeVertex>(v, v + count), a, b});
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override { ++others; }
    void StraightBar(std::uint64_t, int, int, int) override { ++others; }
    void Special(const int*, int) override { ++others; }
    // The word struct is needed here: inside the class the method Polyline hides the type of the
    // same name.
    std::vector<struct Polyline> calls;
    int others = 0;
};

// Joins the non-zero units of the record's text. Zero units are skipped, not taken as an end, so
// padding never reaches the comparison.
std::u16string Text(const sys::RebarShapeVertex& v) {
    // The record is packed: copy the units out before reading them.
    char16_t units[5];
    std::memcpy(units, reinterpret_cast<const char*>(&v) + offsetof(sys::RebarShapeVertex, text), sizeof units);
    std::u16string s;
    for (char16_t c : units)
        if (c != 0) s += c;
    return s;
}

// For a body bar, bottom counts from its own floor and top from the storey's top: on a 3000 storey
// BarRun(0, 500) is 3000 + 500 - 0 = 3500 long. For a dowel both count from the floor:
// BarRun(-850, 500) is 1350. An id of 0 leaves that end unlinked.
ZhuJinRun BarRun(double bottom, double top, std::uint64_t upper = 0, std::uint64_t lower = 0) {
    ZhuJinRun r;
    r.position = {40, 40};
    r.bottom = bottom;
    r.top = top;
    r.bendDirection = {1, 0};
    r.upperBarId = upper;
    r.lowerBarId = lower;
    return r;
}

// Two floors of 3000 mm (bottoms 0 and 3000), a column on each at (1000, 0); the lower
// column's body bar of C20 runs into the upper column's bar of C25 joined by a sleeve.
class ColumnBarQueries : public ::testing::Test {
protected:
    ColumnBarQueries() : project(L"/tmp") {
        lower.bottomElevation = 0;
        upper.bottomElevation = 3000;
        auto& db = project.document.database;
        // The database gets plain addresses, so lookups hand back these very members and the tests
        // can compare pointers.
        db.Store(kLowerFloor, &lower);
        db.Store(kUpperFloor, &upper);
        db.buildings[0]->floors = {kLowerFloor, kUpperFloor};
        db.currentFloor = kLowerFloor;
        project.document.lengthRounding = 1; // unit 1: lengths as computed
        // Ties the column to its floor, from which the levels come: the same run starts 3000
        // higher in the upper column.
        column.SetBlockHandle(kLowerFloor);
        upperColumn.SetBlockHandle(kUpperFloor);
        column.placement = upperColumn.placement = sys::Matrix44::Translation(1000, 0, 0);
        db.Store(kColumn, &column);
        db.Store(kUpperColumn, &upperColumn);
        bar.SetOwnerId(kColumn);
        bar.barSet.isDowel = false;
        bar.barSet.gradeDiameter = sys::GradeDiameter(3, 20);
        // The joint in a bar's set is the one at its own foot. The joint at its top is read from
        // the bar above, so this lap of 600 and the sleeve of the upper bar are two different
        // joints.
        bar.barSet.jointType = kJointLap;
        bar.barSet.jointLength = 600;
        // The link is kept at both ends: this run names the upper bar, and the upper bar's run
        // names this one. A test that replaces the run has to pass the id again or the bars come
        // apart.
        bar.runs = {BarRun(0, 500, kUpperBar)};
        upperBar.SetOwnerId(kUpperColumn);
        upperBar.barSet.isDowel = false;
        upperBar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        upperBar.barSet.jointType = kJointSleeve;
        upperBar.runs = {BarRun(500, 500, 0, kBar)};
        db.Store(kBar, &bar);
        db.Store(kUpperBar, &upperBar);
        // Only the lower column lists its bar. Cap status, the dowel lookup and the starter
        // drawing go by this list, not by the owner id in the bar.
        column.barRebarIds = {kBar};
    }
    // The settings outlive a test. They are reset before and after, so a switch turned off here
    // reaches no other test, even when a failed ASSERT leaves the body early.
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }

    // Declared first, so it is destroyed last, after the floors, columns and bars whose addresses
    // its database holds.
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    CZhuGouJian column, upperColumn;
    CZhuJin_GangJin bar, upperBar;
};

// A link needs more than an id: the lower bar's top must continue, the named bar must exist, and
// its owning column must exist as well.
TEST_F(ColumnBarQueries, LinkedBarsNeedAContinuingTopAndALiveOwner) {
    EXPECT_EQ(bar.UpperBar(0), &upperBar);
    EXPECT_EQ(upperBar.LowerBar(0), &bar);
    EXPECT_EQ(bar.UpperJointType(0), kJointSleeve);
    EXPECT_EQ(bar.ContinuousUpperBar(0, nullptr), nullptr) << "a joint: the bar does not pass through";
    EXPECT_EQ(bar.BarAboveJoint(0), &upperBar);

    bar.barSet.topHook = kTopMechanical;
    EXPECT_EQ(bar.UpperBar(0), nullptr) << "a capped top has no bar above";
    EXPECT_EQ(upperBar.LowerBar(0), nullptr);
    bar.barSet.topHook = kTopContinues;

    // Only the column goes; the upper bar itself is still stored. The link breaks all the same,
    // and the joint kind becomes -1 because there is no bar to read it from.
    project.document.database.objects.erase(kUpperColumn);
    EXPECT_EQ(bar.UpperBar(0), nullptr) << "the upper bar's column is gone";
    EXPECT_EQ(bar.UpperJointType(0), -1);
    bar.runs[0].upperBarId = 0x9999;
    EXPECT_EQ(bar.UpperBar(0), nullptr) << "no such bar";
}

// Without a joint at its foot the upper bar is the same steel going on, so the search for the bar
// above the joint moves one bar further. If that one is missing, the last bar reached is the
// answer.
TEST_F(ColumnBarQueries, APassingBarIsFollowedToTheJointBeyondIt) {
    upperBar.barSet.jointType = kJointNone;
    CZhuJin_GangJin third;
    third.SetOwnerId(kUpperColumn);
    third.barSet.jointType = kJointSleeve;
    third.runs = {BarRun(0, 0)};
    project.document.database.Store(kThirdBar, &third);
    // A foreign run is put in front, so the linked run moves to index 1. An answer that merely
    // took the first run, or reused the caller's index 0, would fail.
    upperBar.runs.insert(upperBar.runs.begin(), BarRun(0, 0));
    upperBar.runs[0].position = {300, 300};
    upperBar.runs[1].upperBarId = kThirdBar;
    int i = -1;
    EXPECT_EQ(bar.ContinuousUpperBar(0, &i), &upperBar);
    EXPECT_EQ(i, 1) << "the run over this one";
    EXPECT_EQ(bar.BarAboveJoint(0), &third);
    project.document.database.objects.erase(kThirdBar);
    EXPECT_EQ(bar.BarAboveJoint(0), &upperBar);
}

TEST_F(ColumnBarQueries, LevelsAndPositions) {
    EXPECT_EQ(bar.OwnerStoreyHeight(), 3000);
    EXPECT_EQ(bar.RunTopLevel(0), 3500);
    std::int32_t top = 0, bottom = 0, memberBottom = 0, memberTop = 0;
    // Worked from the upper floor at 3000: bottom 3000 + 500 = 3500, top 3000 + 3000 + 500 = 6500.
    // The last two outputs are the column's own ends, without the run's offsets.
    upperBar.RunElevations(0, &top, &bottom, &memberBottom, &memberTop);
    EXPECT_EQ(top, 6500);
    EXPECT_EQ(bottom, 3500);
    EXPECT_EQ(memberBottom, 3000);
    EXPECT_EQ(memberTop, 6000);
    EXPECT_EQ(bar.RunWorldPosition(0).x, 1040);
    // The point is in world coordinates, with the column's 1000 included. It is off by (1, 1),
    // squared distance 2, and still hits.
    EXPECT_EQ(bar.FindRunAt({1041, 41}), 0);
    EXPECT_EQ(bar.FindRunAt({1042, 41}), -1) << "squared 5 is too far";

    // Without an owner the storey height falls back to 3000 and the position stays in section
    // coordinates, while the search finds nothing even at the run's own point and the cut length
    // is 0.
    CZhuJin_GangJin orphan;
    orphan.runs = {BarRun(0, 100)};
    EXPECT_EQ(orphan.OwnerStoreyHeight(), 3000);
    EXPECT_EQ(orphan.RunWorldPosition(0).x, 40);
    EXPECT_EQ(orphan.FindRunAt({40, 40}), -1);
    EXPECT_EQ(orphan.CutLength(), 0);
    top = -1;
    orphan.RunElevations(0, &top, nullptr, nullptr, nullptr);
    EXPECT_EQ(top, -1) << "nothing written without an owner";
}

// With barSmallToLarge on, a bar is listed in the larger of its own size and the size above the
// joint: 20 under 25 gives 25, 20 under 16 stays 20. With it off, it keeps its own.
TEST_F(ColumnBarQueries, TheListShowsTheLargerBarBeyondTheJoint) {
    EXPECT_EQ(bar.EffectiveGradeDiameter(0).DiameterInt(), 25);
    EXPECT_EQ(upperBar.LowerBarSpec(0).DiameterInt(), 25) << "the lower bar as the list shows it";
    // The dot lies 1 mm away from the run at (40, 40) and still counts as the same place. It then
    // wins over the C25 of the upper bar itself.
    upperColumn.sectionBarDots.emplace_back(40.f, 41.f, true, sys::GradeDiameter(3, 28));
    EXPECT_EQ(bar.EffectiveGradeDiameter(0).DiameterInt(), 28) << "the dot of the upper column";
    upperBar.barSet.gradeDiameter = sys::GradeDiameter(3, 16);
    // The dot must go before the next check, or its 28 would hide the thinner C16 bar.
    upperColumn.sectionBarDots.clear();
    EXPECT_EQ(bar.EffectiveGradeDiameter(0).DiameterInt(), 20) << "a smaller bar above: its own";
    upperBar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
    CurrentColumnSettings().barSmallToLarge = false;
    EXPECT_EQ(bar.EffectiveGradeDiameter(0).DiameterInt(), 20);
    // This dot is on the bar's own column. It changes only the run's detail size, and only with
    // the setting on; the size for the whole bar, asked for last, stays 25.
    column.sectionBarDots.emplace_back(40.f, 40.f, true, sys::GradeDiameter(3, 32));
    EXPECT_EQ(bar.RunDetailSpec(0).DiameterInt(), 20);
    CurrentColumnSettings().barSmallToLarge = true;
    EXPECT_EQ(bar.RunDetailSpec(0).DiameterInt(), 32);
    sys::GradeDiameter listed;
    bar.GetGradeDiameter(&listed);
    EXPECT_EQ(listed.DiameterInt(), 25);
}

// A stored kind of 102 is resolved on each query by the size the bar is listed in, whereas 6 comes
// back as stored.
TEST_F(ColumnBarQueries, JointKindsChosenBySizeAnswerTheirKind) {
    // The schematics are shared by the process, so they are emptied here and again at the end.
    ClearConnectionSchematics();
    bar.barSet.jointType = 102;
    CurrentColumnSettings().barSmallToLarge = false;
    EXPECT_EQ(bar.JointType(), kJointSleeve) << "a bar of its own size: the stored kind";
    bar.barSet.jointType = 6;
    EXPECT_EQ(bar.JointType(), 6);

    // Grown to the C25 of the bar above: the joint of the C25 schematic on the owner's floor.
    CurrentColumnSettings().barSmallToLarge = true;
    bar.barSet.jointType = 102;
    ConnectionSchematic c25;
    c25.gradeLetter = 'C';
    c25.minDiameter = 25;
    // The item of the other floor comes first on purpose. Taking the first item would give 4 + 1 =
    // 5; the one for the owner's floor gives 3 + 1 = 4.
    c25.items = {{750, 1500, L"", 4, kUpperFloor}, {750, 1500, L"", 3, kLowerFloor}};
    GetCurrentBuildingSchematics().userSchematics = {c25};
    EXPECT_EQ(bar.JointType(), 4) << "单面焊, counted from 1";
    // Without a schematic for the size, the default one with the project's joint.
    GetCurrentBuildingSchematics().userSchematics.clear();
    project.document.jointCode = 1;
    EXPECT_EQ(bar.JointType(), kJointSleeve);
    ClearConnectionSchematics();
}

TEST_F(ColumnBarQueries, CutLengths) {
    EXPECT_EQ(bar.CutLength(), 3500 + 600) << "the body adds its joint";
    bar.barSet.isDowel = true;
    // The new run has no upper id, so the bar is unlinked until the link is given again below.
    bar.runs[0] = BarRun(-850, 500);
    EXPECT_EQ(bar.CutLength(), 1350) << "a dowel adds none";
    column.columnType = 1;
    bar.runs[0].bottom = 200;
    EXPECT_EQ(bar.CutLength(), 300 + 600) << "a top piece of a secondary construction column laps";
    bar.barSet.isDowel = false;
    bar.runs[0] = BarRun(0, 500, kUpperBar);
    project.document.lengthRounding = 0x13; // unit 10, up above 1
    bar.barSet.jointLength = 605;
    // 3500 + 605 = 4105 leaves 5 over the unit of 10, more than 1, and goes up to 4110.
    EXPECT_EQ(bar.CutLength(), 4110);
    bar.barSet.jointLength = 601;
    // 4101 leaves just 1, which is not above the limit, and goes down to 4100.
    EXPECT_EQ(bar.CutLength(), 4100);
    // A bar passing through the joint counts the upper bar's length.
    project.document.lengthRounding = 1;
    upperBar.barSet.jointType = kJointNone;
    // The upper bar adds 3000 + 500 - 500 = 3000. The 601 is this bar's own lap, still set from
    // the step before, and is counted once.
    EXPECT_EQ(bar.CutLength(), 3500 + 3000 + 601);
}

TEST_F(ColumnBarQueries, JointMarks) {
    // The text field holds five units. 搭1234 fills it exactly; 搭12345 would need six, so the
    // number is dropped as a whole and only the kind remains.
    const struct {
        int joint;
        int length;
        std::uint16_t symbol, style;
        std::u16string text;
    } cases[] = {
        {kJointLap, 600, 0, 0, u"搭600"},
        {kJointLap, 12345, 0, 0, u"搭"},
        {kJointLap, 1234, 0, 0, u"搭1234"},
        {kJointSingleWeld, 220, 4, 0, u"单220"},
        {kJointDoubleWeld, 110, 5, 0, u"双110"},
        {kJointButtWeld, 0, 3, 10, u"对"},
        {kJointSleeve, 0, 1, 4, u"套"},
        {kJointReverseSleeve, 0, 2, 5, u"反套"},
    };
    for (const auto& c : cases) {
        upperBar.barSet.jointType = static_cast<std::uint8_t>(c.joint);
        upperBar.barSet.jointLength = static_cast<std::uint16_t>(c.length);
        // Both bars get one size, since a thinner bar below would put its diameter in front of the
        // text.
        upperBar.barSet.gradeDiameter = bar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        sys::RebarShapeVertex v;
        upperBar.FillJointMark(v);
        EXPECT_EQ(Text(v), c.text) << c.joint;
        // The top four bits of the flags hold the symbol, and the four bits from bit 3 up hold the
        // style.
        EXPECT_EQ(v.flags >> 12, c.symbol) << c.joint;
        EXPECT_EQ((v.flags >> 3) & 0xF, c.style) << c.joint;
    }
    // Without "钢筋小变大" the bar below is listed in its own, thinner size.
    CurrentColumnSettings().barSmallToLarge = false;
    bar.barSet.gradeDiameter = sys::GradeDiameter(3, 20);
    upperBar.barSet.jointType = kJointSleeve;
    sys::RebarShapeVertex v;
    upperBar.FillJointMark(v);
    EXPECT_EQ(Text(v), u"20套") << "the bar below is thinner";
    upperBar.barSet.jointType = kJointNone;
    sys::RebarShapeVertex none;
    // A recognisable value is put in first, to show that a bar without a joint leaves the record
    // as it was.
    none.flags = 0x1234;
    upperBar.FillJointMark(none);
    // The plus turns the packed field into a plain int. The EXPECT macros take their arguments by
    // reference, and a reference cannot bind to a packed field.
    EXPECT_EQ(+none.flags, 0x1234);
}

// One recorder serves all the steps, so calls[n] belongs to the n-th describe call. A record
// carries the length of the segment that starts at it; the last one carries the mark of the bar's
// end.
TEST_F(ColumnBarQueries, ShapesInTheRebarList) {
    RecordingShape shape;
    // The body under a sleeve: its length with its lap mark, a threaded end.
    bar.DescribeShape(&shape, 0, 0);
    ASSERT_EQ(shape.calls.size(), 1u);
    ASSERT_EQ(shape.calls[0].records.size(), 2u);
    EXPECT_EQ(+shape.calls[0].records[0].length, 4100);
    EXPECT_EQ(Text(shape.calls[0].records[0]), u"搭600");
    EXPECT_EQ(Text(shape.calls[0].records[1]), u"丝");
    EXPECT_EQ((shape.calls[0].records[1].flags >> 3) & 0xF, 6);
    // A bent top.
    bar.barSet.topHook = 300;
    bar.DescribeShape(&shape, 0, 0);
    ASSERT_EQ(shape.calls[1].records.size(), 3u);
    EXPECT_EQ(+shape.calls[1].records[1].length, 300);
    EXPECT_EQ(shape.calls[1].endEnd, 2);
    // A dowel with a lower bend bent to the negative side, its top mechanically anchored.
    bar.barSet.isDowel = true;
    bar.barSet.topHook = kTopMechanical;
    bar.barSet.dowelBend = 150;
    bar.runs[0] = BarRun(-850, 500);
    bar.runs[0].bottomBendPositive = false;
    bar.DescribeShape(&shape, 0, 0);
    ASSERT_EQ(shape.calls[2].records.size(), 3u);
    EXPECT_EQ(+shape.calls[2].records[0].length, 150);
    EXPECT_EQ(+shape.calls[2].records[1].length, 1350);
    EXPECT_EQ(Text(shape.calls[2].records[2]), u"机");
    EXPECT_EQ(shape.calls[2].startEnd, 1);
    EXPECT_EQ(Text(shape.calls[2].records[1]), u"") << "no joint mark on a dowel";
    // Too long to list.
    bar.runs[0] = BarRun(-850, 190000);
    bar.DescribeShape(&shape, 0, 0);
    // 190000 + 850 = 190850 is too much for the list. The segment is still there, with length 0,
    // so the number of records does not change.
    EXPECT_EQ(+shape.calls[3].records[1].length, 0);
    EXPECT_EQ(shape.others, 0);
}

// The dowel and the body of one C25 bar of a KZ on the 3000 storey, as the rebar list gives
// them, against a hand working of 22G101 (Lae = 40d = 1000, low stub 500 on both floors,
// lap 1.4 Lae = 1400):
// - on a foundation 1000 deep: the dowel goes down hj - c = 1000 - 150 = 850 and, Lae being
//   more than that, bends 15d = 375; up to the stub 850 + 500 = 1350, the bend listed beside it;
// - on a beam 600 deep: down 600 - 50 = 550 with the 15d bend of 375; 550 + 500 = 1050;
// - the body either way from the stub to the next floor's stub above the storey top,
//   3000 - 500 + 500 = 3000, and the lap at its foot: 3000 + 1400 = 4400, marked 搭1400.
TEST_F(ColumnBarQueries, DowelAndBodyLengthsOfABarPlan) {
    // Both pieces come from one plan and meet at lowerJointHeight, the dowel's top and the body's
    // foot. Raising it lengthens the dowel and shortens the body by the same amount.
    const struct {
        const char* support;
        std::int32_t dowelDepth, dowelBend, dowelLength;
    } cases[] = {{"foundation", 850, 375, 1350}, {"beam", 550, 375, 1050}};
    for (const auto& c : cases) {
        ColumnBarPlan plan;
        plan.sectionPos = {40, 40};
        plan.spec = sys::GradeDiameter(3, 25);
        plan.connectionKind = kJointLap;
        plan.jointLength = 1400;
        plan.lowerJointHeight = 500;
        plan.topExtension = 500;
        plan.dowelDepth = c.dowelDepth;
        plan.dowelBend = c.dowelBend;
        // The pieces are not stored in the database. They get their owner from the column passed
        // in, which the lengths need: a bar without an owner answers 0.
        CZhuJin_GangJin dowel(column), body(column);
        dowel.InitFromPlan(plan, column, kDowelPiece);
        body.InitFromPlan(plan, column, kBodyPiece);

        RecordingShape shape;
        dowel.DescribeShape(&shape, 0, 0);
        ASSERT_EQ(shape.calls.size(), 1u) << c.support;
        ASSERT_EQ(shape.calls[0].records.size(), 3u) << c.support;
        EXPECT_EQ(+shape.calls[0].records[0].length, c.dowelBend) << c.support;
        EXPECT_EQ(+shape.calls[0].records[1].length, c.dowelLength) << c.support;
        // The bend is not in the cut length either: the first case gives 1350, not 1350 + 375 =
        // 1725.
        EXPECT_EQ(dowel.CutLength(), c.dowelLength) << c.support << ": no lap on a dowel";

        body.DescribeShape(&shape, 0, 0);
        ASSERT_EQ(shape.calls.size(), 2u) << c.support;
        ASSERT_EQ(shape.calls[1].records.size(), 2u) << c.support;
        EXPECT_EQ(+shape.calls[1].records[0].length, 4400) << c.support;
        EXPECT_EQ(Text(shape.calls[1].records[0]), u"搭1400") << c.support;
    }
}

// In an edit code the high byte picks the field (1 a bend, 4 the size, 5 the description) and the
// low byte the row of the shape. A refused edit returns false and leaves the old value.
TEST_F(ColumnBarQueries, ListRowsAndEdits) {
    std::wstring text;
    bar.CategoryText(&text);
    EXPECT_EQ(text, L"上接");
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bar.GetCount(&multiplier, 0), 1);
    EXPECT_EQ(multiplier, 1);

    bar.barSet.topHook = 300;
    EXPECT_FALSE(bar.ApplyListEdit(0x0101, L"0"));
    EXPECT_EQ(bar.barSet.topHook, 300);
    EXPECT_TRUE(bar.ApplyListEdit(0x0101, L"250"));
    EXPECT_EQ(bar.barSet.topHook, 250);
    EXPECT_FALSE(bar.ApplyListEdit(0x0400, L"xyz"));
    EXPECT_TRUE(bar.ApplyListEdit(0x0400, L"C28"));
    EXPECT_EQ(bar.barSet.gradeDiameter.DiameterInt(), 28);
    // The blanks around the text are trimmed before it is stored.
    EXPECT_TRUE(bar.ApplyListEdit(0x0500, L"  角筋 "));
    EXPECT_EQ(bar.description, L"角筋");
    EXPECT_FALSE(bar.ApplyListEdit(0x0700, L"1"));
    // A dowel without a lower bend: row 1 is its top.
    bar.barSet.isDowel = true;
    bar.barSet.dowelBend = 0;
    EXPECT_TRUE(bar.ApplyListEdit(0x0101, L"180"));
    EXPECT_EQ(bar.barSet.topHook, 180);
    bar.barSet.dowelBend = 150;
    EXPECT_TRUE(bar.ApplyListEdit(0x0100, L"200"));
    EXPECT_EQ(bar.barSet.dowelBend, 200);
    bar.CategoryText(&text);
    EXPECT_EQ(text, L"插筋");
}

// The answers are 0 for no capped bar, 2 for some and 1 for all. A column without bars answers 1,
// so a 1 alone does not prove that there is a capped bar.
TEST_F(ColumnBarQueries, CapStatusOverTheColumnsBars) {
    column.barRebarIds.clear();
    EXPECT_EQ(column.CapStatus(), 1) << "no bars";
    column.barRebarIds = {kBar, kThirdBar};
    CZhuJin_GangJin second;
    second.SetOwnerId(kColumn);
    second.barSet.isDowel = false;
    second.runs = {BarRun(0, 0), BarRun(0, 0)};
    project.document.database.Store(kThirdBar, &second);
    EXPECT_EQ(column.CapStatus(), 0);
    second.barSet.topHook = kTopStraight;
    // The second bar is capped and the first still continues, hence the mixed answer.
    EXPECT_EQ(column.CapStatus(), 2);
    bar.barSet.topHook = 300;
    EXPECT_EQ(column.CapStatus(), 1);
    bar.barSet.topHook = kTopContinues;
    bar.barSet.isDowel = true;
    EXPECT_EQ(column.CapStatus(), 1) << "dowels are not counted";
    // The point is in section coordinates. Half a millimetre off in both directions still hits and
    // a full millimetre does not, which is tighter than FindRunAt.
    EXPECT_TRUE(ColumnHasDowelAt({40.5, 39.5}, column));
    EXPECT_FALSE(ColumnHasDowelAt({41, 40}, column));
}

// Keeps the points of every tube and the centre of every sphere.
class TubeSink final : public drawtest::RecordingSink {
public:
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool textured) override {
        // The base class records the call too, so CallsOf and the check for an empty call list
        // also cover tubes and spheres.
        RecordingSink::DrawTube(radius, bend, points, count, segments, textured);
        tubes.push_back({radius, std::vector<sys::Point3d>(points, points + count)});
    }
    void DrawSphere(const sys::Point3d& centre, double r, int segments) override {
        RecordingSink::DrawSphere(centre, r, segments);
        spheres.push_back(centre);
    }
    struct Tube {
        double radius;
        std::vector<sys::Point3d> points;
    };
    std::vector<Tube> tubes;
    std::vector<sys::Point3d> spheres;
};

// The lean grows evenly with height: 300 over 3000 is 0.1 for each mm, so a point at 1500 moves by
// 150. With no column above, it simply goes on past the top, to 450 at 4500.
TEST(ColumnLean, BarPointsLeanWithTheColumnAndTheColumnAbove) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    project.document.database.Store(kLowerFloor, &floor);
    CZhuGouJian column, upper;
    column.SetBlockHandle(kLowerFloor);
    upper.SetBlockHandle(kLowerFloor);
    column.tiltDirection = {1, 0};
    column.tiltOffset = 300;
    sys::Point3d points[] = {{0, 0, 0}, {0, 0, 1500}, {0, 0, 3000}, {0, 0, 4500}};
    column.TiltPoints3d(points, 4, 3000, sys::Matrix44::Translation(100, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(points[0].x, 100);
    EXPECT_DOUBLE_EQ(points[1].x, 250);
    EXPECT_DOUBLE_EQ(points[3].x, 550);
    // Above the top the upper column's lean takes over from the top point.
    upper.tiltDirection = {0, 1};
    upper.tiltOffset = 600;
    // The upper column leans 600 over 3000, counted from 3000 and not from the point at 3005:
    // (4500 - 3000) * 0.2 = 300 in y. In x the last point keeps the shift of the one before it.
    sys::Point3d more[] = {{0, 0, 0}, {0, 0, 3005}, {0, 0, 4500}};
    column.TiltPoints3d(more, 3, 3000, sys::Matrix44(), &upper);
    EXPECT_DOUBLE_EQ(more[2].x, more[1].x);
    EXPECT_DOUBLE_EQ(more[2].y, 1500 * 600.0 / 3000);
    // Upright: only the matrix.
    column.tiltOffset = 0.5;
    // An offset of 0.5 counts as upright, so the point at full height gets only the 10 of the
    // matrix: 1 + 10 = 11.
    sys::Point3d one[] = {{1, 2, 3000}};
    column.TiltPoints3d(one, 1, 3000, sys::Matrix44::Translation(10, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(one[0].x, 11);

    column.tiltOffset = 300;
    // Here y is the elevation and the column's foot is at 1000, so 2500 is 1500 up and moves by
    // 150. The upper column leans across this one in plan, yet the view adds its offset along the
    // same x.
    sys::Point2d view[] = {{0, 1000}, {0, 2500}, {0, 4000}, {0, 5500}};
    column.TiltPointsElevation(view, 4, 3000, 1000, &upper);
    EXPECT_DOUBLE_EQ(view[0].x, 0);
    EXPECT_DOUBLE_EQ(view[1].x, 150);
    EXPECT_DOUBLE_EQ(view[2].x, 300) << "the top";
    EXPECT_DOUBLE_EQ(view[3].x, 300 + 1500 * 600.0 / 3000) << "leans on as the column above";
    // A lone point above the top has no earlier point to take its shift from; the full 300 of this
    // column must still be in it.
    sys::Point2d single[] = {{0, 5500}};
    column.TiltPointsElevation(single, 1, 3000, 1000, &upper);
    EXPECT_DOUBLE_EQ(single[0].x, 300 + 1500 * 600.0 / 3000);
}

// With a bent top the bar ends in its own storey, so the three tubes all belong to it. The bend
// follows the run's direction (1, 0): 1040 + 200 = 1240.
TEST_F(ColumnBarQueries, ABodyBarDrawsItsTubeLapAndStarter) {
    bar.barSet.topHook = 200;
    TubeSink sink;
    bar.WorldDraw(&sink, 0);
    ASSERT_FALSE(sink.CallsOf("SetColor").empty());
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 255, 255}));
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size());
    ASSERT_EQ(sink.tubes.size(), 3u) << "the bar, its lap and the starter from the floor";
    const auto& body = sink.tubes[0].points;
    ASSERT_EQ(body.size(), 3u);
    EXPECT_DOUBLE_EQ(body[0].x, 1040);
    EXPECT_DOUBLE_EQ(body[1].z, 3500);
    EXPECT_DOUBLE_EQ(body[2].x, 1240) << "the top bend";
    const auto& lap = sink.tubes[1];
    // The lap is drawn with radius 12, thicker than the C20 bar's 10. It runs from the bar's foot
    // at 0 down by its joint length, to -600.
    EXPECT_EQ(lap.radius, 12);
    EXPECT_DOUBLE_EQ(lap.points[1].z, -600);
    EXPECT_EQ(sink.tubes[2].radius, 10);

    sink.tubes.clear();
    bar.WorldDraw(&sink, 2);
    // Only the tubes were cleared; the recorded calls pile up over both draws, so the last
    // SetColor is the one to look at.
    EXPECT_EQ(sink.CallsOf("SetColor").back().args.size(), 3u);
    // A butt weld has no lap to draw: one sphere marks the joint instead.
    bar.barSet.jointType = kJointButtWeld;
    // The dowel has to be in the column's list to be found at the bar's position, and its presence
    // suppresses the starter.
    column.barRebarIds.push_back(kThirdBar);
    CZhuJin_GangJin dowel;
    dowel.SetOwnerId(kColumn);
    dowel.runs = {BarRun(-850, 0)};
    project.document.database.Store(kThirdBar, &dowel);
    TubeSink welded;
    bar.DrawBars(&welded);
    EXPECT_EQ(welded.tubes.size(), 1u) << "a dowel below: no starter";
    ASSERT_EQ(welded.spheres.size(), 1u);
    EXPECT_DOUBLE_EQ(welded.spheres[0].x, 1040);

    CZhuJin_GangJin orphan;
    orphan.runs = {BarRun(0, 100)};
    TubeSink none;
    orphan.DrawBars(&none);
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(ColumnBarQueries, APassingBarDrawsOnThroughTheFloorAbove) {
    upperBar.barSet.jointType = kJointNone;
    upperBar.barSet.topHook = 150;
    TubeSink sink;
    bar.DrawBars(&sink);
    // Other tubes may follow the two looked at here, so only a minimum is asked for. The second
    // tube is the upper bar's stretch, 3500 to 6500, with its 150 bend at the end.
    ASSERT_GE(sink.tubes.size(), 2u);
    const auto& on = sink.tubes[1].points;
    ASSERT_EQ(on.size(), 3u);
    EXPECT_DOUBLE_EQ(on[0].z, 3500);
    EXPECT_DOUBLE_EQ(on[1].z, 3500 + 3000);
    EXPECT_DOUBLE_EQ(on[2].x, 1040 + 150);
}

TEST_F(ColumnBarQueries, StirrupSetsDrawAtEachHeight) {
    CGuJin_GangJin set;
    set.SetOwnerId(kColumn);
    set.paths = {{sys::PolyVertex(30, 30), sys::PolyVertex(370, 30)}, {sys::PolyVertex(0, 0)}};
    // Heights run parallel to the paths: the first path is drawn at 50 and 150, the second at 250,
    // which makes three outlines.
    set.heights = {{50, 150}, {250}};
    column.tiltDirection = {1, 0};
    column.tiltOffset = 300;
    drawtest::RecordingSink sink;
    set.WorldDraw(&sink, 1);
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 255, 0}));
    EXPECT_EQ(sink.CallsOf("DrawBandOutline").size(), 3u);
    const auto moves = sink.CallsOf("TranslateBy");
    ASSERT_EQ(moves.size(), 3u);
    // 300 * 150 / 3000 = 15. Each move counts from the column's foot, the third being 250 and not
    // 100 more than the second, so the matrix must be restored between stirrups or the heights
    // would add up.
    EXPECT_DOUBLE_EQ(moves[1].args[0], 15) << "leaned at 150 of 3000";
    EXPECT_DOUBLE_EQ(moves[2].args[2], 250);
    // One push more than there are stirrups. What matters is that the pops match, or whatever is
    // drawn next would be displaced.
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), 4u);
    EXPECT_EQ(sink.CallsOf("PopMatrix").size(), 4u);
    set.heights.clear();
    drawtest::RecordingSink empty;
    set.DrawStirrups(&empty);
    EXPECT_TRUE(empty.calls.empty());
}

// Two bars are alike when their sets, lengths and upper joints agree; where they stand in the
// section does not count. Null or an object of another class is never alike.
TEST_F(ColumnBarQueries, AlikeBarsAreListedAsOne) {
    EXPECT_TRUE(bar.IsSameBar(&bar));
    EXPECT_FALSE(bar.IsSameBar(nullptr));
    CGuJin_GangJin set;
    EXPECT_FALSE(bar.IsSameBar(&set));

    constexpr std::uint64_t kTwin = 0x630, kTwinUpper = 0x640;
    CZhuJin_GangJin twin, twinUpper;
    twin.SetOwnerId(kColumn);
    twin.barSet = bar.barSet;
    // The twin first names the same upper bar, so both have the same joint above and only their
    // own runs can differ.
    twin.runs = {BarRun(0, 500, kUpperBar)};
    twin.runs[0].position = {360, 40};
    twinUpper.SetOwnerId(kUpperColumn);
    twinUpper.barSet = upperBar.barSet;
    twinUpper.runs = {BarRun(500, 500, 0, kTwin)};
    twinUpper.runs[0].position = {360, 40};
    project.document.database.Store(kTwin, &twin);
    project.document.database.Store(kTwinUpper, &twinUpper);
    EXPECT_TRUE(bar.IsSameBar(&twin)) << "elsewhere in the section, under the same joint";
    twin.runs[0].top = 600;
    EXPECT_FALSE(bar.IsSameBar(&twin)) << "longer";
    twin.runs[0].top = 500.5;
    EXPECT_TRUE(bar.IsSameBar(&twin)) << "within 1 mm";

    // One under a sleeve, one under a lap: not alike.
    twin.runs[0].upperBarId = kTwinUpper;
    // The twins themselves are unchanged; only the joint at the foot of the bar above differs. The
    // comparison is made from both sides because it has to be symmetric.
    twinUpper.barSet.jointType = kJointLap;
    EXPECT_FALSE(bar.IsSameBar(&twin));
    EXPECT_FALSE(twin.IsSameBar(&bar));
    twinUpper.barSet.jointType = kJointSleeve;
    EXPECT_TRUE(bar.IsSameBar(&twin));

    // Bars passing on through the floor above compare their whole lengths.
    upperBar.barSet.jointType = kJointNone;
    twinUpper.barSet.jointType = kJointNone;
    EXPECT_TRUE(bar.IsSameBar(&twin));
    // The twin's upper part grows from 3000 to 3000 + 900 - 500 = 3400. With no joint between them
    // that is part of the bar's own length, so the two are no longer alike.
    twinUpper.runs[0].top = 900;
    EXPECT_FALSE(bar.IsSameBar(&twin));
}

} // namespace
} // namespace pellimor
