// The chords of plan lines across a column's section and the checks of typed property texts.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/column_outline_geometry.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kFloor = 0x300;

// A 400 x 600 column placed at (1000, 2000) on a 3000 mm floor at elevation 6000.
class ColumnOutlineGeometryTest : public ::testing::Test {
protected:
    ColumnOutlineGeometryTest() : project(L"/tmp") {
        floor.bottomElevation = 6000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        column.SetBlockHandle(kFloor);
        column.sectionPolylines = {{{0, 0}, {400, 0}, {400, 600}, {0, 600}}};
        column.placement = sys::Matrix44::Translation(1000, 2000, 0);
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
};

TEST_F(ColumnOutlineGeometryTest, ChordRunsFromFirstToLastCrossingAlongTheLine) {
    sys::Segment2d chord;
    OutlineChordAlongLine(column, sys::Line2d({0, 2300}, {1, 0}), chord);
    EXPECT_DOUBLE_EQ(chord.start.x, 1000);
    EXPECT_DOUBLE_EQ(chord.end.x, 1400);
    EXPECT_DOUBLE_EQ(chord.start.y, 2300);
    // Against the direction the ends swap.
    OutlineChordAlongLine(column, sys::Line2d({0, 2300}, {-1, 0}), chord);
    EXPECT_DOUBLE_EQ(chord.start.x, 1400);
    EXPECT_DOUBLE_EQ(chord.end.x, 1000);
    // Two section polylines: the chord spans both.
    column.sectionPolylines.push_back({{1000, 0}, {1200, 0}, {1200, 600}, {1000, 600}});
    OutlineChordAlongLine(column, sys::Line2d({0, 2300}, {1, 0}), chord);
    EXPECT_DOUBLE_EQ(chord.end.x, 2200);
}

TEST_F(ColumnOutlineGeometryTest, ALineMissingTheColumnLeavesTheSegment) {
    const sys::Segment2d before({-7, -7}, {-8, -8});
    sys::Segment2d chord = before;
    OutlineChordAlongLine(column, sys::Line2d({0, 5000}, {1, 0}), chord);
    EXPECT_EQ(chord.start.x, -7);
    EXPECT_EQ(chord.end.y, -8);
    column.sectionPolylines.clear();
    OutlineChordAlongLine(column, sys::Line2d({0, 2300}, {1, 0}), chord);
    EXPECT_EQ(chord.start.x, -7);
}

TEST_F(ColumnOutlineGeometryTest, ChordAtLevelFollowsTheLeanAndRefusesLevelsOutside) {
    column.tiltDirection = {1, 0};
    column.tiltOffset = 300;
    const sys::Line2d line({0, 2300}, {1, 0});
    sys::Segment2d chord({-7, -7}, {-7, -7});
    EXPECT_FALSE(OutlineChordAtLevel(column, line, chord, 5999));
    EXPECT_FALSE(OutlineChordAtLevel(column, line, chord, 9001));
    EXPECT_EQ(chord.start.x, -7);
    const struct {
        double level, start;
    } cases[] = {{6000, 1000}, {7500, 1150}, {9000, 1300}};
    for (const auto& c : cases) {
        ASSERT_TRUE(OutlineChordAtLevel(column, line, chord, c.level)) << c.level;
        EXPECT_DOUBLE_EQ(chord.start.x, c.start) << c.level;
        EXPECT_DOUBLE_EQ(chord.end.x, c.start + 400) << c.level;
    }
    // An upright column is not shifted at any height.
    column.tiltOffset = 0;
    ASSERT_TRUE(OutlineChordAtLevel(column, line, chord, 9000));
    EXPECT_DOUBLE_EQ(chord.start.x, 1000);
}

TEST(ColumnPropertyText, ChecksByKind) {
    const struct {
        int kind;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {kTextBarNotation, L"C25", true},
        {kTextBarNotation, L"4C25", true},
        {kTextBarNotation, L"abc", false},
        {kTextBarNotation, L"", false},
        {kTextElevation, L"基础", true},
        {kTextElevation, L"顶", true},
        {kTextElevation, L"0", true},
        {kTextElevation, L"0.000", true},
        {kTextElevation, L"-1.5", true},
        {kTextElevation, L"3.6", true},
        {kTextElevation, L"abc", false},
        {kTextElevation, L"nan", false},
        {kTextElevation, L"", false},
        // A text that reads as 0 is a level only when it begins with "0".
        {kTextElevation, L".0", false},
        {kTextElevation, L"0abc", true},
        {kTextElevation, L"-0", false},
        // The number the text begins with: a unit or other words after it are left.
        {kTextElevation, L"12ab", true},
        {kTextElevation, L"4.2m", true},
        {kTextElevation, L"1e3", true},
        {kTextElevation, L" 3.6", true},
        {kTextElevation, L"１２.５", false},
        {kTextElevation, L"基础顶", false},
        // The offset is kept in millimetres as a 32-bit integer: a level past it would wrap.
        {kTextElevation, L"2147483.647", true},
        {kTextElevation, L"2147483.648", false},
        {kTextElevation, L"1e300", false},
        {kTextFormula, L"15d", true},
        {kTextFormula, L"max(6d,150)", true},
        {kTextFormula, L"1.2Lae", true},
        {kTextFormula, L"", true},
        {kTextFormula, L"  0 ", true},
        {kTextFormula, L"d-Lae", false},
        {kTextFormula, L"15x", false},
        {2, L"anything", true},
        {7, L"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidateColumnPropertyText(c.kind, c.text), c.accepted) << c.kind << " '" << c.text << "'";
    EXPECT_TRUE(ValidateColumnPropertyText(kTextFormula, nullptr));
    EXPECT_FALSE(ValidateColumnPropertyText(kTextElevation, nullptr));
}

} // namespace
} // namespace pellimor
