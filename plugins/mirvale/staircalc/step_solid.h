// A flight's steps in 3D across its width W, where step i rises at y(i) from z(i) to z(i + 1)
// and its tread runs to y(i + 1): every flight type's solid and edges walk them alike, each
// with its own tread positions and heights.
#pragma once

#include <cstddef>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point3d.h"

namespace mirvale {

// The heights of a list as z(i).
inline auto StepHeightsAt(const std::vector<double>& z) {
    return [&z](int i) { return z[static_cast<std::size_t>(i)]; };
}

// For each step its riser (face flags 1, facing down the flight) and its tread (flags 0,
// facing up).
template <class Y, class Z>
void DrawStepFaces(sys::WorldDraw* draw, double W, int n, Y y, Z z, bool mirrored) {
    for (int i = 0; i < n; ++i) {
        const double ya = y(i), yb = y(i + 1), za = z(i), zb = z(i + 1);
        DrawFlightFace(draw, 1, {0, -1, 0}, {{0, ya, za}, {W, ya, za}, {W, ya, zb}, {0, ya, zb}}, mirrored);
        DrawFlightFace(draw, 0, {0, 0, 1}, {{0, ya, zb}, {W, ya, zb}, {W, yb, zb}, {0, yb, zb}}, mirrored);
    }
}

// For each step its seven edges: the riser's foot and top and the tread's far edge across the
// width, then the riser and the tread on both sides.
template <class Y, class Z> void DrawStepEdges(sys::WorldDraw* draw, double W, int n, Y y, Z z) {
    for (int i = 0; i < n; ++i) {
        const double ya = y(i), yb = y(i + 1), za = z(i), zb = z(i + 1);
        draw->DrawLine3d({0, ya, za}, {W, ya, za});
        draw->DrawLine3d({0, ya, zb}, {W, ya, zb});
        draw->DrawLine3d({0, yb, zb}, {W, yb, zb});
        draw->DrawLine3d({0, ya, za}, {0, ya, zb});
        draw->DrawLine3d({0, ya, zb}, {0, yb, zb});
        draw->DrawLine3d({W, ya, za}, {W, ya, zb});
        draw->DrawLine3d({W, ya, zb}, {W, yb, zb});
    }
}

// The same for steps that know their own positions: s.n steps, s.Y(i) and s.Z(i).
template <class Steps> void DrawStepFaces(sys::WorldDraw* draw, double W, const Steps& s, bool mirrored) {
    DrawStepFaces(
        draw, W, s.n, [&s](int i) { return s.Y(i); }, [&s](int i) { return s.Z(i); }, mirrored);
}

template <class Steps> void DrawStepEdges(sys::WorldDraw* draw, double W, const Steps& s) {
    DrawStepEdges(
        draw, W, s.n, [&s](int i) { return s.Y(i); }, [&s](int i) { return s.Z(i); });
}

} // namespace mirvale
