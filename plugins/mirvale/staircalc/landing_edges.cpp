/*
 * Draws each landing as single 3D lines, with its sides at x = 0 and x = W. Neither function draws
 * the soffit along the run, whose end at the kink is not among its inputs.
 */
#include "plugins/mirvale/staircalc/landing_edges.h"

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

using sys::Point3d;

void DrawLowerLandingEdges(sys::WorldDraw* draw, double W, double l, double t) {
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    line({0, 0, -t}, {W, 0, -t});
    line({0, 0, 0}, {W, 0, 0});
    line({0, l, 0}, {W, l, 0});
    line({0, 0, 0}, {0, 0, -t});
    line({0, 0, 0}, {0, l, 0});
    line({W, 0, 0}, {W, 0, -t});
    line({W, 0, 0}, {W, l, 0});
}

void DrawUpperLandingEdges(sys::WorldDraw* draw, double W, double Y, double T, double H, double foot, double t) {
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    line({0, Y, H}, {W, Y, H});
    line({0, Y, H}, {0, Y, foot});
    line({W, Y, H}, {W, Y, foot});
    line({0, Y, H}, {0, T, H});
    line({W, Y, H}, {W, T, H});
    line({0, T, H}, {W, T, H});
    // With H = 1500 and t = 120 the end face runs from 1500 down to 1380.
    line({0, T, H - t}, {W, T, H - t});
    line({0, T, H}, {0, T, H - t});
    line({W, T, H}, {W, T, H - t});
}

} // namespace mirvale
