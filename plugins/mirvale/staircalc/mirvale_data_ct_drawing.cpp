// CT in 3D: the steps, then the landing at the top of the rise; the soffit turns at the kink
// under the landing. Its two sides are wound the other way round from BT's, their normals
// pointing into the solid, as the formwork collector of this type expects them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/mirvale_data_ct.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

namespace {

using sys::Point3d;

void Face(sys::WorldDraw* draw, std::uint64_t flags, const Point3d& normal, std::vector<Point3d> points,
          bool mirrored) {
    if (mirrored) std::reverse(points.begin(), points.end());
    draw->SetNormal(normal);
    draw->SetFaceFlags(flags);
    draw->DrawPolygon(points.data(), static_cast<int>(points.size()));
}

struct CTSteps {
    int n = 0;
    float bs = 0, hs = 0;
    double waist = 0, sinA = 0, cosA = 0;
    double Y(int i) const { return static_cast<float>(i) * bs; }
    double Z(int i) const { return static_cast<float>(i) * hs; }
};

CTSteps StepsOf(const MirvaleData_CT& f) {
    CTSteps s;
    s.n = f.stepCount;
    s.bs = static_cast<float>(f.length / f.stepCount);
    s.hs = static_cast<float>(f.height) / static_cast<float>(f.stepCount + 1);
    const double alpha = std::atan(double(s.hs) / double(s.bs));
    s.sinA = std::sin(alpha);
    s.cosA = std::cos(alpha);
    s.waist = f.thickness / s.cosA;
    return s;
}

} // namespace

void MirvaleData_CT::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    if (draw == nullptr || !HasGeometry()) return;
    const CTSteps s = StepsOf(*this);
    const double W = w, L = length, H = height, t = thickness, E = length + upperLandingLength;
    for (int i = 0; i < s.n; ++i) {
        Face(draw, 1, {0, -1, 0},
             {{0, s.Y(i), s.Z(i)}, {W, s.Y(i), s.Z(i)}, {W, s.Y(i), s.Z(i + 1)}, {0, s.Y(i), s.Z(i + 1)}}, mirrored);
        Face(draw, 0, {0, 0, 1},
             {{0, s.Y(i), s.Z(i + 1)}, {W, s.Y(i), s.Z(i + 1)}, {W, s.Y(i + 1), s.Z(i + 1)}, {0, s.Y(i + 1), s.Z(i + 1)}},
             mirrored);
    }
    Face(draw, 1, {0, -1, 0}, {{0, L, H}, {0, L, H - s.hs}, {W, L, H - s.hs}, {W, L, H}}, mirrored);
    Face(draw, 0, {0, 0, 1}, {{0, E, H}, {0, L, H}, {W, L, H}, {W, E, H}}, mirrored);
    Face(draw, 1, {0, 1, 0}, {{0, E, H - t}, {0, E, H}, {W, E, H}, {W, E, H - t}}, mirrored);
    Face(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -s.waist}, {W, 0, -s.waist}, {W, 0, 0}}, mirrored);
    const auto K = SoffitKink();
    if (!K) return;
    Face(draw, 2, {0, s.sinA, -s.cosA}, {{0, K->x, K->y}, {W, K->x, K->y}, {W, 0, -s.waist}, {0, 0, -s.waist}},
         mirrored);
    Face(draw, 2, {0, 0, -1}, {{W, K->x, K->y}, {0, K->x, K->y}, {0, E, H - t}, {W, E, H - t}}, mirrored);
    std::vector<sys::Point2d> side{{L, H}, {E, H}, {E, H - t}, *K, {0, -s.waist}};
    for (int j = 0; j <= s.n; ++j) {
        side.push_back({s.Y(j), s.Z(j)});
        side.push_back({s.Y(j), s.Z(j + 1)});
    }
    std::vector<Point3d> right, left;
    for (const sys::Point2d& p : side) right.push_back({W, p.x, p.y});
    for (auto it = side.rbegin(); it != side.rend(); ++it) left.push_back({0, it->x, it->y});
    Face(draw, 1, {-1, 0, 0}, right, mirrored);
    Face(draw, 0x81, {1, 0, 0}, left, mirrored);
}

void MirvaleData_CT::DrawEdges(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const CTSteps s = StepsOf(*this);
    const double W = w, L = length, H = height, t = thickness, E = length + upperLandingLength;
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    for (int i = 0; i < s.n; ++i) {
        const double y = s.Y(i), y1 = s.Y(i + 1), z = s.Z(i), z1 = s.Z(i + 1);
        line({0, y, z}, {W, y, z});
        line({0, y, z1}, {W, y, z1});
        line({0, y1, z1}, {W, y1, z1});
        line({0, y, z}, {0, y, z1});
        line({0, y, z1}, {0, y1, z1});
        line({W, y, z}, {W, y, z1});
        line({W, y, z1}, {W, y1, z1});
    }
    line({0, L, H}, {W, L, H});
    line({0, L, H}, {0, L, H - s.hs});
    line({W, L, H}, {W, L, H - s.hs});
    line({0, L, H}, {0, E, H});
    line({W, L, H}, {W, E, H});
    line({0, E, H}, {W, E, H});
    line({0, E, H - t}, {W, E, H - t});
    line({0, E, H}, {0, E, H - t});
    line({W, E, H}, {W, E, H - t});
    line({0, 0, 0}, {0, 0, -s.waist});
    line({W, 0, 0}, {W, 0, -s.waist});
    line({0, 0, -s.waist}, {W, 0, -s.waist});
    if (const auto K = SoffitKink()) {
        line({0, 0, -s.waist}, {0, K->x, K->y});
        line({0, E, H - t}, {0, K->x, K->y});
        line({W, 0, -s.waist}, {W, K->x, K->y});
        line({W, E, H - t}, {W, K->x, K->y});
    }
}

} // namespace mirvale
