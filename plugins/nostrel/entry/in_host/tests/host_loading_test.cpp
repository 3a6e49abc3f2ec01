// Nostrel.kvx loaded by the host's own loader into AppF, which answers the formwork edition:
// its six classes filed under the module's name, the three buttons in 基础 with their
// pictures, and the two commands of that edition.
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

namespace nostrel {
namespace {

TEST(NostrelInTheHost, TheFormworkEditionGetsTheThreeFoundationButtons) {
    AppF app;
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, NOSTREL_MODULE_PATH);
    ASSERT_EQ(app.modules.count("NOSTREL"), 1u);
    std::vector<std::string> classes;
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (module == "NOSTREL") classes.emplace_back(descriptor->name);
    EXPECT_EQ(classes.size(), 6u);
    std::vector<std::wstring> captions;
    for (const auto& category : app.ribbonItemLists) {
        EXPECT_EQ(category->name, L"基础");
        for (const auto& panel : category->panels) {
            for (RBElement* element : panel->elements) {
                ASSERT_EQ(element->Kind(), RBElement::KindButton);
                auto* button = static_cast<RButton*>(element);
                captions.push_back(button->GetText());
                EXPECT_NE(button->bitmap, nullptr) << "the picture from the module's resources";
            }
        }
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"筏板基础", L"计算模型", L"生成模型"}));
    EXPECT_NE(sys::FindCommand("RAFTSOLID"), nullptr);
    EXPECT_NE(sys::FindCommand("ADDTONG"), nullptr);
    for (const char* name : {"RAFTREBARJD", "RAFTREBARSNO", "ADDREBARSPLIT"})
        EXPECT_EQ(sys::FindCommand(name), nullptr) << name;
    UnloadPlugins(&app);
}

} // namespace
} // namespace nostrel
