// The pointer behaviour of the footing and pile cap pictures, which the end-shape editor
// shares: a middle double click shows the whole picture again, other buttons leave the view.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/foot_form/foot_default_motion.h"
#include "plugins/korvath/forms/pile_form/pile_default_motion.h"
#include "tolvek/ui/shape/tests/shape_fixture.h"
#include "tolvek/ui/shape/tests/test_shapes.h"

namespace korvath {
namespace {

class PictureMotionTest : public shapetest::ShapeTest {
protected:
    void ShowPicture() {
        list_.shapes.push_back(
            std::make_unique<shapetest::Segment>("a", ui::PointF(0, 0), ui::PointF(100, 60), nullptr));
        ShowCanvas(400, 300);
        canvas_.SetDocument(&list_, nullptr, 0xFFFFFF, 0);
        canvas_.SetBounds(10, 10, 400, 301);
        shapetest::Pump();
    }

    shapetest::SegmentList list_;
};

TEST_F(PictureMotionTest, AMiddleDoubleClickShowsTheWholePictureAgain) {
    ShowPicture();
    const float fitted = canvas_.GetScale();
    FootDefaultMotion foot;
    PileDefaultMotion pile;
    for (ui::ShapeControl::Motion* motion :
         {static_cast<ui::ShapeControl::Motion*>(&foot), static_cast<ui::ShapeControl::Motion*>(&pile)}) {
        canvas_.SetMotion(motion);
        // A quarter of the picture, seen four times as large as the whole.
        canvas_.ZoomToRect(0, 0, 50, 30);
        const float zoomed = canvas_.GetScale();
        ASSERT_GT(zoomed, fitted);
        motion->OnDoubleClick(2, ui::PointF(10, 10)); // the right button
        EXPECT_FLOAT_EQ(canvas_.GetScale(), zoomed);
        motion->OnDoubleClick(16, ui::PointF(10, 10));
        EXPECT_FLOAT_EQ(canvas_.GetScale(), fitted);
        canvas_.SetMotion(nullptr);
    }
}

} // namespace
} // namespace korvath
