// The section outlines of DT (landings at both ends) and ET (a middle landing) in the detail
// drawing, with equal risers, drawn only when both soffit kinks exist.
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/landing_dimension.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"

namespace mirvale {

using flightframe::Cross;
using sys::Point2d;

std::optional<std::pair<Point2d, Point2d>> MirvaleData_DT::SoffitKinks() const {
    if (!HasGeometry()) return std::nullopt;
    const double t = thickness, H = height;
    const float bs = static_cast<float>(length / stepCount);
    const float hs = static_cast<float>(H) / static_cast<float>(stepCount + 1);
    const double alpha = std::atan(double(hs) / double(bs));
    const Point2d u{std::cos(alpha), std::sin(alpha)};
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
    if (const auto kinks = SoffitKinks()) {
        const int n = stepCount;
        const float bs = static_cast<float>(L / n);
        const float hs = static_cast<float>(H) / static_cast<float>(n + 1);
        const Point2d* K1 = &kinks->first;
        const Point2d* K2 = &kinks->second;
        {
            std::vector<sys::QuickDraw::BulgeVertex> outline;
            auto add = [&](double y, double z) { outline.push_back({p.x + d * y, p.y + z, 0.0f}); };
            add(T, H);
            add(T, H - t);
            add(K2->x, H - t);
            add(K1->x, K1->y);
            add(0, K1->y);
            add(0, 0);
            for (int j = 0; j <= n; ++j) {
                const double y = l1 + static_cast<float>(j) * bs;
                add(y, static_cast<float>(j) * hs);
                add(y, static_cast<float>(j + 1) * hs);
            }
            render->DrawPolyline(outline.data(), static_cast<unsigned>(outline.size()), 1.0, true);
        }
    }
    DrawLandingDimension(render, 0x100000D, p, {p.x + d * l1, p.y}, 50.0, textHeight);
    const Point2d a{p.x + d * (L + l1), p.y + H - t};
    DrawLandingDimension(render, 0x100000E, a, {a.x + d * l2, a.y}, -200.0, textHeight);
}

void MirvaleData_ET::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& p, int,
                                 int direction) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    if (!HasGeometry() || upperStepCount <= 0 || upperHeight <= 0 || !(upperLength > 0.0)) return;
    const int n1 = stepCount, n2 = upperStepCount;
    const double L1 = length, Lm = middleLandingLength, H1 = height, H2 = upperHeight, t = thickness;
    const double T = L1 + Lm + upperLength, d = direction;
    const float bs1 = static_cast<float>(L1) / static_cast<float>(n1);
    const float bs2 = static_cast<float>(upperLength) / static_cast<float>(n2);
    const float hs1 = static_cast<float>(H1) / static_cast<float>(n1 + 1);
    const float hs2 = static_cast<float>(H2) / static_cast<float>(n2 + 1);
    const double a1 = std::atan(double(hs1) / bs1), a2 = std::atan(double(hs2) / bs2);
    const double tp1 = t / std::cos(a1), tp2 = t / std::cos(a2);
    const double Z = H1 + H2 - hs2;
    const Point2d landing{0, H1 - t};
    const auto K1 = Cross(landing, {1, 0}, {0, -tp1}, {std::cos(a1), std::sin(a1)});
    const auto K2 = Cross(landing, {1, 0}, {T, Z - tp2}, {std::cos(a2), std::sin(a2)});
    if (!K1 || !K2) return;
    std::vector<sys::QuickDraw::BulgeVertex> outline;
    auto add = [&](double y, double z) { outline.push_back({p.x + d * y, p.y + z, 0.0f}); };
    add(T, Z - tp2);
    add(K2->x, K2->y);
    add(K1->x, K1->y);
    add(0, -tp1);
    for (int i = 0; i < n1; ++i) {
        add(i * double(bs1), (i + 1) * double(hs1));
        add((i + 1) * double(bs1), (i + 1) * double(hs1));
    }
    add(L1, H1);
    add(L1 + Lm, H1);
    for (int j = 0; j < n2; ++j) {
        add(L1 + Lm + j * double(bs2), H1 + (j + 1) * double(hs2));
        add(L1 + Lm + (j + 1) * double(bs2), H1 + (j + 1) * double(hs2));
    }
    render->DrawPolyline(outline.data(), static_cast<unsigned>(outline.size()), 1.0, true);
}

} // namespace mirvale
