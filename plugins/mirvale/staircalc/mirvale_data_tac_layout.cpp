// CTa's bars: from the flat low end face up the slope; the waist's bottom bar runs straight
// through the soffit's re-entrant corner into the landing's top layer, the landing's bottom
// bar comes down the top-bar line, and one top bar runs over the whole flight.
#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using sys::Point2d;

// Draws stepCount + 1 lines, both ends of the stepped part included, and answers stepCount even
// when nothing is drawn. Each x is worked out from the whole length, so rounding does not build up
// from step to step.
int MirvaleData_TaC::DrawTreadLines(sys::QuickDraw::IRender* render, const Point2d& o, int w) const {
    if (render == nullptr || stepCount <= 0) return stepCount;
    for (int i = 0; i <= stepCount; ++i) {
        const double x = o.x + i * length / stepCount;
        const Point2d p{x, o.y};
        const Point2d q{x, o.y - w};
        render->DrawLine(p, q);
    }
    return stepCount;
}

void MirvaleData_TaC::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    std::vector<double> z;
    const double h = StepHeights(&z);
    if (z.size() < 2 || !(h > 0.0)) return;
    const double L = length, H = height, t = thickness;
    const int n = stepCount;
    const double b = L / n;
    const double alpha = std::atan(h / b);
    const double sinA = std::sin(alpha), cosA = std::cos(alpha);
    const Point2d u{cosA, sinA};
    // T and cp are upright measures: the thickness and the 15 of cover are taken square to the
    // slope, hence the division by cosA.
    const double T = t / cosA;
    const double cp = 15.0 / cosA;
    // The two sloped bar lines lie t - 30 apart square to the slope, so on a level line they are
    // (t - 30) / sinA apart. The same s is the slope length that climbs from the landing's bottom
    // layer to its top one. With t 130 and sinA 0.5, s is 200.
    const double s = (t - 30.0) / sinA;
    const double TL = TotalLength();
    const double a = in.highSupport;
    const double db = bottomBar.Spec().DiameterInt();
    const double dt = topBarLow.Spec().DiameterInt();
    const double laeB = in.SeismicAnchorageOf(bottomBar);
    const double zn = z[static_cast<std::size_t>(n)];
    const Point2d level{1, 0};

    const Point2d B{L, zn - T + cp};
    const auto P1 = Cross(B, u, {0, 15}, level);
    const auto P2 = Cross(B, u, {0, H - 15}, level);
    if (!P1 || !P2) return;
    // Anchorage left once s is used up: an laeB of 350 with s 200 leaves 150 to run level from P2,
    // while 180 gives -20 and the bar stops 20 short of P2 on the slope.
    const double r = laeB - s;
    if (r > 0.0) {
        out->bottomBars.push_back({Bar({0, 15}), Bar(*P1), Bar(*P2), Bar({P2->x + r, P2->y})});
    } else {
        out->bottomBars.push_back({Bar({0, 15}), Bar(*P1), Bar(Along(*P2, r, u))});
    }

    const Point2d C{L, zn - cp};
    const double bottomLevel = H - t + 15.0;
    const auto J1 = Cross(C, u, {0, bottomLevel}, level);
    if (!J1) return;
    const Point2d far{TL + std::max(5.0 * db, a / 2.0), bottomLevel};
    if (r > 0.0) {
        out->bottomBars.push_back({Bar(Along(*J1, -r, u)), Bar(*J1), Bar(far)});
    } else {
        // The anchorage is measured back from the point s to the right of J1, where the waist's
        // bottom bar crosses this level; here it ends before J1, so no sloped leg is needed.
        out->bottomBars.push_back({Bar({J1->x + s - laeB, bottomLevel}), Bar(far)});
    }

    const auto Q1 = Cross(C, u, {0, 15}, level);
    const auto Q2 = Cross(C, u, {0, H - 15}, level);
    if (!Q1 || !Q2) return;
    std::vector<sys::Point3d> top{Bar({0, 15}), Bar(*Q1), Bar(*Q2)};
    if (straightAnchor) {
        top.push_back(Bar({TL + in.SeismicAnchorageOf(topBarLow), H - 15.0}));
    } else {
        // The hooked end stops 50 short of the support's far side and turns down 15 diameters, 180
        // for a 12 bar.
        top.push_back(Bar({TL + a - 50.0, H - 15.0}));
        top.push_back(Bar({TL + a - 50.0, H - 15.0 - 15.0 * dt}));
    }
    out->topBarsLow.push_back(std::move(top));

    const Point2d v{-10.0 * sinA, 10.0 * cosA};
    const double sp = distributionBar.Spacing();
    const Point2d K2{J1->x + s, J1->y};
    std::vector<Point2d>& pos = out->distributionPositions;
    DistributePositions(Along(*P1, -1.0, v), Along(K2, -1.0, v), 50.0, 0.0, sp, pos);
    DistributePositions(Along(K2, -1.0, v), Along({TL, K2.y}, -1.0, v), sp, 50.0, sp, pos);
    // Taken between the bottom runs and the top runs: positions before this count belong to the
    // bottom bars, later ones to the top bar, so the calls must keep their order.
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions(Along(*Q1, 1.0, v), Along(*Q2, 1.0, v), 50.0, 0.0, sp, pos);
    DistributePositions(Along(*Q2, 1.0, v), Along({TL, Q2->y}, 1.0, v), sp, 50.0, sp, pos);
}

} // namespace mirvale

#include "plugins/mirvale/staircalc/flight_plan_symbol.h"

namespace mirvale {

// CT's plan symbol: the text and the arrow one landing length up, as CT places them.
void MirvaleData_TaC::DrawPlan(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const float bs = static_cast<float>(length) / static_cast<float>(stepCount);
    std::vector<double> lines;
    // Starts one step up and ends at the landing's edge: ten steps of 280 give 280 to 2800,
    // without a line at 0.
    for (int i = 0; i < stepCount; ++i) lines.push_back(static_cast<float>(i + 1) * bs);
    DrawFlightPlanSymbol(draw, w, length + upperLandingLength, lines, upperLandingLength, bs);
}

} // namespace mirvale
