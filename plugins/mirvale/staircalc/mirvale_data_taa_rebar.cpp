// ATa's bars: both layers start at the low end face 15 above the flat underside and anchor
// with lae at the high end; and the bars of the whole a/b family as entities.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/cta_fb_gang_jin.h"
#include "plugins/mirvale/staircalc/flight_bar_store.h"
#include "plugins/mirvale/staircalc/flight_frame.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

using flightframe::Along;
using flightframe::Bar;
using flightframe::Cross;
using sys::Point2d;

namespace {

constexpr int kNameCapacity = 50;

// The buffer starts zeroed and its last element is set to 0 again, so the result is built from
// terminated text even if the name does not fit in 49 characters. A format without %d just ignores
// the spacing.
std::wstring Named(const wchar_t* format, const std::wstring& flight, int spacing) {
    wchar_t text[kNameCapacity] = {};
    std::swprintf(text, kNameCapacity, format, flight.c_str(), spacing);
    text[kNameCapacity - 1] = 0;
    return text;
}

// An edge has an added bar only with a grade from 1 to 10 and a diameter other than 0.
bool IsSet(const sys::GradeDiameter& bar) {
    return bar.grade >= 1 && bar.grade <= 10 && bar.diameter != 0;
}

} // namespace

void MirvaleData_TaA::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    std::vector<double> z;
    const double h = StepHeights(&z);
    if (z.size() < 2 || !(h > 0.0)) return;
    const double L = length;
    const double H = height;
    const double t = thickness;
    const int n = stepCount;
    const double b = L / n;
    const double alpha = std::atan(h / b);
    const double sinA = std::sin(alpha);
    const double cosA = std::cos(alpha);
    // Thickness and cover are measured square to the slope; dividing by cosA makes them vertical.
    // With cosA = 0.8, a thickness of 150 becomes 187.5 and the cover of 15 becomes 18.75.
    const double T = t / cosA;
    const double cp = 15.0 / cosA;
    const double a = in.highSupport;
    const double tp = in.landingThickness;
    const Point2d u{cosA, sinA};
    const double zn = z[static_cast<std::size_t>(n)];

    // B is the bottom bar line's point at the flight's upper end. The same line is followed down
    // to the level of the flat start, giving P1, and up to 15 below the top, giving P2.
    const Point2d B{L, zn - T + cp};
    const auto P1 = Cross(B, u, {0, 15}, {1, 0});
    const auto P2 = Cross(B, u, {0, H - 15}, {1, 0});
    if (!P1 || !P2) return;
    // The upper end from the line's point at the top end face: straight into the landing
    // when the support is too wide for lae or the line would pass above the landing's
    // underside, else on over the support and turned down.
    auto upperEnd = [&](const Point2d& origin, const Point2d& top, const sys::RebarSpacingSpec& spec,
                        bool straightAllowed, std::vector<sys::Point3d>& bar) {
        const double lae = in.SeismicAnchorageOf(spec);
        const Point2d R{L + a - 50.0, H - tp};
        const double beta = std::atan2(R.y - origin.y, R.x - origin.x);
        // The length along the slope from the flight's end to 50 short of the support's far face.
        const double reach = (a - 50.0) / cosA;
        if (straightAllowed && (alpha > beta || reach > lae)) {
            // The slope from origin to top counts towards lae. With lae = 500 and 470 used, the
            // remaining 30 is raised to the minimum of 50 along the top; with lae = 400 the bar
            // stops 70 short of top, still on the slope.
            const double r = lae - std::hypot(top.x - origin.x, top.y - origin.y);
            if (r > 0.0) {
                bar.push_back(Bar(top));
                bar.push_back(Bar({top.x + std::floor(std::max(r, 50.0)), top.y}));
            } else {
                bar.push_back(Bar(Along(top, r, u)));
            }
            return;
        }
        // The bar keeps its slope across the support: with a = 250, b = 300 and h = 150 it rises
        // 100 before turning down by 15 diameters.
        const double rise = (a - 50.0) / b * h;
        const double d = spec.Spec().DiameterInt();
        bar.push_back(Bar({L + a - 50.0, origin.y + rise}));
        bar.push_back(Bar({L + a - 50.0, origin.y + rise - 15.0 * d}));
    };
    std::vector<sys::Point3d> bottom{Bar({0, 15}), Bar(*P1)};
    upperEnd(B, *P2, bottomBar, straightAnchor, bottom);
    out->bottomBars.push_back(std::move(bottom));

    const Point2d C{L, zn - cp};
    const auto Q1 = Cross(C, u, {0, 15}, {1, 0});
    const auto Q2 = Cross(C, u, {0, H - 15}, {1, 0});
    if (!Q1 || !Q2) return;
    std::vector<sys::Point3d> top{Bar({0, 15}), Bar(*Q1)};
    // The top bar passes true here, so its straight end depends on the geometry alone, while the
    // bottom bar also needs straightAnchor.
    upperEnd(C, *Q2, topBarLow, true, top);
    out->topBarsLow.push_back(std::move(top));

    const Point2d v{-10.0 * sinA, 10.0 * cosA};
    const double s = distributionBar.Spacing();
    std::vector<Point2d>& pos = out->distributionPositions;
    // v points up, square to the slope. Subtracting it here and adding it for the top layer puts
    // the distribution bars on the outer side of both layers.
    DistributePositions(Along(*P1, -1.0, v), Along(B, -1.0, v), 50.0, 50.0, s, pos);
    // Taken before the top layer is appended: GenerateRebar hands this count on as the number of
    // lower positions.
    out->distributionCount = static_cast<int>(pos.size());
    DistributePositions(Along(*Q1, 1.0, v), Along(C, 1.0, v), 50.0, 50.0, s, pos);
}

int MirvaleData_TaA::DrawTreadLines(sys::QuickDraw::IRender* render, const Point2d& o, int w) const {
    // Without a renderer this only reports the step count. The lines below start at the flight's
    // lower end and leave out the upper one.
    if (render == nullptr || stepCount <= 0) return stepCount;
    for (int i = 0; i < stepCount; ++i) {
        const double x = o.x + i * length / stepCount;
        const Point2d p{x, o.y};
        const Point2d q{x, o.y - w};
        render->DrawLine(p, q);
    }
    return stepCount;
}

void MirvaleData_TaA::GenerateRebar(sys::Transaction* transaction, int width, int lowSupport, int highSupport,
                                    int landingThickness, bool straightAnchor, std::uint64_t ownerId,
                                    std::vector<std::uint64_t>* ids) const {
    if (transaction == nullptr || width < 100) return;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // The id stays 0 if the application, document or database is missing; floor is then null
    // further down.
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    const int cover = QueryCover(6);

    FlightLayoutInputs in;
    in.lowSupport = lowSupport;
    in.highSupport = highSupport;
    in.landingThickness = landingThickness;
    in.straightAnchor = straightAnchor;
    const int concreteGrade = FloorBeamConcreteGrade(floorId);
    const int seismicGrade = FloorSeismicGrade(floorId);
    // Both lookups hold the grades by value and take the bar as an argument, so the same inputs
    // also serve the added bars with their own grade and diameter.
    in.anchorage = [concreteGrade](const sys::GradeDiameter& bar) {
        return QueryLa(concreteGrade, bar.grade, bar.DiameterInt());
    };
    in.seismicAnchorage = [seismicGrade, concreteGrade](const sys::GradeDiameter& bar) {
        return QueryLae(seismicGrade, concreteGrade, bar.grade, bar.DiameterInt());
    };
    FlightBarLayout layout;
    // A virtual call, so a derived type gets its own shapes stored by the code below. Only
    // bottomBars and topBarsLow are read from the layout; top bars put in topBarsHigh would not be
    // stored here.
    LayoutRebar(in, &layout);
    auto* floor = dynamic_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);

    // Added bars: the flight laid out again with the added bar's grade and diameter.
    auto added = [&](const sys::GradeDiameter& spec, int spacing, int count, double x) {
        // Anchorages and hooks depend on the bar, so the shapes cannot be reused. Clone keeps the
        // derived type and leaves this flight's own bars as they are.
        auto clone = Clone();
        clone->bottomBar.Set(spec, static_cast<unsigned>(bottomBar.Spacing()));
        clone->topBarLow.Set(spec, static_cast<unsigned>(topBarLow.Spacing()));
        FlightBarLayout again;
        clone->LayoutRebar(in, &again);
        const struct {
            const std::vector<std::vector<sys::Point3d>>& shapes;
            const wchar_t* format;
        } kinds[] = {{again.bottomBars, L"%ls底加筋"}, {again.topBarsLow, L"%ls盖加筋"}};
        for (const auto& kind : kinds) {
            for (const std::vector<sys::Point3d>& shape : kind.shapes) {
                CATLT_GangJin bar(ownerId);
                bar.barSpec = spec;
                bar.spacing = static_cast<std::uint16_t>(spacing);
                bar.count = static_cast<std::uint16_t>(count);
                bar.name = Named(kind.format, name, 0);
                bar.points = shape;
                // The layout works in the section only; x, the place across the width, is set
                // here.
                for (sys::Point3d& p : bar.points) p.x = x;
                StoreFlightBar(*transaction, floor, bar, ids);
            }
        }
    };
    const bool first = IsSet(addedBar1);
    const bool second = IsSet(addedBar2);
    int edges = 0;
    // Equal bars on both edges become one entity of two bars, width - 100 apart: for a width of
    // 1200 they stand at 50 and 1150. Testing first is enough, since the second has the same
    // values.
    if (first && addedBar1.grade == addedBar2.grade && addedBar1.diameter == addedBar2.diameter) {
        added(addedBar1, width - 100, 2, 50.0);
        edges = 2;
    } else {
        if (first) {
            added(addedBar1, 0, 1, 50.0);
            edges = 1;
        }
        if (second) {
            added(addedBar2, 0, 1, width - 50.0);
            ++edges;
        }
    }

    const struct {
        const std::vector<std::vector<sys::Point3d>>& shapes;
        const sys::RebarSpacingSpec& spec;
        const wchar_t* format;
    } groups[] = {{layout.bottomBars, bottomBar, L"%ls底筋@%d"}, {layout.topBarsLow, topBarLow, L"%ls盖筋@%d"}};
    for (const auto& group : groups) {
        const int s = group.spec.Spacing();
        if (s <= 0) continue;
        // The spacing is tightened to fill the width evenly. For a width of 1200 and s = 150, m is
        // 7 and the 1100 between the edge bars is split into 8 gaps of 137, which makes 9
        // positions less those taken by added bars.
        const int m = (width - 100) / s;
        const int e = (width - 100) / (m + 1);
        const int count = m - edges + 2;
        // Happens when both edges have added bars and no full spacing fits between them: m = 0 and
        // edges = 2 give 0.
        if (count <= 0) continue;
        // The bar keeps its count in 16 bits: a flight that needs more is refused rather than
        // listed with a count cut short.
        if (count > 0xFFFF) throw "err";
        for (const std::vector<sys::Point3d>& shape : group.shapes) {
            CATLT_GangJin bar(ownerId);
            bar.barSpec = group.spec.Spec();
            bar.spacing = static_cast<std::uint16_t>(e);
            bar.count = static_cast<std::uint16_t>(count);
            bar.name = Named(group.format, name, s);
            bar.points = shape;
            // An added bar holds the position at x = 50, so the group starts one gap further in,
            // at 187 for a gap of 137. One on the far edge only shortens the count.
            if (first)
                for (sys::Point3d& p : bar.points) p.x = e + 50.0;
            StoreFlightBar(*transaction, floor, bar, ids);
        }
    }

    if (layout.distributionPositions.empty()) return;
    const std::wstring distributionName = Named(L"%ls分布筋@%d", name, distributionBar.Spacing());
    if (section.figures.empty()) {
        CTa_FB_GangJin bars(ownerId);
        bars.spec = distributionBar;
        bars.name = distributionName;
        bars.positions = layout.distributionPositions;
        // The legs span the thickness less the cover on both faces: 150 with a cover of 15 gives
        // 120.
        bars.legLength = thickness - 2 * cover;
        bars.lowerCount = layout.distributionCount;
        StoreFlightBar(*transaction, floor, bars, ids);
        return;
    }
    StoreFigureDistributionBars(*transaction, floor, ownerId, distributionBar, distributionName,
                                section.figures, layout, ids);
}

} // namespace mirvale
