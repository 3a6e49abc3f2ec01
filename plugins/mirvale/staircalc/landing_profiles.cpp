// The section outlines of DT (landings at both ends) and ET (a middle landing) in the detail
// drawing, with equal risers, drawn only when both soffit kinks exist; and ET's solid and edges,
// which share its outline.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/landing_dimension.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/step_solid.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

using flightframe::Cross;
using sys::Point2d;

// The underside has three straight parts: level at −t under the lower landing, the slope, and
// level at H − t under the upper one. The kinks are where the slope meets the levels; without a
// rise it would be parallel to both and there would be none.
std::optional<std::pair<Point2d, Point2d>> MirvaleData_DT::SoffitKinks() const {
    if (!HasGeometry()) return std::nullopt;
    const double t = thickness, H = height;
    const float bs = static_cast<float>(length / stepCount);
    const float hs = static_cast<float>(H) / static_cast<float>(stepCount + 1);
    const double alpha = std::atan(double(hs) / double(bs));
    const Point2d u{std::cos(alpha), std::sin(alpha)};
    // A point one plumb waist depth below the inner corner at the foot of the second riser. With a
    // lower landing of 1000, steps of 300 by 150 and t = 120 the depth is 134.2, the point (1300,
    // 15.8), and K1 comes out at (1028.3, −120).
    const Point2d soffit{lowerLandingLength + bs, hs - t / u.x};
    const double T = lowerLandingLength + length + upperLandingLength;
    const auto K1 = Cross({0, -t}, {1, 0}, soffit, {-u.x, -u.y});
    const auto K2 = Cross(soffit, u, {T, H - t}, {-1, 0});
    if (!K1 || !K2) return std::nullopt;
    return std::make_pair(*K1, *K2);
}

void MirvaleData_DT::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& p, int textHeight,
                                 int direction) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    const double L = length, H = height, t = thickness, l1 = lowerLandingLength, l2 = upperLandingLength;
    const double T = l1 + L + l2, d = direction;
    // The outline needs both kinks, but the two landing dimensions below are drawn without them
    // too.
    if (const auto kinks = SoffitKinks()) {
        const int n = stepCount;
        const float bs = static_cast<float>(L / n);
        const float hs = static_cast<float>(H) / static_cast<float>(n + 1);
        const Point2d* K1 = &kinks->first;
        const Point2d* K2 = &kinks->second;
        {
            std::vector<sys::PolyVertex> outline;
            auto add = [&](double y, double z) { outline.push_back({{p.x + d * y, p.y + z}, 0.0f}); };
            // Starts at the top of the upper end and goes down and back along the soffit to the
            // lower end; K1 lies at −t, so its height also serves that end face.
            add(T, H);
            add(T, H - t);
            add(K2->x, H - t);
            add(K1->x, K1->y);
            add(0, K1->y);
            add(0, 0);
            // Runs to n inclusive, for n treads have n + 1 risers: with 9 treads of 300 the last
            // pair stands 2700 past l1 and ends at H. The side from there to the first point is
            // the upper landing's top.
            for (int j = 0; j <= n; ++j) {
                const double y = l1 + static_cast<float>(j) * bs;
                add(y, static_cast<float>(j) * hs);
                add(y, static_cast<float>(j + 1) * hs);
            }
            render->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
        }
    }
    DrawLandingDimension(render, 0x100000D, p, {p.x + d * l1, p.y}, 50.0, textHeight);
    const Point2d a{p.x + d * (L + l1), p.y + H - t};
    DrawLandingDimension(render, 0x100000E, a, {a.x + d * l2, a.y}, -200.0, textHeight);
}

namespace {

// ET's steps in single precision, as its drawings take them.
struct ETSteps {
    float bs1 = 0, bs2 = 0, hs1 = 0, hs2 = 0;
    double a1 = 0, a2 = 0, tp1 = 0, tp2 = 0, T = 0, Z = 0;
};

// Returns false with s unfilled when HasGeometry fails or the upper run lacks steps, rise or
// length, so the upper run's divisions below never meet a zero; the negated test also refuses a
// length that is not a number.
bool StepsOf(const MirvaleData_ET& f, ETSteps& s) {
    if (!f.HasGeometry() || f.upperStepCount <= 0 || f.upperHeight <= 0 || !(f.upperLength > 0.0)) return false;
    s.bs1 = static_cast<float>(f.length) / static_cast<float>(f.stepCount);
    s.bs2 = static_cast<float>(f.upperLength) / static_cast<float>(f.upperStepCount);
    s.hs1 = static_cast<float>(f.height) / static_cast<float>(f.stepCount + 1);
    s.hs2 = static_cast<float>(f.upperHeight) / static_cast<float>(f.upperStepCount + 1);
    s.a1 = std::atan(double(s.hs1) / s.bs1);
    s.a2 = std::atan(double(s.hs2) / s.bs2);
    s.tp1 = f.thickness / std::cos(s.a1);
    s.tp2 = f.thickness / std::cos(s.a2);
    s.T = f.length + f.middleLandingLength + f.upperLength;
    // The outline stops at the last tread, one riser short of the full rise: heights of 1500 and
    // 750 with 4 upper steps give hs2 = 150 and Z = 2100.
    s.Z = double(f.height) + f.upperHeight - s.hs2;
    return true;
}

// Position i of a run of equal steps of size from `start`, in double precision as ET's solid
// and edges take it.
auto ETRun(double start, float size) {
    // The size is converted before the product, unlike DT's steps, which multiply in single
    // precision.
    return [start, size](int i) { return start + i * double(size); };
}

} // namespace

// Both slopes are carried to the middle landing's underside at height − thickness, the lower one
// from y = 0, the upper one from T. With all steps 300 by 150, t = 120, a lower run of 2700 by
// 1500 and a landing of 1000, K1 lies at y = 3028.3 and K2 at 3728.3.
std::optional<std::pair<Point2d, Point2d>> MirvaleData_ET::SoffitKinks() const {
    ETSteps s;
    if (!StepsOf(*this, s)) return std::nullopt;
    const Point2d landing{0, double(height) - thickness};
    const auto K1 = Cross(landing, {1, 0}, {0, -s.tp1}, {std::cos(s.a1), std::sin(s.a1)});
    const auto K2 = Cross(landing, {1, 0}, {s.T, s.Z - s.tp2}, {std::cos(s.a2), std::sin(s.a2)});
    if (!K1 || !K2) return std::nullopt;
    return std::make_pair(*K1, *K2);
}

// The side outline: from the upper end's soffit back along the kinks, then up the steps.
static std::vector<Point2d> ETSide(const MirvaleData_ET& f, const ETSteps& s, const Point2d& K1, const Point2d& K2) {
    const double L1 = f.length, Lm = f.middleLandingLength, H1 = f.height;
    std::vector<Point2d> p{{s.T, s.Z - s.tp2}, K2, K1, {0, -s.tp1}};
    for (int i = 0; i < f.stepCount; ++i) {
        p.push_back({i * double(s.bs1), (i + 1) * double(s.hs1)});
        p.push_back({(i + 1) * double(s.bs1), (i + 1) * double(s.hs1)});
    }
    // Adds the last riser up to the landing, taken from the stored height rather than from
    // multiplied risers, so the landing lies exactly at H1.
    p.push_back({L1, H1});
    p.push_back({L1 + Lm, H1});
    // Ends on the last tread at T and Z, plumb above the first point, so the side between them is
    // the upper end face.
    for (int j = 0; j < f.upperStepCount; ++j) {
        p.push_back({L1 + Lm + j * double(s.bs2), H1 + (j + 1) * double(s.hs2)});
        p.push_back({L1 + Lm + (j + 1) * double(s.bs2), H1 + (j + 1) * double(s.hs2)});
    }
    return p;
}

void MirvaleData_ET::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& p, int,
                                 int direction) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    ETSteps s;
    const auto kinks = SoffitKinks();
    // Kinks exist only where StepsOf succeeds; the call here fills s.
    if (!kinks || !StepsOf(*this, s)) return;
    std::vector<sys::PolyVertex> outline;
    for (const Point2d& q : ETSide(*this, s, kinks->first, kinks->second))
        outline.push_back({{p.x + direction * q.x, p.y + q.y}, 0.0f});
    render->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
}

using sys::Point3d;

void MirvaleData_ET::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    ETSteps s;
    if (draw == nullptr || !StepsOf(*this, s)) return;
    const double W = w, L1 = length, Lm = middleLandingLength, H1 = height;
    // The upper steps start on a whole number, 3700.6 giving 3700; DrawEdges cuts alike, so the
    // faces and edges of these steps meet.
    const double y0 = std::trunc(L1 + Lm);
    const double T = s.T, Z = s.Z;
    DrawStepFaces(draw, W, stepCount, ETRun(0, s.bs1), ETRun(0, s.hs1), mirrored);
    DrawStepFaces(draw, W, upperStepCount, ETRun(y0, s.bs2), ETRun(H1, s.hs2), mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, L1 + Lm, H1}, {0, L1, H1}, {W, L1, H1}, {W, L1 + Lm, H1}}, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, L1, H1}, {0, L1, H1 - s.hs1}, {W, L1, H1 - s.hs1}, {W, L1, H1}}, mirrored);
    const auto kinks = SoffitKinks();
    // Sides and soffit need the kinks; without them the steps, the landing's top and the two end
    // faces are still drawn.
    if (kinks) {
        const std::vector<Point2d> side = ETSide(*this, s, kinks->first, kinks->second);
        std::vector<Point3d> left, right;
        for (const Point2d& q : side) {
            left.push_back({0, q.x, q.y});
            right.push_back({W, q.x, q.y});
        }
        DrawFlightFace(draw, 1, {-1, 0, 0}, left, mirrored);
        DrawFlightFace(draw, 1, {1, 0, 0}, right, mirrored);
    }
    DrawFlightFace(draw, 2, {0, -1, 0}, {{0, 0, -s.tp1}, {W, 0, -s.tp1}, {W, 0, 0}, {0, 0, 0}}, mirrored);
    if (kinks) {
        const Point2d K1 = kinks->first, K2 = kinks->second;
        // The normal is the slope's direction turned a quarter down: (cos, sin) becomes (sin,
        // −cos), which at a slope of zero points straight down.
        DrawFlightFace(draw, 2, {0, std::sin(s.a1), -std::cos(s.a1)},
             {{W, 0, -s.tp1}, {0, 0, -s.tp1}, {0, K1.x, K1.y}, {W, K1.x, K1.y}}, mirrored);
        DrawFlightFace(draw, 2, {0, 0, -1}, {{W, K1.x, K1.y}, {0, K1.x, K1.y}, {0, K2.x, K2.y}, {W, K2.x, K2.y}}, mirrored);
        DrawFlightFace(draw, 2, {0, std::sin(s.a2), -std::cos(s.a2)},
             {{W, K2.x, K2.y}, {0, K2.x, K2.y}, {0, T, Z - s.tp2}, {W, T, Z - s.tp2}}, mirrored);
    }
    DrawFlightFace(draw, 130, {0, 1, 0}, {{W, T, Z - s.tp2}, {0, T, Z - s.tp2}, {0, T, Z}, {W, T, Z}}, mirrored);
}

void MirvaleData_ET::DrawEdges(sys::WorldDraw* draw, int w) const {
    ETSteps s;
    if (draw == nullptr || !StepsOf(*this, s)) return;
    const double W = w, L1 = length, Lm = middleLandingLength, H1 = height;
    const double y0 = std::trunc(L1 + Lm), T = s.T, Z = s.Z;
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    DrawStepEdges(draw, W, stepCount, ETRun(0, s.bs1), ETRun(0, s.hs1));
    DrawStepEdges(draw, W, upperStepCount, ETRun(y0, s.bs2), ETRun(H1, s.hs2));
    line({0, L1, H1}, {0, L1 + Lm, H1});
    line({W, L1, H1}, {W, L1 + Lm, H1});
    line({0, L1, H1}, {W, L1, H1});
    line({0, L1, H1}, {0, L1, H1 - s.hs1});
    line({W, L1, H1}, {W, L1, H1 - s.hs1});
    const auto kinks = SoffitKinks();
    // Everything after this, the edges of the end faces included, is left out without kinks, while
    // DrawSolid still draws those faces.
    if (!kinks) return;
    const Point2d K1 = kinks->first, K2 = kinks->second;
    line({0, 0, -s.tp1}, {0, K1.x, K1.y});
    line({W, 0, -s.tp1}, {W, K1.x, K1.y});
    line({0, 0, 0}, {0, 0, -s.tp1});
    line({W, 0, 0}, {W, 0, -s.tp1});
    line({0, 0, -s.tp1}, {W, 0, -s.tp1});
    line({0, T, Z - s.tp2}, {0, K2.x, K2.y});
    line({W, T, Z - s.tp2}, {W, K2.x, K2.y});
    line({0, T, Z}, {0, T, Z - s.tp2});
    line({W, T, Z}, {W, T, Z - s.tp2});
    line({0, T, Z - s.tp2}, {W, T, Z - s.tp2});
    line({0, K1.x, K1.y}, {0, K2.x, K2.y});
    line({W, K1.x, K1.y}, {W, K2.x, K2.y});
}

} // namespace mirvale
