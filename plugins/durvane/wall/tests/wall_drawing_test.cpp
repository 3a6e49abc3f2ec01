// The wall's plan drawing: loops filled and outlined in the wall's colour, the side band where
// the faces differ, the lock hatch built once, the opening marks, and the name and elevation
// labels as the display filter and options ask (the 3D views: wall_drawing_3d_test).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

WallPathVertex V(double x, double y) {
    return WallPathVertex(sys::PolyVertex(x, y), 0, 0);
}

// A thickness of 200 puts the faces 100 to either side of the path, and the coordinates expected
// below (y -100 and 100, the 110 and 210 of the labels) rest on that. The colour has three
// different parts, so a mixed-up channel would show.
CQiangGouJian StraightWall(double x0, double y0, double x1, double y1) {
    CQiangGouJian wall;
    wall.thickness = 200;
    wall.rowCount = 2;
    wall.memberName = L"Q1";
    wall.path = {V(x0, y0), V(x1, y1)};
    // Segments are derived from the path, so this has to follow the assignment of the path; a wall
    // whose segments are not built draws no outline.
    wall.RebuildSegments(false, false);
    wall.SetColor(sys::Color::FromRgb(1, 2, 3));
    return wall;
}

// Copies the module-wide toggles and settings when constructed and puts them back when destroyed,
// so that a test's changes do not reach the next one, even when an ASSERT returns early. It resets
// nothing itself: declare it before the first change, and set whatever the test depends on.
struct Toggles {
    DisplayToggles kept = ModuleDisplayToggles();
    QiangSetting settings = ModuleWallSettings();
    ~Toggles() {
        ModuleDisplayToggles() = kept;
        ModuleWallSettings() = settings;
    }
};

TEST(WallDrawing, LoopsAreFilledAndOutlinedInTheWallsColour) {
    WallHost host;
    Toggles keep;
    // Default toggles, because the test expects no text at all and must not depend on what was
    // switched on before it.
    ModuleDisplayToggles() = DisplayToggles{};
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    ASSERT_EQ(wall.segments.size(), 1u);
    ASSERT_EQ(wall.segments[0].loops.size(), 1u);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    // Stops the test before front() and back() are used on an empty list. It is a lower bound, so
    // further calls between the push and the pop do not fail it.
    ASSERT_GE(plan.calls.size(), 4u);
    EXPECT_EQ(plan.calls.front().op, "PushMatrix");
    EXPECT_EQ(plan.calls.back().op, "PopMatrix");
    const std::vector<drawtest::Call> colours = plan.CallsOf("SetColor");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours[0].args, (std::vector<double>{1, 2, 3}));
    ASSERT_EQ(plan.CallsOf("DrawPolyline2d").size(), 1u);
    const std::vector<drawtest::Call> outlines = plan.CallsOf("DrawBulgePolyline");
    ASSERT_EQ(outlines.size(), 1u);
    // The sink keeps arguments as doubles, so the closed flag is compared with 1.0.
    EXPECT_EQ(outlines[0].args[2], 1.0) << "closed";
    EXPECT_TRUE(plan.CallsOf("FillPolygon2d").empty()) << "equal faces: no side band";
    EXPECT_TRUE(plan.CallsOf("DrawVertexBuffer").empty()) << "unlocked: no hatch";
    EXPECT_TRUE(plan.texts.empty());

    // The same wall in mode 1: the DrawPolyline2d that mode 0 records once must be absent.
    drawtest::RecordingSink solid;
    solid.mode = 1;
    wall.WorldDraw(&solid, 0);
    EXPECT_TRUE(solid.CallsOf("DrawPolyline2d").empty());
}

TEST(WallDrawing, DifferentFacesAddTheSideBandOnTheLeft) {
    WallHost host;
    Toggles keep;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    // Just the second of the two rows is changed, which is enough to make the faces differ and to
    // bring the band that the test above finds missing for equal faces.
    wall.rows[1].horizontal = sys::RebarAltSpacingSpec{};
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    const std::vector<drawtest::Call> bands = plan.CallsOf("FillPolygon2d");
    ASSERT_EQ(bands.size(), 1u);
    // The band's colour is looked for among all the colours set, so the test does not fix when it
    // is set.
    bool banded = false;
    for (const drawtest::Call& c : plan.CallsOf("SetColor"))
        banded = banded || c.args == std::vector<double>{94, 122, 124};
    EXPECT_TRUE(banded);
}

// The floor loops' prefetch reads of a wall only what it holds: no path, a path whose segments
// are not built yet, one segment, or three (of which it asks for two, one with an opening),
// each array held without spare room so that a read past it is one past its block; in every
// mode and at both steps, and the wall draws the same after.
TEST(WallDrawing, ThePrefetchReadsNoSegmentTheWallDoesNotHold) {
    WallHost host;
    Toggles keep;
    struct Case {
        const char* name;
        std::vector<WallPathVertex> path;
        bool built;
    };
    const Case cases[] = {
        {"no path", {}, false},
        {"segments not built", {V(0, 0), V(3000, 0)}, false},
        {"one segment", {V(0, 0), V(3000, 0)}, true},
        {"three segments", {V(0, 0), V(3000, 0), V(3000, 3000), V(0, 3000)}, true},
    };
    for (const Case& c : cases) {
        CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
        wall.path = c.path;
        // StraightWall has already built a segment for its own path; left in place, it would stand
        // in for the unbuilt cases.
        wall.segments.clear();
        if (c.built) wall.RebuildSegments(false, false);
        if (wall.segments.size() > 1) {
            WallOpening opening;
            opening.from = 1000;
            opening.to = 2000;
            wall.segments[1].openings.push_back(opening);
            wall.segments[1].openings.shrink_to_fit();
        }
        // Shrinking comes after the rebuild and the added opening, since growing an array can
        // leave spare room again.
        wall.path.shrink_to_fit();
        wall.segments.shrink_to_fit();
        for (WallSegment& segment : wall.segments) segment.loops.shrink_to_fit();
        // Drawn before the prefetch, as the measure for the drawing after it.
        drawtest::RecordingSink before;
        wall.WorldDraw(&before, 0);
        for (const int mode : {0, 1, 2})
            for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
                CQiangGouJian::PrefetchDrawing(wall, mode, step);
        drawtest::RecordingSink after;
        wall.WorldDraw(&after, 0);
        // A path of n vertices has n - 1 segments with one outline each: 4 vertices give 3. The
        // subtraction is evaluated for built cases alone, so the empty path never wraps below
        // zero.
        EXPECT_EQ(after.CallsOf("DrawBulgePolyline").size(), c.built ? c.path.size() - 1 : 0u) << c.name;
        EXPECT_EQ(after.calls.size(), before.calls.size()) << c.name << ": the wall itself is untouched";
        EXPECT_EQ(after.lines.size(), before.lines.size()) << c.name;
    }
}

TEST(WallDrawing, ALockedWallBuildsItsHatchOnceAndAReadEmptiesIt) {
    WallHost host;
    Toggles keep;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    wall.locked = 1;
    drawtest::RecordingSink first;
    wall.WorldDraw(&first, 0);
    EXPECT_EQ(first.CallsOf("DrawVertexBuffer").size(), 1u);
    ASSERT_GT(wall.lockHatch.count, 0);
    const int built = wall.lockHatch.count;
    drawtest::RecordingSink again;
    wall.WorldDraw(&again, 0);
    EXPECT_EQ(wall.lockHatch.count, built) << "not built twice";

    // The wall is read back into itself while it still holds a hatch, so a count of 0 shows that
    // the read emptied it. Without the Seek the read would start where the write ended.
    sys::FileStream s;
    wall.Write(&s);
    s.Seek(0);
    wall.Read(&s);
    EXPECT_EQ(wall.lockHatch.count, 0);
    // The read has just emptied the hatch, so the wall is drawn again before it is copied; copying
    // a wall without a hatch would prove nothing.
    wall.WorldDraw(&again, 0);
    std::unique_ptr<sys::HandledObject> copy(wall.Clone(nullptr));
    EXPECT_EQ(static_cast<CQiangGouJian*>(copy.get())->lockHatch.count, 0) << "a copy has none";
}

TEST(WallDrawing, AnOpeningOnAStraightSegmentIsABoxWithItsDiagonals) {
    WallHost host;
    Toggles keep;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    WallOpening opening;
    // Distances along the segment from its first vertex; on this wall they are the x of the box.
    opening.from = 1000;
    opening.to = 2000;
    wall.segments[0].openings.push_back(opening);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    ASSERT_EQ(plan.lines.size(), 6u);
    EXPECT_EQ(plan.lines[0].a, sys::Point3d(1000, -100, 0));
    EXPECT_EQ(plan.lines[0].b, sys::Point3d(2000, -100, 0));
    EXPECT_EQ(plan.lines[4].a, sys::Point3d(1000, -100, 0));
    EXPECT_EQ(plan.lines[4].b, sys::Point3d(2000, 100, 0));
}

TEST(WallDrawing, NamesNeverReadUpsideDown) {
    WallHost host;
    Toggles keep;
    ModuleDisplayToggles().ShowWallNames = 1;
    struct Case {
        double x1, y1;
        double angle;
        bool flipped;
    };
    const double pi = std::numbers::pi;
    // Straight up and rightwards keep the wall's direction; straight down (-pi/2) and leftwards
    // (pi) are turned by pi, to pi/2 and 0.
    for (const Case c : {Case{0, 3000, pi / 2, false}, Case{0, -3000, pi / 2, true}, Case{3000, 0, 0, false},
                         Case{-3000, 0, 0, true}}) {
        CQiangGouJian wall = StraightWall(0, 0, c.x1, c.y1);
        drawtest::RecordingSink plan;
        wall.WorldDraw(&plan, 0);
        ASSERT_EQ(plan.texts.size(), 1u);
        std::wstring label;
        wall.GetLabel(&label);
        EXPECT_EQ(plan.texts[0].text, label);
        // The remainder makes angles a full turn apart equal: pi turned by pi is 2 pi, which
        // counts as the expected 0.
        EXPECT_NEAR(std::remainder(plan.texts[0].angle - c.angle, 2 * pi), 0.0, 1e-6) << c.x1 << "," << c.y1;
        // The flipped name stands on the other side, clear of the wall.
        const sys::Point2d u = sys::Point2d(c.x1, c.y1).Normalized();
        const sys::Point2d left(-u.y, u.x);
        const sys::Point3d& at = plan.texts[0].position;
        const sys::Point2d mid = sys::Point2d::MidPoint(wall.segments[0].loops[0].front().point,
                                                        wall.segments[0].loops[0].back().point);
        // Signed distance from the middle of the left face, positive to the left. An unflipped
        // name stands 10 outside that face; a flipped one lies 200 of thickness and 10 more to the
        // right, hence -210. Either way it is 110 from the path.
        const double side = (at.x - mid.x) * left.x + (at.y - mid.y) * left.y;
        EXPECT_NEAR(side, c.flipped ? -210.0 : 10.0, 1e-6);
    }
    // The names toggle is still on here, so the option alone hides the name of the unselected
    // wall.
    ModuleWallSettings().DisplayOptions[kShowNames] = kDisplayWhenSelected;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    drawtest::RecordingSink unselected, selected;
    wall.WorldDraw(&unselected, 0);
    wall.WorldDraw(&selected, 1);
    EXPECT_TRUE(unselected.texts.empty());
    EXPECT_EQ(selected.texts.size(), 1u);
}

TEST(WallDrawing, ElevationLabelsStandInFromTheEnds) {
    WallHost host;
    Toggles keep;
    ModuleDisplayToggles().ShowElevationLabels = 1;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    // In millimetres, while the labels are in metres: 200 reads 0.200, and the floor's top of
    // 3.000 becomes 3.200 at this end. The first vertex keeps offset 0 and gets the word in place
    // of a number.
    wall.path[1].topOffset = 200;
    wall.SetBlockHandle(WallHost::kFloor);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    ASSERT_EQ(plan.texts.size(), 4u);
    EXPECT_EQ(plan.texts[0].text, L"随层(3.000)");
    // On this level wall the labels stand 220 in from the ends: x 220, and 3000 - 220 = 2780.
    EXPECT_EQ(plan.texts[0].position, sys::Point3d(220, 0, 0));
    EXPECT_EQ(plan.texts[1].text, L"0.200(3.200)");
    EXPECT_EQ(plan.texts[1].position, sys::Point3d(2780, 0, 0));
    EXPECT_EQ(plan.texts[2].text, L"随层(0.000)");
    EXPECT_EQ(plan.texts[2].alignment, 9);
    // The four labels carry different keys, 1 to 4 in drawing order.
    const std::vector<drawtest::Call> keys = plan.CallsOf("SetTextKey");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].args[0], 1.0);
    EXPECT_EQ(keys[3].args[0], 4.0);
}

TEST(WallDrawing, JustPastStraightDownTheNameTurnsButTheOpeningLabelDoesNot) {
    WallHost host;
    Toggles keep;
    ModuleDisplayToggles().ShowWallNames = 1;
    ModuleDisplayToggles().ShowOpeningLabels = 1;
    // The name turns outside -pi/2 + 0.01, the opening labels only outside -pi/2 + 0.0001: a
    // wall at -pi/2 + 0.005 lies between the two.
    const double pi = std::numbers::pi;
    const double theta = -pi / 2 + 0.005;
    CQiangGouJian wall = StraightWall(0, 0, 3000 * std::cos(theta), 3000 * std::sin(theta));
    WallOpening opening;
    opening.from = 1000;
    opening.to = 2000;
    wall.segments[0].openings.push_back(opening);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    // The name is recorded before the opening label, and the indexes below rely on that order.
    ASSERT_EQ(plan.texts.size(), 2u);
    EXPECT_NEAR(plan.texts[0].angle, theta + pi, 1e-6) << "the name";
    EXPECT_NEAR(plan.texts[1].angle, theta, 1e-6) << "the opening label";
    // The opening label stands t/2 + 10 = 110 on the left of the path at the opening's middle.
    const sys::Point2d u(std::cos(theta), std::sin(theta));
    const sys::Point3d& at = plan.texts[1].position;
    // The opening runs from 1000 to 2000, so its middle is 1500 along u; the 110 goes along u
    // turned a quarter left, (-u.y, u.x).
    EXPECT_NEAR(at.x, u.x * 1500 - u.y * 110, 1e-3);
    EXPECT_NEAR(at.y, u.y * 1500 + u.x * 110, 1e-3);
}

TEST(WallDrawing, OnlyASecondArgumentOfOneCountsAsSelected) {
    WallHost host;
    Toggles keep;
    ModuleDisplayToggles().ShowWallNames = 1;
    ModuleWallSettings().DisplayOptions[kShowNames] = kDisplayWhenSelected;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    // 2 and -1 are there to show that a non-zero argument is not enough.
    for (const int argument : {0, 2, -1, 1}) {
        drawtest::RecordingSink plan;
        wall.WorldDraw(&plan, argument);
        EXPECT_EQ(plan.texts.size(), argument == 1 ? 1u : 0u) << argument;
    }
    // With this option even the argument 1, which showed the name a moment ago, shows none.
    ModuleWallSettings().DisplayOptions[kShowNames] = kDisplayNever;
    drawtest::RecordingSink never;
    wall.WorldDraw(&never, 1);
    EXPECT_TRUE(never.texts.empty());
}

TEST(WallDrawing, AnUnlockedWallDrawsNoHatch) {
    WallHost host;
    Toggles keep;
    CQiangGouJian wall = StraightWall(0, 0, 3000, 0);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    EXPECT_TRUE(plan.CallsOf("DrawVertexBuffer").empty());
    // Drawing an unlocked wall also leaves the hatch unbuilt, not merely undrawn.
    EXPECT_EQ(wall.lockHatch.count, 0);
}

TEST(WallDrawing, ElevationLabelsOfASlopingWallStandHundredIn) {
    WallHost host;
    Toggles keep;
    ModuleDisplayToggles().ShowElevationLabels = 1;
    // A 3-4-5 slope: 100 along it is (60, 80) from the first vertex and back from the last.
    CQiangGouJian wall = StraightWall(0, 0, 3000, 4000);
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    ASSERT_EQ(plan.texts.size(), 4u);
    EXPECT_NEAR(plan.texts[0].position.x, 60.0, 1e-9);
    EXPECT_NEAR(plan.texts[0].position.y, 80.0, 1e-9);
    // 3000 - 60 and 4000 - 80, measured back from the last vertex.
    EXPECT_NEAR(plan.texts[1].position.x, 2940.0, 1e-9);
    EXPECT_NEAR(plan.texts[1].position.y, 3920.0, 1e-9);
}

} // namespace
} // namespace durvane
