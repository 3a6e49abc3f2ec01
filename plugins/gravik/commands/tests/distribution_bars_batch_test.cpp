// 批量布置分布筋 over picked slabs: the top bars on every edge of a 6000 square give four
// distribution groups under them and two temperature groups, carrying the slab's number and no
// more of the slab (the thickness stays the layout's); a second run replaces the first set; a
// narrow slab gets no temperature bars; groups of other slabs stay.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/distribution_bars_batch.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

class DistributionBatch : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ModuleSlabFloorSettings().erase(SlabHost::kFloor);
    }
    std::uint64_t Slab(double x0, double w, double h) {
        const sys::Point2d points[4] = {{x0, 0}, {x0 + w, 0}, {x0 + w, h}, {x0, h}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetNumber(L"B3#");
        slab->SetThickness(120);
        return host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    // One top-bar group across the middle of each edge, from 300 outside to `in` inside.
    void TopBars(double x0, double w, double h, double in) {
        const double cx = x0 + w / 2, cy = h / 2;
        const sys::Point2d bars[4][2] = {{{cx, -300}, {cx, in}},
                                         {{x0 + w + 300, cy}, {x0 + w - in, cy}},
                                         {{cx, h + 300}, {cx, h - in}},
                                         {{x0 - 300, cy}, {x0 + in, cy}}};
        for (const auto& b : bars) {
            const sys::Point2d across = (b[1] - b[0]).Normalized().Perpendicular();
            auto group = std::make_unique<ZGJSteel>(3, L"C10@200", b[0], b[1], b[0] - across * 100,
                                                    b[0] + across * 100, 0.5f);
            host.database.Put(std::move(group), SlabHost::kFloor);
        }
    }
    std::vector<ZSteel*> Groups(int kind) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities) {
            sys::HandledObject* o = host.database.GetObject(id);
            if (o != nullptr && !o->IsErased() && o->IsKindOfName("ZFBJSteel") && static_cast<ZSteel*>(o)->kind == kind)
                groups.push_back(static_cast<ZSteel*>(o));
        }
        return groups;
    }
    SlabHost host;
};

TEST_F(DistributionBatch, TopBarsOnEveryEdgeGiveFourDistributionAndTwoTemperatureGroupsOnce) {
    ModuleSlabRebarPageData().Distribution = L"C6@250";
    ModuleSlabRebarPageData().Temperature = L"C8@200";
    ModuleSlabProjectSettings().DistributionBarLap = L"150";
    // The floor's 板厚 differs from the slab's 120: a new group takes the slab's number only and
    // keeps the thickness its layout gives it, the floor's.
    ModuleSlabFloorSettings()[SlabHost::kFloor].Thickness = 180;
    const std::uint64_t slab = Slab(0, 6000, 6000);
    TopBars(0, 6000, 6000, 1200);
    for (int run = 0; run < 2; ++run) {
        host.editor.selections.push_back({slab});
        PlaceDistributionBarsBatch();
        const std::vector<ZSteel*> distribution = Groups(4), temperature = Groups(5);
        ASSERT_EQ(distribution.size(), 4u) << "run " << run;
        ASSERT_EQ(temperature.size(), 2u) << "run " << run;
        for (ZSteel* g : distribution) {
            EXPECT_NEAR((g->barEnd - g->barStart).Length(), 6000 - 2 * 1050, 1e-6) << "run " << run;
            EXPECT_EQ(g->spacing, 250);
            EXPECT_EQ(g->number, L"B3#");
            EXPECT_EQ(g->leftThickness, 180);
            EXPECT_EQ(g->rightThickness, 180);
        }
        for (ZSteel* g : temperature) {
            EXPECT_EQ(g->spacing, 200);
            EXPECT_EQ(g->number, L"B3#");
            EXPECT_EQ(g->leftThickness, 180);
        }
    }
    EXPECT_EQ(host.database.commits, 2) << "one transaction per selection";
    EXPECT_EQ(host.editor.prompts.back(), L"选取板");
}

TEST_F(DistributionBatch, ANarrowSlabGetsNoTemperatureBarsAndOtherSlabsKeepTheirs) {
    ModuleSlabRebarPageData().Temperature = L"C8@200";
    const std::uint64_t wide = Slab(0, 6000, 6000), narrow = Slab(7000, 3500, 6000);
    TopBars(0, 6000, 6000, 1200);
    host.editor.selections.push_back({wide});
    PlaceDistributionBarsBatch();
    TopBars(7000, 3500, 6000, 1000);
    host.editor.selections.push_back({narrow});
    PlaceDistributionBarsBatch();
    EXPECT_EQ(Groups(4).size(), 8u) << "the wide slab's four stay";
    EXPECT_EQ(Groups(5).size(), 2u) << "only the wide slab has temperature bars";
}

} // namespace
} // namespace gravik
