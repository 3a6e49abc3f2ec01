// Mirvale.kvx loaded by the host's own loader into AppF, which answers the formwork edition:
// its nine classes filed under the module's name, its four commands, and the four buttons of
// the panel 楼梯 in the category 楼梯, which the formwork edition does not shorten.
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

namespace mirvale {
namespace {

TEST(MirvaleInTheHost, TheFormworkEditionGetsTheFourStairButtons) {
    AppF app;
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, MIRVALE_MODULE_PATH);
    ASSERT_EQ(app.modules.count("MIRVALE"), 1u);
    std::vector<std::string> classes;
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (module == "MIRVALE") classes.emplace_back(descriptor->name);
    EXPECT_EQ(classes.size(), 9u);
    for (const char* name : {"CMirvale_SP", "CMirvale_JD", "CATLT_GangJin", "CTc_FB_GangJin"}) {
        bool found = false;
        for (const std::string& c : classes) found = found || c == name;
        EXPECT_TRUE(found) << name;
    }
    std::vector<std::wstring> captions;
    for (const auto& category : app.ribbonItemLists) {
        if (category->name != L"楼梯") continue;
        for (const auto& panel : category->panels) {
            EXPECT_EQ(panel->name, L"楼梯");
            for (RBElement* element : panel->elements) {
                ASSERT_EQ(element->Kind(), RBElement::KindButton);
                captions.push_back(static_cast<RButton*>(element)->GetText());
            }
        }
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"双跑楼梯", L"剪刀楼梯", L"跑道反向", L"平台交换"}));
    for (const char* name : {"ShuangPao", "JianDao", "Y_DuiChen", "X_DuiChen"})
        EXPECT_NE(sys::FindCommand(name), nullptr) << name;
    UnloadPlugins(&app);
}

} // namespace
} // namespace mirvale
