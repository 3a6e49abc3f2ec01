// ET's bars: each stepped part has one bottom and one top bar over its whole length, and all
// four cross or bend at the middle landing, where each is anchored along the opposite face.
#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using sys::Point2d;

namespace {

// A positive anchorage tail is at least 50; none or a negative one is kept as it is.
double Tail(double value) {
    return value > 0.0 && value < 50.0 ? 50.0 : value;
}

} // namespace

void MirvaleData_ET::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry() || upperStepCount <= 0 || upperHeight <= 0 || !(upperLength > 0.0)) return;
    const double L1 = length, L2 = upperLength, Lm = middleLandingLength;
    const double H1 = height, H2 = upperHeight;
    const double t = thickness;
    const double T = L1 + Lm + L2;
    const double bs1 = L1 / stepCount, bs2 = L2 / upperStepCount;
    const double hs1 = H1 / (stepCount + 1), hs2 = H2 / (upperStepCount + 1);
    const double a1 = std::atan(hs1 / bs1), a2 = std::atan(hs2 / bs2);
    const Point2d u1{std::cos(a1), std::sin(a1)}, u2{std::cos(a2), std::sin(a2)};
    const double tp1 = t / u1.x, tp2 = t / u2.x;
    const double cp1 = 15.0 / u1.x, cp2 = 15.0 / u2.x;
    const double s1 = (t - 30.0) / u1.y, s2 = (t - 30.0) / u2.y;
    const double a = in.lowSupport, b = in.highSupport;
    const double db = bottomBar.Spec().DiameterInt();
    const double dt = topBarLow.Spec().DiameterInt();
    const double laB = in.AnchorageOf(bottomBar);
    const double laT = in.AnchorageOf(topBarLow);
    const double A1 = Tail(laB - s1), A2 = Tail(laT - s2);
    const Point2d level{1, 0};
    const double topLevel = H1 - 15.0, bottomLevel = H1 - t + 15.0;

    const Point2d b1{0, cp1 - tp1}, n1{0, -cp1};
    const Point2d OB{T, H1 + H2 - hs2 - tp2 + cp2}, OU{T, H1 + H2 - hs2 - cp2};
    const auto X = Cross(b1, u1, {0, topLevel}, level);
    const auto P = Cross(OB, u2, {0, bottomLevel}, level);
    const auto Q = Cross(n1, u1, {0, bottomLevel}, level);
    const auto R = Cross(b1, u1, {0, bottomLevel}, level);
    const auto M = Cross(OB, u2, {0, topLevel}, level);
    const auto N = Cross(n1, u1, {0, topLevel}, level);
    const auto F = Cross(OU, u2, {0, topLevel}, level);
    const auto W = Cross(OU, u2, {0, bottomLevel}, level);
    if (!X || !P || !Q || !R || !M || !N || !F || !W) return;
    const double tan1 = std::tan(a1);

    // Bottom bars: the lower part's runs up into the landing, the upper part's comes down
    // along the landing's bottom and is anchored along the lower part's top face.
    {
        std::vector<sys::Point3d> lower{Bar({-(a - 50.0), cp1 - tp1 - (a - 50.0) * tan1})};
        if (A1 > 0.0) {
            lower.push_back(Bar(*X));
            lower.push_back(Bar({X->x + A1, X->y}));
        } else {
            lower.push_back(Bar(Along(*X, A1, u1)));
        }
        out->bottomBars.push_back(std::move(lower));
        const double e = std::max(5.0 * db, (b / 2.0) / u1.x);
        std::vector<sys::Point3d> upper{Bar(Along(OB, e, u2)), Bar(*P)};
        if (A1 > 0.0) {
            upper.push_back(Bar(*Q));
            upper.push_back(Bar(Along(*Q, -A1, u1)));
        } else {
            upper.push_back(Bar({Q->x - A1, Q->y}));
        }
        out->bottomBars.push_back(std::move(upper));
    }
    // The lower part's top bar: hooked in the lower support, over the landing, anchored in
    // the upper part along its bottom face.
    {
        const Point2d S{-(a - 50.0), -cp1 - (a - 50.0) * tan1};
        std::vector<sys::Point3d> bar{Bar({S.x, S.y - 15.0 * dt}), Bar(S), Bar(*N)};
        if (A2 > 0.0) {
            bar.push_back(Bar(*M));
            bar.push_back(Bar(Along(*M, A2, u2)));
        } else {
            bar.push_back(Bar({M->x + A2, M->y}));
        }
        out->topBarsLow.push_back(std::move(bar));
    }
    // The upper part's top bar: from the upper support down to the landing's bottom.
    {
        std::vector<sys::Point3d> bar;
        if (in.straightAnchor) {
            const auto V = Cross(OU, u2, {0, H1 + H2 - 15.0}, level);
            if (!V) return;
            const double A3 = Tail(laT - std::hypot(V->x - OU.x, V->y - OU.y));
            if (A3 > 0.0) {
                bar.push_back(Bar({V->x + A3, V->y}));
                bar.push_back(Bar(*V));
            } else {
                bar.push_back(Bar(Along(*V, A3, u2)));
            }
        } else {
            const double y = T + b - 50.0;
            const Point2d V{y, OU.y + (y - OU.x) * std::tan(a2)};
            bar.push_back(Bar({V.x, V.y - 15.0 * dt}));
            bar.push_back(Bar(V));
        }
        if (A2 > 0.0) {
            bar.push_back(Bar(*W));
            bar.push_back(Bar({W->x - A2, W->y}));
        } else {
            bar.push_back(Bar(Along(*W, -A2, u2)));
        }
        out->topBarsHigh.push_back(std::move(bar));
    }

    const double sp = distributionBar.Spacing();
    Point2d w1{-16.0 * u1.y, 16.0 * u1.x}, w2{-16.0 * u2.y, 16.0 * u2.x};
    double k = 16.0;
    if (!section.figures.empty()) {
        w1 = {-w1.x, -w1.y};
        w2 = {-w2.x, -w2.y};
        k = -16.0;
    }
    std::vector<Point2d>& pos = out->distributionPositions;
    DistributePositions(Along(b1, 1.0, w1), Along(*R, 1.0, w1), 50.0, 0.0, sp, pos);
    DistributePositions({R->x, R->y + k}, {P->x, P->y + k}, sp, 0.0, sp, pos);
    DistributePositions(Along(*P, 1.0, w2), Along(OB, 1.0, w2), sp, 50.0, sp, pos);
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions(Along(n1, -1.0, w1), Along(*N, -1.0, w1), 50.0, 0.0, sp, pos);
    DistributePositions({N->x, N->y - k}, {F->x, F->y - k}, sp, 0.0, sp, pos);
    DistributePositions(Along(*F, -1.0, w2), Along(OU, -1.0, w2), sp, 50.0, sp, pos);
}

} // namespace mirvale
