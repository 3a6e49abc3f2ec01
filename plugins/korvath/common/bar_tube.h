// How a bar shows in the 3D view: a tube of radius 4 bending at an inner radius of 8, drawn
// with 10 sides whatever the bar's diameter, so that the bars of every member look alike.
#pragma once

#include <vector>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

inline constexpr double kBarTubeRadius = 4.0;
inline constexpr double kBarTubeBend = 8.0;
inline constexpr int kBarTubeSides = 10;

inline void DrawBarTube(sys::WorldDraw& draw, const sys::Point3d* points, int count) {
    draw.DrawTube(kBarTubeRadius, kBarTubeBend, points, count, kBarTubeSides, false);
}

inline void DrawBarTube(sys::WorldDraw& draw, const std::vector<sys::Point3d>& points) {
    DrawBarTube(draw, points.data(), static_cast<int>(points.size()));
}

} // namespace korvath
