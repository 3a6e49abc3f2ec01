// 量取布置分布筋: points measured along the top-bar zones of a 6000 square give the distribution
// groups of the table of point counts, lapped into the neighbouring zones, and temperature bars
// over the middle when both directions are long enough; every group takes the number of the slab
// under the first; askew points of the second direction are squared to the first.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/measured_distribution_bars.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

class MeasuredDistribution : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
    }
    void Slab() {
        const sys::Point2d points[4] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetNumber(L"B7#");
        host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    // The first direction along X at y 3000, the second along Y at x 3000 (x shifted by askew).
    void Points(const std::vector<double>& xs, const std::vector<double>& ys, double askew = 0) {
        for (double x : xs) host.editor.Pick(x, 3000);
        if (xs.size() < 4) host.editor.End();
        for (std::size_t i = 0; i < ys.size(); ++i) host.editor.Pick(3000 + (i % 2 == 0 ? askew : -askew), ys[i]);
        if (ys.size() < 4) host.editor.End();
    }
    std::vector<ZSteel*> Groups(int kind) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities) {
            sys::HandledObject* o = host.database.GetObject(id);
            if (o != nullptr && o->IsKindOfName("ZFBJSteel") && static_cast<ZSteel*>(o)->kind == kind)
                groups.push_back(static_cast<ZSteel*>(o));
        }
        return groups;
    }
    SlabHost host;
};

double BarLength(const ZSteel& g) { return (g.barEnd - g.barStart).Length(); }
bool AlongY(const ZSteel& g) { return std::fabs(g.barEnd.x - g.barStart.x) < 1e-6; }

TEST_F(MeasuredDistribution, ThePointCountsGiveTheirGroups) {
    struct Case {
        std::vector<double> xs, ys;
        std::size_t groups;
        double length;  // of the first group's bars
        bool alongY;    // the first group's bars run along the second direction
        double acrossFrom, acrossTo; // the first group's range, along the other direction
    } cases[] = {
        // 2 + 2: bars between the two B points, lapped 150 at both ends, across A[0] .. A[1].
        {{0, 1200}, {0, 6000}, 1, 6300, true, 0, 1200},
        // 4 + 2: bars between A[1] and A[2] plus the laps, across B[0] .. B[1].
        {{0, 1200, 4800, 6000}, {0, 1200}, 1, 3900, false, 0, 1200},
        // 4 + 4: four groups, the first between B[1] and B[2] across A[0] .. A[1].
        {{0, 1200, 4800, 6000}, {0, 1200, 4800, 6000}, 4, 3900, true, 0, 1200},
        // 2 + 3 names no zone of the first direction: nothing.
        {{0, 1200}, {0, 1200, 4800}, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.xs.size() << " + " << c.ys.size());
        host.editor.script.clear();
        host.Floor().entities.clear();
        ModuleSlabRebarPageData().Temperature = L""; // no temperature bars here
        Points(c.xs, c.ys);
        PlaceDistributionBarsMeasured();
        const std::vector<ZSteel*> groups = Groups(4);
        ASSERT_EQ(groups.size(), c.groups);
        if (groups.empty()) continue;
        const ZSteel& g = *groups.front();
        EXPECT_NEAR(BarLength(g), c.length, 1e-6);
        EXPECT_EQ(AlongY(g), c.alongY);
        const double across = c.alongY ? g.barStart.x : g.barStart.y;
        EXPECT_GT(across, c.acrossFrom);
        EXPECT_LT(across, c.acrossTo);
    }
}

TEST_F(MeasuredDistribution, FourAndFourPointsAddTemperatureBarsOnlyWhenLongEnough) {
    ModuleSlabRebarPageData().Temperature = L"C8@200";
    Slab();
    // The second direction picked askew: squared to the first before use.
    Points({0, 1200, 4800, 6000}, {0, 1200, 4800, 6000}, 40);
    PlaceDistributionBarsMeasured();
    const std::vector<ZSteel*> distribution = Groups(4), temperature = Groups(5);
    ASSERT_EQ(distribution.size(), 4u);
    ASSERT_EQ(temperature.size(), 2u);
    for (const ZSteel* g : distribution) {
        EXPECT_NEAR(BarLength(*g), 3600 + 2 * 150, 1e-6);
        EXPECT_EQ(g->number, L"B7#");
    }
    for (const ZSteel* g : temperature) {
        EXPECT_NEAR(BarLength(*g), 3600 + 2 * 300, 1e-6) << "lapped 300 into the top-bar zones";
        EXPECT_EQ(g->number, L"B7#");
    }
    EXPECT_TRUE(AlongY(*distribution[0]));
    EXPECT_NEAR(distribution[0]->barStart.x, distribution[0]->barEnd.x, 1e-6) << "square to the first direction";
    EXPECT_EQ(host.database.commits, 1);

    host.Floor().entities.clear();
    ModuleSlabProjectSettings().TemperatureBarFrom = 6001;
    Points({0, 1200, 4800, 6000}, {0, 1200, 4800, 6000});
    PlaceDistributionBarsMeasured();
    EXPECT_EQ(Groups(4).size(), 4u);
    EXPECT_TRUE(Groups(5).empty());
}

TEST_F(MeasuredDistribution, PromptsAndTheEndOfTheCommand) {
    // Outside every slab the groups have no number; one point in a direction ends the command.
    Points({0, 1200}, {0, 6000});
    host.editor.Pick(0, 0);
    host.editor.End();
    PlaceDistributionBarsMeasured();
    const std::vector<ZSteel*> groups = Groups(4);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front()->number, L"");
    EXPECT_EQ(host.database.commits, 1);
    const std::vector<std::wstring> expected = {L"拾取盖筋第1个方向，第1点", L"拾取盖筋第1个方向，第2点",
                                                L"拾取盖筋第1个方向，第3点", L"拾取盖筋第2个方向，第1点",
                                                L"拾取盖筋第2个方向，第2点", L"拾取盖筋第2个方向，第3点",
                                                L"拾取盖筋第1个方向，第1点", L"拾取盖筋第1个方向，第2点"};
    EXPECT_EQ(host.editor.prompts, expected);
    EXPECT_EQ(host.app.prompts.front(), L"?拾取盖筋第1个方向，第1点");
}

// Only picks are direction points: the first typed text, coordinates too, ends the direction's
// points as a right click does, and nothing is said. The first direction, two points picked,
// ends at the typed "1200,6000", and the second is asked for; its cancel makes no group.
TEST_F(MeasuredDistribution, ATypedTextEndsTheDirectionsPoints) {
    ModuleSlabRebarPageData().Temperature = L"";
    host.editor.Pick(0, 3000);
    host.editor.Pick(1200, 3000);
    host.editor.Type(L"1200,6000");
    host.editor.End();
    PlaceDistributionBarsMeasured();
    EXPECT_TRUE(Groups(4).empty());
    const std::vector<std::wstring> expected = {L"拾取盖筋第1个方向，第1点", L"拾取盖筋第1个方向，第2点",
                                                L"拾取盖筋第1个方向，第3点", L"拾取盖筋第2个方向，第1点"};
    EXPECT_EQ(host.editor.prompts, expected) << "the typed text ended the first direction";
    for (const std::wstring& said : host.app.prompts) EXPECT_EQ(said.find(L"不是坐标"), std::wstring::npos) << said;
}

} // namespace
} // namespace gravik
