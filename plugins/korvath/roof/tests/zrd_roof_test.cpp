/*
 * Checks the roof entity from its drawing by corner clicks through to its queries, mirroring,
 * record, cloning and display. Roofs are built by feeding corners to the jig, whose Finish settles
 * the outline and the plane and reports whether a roof came out. Later tests mostly start from one
 * sloping square, so their expected heights follow from a single slope. A HostFixture stands at
 * the top of each test and supplies the floor levels that the absolute queries add to the roof's
 * own heights.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_jig.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using testing::HostFixture;

// A roof drawn through the jig: corners (x, y, height) in order.
ZrdRoof Drawn(const std::vector<sys::Point3d>& corners, bool* finished = nullptr) {
    // The jig holds the caller's roof, so the finished outline is read from this object
    // afterwards. It is returned even when Finish refuses, and callers that care must look at the
    // flag.
    ZrdRoof roof;
    roof.SetBlockHandle(10);
    ZrdRoof::ZrdRoofJig jig(roof);
    for (const sys::Point3d& c : corners)
        jig.AddPoint(sys::Point2d(c.x, c.y), static_cast<int>(c.z));
    const bool ok = jig.Finish();
    if (finished != nullptr) *finished = ok;
    return roof;
}

// A square 6000 x 6000 rising from 0 at y 0 to 300 at y 6000.
ZrdRoof Slope() {
    // The plane is z = 0.05 y, since 300 / 6000 = 0.05; at y = 3000 it gives 150.
    return Drawn({{0, 0, 0}, {6000, 0, 0}, {6000, 6000, 300}, {0, 6000, 300}});
}

TEST(ZrdRoofJig, FourthCornerTakesThePlaneHeightTruncatedTowardZero) {
    HostFixture host;
    // Plane through (0,0,0), (1000,0,0), (0,1000,300): z = 0.3 y. At y = -42.333... the plane
    // gives -12.7.
    bool finished = false;
    // The 9999 given for the fourth corner is dropped in favour of the plane: 0.3 x -42.333333 =
    // -12.7, cut to -12, where rounding down would give -13.
    ZrdRoof roof = Drawn({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 300}, {500, -42.333333, 9999}}, &finished);
    ASSERT_TRUE(finished);
    ASSERT_EQ(roof.outline.size(), 4u);
    bool seen = false;
    // The corner is found by its x and not by index, because finishing may reverse the order of
    // the corners.
    for (const sys::Point3d& c : roof.outline) {
        if (c.x == 500) {
            EXPECT_EQ(c.z, -12);
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_GE(roof.normal.z, 0);
}

TEST(ZrdRoofJig, TwoCornersOrCollinearFirstThreeMakeNoRoof) {
    HostFixture host;
    bool finished = true;
    Drawn({{0, 0, 0}, {1000, 0, 0}}, &finished);
    EXPECT_FALSE(finished);
    // Three corners on one line in plan: the plane would have no height at a plan point.
    Drawn({{0, 0, 0}, {1000, 0, 100}, {2000, 0, 300}, {0, 1000, 0}}, &finished);
    EXPECT_FALSE(finished);
}

TEST(ZrdRoofJig, ClickNearAFixedCornerIsIgnored) {
    HostFixture host;
    ZrdRoof roof;
    ZrdRoof::ZrdRoofJig jig(roof);
    jig.AddPoint({0, 0}, 0);
    jig.AddPoint({1000, 0}, 0);
    // 1.5 off the last corner on both axes, about 2.12 away, is still the same corner; 2.5 off in
    // x, as in the next click, is a new one.
    jig.AddPoint({1001.5, 1.5}, 0);
    EXPECT_EQ(jig.FixedCount(), 2);
    jig.AddPoint({1002.5, 0}, 0);
    EXPECT_EQ(jig.FixedCount(), 3);
}

TEST(ZrdRoofJig, FinishedOutlineRunsCounterClockwise) {
    HostFixture host;
    // Drawn clockwise.
    ZrdRoof roof = Drawn({{0, 0, 0}, {0, 6000, 300}, {6000, 6000, 300}, {6000, 0, 0}});
    double area = 0;
    const std::size_t n = roof.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& a = roof.outline[i];
        const sys::Point3d& b = roof.outline[(i + 1) % n];
        // Shoelace sum, twice the signed area: positive when counter-clockwise. This square gives
        // 72000000, and the order it was drawn in would give the negative of that.
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(area, 0);
    EXPECT_GT(roof.normal.z, 0);
}

TEST(ZrdRoofQueries, ElevationsAreAbsolute) {
    HostFixture host;
    host.floor.bottomElevation = 3000; // top 6000
    ZrdRoof roof = Drawn({{0, 0, 0}, {6000, 0, 0}, {6000, 6000, 300}, {0, 6000, 300}});
    std::int32_t levels[2] = {0, 0};
    ASSERT_TRUE(roof.GetProperty(1, levels));
    // The highest corner comes first, then the lowest: 6000 + 300 and 6000 + 0.
    EXPECT_EQ(levels[0], 6300);
    EXPECT_EQ(levels[1], 6000);
}

TEST(ZrdRoofQueries, HeightAtAPointIncludesTheBoundary) {
    HostFixture host;
    const ZrdRoof roof = Slope();
    struct Case {
        double x, y;
        bool inside;
        double z;
    };
    // Storey height 3000: the floor frame adds it.
    for (const Case& c : {Case{6000, 6000, true, 3300}, Case{3000, 3000, true, 3150},
                          Case{6001, 3000, false, -7}, Case{3000, 0, true, 3000}}) {
        // The -7 is a marker: a point outside must return false and leave z as it was. Inside, z
        // is the storey height plus the slope, 3000 + 0.05 x 3000 = 3150 at the middle.
        sys::Point3d p(c.x, c.y, -7);
        EXPECT_EQ(roof.GetProperty(9, &p), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(p.z, c.z) << c.x << "," << c.y;
    }
    sys::Bound2d box;
    ASSERT_TRUE(roof.GetProperty(2, &box));
    EXPECT_EQ(box.max.x, 6000);
    EXPECT_FALSE(roof.GetProperty(5, &box));
}

TEST(ZrdRoofQueries, ElevationOnOutlineAtCornersAndEdges) {
    HostFixture host;
    const ZrdRoof roof = Slope();
    int z = -1;
    // Two off the corner on each axis still takes the corner's own 300; the plane at y = 5998
    // would give 299.9.
    EXPECT_TRUE(roof.ElevationOnOutline({6002, 5998}, &z));
    EXPECT_EQ(z, 300);
    EXPECT_TRUE(roof.ElevationOnOutline({6000, 3000}, &z));
    EXPECT_EQ(z, 150);
    // The middle lies on the plane but on no edge, so it is refused.
    EXPECT_FALSE(roof.ElevationOnOutline({3000, 3000}, &z));
}

TEST(ZrdRoofTransform, NormalStaysUpAfterAMirror) {
    HostFixture host;
    ZrdRoof roof = Slope();
    const std::vector<sys::Point3d> before = roof.outline;
    roof.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    EXPECT_GE(roof.normal.z, 0);
    // The mirror turned the plane's normal down: the order was reversed to turn it up.
    ASSERT_EQ(roof.outline.size(), before.size());
    EXPECT_EQ(roof.outline.front().x, -before.back().x);
    // The corners keep their heights, the plane its slope along y.
    sys::Point3d p(-3000, 6000, 0);
    // Unlike property 9, this gives the bare plane height without the storey: 0.05 x 6000 = 300.
    roof.PlaneHeightAt(p);
    EXPECT_EQ(p.z, 300);
}

TEST(ZrdRoofRecord, RoundTripAndVersionZero) {
    HostFixture host;
    ZrdRoof roof = Slope();
    roof.SetLayer(3);
    roof.showElevations = true;
    sys::FileStream s;
    roof.Write(&s);
    // 32 bytes ahead of the corners and 24 for each corner make 128; a field added to the record
    // changes this sum.
    EXPECT_EQ(s.Size(), 1 + 1 + 4 + 24 + 2 + 4 * 24);
    s.Seek(0);
    ZrdRoof back;
    back.SetBlockHandle(10);
    back.Read(&s);
    EXPECT_FALSE(back.showElevations) << "the label switch is not stored";
    back.showElevations = true;
    EXPECT_TRUE(back.IsEqual(&roof));

    // Version 0: no layer byte, the layer becomes 1.
    std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size());
    bytes.erase(bytes.begin() + 1);
    bytes[0] = 0;
    sys::FileStream old;
    old.Write(bytes.data(), static_cast<int>(bytes.size()));
    old.Seek(0);
    ZrdRoof zero;
    zero.Read(&old);
    EXPECT_EQ(zero.Layer(), 1);
    EXPECT_EQ(zero.outline.size(), 4u);

    // Cut short: throws, and the roof is unchanged.
    sys::FileStream cut;
    // Without the layer byte 31 bytes precede the corners, so 40 bytes end inside the first one,
    // after the count has promised four.
    cut.Write(bytes.data(), 40);
    cut.Seek(0);
    ZrdRoof untouched = Slope();
    EXPECT_ANY_THROW(untouched.Read(&cut));
    EXPECT_EQ(untouched.outline.size(), 4u);
}

TEST(ZrdRoofClone, IntoItselfNewOrRefused) {
    HostFixture host;
    const ZrdRoof roof = Slope();
    std::unique_ptr<sys::HandledObject> copy(roof.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&roof));
    sys::Entity other;
    // The refusal is thrown as a plain string pointer, so a handler for std::exception would not
    // catch it.
    try {
        roof.Clone(&other);
        FAIL() << "cloned into another class";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdRoof err !");
    }
}

TEST(ZrdRoofProperties, LabelSwitchAndDrawing) {
    HostFixture host;
    ZrdRoof roof = Slope();
    sys::Variant yes = sys::Variant::FromString(L"是的");
    EXPECT_TRUE(roof.SetProperty(L"标高标注", &yes));
    EXPECT_TRUE(roof.showElevations);
    // The accepted text is written back into the caller's variant in its standard form.
    EXPECT_STREQ(yes.GetString(), L"是");
    sys::Variant other = sys::Variant::FromString(L"是");
    EXPECT_FALSE(roof.SetProperty(L"颜色", &other));

    ::drawtest::RecordingSink plan;
    roof.WorldDraw(&plan, 0);
    EXPECT_EQ(plan.CallsOf("DrawPolyline").size(), 1u);
    EXPECT_EQ(plan.CallsOf("DrawText").size(), 4u);
    roof.showElevations = false;
    ::drawtest::RecordingSink quiet;
    roof.WorldDraw(&quiet, 0);
    EXPECT_TRUE(quiet.CallsOf("DrawText").empty());
    // The module toggle shows the labels even with the roof's own switch off. It is shared state,
    // so it is put back to 0 before anything else draws.
    ModuleDisplayToggles().roofElevation = 1;
    ::drawtest::RecordingSink toggled;
    roof.WorldDraw(&toggled, 0);
    ModuleDisplayToggles().roofElevation = 0;
    EXPECT_EQ(toggled.CallsOf("DrawText").size(), 4u);

    ::drawtest::RecordingSink solid;
    // Mode 1 draws the roof as a filled face in place of the plan outline.
    solid.mode = 1;
    roof.WorldDraw(&solid, 0);
    EXPECT_EQ(solid.CallsOf("DrawPolygon").size(), 1u);
}

} // namespace
} // namespace korvath
