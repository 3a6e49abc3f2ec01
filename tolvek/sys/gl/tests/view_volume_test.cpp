// What a frame shows: boxes in, out and touching a plan view's volume, with pixels to spare,
// under a plan turn and a view turned out of plan.
#include <gtest/gtest.h>

#include <numbers>

#include "tolvek/sys/gl/view_transform.h"
#include "tolvek/sys/gl/view_volume.h"

namespace {

using sys::Bound3d;
using sys::Matrix44;
using sys::Point3d;
using sys::ViewVolume;

// A 100 x 50 pixel view of 2 mm a pixel about the origin, turned by `angle` in plan first and
// then by the view's matrix: as the context projects.
ViewVolume Volume(double sparePixels, double angle = 0.0, const Matrix44& matrix = Matrix44()) {
    sys::ViewTransform view;
    view.pixelSize = 2.0;
    view.matrix = matrix;
    const Matrix44 toClip = Matrix44::Multiply(Matrix44::Rotation(0.0, 0.0, 1.0, angle),
                                               Matrix44::Multiply(view.matrix, view.Projection(100.0, 50.0)));
    return ViewVolume(toClip, 100.0, 50.0, sparePixels);
}

Bound3d Box(double x0, double y0, double x1, double y1, double z0 = 0.0, double z1 = 0.0) {
    return Bound3d(Point3d(x0, y0, z0), Point3d(x1, y1, z1));
}

TEST(ViewVolume, APlanViewShowsItsRectangleAndThePixelsToSpare) {
    // The view shows x from -100 to 100 and y from -50 to 50; 5 pixels to spare are 10 mm.
    struct Case {
        const char* name;
        Bound3d box;
        double spare;
        bool meets;
    };
    const Case cases[] = {
        {"across the right edge", Box(90, 0, 110, 10), 0, true},
        {"just right of it", Box(101, 0, 110, 10), 0, false},
        {"touching it", Box(100, 0, 110, 10), 0, true},
        {"within the pixels to spare", Box(105, 0, 110, 10), 5, true},
        {"beyond them", Box(111, 0, 120, 10), 5, false},
        {"above the top", Box(-10, 51, 10, 60), 0, false},
        {"holding the whole view", Box(-500, -500, 500, 500), 0, true},
        {"a point in the middle", Box(3, 4, 3, 4), 0, true},
        {"nothing", Bound3d(), 0, false},
        {"standing high above the plan", Box(0, 0, 10, 10, 1000, 5000), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Volume(c.spare).Meets(c.box), c.meets) << c.name;
}

// Turned a quarter in plan the model's x runs up the view: x from 40 to 45 is within the 50 mm
// above the middle, 60 to 70 is not; y of -90 .. -80 lies within the 100 mm to the right.
TEST(ViewVolume, APlanTurnTurnsWhatIsShown) {
    const double quarter = std::numbers::pi / 2.0;
    EXPECT_TRUE(Volume(0, quarter).Meets(Box(40, 0, 45, 5)));
    EXPECT_FALSE(Volume(0, quarter).Meets(Box(60, 0, 70, 5)));
    EXPECT_TRUE(Volume(0, quarter).Meets(Box(0, -90, 5, -80)));
    EXPECT_FALSE(Volume(0).Meets(Box(0, -90, 5, -80)));
    // Its middle 120 mm from the view's across the turn, its 60 mm reach 90 mm from it.
    EXPECT_TRUE(Volume(0, quarter).Meets(Box(40, -150, 45, -90)));
    EXPECT_FALSE(Volume(0, quarter).Meets(Box(40, -170, 45, -110)));
}

// Turned a quarter about the x axis the model's z runs along the view's height: a box standing
// 60 to 70 above the plan at the middle lies beyond the view's 50 mm from it, one 30 to 40 high
// within them.
TEST(ViewVolume, AViewTurnedOutOfPlanShowsTheHeights) {
    const Matrix44 turned = Matrix44::Rotation(1.0, 0.0, 0.0, -std::numbers::pi / 2.0);
    EXPECT_FALSE(Volume(0, 0.0, turned).Meets(Box(-5, -5, 5, 5, 60, 70)));
    EXPECT_TRUE(Volume(0, 0.0, turned).Meets(Box(-5, -5, 5, 5, 30, 40)));
    // Standing from 40 to 70, its middle beyond the view and its foot within it.
    EXPECT_TRUE(Volume(0, 0.0, turned).Meets(Box(-5, -5, 5, 5, 40, 70)));
    // Seen edge on, the plan's y no longer moves a box out of the view.
    EXPECT_TRUE(Volume(0, 0.0, turned).Meets(Box(-5, 400, 5, 410, 0, 1)));
}

} // namespace
