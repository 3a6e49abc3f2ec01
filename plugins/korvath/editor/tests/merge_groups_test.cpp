// Which bar rows the merge command joins.
#include "plugins/korvath/editor/merge_groups.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

MergeRowTraits Row(double y, int diameter = 25) {
    MergeRowTraits r;
    r.group = 2;
    r.rowNumber = 1;
    r.grade = 3;
    r.diameter = diameter;
    r.barCount = 2;
    r.firstBar = {{0, y, 0}, {6000, y, 0}};
    return r;
}

TEST(MergeGroups, TwoRowsOfTwoC25Merge) {
    const auto groups = FindMergeGroups({Row(0), Row(50)});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], (std::vector<std::size_t>{0, 1}));
}

TEST(MergeGroups, DifferencesKeepRowsApart) {
    std::vector<MergeRowTraits> rows{Row(0), Row(50, 22)};
    EXPECT_TRUE(FindMergeGroups(rows).empty());
    rows[1] = Row(50);
    rows[1].joints = {1, 600, 3000};
    rows[0].joints = {1, 600, 3100}; // joints spaced differently
    EXPECT_TRUE(FindMergeGroups(rows).empty());
    rows[0].joints = rows[1].joints;
    rows[1].firstBar = {{10, 50, 0}, {6010, 50, 0}}; // starts 10 further along
    EXPECT_TRUE(FindMergeGroups(rows).empty());
    rows[1].firstBar = {{2, 50, 0}, {6001, 50, 0}};
    EXPECT_EQ(FindMergeGroups(rows).size(), 1u);
    rows[1].group = 4;
    rows[0].group = 4;
    EXPECT_TRUE(FindMergeGroups(rows).empty());
}

// The end shapes are compared whole: rows whose 90° hooks are 300 and 450 long do not merge,
// nor rows whose hooks turn alike but differ in length at the start; equal hooks merge.
TEST(MergeGroups, RowsWithHooksOfOtherLengthsStayApart) {
    std::vector<MergeRowTraits> rows{Row(0), Row(50), Row(100)};
    rows[0].finishEndShape.SetSingleSegment(300, 90);
    rows[1].finishEndShape.SetSingleSegment(300, 90);
    rows[2].finishEndShape.SetSingleSegment(450, 90);
    ASSERT_EQ(rows[0].finishEndShape.header, rows[2].finishEndShape.header);
    EXPECT_EQ(FindMergeGroups(rows), (std::vector<std::vector<std::size_t>>{{0, 1}}));
    for (MergeRowTraits& row : rows) row.finishEndShape = RebarShapeCode();
    rows[0].startEndShape.SetSingleSegment(375, 90);
    rows[1].startEndShape.SetSingleSegment(400, 90);
    rows[2].startEndShape.SetSingleSegment(375, 90);
    EXPECT_EQ(FindMergeGroups(rows), (std::vector<std::vector<std::size_t>>{{0, 2}}));
}

} // namespace
} // namespace korvath
