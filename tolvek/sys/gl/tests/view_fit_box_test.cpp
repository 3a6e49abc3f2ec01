// The box a view zooms to: the whole when the view can show it, else the main body of the
// objects, whose boxes are asked for only then.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/gl/view_fit_box.h"

namespace {

using sys::Bound2d;
using sys::Point2d;

Bound2d Box(double x0, double y0, double x1, double y1) {
    return Bound2d(Point2d(x0, y0), Point2d(x1, y1));
}

void ExpectBox(const Bound2d& box, double x0, double y0, double x1, double y1) {
    EXPECT_DOUBLE_EQ(box.min.x, x0);
    EXPECT_DOUBLE_EQ(box.min.y, y0);
    EXPECT_DOUBLE_EQ(box.max.x, x1);
    EXPECT_DOUBLE_EQ(box.max.y, y1);
}

// Twenty posts of 100 along a 10 m line and one far beyond: (0, 0) to (10 000, 100) and the
// stray at x.
std::vector<Bound2d> PostsAndStray(double x) {
    std::vector<Bound2d> boxes;
    for (int i = 0; i < 20; ++i)
        boxes.push_back(Box(500.0 * i, 0, 500.0 * i + 100, 100));
    boxes.push_back(Box(x, 0, x + 100, 100));
    return boxes;
}

TEST(ViewFitBox, TheObjectsAreMeasuredApartOnlyWhenTheWholeCannotBeShown) {
    // 100 pixels across show 70 m at the coarsest zoom: a stray at 60 m is still shown whole.
    int asked = 0;
    const auto boxes = [&](double x) {
        return [&asked, x] {
            ++asked;
            return PostsAndStray(x);
        };
    };
    ExpectBox(sys::ViewFitBox(Box(0, 0, 60100, 100), 100, 100, boxes(60000)), 0, 0, 60100, 100);
    EXPECT_EQ(asked, 0);
    // At 70 km the posts are the body: the stray is left out.
    ExpectBox(sys::ViewFitBox(Box(0, 0, 70100, 100), 100, 100, boxes(70000)), 0, 0, 9600, 100);
    EXPECT_EQ(asked, 1);
}

TEST(ViewFitBox, WithoutTheObjectsBoxesTheWholeStays) {
    const Bound2d wide = Box(-3e6, -1e6, 3e6, 1e6);
    ExpectBox(sys::ViewFitBox(wide, 400, 300, nullptr), -3e6, -1e6, 3e6, 1e6);
    ExpectBox(sys::ViewFitBox(wide, 400, 300, [] { return std::vector<Bound2d>{Bound2d()}; }), -3e6, -1e6,
              3e6, 1e6);
    EXPECT_TRUE(sys::ViewFitBox(Bound2d(), 400, 300, nullptr).IsEmpty());
}

} // namespace
