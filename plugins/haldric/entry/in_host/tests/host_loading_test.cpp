// Haldric.kvx loaded by the host's own loader into AppF, which answers the formwork edition:
// its six classes filed under the module's name, the four buttons in 基础 (the two pile-cap
// buttons with their pictures), the three commands, and the beam module's pile-cap display
// settings read once every module is loaded.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/entity/class_descriptor.h"

namespace haldric {
namespace {

TEST(HaldricInTheHost, TheFormworkEditionGetsThePileCapAndRampButtons) {
    AppF app;
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, HALDRIC_MODULE_PATH);
    ASSERT_EQ(app.modules.count("HALDRIC"), 1u);
    std::vector<std::string> classes;
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (module == "HALDRIC") classes.emplace_back(descriptor->name);
    EXPECT_EQ(classes.size(), 8u);
    // The ramp's ties and chairs too, so that the model file keeps them.
    for (const char* name : {"CPaoDao_GouJian", "CPDB_GangJin", "CPDB_LaGou", "CPDB_MaDeng"})
        EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
    std::vector<std::wstring> captions;
    for (const auto& category : app.ribbonItemLists) {
        EXPECT_EQ(category->name, L"基础");
        for (const auto& panel : category->panels) {
            for (RBElement* element : panel->elements) {
                ASSERT_EQ(element->Kind(), RBElement::KindButton);
                auto* button = static_cast<RButton*>(element);
                captions.push_back(button->GetText());
                if (captions.size() <= 2) {
                    EXPECT_NE(button->bitmap, nullptr) << "the picture from the module's resources";
                }
            }
        }
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"三桩承台", L"异形承台", L"坡道板", L"绘制坡度线"}));
    for (const char* name : {"YiXingChengTai", "FangZhiPDB", "FangZhiGJWPDB"})
        EXPECT_NE(sys::FindCommand(name), nullptr) << name;
    UnloadPlugins(&app);
}

} // namespace
} // namespace haldric
