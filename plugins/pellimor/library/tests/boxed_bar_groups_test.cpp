// Marked bar groups: a small rectangle round some bars and a leader to its count text.
#include "plugins/pellimor/library/boxed_bar_groups.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/library/tests/recognition_fixture.h"

namespace pellimor {
namespace {

// Bars at (100, 100), (200, 100) and (500, 500); the tolerances are the initial ones
// (LeaderReach 160).
void AddBars(DaYang& detail) {
    for (const sys::Point2d& p : {sys::Point2d(100, 100), sys::Point2d(200, 100), sys::Point2d(500, 500)})
        detail.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y), true,
                                                      sys::GradeDiameter(3, 8)));
}

// The box round the two low bars (or the given one), and a leader of n lines from its
// right side in a zig-zag up and to the right; the free end of the leader.
sys::Point2d BoxWithLeader(testing::ImportedDrawing& drawing, int n, std::vector<sys::PolyVertex> box = {}) {
    if (box.empty()) box = {{50, 50}, {250, 50}, {250, 150}, {50, 150}};
    drawing.Poly(box, true);
    sys::Point2d p(box[1].point.x, (box[1].point.y + box[2].point.y) / 2);
    for (int k = 0; k < n; ++k) {
        const sys::Point2d q = k % 2 == 0 ? p + sys::Point2d(1000, 0) : p + sys::Point2d(0, 1000);
        drawing.Line(p, q);
        p = q;
    }
    return p;
}

struct Found {
    std::vector<const sys::CadPolyline*> boxes;
    std::vector<int> texts;
};

Found Find(const testing::ImportedDrawing& drawing) {
    DaYang detail;
    AddBars(detail);
    Found f;
    FindBoxedBarGroups(drawing.Geometry(), drawing.Texts(), detail, f.boxes, f.texts);
    return f;
}

TEST(BoxedBarGroups, ALeaderIsFollowedThroughItsBendsToTheCountText) {
    // The walk tests for a text before it tests its depth, so a text at the seventh line is
    // still reached; at the eighth the walk has given up.
    const struct {
        int lines;
        bool paired;
    } cases[] = {{1, true}, {3, true}, {7, true}, {8, false}};
    for (const auto& c : cases) {
        testing::ImportedDrawing drawing;
        const sys::Point2d end = BoxWithLeader(drawing, c.lines);
        drawing.Text(L"2C20", end + sys::Point2d(20, 20), 50);
        const Found f = Find(drawing);
        ASSERT_EQ(f.boxes.size(), c.paired ? 1u : 0u) << c.lines << " lines";
        if (c.paired) {
            EXPECT_EQ(f.texts, std::vector<int>{0}) << c.lines << " lines";
        }
    }
}

TEST(BoxedBarGroups, WhatIsNotAMarking) {
    const struct {
        const char* what;
        std::vector<sys::PolyVertex> box;
        const wchar_t* text;
        bool paired;
    } cases[] = {
        {"a box round every bar is the outline", {{0, 0}, {600, 0}, {600, 600}, {0, 600}}, L"2C20", false},
        {"a corner notation", {}, L"4C25角", false},
        {"a text without a count", {}, L"KZ1", false},
        {"a box round no bar still pairs", {{1000, 1000}, {1100, 1000}, {1100, 1100}, {1000, 1100}}, L"2C16", true},
    };
    for (const auto& c : cases) {
        testing::ImportedDrawing drawing;
        const sys::Point2d end = BoxWithLeader(drawing, 1, c.box);
        drawing.Text(c.text, end + sys::Point2d(20, 20), 50);
        EXPECT_EQ(Find(drawing).boxes.size(), c.paired ? 1u : 0u) << c.what;
    }
}

TEST(BoxedBarGroups, ABoxWithoutALeaderEndsTheSearch) {
    for (const bool unmarkedFirst : {false, true}) {
        testing::ImportedDrawing drawing;
        if (unmarkedFirst) drawing.Poly({{450, 450}, {550, 450}, {550, 550}, {450, 550}}, true);
        const sys::Point2d end = BoxWithLeader(drawing, 1);
        drawing.Text(L"2C20", end + sys::Point2d(20, 20), 50);
        EXPECT_EQ(Find(drawing).boxes.size(), unmarkedFirst ? 0u : 1u) << unmarkedFirst;
    }
}

TEST(BoxedBarGroups, OfTwoTextsAtTheLeaderTheLaterInTheListIsTaken) {
    testing::ImportedDrawing drawing;
    const sys::CadLine* leader = drawing.Line({0, 0}, {1000, 0});
    drawing.Text(L"2C20", {1010, 10}, 50);
    drawing.Text(L"KZ1", {1020, 10}, 50);  // no count: never taken
    drawing.Text(L"4C25", {1100, -60}, 50);
    drawing.Text(L"2C18", {3000, 0}, 50);  // beyond LeaderReach
    EXPECT_EQ(FindLeaderText(*leader, drawing.Texts()), 2);
}

TEST(BoxedBarGroups, ATextsBoxIsWhereTheEditorMeasuresItDrawnTurnedOrAligned) {
    testing::OpenProject project(L"/tmp");
    testing::MeasuringEditor editor;
    project.document.editor = &editor;
    testing::ImportedDrawing drawing;
    const sys::CadLine* leader = drawing.Line({1320, 0}, {1320, 1000});
    // 2C20, 100 high, inserted at (1500, 100) and turned a quarter turn anticlockwise: its
    // glyphs stand left of the insertion point along the upward base line, measured
    // (1400, 100)-(1500, 400).
    const sys::CadText* turned = drawing.Add(
        std::make_unique<sys::CadText>(L"2C20", -1, sys::Point2d(1500, 100), 100, std::numbers::pi / 2, 1, 0),
        L"文字");
    // KZ1, 150 high, centred on (300, -200): measured (75, -200)-(525, -50).
    const sys::CadText* centred = drawing.Add(
        std::make_unique<sys::CadText>(L"KZ1", -1, sys::Point2d(300, -200), 150, 0, 1, 1), L"文字");
    editor.drawn = {{turned, sys::Bound2d({1400, 100}, {1500, 400})},
                    {centred, sys::Bound2d({75, -200}, {525, -50})}};

    // By hand: the turned text's left corners lie 1400 - 1320 = 80 from the leader, within
    // LeaderReach 160. A box from the insertion point to the right, (1500, 100)-(1900, 200),
    // would lie 180 off at its nearest corner and the text would not be reached.
    EXPECT_EQ(FindLeaderText(*leader, drawing.Texts()), 0);
    const sys::Bound2d box = DrawnTextBox(*turned, sys::Matrix44());
    EXPECT_EQ(box.min, sys::Point2d(1400, 100));
    EXPECT_EQ(box.max, sys::Point2d(1500, 400));
    // The centred title's centre, which the texts are distributed by, is its drawn middle
    // ((75 + 525) / 2, (-200 - 50) / 2) = (300, -125), not 225 to the right of it.
    const sys::Bound2d title = DrawnTextBox(*centred, sys::Matrix44());
    EXPECT_EQ(sys::Point2d::MidPoint(title.min, title.max), sys::Point2d(300, -125));

    // What the editor does not measure keeps the box from the insertion point, every
    // character as wide as the text is high: 4 x 100 by 100.
    editor.drawn.clear();
    const sys::Bound2d estimated = DrawnTextBox(*turned, sys::Matrix44());
    EXPECT_EQ(estimated.min, sys::Point2d(1500, 100));
    EXPECT_EQ(estimated.max, sys::Point2d(1900, 200));
    EXPECT_EQ(FindLeaderText(*leader, drawing.Texts()), -1);
}

TEST(BoxedBarGroups, PointsNearASegmentAreMeasuredToItsEndsBeyondThem) {
    EXPECT_TRUE(PointNearSegment({50, 9.99}, {0, 0}, {100, 0}, 10));
    EXPECT_FALSE(PointNearSegment({50, 10.01}, {0, 0}, {100, 0}, 10));
    EXPECT_TRUE(PointNearSegment({106, 7.9}, {0, 0}, {100, 0}, 10));
    EXPECT_FALSE(PointNearSegment({108, 8}, {0, 0}, {100, 0}, 10));
}

} // namespace
} // namespace pellimor
