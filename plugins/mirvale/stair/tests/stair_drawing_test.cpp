// A stair on the screen: its outline in plan where its frames put it, the lock hatch, and its
// boxes in 3D.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace mirvale {
namespace {

// Works for either stair class: two assemblies, each owning its own flight, then a size of 2700 by
// 6000, which the expected coordinates below are worked out from.
template <class Stair> void Sized(Stair& stair) {
    stair.assemblies.resize(2);
    for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    stair.SetSize(2700, 6000);
}

// The first closed polyline's corners, through the frame the sink held at the time.
std::vector<sys::Point3d> OutlineCorners(CMirvale_SP& stair) {
    // Points are put through the frame during the call itself, because the current frame changes
    // as the drawing pushes and pops matrices; read afterwards, it would no longer be the
    // outline's.
    struct Sink : drawtest::RecordingSink {
        std::vector<sys::Point3d> corners;
        void DrawPolyline(const sys::Point2d* p, int count, double width, bool closed) override {
            // The empty check lets the first closed polyline win; open polylines and later closed
            // ones leave the corners alone.
            if (corners.empty() && closed)
                for (int k = 0; k < count; ++k) corners.push_back(current.TransformPoint3d({p[k].x, p[k].y, 0}));
            // Still handed to the base sink, so its own recording stays complete.
            drawtest::RecordingSink::DrawPolyline(p, count, width, closed);
        }
    } sink;
    sink.mode = 0;
    stair.WorldDraw(&sink, 0);
    return sink.corners;
}

TEST(StairDrawing, PlanOutlineCoversTheStairRectangleInTheWorld) {
    CMirvale_SP stair;
    Sized(stair);
    stair.basePoint = {1000, 2000};
    const auto corners = OutlineCorners(stair);
    // Stops the test here if no outline was caught, since the loop below indexes four corners.
    ASSERT_EQ(corners.size(), 4u);
    // Width 2700 across x, length 6000 along y, from the base point.
    const sys::Point3d expected[4] = {{1000, 2000, 0}, {3700, 2000, 0}, {3700, 8000, 0}, {1000, 8000, 0}};
    // Compared index by index, so the starting corner and the counter-clockwise order are checked
    // along with the positions.
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(corners[k].x, expected[k].x, 1e-6) << k;
        EXPECT_NEAR(corners[k].y, expected[k].y, 1e-6) << k;
        EXPECT_NEAR(corners[k].z, 0, 1e-6) << k;
    }
}

TEST(StairDrawing, MirroredStairDrawsOnTheOtherSideOfItsBasePoint) {
    CMirvale_SP stair;
    Sized(stair);
    stair.directionFlag = false;
    const auto corners = OutlineCorners(stair);
    ASSERT_EQ(corners.size(), 4u);
    // Corner 2 is the far one, at x = 2700 on an unmirrored stair; with the flag off, the width
    // runs to the other side of the base point and gives -2700.
    EXPECT_NEAR(corners[2].x, -2700, 1e-6);
}

TEST(StairDrawing, LockedStairShowsItsHatchAndRebuildsItAfterResize) {
    CMirvale_SP stair;
    Sized(stair);
    drawtest::RecordingSink plain;
    stair.WorldDraw(&plain, 0);
    // An unlocked stair sends no vertex buffer, so the single one counted after locking is the
    // hatch.
    EXPECT_TRUE(plain.CallsOf("DrawVertexBuffer").empty());
    stair.locked = true;
    drawtest::RecordingSink locked;
    stair.WorldDraw(&locked, 0);
    EXPECT_EQ(locked.CallsOf("DrawVertexBuffer").size(), 1u);
    // Drawing the locked stair fills its hatch, and the stair keeps it after the draw.
    EXPECT_GT(stair.lockHatch.count, 0);
    // The width goes from 2700 to 3000, so the kept hatch no longer matches the outline; a count
    // of 0 means none is held for the new size.
    stair.SetSize(3000, 6000);
    EXPECT_EQ(stair.lockHatch.count, 0);
}

TEST(StairDrawing, PushesAndPopsBalanceInEveryRenderMode) {
    // A push without its pop would leave a stair's frame in force for whatever is drawn next.
    // Modes 0 and 3 are checked for balance alone; 1, 2 and 4 also for what they draw.
    for (int mode : {0, 1, 2, 3, 4}) {
        CMirvale_JD stair;
        Sized(stair);
        drawtest::RecordingSink sink;
        sink.mode = mode;
        stair.WorldDraw(&sink, 0);
        EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size()) << mode;
        if (mode == 1) {
            EXPECT_FALSE(sink.CallsOf("DrawPolygon").empty());
        }
        if (mode == 2) {
            EXPECT_FALSE(sink.lines.empty());
        }
        // Mode 4 must give neither lines nor polygons.
        if (mode == 4) {
            EXPECT_TRUE(sink.lines.empty() && sink.CallsOf("DrawPolygon").empty());
        }
    }
}

TEST(StairDrawing, StairWithoutAssembliesDrawsItsOutlineOnly) {
    CMirvale_SP stair;
    stair.SetSize(2700, 6000);
    const auto corners = OutlineCorners(stair);
    ASSERT_EQ(corners.size(), 4u);
    // With the base point at the origin, the far corner's y is the stair length, which comes from
    // SetSize and needs no flights.
    EXPECT_NEAR(corners[2].y, 6000, 1e-6);
}

// The texts of the plan, each with the world direction of its base line.
struct TextSink : drawtest::RecordingSink {
    // The along vector is the image of a unit step in x, so the frame's translation cancels out
    // and its turn or mirroring remains: a frame turned a quarter gives (0, 1). The angle argument
    // of the text is not part of it.
    struct Seen {
        std::wstring text;
        sys::Point3d at, along;
    };
    std::vector<Seen> seen;
    void DrawText(const sys::Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override {
        const sys::Point3d at = current.TransformPoint3d(p);
        const sys::Point3d end = current.TransformPoint3d({p.x + 1, p.y, p.z});
        seen.push_back({text, at, {end.x - at.x, end.y - at.y, end.z - at.z}});
        drawtest::RecordingSink::DrawText(p, text, height, angle, alignment, widthFactor);
    }
};

TEST(StairDrawing, TheSecondPlatformIsNamedUprightTheFirstShowsItsArrow) {
    for (double angle : {0.0, 1.2}) {
        CMirvale_SP stair;
        Sized(stair);
        stair.angle = angle;
        // Appears in the plan as "2.50": the offset in metres with two decimals.
        stair.topOffset = 2500;
        TextSink sink;
        sink.mode = 0;
        stair.WorldDraw(&sink, 0);
        std::vector<std::wstring> texts;
        for (const auto& t : sink.seen) texts.push_back(t.text);
        // The order counts too: the two flight labels come first, then the platform's level and
        // name, which is why the loop below starts at 2.
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"上", L"上", L"2.50", L"SP_LT1"})) << angle;
        for (std::size_t i = 2; i < sink.seen.size(); ++i) {
            EXPECT_NEAR(sink.seen[i].along.x, 1, 1e-9) << "upright whatever the stair's turn";
            EXPECT_NEAR(sink.seen[i].along.y, 0, 1e-9);
        }
    }
    CMirvale_JD scissor;
    Sized(scissor);
    TextSink sink;
    sink.mode = 0;
    scissor.WorldDraw(&sink, 0);
    // Two flight labels, then a level and a name for each of the two platforms: 2 + 2 × 2 = 6.
    EXPECT_EQ(sink.seen.size(), 2u + 4u) << "every platform of a scissor stair is named";
}

} // namespace
} // namespace mirvale
