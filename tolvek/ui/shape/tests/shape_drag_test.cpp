// Dragging on the canvas under injected input: whole shapes after more than 6 pixels, grips
// with object snap to the other shapes when the drag ends, alignment to a grip's reference
// point, and the pixel tolerances of grips.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_monitor.h"
#include "tolvek/ui/shape/shape_motion.h"
#include "tolvek/ui/shape/tests/shape_fixture.h"
#include "tolvek/ui/shape/tests/test_shapes.h"

namespace {

using shapetest::Pump;
using ui::PointF;

using shapetest::EditMotion;
using shapetest::Segment;
using shapetest::SegmentList;

class DragTest : public shapetest::ShapeTest {
protected:
    void SetUp() override {
        ShapeTest::SetUp();
        first_ = Make("first", {0, 0}, {100, 0});
        second_ = Make("second", {0, 60}, {100, 60});
        upright_ = Make("upright", {150, 0}, {150, 60});
        ShowCanvas(400, 300);
        canvas_.SetDocument(&list_, &motion_, 0xFFFFFF, 0);
        // Setting a document leaves the view alone; laying the control out fits it.
        EXPECT_EQ(canvas_.GetScale(), 1.0f);
        canvas_.SetBounds(10, 10, 420, 300);
        Pump();
        scale_ = canvas_.GetScale();
        ASSERT_GT(scale_, 1.0f);
    }
    Segment* Make(const char* name, PointF a, PointF b) {
        auto segment = std::make_unique<Segment>(name, a, b, &journal_);
        Segment* raw = segment.get();
        list_.shapes.push_back(std::move(segment));
        return raw;
    }
    // Selects a segment with a click on its middle (no drag follows).
    void SelectByClick(const Segment* segment) {
        ClickAt(Pixel(PointF((segment->a.X + segment->b.X) / 2, (segment->a.Y + segment->b.Y) / 2)));
        ASSERT_NE(canvas_.GetSelection(), nullptr);
    }

    SegmentList list_;
    EditMotion motion_;
    std::vector<std::string> journal_;
    Segment* first_ = nullptr;
    Segment* second_ = nullptr;
    Segment* upright_ = nullptr;
    float scale_ = 0;
};

TEST_F(DragTest, AGripDraggedNearAnotherShapesEndSnapsOntoIt) {
    SelectByClick(first_);
    Press(Pixel(first_->b));
    MovePointer(Shifted(Pixel(second_->b), 10, 10));
    // Dropped 3 pixels off the other segment's end.
    MovePointer(Shifted(Pixel(second_->b), 3, -2));
    Release();
    ASSERT_EQ(journal_, std::vector<std::string>{"first grip 1"});
    EXPECT_EQ(first_->b.X, 100);
    EXPECT_EQ(first_->b.Y, 60);
    EXPECT_EQ(first_->a.X, 0); // the other end stays
    // The grips shown are the ones of the new state.
    EXPECT_TRUE(canvas_.HitGrip(PointF(100, 60)));
    EXPECT_FALSE(canvas_.HitGrip(PointF(100, 0)));
}

TEST_F(DragTest, AGripDroppedAwayFromShapesStaysWhereItWasDropped) {
    SelectByClick(first_);
    Press(Pixel(first_->b));
    const POINT drop = Pixel(PointF(60, 30));
    MovePointer(drop);
    Release();
    ASSERT_EQ(journal_, std::vector<std::string>{"first grip 1"});
    const PointF expected = canvas_.ScreenToDocument(drop.x, drop.y);
    EXPECT_NEAR(first_->b.X, expected.X, 1e-3);
    EXPECT_NEAR(first_->b.Y, expected.Y, 1e-3);
}

TEST_F(DragTest, HiddenShapesAreNotSnappedTo) {
    canvas_.SetShapeVisible(second_, false);
    SelectByClick(first_);
    Press(Pixel(first_->b));
    const POINT drop = Shifted(Pixel(second_->b), 3, -2);
    MovePointer(drop);
    Release();
    EXPECT_NE(first_->b.X, 100);
    EXPECT_NEAR(first_->b.X, canvas_.ScreenToDocument(drop.x, drop.y).X, 1e-3);
}

TEST_F(DragTest, AGripClickedAndReleasedInPlaceIsDroppedByTheNextClick) {
    SelectByClick(first_);
    ClickAt(Pixel(first_->b)); // the grip is taken and stays taken
    EXPECT_TRUE(journal_.empty());
    MovePointer(Shifted(Pixel(second_->b), 20, 20)); // the preview follows without a button
    ClickAt(Shifted(Pixel(second_->b), 2, 2));
    ASSERT_EQ(journal_, std::vector<std::string>{"first grip 1"});
    EXPECT_EQ(first_->b.X, 100);
    EXPECT_EQ(first_->b.Y, 60);
}

TEST_F(DragTest, AGripAlignsWithItsReferencePointWhileDragged) {
    first_->alignEnd = true;
    SelectByClick(first_);
    Press(Pixel(first_->b));
    // Within 10 pixels of the start point's x, far from every other shape.
    const POINT drop = Pixel(PointF(0 + 8 / scale_, 30));
    MovePointer(Shifted(drop, 0, 12));
    MovePointer(drop);
    Release();
    ASSERT_EQ(journal_, std::vector<std::string>{"first grip 1"});
    EXPECT_EQ(first_->b.X, 0);
}

TEST_F(DragTest, AShapeMovesOnlyAfterMoreThanSixPixels) {
    struct Case {
        int dx, dy;
        bool moves;
    };
    const Case cases[] = {{6, 0, false}, {0, -6, false}, {6, 6, false}, {-6, -6, false},
                          {7, 0, true},  {0, 7, true},   {-7, 3, true}, {-30, -40, true}};
    for (const Case& c : cases) {
        upright_->a = PointF(150, 0);
        upright_->b = PointF(150, 60);
        journal_.clear();
        const POINT press = Pixel(PointF(150, 30));
        Press(press);
        const POINT drop = Shifted(press, c.dx, c.dy);
        MovePointer(drop);
        Release();
        const std::string label = std::to_string(c.dx) + "," + std::to_string(c.dy);
        if (!c.moves) {
            EXPECT_TRUE(journal_.empty()) << label;
            EXPECT_EQ(upright_->a.X, 150) << label;
            EXPECT_EQ(upright_->a.Y, 0) << label;
            continue;
        }
        ASSERT_EQ(journal_, std::vector<std::string>{"upright moved"}) << label;
        const PointF from = canvas_.ScreenToDocument(press.x, press.y);
        const PointF to = canvas_.ScreenToDocument(drop.x, drop.y);
        EXPECT_NEAR(upright_->a.X, 150 + (to.X - from.X), 1e-3) << label;
        EXPECT_NEAR(upright_->b.Y, 60 + (to.Y - from.Y), 1e-3) << label;
        // A committed move leaves no selection and no grips.
        EXPECT_EQ(canvas_.GetSelection(), nullptr) << label;
        EXPECT_FALSE(canvas_.HitGrip(upright_->a)) << label;
    }
}

TEST_F(DragTest, ASnappedPointAlignsWithTheReferenceWithinTenPixels) {
    // 2 pixels per unit: the tolerance is 5 units.
    const float transform[6] = {2, 0, 0, 2, 0, 0};
    canvas_.Sink()->SetTransform(transform);
    const PointF reference(100, 50);
    struct Case {
        PointF in;
        PointF out;
    };
    const Case cases[] = {
        {{104.9f, 20}, {100, 20}}, {{105.1f, 20}, {105.1f, 20}}, {{95.0f, 20}, {100, 20}},
        {{20, 54.9f}, {20, 50}},   {{103, 47}, {100, 50}},       {{20, 20}, {20, 20}},
    };
    for (const Case& c : cases) {
        const PointF out = canvas_.SnapPoint(c.in, &reference, false);
        EXPECT_EQ(out.X, c.out.X) << c.in.X << "," << c.in.Y;
        EXPECT_EQ(out.Y, c.out.Y) << c.in.X << "," << c.in.Y;
    }
    // Without a reference nothing aligns.
    const PointF free = canvas_.SnapPoint(PointF(104.9f, 20), nullptr, false);
    EXPECT_EQ(free.X, 104.9f);
}

TEST_F(DragTest, GripsAreHitWithinTheirPixelTolerance) {
    // One pixel per unit: document points are pixels.
    const float transform[6] = {1, 0, 0, 1, 0, 0};
    canvas_.Sink()->SetTransform(transform);
    first_->a = PointF(100, 100); // square grip
    first_->b = PointF(200, 100); // round grip
    const float at[4] = {150, 100, 150, 100};
    ASSERT_NE(canvas_.Select(at, true, false, true, nullptr), nullptr);
    struct Case {
        PointF point;
        bool hit;
    };
    const Case cases[] = {
        {{209, 100}, true}, {{207, 107}, false}, {{200, 91}, true},  {{206, 106}, true},
        {{106, 106}, true}, {{107, 100}, false}, {{100, 93}, false}, {{94, 94}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas_.HitGrip(c.point), c.hit) << c.point.X << "," << c.point.Y;
}

} // namespace
