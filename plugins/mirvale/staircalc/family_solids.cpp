// ATa, CTa, BTb and DTb in 3D, with the tread heights of StepHeights: ATa's flat underside at the
// low end (CTa's with its upper landing), BTb's lower landing before the steps, DTb's landings at both ends.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/landing_edges.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "plugins/mirvale/staircalc/step_outline.h"
#include "plugins/mirvale/staircalc/step_slope.h"
#include "plugins/mirvale/staircalc/step_solid.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

using flightframe::Cross;
using sys::Point2d;
using sys::Point3d;

namespace {

// The steps of ATa and CTa, whose lower end is cut flat: treads of length / stepCount from y = 0.
// Their slope takes the tread in single precision.
struct FlatCutSteps : StepSlope {
    // The number of treads, and also the last valid index into z, which holds one height more than
    // there are treads.
    int n = 0;
    double b = 0;
    // Y(0) is the low end and Y(n) the full length; DrawSidesUnderSteps asks for positions through
    // this name, so every steps type given to it needs Y, n and z.
    double Y(int i) const { return i * b; }
    double Z(int i) const { return z[static_cast<std::size_t>(i)]; }
};

bool FlatCutStepsOf(const MirvaleData_AT& f, FlatCutSteps& st) {
    st.n = f.stepCount;
    // The zero only avoids a division by no steps. Whether st may be used is told by the result of
    // StepSlopeOf, which callers must test before they read a height.
    st.b = f.stepCount > 0 ? f.length / f.stepCount : 0.0;
    return StepSlopeOf(f, false, static_cast<float>(st.b), st);
}

// BTb's steps after its lower landing, the treads and the riser in single precision.
struct BTbSteps : StepSlope {
    int n = 0;
    float s = 0;
    double l1 = 0;
    // The same arithmetic as y in MirvaleData_TbB::DrawProfile, so the 3D steps and the drawn
    // section share their riser positions.
    double Y(int i) const { return l1 + static_cast<double>(static_cast<float>(i) * s); }
    double Z(int i) const { return z[static_cast<std::size_t>(i)]; }
};

bool BTbStepsOf(const MirvaleData_TbB& f, BTbSteps& st) {
    st.n = f.stepCount;
    // Both operands are cast before dividing, so the quotient itself is single precision and not a
    // rounded double.
    st.s = f.stepCount > 0 ? static_cast<float>(f.length) / static_cast<float>(f.stepCount) : 0.0f;
    st.l1 = f.lowerLandingLength;
    return StepSlopeOf(f, true, st.s, st);
}

// Both sides of a flight whose outline runs from `side` (its underside, bottom up) over the
// steps back down from the top.
template <class Steps>
void DrawSidesUnderSteps(sys::WorldDraw* draw, std::vector<Point2d> side, const Steps& st, double W,
                         bool mirrored) {
    const auto y = [&st](int i) { return st.Y(i); };
    // The side was taken by value, so the steps are appended to a private copy. They must run
    // downwards because the caller's points end under the top step.
    AddStepsTopDown(st.n, y, st.z, [&side](double yy, double z) { side.push_back({yy, z}); });
    // The sides stand at 0 and W across the flight. The 1 goes with an outline that runs
    // counterclockwise when y points right and z up; the outlines of CTa and DTb run clockwise and
    // pass -1. Reversing the order of the points therefore means changing this sign too.
    DrawFlightSides(draw, side, 0, W, 1, mirrored);
}

} // namespace

void MirvaleData_TaA::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    FlatCutSteps st;
    // The null test comes first, and a flight without usable steps draws nothing at all.
    if (draw == nullptr || !FlatCutStepsOf(*this, st)) return;
    const double sinA = st.sinA, cosA = st.cosA;
    const double W = w, L = length, T = thickness / cosA, zn = st.Z(st.n);
    // Drawn ahead of the kink test, so a flight whose underside never meets level 0 still shows
    // its steps, without underside, end face or sides.
    DrawStepFaces(draw, W, st, mirrored);
    const auto K = Cross({L, zn - T}, {cosA, sinA}, {0, 0}, {1, 0});
    if (!K) return;
    DrawFlightFace(draw, 1, {0, 0, -1}, {{0, 0, 0}, {0, K->x, 0}, {W, K->x, 0}, {W, 0, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, L, zn - T}, {0, L, zn}, {W, L, zn}, {W, L, zn - T}}, mirrored);
    // The normal is square to the slope (cosA, sinA) and points down and forward: at cosA 0.8 and
    // sinA 0.6 it is (0, 0.6, -0.8).
    DrawFlightFace(draw, 2, {0, sinA, -cosA}, {{W, K->x, 0}, {0, K->x, 0}, {0, L, zn - T}, {W, L, zn - T}}, mirrored);
    DrawSidesUnderSteps(draw, {{0, 0}, {K->x, 0}, {L, zn - T}}, st, W, mirrored);
}

void MirvaleData_TaA::DrawEdges(sys::WorldDraw* draw, int w) const {
    FlatCutSteps st;
    if (draw == nullptr || !FlatCutStepsOf(*this, st)) return;
    const double W = w, L = length, T = thickness / st.cosA, zn = st.Z(st.n);
    DrawStepEdges(draw, W, st);
    // Found from the same line as in DrawSolid, so the edges lie on the borders of its faces. A
    // change to the underside has to be made in both methods.
    const auto K = Cross({L, zn - T}, {st.cosA, st.sinA}, {0, 0}, {1, 0});
    if (!K) return;
    draw->DrawLine3d({0, 0, 0}, {0, K->x, 0});
    draw->DrawLine3d({W, 0, 0}, {W, K->x, 0});
    draw->DrawLine3d({0, K->x, 0}, {W, K->x, 0});
    draw->DrawLine3d({0, L, zn}, {0, L, zn - T});
    draw->DrawLine3d({W, L, zn}, {W, L, zn - T});
    draw->DrawLine3d({0, L, zn - T}, {W, L, zn - T});
    draw->DrawLine3d({0, L, zn - T}, {0, K->x, 0});
    draw->DrawLine3d({W, L, zn - T}, {W, K->x, 0});
}

void MirvaleData_TbB::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    BTbSteps st;
    if (draw == nullptr || !BTbStepsOf(*this, st)) return;
    const double sinT = st.sinA, cosT = st.cosA;
    const double W = w, l1 = st.l1, t = thickness, dv = t / cosT;
    const double hn = st.Z(st.n);
    DrawStepFaces(draw, W, st, mirrored);
    // ye is the plain sum, while yn carries the single-precision rounding of the treads. The
    // underside and the sides use yn because they have to join the last step.
    const double ye = l1 + length, yn = st.Y(st.n);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, l1, 0}, {0, 0, 0}, {W, 0, 0}, {W, l1, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -t}, {W, 0, -t}, {W, 0, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, ye, hn}, {W, ye, hn}, {W, ye, hn - dv}, {0, ye, hn - dv}}, mirrored);
    // With l1 500, yn 2900, hn 1800, t 120, cosT 0.8 and sinT 0.6, dv is 150 and the line stands
    // at 1650 at yn. It falls 1770 to reach -120, so S lies at 2900 - 1770 / 0.75 = 540.
    const auto S = Cross({yn, hn - dv}, {cosT, sinT}, {0, -t}, {1, 0});
    if (!S) return;
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, S->x, -t}, {W, S->x, -t}, {W, 0, -t}, {0, 0, -t}}, mirrored);
    DrawFlightFace(draw, 2, {0, sinT, -cosT}, {{W, S->x, S->y}, {0, S->x, S->y}, {0, yn, hn - dv}, {W, yn, hn - dv}},
         mirrored);
    // Starts at the landing's inner edge and goes round its outer end and along the underside, so
    // the steps coming down end where the outline began.
    DrawSidesUnderSteps(draw, {{l1, 0}, {0, 0}, {0, -t}, *S, {yn, hn - dv}}, st, W, mirrored);
}

void MirvaleData_TbB::DrawEdges(sys::WorldDraw* draw, int w) const {
    BTbSteps st;
    if (draw == nullptr || !BTbStepsOf(*this, st)) return;
    const double sinT = st.sinA, cosT = st.cosA;
    const double W = w, l1 = st.l1, t = thickness, dv = t / cosT;
    DrawStepEdges(draw, W, st);
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    DrawLowerLandingEdges(draw, W, l1, t);
    const double yn = st.Y(st.n), top = std::trunc(st.Z(st.n));
    line({0, yn, top}, {0, yn, top - dv});
    line({W, yn, top}, {W, yn, top - dv});
    line({0, yn, top - dv}, {W, yn, top - dv});
    // Taken from the same top as the end lines above, so the sloping lines share their upper
    // corner with them.
    if (const auto S = Cross({yn, top - dv}, {cosT, sinT}, {0, -t}, {1, 0})) {
        line({0, 0, -t}, {0, S->x, S->y});
        line({0, yn, top - dv}, {0, S->x, S->y});
        line({W, 0, -t}, {W, S->x, S->y});
        line({W, yn, top - dv}, {W, S->x, S->y});
    }
}

namespace {

// DTb's steps after its lower landing, with the soffit kinks under its two landings, S1 and S2
// (none unless both exist). The treads and the riser are in single precision.
struct DTbShape : StepSlope {
    int n = 0;
    double dv = 0, ym = 0, ye = 0;
    float s = 0, l1 = 0;
    // Optional because a level slope meets neither landing's underside; the drawing methods test
    // both before reading either.
    std::optional<Point2d> S1, S2;
    double Y(int i) const { return static_cast<double>(l1 + static_cast<float>(i) * s); }
    double Z(int i) const { return z[static_cast<std::size_t>(i)]; }
};

bool ShapeOf(const MirvaleData_TbD& f, DTbShape& d) {
    d.n = f.stepCount;
    d.l1 = f.lowerLandingLength;
    d.s = f.stepCount > 0 ? static_cast<float>(f.length) / static_cast<float>(f.stepCount) : 0.0f;
    // On a false result the lengths below are still zero, so the shape must not be drawn.
    if (!StepSlopeOf(f, true, d.s, d)) return false;
    d.dv = f.thickness / d.cosA;
    // ym is where the steps end and the upper landing begins, ye where that landing ends: 500 +
    // 2400 = 2900 and 500 + 900 + 2400 = 3800 for landings of 500 and 900.
    d.ym = f.lowerLandingLength + f.length;
    d.ye = static_cast<double>(f.lowerLandingLength + f.upperLandingLength) + f.length;
    const Point2d soffit{d.ym, d.Z(d.n) - d.dv};
    d.S1 = Cross(soffit, {d.cosA, d.sinA}, {0, -double(f.thickness)}, {1, 0});
    // With ym 2900, the line at 1650 there, a height of 1980 and a thickness of 120, the landing's
    // underside is at 1860. The line climbs 210 more over 280, so S2 lies at 3180 and the flat
    // underside runs from there to ye.
    d.S2 = Cross(soffit, {d.cosA, d.sinA}, {d.ye, double(f.height) - f.thickness}, {-1, 0});
    return true;
}

} // namespace

void MirvaleData_TbD::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    DTbShape d;
    if (draw == nullptr || !ShapeOf(*this, d)) return;
    const double W = w, l1 = d.l1, t = thickness, H = height, ym = d.ym, ye = d.ye, hn = d.Z(d.n);
    DrawStepFaces(draw, W, d, mirrored);
    // The riser from the top tread to the upper landing, 180 high for hn 1800 and H 1980. Its
    // normal looks back to the low end.
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, ym, H}, {0, ym, hn}, {W, ym, hn}, {W, ym, H}}, mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, ye, H}, {0, ym, H}, {W, ym, H}, {W, ye, H}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, ye, H - t}, {0, ye, H}, {W, ye, H}, {W, ye, H - t}}, mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, l1, 0}, {0, 0, 0}, {W, 0, 0}, {W, l1, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -t}, {W, 0, -t}, {W, 0, 0}}, mirrored);
    // The landing faces above depend only on lengths and heights. What follows is bounded by the
    // kinks, so it is left out as a whole when one is missing.
    if (!d.S1 || !d.S2) return;
    const Point2d S1 = *d.S1, S2 = *d.S2;
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, S1.x, -t}, {W, S1.x, -t}, {W, 0, -t}, {0, 0, -t}}, mirrored);
    DrawFlightFace(draw, 2, {0, d.sinA, -d.cosA},
                   {{W, S1.x, S1.y}, {0, S1.x, S1.y}, {0, S2.x, S2.y}, {W, S2.x, S2.y}}, mirrored);
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, ye, H - t}, {W, ye, H - t}, {W, S2.x, H - t}, {0, S2.x, H - t}}, mirrored);
    std::vector<Point2d> side{{ye, H}, {ye, H - t}, {S2.x, H - t}, {S1.x, S1.y}, {0, S1.y}, {0, 0}};
    for (int k = 0; k <= d.n; ++k) {
        side.push_back({d.Y(k), d.Z(k)});
        // The heights have no entry after n, so the last riser ends at H; reading Z(n + 1) would
        // run past the vector.
        side.push_back({d.Y(k), k == d.n ? H : d.Z(k + 1)});
    }
    DrawFlightSides(draw, side, 0, W, -1, mirrored);
}

void MirvaleData_TbD::DrawEdges(sys::WorldDraw* draw, int w) const {
    DTbShape d;
    if (draw == nullptr || !ShapeOf(*this, d)) return;
    const double W = w, l1 = d.l1, t = thickness, H = height, ym = d.ym, ye = d.ye, hn = d.Z(d.n);
    DrawStepEdges(draw, W, d);
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    DrawUpperLandingEdges(draw, W, ym, ye, H, hn, t);
    DrawLowerLandingEdges(draw, W, l1, t);
    if (!d.S1 || !d.S2) return;
    // One pass for each side: along the lower landing's underside, up the slope, then along the
    // upper landing's underside to its end.
    for (const double x : {0.0, W}) {
        const Point3d s1{x, d.S1->x, d.S1->y}, s2{x, d.S2->x, d.S2->y};
        line({x, 0, -t}, s1);
        line(s1, s2);
        line(s2, {x, ye, H - t});
    }
}

void MirvaleData_TaC::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    FlatCutSteps st;
    if (draw == nullptr || !FlatCutStepsOf(*this, st)) return;
    const double sinA = st.sinA, cosA = st.cosA;
    // E is the far end of the upper landing. This type has no lower landing, so lengths count from
    // the first riser at 0.
    const double W = w, L = length, H = height, t = thickness, E = length + upperLandingLength;
    const double zn = st.Z(st.n);
    DrawStepFaces(draw, W, st, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, L, H}, {0, L, zn}, {W, L, zn}, {W, L, H}}, mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, E, H}, {0, L, H}, {W, L, H}, {W, E, H}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, E, H - t}, {0, E, H}, {W, E, H}, {W, E, H - t}}, mirrored);
    const Point2d soffit{L, zn - t / cosA};
    const auto K = Cross(soffit, {cosA, sinA}, {0, 0}, {1, 0});
    // K lies on level 0 and J on H - t, the levels handed to Cross, so the three underside faces
    // below meet along shared edges without a gap.
    const auto J = Cross(soffit, {cosA, sinA}, {E, H - t}, {-1, 0});
    if (!K || !J) return;
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, 0, 0}, {0, K->x, K->y}, {W, K->x, K->y}, {W, 0, 0}}, mirrored);
    DrawFlightFace(draw, 2, {0, sinA, -cosA}, {{W, K->x, K->y}, {0, K->x, K->y}, {0, J->x, J->y}, {W, J->x, J->y}}, mirrored);
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, J->x, J->y}, {0, E, H - t}, {W, E, H - t}, {W, J->x, J->y}}, mirrored);
    // Starts at the top tread and goes over the landing and back along the underside to K, which
    // is why the steps are then added from the bottom up.
    std::vector<Point2d> side{{L, zn}, {L, H}, {E, H}, {E, H - t}, *J, *K};
    const auto y = [&st](int i) { return st.Y(i); };
    AddStepsBottomUp(st.n, y, st.z, [&](double yy, double h) { side.push_back({yy, h}); });
    DrawFlightSides(draw, side, 0, W, -1, mirrored);
}

void MirvaleData_TaC::DrawEdges(sys::WorldDraw* draw, int w) const {
    FlatCutSteps st;
    if (draw == nullptr || !FlatCutStepsOf(*this, st)) return;
    const double sinA = st.sinA, cosA = st.cosA;
    const double W = w, L = length, H = height, t = thickness, E = length + upperLandingLength;
    const double zn = st.Z(st.n);
    DrawStepEdges(draw, W, st);
    auto line = [&](const Point3d& a, const Point3d& c) { draw->DrawLine3d(a, c); };
    // Needs no kink, so like the step edges it comes before the test and appears even for a level
    // slope.
    DrawUpperLandingEdges(draw, W, L, E, H, zn, t);
    const Point2d soffit{L, zn - t / cosA};
    const auto K = Cross(soffit, {cosA, sinA}, {0, 0}, {1, 0});
    const auto J = Cross(soffit, {cosA, sinA}, {E, H - t}, {-1, 0});
    if (!K || !J) return;
    line({0, 0, 0}, {0, K->x, K->y});
    line({W, 0, 0}, {W, K->x, K->y});
    // The two lines across the width, here and at J, mark the folds where the sloping underside
    // turns level.
    line({0, K->x, K->y}, {W, K->x, K->y});
    line({0, J->x, J->y}, {0, K->x, K->y});
    line({W, J->x, J->y}, {W, K->x, K->y});
    line({0, J->x, J->y}, {0, E, H - t});
    line({W, J->x, J->y}, {W, E, H - t});
    line({0, J->x, J->y}, {W, J->x, J->y});
}

} // namespace mirvale
