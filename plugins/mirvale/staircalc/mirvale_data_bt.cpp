/*
 * Stores, measures, draws and reinforces a stair flight whose flat landing lies before its steps.
 * The geometry is worked out afresh in each call, in a frame whose first coordinate runs along the
 * flight from the landing's outer end and whose second rises from the landing's top, so the
 * landing's underside lies at minus the thickness. SoffitKink finds where that underside turns and
 * DrawProfile builds its outline on it, while LayoutRebar finds a separate bend for the bars and
 * appends its results to the caller's layout.
 */
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"

#include <algorithm>
#include <cmath>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/flight_landing_record.h"
#include "plugins/mirvale/staircalc/landing_total_length.h"
#include "plugins/mirvale/staircalc/flight_plan_symbol.h"
#include "plugins/mirvale/staircalc/landing_dimension.h"
#include "plugins/mirvale/staircalc/landing_flight_slope.h"
#include "plugins/mirvale/staircalc/landing_flight_steps.h"
#include "plugins/mirvale/staircalc/tread_lines.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using sys::Point2d;

bool MirvaleData_BT::IsEqual(const MirvaleData_AT& other) const {
    const auto* bt = dynamic_cast<const MirvaleData_BT*>(&other);
    // The cast gives null for a flight of another type, which ends the chain before bt is read.
    // The landing length must match exactly, with no tolerance.
    return bt != nullptr && MirvaleData_AT::IsEqual(other) && bt->lowerLandingLength == lowerLandingLength;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_BT::Clone() const {
    auto copy = std::make_unique<MirvaleData_BT>();
    copy->CopyFrom(*this);
    copy->lowerLandingLength = lowerLandingLength;
    return copy;
}

void MirvaleData_BT::Write(sys::WriteStream* stream) const {
    WriteLandingRecord(*this, stream, {lowerLandingLength});
}

void MirvaleData_BT::Read(sys::ReadStream* stream) {
    ReadLandingRecord(*this, stream, {&lowerLandingLength});
}

int MirvaleData_BT::TotalLength() const {
    return TotalWithLanding(length, lowerLandingLength);
}

void MirvaleData_BT::SetTotalLength(int value) {
    SetTotalWithLanding(length, lowerLandingLength, value);
}

void MirvaleData_BT::DrawPlan(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const double l = lowerLandingLength;
    const float bs = static_cast<float>(length) / static_cast<float>(stepCount);
    std::vector<double> lines;
    // One line per step, the first at the landing's end: a length of 2800, ten steps and a landing
    // of 560 put them at 560, 840 and so on to 3080. The flight's upper end at 3360 gets none from
    // this list.
    for (int i = 0; i < stepCount; ++i) lines.push_back(l + static_cast<float>(i) * bs);
    DrawFlightPlanSymbol(draw, w, length + l, lines, l, bs);
}

int MirvaleData_BT::DrawTreadLines(sys::QuickDraw::IRender* render, const Point2d& p, int w) const {
    if (render == nullptr || stepCount <= 0) return stepCount;
    // The landing's end and the risers after the first; one step has no tread line.
    if (stepCount > 1) DrawTreadLineRun(render, p, w, lowerLandingLength, length / stepCount, 0, stepCount - 1);
    return stepCount;
}

void MirvaleData_BT::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    const LandingFlightSlope g = LandingFlightSlopeOf(*this, in);
    const double L = g.L, H = g.H, t = g.t, l = lowerLandingLength, hs = g.hs;
    const double sinA = g.sinA, cosA = g.cosA, tanA = g.tanA, tp = g.tp, cp = g.cp, s = g.s, a = g.a, b = g.b;
    const Point2d u = g.u, intoWaist = g.intoWaist;

    // The bottom bar bends at the soffit kink.
    const double db = bottomBar.Spec().DiameterInt();
    // Starts the bar 15 above the landing's underside and carries it past the flight's lower end
    // by five diameters or half of a, whichever is more: a diameter of 12 and an a of 200 give
    // 100.
    const Point2d A{-std::max(5.0 * db, a / 2.0), 15.0 - t};
    const double e = std::max(b / (2.0 * cosA), 5.0 * db);
    const Point2d B{l + L + e * cosA, H - hs - tp + cp + e * sinA};
    const auto k2 = Cross(A, {1, 0}, B, {-cosA, -sinA});
    // Nothing has been added to out yet, so when the two bar lines do not meet the layout stays as
    // it was.
    if (!k2) return;
    const Point2d K2 = *k2;
    out->bottomBars.push_back({Bar(A), Bar(K2), Bar(B)});

    // The top bars cross at the re-entrant corner of the lower junction.
    const Point2d C{K2.x - s, K2.y};
    const Point2d D = Along(C, s, u);
    const Point2d Q{D.x + s, D.y};
    const double laLow = in.AnchorageOf(topBarLow);
    const double dl = topBarLow.Spec().DiameterInt();
    {
        std::vector<sys::Point3d> bar;
        if (in.straightAnchor) {
            bar.push_back(Bar({-laLow, -15.0}));
        } else {
            bar.push_back(Bar({50.0 - a, -15.0 - 15.0 * dl}));
            bar.push_back(Bar({50.0 - a, -15.0}));
        }
        // Past D the bar gets laLow in total: with s at 150 and laLow at 400 it runs 150 level to
        // Q and 250 up the slope; with laLow at 100 it stops level, 100 past D.
        if (laLow > s) {
            bar.push_back(Bar(Q));
            bar.push_back(Bar(Along(Q, laLow - s, u)));
        } else {
            bar.push_back(Bar({Q.x - (s - laLow), Q.y}));
        }
        out->topBarsLow.push_back(std::move(bar));
    }
    // Where the top bars of the stepped part start at the lower junction.
    auto lowerStart = [&](std::vector<sys::Point3d>& bar) {
        if (laLow > s) {
            bar.push_back(Bar({C.x - (laLow - s), C.y}));
            bar.push_back(Bar(C));
        } else {
            bar.push_back(Bar(Along(D, -laLow, u)));
        }
    };
    const Point2d U0{l + L, H - hs - cp};
    // The upper end of a top bar into the upper support or, straight, into the upper landing.
    auto upperEnd = [&](const sys::RebarSpacingSpec& spec, std::vector<sys::Point3d>& bar) {
        const double d = spec.Spec().DiameterInt();
        if (!in.straightAnchor) {
            Point2d U = Along(U0, b - 50.0, {1.0, tanA});
            // A bend that comes too high is pulled back down the same slope line to 50 below H.
            // From U0 that is a rise of hs + cp - 50, so hs 150, cp 20 and tanA 0.5 give a run of
            // 120 / 0.5 = 240.
            if (U.y > H - 50.0) U = {l + L + (hs + cp - 50.0) / tanA, H - 50.0};
            bar.push_back(Bar(U));
            bar.push_back(Bar({U.x, U.y - 15.0 * d}));
            return;
        }
        const Point2d V = Along(U0, hs - 35.0, {1.0 / tanA, 1.0});
        const double reach = std::hypot(V.x - U0.x, V.y - U0.y);
        // r is the anchorage left after the sloped stretch from U0 to V. With 400 needed and 230
        // used, 170 goes on level from V; a small remainder is raised to 50, and a negative one
        // moves the end back down the slope.
        const double r = in.AnchorageOf(spec) - reach;
        if (r >= 0.0) {
            bar.push_back(Bar(V));
            bar.push_back(Bar({V.x + std::trunc(std::max(r, 50.0)), V.y}));
        } else {
            bar.push_back(Bar(Along(V, std::trunc(r), u)));
        }
    };
    // Measured from the landing's end, so the quarter of the whole run loses l: L 2800 and l 560
    // give max(560, 840 - 560) = 560. The upper bar below has no landing to take off and gets 840.
    const double ext = std::max(0.2 * L, (l + L) / 4.0 - l);
    const Point2d G{l + ext, ext * tanA - 15.0};
    if (!fullLengthTop) {
        std::vector<sys::Point3d> lower;
        lowerStart(lower);
        lower.push_back(Bar(G));
        lower.push_back(Bar(Along(G, t / 2.0, intoWaist)));
        out->topBarsLow.push_back(std::move(lower));

        const double ext2 = std::max(0.2 * L, (l + L) / 4.0);
        const Point2d S = Along(U0, -ext2, {1.0, tanA});
        std::vector<sys::Point3d> upper{Bar(Along(S, t / 2.0, intoWaist)), Bar(S)};
        upperEnd(topBarHigh, upper);
        out->topBarsHigh.push_back(std::move(upper));
    } else {
        std::vector<sys::Point3d> whole;
        lowerStart(whole);
        upperEnd(topBarLow, whole);
        out->topBarsLow.push_back(std::move(whole));
    }

    // Distribution positions, bottom layer first; the landing's top run always lies under
    // the top bars.
    const double sp = distributionBar.Spacing();
    const Point2d w = g.w;
    const double k = g.k;
    std::vector<Point2d>& pos = out->distributionPositions;
    DistributePositions({0.0, K2.y + k}, {K2.x, K2.y + k}, 50.0, 0.0, sp, pos);
    DistributePositions(Along(K2, 1.0, w), Along({l + L, H - hs - tp + cp}, 1.0, w), sp, 50.0, sp, pos);
    // Entries before this count are the bottom layer and later ones the top, so it must be taken
    // between the two groups of calls. Nothing here empties pos, so the caller's list has to start
    // empty for the count to hold.
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions({0.0, -31.0}, {D.x, -31.0}, 50.0, 0.0, sp, pos);
    if (!fullLengthTop) {
        DistributePositions(Along(D, -1.0, w), Along(G, -1.0, w), sp, 50.0, sp, pos);
        const double q = (l + L) / 4.0;
        DistributePositions(Along({l + L - q, H - hs - cp - q * tanA}, -1.0, w), Along(U0, -1.0, w), 50.0, 50.0, sp,
                            pos);
    } else {
        DistributePositions(Along(D, -1.0, w), Along(U0, -1.0, w), sp, 50.0, sp, pos);
    }
}

} // namespace mirvale

namespace mirvale {

std::optional<Point2d> MirvaleData_BT::SoffitKink() const {
    if (!HasGeometry()) return std::nullopt;
    const LandingFlightSteps st = LandingFlightStepsOf(*this, lowerLandingLength);
    // The upper end of the waist's underside, from which the slope is followed back down. With a
    // landing of 560, ten steps of 280 by 140, a waist of 134 and a thickness of 120, it starts at
    // (3360, 1266), drops 1386 over 2772 and meets the landing's underside at 588.
    const Point2d upper{st.first + st.n * double(st.bs), st.n * double(st.hs) - st.waist};
    return Cross({0, -double(thickness)}, {1, 0}, upper, {-st.cosA, -st.sinA});
}

void MirvaleData_BT::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& p, int textHeight,
                                 int direction) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    const double d = direction;
    const double l = lowerLandingLength;
    if (const auto K = SoffitKink()) {
        const LandingFlightSteps st = LandingFlightStepsOf(*this, l);
        const int n = st.n;
        const float bs = st.bs, hs = st.hs;
        const double tp = st.waist;
        std::vector<sys::PolyVertex> outline;
        auto add = [&](double y, double z) { outline.push_back({{p.x + d * y, p.y + z}, 0.0f}); };
        add(l, 0);
        add(0, 0);
        add(0, -thickness);
        add(K->x, K->y);
        add(l + n * double(bs), n * double(hs) - tp);
        // Walks the steps from the top down, two corners each, ending at (l, hs) right above the
        // outline's first point.
        for (int j = 0; j < n; ++j) {
            add(l + (n - j) * double(bs), (n - j) * double(hs));
            add(l + (n - j - 1) * double(bs), (n - j) * double(hs));
        }
        render->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
    }
    DrawLandingDimension(render, 0x100000B, p, {p.x + d * l, p.y}, 50.0, textHeight);
}

} // namespace mirvale
