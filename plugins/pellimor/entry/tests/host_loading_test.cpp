// Pellimor.kvx loaded by the host's own loader into AppF, which answers the formwork
// edition: the shaped-node items in the ribbon lists, their command, and registration
// closed once loading is over.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/korvath/entry/tests/recording_host.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/document/command/command_table.h"

namespace pellimor {
namespace {

using korvath::testing::Wide;

void NoCommand() {}

TEST(PellimorInTheHost, FormworkEditionListsTheShapedNodeItems) {
    AppF app;
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, PELLIMOR_MODULE_PATH);
    ASSERT_EQ(app.modules.count("PELLIMOR"), 1u);
    ASSERT_EQ(app.ribbonItemLists.size(), 1u);
    const auto& category = *app.ribbonItemLists[0];
    EXPECT_EQ(category.name, L"板");
    ASSERT_EQ(category.panels.size(), 1u);
    EXPECT_EQ(category.panels[0]->name, L"节点");
    std::vector<std::wstring> captions;
    for (RBElement* element : category.panels[0]->elements) {
        ASSERT_EQ(element->Kind(), RBElement::KindButton);
        captions.push_back(static_cast<RButton*>(element)->GetText());
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"节点库", L"绘制节点", L"节点转弧"}));
    EXPECT_NE(sys::FindCommand("JieDianZhuanHu"), nullptr);
    EXPECT_EQ(sys::FindCommand("ZY"), nullptr) << "no column command in the formwork edition";

    // Loading is over: the host refuses registrations, and a second attach of the module
    // runs into that refusal.
    try {
        app.RegisterCommand("PELLIMORLATE", &NoCommand);
        ADD_FAILURE() << "registered after loading";
    } catch (const char* text) {
        EXPECT_STREQ(text, "已锁定");
    }
    sys::EntryPointFunction entry = FindEntryPoint(app.modules.at("PELLIMOR"));
    ASSERT_NE(entry, nullptr);
    try {
        entry(1, static_cast<sys::Application*>(&app));
        ADD_FAILURE() << "registered after loading";
    } catch (const char* text) {
        EXPECT_STREQ(text, "已锁定");
    }
    UnloadPlugins(&app);
}

} // namespace
} // namespace pellimor
