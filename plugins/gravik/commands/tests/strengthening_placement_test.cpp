// 布置加强筋: the text decides a strip 50 wide or a hidden beam with its width and stirrup spec; a
// text of neither form is refused and creates nothing; the line is ordered and moved to the right
// of its direction by half the width; the ends anchor, and stop short before a narrow support
// with a slab behind it, bending off the rest.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/strengthening_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/placement/strengthening_text.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {
namespace {

using testing::SlabHost;

class StubBeam final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor Desc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> outline;
    const sys::ClassDescriptor* GetClassDesc() const override { return &Desc; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline);
        return true;
    }
};

class Strengthening : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
    }
    static std::vector<ZSteel*> Groups(SlabHost& h) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : h.Floor().entities)
            if (sys::HandledObject* o = h.database.GetObject(id); o != nullptr && o->IsKindOfName("ZJQJSteel"))
                groups.push_back(static_cast<ZSteel*>(o));
        return groups;
    }
    static void AddSlab(SlabHost& h, double x0, double x1, const wchar_t* number) {
        const sys::Point2d points[4] = {{x0, 0}, {x1, 0}, {x1, 4000}, {x0, 4000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetNumber(number);
        h.database.Put(std::move(slab), SlabHost::kFloor);
    }
    SlabHost host;
};

TEST_F(Strengthening, TheTextDecidesAStripOrAHiddenBeam) {
    const struct {
        const wchar_t* text;
        int kind;
        int width;
        int count;
        int spacing; // of the group's notation: none for a strip
    } cases[] = {
        {L"2C14", 6, 50, 2, 0},
        {L"200,C6@200,4C16", 7, 200, 4, 200},
        {L"1200,C8-150,6C20", 7, 1200, 6, 150},
    };
    for (const auto& c : cases) {
        SlabHost fresh;
        AddSlab(fresh, 0, 6000, L"B3");
        ModuleSlabRebarPageData().Strengthening = c.text;
        fresh.editor.Pick(1000, 2000);
        fresh.editor.Pick(5000, 2000);
        StrengtheningPlacement();
        const std::vector<ZSteel*> groups = Groups(fresh);
        ASSERT_EQ(groups.size(), 1u) << c.text;
        const ZSteel& g = *groups[0];
        EXPECT_EQ(g.kind, c.kind) << c.text;
        EXPECT_EQ(g.beamWidth, c.width) << c.text;
        EXPECT_EQ(g.barCount, c.count) << c.text;
        EXPECT_EQ(g.beamBars.count, c.count) << c.text;
        EXPECT_EQ(g.spacing, c.spacing) << c.text;
        EXPECT_EQ(g.number, L"B3");
        // The line moved to the right of its direction by half the width; the bars run past
        // both ends by the same anchorage when no support is found.
        EXPECT_NEAR(g.lastStart.y, 2000 - c.width / 2.0, 1e-6) << c.text;
        EXPECT_NEAR(g.lastStart.x, 1000, 1e-6);
        EXPECT_NEAR(g.lastEnd.x, 5000, 1e-6);
        EXPECT_GT(1000 - g.firstStart.x, 0) << c.text;
        EXPECT_NEAR(1000 - g.firstStart.x, g.firstEnd.x - 5000, 1e-6) << c.text;
        EXPECT_TRUE(g.leftEnd.empty() && g.rightEnd.empty()) << "no end texts without a short support";
        EXPECT_EQ(fresh.database.commits, 1);
    }
}

TEST_F(Strengthening, AnyOtherTextIsRefusedAndNothingIsPicked) {
    for (const wchar_t* text : {L"C14", L"2C", L"20,C6@200,4C16", L""}) {
        SlabHost fresh;
        ModuleSlabRebarPageData().Strengthening = text;
        fresh.editor.Pick(1000, 2000);
        fresh.editor.Pick(5000, 2000);
        StrengtheningPlacement();
        EXPECT_TRUE(Groups(fresh).empty()) << text;
        ASSERT_FALSE(fresh.app.prompts.empty()) << text;
        EXPECT_EQ(fresh.app.prompts.back(), kStrengtheningTextRefused) << text;
        EXPECT_TRUE(fresh.editor.prompts.empty()) << text;
        EXPECT_EQ(fresh.database.commits, 0);
    }
}

TEST_F(Strengthening, ALinePickedBackwardsGivesTheSameGroup) {
    ModuleSlabRebarPageData().Strengthening = L"200,C6@200,4C16";
    host.editor.Pick(5000, 2000);
    host.editor.Pick(1000, 2000);
    host.editor.Pick(1000, 2000);
    host.editor.Pick(5000, 2000);
    StrengtheningPlacement();
    const std::vector<ZSteel*> groups = Groups(host);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0]->IsEqual(groups[1]));
    EXPECT_EQ(host.database.commits, 2) << "one transaction a line";
}

TEST_F(Strengthening, ANarrowSupportWithASlabBehindStopsTheBarsShortAndBendsOffTheRest) {
    const struct {
        const wchar_t* anchorage;
        bool slabBehind;
        double start;         // where the bars start
        const wchar_t* bend;  // the start's end text
    } cases[] = {
        {L"400", true, 1000 - 125, L"275"},
        {L"160", true, 1000 - 125, L"100"},
        {L"400", false, 1000 - 400, L""},
    };
    for (const auto& c : cases) {
        SlabHost fresh;
        ModuleSlabProjectSettings().StrengtheningAnchorage = c.anchorage;
        ModuleSlabRebarPageData().Strengthening = L"2C14";
        AddSlab(fresh, 1000, 6000, L"B1");
        if (c.slabBehind) AddSlab(fresh, -3000, 850, L"B0");
        auto beam = std::make_unique<StubBeam>(); // 150 wide along Y under the line's start
        beam->outline = {sys::PolyVertex(850, -500), sys::PolyVertex(1000, -500), sys::PolyVertex(1000, 4500),
                         sys::PolyVertex(850, 4500)};
        fresh.database.Put(std::move(beam), SlabHost::kFloor);
        fresh.editor.Pick(1000, 2000);
        fresh.editor.Pick(5000, 2000);
        StrengtheningPlacement();
        const std::vector<ZSteel*> groups = Groups(fresh);
        ASSERT_EQ(groups.size(), 1u);
        const ZSteel& g = *groups[0];
        EXPECT_NEAR(g.firstStart.x, c.start, 1e-6) << c.anchorage << c.slabBehind;
        EXPECT_EQ(g.leftEnd, c.bend) << c.anchorage << c.slabBehind;
        EXPECT_TRUE(g.rightEnd.empty());
        EXPECT_EQ(g.number, L"B1");
    }
}

} // namespace
} // namespace gravik
