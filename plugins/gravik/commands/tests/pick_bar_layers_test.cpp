// 拾取图层,应用配筋: the bottom-bar and support top-bar layers picked item by item, each hidden
// at once; at most 10 a pass; every layer shown again afterwards, even when both passes are
// cancelled at once.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/pick_bar_lines.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"

namespace gravik {
namespace {

using testing::SlabHost;

std::unique_ptr<sys::CadEntity> TextOn(const std::wstring& layer) {
    auto text = std::make_unique<sys::CadText>(L"C8@200", -1, sys::Point2d(0, 0), 300, 0, 1, 0);
    text->SetLayerName(layer);
    return text;
}

TEST(PickBarLayers, EachPassListsThePickedLayersAndHidesThem) {
    SlabHost host;
    ModuleSlabRebarChoices().topBarLayers = {L"old"};
    host.editor.drawingItems.push_back(TextOn(L"底筋"));
    host.editor.drawingItems.push_back(TextOn(L"底筋标注"));
    // A line is refused by the filter: it ends the first pass.
    host.editor.drawingItems.push_back(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)));
    PickBarLayers();
    EXPECT_EQ(ModuleSlabRebarChoices().bottomBarLayers, (std::vector<std::wstring>{L"底筋", L"底筋标注"}));
    EXPECT_TRUE(ModuleSlabRebarChoices().topBarLayers.empty()) << "emptied, and the second pass picked nothing";
    EXPECT_EQ(host.editor.hiddenLayers, (std::vector<std::wstring>{L"底筋", L"底筋标注", L""}));
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"?拾取底筋图层", L"?拾取盖筋图层"}));

    // Twelve items on the second pass: ten are taken.
    SlabHost again;
    for (int i = 0; i < 12; ++i) again.editor.drawingItems.push_back(TextOn(L"L" + std::to_wstring(i)));
    again.editor.drawingItems.push_front(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)));
    PickBarLayers();
    EXPECT_TRUE(ModuleSlabRebarChoices().bottomBarLayers.empty());
    EXPECT_EQ(ModuleSlabRebarChoices().topBarLayers.size(), 10u);
    EXPECT_EQ(again.editor.hiddenLayers.back(), L"");
    ModuleSlabRebarChoices() = SlabRebarChoices{};
}

} // namespace
} // namespace gravik
