/*
 * Stores, measures, draws and reinforces a stair flight whose flat landing follows its steps.
 * Positions are worked out in a frame that starts at the foot of the first riser, with the
 * landing's top at the full height, so the steps begin at 0 where BT begins them after its
 * landing. SoffitKink gives DrawProfile the turn in the underside; LayoutRebar finds a separate
 * bend for the bars and appends bars and positions to the caller's layout.
 */
#include "plugins/mirvale/staircalc/mirvale_data_ct.h"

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

bool MirvaleData_CT::IsEqual(const MirvaleData_AT& other) const {
    const auto* ct = dynamic_cast<const MirvaleData_CT*>(&other);
    // Landings less than 1 apart count as equal: 560 and 560.5 match, 560 and 561 do not.
    return ct != nullptr && MirvaleData_AT::IsEqual(other) &&
           std::fabs(ct->upperLandingLength - upperLandingLength) < 1.0f;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_CT::Clone() const {
    auto copy = std::make_unique<MirvaleData_CT>();
    copy->CopyFrom(*this);
    copy->upperLandingLength = upperLandingLength;
    return copy;
}

void MirvaleData_CT::Write(sys::WriteStream* stream) const {
    WriteLandingRecord(*this, stream, {upperLandingLength});
}

void MirvaleData_CT::Read(sys::ReadStream* stream) {
    ReadLandingRecord(*this, stream, {&upperLandingLength});
}

int MirvaleData_CT::TotalLength() const {
    return TotalWithLanding(length, upperLandingLength);
}

void MirvaleData_CT::SetTotalLength(int value) {
    SetTotalWithLanding(length, upperLandingLength, value);
}

void MirvaleData_CT::DrawPlan(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    // The text and the arrow stand where BT has them, one landing length up from the lower end.
    const double l = upperLandingLength;
    const float bs = static_cast<float>(length) / static_cast<float>(stepCount);
    std::vector<double> lines;
    // Counts from 1 because a line at 0 would fall on the flight's own lower end; the last one
    // stands where the steps meet the landing, at 2800 for ten steps of 280.
    for (int i = 0; i < stepCount; ++i) lines.push_back(static_cast<float>(i + 1) * bs);
    DrawFlightPlanSymbol(draw, w, length + l, lines, l, bs);
}

int MirvaleData_CT::DrawTreadLines(sys::QuickDraw::IRender* render, const Point2d& p, int w) const {
    if (render == nullptr || stepCount <= 0) return stepCount;
    DrawTreadLineRun(render, p, w, 0, length / stepCount, 1, stepCount);
    return stepCount;
}

void MirvaleData_CT::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    const LandingFlightSlope g = LandingFlightSlopeOf(*this, in);
    const double L = g.L, H = g.H, t = g.t, l = upperLandingLength, hs = g.hs;
    const double sinA = g.sinA, cosA = g.cosA, tanA = g.tanA, tp = g.tp, cp = g.cp, s = g.s, a = g.a, b = g.b;
    const Point2d u = g.u, intoWaist = g.intoWaist;
    // Every anchorage and hook of CT is measured with the bottom bar, the top bars' too.
    const double La = in.AnchorageOf(bottomBar);
    const double db = bottomBar.Spec().DiameterInt();

    // A lies a - 50 outside the flight and is lowered by that distance times tanA to stay on the
    // bar's slope line: with a 200 and tanA 0.5 it sits at -150, 75 lower than the line is at 0.
    const Point2d A{50.0 - a, cp - tp - (a - 50.0) * tanA};
    const double e = std::max(b / 2.0, 5.0 * db);
    const Point2d B{l + L + e, H - t + 15.0};
    const auto k2 = Cross(A, u, B, {1, 0});
    if (!k2) return;
    const Point2d K2 = *k2;
    const Point2d C{K2.x - s, K2.y};
    const Point2d D = Along(C, s, u);
    const Point2d Q{D.x + s, D.y};

    // The two bottom bars cross at the soffit kink, each anchored la beyond it.
    if (La > s) {
        out->bottomBars.push_back({Bar(A), Bar(Q), Bar({Q.x + (La - s), Q.y})});
        out->bottomBars.push_back({Bar(Along(C, -(La - s), u)), Bar(C), Bar(B)});
    } else {
        out->bottomBars.push_back({Bar(A), Bar(Along(Q, -(s - La), u))});
        out->bottomBars.push_back({Bar({C.x + (s - La), C.y}), Bar(B)});
    }

    const double z0 = std::trunc(-cp - (a - 50.0) * tanA);
    const double end = l + L + b - 50.0;
    auto upperEnd = [&](std::vector<sys::Point3d>& bar) {
        bar.push_back(Bar(D));
        // straightAnchor changes only the landing end in this type; the lower end of the top bars
        // keeps its upright leg of 15 diameters either way.
        if (in.straightAnchor) {
            bar.push_back(Bar({l + L + La, D.y}));
        } else {
            bar.push_back(Bar({end, D.y}));
            bar.push_back(Bar({end, D.y - 15.0 * db}));
        }
    };
    const double q = (L + l) / 4.0;
    const Point2d G{q, -cp + q * tanA};
    // q counts from the lower end, ext back from the end of the steps. L 2800 and l 560 give q 840
    // and ext max(560, 840 - 560) = 560, so the lower bar stops at 840 and the upper one starts at
    // 2240.
    const double ext = std::trunc(std::max(0.2 * L, q - l));
    const double z1 = std::trunc(H - hs - cp - ext * tanA);
    if (!fullLengthTop) {
        out->topBarsLow.push_back(
            {Bar({50.0 - a, z0 - 15.0 * db}), Bar({50.0 - a, z0}), Bar(G), Bar(Along(G, t / 2.0, intoWaist))});
        std::vector<sys::Point3d> upper{Bar({L - ext + (t / 2.0) * sinA, z1 - (t / 2.0) * cosA}), Bar({L - ext, z1})};
        upperEnd(upper);
        out->topBarsHigh.push_back(std::move(upper));
    } else {
        std::vector<sys::Point3d> whole{Bar({50.0 - a, z0 - 15.0 * db}), Bar({50.0 - a, z0})};
        upperEnd(whole);
        out->topBarsLow.push_back(std::move(whole));
    }

    const double sp = distributionBar.Spacing();
    const Point2d w = g.w;
    const double k = g.k;
    std::vector<Point2d>& pos = out->distributionPositions;
    DistributePositions(Along({0.0, cp - tp}, 1.0, w), Along(K2, 1.0, w), 50.0, 0.0, sp, pos);
    DistributePositions({K2.x, K2.y + k}, {l + L, K2.y + k}, sp, 50.0, sp, pos);
    // Taken after the two bottom runs and before the top ones, because it marks where the layers
    // part in the list.
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions({D.x, D.y - 16.0}, {l + L, D.y - 16.0}, sp, 50.0, sp, pos);
    if (!fullLengthTop) {
        DistributePositions(Along({0.0, -cp}, -1.0, w), Along(G, -1.0, w), 50.0, 50.0, sp, pos);
        DistributePositions(Along({L - ext, z1}, -1.0, w), Along(D, -1.0, w), 50.0, 0.0, sp, pos);
    } else {
        DistributePositions(Along({0.0, -cp}, -1.0, w), Along(D, -1.0, w), 50.0, 0.0, sp, pos);
    }
}

} // namespace mirvale

namespace mirvale {

std::optional<Point2d> MirvaleData_CT::SoffitKink() const {
    if (!HasGeometry()) return std::nullopt;
    const LandingFlightSteps st = LandingFlightStepsOf(*this, 0);
    // Follows the waist's underside up and the landing's back from its far end. Height 1650,
    // thickness 120, a waist of 136 and steps of 280 by 150 put the landing's underside at 1530, a
    // climb of 1666, so the kink lies about 3110 along, 310 past the end of a 2800 run.
    return Cross({0, -st.waist}, {st.cosA, st.sinA}, {length + upperLandingLength, double(height) - thickness}, {-1, 0});
}

void MirvaleData_CT::DrawProfile(sys::QuickDraw::IRender* render, int colour, const Point2d& p, int textHeight,
                                 int direction) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    const double d = direction;
    const double L = length, l = upperLandingLength, H = height, t = thickness;
    if (const auto K = SoffitKink()) {
        const LandingFlightSteps st = LandingFlightStepsOf(*this, 0);
        const int n = st.n;
        const float bs = st.bs, hs = st.hs;
        const double tp = st.waist;
        std::vector<sys::PolyVertex> outline;
        auto add = [&](double y, double z) { outline.push_back({{p.x + d * y, p.y + z}, 0.0f}); };
        add(L, H);
        add(L + l, H);
        add(L + l, H - t);
        add(K->x, K->y);
        add(0, -tp);
        // Goes to n inclusive because this type has one riser more than it has treads; the last
        // climbs from the top tread to the landing.
        for (int j = 0; j <= n; ++j) {
            add(j * double(bs), j * double(hs));
            add(j * double(bs), (j + 1) * double(hs));
        }
        render->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
    }
    // Stands outside the kink test, so the dimension is drawn even for a flight that gets no
    // outline.
    DrawLandingDimension(render, 0x100000C, {p.x + d * L, p.y + H - t}, {p.x + d * (L + l), p.y + H - t}, -200.0,
                         textHeight);
}

} // namespace mirvale
