// The drawing aids' geometry without a window: the rectangle from a base edge and a stretch,
// the offset copies of reference lines, polylines and rectangles on the picked side, the
// typed offset distance and its prompts, and the paired bars' inner bar line.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/drawing_aid_commands.h"
#include "plugins/pellimor/detail_editor/drawing_aid_geometry.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/point_input.h"

namespace pellimor {
namespace {

using sys::Point2d;
using sys::PolyVertex;

void ExpectCorners(const std::array<PolyVertex, 4>& got, const std::array<Point2d, 4>& want) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].point.x, want[i].x, 1e-9) << "corner " << i;
        EXPECT_NEAR(got[i].point.y, want[i].y, 1e-9) << "corner " << i;
        EXPECT_EQ(got[i].bulge, 0.0f);
    }
}

TEST(DrawingAids, ARectangleStretchesToTheClickOrTheTypedWidthOnTheCursorsSide) {
    const Point2d p0(0, 0), p1(100, 0);
    const double w = StretchWidth(p0, p1, {30, 40});
    EXPECT_DOUBLE_EQ(w, 40);
    ExpectCorners(StretchedRectangle(p0, p1, w, {30, 40}), {{{0, 0}, {100, 0}, {100, 40}, {0, 40}}});
    // 25 typed while the cursor lies below the base line.
    ExpectCorners(StretchedRectangle(p0, p1, 25, {60, -5}), {{{0, 0}, {100, 0}, {100, -25}, {0, -25}}});
    EXPECT_EQ(StretchWidth(p0, p0, {30, 40}), 0);
}

TEST(DrawingAids, AReferenceLineIsOffsetTowardsTheSidePoint) {
    struct Case {
        Point2d side;
        Point2d a, b;
    };
    const Case cases[] = {
        {{50, 10}, {0, 100}, {100, 100}},
        {{50, -10}, {0, -100}, {100, -100}},
        {{150, 0}, {0, 100}, {100, 100}}, // on the line beyond its end: the left side
    };
    for (const Case& c : cases) {
        Point2d a, b;
        OffsetReferenceLine({0, 0}, {100, 0}, c.side, 100, a, b);
        EXPECT_EQ(a, c.a) << c.side.x << "," << c.side.y;
        EXPECT_EQ(b, c.b) << c.side.x << "," << c.side.y;
    }
}

TEST(DrawingAids, APolylineCopyKeepsItsLegsParallelAndMeetsAtTheOffsetCorners) {
    // Two vertices: both ends shift by d on the picked side.
    std::vector<PolyVertex> two = OffsetPolyline({{0, 0}, {100, 0}}, {50, -30}, 20);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].point, Point2d(0, -20));
    EXPECT_EQ(two[1].point, Point2d(100, -20));
    // An L turning left, copied to its outside (right) and its inside (left).
    const std::vector<Point2d> ell{{0, 0}, {100, 0}, {100, 100}};
    std::vector<PolyVertex> outside = OffsetPolyline(ell, {120, -20}, 10);
    ASSERT_EQ(outside.size(), 3u);
    EXPECT_EQ(outside[0].point, Point2d(0, -10));
    EXPECT_EQ(outside[1].point, Point2d(110, -10));
    EXPECT_EQ(outside[2].point, Point2d(110, 100));
    std::vector<PolyVertex> inside = OffsetPolyline(ell, {80, 20}, 10);
    EXPECT_EQ(inside[1].point, Point2d(90, 10));
    // Two legs in one line: the vertex between them is moved off with them.
    std::vector<PolyVertex> straight = OffsetPolyline({{0, 0}, {50, 0}, {100, 0}}, {50, 5}, 10);
    ASSERT_EQ(straight.size(), 3u);
    EXPECT_EQ(straight[1].point, Point2d(50, 10));
    EXPECT_TRUE(OffsetPolyline({{0, 0}}, {1, 1}, 10).empty());
}

TEST(DrawingAids, ARectangleIsOffsetOutwardsOrInwardsByItsFourSides) {
    const std::array<PolyVertex, 4> box{PolyVertex(0, 0), PolyVertex(100, 0), PolyVertex(100, 50),
                                        PolyVertex(0, 50)};
    ExpectCorners(OffsetRectangle(box, {200, 25}, 10), {{{110, -10}, {110, 60}, {-10, 60}, {-10, -10}}});
    ExpectCorners(OffsetRectangle(box, {50, 25}, 10), {{{90, 10}, {90, 40}, {10, 40}, {10, 10}}});
    // Outside beside the first corner, left of its leaving side: still outwards.
    ExpectCorners(OffsetRectangle(box, {-20, 10}, 10), {{{110, -10}, {110, 60}, {-10, 60}, {-10, -10}}});
}

TEST(DrawingAids, TheSideOfAPointIsJudgedAtTheNearestVertex) {
    const std::vector<Point2d> ell{{0, 0}, {100, 0}, {100, 100}};
    EXPECT_EQ(PolylineSideOfPoint(ell, {50, 10}), 1);
    EXPECT_EQ(PolylineSideOfPoint(ell, {50, -10}), 0);
    EXPECT_EQ(PolylineSideOfPoint(ell, {90, 10}), 1);
    // Past the corner, beside the first leg's line but right of the second leg.
    EXPECT_EQ(PolylineSideOfPoint(ell, {110, 5}), 0);
    const std::vector<Point2d> rightTurn{{0, 0}, {100, 0}, {100, -100}};
    EXPECT_EQ(PolylineSideOfPoint(rightTurn, {110, 5}), 1) << "left of either leg at a right turn";
    EXPECT_EQ(PolylineSideOfPoint(rightTurn, {90, -5}), 0);
}

// A typed offset distance is the whole number at the start of the text, 0 for none, without a
// word; a run of digits beyond what an int holds is held there.
TEST(DrawingAids, TheOffsetPromptsCarryTheDistanceATypedOneIsItsLeadingInteger) {
    EXPECT_EQ(OffsetPickPrompt(100), L"选择要偏移的对象<100>");
    EXPECT_EQ(OffsetSidePrompt(50), L"在偏移侧指定一点<50>");
    testing::OpenProject project(L"/tmp");
    const struct {
        const wchar_t* typed;
        int distance;
    } cases[] = {
        {L"50", 50},
        {L" 50mm", 50},
        {L"75.9mm", 75},
        {L"abc", 0},
        {L"0", 0},
        {L"-20", -20},
        {L"99999999999999", 2147483647},
    };
    for (const auto& c : cases) {
        project.app.prompts.clear();
        EXPECT_EQ(TypedOffsetDistance(c.typed), c.distance) << ::testing::PrintToString(c.typed);
        EXPECT_TRUE(project.app.prompts.empty());
    }
}

TEST(DrawingAids, ATypedLengthRunsAlongTheCursorsDominantAxis) {
    EXPECT_EQ(PointAtTypedLength({10, 10}, {40, 20}, 100), Point2d(110, 10));
    EXPECT_EQ(PointAtTypedLength({10, 10}, {0, -40}, 100), Point2d(10, -90));
    EXPECT_EQ(PointAtTypedLength({10, 10}, {-30, 50}, 100), Point2d(-90, 10)) << "a tie goes along x";
    EXPECT_EQ(SquaredToLast({0, 0}, {30, 40}), Point2d(0, 40));
}

class AidsForm final : public Form_DaYang {
public:
    std::unique_ptr<DaYang> NewDetail() override { return std::make_unique<DaYang>(); }
    void ResetView(bool) override {}
};

TEST(DrawingAids, ThePairedBarsBoxAddsTheInnerLineAt80AndClearingLeavesTheLineAt40) {
    AidsForm form;
    form.SetBundleInnerLine(true); // no outline: nothing
    const PolyVertex v[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    BianKuang_Base record(v, 4);
    auto* outline = new BianKuang_TuY(record);
    outline->ownerDrawing = &form.editorCanvas;
    form.editorCanvas.AddShape(outline);
    form.editorCanvas.coverDistance = 25; // not used by the box
    outline->OffsetEdges(40);
    EdgeList single;
    BuildOffsetEdges(outline->GetPolyVertices(), single, 40);
    EdgeList inner;
    BuildOffsetEdges(outline->GetPolyVertices(), inner, 80);
    ASSERT_EQ(outline->Edges().size(), single.size());
    form.SetBundleInnerLine(true);
    ASSERT_EQ(outline->Edges().size(), single.size() + inner.size());
    EXPECT_TRUE(outline->Edges().front()->IsEqual(*single.front())) << "the line at 40 stays first";
    EXPECT_TRUE(outline->Edges()[single.size()]->IsEqual(*inner.front()));
    form.SetBundleInnerLine(false);
    ASSERT_EQ(outline->Edges().size(), single.size());
    EXPECT_TRUE(outline->Edges().front()->IsEqual(*single.front()));
    EXPECT_TRUE(form.editorCanvas.undoStack.Empty()) << "no undo step";
}

} // namespace
} // namespace pellimor
