/*
 * Works out a frame's render mode and the figures laid over it from plain numbers, keeping no
 * state between calls. Edges become label positions and angles, a viewport size becomes circles,
 * and the rows of a view matrix become arrows, all returned by value for the caller to draw.
 */
#include "tolvek/sys/document/render/frame_layout.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/pick/display_mode.h"

namespace sys {

int ChooseRenderMode(int displayMode, bool orbitTool, bool planView) {
    switch (displayMode) {
    case kDisplayBuilding:
    case kDisplayFloor3d:
    case kDisplayAllBuildings:
        return 1;
    case kDisplayRebar:
        return 3;
    default:
        return orbitTool || !planView ? 2 : 0;
    }
}

std::wstring PartitionLabelText(const std::wstring& name, int number) {
    return (name.empty() ? std::wstring(L"分区") : name + L"-") + std::to_wstring(number);
}

std::vector<PartitionLabel> PartitionLabels(const std::vector<Point2d>& outline, const std::wstring& text) {
    // About one degree: an edge this close to vertical reads upwards either way.
    constexpr double kTurnLimit = 0.017455;
    std::vector<PartitionLabel> labels;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point2d& from = outline[i == 0 ? count - 1 : i - 1];
        const Point2d& to = outline[i];
        Point2d d = to - from;
        const double length = d.Length();
        // Written as a negated test so that a NaN length is skipped too; it also keeps zero out of
        // the division below.
        if (!(length > kPartitionLabelMinEdge)) continue;
        const Point2d n = d / length;
        // The limit changes sign with n.y, so near-vertical edges agree: straight up (0, 1) stays,
        // while straight down (0, -1) has 0 < 0.017455 and is turned to read upwards.
        if (n.x < (n.y >= 0.0 ? -kTurnLimit : kTurnLimit)) d = -d;
        // Uses n, taken before d was turned, so turning the text does not move it across the edge.
        const Point2d at = (from + to) * 0.5 + n.Perpendicular() * kPartitionLabelOffset;
        labels.push_back(PartitionLabel{text, Point3d(at.x, at.y, 0.0), d.Angle()});
    }
    return labels;
}

std::vector<OverlayCircle> OrbitGizmoCircles(double width, double height) {
    std::vector<OverlayCircle> circles;
    const double m = std::min(width, height);
    if (m < 10.0) return circles;
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    if (m < 200.0) {
        circles.push_back({cx, cy, m / 2.0 - 2.0, 40});
        return circles;
    }
    // For 800 x 600, m is 600 and r is 250: the small circles stand at x 150 and 650 and at y 50
    // and 550.
    const double r = m / 2.0 - 50.0;
    circles.push_back({cx, cy, r, 60});
    for (const Point2d& at :
         {Point2d(cx + r, cy), Point2d(cx - r, cy), Point2d(cx, cy + r), Point2d(cx, cy - r)})
        circles.push_back({at.x, at.y, 11.0, 20});
    return circles;
}

std::array<TripodArrow, 3> AxisTripodArrows(const Matrix44& view) {
    static constexpr std::uint8_t kColours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const Point3d base(kTripodOrigin, kTripodOrigin, 0.0);
    std::array<TripodArrow, 3> arrows;
    for (int axis = 0; axis < 3; ++axis) {
        // The row is not normalised, so an axis turned towards the viewer looks shorter. With an
        // identity view the x arrow runs from (50, 50) to (90, 50), its tip at (100, 50).
        const Point3d direction(view.m[axis][0], view.m[axis][1], view.m[axis][2]);
        TripodArrow& arrow = arrows[static_cast<std::size_t>(axis)];
        arrow.base = base;
        arrow.end = base.Add(direction.Multiply(kTripodShaft));
        arrow.tip = arrow.end.Add(direction.Multiply(kTripodHead));
        arrow.red = kColours[axis][0];
        arrow.green = kColours[axis][1];
        arrow.blue = kColours[axis][2];
    }
    return arrows;
}

} // namespace sys
