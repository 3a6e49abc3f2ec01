// The slab layout panel's chair button: the selection the command asks for is named once on the
// prompt line before the start, by 满布 as the box shows it at the click, and the hint after.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/layout_chairs.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/forms/ban_form.h"
#include "plugins/gravik/settings/slab_layout_settings.h"

namespace gravik {
namespace {

using testing::SlabHost;

TEST(SlabLayoutPanel, TheChairButtonNamesTheSelectionOnceBeforeTheStart) {
    for (const bool full : {true, false}) {
        SlabHost host;
        ModuleSlabLayoutSettings() = SlabLayoutSettings{};
        ModuleSlabLayoutSettings().fullLayout = full;
        BanForm panel(false);
        panel.ShowModeless(nullptr);
        ASSERT_NE(panel.Hwnd(), nullptr);
        // The box shows 满布 as the settings held it; the settings then say otherwise, and the
        // click goes by the box.
        ModuleSlabLayoutSettings().fullLayout = !full;
        host.app.prompts.clear();
        ZButtonBan* button = panel.Button(L"计算马凳");
        ASSERT_NE(button, nullptr);
        button->OnCommand(0, BN_CLICKED);
        ASSERT_EQ(host.document.started.size(), 1u) << full;
        EXPECT_EQ(host.document.started[0], &LayoutChairs) << full;
        EXPECT_EQ(host.app.prompts,
                  (std::vector<std::wstring>{full ? L"?选取板模型" : L"?选取板模型、盖筋、温度筋",
                                             L"面筋如果不是通长并且没有温度筋，就不要勾选满布。"}))
            << full;
    }
    ModuleSlabLayoutSettings() = SlabLayoutSettings{};
}

} // namespace
} // namespace gravik
