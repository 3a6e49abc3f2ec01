/*
 * Turns three picked points into the bulge of the arc through them. ArcBulgeThrough finds the
 * circle and the signed sweep; SnapArcBulge and DraggedEdgeBulge both start from its result, one
 * rounding the angle, the other refusing or straightening extreme arcs. Nothing is kept between
 * calls.
 */
#include "plugins/durvane/wall/snap_arc_bulge.h"

#include <cmath>
#include <numbers>

#include "plugins/durvane/common/wall_geometry.h"

namespace durvane {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kQuarter = std::numbers::pi / 2.0;
constexpr double kSnapWindow = std::numbers::pi / 20.0; // 9 degrees
// tan(320° / 4), and the bulge below which a dragged edge straightens.
constexpr double kLargestDraggedBulge = 5.67128;
constexpr double kStraightDraggedBulge = 0.02;

double CounterClockwise(double from, double to) {
    double a = std::fmod(to - from, kTurn);
    // fmod keeps the sign of its dividend, so a negative remainder is lifted by one turn.
    if (a < 0.0) a += kTurn;
    return a;
}

} // namespace

double ArcBulgeThrough(const sys::Point2d& start, const sys::Point2d& through, const sys::Point2d& end) {
    sys::Point2d centre;
    double radius = 0.0;
    if (!CircleThrough3PointsOrZero(start, through, end, centre, radius)) return 0.0;
    const double a0 = start.Subtract(centre).Angle();
    const double a1 = through.Subtract(centre).Angle();
    const double a2 = end.Subtract(centre).Angle();
    const double sweep = CounterClockwise(a0, a2);
    // If the point is not met on the counter-clockwise way to end, the arc runs the other way
    // round. Start at 0, end at 90 and through at 180 degrees give -(360 - 90) = -270, a bulge of
    // about -2.414.
    const double swept = CounterClockwise(a0, a1) <= sweep ? sweep : -(kTurn - sweep);
    return std::tan(swept / 4.0);
}

double SnapArcBulge(const sys::Point2d& start, const sys::Point2d& through, const sys::Point2d& end) {
    double b = ArcBulgeThrough(start, through, end);
    double a = 4.0 * std::atan(b);
    // The nearest count of quarter turns: 85 degrees gives n = 1 and snaps to 90, a bulge of about
    // 0.414.
    const double n = std::floor(std::fabs(a) / kQuarter + 0.5);
    if (std::fabs(std::fabs(a) - n * kQuarter) < kSnapWindow) {
        a = (a < 0.0 ? -1.0 : 1.0) * n * kQuarter;
        b = std::tan(a / 4.0);
    }
    return b;
}

bool DraggedEdgeBulge(const sys::Point2d& start, const sys::Point2d& through, const sys::Point2d& end,
                      float& bulge) {
    sys::Point2d centre;
    double radius = 0.0;
    // Checked here as well, because the 0 that ArcBulgeThrough returns for points on one line
    // looks like a straight edge's bulge.
    if (!CircleThrough3PointsOrZero(start, through, end, centre, radius)) return false;
    const double b = ArcBulgeThrough(start, through, end);
    if (std::fabs(b) > kLargestDraggedBulge) return false;
    bulge = std::fabs(b) < kStraightDraggedBulge ? 0.0f : static_cast<float>(b);
    return true;
}

} // namespace durvane
