// DTb's bars: BTb's lower landing and slope, the bottom bars lapped at the upper kink and the
// sloped top bar run on along the top of the upper landing.
#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/lower_landing_slope.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "plugins/mirvale/staircalc/tread_lines.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using flightframe::SlopedBarFoot;
using sys::Point2d;

int MirvaleData_TbD::DrawTreadLines(sys::QuickDraw::IRender* render, const Point2d& o, int w) const {
    if (render == nullptr || stepCount <= 0) return stepCount;
    // The bound is stepCount, one more than BTb passes, as here a landing follows the last step.
    DrawTreadLineRun(render, o, w, lowerLandingLength, length / stepCount, 0, stepCount);
    return stepCount;
}

void MirvaleData_TbD::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    LowerLandingSlope slope;
    if (!LowerLandingSlopeOf(*this, slope)) return;
    const double L = length, H = height, t = thickness, l1 = lowerLandingLength;
    const int n = stepCount;
    const double sinT = slope.sinA, cosT = slope.cosA, dv = slope.dv, c = slope.c, e2 = slope.e2;
    const Point2d u = slope.u;
    const std::vector<double>& heights = slope.z;
    const double ym = l1 + L;
    const double ye = static_cast<float>(lowerLandingLength + upperLandingLength) + L;
    const double support = in.highSupport;
    const double hn = heights[static_cast<std::size_t>(n)];
    const Point2d level{1, 0};

    const Point2d Pb{ym, hn - dv + c};
    const auto B1 = Cross(Pb, {-cosT, -sinT}, {0, 15.0 - t}, level);
    const auto B2 = Cross(Pb, u, {0, H - 15.0}, level);
    if (B1 && B2) {
        const double d = bottomBar.Spec().DiameterInt();
        // Both bottom bars get the full anchorage past the upper kink, split into e2 and the rest:
        // with lae 400 and e2 150, eb is 250. The first bar climbs e2 to B2 and runs eb level.
        const double eb = in.SeismicAnchorageOf(bottomBar) - e2;
        out->bottomBars.push_back({Bar({20, 15.0 - t}), Bar(*B1), Bar(*B2), Bar({B2->x + eb, B2->y})});
        // From B2, e2 back down the slope is the kink, and e2 level from there is R2. The second
        // bar comes up the slope over eb to R2, then runs level into the upper support by half its
        // width or 5 diameters, whichever is more.
        const Point2d R2{B2->x - e2 * cosT - e2, B2->y - e2 * sinT};
        out->bottomBars.push_back({Bar(Along(R2, -eb, u)), Bar(R2),
                                   Bar({ye + std::max(5.0 * d, support * 0.5), H - t + 15.0})});
    }

    const Point2d Pt{ym, hn - c};
    const auto T1 = Cross(Pt, u, {0, -15.0}, level);
    if (!T1) return;
    const double la = in.AnchorageOf(topBarLow);
    const double q = la - e2;
    if (q > 0.0) {
        const Point2d second{T1->x + e2, -15.0};
        // A sloped end shorter than 10 is dropped: la 425 with e2 420 leaves 5, and the bar ends
        // at second.
        if (q < 10.0) out->topBarsLow.push_back({Bar({20, -15}), Bar(second)});
        else out->topBarsLow.push_back({Bar({20, -15}), Bar(second), Bar(Along(second, q, u))});
    } else {
        out->topBarsLow.push_back({Bar({20, -15}), Bar({T1->x + la, -15.0})});
    }

    const auto T3 = Cross(Pt, u, {0, H - 15.0}, level);
    if (!T3) return;
    std::vector<sys::Point3d> sloped = SlopedBarFoot(*T1, e2, la, u, cosT);
    sloped.push_back(Bar(*T3));
    // Without straight anchorage the bar stops 50 short of the support's far side and turns down
    // 15 diameters; with it, the bar runs level for the whole anchorage past the landing's end.
    if (!straightAnchor) {
        const double d = topBarLow.Spec().DiameterInt();
        sloped.push_back(Bar({ye + support - 50.0, H - 15.0}));
        sloped.push_back(Bar({ye + support - 50.0, H - 15.0 - 15.0 * d}));
    } else {
        sloped.push_back(Bar({ye + in.SeismicAnchorageOf(topBarLow), T3->y}));
    }
    out->topBarsLow.push_back(std::move(sloped));

    // A missing crossing at either kink has only skipped the bottom bars so far; the top bars stay
    // in the layout, but the distribution runs need both points.
    if (!B1 || !B2) return;
    const double sp = distributionBar.Spacing();
    const Point2d nrm{-16.0 * sinT, 16.0 * cosT};
    std::vector<Point2d>& pos = out->distributionPositions;
    DistributePositions({20.0, -t - 1.0}, {B1->x, B1->y - 16.0}, 50.0, 0.0, sp, pos);
    // Ends at the kink, e2 before B2, rather than at B2, since the bottom layer goes on level from
    // there. The next run takes over at H - t - 1, which is the bar level H - t + 15 less 16.
    DistributePositions(Along(*B1, -1.0, nrm), Along(Along(*B2, -e2, u), -1.0, nrm), sp, 0.0, sp, pos);
    DistributePositions({B2->x - e2 * cosT, H - t - 1.0}, {ye, H - t - 1.0}, sp, 50.0, sp, pos);
    // Marks where the three bottom runs end and the three top runs begin in pos, so no top run may
    // come before it.
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions({20.0, 1.0}, {T1->x, T1->y + 16.0}, 50.0, 0.0, sp, pos);
    DistributePositions(Along(*T1, 1.0, nrm), Along(*T3, 1.0, nrm), sp, 0.0, sp, pos);
    DistributePositions({T3->x, T3->y + 16.0}, {ye, T3->y + 16.0}, sp, 50.0, sp, pos);
}

} // namespace mirvale

#include "plugins/mirvale/staircalc/flight_plan_symbol.h"

namespace mirvale {

void MirvaleData_TbD::DrawPlan(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || stepCount <= 0) return;
    const float s = static_cast<float>(length) / static_cast<float>(stepCount);
    std::vector<double> lines;
    // Runs up to and including stepCount because both edges of the stepped part border a landing:
    // ten steps give eleven lines.
    for (int i = 0; i <= stepCount; ++i) lines.push_back(lowerLandingLength + static_cast<float>(i) * s);
    DrawFlightPlanSymbol(draw, w, lowerLandingLength + length + upperLandingLength, lines, lowerLandingLength, s);
}

} // namespace mirvale
