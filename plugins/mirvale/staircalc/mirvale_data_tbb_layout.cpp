// BTb's plan and bars: the lower landing before the steps; the landing's bars start 20 inside
// its lower end, the slope's anchor with lae at the upper support.
#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/lower_landing_slope.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/tread_lines.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using flightframe::SlopedBarFoot;
using sys::Point2d;

void MirvaleData_TbB::DrawPlan(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || stepCount <= 0) return;
    const float s = static_cast<float>(length) / static_cast<float>(stepCount);
    const double l1 = lowerLandingLength;
    const double Y = l1 + length;
    const double W = w;
    draw->DrawLine2d({0, 0}, {0, Y});
    draw->DrawLine2d({W, 0}, {W, Y});
    draw->DrawLine2d({0, 0}, {W, 0});
    draw->DrawLine2d({0, Y}, {W, Y});
    // Stops before stepCount because the line at Y is already part of the outline: a landing of
    // 560 and ten steps of 280 give lines from 560 to 3080, with Y at 3360.
    for (int i = 0; i < stepCount; ++i) {
        const double y = l1 + static_cast<float>(i) * s;
        draw->DrawLine2d({0, y}, {W, y});
    }
    const double mid = W / 2.0;
    const double bs = s;
    // Text and arrow scale with the step: for bs 280 the text is 168 high and the shaft 560 long,
    // from one to three steps past the landing.
    draw->DrawText({mid, l1 + 0.2 * bs, 0}, L"上", static_cast<float>(0.6 * bs), 0.0f, 1, 0.75f);
    draw->DrawLine2d({mid, l1 + bs}, {mid, l1 + 3 * bs});
    draw->DrawLine2d({mid - 0.5 * bs, l1 + 2.5 * bs}, {mid, l1 + 3 * bs});
    draw->DrawLine2d({mid + 0.5 * bs, l1 + 2.5 * bs}, {mid, l1 + 3 * bs});
}

int MirvaleData_TbB::DrawTreadLines(sys::QuickDraw::IRender* render, const Point2d& o, int w) const {
    if (render == nullptr || stepCount < 2) return stepCount;
    DrawTreadLineRun(render, o, w, lowerLandingLength, length / stepCount, 0, stepCount - 1);
    return stepCount;
}

void MirvaleData_TbB::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    LowerLandingSlope slope;
    if (!LowerLandingSlopeOf(*this, slope)) return;
    const double L = length, H = height, t = thickness, l1 = lowerLandingLength;
    const int n = stepCount;
    const double r = slope.riser, theta = slope.alpha, sinT = slope.sinA, cosT = slope.cosA, dv = slope.dv,
                 c = slope.c, e2 = slope.e2;
    const float s = slope.s;
    const Point2d u = slope.u;
    const std::vector<double>& heights = slope.z;
    const double support = in.highSupport;
    // Q lies 50 inside the support's far side at the level of the landing's underside; upperEnd
    // compares the slope with the direction from the bar to this point.
    const Point2d Q{l1 + L + support - 50.0, H - in.landingThickness};
    const double lenH = (support - 50.0) / cosT;
    const double hn = heights[static_cast<std::size_t>(n)];

    // The upper end from the slope line's point at the top of the stepped part.
    auto upperEnd = [&](const Point2d& origin, const Point2d& top, const sys::RebarSpacingSpec& spec,
                        bool straightAllowed, std::vector<sys::Point3d>& bar) {
        const double lae = in.SeismicAnchorageOf(spec);
        const double angleQ = std::atan2(Q.y - origin.y, Q.x - origin.x);
        // The bar is anchored without a hook when its line climbs more steeply than the way to Q,
        // or when lae is shorter than the slope length available in the support. Otherwise, or
        // when the caller does not allow it, the hook below is used.
        if (straightAllowed && (theta > angleQ || lae < lenH)) {
            bar.push_back(Bar(top));
            // Anchorage counts from origin, at the support's face. With lae 400 and 360 used up to
            // top, the 40 left becomes a level run of 50, the least allowed; a zero or negative
            // rest moves the end back down the slope to where lae is just met.
            const double rem = lae - std::hypot(top.x - origin.x, top.y - origin.y);
            if (rem > 0.0) {
                bar.back() = Bar(top);
                bar.push_back(Bar({top.x + std::trunc(std::max(std::fabs(rem), 50.0)), top.y}));
            } else {
                bar.back() = Bar(Along(top, rem, u));
            }
            return;
        }
        // Rise of the slope line over support - 50: with support 200, s 300 and r 150 it is 75, so
        // the bar keeps its slope until it turns down 15 diameters.
        const double g = static_cast<float>((support - 50.0) / s) * r;
        const double d = spec.Spec().DiameterInt();
        bar.push_back(Bar({origin.x + support - 50.0, origin.y + g}));
        bar.push_back(Bar({origin.x + support - 50.0, origin.y + g - 15.0 * d}));
    };

    const Point2d Pb{l1 + L, hn - dv + c};
    const auto B1 = Cross(Pb, u, {0, 15.0 - t}, {1, 0});
    const auto B3 = Cross(Pb, u, {0, H - 15.0}, {1, 0});
    if (!B1 || !B3) return;
    std::vector<sys::Point3d> bottom{Bar({20, 15.0 - t}), Bar(*B1)};
    // straightAnchor governs the bottom bar alone here; the sloped top bar further down passes
    // true.
    upperEnd(Pb, *B3, bottomBar, straightAnchor, bottom);
    out->bottomBars.push_back(std::move(bottom));

    const Point2d Pt{l1 + L, hn - c};
    const auto T1 = Cross(Pt, u, {0, -15.0}, {1, 0});
    if (!T1) return;
    const double la = in.AnchorageOf(topBarLow);
    // Past T1 the landing's top bar runs e2 level, then the rest up the slope: la 420 with e2 120
    // leaves 300. With no rest it stays level and ends la past T1.
    const double q = la - e2;
    if (q > 0.0) {
        const Point2d second{T1->x + e2, -15.0};
        out->topBarsLow.push_back({Bar({20, -15}), Bar(second), Bar(Along(second, q, u))});
    } else {
        out->topBarsLow.push_back({Bar({20, -15}), Bar({T1->x + la, -15.0})});
    }

    const auto T3 = Cross(Pt, u, {0, H - 15.0}, {1, 0});
    if (!T3) return;
    std::vector<sys::Point3d> sloped = SlopedBarFoot(*T1, e2, la, u, cosT);
    upperEnd(Pt, *T3, topBarLow, true, sloped);
    out->topBarsLow.push_back(std::move(sloped));

    const double sp = distributionBar.Spacing();
    const Point2d nrm{-16.0 * sinT, 16.0 * cosT};
    std::vector<Point2d>& pos = out->distributionPositions;
    // The level -t - 1 is the bar's 15 - t less 16, as the 1.0 of the top run is -15 plus 16; both
    // match the 16 that nrm sets off square to the slope.
    DistributePositions({20.0, -t - 1.0}, {B1->x, B1->y - 16.0}, 50.0, 0.0, sp, pos);
    DistributePositions(Along(*B1, -1.0, nrm), Along(Pb, -1.0, nrm), sp, 50.0, sp, pos);
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions({20.0, 1.0}, {T1->x, T1->y + 16.0}, 50.0, 0.0, sp, pos);
    DistributePositions(Along(*T1, 1.0, nrm), Along(Pt, 1.0, nrm), sp, 50.0, sp, pos);
}

} // namespace mirvale
