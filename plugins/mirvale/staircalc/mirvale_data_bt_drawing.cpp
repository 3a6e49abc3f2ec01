// BT in 3D: the landing slab, then the steps; the soffit turns at the kink where the landing's
// underside meets the waist's.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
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

struct BTSteps {
    int n = 0;
    float bs = 0, hs = 0;
    double l = 0, t = 0, waist = 0, sinA = 0, cosA = 0;
    double Y(int i) const { return l + static_cast<float>(i) * bs; }
    double Z(int i) const { return static_cast<float>(i) * hs; }
};

BTSteps StepsOf(const MirvaleData_BT& f) {
    BTSteps s;
    s.n = f.stepCount;
    s.bs = static_cast<float>(f.length / f.stepCount);
    s.hs = static_cast<float>(f.height) / static_cast<float>(f.stepCount + 1);
    const double alpha = std::atan(double(s.hs) / double(s.bs));
    s.sinA = std::sin(alpha);
    s.cosA = std::cos(alpha);
    s.l = f.lowerLandingLength;
    s.t = f.thickness;
    s.waist = f.thickness / s.cosA;
    return s;
}

} // namespace

void MirvaleData_BT::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    if (draw == nullptr || !HasGeometry()) return;
    const BTSteps s = StepsOf(*this);
    const double W = w, l = s.l, t = s.t;
    const double y0 = s.Y(s.n), z0 = height - double(s.hs), zs = s.Z(s.n) - s.waist;
    for (int i = 0; i < s.n; ++i) {
        Face(draw, 1, {0, -1, 0},
             {{0, s.Y(i), s.Z(i)}, {W, s.Y(i), s.Z(i)}, {W, s.Y(i), s.Z(i + 1)}, {0, s.Y(i), s.Z(i + 1)}}, mirrored);
        Face(draw, 0, {0, 0, 1},
             {{0, s.Y(i), s.Z(i + 1)}, {W, s.Y(i), s.Z(i + 1)}, {W, s.Y(i + 1), s.Z(i + 1)}, {0, s.Y(i + 1), s.Z(i + 1)}},
             mirrored);
    }
    Face(draw, 0, {0, 0, 1}, {{0, l, 0}, {0, 0, 0}, {W, 0, 0}, {W, l, 0}}, mirrored);
    Face(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -t}, {W, 0, -t}, {W, 0, 0}}, mirrored);
    Face(draw, 1, {0, 1, 0}, {{0, y0, z0}, {W, y0, z0}, {W, y0, z0 - s.waist}, {0, y0, z0 - s.waist}}, mirrored);
    const auto K = SoffitKink();
    if (!K) return;
    Face(draw, 2, {0, 0, -1}, {{0, K->x, K->y}, {W, K->x, K->y}, {W, 0, K->y}, {0, 0, K->y}}, mirrored);
    Face(draw, 2, {0, s.sinA, -s.cosA}, {{W, K->x, K->y}, {0, K->x, K->y}, {0, y0, zs}, {W, y0, zs}}, mirrored);
    std::vector<sys::Point2d> side{{l, 0}, {0, 0}, {0, -t}, *K, {y0, zs}};
    for (int j = 0; j < s.n; ++j) {
        side.push_back({s.Y(s.n - j), s.Z(s.n - j)});
        side.push_back({s.Y(s.n - j - 1), s.Z(s.n - j)});
    }
    std::vector<Point3d> right, left;
    for (const sys::Point2d& p : side) right.push_back({W, p.x, p.y});
    for (auto it = side.rbegin(); it != side.rend(); ++it) left.push_back({0, it->x, it->y});
    Face(draw, 1, {1, 0, 0}, right, mirrored);
    Face(draw, 0x81, {-1, 0, 0}, left, mirrored);
}

void MirvaleData_BT::DrawEdges(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const BTSteps s = StepsOf(*this);
    const double W = w, l = s.l, t = s.t;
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
    line({0, 0, -t}, {W, 0, -t});
    line({0, 0, 0}, {W, 0, 0});
    line({0, l, 0}, {W, l, 0});
    line({0, 0, 0}, {0, 0, -t});
    line({0, 0, 0}, {0, l, 0});
    line({W, 0, 0}, {W, 0, -t});
    line({W, 0, 0}, {W, l, 0});
    const double y0 = s.Y(s.n), top = s.Z(s.n), low = top - s.waist;
    line({0, y0, top}, {0, y0, low});
    line({W, y0, top}, {W, y0, low});
    line({0, y0, low}, {W, y0, low});
    if (const auto K = SoffitKink()) {
        line({0, 0, -t}, {0, K->x, K->y});
        line({0, y0, low}, {0, K->x, K->y});
        line({W, 0, -t}, {W, K->x, K->y});
        line({W, y0, low}, {W, K->x, K->y});
    }
}

} // namespace mirvale
