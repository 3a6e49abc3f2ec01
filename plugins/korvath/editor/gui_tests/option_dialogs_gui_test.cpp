// The editor's 梁重算 (193) and 导出梁排布图设置 (1086) dialogs on a display, clicked and typed
// into with injected input: the first 梁重算 shows every kind ticked, a cleared box and a
// continuity choice are stored on 确定 only (QUARNEL_EDITOR_SHOT: its picture, "-recalc.png"); a negative width becomes 0 and a decimal
// height loses its decimals when the edit ends, and 确定 closes with 1 storing them.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/commctrl_combo_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/option_dialog_values.h"
#include "plugins/korvath/editor/tip_dialog.h"
#include "plugins/korvath/editor/to_cad_form.h"

namespace korvath {
namespace {

// Clicks the middle of a control in screen coordinates. A missing control fails the test but
// returns from this helper alone, so the calling test runs on.
void ClickControl(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    ASSERT_NE(item, nullptr) << id;
    RECT box{};
    GetWindowRect(item, &box);
    PlatformInjectMouseMove((box.left + box.right) / 2, (box.top + box.bottom) / 2, 0);
    Settle(3);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Settle(2);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Settle(4);
}

// Keys go to whichever control has the focus, so callers click the box first. A digit's key code
// equals its character ('5' is 0x35), but minus and period need their own codes. Lowercase letters
// would need mapping too, as 'a' is 0x61, the code of VK_NUMPAD1.
void Type(const std::wstring& text) {
    for (wchar_t c : text) {
        const UINT vk = c == L'-' ? VK_OEM_MINUS : c == L'.' ? VK_OEM_PERIOD : static_cast<UINT>(c);
        PlatformInjectKey(vk, TRUE, c, 0);
        PlatformInjectKey(vk, FALSE, c, 0);
        Settle(1);
    }
    Settle(3);
}

class OptionDialogsOnScreen : public ::testing::Test {
protected:
    testing::HostFixture host;
    // A skip here keeps the test body from running, so no window is made without a display.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    }
};

TEST_F(OptionDialogsOnScreen, TheRecalculationDialogStoresTheKindsAndTheContinuityOnOkOnly) {
    BeamEditorState& state = EditorState();
    // The state is shared and outlives a test, so the ticks expected below are set here first.
    state.recalcTop = state.recalcBottom = state.recalcSide = state.recalcStirrups = true;
    ZrdFoucs beam;
    BeamCalcContext context;
    // The context holds a plain pointer; the beam is declared before it and so is destroyed after
    // it.
    context.beam = &beam;
    {
        TipDialog cancelled(&context);
        cancelled.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(cancelled.Hwnd(), nullptr);
        for (int id : {1064, 1065, 1066, 1067}) EXPECT_EQ(IsDlgButtonChecked(cancelled.Hwnd(), id), BST_CHECKED) << id;
        // Box 1067 is the stirrups' tick. It is cleared and then cancelled, so a dialog that wrote
        // through at the click would fail the check after this block.
        ClickControl(cancelled.Hwnd(), 1067);
        ClickControl(cancelled.Hwnd(), 1073); // 取消
        Settle();
    }
    EXPECT_TRUE(state.recalcStirrups) << "a cancel keeps the choices";
    TipDialog dialog(&context);
    dialog.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(dialog.Hwnd(), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(dialog.Hwnd(), caption, 32);
    EXPECT_EQ(std::wstring(caption), L"梁重算");
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        // The suffix goes before the extension: "a.png" gives "a-recalc.png", and a name without
        // ".png", such as "a", gives the same.
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        EXPECT_TRUE(SaveScreen((dot == std::string::npos ? path : path.substr(0, dot)) + "-recalc.png"));
    }
    ClickControl(dialog.Hwnd(), 1067);
    // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so this selection reaches the context
    // without a change notice.
    SendDlgItemMessageW(dialog.Hwnd(), 1070, CB_SETCURSEL, 2, 0); // 腰筋 断开
    ClickControl(dialog.Hwnd(), 1072); // 确定
    Settle();
    EXPECT_EQ(dialog.GetDialogResult(), TipDialog::kOk);
    EXPECT_FALSE(state.recalcStirrups);
    EXPECT_TRUE(state.recalcTop);
    EXPECT_EQ(SideBarContinuity(context.optionByte), 2);
    // The same option byte holds both choices; a 0 here shows that the side bars' 2 did not spill
    // into the bottom bars' part.
    EXPECT_EQ(BottomBarContinuity(context.optionByte, false), 0);
    state.recalcStirrups = true;
}

TEST_F(OptionDialogsOnScreen, TheExportSettingsShowWholeNonNegativeNumbersAndCloseWithOne) {
    // The options are shared as well: the reset makes the 250 below the default height, and the
    // one at the end keeps this test's values from later ones.
    ExportOptions() = LayoutExportOptions{};
    ToCadForm form;
    form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t text[32] = {};
    GetDlgItemTextW(form.Hwnd(), 1091, text, 32);
    EXPECT_EQ(std::wstring(text), L"250");
    // The width box names its unit on the prompt line while the mouse is over it.
    RECT width{}, height{};
    GetWindowRect(GetDlgItem(form.Hwnd(), 1088), &width);
    GetWindowRect(GetDlgItem(form.Hwnd(), 1091), &height);
    // Prompts from opening the dialog are dropped, because the whole list is compared below.
    host.app.prompts.clear();
    PlatformInjectMouseMove((width.left + width.right) / 2, (width.top + width.bottom) / 2, 0);
    Settle(3);
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"单位:毫米（mm）"}));
    PlatformInjectMouseMove((height.left + height.right) / 2, (height.top + height.bottom) / 2, 0);
    Settle(3);
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"单位:毫米（mm）", L""})) << "cleared on leaving";
    // The box is emptied before the click, so the typed text stands alone and is not added to the
    // old number.
    SetDlgItemTextW(form.Hwnd(), 1088, L"");
    ClickControl(form.Hwnd(), 1088);
    Type(L"-5");
    // Emptied while the width box still has the focus; the click that follows takes the focus away
    // and turns "-5" into "0".
    SetDlgItemTextW(form.Hwnd(), 1091, L"");
    ClickControl(form.Hwnd(), 1091); // the width's edit ends
    GetDlgItemTextW(form.Hwnd(), 1088, text, 32);
    EXPECT_EQ(std::wstring(text), L"0");
    // The focus is still in the height box from the last click. The result 12 shows that 12.7 is
    // cut, not rounded to 13.
    Type(L"12.7");
    SendDlgItemMessageW(form.Hwnd(), 1087, CB_SETCURSEL, 1, 0); // 从长到短
    ClickControl(form.Hwnd(), 1088); // the height's edit ends
    GetDlgItemTextW(form.Hwnd(), 1091, text, 32);
    EXPECT_EQ(std::wstring(text), L"12");
    // Set after the click has moved the focus here, replacing the 0 left by the earlier edit; the
    // click on 1089 then stores 8000.
    SetDlgItemTextW(form.Hwnd(), 1088, L"8000");
    ClickControl(form.Hwnd(), 1089); // 确定
    Settle();
    EXPECT_EQ(form.GetDialogResult(), ToCadForm::kOk);
    EXPECT_EQ(ExportOptions().order, 1);
    EXPECT_EQ(ExportOptions().maxWidth, 8000);
    EXPECT_EQ(ExportOptions().textHeight, 12);
    ExportOptions() = LayoutExportOptions{};
}

} // namespace
} // namespace korvath
