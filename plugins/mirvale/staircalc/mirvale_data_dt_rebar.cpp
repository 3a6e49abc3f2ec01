// DT's bars: the bottom bar bends at the convex lower kink and the top bars cross the
// re-entrant corner there; at the upper kink the roles swap.
#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using sys::Point2d;

// Works in the (y, z) section, with z = 0 at the lower landing's top face. The bar lines are
// crossed to get the two kinks, the other bend points are shifts of those, and the bars are then
// strung between them.
void MirvaleData_DT::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    const double L = length, H = height, t = thickness;
    const double l1 = lowerLandingLength, l2 = upperLandingLength;
    const double T = l1 + L + l2;
    const double bs = static_cast<float>(L / stepCount);
    // A flight of stepCount treads climbs stepCount + 1 risers, the last one up to the upper
    // landing: 1650 over 10 treads gives 150 each.
    const double hs = static_cast<float>(H) / static_cast<float>(stepCount + 1);
    const double alpha = std::atan(hs / bs);
    const double sinA = std::sin(alpha), cosA = std::cos(alpha), tanA = std::tan(alpha);
    const Point2d u{cosA, sinA};
    const double tp = t / cosA;
    const double cp = 15.0 / cosA;
    // Between the two bar levels of a slab, t - 30 apart, a line at the flight's slope is s long
    // and covers r on the level. With t = 150 and a slope of 30 degrees, s is 240 and r about 208.
    const double s = (t - 30.0) / sinA;
    const double r = (t - 30.0) / tanA;
    const double a = in.lowSupport, b = in.highSupport;
    const double db = bottomBar.Spec().DiameterInt();
    const double laB = in.AnchorageOf(bottomBar);
    // A bottom bar spends s of its anchorage crossing the slab at a kink; A is what is left to run
    // along the opposite face.
    const double A = laB - s;
    const double ext = std::max(0.2 * L, T / 4.0 - l1);

    const Point2d waist{l1 + bs, hs - tp + cp};
    const auto k1 = Cross({0, 15.0 - t}, {1, 0}, waist, {-cosA, -sinA});
    const auto k2 = Cross(waist, u, {T, H - t + 15.0}, {-1, 0});
    const Point2d K1 = k1 && k2 ? *k1 : Point2d{0, 0};
    const Point2d K2 = k1 && k2 ? *k2 : Point2d{0, 0};
    // C1 and D1 lie on the waist's top bar line, E1 on its bottom bar line carried on to the level
    // of the landing's top bars. C1, K1, E1 and D1 make a rhombus of side s, and C2, K2, E2 and D2
    // repeat it at the upper kink.
    const Point2d C1{K1.x - s, K1.y};
    const Point2d D1{C1.x + r, -15.0};
    const Point2d E1{D1.x + s, D1.y};
    const Point2d C2{K2.x - s, K2.y};
    const Point2d D2{C2.x + r, H - 15.0};
    const Point2d E2{D2.x + s, D2.y};

    out->bottomBars.push_back({Bar({-std::max(5.0 * db, a / 2.0), 15.0 - t}), Bar(K1), Bar(E2), Bar({E2.x + A, E2.y})});
    out->bottomBars.push_back(
        {Bar(Along(C2, -A, u)), Bar(C2), Bar({T + std::max(5.0 * db, b / 2.0), H - t + 15.0})});

    {
        const double la = in.AnchorageOf(topBarLow);
        const double d = topBarLow.Spec().DiameterInt();
        std::vector<sys::Point3d> bar;
        if (in.straightAnchor) {
            bar.push_back(Bar({-la, -15.0}));
        } else {
            bar.push_back(Bar({50.0 - a, -15.0 - 15.0 * d}));
            bar.push_back(Bar({50.0 - a, -15.0}));
        }
        bar.push_back(Bar(E1));
        // The stretch from D1 to E1 already gives s of the anchorage, so la - s up the waist
        // completes it.
        bar.push_back(Bar(Along(E1, la - s, u)));
        out->topBarsLow.push_back(std::move(bar));
    }
    // The upper end of the top bars: hooked in the upper support or straight into it, both
    // measured with the bottom bar.
    auto upperEnd = [&](std::vector<sys::Point3d>& bar) {
        bar.push_back(Bar(D2));
        if (in.straightAnchor) {
            bar.push_back(Bar({T + laB, H - 15.0}));
        } else {
            bar.push_back(Bar({T + b - 50.0, H - 15.0}));
            bar.push_back(Bar({T + b - 50.0, H - 15.0 - 15.0 * db}));
        }
    };
    const Point2d G1{l1 + ext, ext * tanA - 15.0};
    const Point2d G2{l1 + L - ext, std::trunc(H - hs - cp - ext * tanA)};
    const Point2d intoWaist{sinA, -cosA};
    // C1 and D2 are on one line, so the full-length bar needs no bend between them. Otherwise two
    // bars stop at G1 and G2 and turn t / 2 square into the waist.
    if (fullLengthTop) {
        std::vector<sys::Point3d> bar{Bar({C1.x - A, 15.0 - t}), Bar(C1)};
        upperEnd(bar);
        out->topBarsLow.push_back(std::move(bar));
    } else {
        out->topBarsLow.push_back({Bar({C1.x - A, 15.0 - t}), Bar(C1), Bar(G1), Bar(Along(G1, t / 2.0, intoWaist))});
        std::vector<sys::Point3d> upper{Bar(Along(G2, t / 2.0, intoWaist)), Bar(G2)};
        upperEnd(upper);
        out->topBarsHigh.push_back(std::move(upper));
    }

    const double sp = distributionBar.Spacing();
    Point2d w{-16.0 * sinA, 16.0 * cosA};
    double k = 16.0;
    if (!section.figures.empty()) {
        w = {-w.x, -w.y};
        k = -16.0;
    }
    std::vector<Point2d>& pos = out->distributionPositions;
    DistributePositions({0.0, 15.0 - t + k}, {K1.x, K1.y + k}, 50.0, 0.0, sp, pos);
    DistributePositions(Along(K1, 1.0, w), Along(K2, 1.0, w), sp, 50.0, sp, pos);
    DistributePositions({K2.x, K2.y + k}, {T, K2.y + k}, sp, 50.0, sp, pos);
    // The bottom layer's positions end here and the top layer's follow in the same list, so the
    // bottom runs have to come first.
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions({0.0, -31.0}, {D1.x, -31.0}, 50.0, 50.0, sp, pos);
    DistributePositions({D2.x, H - 31.0}, {T, H - 31.0}, sp, 50.0, sp, pos);
    if (fullLengthTop) {
        DistributePositions(Along(D1, -1.0, w), Along(D2, -1.0, w), sp, 0.0, sp, pos);
    } else {
        DistributePositions(Along(D1, -1.0, w), Along(G1, -1.0, w), sp, 50.0, sp, pos);
        DistributePositions(Along(G2, -1.0, w), Along(D2, -1.0, w), 50.0, 0.0, sp, pos);
    }
}

} // namespace mirvale
