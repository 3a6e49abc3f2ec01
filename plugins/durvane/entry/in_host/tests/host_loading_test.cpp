// Durvane.kvx loaded by the host's own loader into AppF, which answers the formwork edition:
// its ten classes filed under the module's name, the one ribbon button with its picture, and
// no command.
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

namespace durvane {
namespace {

TEST(DurvaneInTheHost, TheFormworkEditionGetsThePlacementButtonAlone) {
    AppF app;
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, DURVANE_MODULE_PATH);
    ASSERT_EQ(app.modules.count("DURVANE"), 1u);
    std::vector<std::string> classes;
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (module == "DURVANE") classes.emplace_back(descriptor->name);
    EXPECT_EQ(classes.size(), 10u);
    std::vector<std::wstring> captions;
    for (const auto& category : app.ribbonItemLists) {
        EXPECT_EQ(category->name, L"柱墙");
        for (const auto& panel : category->panels) {
            EXPECT_EQ(panel->name, L"柱墙");
            for (RBElement* element : panel->elements) {
                ASSERT_EQ(element->Kind(), RBElement::KindButton);
                auto* button = static_cast<RButton*>(element);
                captions.push_back(button->GetText());
                EXPECT_NE(button->bitmap, nullptr) << "the picture 120 from the module's resources";
            }
        }
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"放置柱墙"}));
    for (const char* name : {"KX_Qiang", "QiangLaTong", "FZWaterStop"}) EXPECT_EQ(sys::FindCommand(name), nullptr) << name;
    UnloadPlugins(&app);
}

} // namespace
} // namespace durvane
