// The stirrup shape: zones laid along the span's base line at the drawing level, hoop ticks
// of the outer sets, vertical drags kept below the beam, and the canvas making one shape per
// span from the stored ring groups while the groups themselves go back unchanged.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace korvath {
namespace {

StirrupSet OuterSet(int span, std::vector<std::uint32_t> positions, std::vector<sys::Point3d> locations,
                    std::uint8_t kind = 1) {
    StirrupSet set;
    set.kind = kind;
    set.spanIndex = span;
    set.spec = RebarSpec{3, 8};
    set.width = 250;
    set.height = 550;
    set.positions = std::move(positions);
    set.locations = std::move(locations);
    set.direction = sys::Point3d(1, 0, 0);
    return set;
}

QuickKuaShape StraightSpan(double x0, double x1) {
    QuickKuaShape span(0);
    span.axis = {{x0, 0}, {x1, 0}};
    span.width = 300;
    return span;
}

class QuickRingShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = EditorState().origin;
        savedDirection_ = EditorState().direction;
        savedBottom_ = EditorState().bandBottom;
        EditorState().origin = {0, 0};
        EditorState().direction = {1, 0};
        EditorState().bandBottom = -150;
    }
    void TearDown() override {
        EditorState().origin = saved_;
        EditorState().direction = savedDirection_;
        EditorState().bandBottom = savedBottom_;
    }
    static QuickRingShape Zoned(std::vector<std::int32_t> lengths, int startOffset) {
        QuickRingShape shape(OuterSet(0, {}, {}), {}, startOffset);
        for (std::int32_t length : lengths) shape.zones.push_back({0, length, 100, 0, 2});
        return shape;
    }

private:
    sys::Point2d saved_, savedDirection_;
    double savedBottom_ = 0;
};

TEST_F(QuickRingShapeTest, ZonesFollowOneAnotherAlongTheBaseLineAtTheLevel) {
    struct Case {
        int startOffset;
        std::vector<std::int32_t> lengths;
        std::vector<double> starts; // x of each zone line's first point
        double lastEnd;
    };
    for (const Case& c : {Case{0, {1500, 2400, 1500}, {0, 1500, 3900}, 5400},
                          Case{50, {1500, 2400, 1450}, {50, 1550, 3950}, 5400},
                          Case{-100, {1500, 2400, 1500}, {-100, 1400, 3800}, 5300}}) {
        SCOPED_TRACE(c.startOffset);
        QuickRingShape shape = Zoned(c.lengths, c.startOffset);
        shape.Rebuild(-2000, StraightSpan(0, 5400), 0);
        ASSERT_EQ(shape.zoneLines.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(shape.zoneLines[i].size(), 2u);
            EXPECT_DOUBLE_EQ(shape.zoneLines[i].front().x, c.starts[i]);
            EXPECT_DOUBLE_EQ(shape.zoneLines[i].front().y, -2000);
        }
        EXPECT_DOUBLE_EQ(shape.zoneLines[2].back().x, c.lastEnd);
        EXPECT_DOUBLE_EQ(shape.yOffset, -2000);
        EXPECT_EQ(shape.sectionWidth, 300);
    }
    // A zone the line is too short for gets no line of two points.
    QuickRingShape shape = Zoned({1500, 2400, 1500}, 50);
    shape.Rebuild(-2000, StraightSpan(0, 5400), 0);
    EXPECT_LT(shape.zoneLines.back().size(), 2u);
}

TEST_F(QuickRingShapeTest, OuterSetsTickEveryHoopOnceForRunsSideBySide) {
    struct Case {
        std::vector<sys::Point3d> locations;
        int viewMode;
        std::size_t ticks;
    };
    for (const Case& c : {Case{{{1000, 0, 0}}, 0, 3}, Case{{{1000, 0, 0}}, 2, 0},
                          Case{{{1000, -100, 0}, {1003, 100, 0}}, 0, 3}, Case{{{1000, -100, 0}, {1005, 100, 0}}, 1, 6}}) {
        SCOPED_TRACE(c.ticks);
        QuickRingShape shape(OuterSet(0, {50, 150, 250}, c.locations), {}, 0);
        shape.zones.push_back({0, 5400, 100, 0, 2});
        shape.Rebuild(-2000, StraightSpan(0, 5400), c.viewMode);
        ASSERT_EQ(shape.legTicks.size(), c.ticks);
        if (c.ticks == 0) continue;
        // 40 across the run, at the hoop's station, on the drawing level.
        const Polyline2d& first = shape.legTicks.front();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_DOUBLE_EQ(first.front().x, 1050);
        EXPECT_DOUBLE_EQ(first.back().x, 1050);
        EXPECT_DOUBLE_EQ(std::abs(first.front().y - first.back().y), 40);
        EXPECT_DOUBLE_EQ((first.front().y + first.back().y) / 2, c.locations.front().y - 2000);
        EXPECT_DOUBLE_EQ(shape.legTicks[2].front().x, 1250);
    }
}

TEST_F(QuickRingShapeTest, ASpanTakesOnlyItsOwnSetsEachIntoTheListOfItsKind) {
    QuickRingShape shape(OuterSet(1, {50}, {}), {}, 0);
    EXPECT_FALSE(shape.AddRingSet(OuterSet(0, {50}, {})));
    EXPECT_TRUE(shape.AddRingSet(OuterSet(1, {50}, {}, 0)));
    EXPECT_TRUE(shape.AddRingSet(OuterSet(1, {70}, {})));
    EXPECT_EQ(shape.kind1Rings.size(), 2u);
    EXPECT_EQ(shape.kind0Rings.size(), 1u);
    EXPECT_EQ(shape.spanIndex, 1);
}

TEST_F(QuickRingShapeTest, DragsAreVerticalNeverAboveTheBeamAndRememberTheirOffset) {
    QuickRingShape shape = Zoned({1500}, 0);
    shape.Rebuild(-550, StraightSpan(0, 5400), 0); // 400 below the band's bottom
    sys::Point2d delta(200, -300);
    shape.ConstrainDrag(delta, {});
    EXPECT_EQ(delta, sys::Point2d(0, -300));
    delta = {0, 1000};
    shape.ConstrainDrag(delta, {});
    EXPECT_EQ(delta, sys::Point2d(0, 400));

    BeamEditCanvas canvas;
    shape.TransformBy(sys::Matrix44::Translation(0, -300, 0), &canvas);
    EXPECT_DOUBLE_EQ(shape.zoneLines[0].front().y, -850);
    EXPECT_DOUBLE_EQ(shape.yOffset, -850);
    EXPECT_EQ(shape.sketchOffset, -300);
    // A clone (the canvas's undo copy) moves without touching the original.
    std::unique_ptr<sys::QuickDraw::IShape> copy(shape.Clone(nullptr));
    copy->TransformBy(sys::Matrix44::Translation(0, -100, 0), nullptr);
    EXPECT_DOUBLE_EQ(shape.zoneLines[0].front().y, -850);
    EXPECT_EQ(static_cast<QuickRingShape&>(*copy).sketchOffset, -300);

    std::wstring title = L"x", prompt = L"y";
    shape.Describe(title, prompt);
    EXPECT_EQ(title, L"【箍筋】");
    EXPECT_EQ(prompt, L"?箍筋");
}

class RingShapesOnTheCanvas : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    ZrdGroupRing rings{0, OuterSet(0, {50, 150}, {{100, 0, 0}})};
    void AddRings() {
        rings.Sets().push_back(OuterSet(1, {50, 150}, {{6100, 0, 0}}));
        rings.Sets().push_back(OuterSet(1, {50, 150}, {{6100, 0, 0}}, 0));
        stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
        stored.GetSpan(1)->stirrupZones = {{0, 6000, 200, 0, 2}};
        stored.rebarIds.push_back(host.database.AddObject(&rings));
    }
};

TEST_F(RingShapesOnTheCanvas, EachSpansSetsMakeOneShapeBelowTheRowsAndTheGroupGoesBackUnchanged) {
    AddRings();
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    double lowestRow = 0;
    for (int category : {1, 2, 3})
        for (QuickRebarRowShape* bar : Rows(*form, category))
            for (const auto& piece : bar->pieces)
                for (const sys::Point2d& p : piece) lowestRow = std::min(lowestRow, p.y);
    for (QuickRingShape* shape : shapes) {
        SCOPED_TRACE(shape->spanIndex);
        ASSERT_FALSE(shape->zoneLines.empty());
        EXPECT_LT(shape->zoneLines.front().front().y, lowestRow);
        EXPECT_LT(EditorState().rowsTop, shape->zoneLines.front().front().y);
    }
    EXPECT_EQ(shapes[0]->zoneLines.size(), 3u);
    EXPECT_DOUBLE_EQ(shapes[0]->zoneLines[1].front().x, 900);
    EXPECT_EQ(shapes[1]->kind0Rings.size(), 1u);
    EXPECT_EQ(shapes[1]->kind1Rings.size(), 1u);
    EXPECT_DOUBLE_EQ(shapes[1]->zoneLines.front().front().x, 6000);

    form->OnSaveAndClose();
    int groups = 0;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRing*>(host.database.GetObject(id))) {
            ++groups;
            EXPECT_EQ(group->Sets().size(), 3u);
        }
    EXPECT_EQ(groups, 1);
}

TEST_F(RingShapesOnTheCanvas, ADraggedStirrupDrawingIsRememberedBySavingAndComesBackThere) {
    AddRings();
    // The first editor stays open: the database double holds the entities it wrote.
    auto form = Open();
    QuickRingShape* shape = form->helpDraw.RingShapes().at(1);
    shape->TransformBy(sys::Matrix44::Translation(0, -300, 0), &form->helpDraw);
    form->OnSaveAndClose();
    EXPECT_EQ(stored.GetSpan(1)->stirrupSketchY, -300);
    EXPECT_EQ(stored.GetSpan(0)->stirrupSketchY, 0);
    auto first = std::move(context);
    auto again = Open();
    std::vector<QuickRingShape*> shapes = again->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    // The reopened beam keeps its rows where they were stored; the stirrups still lie below
    // them, the dragged span's 300 lower than the other's.
    double lowestRow = 0;
    for (int category : {1, 2, 3})
        for (QuickRebarRowShape* bar : Rows(*again, category))
            for (const auto& piece : bar->pieces)
                for (const sys::Point2d& p : piece) lowestRow = std::min(lowestRow, p.y);
    EXPECT_LT(shapes[0]->zoneLines.front().front().y, lowestRow);
    EXPECT_DOUBLE_EQ(shapes[1]->zoneLines.front().front().y - shapes[0]->zoneLines.front().front().y, -300);
}

TEST_F(RingShapesOnTheCanvas, ClosingWithoutSavingLeavesTheSpansDrawingOffsetAlone) {
    AddRings();
    {
        auto form = Open();
        form->helpDraw.RingShapes().at(0)->TransformBy(sys::Matrix44::Translation(0, -300, 0), &form->helpDraw);
    }
    EXPECT_EQ(stored.GetSpan(0)->stirrupSketchY, 0);
}

} // namespace
} // namespace korvath
