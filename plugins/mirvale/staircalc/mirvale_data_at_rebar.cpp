// The flight's bars as rebar entities: the laid-out shapes named and spread across the width.
#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/staircalc/flight_bar_store.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace mirvale {

namespace {

// The callers pass the nominal spacing, as in TD1底筋@150, while a longitudinal bar itself carries
// the actual one.
std::wstring BarName(const std::wstring& flight, const wchar_t* kind, int spacing) {
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"%ls%ls@%d", flight.c_str(), kind, spacing);
    return text;
}

} // namespace

void MirvaleData_AT::GenerateRebar(sys::Transaction* transaction, int width, int lowSupport, int highSupport,
                                   int landingThickness, bool straightAnchor, std::uint64_t ownerId,
                                   std::vector<std::uint64_t>* ids) const {
    if (transaction == nullptr) return;
    // With no host, document or database floorId stays 0: the work goes on, and the floor is then
    // handed to the storing functions as null.
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;

    // The anchorage in the upper landing is that of the bar that reaches it.
    const sys::GradeDiameter upper = (fullLengthTop ? topBarLow : topBarHigh).Spec();
    FlightLayoutInputs in;
    in.lowSupport = lowSupport;
    in.highSupport = highSupport;
    in.landingThickness = landingThickness;
    // The caller's straightAnchor is the one used, not the member of the same name, which the
    // parameter hides.
    in.straightAnchor = straightAnchor;
    const int concreteGrade = FloorBeamConcreteGrade(floorId);
    in.anchorageLength = QueryLa(concreteGrade, upper.grade, upper.DiameterInt());
    // The plain LayoutRebar reads anchorageLength alone; a derived type's override can ask through
    // this for a bar of another specification.
    in.anchorage = [concreteGrade](const sys::GradeDiameter& bar) {
        return QueryLa(concreteGrade, bar.grade, bar.DiameterInt());
    };
    FlightBarLayout layout;
    LayoutRebar(in, &layout);

    // A dynamic_cast of null gives null, so a floorId of 0 and an object of another class end
    // alike.
    auto* floor = dynamic_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    // The entries hold references into layout and this flight, so both have to outlive the loop.
    const struct {
        const std::vector<std::vector<sys::Point3d>>& shapes;
        const sys::RebarSpacingSpec& spec;
        const wchar_t* kind;
    } groups[] = {
        {layout.bottomBars, bottomBar, L"底筋"},
        {layout.topBarsLow, topBarLow, L"盖筋"},
        {layout.topBarsHigh, topBarHigh, L"盖筋"},
    };
    for (const auto& group : groups) {
        // A width of 1200 at 150 gives 9 bars at 137 mm. The upper top group is skipped when the
        // plain flight's top bar runs full length, as its shapes are then empty.
        const BarSpread spread = SpreadAcross(width, group.spec.Spacing());
        if (spread.count == 0 || group.shapes.empty()) continue;
        // The bar keeps its count in 16 bits: a flight that needs more is refused rather than
        // listed with a count cut short.
        if (spread.count > 0xFFFF) throw "err";
        // One entity stands for the whole row: it holds a single shape, at x = 50 in the plain
        // layout, with the count and spacing to repeat it by.
        for (const std::vector<sys::Point3d>& shape : group.shapes) {
            CATLT_GangJin bar(ownerId);
            bar.barSpec = group.spec.Spec();
            bar.spacing = static_cast<std::uint16_t>(spread.spacing);
            bar.count = static_cast<std::uint16_t>(spread.count);
            bar.name = BarName(name, group.kind, group.spec.Spacing());
            bar.points = shape;
            StoreFlightBar(*transaction, floor, bar, ids);
        }
    }

    const std::wstring distributionName = BarName(name, L"分布筋", distributionBar.Spacing());
    // Without figures one entity takes the positions of both layers; with them the layout is
    // handed over whole, its points in the plain flight already offset to the other side of the
    // bars.
    if (section.figures.empty()) {
        CATLT_FB_GangJin distribution(ownerId);
        distribution.spec = distributionBar;
        distribution.name = distributionName;
        distribution.positions = layout.distributionPositions;
        StoreFlightBar(*transaction, floor, distribution, ids);
        return;
    }
    StoreFigureDistributionBars(*transaction, floor, ownerId, distributionBar, distributionName,
                                section.figures, layout, ids);
}

} // namespace mirvale
