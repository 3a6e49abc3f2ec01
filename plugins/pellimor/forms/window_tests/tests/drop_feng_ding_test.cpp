// The capping pop-up (封顶) of the column rebar editor on a display: its checks turn their
// option over at once, "确定" takes the whole-mm cover and the hook and closes it with 1, and a
// click outside closes it keeping the checks but not the texts.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/forms/drop_feng_ding.h"
#include "plugins/pellimor/forms/from_feng_ding.h"
#include "tolvek/ui/control/ui_scale.h"

namespace pellimor {
namespace {

using korvath::Settle;

// Opens the capping pop-up on a display and works it with injected mouse input, so clicks inside
// and outside arrive as a user's would. The pop-up edits the fixture's BatchCapSettings: a check
// writes its option at once, while the texts are taken only by the ok button, which then fires
// Confirmed and closes the pop-up. Move, press and release are each followed by Settle, so that
// the windows have handled one step before the next comes.
void ClickScreen(int x, int y) {
    PlatformInjectMouseMove(x, y, 0);
    Settle(3);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Settle(2);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Settle(4);
}

// GetWindowRect gives screen coordinates, the kind ClickScreen passes on, so the control must be
// shown and its centre uncovered.
void ClickMiddle(ui::Control& control) {
    RECT box{};
    GetWindowRect(control.Hwnd(), &box);
    ClickScreen((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

std::wstring TextOf(ui::TextBox& box) {
    wchar_t text[64] = {};
    box.GetText(text, 64);
    return text;
}

// Either sign will do: the control has dropped its handle, or the handle no longer names a window.
bool IsWindowGone(ui::Control& control) {
    return control.Hwnd() == nullptr || IsWindow(control.Hwnd()) == FALSE;
}

// MakeEventHandler takes an object and a method, so the count lives in an object that has to exist
// whenever the event can fire.
class ConfirmCounter {
public:
    int fired = 0;
    ui::Control* sender = nullptr;
    void OnConfirm(ui::Control* from, void*) {
        ++fired;
        sender = from;
    }
};

class CappingDropDown : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        settings.cover = 50;
        settings.hookLength = L"12d";
        settings.useAnchorPlate = false;
    }
    void Show(Drop_FengDing& drop) {
        const float s = ui::UiScale();
        // The size follows the UI scale and the position does not: at a scale of 1.5 the pop-up is
        // 240 x 315, still at 60, 100.
        drop.ShowAt(nullptr, 60, 100, static_cast<int>(160 * s), static_cast<int>(210 * s));
        Settle();
    }
    BatchCapSettings settings;
};

TEST_F(CappingDropDown, ChecksTurnTheirOptionOverAndConfirmTakesTheCoverCutAndCloses) {
    Drop_FengDing drop(settings);
    ConfirmCounter counter;
    drop.options.Confirmed = ui::MakeEventHandler(&counter, &ConfirmCounter::OnConfirm);
    Show(drop);
    ASSERT_NE(drop.Hwnd(), nullptr);
    // SetUp does not set this option, so the check shows the default of BatchCapSettings.
    EXPECT_TRUE(drop.options.onlyUnconnected.IsChecked());
    EXPECT_FALSE(drop.options.anchorPlate.IsChecked());
    EXPECT_EQ(TextOf(drop.options.cover), L"50");
    EXPECT_EQ(TextOf(drop.options.hookLength), L"12d");
    if (const char* path = std::getenv("DROP_FENG_DING_SCREENSHOT")) {
        EXPECT_TRUE(korvath::SaveScreen(path));
    }

    ClickMiddle(drop.options.anchorPlate);
    EXPECT_TRUE(settings.useAnchorPlate);
    ClickMiddle(drop.options.innerStraight);
    ClickMiddle(drop.options.innerStraight);
    EXPECT_TRUE(settings.innerStraight) << "two clicks leave it as it was";

    drop.options.cover.SetText(L"50.9");
    drop.options.hookLength.SetText(L"15*d");
    EXPECT_EQ(settings.hookLength, L"12d") << "nothing typed is taken before 确定";
    ClickMiddle(drop.options.ok);
    Settle();
    // The cover was 50 before too, so this rules out rounding to 51; the changed hook below shows
    // that the boxes were read.
    EXPECT_EQ(settings.cover, 50) << "50.9 cut to the millimetre";
    EXPECT_EQ(settings.hookLength, L"15*d");
    EXPECT_EQ(counter.fired, 1);
    EXPECT_EQ(counter.sender, &drop.options);
    EXPECT_TRUE(IsWindowGone(drop));
    EXPECT_EQ(drop.GetDialogResult(), 1);

    // Changed while the pop-up is closed, so a text left over from the first opening would show
    // up.
    settings.cover = 35;
    Show(drop);
    EXPECT_EQ(TextOf(drop.options.cover), L"35") << "opened again, it shows the values as they stand";
    drop.CloseWithResult(0);
    Settle();
}

TEST_F(CappingDropDown, AClickOutsideKeepsTheChecksButNotTheTexts) {
    ui::Form outside;
    // The pop-up starts at x = 60 and is 160 wide times the scale, so it ends short of 400 for any
    // scale up to 2.1 and leaves this window free to be clicked.
    outside.SetBounds(400, 100, 300, 300);
    outside.SetStartPosition(0);
    outside.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(outside.Hwnd(), nullptr);
    Drop_FengDing drop(settings);
    ConfirmCounter counter;
    drop.options.Confirmed = ui::MakeEventHandler(&counter, &ConfirmCounter::OnConfirm);
    Show(drop);
    ASSERT_NE(drop.Hwnd(), nullptr);
    ClickMiddle(drop.options.onlyUnconnected);
    drop.options.cover.SetText(L"77");
    ClickMiddle(outside);
    Settle();
    EXPECT_TRUE(IsWindowGone(drop));
    // The check was on by default, so a single click turned it off, and closing from outside does
    // not bring it back.
    EXPECT_FALSE(settings.onlyUnconnected);
    EXPECT_EQ(settings.cover, 50);
    EXPECT_EQ(counter.fired, 0);
    outside.Close();
    Settle();
}

// The rebar editor's way in: under its tool button, owned by the tool bar, "确定" telling the
// editor's handler.
TEST_F(CappingDropDown, UnderTheEditorsButtonItOpensAtTheButtonsLowerLeftCornerAndConfirmsToTheEditor) {
    ui::Form editor;
    editor.SetBounds(100, 120, 500, 300);
    editor.SetStartPosition(0);
    editor.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(editor.Hwnd(), nullptr);
    POINT origin{0, 0};
    // The button's rectangle is in the editor's client coordinates, so the corner expected below
    // is this origin plus 40 and 26.
    ClientToScreen(editor.Hwnd(), &origin);
    Drop_FengDing drop(settings);
    ConfirmCounter counter;
    const RECT button{40, 2, 80, 26};
    drop.ShowUnder(editor, button, ui::MakeEventHandler(&counter, &ConfirmCounter::OnConfirm));
    Settle();
    ASSERT_NE(drop.Hwnd(), nullptr);
    RECT box{};
    GetWindowRect(drop.Hwnd(), &box);
    const float s = ui::UiScale();
    EXPECT_EQ(box.left, origin.x + 40);
    EXPECT_EQ(box.top, origin.y + 26);
    EXPECT_EQ(box.right - box.left, static_cast<int>(160 * s));
    // ShowUnder chooses its own size, 215 high before scaling, where the fixture's Show passes
    // 210.
    EXPECT_EQ(box.bottom - box.top, static_cast<int>(215 * s));
    EXPECT_EQ(GetWindow(drop.Hwnd(), GW_OWNER), editor.Hwnd()) << "owned by the tool bar's window";
    EXPECT_EQ(TextOf(drop.options.cover), L"50");
    drop.options.cover.SetText(L"45");
    ClickMiddle(drop.options.ok);
    Settle();
    EXPECT_EQ(counter.fired, 1);
    EXPECT_EQ(counter.sender, &drop.options);
    EXPECT_EQ(settings.cover, 45);
    EXPECT_TRUE(IsWindowGone(drop));
    editor.Close();
    Settle();
}

// The batch capping window (柱封顶) keeps what is typed in its boxes whole: a hook formula of
// 12 characters and a cover of 10 digits (one beyond the 32-bit end is refused on the prompt
// line, which the capping commands' tests show).
TEST_F(CappingDropDown, TheBatchWindowTakesItsBoxesWhole) {
    From_FengDing form(settings);
    form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    EXPECT_EQ(form.GetElementText(From_FengDing::kHookLength), L"12d");
    form.SetElementText(From_FengDing::kHookLength, L"max(12d,150)");
    form.SetElementText(From_FengDing::kTopCover, L"1234567890");
    // The command is sent straight to the form, so this test needs no click on the button.
    form.OnCommand(From_FengDing::kOk, 0);
    Settle();
    EXPECT_EQ(settings.hookLength, L"max(12d,150)");
    // Ten digits, yet below 2147483647, so the value fits an int and is taken whole.
    EXPECT_EQ(settings.cover, 1234567890);
}

} // namespace
} // namespace pellimor
