// Zelmont.kvx loaded by the host's own loader into AppF, which answers the formwork
// edition: its ribbon buttons with their pictures and its commands; and the panel's dialog
// template, which makes the panel's controls.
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

namespace zelmont {
namespace {

using korvath::testing::LoadedModule;
using korvath::testing::RecordingApplication;
using korvath::testing::Wide;

TEST(ZelmontInTheHost, FormworkEditionButtonsCarryTheirPictures) {
    AppF app;
    // The edition is told by the low byte of the tag. It is asserted first because the buttons and
    // four of the six commands below are registered only in the formwork edition.
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, ZELMONT_MODULE_PATH);
    ASSERT_EQ(app.modules.count("ZELMONT"), 1u);
    std::vector<std::wstring> captions;
    for (const auto& category : app.ribbonItemLists) {
        EXPECT_EQ(category->name, L"梁");
        for (const auto& panel : category->panels) {
            for (RBElement* element : panel->elements) {
                // The static_cast below checks nothing itself, so the kind has to be settled
                // before it.
                ASSERT_EQ(element->Kind(), RBElement::KindButton);
                auto* button = static_cast<RButton*>(element);
                captions.push_back(button->GetText());
                EXPECT_NE(button->bitmap, nullptr);
            }
        }
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"绘制梁", L"边对齐", L"连接", L"打断", L"转换"}));
    // Six commands stand against five buttons: MBBDrawPT and MBAutoDraw have no ribbon button and
    // are started from the drawing panel, while "绘制梁" runs a callback instead of a command.
    for (const char* name : {"MBBDrawPT", "MBAutoDraw", "MBBDUI", "MBBCONN", "MBBBRK", "MBBZH"}) {
        EXPECT_NE(sys::FindCommand(name), nullptr) << name;
    }
}

// Answering 0 leaves each message to the dialog manager's default handling, so the template is
// tried without the panel's own form class.
INT_PTR CALLBACK NoDialogHandling(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

TEST(ZelmontInTheHost, ThePanelTemplateMakesItsControls) {
    RecordingApplication app;
    LoadedModule module(ZELMONT_MODULE_PATH, app, "ZELMONT");
    ASSERT_TRUE(module.Loaded());
    HWND pane =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 800, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(pane, nullptr);
    // The module's handle makes the template come from the plugin's resources, not from those of
    // the test program. The numbers here and in the table below have to agree with kTemplateId and
    // the panel's ControlId values.
    HWND dialog = CreateDialogParamW(module.handle, MAKEINTRESOURCEW(1006), pane, NoDialogHandling, 0);
    ASSERT_NE(dialog, nullptr);
    const struct {
        int id;
        const wchar_t* text;
    } items[] = {
        {1011, L"梁"}, {1007, L"梁边线"}, {1008, L"集中标注"}, {1009, L"自动识别"}, {1010, L"拾取绘制"}};
    for (const auto& item : items) {
        HWND control = GetDlgItem(dialog, item.id);
        ASSERT_NE(control, nullptr) << item.id;
        wchar_t text[64] = {};
        GetWindowTextW(control, text, 64);
        EXPECT_STREQ(text, item.text) << item.id;
    }
    // Destroying the pane also destroys the dialog created under it, so the dialog needs no call
    // of its own.
    DestroyWindow(pane);
}

} // namespace
} // namespace zelmont
