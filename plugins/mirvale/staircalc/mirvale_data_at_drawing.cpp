// The plain flight drawn in its own frame: a stepped slab whose risers and treads follow the
// run and whose soffit lies one waist depth under the line through the inner step corners.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/staircalc/step_solid.h"
#include "plugins/mirvale/staircalc/tread_lines.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

namespace {

using sys::Point3d;

// The drawing's own step sizes: the risers shared evenly, the overrides not counted.
struct Steps {
    int n = 0;
    float bs = 0, hs = 0;
    double waist = 0; // t / cos α
    double sinA = 0, cosA = 0;
    // Index 0 is the lower end and n the upper. n treads have n + 1 risers, so Z(n) stays one
    // riser below the height: 1466.7 for 11 treads over 1600.
    float Y(int i) const { return static_cast<float>(i) * bs; }
    float Z(int i) const { return static_cast<float>(i) * hs; }
};

bool MirvaleDataAtDrawingStepsOf(const MirvaleData_AT& f, Steps& s) {
    // The test comes ahead of the divisions, since it rules out a zero stepCount and a zero
    // length. On false s keeps its zeros, and the drawing methods return without drawing.
    if (!f.HasGeometry()) return false;
    s.n = f.stepCount;
    s.bs = static_cast<float>(static_cast<float>(f.length) / static_cast<float>(f.stepCount));
    s.hs = static_cast<float>(f.height) / static_cast<float>(f.stepCount + 1);
    const double alpha = std::atan(double(s.hs) / double(s.bs));
    s.sinA = std::sin(alpha);
    s.cosA = std::cos(alpha);
    // Vertical depth of the slab: with risers of 133.3 and treads of 280, a thickness of 120
    // becomes 120 / 0.903 = 132.9.
    s.waist = f.thickness / s.cosA;
    return true;
}

// The outline of the flight's side, as (y, z): the soffit's two ends, then down the steps.
std::vector<sys::Point2d> SidePoints(const Steps& s) {
    // Gives 2 + 2n points, 24 for 11 treads. Each pass adds a tread from its back edge to its
    // front; the last one ends at (0, hs), so the first riser and the lower end face lie on the
    // line from there back to the first point.
    std::vector<sys::Point2d> p{{0, -s.waist}, {s.Y(s.n), s.Z(s.n) - s.waist}};
    for (int j = 0; j < s.n; ++j) {
        p.push_back({s.Y(s.n - j), s.Z(s.n - j)});
        p.push_back({s.Y(s.n - 1 - j), s.Z(s.n - j)});
    }
    return p;
}

} // namespace

void MirvaleData_AT::DrawPlan(sys::WorldDraw* draw, int w) const {
    Steps s;
    if (draw == nullptr || !MirvaleDataAtDrawingStepsOf(*this, s)) return;
    const double L = static_cast<float>(length);
    const double bs = s.bs;
    draw->DrawLine2d({0, 0}, {0, L});
    draw->DrawLine2d({double(w), 0}, {double(w), L});
    draw->DrawLine2d({0, 0}, {double(w), 0});
    draw->DrawLine2d({0, L}, {double(w), L});
    for (int i = 1; i < s.n; ++i) draw->DrawLine2d({0, s.Y(i)}, {double(w), s.Y(i)});
    const double mid = w / 2.0;
    draw->DrawText({mid, 0.2 * bs, 0}, L"上", static_cast<float>(0.6 * bs), 0.0f, 1, 0.75f);
    // The arrow is sized by the tread: at 280 the shaft runs from 280 to 840 and its barbs start
    // at 700, 140 to either side.
    draw->DrawLine2d({mid, bs}, {mid, 3 * bs});
    draw->DrawLine2d({mid - bs / 2, 2.5 * bs}, {mid, 3 * bs});
    draw->DrawLine2d({mid + bs / 2, 2.5 * bs}, {mid, 3 * bs});
}

void MirvaleData_AT::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    Steps s;
    if (draw == nullptr || !MirvaleDataAtDrawingStepsOf(*this, s)) return;
    const double W = w;
    const double t = s.waist;
    const int n = s.n;
    DrawStepFaces(draw, W, s, mirrored);
    const double yn = s.Y(n), zn = s.Z(n);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -t}, {W, 0, -t}, {W, 0, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, yn, zn - t}, {0, yn, zn}, {W, yn, zn}, {W, yn, zn - t}}, mirrored);
    // The normal is the slope direction (0, cosA, sinA) turned a quarter downwards, so it is
    // square to the soffit and of length 1.
    DrawFlightFace(draw, 2, {0, s.sinA, -s.cosA}, {{W, 0, -t}, {0, 0, -t}, {0, yn, zn - t}, {W, yn, zn - t}}, mirrored);
    const std::vector<sys::Point2d> side = SidePoints(s);
    DrawFlightSides(draw, side, W, 0, 1, mirrored);
}

void MirvaleData_AT::DrawEdges(sys::WorldDraw* draw, int w) const {
    Steps s;
    if (draw == nullptr || !MirvaleDataAtDrawingStepsOf(*this, s)) return;
    const double W = w;
    DrawStepEdges(draw, W, s);
    const double t = s.waist, y1 = s.Y(s.n), z1 = s.Z(s.n);
    // DrawStepEdges has dealt with the steps; these eight lines add the slab's two ends and its
    // soffit.
    draw->DrawLine3d({0, 0, 0}, {0, 0, -t});
    draw->DrawLine3d({W, 0, 0}, {W, 0, -t});
    draw->DrawLine3d({0, 0, -t}, {W, 0, -t});
    draw->DrawLine3d({0, y1, z1}, {0, y1, z1 - t});
    draw->DrawLine3d({W, y1, z1}, {W, y1, z1 - t});
    draw->DrawLine3d({0, y1, z1 - t}, {W, y1, z1 - t});
    draw->DrawLine3d({0, y1, z1 - t}, {0, 0, -t});
    draw->DrawLine3d({W, y1, z1 - t}, {W, 0, -t});
}

int MirvaleData_AT::DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w) const {
    // The tread count is returned even when nothing is drawn. Only stepCount is tested, so a
    // flight without rise still gets its lines.
    if (render == nullptr || stepCount <= 0) return stepCount;
    DrawTreadLineRun(render, origin, w, 0, length / stepCount, 1, stepCount - 1);
    return stepCount;
}

void MirvaleData_AT::DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& o, int,
                                 int direction) const {
    Steps s;
    if (render == nullptr || !MirvaleDataAtDrawingStepsOf(*this, s)) return;
    render->SetColor(colour);
    const std::vector<sys::Point2d> side = SidePoints(s);
    std::vector<sys::PolyVertex> outline;
    // The direction turns only the run, not the rise: with -1 and an origin at x = 5000, a flight
    // of 3080 ends at 1920 while its heights stay the same.
    for (const sys::Point2d& p : side) outline.push_back({{o.x + direction * p.x, o.y + p.y}, 0.0f});
    render->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
}

} // namespace mirvale
