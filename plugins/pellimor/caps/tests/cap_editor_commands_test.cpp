// The geometry behind the cap editor's drawing commands: typed main-bar lengths, a new row and
// where its drawn bar stands across the spread, the radial bars a face gets (by count or by
// spacing, anchored into the slab and the column), and a sloped hoop's level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/editor/cap_editor_bar_building.h"

namespace pellimor {
namespace {

// A main bar's end typed as two runs of digits "a,b" (a not 0, b not 1) reaches a behind the start
// and b ahead of it; any other text whose leading integer n is not 0 gives a bar n long towards
// the cursor. Nothing else gives a length; nothing is said.
TEST(CapEditorMainBar, TypedLengthsRunTowardsTheCursor) {
    struct Case {
        const wchar_t* typed;
        bool read;
        double startX;
        double endX;
    } cases[] = {
        {L"300,500", true, -300, 500}, // 300 behind the picked start, 500 ahead
        {L"2000", true, 0, 2000},      {L"300,500mm", true, 0, 300}, {L" 300,500", true, 0, 300},
        {L"300, 500", true, 0, 300},   {L"300，500", true, 0, 300},  {L"300,0", true, -300, 0},
        {L"300mm", true, 0, 300},      {L"1500.4", true, 0, 1500},   {L"0,500", false, 0, 0},
        {L"300,1", false, 0, 0},       {L"300,-1", true, 0, 300},    {L"abc", false, 0, 0},
        {L"12ab", true, 0, 12},        {L"", false, 0, 0},           {L"50", true, 0, 50},
        {L"-500", true, 0, -500},      {L"L=300,500", false, 0, 0},  {L"300,500,700", true, 0, 300},
    };
    for (const Case& c : cases) {
        sys::Point2d start(0, 0), end(0, 0);
        EXPECT_EQ(TypedMainBarEnd(c.typed, {800, 0}, start, end), c.read)
            << ::testing::PrintToString(c.typed);
        EXPECT_DOUBLE_EQ(start.x, c.startX) << ::testing::PrintToString(c.typed);
        EXPECT_DOUBLE_EQ(end.x, c.endX) << ::testing::PrintToString(c.typed);
    }
    sys::Point2d start(0, 0), end;
    ASSERT_TRUE(TypedMainBarEnd(L"1000", {0, -5}, start, end));
    EXPECT_NEAR(end.y, -1000, 1e-9) << "along the cursor's direction";
}

TEST(CapEditorMainBar, TheRowTakesTheCoversAndTheDrawnBarLiesInsideTheRangeExactlyWhenTIsWithinZeroAndOne) {
    MainBarFrame frame;
    frame.spec = sys::RebarSpacingSpec::FromText(L"C8@200");
    frame.capTop = 3000;
    frame.slabThickness = 200;
    frame.panelHeight = 300;
    double t = -1;
    // Against the row's left normal: a negative spread; the drawn bar (at S) inside the range.
    CZM_SpJin bar = NewMainBar({0, 0}, {1000, 0}, {0, 300}, {0, -300}, frame, &t);
    ASSERT_EQ(bar.rows.size(), 1u);
    EXPECT_EQ(bar.rows[0].spread, -600);
    EXPECT_EQ(bar.rows[0].start, sys::Point2d(0, 300));
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(bar.elevation, 3000 + 50 - 300);
    EXPECT_EQ(bar.startLeg, 200 + 300 - 50 - 50);
    EXPECT_EQ(bar.endReturn, 15 * 8);
    EXPECT_EQ(bar.name, L"X向");
    // The range beside the bar: t outside 0 … 1.
    NewMainBar({0, 0}, {1000, 0}, {0, 100}, {0, 700}, frame, &t);
    EXPECT_LT(t, 0);
    EXPECT_EQ(NewMainBar({0, 0}, {0, 1000}, {0, 0}, {-500, 0}, frame, &t).name, L"Y向");
}

// A face with its inner edge on a 1000 × 1000 column's side and its outer edge 500 further out
// and 500 lower down the slope's run.
CapFace SouthFace() {
    CapFace face;
    face.corners[0] = sys::PolyVertex(0, 0);
    face.corners[1] = sys::PolyVertex(1000, 0);
    face.corners[2] = sys::PolyVertex(1500, -500);
    face.corners[3] = sys::PolyVertex(-500, -500);
    face.inner = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    return face;
}

RadialFrame Frame(const wchar_t* spec, int lae) {
    RadialFrame frame;
    frame.spec.Parse(spec);
    frame.lae = lae;
    frame.capTop = -100;
    frame.anchorage = L"15d";
    return frame;
}

TEST(CapEditorRadialBars, AFaceGetsItsCountOrItsSpacingsBarsFromCornerToCorner) {
    struct Case {
        const wchar_t* spec;
        int expected;
    } cases[] = {
        {L"C12@10", 10}, // a value below 50 is a count
        {L"C12@200", 5}, // an edge of 1000: five spacings, nothing left over
        {L"C12@300", 3}, // 100 left over, not above the rounding share of 150
        {L"C12@600", 2}, // 400 left over, above the share of 300
        {L"C12@1500", 0}, // an edge shorter than the spacing: none
    };
    for (const Case& c : cases) {
        const auto bars = RadialBarsOnFace(SouthFace(), -600, -100, 500, Frame(c.spec, 500));
        EXPECT_EQ(static_cast<int>(bars.size()), c.expected) << static_cast<const void*>(c.spec);
    }
    const auto bars = RadialBarsOnFace(SouthFace(), -600, -100, 500, Frame(L"C12@10", 500));
    ASSERT_EQ(bars.size(), 10u);
    // Bar 0 runs from the corner c0 up to c3, 50 inside the sloped face (√2·50 across it in plan).
    const sys::Point3d& lower = bars[0].bars[0][1];
    const sys::Point3d& upper = bars[0].bars[0][0];
    EXPECT_GT(upper.z, -100) << "the top end runs up into the slab";
    EXPECT_LT(lower.z, -600);
    EXPECT_NEAR(upper.x - upper.y, 0, 1e-6) << "along the corner's diagonal";
    EXPECT_EQ(bars[0].name, L"放射筋");
    EXPECT_EQ(bars[0].gradeDiameter.DiameterInt(), 12);
}

TEST(CapEditorRadialBars, EndsAnchorByLaeWhereThereIsRoomAndElseStopAtTheSlabTopOrTheColumnsFarSide) {
    // Lae 40: the 50 of slab above the cover holds it (86.6 along the bar): "Lae" at the top;
    // 40 down into the column stays inside it: "Lae" at the bottom.
    auto bars = RadialBarsOnFace(SouthFace(), -600, -100, 500, Frame(L"C12@10", 40));
    EXPECT_EQ(bars[0].topHook, L"Lae");
    EXPECT_EQ(bars[0].bottomHook, L"Lae");
    // Lae 2000: the bar stops 50 under the slab top and where it leaves the column.
    bars = RadialBarsOnFace(SouthFace(), -600, -100, 500, Frame(L"C12@10", 2000));
    EXPECT_EQ(bars[0].topHook, L"15d");
    EXPECT_NEAR(bars[0].bars[0][0].z, -100 + 100 - 50, 1e-6);
    EXPECT_EQ(bars[0].bottomHook, L"15d");
    EXPECT_NEAR(bars[0].bars[0][1].x, 1000, 1e-6) << "at the column's far corner";
    EXPECT_NEAR(bars[0].bars[0][1].y, 1000, 1e-6);
}

TEST(CapEditorRadialBars, AFlatOrZeroRunSlopeMakesNoBarsInsteadOfDividingByZero) {
    EXPECT_TRUE(RadialBarsOnFace(SouthFace(), -100, -100, 500, Frame(L"C12@10", 500)).empty());
    EXPECT_TRUE(RadialBarsOnFace(SouthFace(), -600, -100, 0, Frame(L"C12@10", 500)).empty());
}

TEST(CapEditorSlopeHoop, TheHoopStandsAtTheFacesLevelUnderItsFirstPointRaisedByTheCover) {
    // Half way out along the face: half way down, plus 50·cos 45°.
    EXPECT_EQ(SlopeHoopElevation(SouthFace(), {500, -250}, -600, -100, 500, 50),
              static_cast<int>(-600 + 0.5 * 500 + 50 * std::cos(M_PI / 4)));
}

} // namespace
} // namespace pellimor
