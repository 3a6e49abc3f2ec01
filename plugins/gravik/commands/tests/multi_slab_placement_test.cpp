// 多选布置: two slabs within 12 m get bottom bars through both in one group and one group per slab
// the other way, none over the gap; beyond 12 m, or one slab alone, each slab is placed by itself.
// Top bars placed twice over the same slabs leave one set.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/multi_slab_placement.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

struct Placed {
    std::vector<double> alongX; // lengths of the groups whose bars run along X
    std::vector<double> alongY;
    int commits = 0;
};

// Slabs 5800 (or the width given) × 4000 side by side, 200 apart, all selected at once.
Placed PlaceSideBySide(int count, double width) {
    SlabHost host;
    ModuleSlabRebarChoices() = SlabRebarChoices{};
    ModuleSlabRebarPageData() = SlabRebarPageData{};
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < count; ++i) {
        const double x = i * (width + 200);
        const sys::Point2d points[4] = {{x, 0}, {x + width, 0}, {x + width, 4000}, {x, 4000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetThickness(120);
        ids.push_back(host.database.Put(std::move(slab), SlabHost::kFloor));
    }
    host.editor.selections.push_back(ids);
    MultiPickPlacement();
    Placed placed;
    for (std::uint64_t id : host.Floor().entities) {
        const sys::HandledObject* o = host.database.GetObject(id);
        if (o == nullptr || !o->IsKindOfName("ZDJSteel")) continue;
        const auto* g = static_cast<const ZSteel*>(o);
        const sys::Point2d run = g->firstEnd - g->firstStart;
        (std::fabs(run.x) > std::fabs(run.y) ? placed.alongX : placed.alongY).push_back(run.Length());
    }
    std::sort(placed.alongX.begin(), placed.alongX.end());
    placed.commits = host.database.commits;
    return placed;
}

TEST(MultiSlabPlacement, TwoSlabsWithinTwelveMetresGetThroughBottomBars) {
    const Placed placed = PlaceSideBySide(2, 5800);
    ASSERT_EQ(placed.alongX.size(), 1u) << "one group through both slabs";
    // From 0 to 11800 over the gap, less what the group's own end rule takes without supports
    // (25 a side).
    EXPECT_NEAR(placed.alongX[0], 11800 - 2 * 25, 1e-6);
    EXPECT_EQ(placed.alongY.size(), 2u) << "one group per slab, none over the gap";
    EXPECT_EQ(placed.commits, 1);
}

TEST(MultiSlabPlacement, BeyondTwelveMetresOrAloneEachSlabIsPlacedByItself) {
    for (const auto& [count, width] : {std::pair{2, 6000.0}, std::pair{1, 5800.0}}) {
        const Placed placed = PlaceSideBySide(count, width);
        EXPECT_EQ(placed.alongX.size(), static_cast<std::size_t>(count)) << count << " " << width;
        EXPECT_EQ(placed.alongY.size(), static_cast<std::size_t>(count)) << count << " " << width;
        for (double l : placed.alongX) EXPECT_LE(l, width + 1e-6);
    }
}

TEST(MultiSlabPlacement, TopBarsPlacedTwiceOverTheSameSlabsLeaveOneSet) {
    SlabHost host;
    ModuleSlabRebarChoices() = SlabRebarChoices{};
    ModuleSlabRebarPageData() = SlabRebarPageData{};
    ModuleSlabRebarPageData().TopBars = true;
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 2; ++i) {
        const double x = i * 6000.0;
        const sys::Point2d points[4] = {{x, 0}, {x + 5800, 0}, {x + 5800, 4000}, {x, 4000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetThickness(120);
        ids.push_back(host.database.Put(std::move(slab), SlabHost::kFloor));
    }
    const auto topGroups = [&] {
        int n = 0;
        for (std::uint64_t id : host.Floor().entities) {
            const sys::HandledObject* o = host.database.GetObject(id);
            if (o != nullptr && !o->IsErased() && o->IsKindOfName("ZMJSteel")) ++n;
        }
        return n;
    };
    host.editor.selections.push_back(ids);
    MultiPickPlacement();
    const int once = topGroups();
    // Through both slabs along X (the pair 0..11800) and one group per slab along Y.
    EXPECT_EQ(once, 3);
    host.editor.selections.push_back(ids);
    MultiPickPlacement();
    EXPECT_EQ(topGroups(), once) << "the first set is replaced, not doubled";
}

} // namespace
} // namespace gravik
