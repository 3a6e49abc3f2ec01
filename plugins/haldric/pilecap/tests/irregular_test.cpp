// The irregular cap's record (stored form, old clockwise outlines, inset) and its bar meshes
// in plan: directions from the first edge, centred bars over symmetric outlines, bars 2 mm in
// over the others, and two bars on a line across a notch.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/ct_yx_data.h"
#include "plugins/haldric/pilecap/irregular_bar_layout.h"
#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

std::vector<std::uint8_t> IrregularSaved(const CT_YX_Data& r) {
    sys::FileStream s;
    r.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reports a refusal as false, so a test can go on to check what the failed read left in r.
bool IrregularLoad(const std::vector<std::uint8_t>& bytes, CT_YX_Data& r) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    try {
        r.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

// Counter-clockwise from the lower left corner, with its middle at (1500, 1000); the bar tests
// measure their offsets from that y of 1000.
CT_YX_Data Rectangle() {
    CT_YX_Data r;
    r.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    return r;
}

TEST(IrregularRecord, RoundTripsAndACutAtEveryByteChangesNothing) {
    CT_YX_Data r = Rectangle();
    r.topHook = L"15d";
    r.topBarsY = SpecFromText(L"B12@250");
    const std::vector<std::uint8_t> bytes = IrregularSaved(r);
    CT_YX_Data back;
    ASSERT_TRUE(IrregularLoad(bytes, back));
    EXPECT_TRUE(back == r);
    // A record that breaks off anywhere must leave a new record equal to a new one, so nothing may
    // be assigned before the last field has been read.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CT_YX_Data fresh;
        EXPECT_FALSE(IrregularLoad(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), fresh)) << cut;
        EXPECT_TRUE(fresh == CT_YX_Data()) << cut;
    }
    std::vector<std::uint8_t> newer = bytes;
    newer[0] = 4;
    CT_YX_Data refused;
    EXPECT_FALSE(IrregularLoad(newer, refused));
}

TEST(IrregularRecord, AnOlderRecordKeepsItsTopFieldsAndANegativeCountIsRefused) {
    CT_YX_Data written = Rectangle();
    std::vector<std::uint8_t> bytes = IrregularSaved(written);
    // Version 2 ends after the vertices: drop the top hook (count byte and "10d") and both specs.
    bytes.resize(bytes.size() - (4 + 6));
    // The version has to change together with the cut above: a record marked 3 would still expect
    // the top fields and be refused as too short.
    bytes[0] = 2;
    CT_YX_Data r;
    // A text unlike the stored hook, so it shows that reading version 2 leaves the field alone and
    // does not reset it to a default.
    r.topHook = L"kept";
    ASSERT_TRUE(IrregularLoad(bytes, r));
    EXPECT_EQ(r.topHook, L"kept");
    EXPECT_EQ(r.outline.size(), 4u);
    // The vertex count sits after version, height (4), hook (4) and two specs (6).
    std::vector<std::uint8_t> negative = IrregularSaved(written);
    // 1 + 4 + 4 + 6 = 15 is the offset of the count. Both bytes at 0xFF make it -1 as a signed
    // 16-bit number, which must be refused before it is used as a size.
    negative[15] = 0xFF;
    negative[16] = 0xFF;
    CT_YX_Data untouched;
    EXPECT_FALSE(IrregularLoad(negative, untouched));
    EXPECT_TRUE(untouched == CT_YX_Data());
}

TEST(IrregularRecord, AnOldClockwiseOutlineKeepsItsFirstEdge) {
    const std::vector<sys::Point2d> p = {{0, 0}, {0, 1000}, {1000, 1500}, {2000, 1000}, {2000, 0}};
    std::vector<sys::Point2d> outline = p;
    ASSERT_FALSE(IsOutlineCounterClockwise(outline));
    // New vertex i is old vertex 1 - i, counted round the five: 1, 0, then -1 which is 4, then 3
    // and 2. A plain reversal would start at vertex 4 and give the outline another first edge, and
    // the bar directions are taken from the first edge.
    OrientOldOutline(outline);
    const std::vector<int> order = {1, 0, 4, 3, 2};
    ASSERT_EQ(outline.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(outline[i] == p[order[i]]) << i;
    EXPECT_TRUE(IsOutlineCounterClockwise(outline));
    std::vector<sys::Point2d> already = outline;
    OrientOldOutline(already);
    EXPECT_TRUE(already == outline) << "a counter-clockwise outline stays";
}

// At the inner corner (1000, 1000) the inset moves to (960, 960), towards the body of the cap like
// every other edge, so each arm narrows from 1000 to 920.
TEST(IrregularRecord, TheInsetLiesAtTheCoverFromEveryEdge) {
    CT_YX_Data l;
    l.outline = {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
    const std::vector<sys::Point2d> inset = l.InsetOutline(40);
    const double expected[6][2] = {{40, 40}, {2960, 40}, {2960, 960}, {960, 960}, {960, 2960}, {40, 2960}};
    ASSERT_EQ(inset.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(inset[i].x, expected[i][0], 1e-6) << i;
        EXPECT_NEAR(inset[i].y, expected[i][1], 1e-6) << i;
    }
}

TEST(IrregularBars, TheAxesFollowTheFirstEdge) {
    sys::Point2d x, y;
    // The first edge climbs at 60 degrees, so it gives the Y axis, and X is Y turned a quarter
    // clockwise: (0.5, 0.866) gives (0.866, -0.5). The rectangle's level first edge gives X
    // instead.
    BarAxes({{0, 0}, {500, 866.0254}, {-500, 866}}, x, y);
    EXPECT_NEAR(x.x, 0.866025, 1e-5);
    EXPECT_NEAR(x.y, -0.5, 1e-5);
    EXPECT_NEAR(y.x, 0.5, 1e-5) << "Y along the steep first edge";
    BarAxes(Rectangle().outline, x, y);
    EXPECT_EQ(x.x, 1);
    EXPECT_EQ(y.y, 1);
}

// With a symmetric outline no bar lies on the middle line: the first pair is half a spacing away
// at ±75. The next pair after ±825 would be ±975, beyond the 960 from the middle to the inset's
// edge.
TEST(IrregularBars, ARectangleGetsItsBarsCentred) {
    CT_YX_Data r = Rectangle();
    const IrregularMeshes m = LayIrregularMeshes(r, 40);
    ASSERT_TRUE(m.symmetric);
    ASSERT_FALSE(m.bars[0].empty());
    std::vector<double> offsets;
    for (const PlanBar& b : m.bars[0]) {
        EXPECT_NEAR(b.start.y, b.end.y, 1e-9);
        offsets.push_back(b.start.y - 1000);
    }
    ASSERT_EQ(offsets.size(), 12u) << "±75 … ±825 within the inset's 40 to 1960";
    EXPECT_NEAR(offsets.front(), -825, 1e-6);
    EXPECT_NEAR(offsets[5], -75, 1e-6);
    EXPECT_NEAR(offsets[6], 75, 1e-6);
    EXPECT_NEAR(offsets.back(), 825, 1e-6);
    // The absolute value leaves open which end of a bar is its start.
    for (const PlanBar& b : m.bars[0]) EXPECT_NEAR(std::abs(b.end.x - b.start.x), 2920, 1e-6) << "cover to cover";
}

TEST(IrregularBars, AnLShapeStartsTwoMillimetresIn) {
    CT_YX_Data l;
    l.outline = {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
    const IrregularMeshes m = LayIrregularMeshes(l, 40);
    ASSERT_FALSE(m.symmetric);
    ASSERT_GE(m.positions[0].size(), 2u);
    // The inset's lower edge is at 40 and the first bar lies 2 inside it; the second follows a
    // full spacing of 150 later.
    EXPECT_NEAR(m.positions[0][0].y, 42, 1e-6);
    EXPECT_NEAR(m.positions[0][1].y, 192, 1e-6);
    // The rest beyond the last full spacing: one more at 0.55 of a spacing when it allows.
    const std::vector<sys::Point2d> p = LayBarPositions({0, 0}, 400, {0, 1}, 150, false);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[2].y, 302, 1e-9);
    // Full steps from 2 reach 302, and the next, 452, would pass the extent of 400. The extra bar
    // goes 0.55 x 150 = 82.5 further on, at 384.5, which still fits.
    EXPECT_NEAR(p[3].y, 452 - 67.5, 1e-9);
    EXPECT_TRUE(LayBarPositions({0, 0}, 400, {0, 1}, 0, false).empty()) << "a spacing of 0 read from a file";
}

TEST(IrregularBars, ALineAcrossANotchGivesTwoBars) {
    const std::vector<sys::Point2d> u = {{0, 0},       {3000, 0},    {3000, 2000}, {2000, 2000},
                                         {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}};
    // The line y = 1500 crosses the outline at x = 0, 1000, 2000 and 3000. Crossings are taken in
    // pairs along the line, first with second and third with fourth, so the notch between 1000 and
    // 2000 stays free of steel.
    const std::vector<PlanBar> bars = ClipBarLine(u, {1500, 1500}, {1, 0}, true);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].start.x, 0, 1e-6);
    EXPECT_NEAR(bars[0].end.x, 1000, 1e-6);
    EXPECT_NEAR(bars[1].start.x, 2000, 1e-6);
    EXPECT_NEAR(bars[1].end.x, 3000, 1e-6);
    // A line that meets the outline twice: one bar.
    EXPECT_EQ(ClipBarLine(u, {500, 0}, {0, 1}, false).size(), 1u);
}

} // namespace
} // namespace haldric
