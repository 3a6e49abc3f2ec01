// What the document's frame draws, worked out from the view alone: the render mode of a
// frame, the labels of a construction partition, the circles of the orbit tool's gizmo and
// the arrows of the axis tripod. Pure functions, so that the figures are checked without a
// GL context.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// The render mode handed to every entity of a frame: 1 (solid 3D) in the whole-building
// and floor-3D display modes, 3 in the rebar view; in the normal mode 2 while the orbit tool
// is current or the view is turned out of plan, else 0 (plan).
int ChooseRenderMode(int displayMode, bool orbitTool, bool planView);

// One label of a partition outline: the text, its insertion point (alignment 5, centred in
// both directions) and its angle in radians.
struct PartitionLabel {
    std::wstring text;
    Point3d position;
    double angle = 0.0;
};

inline constexpr double kPartitionLabelMinEdge = 1400.0; // only longer edges are labelled
inline constexpr double kPartitionLabelOffset = 550.0;   // from the edge, to its left
inline constexpr float kPartitionLabelHeight = 1000.0f;
inline constexpr float kPartitionLabelWidthFactor = 0.7f;
inline constexpr int kPartitionLabelAlignment = 5;

// The text of partition number (1-based): the name, "-" and the number, or "分区" and the
// number for an unnamed one.
std::wstring PartitionLabelText(const std::wstring& name, int number);
// A label on every edge of the closed outline longer than kPartitionLabelMinEdge (the edge
// into vertex i runs from vertex i - 1, the first from the last vertex). Its text runs along
// the edge, turned over where it would read downwards or leftwards; it stands
// kPartitionLabelOffset to the left of the edge's own direction, on the same side whether
// turned or not.
std::vector<PartitionLabel> PartitionLabels(const std::vector<Point2d>& outline, const std::wstring& text);

// A circle in window pixels: centre, radius and the number of points of its closed line.
struct OverlayCircle {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    int segments = 0;
};

// The orbit tool's circles in a viewport of width x height pixels: none below 10 pixels; one
// of radius m/2 - 2 (m the smaller side) below 200; else one of radius r = m/2 - 50 and four
// small ones of radius 11 at the centre plus and minus r in x and in y.
std::vector<OverlayCircle> OrbitGizmoCircles(double width, double height);

// One arrow of the axis tripod in window pixels: a shaft from base to end, a head from end
// to tip, in the axis colour.
struct TripodArrow {
    Point3d base;
    Point3d end;
    Point3d tip;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr double kTripodOrigin = 50.0; // pixels from the lower left corner
inline constexpr double kTripodShaft = 40.0;  // pixels
inline constexpr double kTripodHead = 10.0;   // pixels further along the axis
inline constexpr double kTripodShaftRadius = 2.0;
inline constexpr double kTripodHeadRadius = 5.0;
inline constexpr int kTripodSegments = 10;

// The x (red), y (green) and z (blue) arrows along the images of the model axes in the view
// matrix (its rows 0, 1 and 2).
std::array<TripodArrow, 3> AxisTripodArrows(const Matrix44& view);

} // namespace sys
