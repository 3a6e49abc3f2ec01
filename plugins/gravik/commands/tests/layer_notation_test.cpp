// 拾取图层,应用配筋 at placement: with no bottom-bar layer picked the floor's rebar table row of the
// slab's thickness gives both notations; with layers picked the texts and bar lines of those layers
// inside the slab decide (a text repeated across the other way counts once; texts outside the slab
// or on other layers do not); 面筋 reads the top-bar layers; 单选布置 places with what was read.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/layer_notation.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/cad_entity_table.h"

namespace gravik {
namespace {

using testing::SlabHost;

// The floor's imported drawing: its items in order, hidden ones as null, no offset.
class Drawing final : public sys::CadEntityTable {
public:
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    std::int32_t Count() override { return static_cast<std::int32_t>(items.size()); }
    sys::CadEntity* At(std::int32_t n) override { return items[static_cast<std::size_t>(n)].get(); }
    sys::Matrix44* Offset(sys::Matrix44* out) override {
        *out = sys::Matrix44();
        return out;
    }
    void Text(const wchar_t* content, double x, double y, double rotation, const wchar_t* layer) {
        auto text = std::make_unique<sys::CadText>(content, -1, sys::Point2d(x, y), 300, rotation, 1, 0);
        text->SetLayerName(layer);
        items.push_back(std::move(text));
    }
};

class LayerNotation : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        host.database.drawing = &drawing;
        ModuleSlabRebarPageData().Bottom = L"C8@200";
        const sys::Point2d points[4] = {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetThickness(120);
        slabId = host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarOptions() = SlabRebarOptions{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabFloorSettings().clear();
    }
    const Gravik& Slab() { return *static_cast<const Gravik*>(host.database.GetObject(slabId)); }
    void Apply() { ApplyLayerNotation(Slab().Outline(), Slab()); }
    static std::wstring Box(const wchar_t* text) { return NotationBoxText(text); }

    SlabHost host;
    Drawing drawing;
    std::uint64_t slabId = 0;
};

TEST_F(LayerNotation, WithoutBottomBarLayersTheTableRowOfTheThicknessGivesBoth) {
    ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows = {{L"B1", L"C12@100"}, {L"H=120", L"C10@150,C12@200"}};
    Apply();
    EXPECT_EQ(ModuleSlabRebarChoices().xNotation, Box(L"C10@150"));
    EXPECT_EQ(ModuleSlabRebarChoices().yNotation, Box(L"C12@200"));

    ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows = {{L"H=100", L"C10@150"}};
    Apply();
    EXPECT_EQ(ModuleSlabRebarChoices().xNotation, Box(L"C8@200")) << "no row: the 底筋 box";
    EXPECT_EQ(ModuleSlabRebarChoices().yNotation, Box(L"C8@200"));
}

TEST_F(LayerNotation, TheTextsOfThePickedLayersInsideTheSlabDecide) {
    ModuleSlabRebarChoices().bottomBarLayers = {L"底筋"};
    ModuleSlabRebarChoices().topBarLayers = {L"面筋"};
    drawing.Text(L"c10@100", 1500, 1000, 0, L"底筋");
    drawing.Text(L"C10@100", 1500, 1200, M_PI, L"底筋");       // the same text the other way: once
    drawing.items.push_back(nullptr);                           // a hidden item
    drawing.Text(L"C14@100", 5000, 1000, M_PI / 2, L"底筋");    // outside the slab
    drawing.Text(L"C16@100", 1000, 2000, M_PI / 2, L"其它");    // another layer
    drawing.Text(L"C12@150", 1000, 2000, M_PI / 2, L"底筋");
    drawing.Text(L"C6@300", 1000, 2500, 0, L"面筋");
    Apply();
    EXPECT_EQ(ModuleSlabRebarChoices().xNotation, Box(L"C10@100"));
    EXPECT_EQ(ModuleSlabRebarChoices().yNotation, Box(L"C12@150"));

    // 面筋 reads the top-bar layers: one spacing text and no bar line gives both.
    ModuleSlabRebarPageData().TopBars = true;
    Apply();
    EXPECT_EQ(ModuleSlabRebarChoices().xNotation, Box(L"C6@300"));
    EXPECT_EQ(ModuleSlabRebarChoices().yNotation, Box(L"C6@300"));
}

TEST_F(LayerNotation, SinglePickPlacementPlacesWithTheNotationsRead) {
    ModuleSlabRebarOptions().applyLayers = true;
    ModuleSlabRebarChoices().bottomBarLayers = {L"底筋"};
    const sys::PolyVertex line[2] = {sys::PolyVertex(200, 3000), sys::PolyVertex(2800, 3000)};
    auto polyline = std::make_unique<sys::CadPolyline>(line, 2, false, 0.0f);
    polyline->SetLayerName(L"底筋");
    drawing.items.push_back(std::move(polyline));
    drawing.Text(L"C10@100", 1500, 3100, 0, L"底筋"); // along the line: the bars along X
    host.editor.entityPicks.push_back({sys::Point3d(1500, 200, 0), slabId});
    SinglePickPlacement();
    std::vector<ZSteel*> groups;
    for (std::uint64_t id : host.Floor().entities)
        if (auto* o = host.database.GetObject(id); o != nullptr && o->IsKindOfName("ZDJSteel"))
            groups.push_back(static_cast<ZSteel*>(o));
    ASSERT_EQ(groups.size(), 2u);
    for (const ZSteel* g : groups) {
        const sys::Point2d d = g->barEnd - g->barStart;
        EXPECT_EQ(g->spacing, std::fabs(d.x) > std::fabs(d.y) ? 100 : 200) << d.x << "," << d.y;
    }
}

} // namespace
} // namespace gravik
