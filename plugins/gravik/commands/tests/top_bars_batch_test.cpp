// 逐个布置 / 批量布置 of support top bars from drawn lines: two slabs 200 apart over a middle beam
// and an edge beam; the end type of a line from where its ends lie; a middle-support line with
// its number and spec beside it becomes one group along the support between the slab corners;
// an edge line reaches across the edge beam and hooks by its ends; a second line over the same
// place is a duplicate, a second run replaces the first; texts too far off or across the line
// are not its own; slabs of another layer are ignored; measure mode with 连续.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/commands/top_bars_batch.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {
namespace {

using testing::SlabHost;

class TopBarsBatchStubBeam final : public sys::Entity {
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

constexpr const wchar_t* kLayer = L"盖筋";

std::unique_ptr<sys::CadEntity> BatchLine(double x0, double y0, double x1, double y1, const wchar_t* layer = kLayer) {
    const sys::PolyVertex v[2] = {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y1)};
    auto line = std::make_unique<sys::CadPolyline>(v, 2, false, 0.0f);
    line->SetLayerName(layer);
    return line;
}

std::unique_ptr<sys::CadEntity> TopBarsBatchText(const wchar_t* content, double x, double y, double rotation = 0) {
    auto text = std::make_unique<sys::CadText>(content, -1, sys::Point2d(x, y), 300, rotation, 1, 0);
    text->SetLayerName(kLayer);
    return text;
}

class TopBarsBatch : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        ModuleSlabRebarChoices().topBarLayers = {kLayer};
        ModuleSlabRebarPageData().SupportTop = L"C10@200";
        // Slab A 0..6000 and slab B 6200..12200, 6000 deep, a 200 beam between and a 250 edge beam
        // left of A.
        Slab(0, 6000, 120);
        Slab(6200, 12200, 150);
        Beam(6000, 6200);
        Beam(-250, 0);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarOptions() = SlabRebarOptions{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
    }
    void Slab(double x0, double x1, std::int32_t thickness, std::int64_t layer = 0) {
        const sys::Point2d points[4] = {{x0, 0}, {x1, 0}, {x1, 6000}, {x0, 6000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetThickness(thickness);
        slab->SetLayer(layer);
        host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    void Beam(double x0, double x1) {
        auto beam = std::make_unique<TopBarsBatchStubBeam>();
        beam->outline = {sys::PolyVertex(x0, -500), sys::PolyVertex(x1, -500), sys::PolyVertex(x1, 6500),
                         sys::PolyVertex(x0, 6500)};
        host.database.Put(std::move(beam), SlabHost::kFloor);
    }
    template <typename... Items>
    void Drawing(Items... items) {
        std::vector<std::unique_ptr<sys::CadEntity>> pick;
        (pick.push_back(std::move(items)), ...);
        host.editor.drawingPicks.push_back(std::move(pick));
    }
    std::vector<ZSteel*> Groups() {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities) {
            sys::HandledObject* o = host.database.GetObject(id);
            if (o != nullptr && !o->IsErased() && o->IsKindOfName("ZGJSteel")) groups.push_back(static_cast<ZSteel*>(o));
        }
        return groups;
    }
    SlabHost host;
};

TEST_F(TopBarsBatch, TheEndTypeFollowsWhereTheLineEnds) {
    sys::Database& db = host.database;
    const TopBarSlabs slabs = CollectTopBarSlabs(db, *static_cast<sys::BlockTable*>(db.GetObject(SlabHost::kFloor)), 0);
    ASSERT_EQ(slabs.outlines.size(), 2u);
    EXPECT_EQ(slabs.thicknesses, (std::vector<std::int32_t>{120, 150}));
    struct Case {
        sys::Point2d h, m;
        TopBarEndType type;
        int startSlab, endSlab;
    } cases[] = {
        {{5000, 3000}, {7200, 3000}, 2, 0, 1},     // across the middle beam
        {{50, 3000}, {7200, 3000}, 21, 0, 1},      // the start within 100 of A's outer edge
        {{5000, 3000}, {12150, 3000}, 22, 0, 1},   // the end within 100 of B's outer edge
        {{1500, 3000}, {-400, 3000}, 1, 0, -1},    // from A across the edge beam
        {{-400, 3000}, {1500, 3000}, 3, -1, 0},
        {{-400, 3000}, {-100, 3000}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        int a = 7, b = 7;
        EXPECT_EQ(LineEndType(slabs.outlines, c.h, c.m, a, b), c.type) << c.h.x << " → " << c.m.x;
        EXPECT_EQ(a, c.startSlab);
        EXPECT_EQ(b, c.endSlab);
    }
}

TEST_F(TopBarsBatch, AMiddleSupportLineGivesOneGroupAlongTheSupportWithItsTexts) {
    Drawing(BatchLine(5000, 3000, 7200, 3000),
            TopBarsBatchText(L"900", 5500, 3150),                        // the length each side
            TopBarsBatchText(L"C12@150", 6600, 3000 + 640),              // 640 off: the line's own
            TopBarsBatchText(L"1500", 6600, 3000 - 660),                 // 660 off: not the line's
            TopBarsBatchText(L"C14@100", 6100, 3100, std::numbers::pi / 2)); // across the line: not its own
    PlaceTopBarsBatch();
    const std::vector<ZSteel*> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    const ZSteel& g = *groups.front();
    EXPECT_EQ(g.kind, kSupportTopBars);
    EXPECT_EQ(g.spacing, 150) << "the spec written beside the line";
    EXPECT_NEAR(g.firstStart.x, 6000 - 900, 1e-6) << "900 from the support face";
    EXPECT_NEAR(g.firstEnd.x, 6200 + 900, 1e-6);
    // Laid along the support between the slab corners.
    EXPECT_NEAR(g.firstStart.y + g.lastStart.y, 6000, 1e-6);
    EXPECT_GT(g.lastStart.y - g.firstStart.y, 5500);
    EXPECT_EQ(g.leftEnd, L"H-30");
    EXPECT_EQ(g.rightEnd, L"H-30");
    EXPECT_EQ(g.leftThickness, 120);
    EXPECT_EQ(g.rightThickness, 150);
    ASSERT_EQ(g.supportMarks.size(), 1u);
    EXPECT_EQ(g.supportMarks[0], (SupportMark{900, 900}));
    EXPECT_EQ(g.number, L"1#");
    EXPECT_EQ(host.database.commits, 1);
    EXPECT_EQ(host.app.prompts.front(), L"?选取盖筋线、配筋与尺寸标注");
    EXPECT_EQ(host.editor.prompts.back(), L"选取盖筋线、配筋与尺寸标注") << "a second pass, cancelled";
}

TEST_F(TopBarsBatch, WithoutABarSpecTheLineStillGivesItsGroup) {
    // No spec in the 盖筋 box and none beside the line: the group is laid with the lengths read,
    // for its notation to be given later, as the manual placement does.
    ModuleSlabRebarPageData().SupportTop = L"";
    Drawing(BatchLine(5000, 3000, 7200, 3000), TopBarsBatchText(L"900", 5500, 3150));
    PlaceTopBarsBatch();
    const std::vector<ZSteel*> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    const ZSteel& g = *groups.front();
    EXPECT_EQ(g.spacing, 0);
    // 22G101 support top bar over a middle support, lengths to the support faces: 900 into each
    // slab + the 200 beam = 900 + 200 + 900 = 2000, from x = 5100 to x = 7100.
    EXPECT_NEAR(g.firstStart.x, 6000 - 900, 1e-6);
    EXPECT_NEAR(g.firstEnd.x, 6200 + 900, 1e-6);
    EXPECT_NEAR((g.firstEnd - g.firstStart).Length(), 2000, 1e-6);
    EXPECT_EQ(g.supportMarks[0], (SupportMark{900, 900}));
    EXPECT_EQ(g.number, L"1#");
}

TEST_F(TopBarsBatch, AnEdgeLineReachesAcrossTheEdgeBeamAndHooksByItsEnds) {
    // Drawn from the slab outwards; a drawn line runs left to right, so its start is the support end.
    Drawing(BatchLine(1500, 3000, -400, 3000));
    PlaceTopBarsBatch();
    const std::vector<ZSteel*> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    const ZSteel& g = *groups.front();
    // Across the 250 beam less the deduction of 50; into the slab the unmarked 500 from the edge.
    EXPECT_NEAR(g.firstStart.x, -200, 1e-6);
    EXPECT_NEAR(g.firstEnd.x, 500, 1e-6);
    EXPECT_EQ(g.leftEnd, L"15*d") << "the start at the support";
    EXPECT_EQ(g.rightEnd, L"H-30") << "the end lies in the slab";
    EXPECT_EQ(g.supportMarks[0], (SupportMark{0, 500}));
    EXPECT_EQ(g.rightThickness, 120);
}

TEST_F(TopBarsBatch, ALineOverTheSamePlaceIsADuplicateAndASecondRunReplacesTheFirst) {
    for (int run = 0; run < 2; ++run) {
        Drawing(BatchLine(5000, 3000, 7200, 3000), BatchLine(5000, 3500, 7200, 3500));
        PlaceTopBarsBatch();
        const std::vector<ZSteel*> groups = Groups();
        ASSERT_EQ(groups.size(), 1u) << "run " << run;
        EXPECT_EQ(groups.front()->number, L"1#");
    }
    EXPECT_EQ(host.database.commits, 2);
    // A line over the other support of A is no duplicate: numbered by its place in the pick.
    Drawing(BatchLine(5000, 3000, 7200, 3000), BatchLine(1500, 3000, -400, 3000));
    PlaceTopBarsBatch();
    std::vector<std::wstring> numbers;
    for (const ZSteel* g : Groups()) numbers.push_back(g->number);
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"1#", L"2#"}));
}

TEST_F(TopBarsBatch, SlabsOfAnotherLayerAndItemsOfOtherLayersAreIgnored) {
    host.Floor().entities.clear();
    Slab(0, 6000, 120, 5);
    Slab(6200, 12200, 150, 5);
    Beam(6000, 6200);
    Drawing(BatchLine(5000, 3000, 7200, 3000));
    PlaceTopBarsBatch();
    EXPECT_TRUE(Groups().empty());

    Slab(0, 6000, 120);
    Slab(6200, 12200, 150);
    Drawing(BatchLine(5000, 3000, 7200, 3000, L"其它"));
    PlaceTopBarsBatch();
    EXPECT_TRUE(Groups().empty()) << "a line on another layer is not picked";
}

TEST_F(TopBarsBatch, MeasureModeTakesTheRangeByHandAndContinuesWithCopies) {
    ModuleSlabRebarChoices().measureMode = true;
    ModuleSlabRebarOptions().continuous = true;
    Drawing(BatchLine(5000, 3000, 7200, 3000));
    host.editor.Pick(6100, 2000); // the range, picked backwards
    host.editor.Pick(6100, 1000);
    host.editor.Pick(0, 3000);    // 连续: along the first group's support
    host.editor.Pick(0, 4000);
    PlaceTopBarsBatch();
    const std::vector<ZSteel*> groups = Groups();
    ASSERT_EQ(groups.size(), 2u);
    const ZSteel& first = *groups[0];
    const ZSteel& copy = *groups[1];
    EXPECT_NEAR(first.firstStart.y + first.lastStart.y, 3000, 1e-6) << "the picked range 1000 .. 2000";
    EXPECT_NEAR(copy.firstStart.y + copy.lastStart.y, 7000, 1e-6) << "the second range 3000 .. 4000";
    EXPECT_NEAR(copy.firstStart.x, first.firstStart.x, 1e-6) << "projected onto the first group's support";
    EXPECT_NEAR((copy.firstEnd - copy.firstStart).Length(), (first.firstEnd - first.firstStart).Length(), 1e-6);
    EXPECT_EQ(copy.number, L"1#");
    EXPECT_EQ(copy.leftEnd, first.leftEnd);
    EXPECT_EQ(copy.supportMarks, first.supportMarks);
    EXPECT_EQ(host.database.commits, 2) << "the pass, then one for the copy";
    EXPECT_EQ(host.editor.prompts.back(), L"拾取布筋起点") << "the command ends after the continuation";
}

TEST_F(TopBarsBatch, WithoutTopBarLayersTheLayersArePickedFirst) {
    ModuleSlabRebarChoices().topBarLayers.clear();
    Drawing(BatchLine(5000, 3000, 7200, 3000));
    PlaceTopBarsBatch();
    ASSERT_GE(host.app.prompts.size(), 3u);
    EXPECT_EQ(host.app.prompts[0], L"?拾取底筋图层");
    EXPECT_EQ(host.app.prompts[1], L"?拾取盖筋图层");
    EXPECT_EQ(host.app.prompts[2], L"?选取盖筋线、配筋与尺寸标注");
    EXPECT_TRUE(Groups().empty()) << "no layer picked: the selection takes nothing and the command ends";
    EXPECT_EQ(host.database.begun, 0);
}

TEST(AnglesParallel, AnglesFoldToAHalfTurn) {
    EXPECT_TRUE(AnglesParallel(0.05, 3.1));
    EXPECT_FALSE(AnglesParallel(0.05, 1.6));
    EXPECT_TRUE(AnglesParallel(std::numbers::pi / 2, -std::numbers::pi / 2)) << "a line drawn downwards";
    EXPECT_TRUE(AnglesParallel(0, -std::numbers::pi));
    EXPECT_TRUE(AnglesParallel(6.25, 0.0));
}

} // namespace
} // namespace gravik
