/*
 * Checks what a bar group does with text typed into a cell of the rebar list. Each test builds a
 * group, passes a cell code and a text to ApplyListEdit, and reads back the ends of the lines, the
 * joints or the specification. Lengths go either to the lines of records, where path and drawn
 * have to move together, or to the paths of calcRecords. Refused edits must return false and leave
 * the bars as they were. The tests that look at prompts or dropped drawings set up a HostFixture
 * before they edit.
 */
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "plugins/korvath/bars/tests/straight_bar_group.h"
#include "plugins/korvath/bars/tests/unrounded_bar_lengths.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace korvath {
namespace {

// The first length cell. The item number is added to it, so kLengthCell + 1 addresses the second
// length of a bar.
constexpr int kLengthCell = 0x100;
constexpr int kSpecCell = 0x400;

// Lengths have to stay unrounded here, since expectations such as 10001 are exact to the
// millimetre.
class GroupListEdit : public bartest::UnroundedBarLengths {};

// The diameter of 12 is what the specification test expects to find after a refused edit.
ZrdGroupRebar ZrdGroupRebarListEditGroup(std::uint8_t kind, const std::vector<double>& lengths) {
    return bartest::StraightBarGroup(kind, lengths, 12);
}

// A spacer 800 long from x 0 to 800 takes a typed length about its middle (400): 1000 runs
// from -100 to 900, 50 from 375 to 425. The length is the leading number of the text either way
// round, cut to whole millimetres, below 50 taken as 50, without a word; 0 or a text without a
// number changes nothing and the bar keeps its 800.
TEST_F(GroupListEdit, SpacerLengthMovesBothEnds) {
    testing::HostFixture host;
    const struct {
        const wchar_t* text;
        bool applied;
        double firstX, lastX;
        std::wstring prompt; // empty: nothing said
    } cases[] = {
        {L"1000", true, -100, 900, L""},
        {L"1000mm", true, -100, 900, L""},
        {L"50", true, 375, 425, L""},
        {L"1000.4", true, -100, 900, L""},
        {L"1000.9", true, -100, 900, L""},
        {L"-1000", true, -100, 900, L""},
        {L"30", true, 375, 425, L""},
        {L"-30", true, 375, 425, L""},
        {L"0.7", false, 0, 800, L""},
        {L"0", false, 0, 800, L""},
        {L"abc", false, 0, 800, L""},
        {L"", false, 0, 800, L""},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        // Each case starts from a fresh group of 800, because an applied edit would shift the
        // middle-based numbers of the next one. Two lines are used to show that the edit reaches
        // more than the first.
        ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kSpacerBars, {800, 800});
        EXPECT_EQ(group.ApplyListEdit(kLengthCell, c.text), c.applied) << c.text;
        for (const RebarShapeLine& line : group.records[0].lines) {
            EXPECT_DOUBLE_EQ(line.path.front().x, c.firstX) << c.text;
            EXPECT_DOUBLE_EQ(line.path.back().x, c.lastX) << c.text;
            EXPECT_EQ(line.drawn.size(), 2u);
            EXPECT_DOUBLE_EQ(line.drawn.back().x, c.lastX) << c.text;
        }
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.text;
    }
    // A null text is refused like one without a number.
    EXPECT_FALSE(ZrdGroupRebarListEditGroup(ZrdGroupRebar::kSpacerBars, {800}).ApplyListEdit(kLengthCell, nullptr));
}

// The open document's editor keeps a drawing of the group: an edit that changes the bars drops
// it so that the group is drawn anew, one the group refuses leaves it.
TEST_F(GroupListEdit, AnAppliedEditDropsTheGroupsCachedDrawing) {
    testing::HostFixture host;
    ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kSpacerBars, {800, 800});
    // The refused edit comes first, so the empty list proves that it dropped nothing; the applied
    // one then has to drop this group exactly once.
    EXPECT_FALSE(group.ApplyListEdit(kLengthCell, L"abc"));
    EXPECT_TRUE(host.editor.droppedDrawings.empty());
    EXPECT_TRUE(group.ApplyListEdit(kLengthCell, L"1000"));
    EXPECT_EQ(host.editor.droppedDrawings, std::vector<sys::Entity*>{&group});
}

TEST_F(GroupListEdit, RangeGroupsKeepTheirLengths) {
    ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kStirrupLegs, {450, 520});
    std::uint64_t word = 0;
    EXPECT_TRUE(group.EndLengthWord(0, &word));
    // For a range the word holds both ends, 450 in the upper 32 bits and 520 in the lower. One
    // typed length cannot stand for both, so the edit below is refused.
    EXPECT_EQ(word, (std::uint64_t{450} << 32) | 520);
    EXPECT_FALSE(group.ApplyListEdit(kLengthCell, L"600"));
    EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.back().x, 450);

    // A difference of 30 is not yet a range, while the 70 above is. The word then holds a single
    // length, 450, and the group can be edited.
    ZrdGroupRebar close = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kStirrupLegs, {450, 480});
    EXPECT_FALSE(close.EndLengthWord(0, &word));
    EXPECT_EQ(word, 450u);
    // The change is measured from 450 and applied alike to both lines: 650 - 450 = 200, so 100 at
    // each end. The second line runs from -100 to 580 and is 680 long, not 650; the lines keep
    // their difference of 30.
    EXPECT_TRUE(close.ApplyListEdit(kLengthCell, L"650"));
    EXPECT_DOUBLE_EQ(close.records[0].lines[0].path.front().x, -100);
    EXPECT_DOUBLE_EQ(close.records[0].lines[1].path.back().x, 580);
}

TEST_F(GroupListEdit, SpecificationForEveryRecord) {
    ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kSideBars, {3000});
    // The copy gives the group a second record, so an edit that reached only the first would show.
    // push_back may take an element of the same vector, even when it has to reallocate.
    group.records.push_back(group.records[0]);
    EXPECT_FALSE(group.ApplyListEdit(kSpecCell, L"X"));
    EXPECT_EQ(group.records[0].spec.DiameterMm(), 12);
    EXPECT_TRUE(group.ApplyListEdit(kSpecCell, L"C25"));
    for (const RebarShapeEdit& record : group.records)
        EXPECT_EQ(record.spec.DiameterMm(), 25);
}

TEST_F(GroupListEdit, TopBarItems) {
    {
        // A straight bar without shapes grows at both ends.
        ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kTopBars, {3000});
        // The 1000 gained is split into 500 at each end, from -500 to 3500.
        EXPECT_TRUE(group.ApplyListEdit(kLengthCell, L"4000"));
        EXPECT_NEAR(group.records[0].lines[0].path.front().x, -500, 1.0);
        EXPECT_NEAR(group.records[0].lines[0].path.back().x, 3500, 1.0);
    }
    {
        // Item 0 of a bar with a start bend is the bend's length.
        ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kTopBars, {3000});
        const int bend[2] = {300, 0};
        // Only the first value is used, as the count is 1. The bend then takes item 0, and the
        // straight run moves to item 1.
        group.records[0].startShape.SetBend(bend, 1);
        EXPECT_TRUE(group.ApplyListEdit(kLengthCell, L"450"));
        int length = 0;
        group.records[0].startShape.SegmentLength(0, &length);
        EXPECT_EQ(length, 450);
        EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.front().x, 0);
        // Item 1 is the straight run; only the start is shaped, so the end moves.
        EXPECT_TRUE(group.ApplyListEdit(kLengthCell + 1, L"3500"));
        EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.front().x, 0);
        EXPECT_NEAR(group.records[0].lines[0].path.back().x, 3500, 1.0);
    }
    {
        // With a joint, item 0 is the first stretch: the start moves, the joint stays.
        ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kTopBars, {9000});
        // The joint has no length, so the stretches are plainly 4000 and 9000 - 4000 = 5000.
        group.records[0].joints = {RebarJoint(4000, 2, 0)};
        // The start moves back by 1000 and the gap grows by the same amount, so the joint remains
        // at x = -1000 + 5000 = 4000. Changing only one of the two would shift the joint.
        EXPECT_TRUE(group.ApplyListEdit(kLengthCell, L"5000"));
        EXPECT_EQ(group.records[0].joints[0].gap, 5000);
        EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.front().x, -1000);
        // Item 1 is the last stretch: the end moves.
        EXPECT_TRUE(group.ApplyListEdit(kLengthCell + 1, L"4000"));
        EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.back().x, 8000);
    }
}

TEST_F(GroupListEdit, StraightHaunchBarGrowsAtBothEnds) {
    ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kHaunchBars, {1000});
    // The 200 gained goes half to each end: -100 and 1100.
    EXPECT_TRUE(group.ApplyListEdit(kLengthCell, L"1200"));
    EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.front().x, -100);
    EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.back().x, 1100);
}

TEST_F(GroupListEdit, CalculatedSetsGrowAtBothEnds) {
    // This group has no records, only a calculated set, so the edit has to find its way to
    // calcRecords.
    ZrdGroupRebar group(7, ZrdGroupRebar::kTopBars, false);
    GroupBarSet& set = group.calcRecords.emplace_back(L"C20", 1);
    set.paths.emplace_back(std::vector<sys::Point3d>{{0, 0, 0}, {9000, 0, 0}}, std::vector<double>{0.0});
    // 10001 - 9000 = 1001 does not halve evenly: 501 goes to the start and 500 to the end.
    EXPECT_TRUE(group.ApplyListEdit(kLengthCell, L"10001"));
    EXPECT_NEAR(group.calcRecords[0].paths[0].Length(), 10001, 0.5);
    std::vector<std::vector<sys::Point3d>> display;
    group.calcRecords[0].paths[0].BuildDisplay(display);
    ASSERT_FALSE(display.empty());
    EXPECT_NEAR(display.front().front().x, -501, 0.5) << "the odd millimetre goes to the start";
    EXPECT_NEAR(display.back().back().x, 9500, 0.5);
    EXPECT_TRUE(group.ApplyListEdit(kSpecCell, L"C22"));
    EXPECT_EQ(group.calcRecords[0].spec.DiameterMm(), 22);
}

TEST_F(GroupListEdit, BarsFromDamagedFilesAreNotEdited) {
    const double far[] = {1e300, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (double x : far) {
        ZrdGroupRebar group = ZrdGroupRebarListEditGroup(ZrdGroupRebar::kTopBars, {3000});
        // Path and drawn get the same unusable end. The edit must refuse a huge, infinite or NaN
        // coordinate and leave the good end at 0, not spread the value to it.
        group.records[0].lines[0].path.back().x = x;
        group.records[0].lines[0].drawn.back().x = x;
        EXPECT_FALSE(group.ApplyListEdit(kLengthCell, L"4000")) << x;
        EXPECT_DOUBLE_EQ(group.records[0].lines[0].path.front().x, 0);
    }
}

TEST_F(GroupListEdit, BentBarWithAJointTakesItsLastStretch) {
    ZrdGroupRebar group(7, ZrdGroupRebar::kTopBars, false);
    RebarShapeEdit& item = group.records.emplace_back();
    RebarShapeLine line;
    line.drawn = {{0, 0, 0}, {5000, 0, 0}, {5000, 3000, 0}};
    line.path = line.drawn;
    item.AddLine(std::move(line));
    item.joints = {RebarJoint(2000, 2, 0)};
    // The path is 5000 + 3000 = 8000 long, and the joint at 2000 leaves 6000 after it. Cutting
    // that to 5000 draws the end back by 1000 along the last leg, from y 3000 to 2000; the corner
    // and the joint's gap stay.
    EXPECT_TRUE(group.ApplyListEdit(kLengthCell + 1, L"5000"));
    const sys::Point3d end = group.records[0].lines[0].path.back();
    EXPECT_NEAR(end.x, 5000, 0.5);
    EXPECT_NEAR(end.y, 2000, 0.5) << "6000 after the joint became 5000";
    EXPECT_EQ(group.records[0].joints[0].gap, 2000);
}

} // namespace
} // namespace korvath
