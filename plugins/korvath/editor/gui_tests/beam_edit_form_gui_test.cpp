// The beam rebar editor on a real display, driven by injected input: the window of a two-span
// beam with its tool bar (strip 175 from the module's resources), Ctrl+Z and Ctrl+Y from the
// keyboard with a held key's auto-repeats ignored, 确定保存 clicked on the tool bar (one
// transaction, the beam locked with its layout kept), the close box writing nothing, and the
// 归并 and 辅助线 dialogs clicked. When QUARNEL_EDITOR_SHOT names a PNG file the window is saved
// there and the merge dialog beside it, "-merge.png" (ImageMagick's import).
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/commctrl_status_bar.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/part_dialog.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Serialises the beam through its own Write into a stream and copies the bytes out, so two states
// can be compared as a whole. A change in something Write does not emit would not show.
std::vector<std::uint8_t> BytesOf(const ZrdFoucs& beam) {
    sys::FileStream s;
    beam.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reads part 0 of the bar. SB_GETTEXTW carries no buffer size, so the text must fit 127 characters
// and the terminator.
std::wstring StatusText(HWND bar) {
    wchar_t text[128] = {};
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

// Injects one edge only, press or release. That lets a test hold Ctrl across several keys and send
// a second press without a release, which is how an auto-repeat looks. A key pressed here stays
// down until its release is injected.
void Key(UINT vk, bool down) {
    PlatformInjectKey(vk, down ? TRUE : FALSE, 0, 0);
    Settle(3);
}

class BeamEditFormOnScreen : public ::testing::Test {
protected:
    testing::HostFixture host;
    // The beam the database holds. The tests edit a clone of it, so a change here means that a
    // save went through.
    ZrdFoucs stored;

    void SetUp() override {
        // GTEST_SKIP leaves SetUp at once and the test body does not run, so neither the probe
        // window nor the beam is made without a display.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        if (std::string(PlatformDriverName()).empty()) {
            // The first window chooses the driver: X11 when it is built and DISPLAY is set.
            HWND probe =
                CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            DestroyWindow(probe);
        }
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        stored.notation.SetName(L"KL1");
        stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
        stored.AppendSpan(BeamSpanModel(sys::Point2d(6000, 0), sys::Point2d(12000, 0)));
        host.database.AddObject(&stored);
    }
    // The caller owns the clone. The form gets it as a raw pointer, so the tests declare the copy
    // before the form, which makes it outlive the form.
    std::unique_ptr<ZrdFoucs> WorkingCopy() const {
        return std::unique_ptr<ZrdFoucs>(static_cast<ZrdFoucs*>(stored.Clone(nullptr)));
    }
    // Clicks the centre of the first item whose tip matches exactly. Bounds are relative to the
    // bar, while injection takes screen coordinates, hence the conversion. With no match the
    // failure is not fatal and the calling test goes on.
    static void Click(const ui::ToolBar& bar, const std::wstring& tip) {
        for (const auto& item : bar.Items()) {
            if (item->Tip() != tip) continue;
            const RECT& box = item->Bounds();
            POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            ClientToScreen(bar.Hwnd(), &at);
            // The button events carry no position and land where the pointer stands, so the move
            // has to come first.
            PlatformInjectMouseMove(at.x, at.y, 0);
            Settle(3);
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
            Settle(3);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
            Settle(5);
            return;
        }
        ADD_FAILURE() << "no tool-bar item";
    }
};

TEST_F(BeamEditFormOnScreen, KeysUndoAndRedoOnceAPressAndSavingLocksTheBeam) {
    auto copy = WorkingCopy();
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t title[128] = {};
    GetWindowTextW(form.Hwnd(), title, 128);
    EXPECT_EQ(std::wstring(title), L"KL1【KL1】-梁钢筋编辑");
    ASSERT_NE(form.StatusBar(), nullptr);
    EXPECT_EQ(StatusText(form.StatusBar()), L"加载完成");

    SetFocus(form.canvasHost.Hwnd());
    Settle(3);
    Key(VK_CONTROL, true);
    Key('Z', true);
    EXPECT_EQ(StatusText(form.StatusBar()), L"快捷键：Ctrl+Z");
    // A marker text: a handled shortcut would overwrite it, so finding it unchanged proves that
    // the second press did nothing.
    form.SetStatusText(L"held");
    Key('Z', true); // the auto-repeat of the held key
    EXPECT_EQ(StatusText(form.StatusBar()), L"held");
    Key('Z', false);
    // Ctrl is still down from before the Z, so this press counts as Ctrl+Y.
    Key('Y', true);
    EXPECT_EQ(StatusText(form.StatusBar()), L"快捷键：Ctrl+Y");
    Key('Y', false);
    Key(VK_CONTROL, false);
    form.SetStatusText(L"plain");
    Key('Z', true);
    Key('Z', false);
    EXPECT_EQ(StatusText(form.StatusBar()), L"plain") << "Z without Ctrl";

    // Has to come before the save, which closes the window.
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        EXPECT_TRUE(SaveScreen(shot));
    }

    // Only the difference is checked, so transactions committed while the form was built and shown
    // do not matter.
    const int committed = host.database.committed;
    Click(form.toolBar, L"保存并关闭");
    Settle();
    EXPECT_EQ(host.database.committed, committed + 1);
    EXPECT_TRUE(stored.IsLocked());
    EXPECT_TRUE(stored.IsHandEdited());
    EXPECT_EQ(form.GetDialogResult(), 1);
    EXPECT_TRUE(form.Hwnd() == nullptr || !IsWindowVisible(form.Hwnd())) << "the window is closed";
}

TEST_F(BeamEditFormOnScreen, TheCloseBoxWritesNothing) {
    const std::vector<std::uint8_t> before = BytesOf(stored);
    auto copy = WorkingCopy();
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    const int committed = host.database.committed; // after the bar list's read
    form.ShowModeless(nullptr);
    Settle();
    // Gives the working copy an unsaved change. If closing stored the copy, the new name would
    // show up in the bytes compared below.
    copy->notation.SetName(L"KL5");
    PostMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    Settle();
    EXPECT_TRUE(form.Hwnd() == nullptr || !IsWindowVisible(form.Hwnd()));
    EXPECT_EQ(host.database.committed, committed);
    EXPECT_EQ(BytesOf(stored), before);
}

// Atomic, as the command runs on another thread than the test that waits for this flag.
std::atomic<bool> g_commandStarted{false};
// -1 until the command has been stopped, then 1 if the canvas still had a live window at that
// moment, 0 if not.
std::atomic<int> g_canvasAtStop{-1};
// Runs until the canvas stops it, then looks whether the canvas still has its window, as a
// command's prompt or pick would.
void WaitingCommand(sys::QuickDraw* canvas) {
    // Set before the loop, so the test closes the editor only once the command is really running.
    g_commandStarted = true;
    while (canvas->command.load() != nullptr) std::this_thread::yield();
    g_canvasAtStop = canvas->window != nullptr && IsWindow(canvas->window) ? 1 : 0;
}

// Closing the editor while a command runs ends the command, and waits for it, before the
// canvas gives up its window (and its renderer, where the host gave it one).
TEST_F(BeamEditFormOnScreen, ClosingTheEditorEndsARunningCommandBeforeTheCanvasLetsGoOfItsWindow) {
    auto copy = WorkingCopy();
    // The flags are globals and keep their values between runs, so both are reset before the
    // command starts.
    g_commandStarted = false;
    g_canvasAtStop = -1;
    {
        // The end of this block destroys the form while the command still loops. If the destructor
        // did not wait for the command, the check after the block could still read -1.
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        form.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(form.helpDraw.window, nullptr);
        form.helpDraw.RunCommand(&WaitingCommand, false);
        while (!g_commandStarted) std::this_thread::yield();
    }
    EXPECT_EQ(g_canvasAtStop, 1);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// GetWindowRect already gives screen coordinates, so no conversion is needed here. The ASSERT
// returns from this helper only; the calling test continues after a missing item.
void ClickItem(HWND dialog, int id) {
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

TEST_F(BeamEditFormOnScreen, TheMergeDialogShowsAndStoresTheRowsMergedState) {
    auto copy = WorkingCopy();
    // The box ids do not follow the merge numbers: 1074 shows merge 1, 1076 merge 2 and 1075 merge
    // 3. With 3 toggled off, only 1075 starts unchecked.
    copy->ToggleMerge(3); // side bars not merged
    PartDialog dialog(copy.get());
    dialog.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(dialog.Hwnd(), nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Hwnd(), 1074), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Hwnd(), 1075), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Hwnd(), 1076), BST_CHECKED);
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        // Cuts at the last ".png", so "a/shot.png" becomes "a/shot-merge.png"; a name without it
        // gets the suffix appended whole.
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-merge.png";
        EXPECT_TRUE(SaveScreen(path));
    }
    // Merge 2 goes from on to off and merge 3 from off to on, while 1 is left alone, so both
    // directions and an untouched box are covered.
    ClickItem(dialog.Hwnd(), 1076);
    ClickItem(dialog.Hwnd(), 1075);
    ClickItem(dialog.Hwnd(), 1082);
    Settle();
    EXPECT_TRUE(copy->IsMergeOn(1));
    EXPECT_TRUE(copy->IsMergeOn(3));
    EXPECT_FALSE(copy->IsMergeOn(2));
}

TEST_F(BeamEditFormOnScreen, TheGuideDialogStoresOnOkOnlyAndCancelKeepsTheToggles) {
    // The editor state is shared by all tests in the process, so the toggles are set here and put
    // back at the end.
    EditorState().guides = GuideToggles{1, 0, 0, 1};
    {
        // Built without a beam, the dialog shows the guide toggles instead of the merge boxes.
        PartDialog dialog;
        dialog.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(dialog.Hwnd(), nullptr);
        ClickItem(dialog.Hwnd(), 1078);
        ClickItem(dialog.Hwnd(), 1084); // 取消
        Settle();
    }
    EXPECT_EQ(EditorState().guides.quarters, 0);
    PartDialog dialog;
    dialog.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(dialog.Hwnd(), nullptr);
    // The second dialog reads the shared state afresh: thirds (1077) and partition lines (1080)
    // are on, and the cancelled click on 1078 has left no trace.
    EXPECT_EQ(IsDlgButtonChecked(dialog.Hwnd(), 1077), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Hwnd(), 1080), BST_CHECKED);
    ClickItem(dialog.Hwnd(), 1078);
    ClickItem(dialog.Hwnd(), 1077);
    ClickItem(dialog.Hwnd(), 1081); // 确定
    Settle();
    const GuideToggles& guides = EditorState().guides;
    EXPECT_EQ(guides.thirds, 0);
    EXPECT_EQ(guides.quarters, 1);
    EXPECT_EQ(guides.fifths, 0);
    EXPECT_EQ(guides.partitionLines, 1);
    EditorState().guides = GuideToggles{1, 0, 0, 1};
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST_F(BeamEditFormOnScreen, AClientUnder300IsWidenedAndTheNextWindowStartsWithTheLastSizeAndStep) {
    auto copy = WorkingCopy();
    RECT outer{};
    {
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        form.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(form.Hwnd(), nullptr);
        // The flags make the zero position and the null window ignored, so only the size changes.
        // An outer width of 150 cannot hold a client of 300, which forces the widening.
        SetWindowPos(form.Hwnd(), nullptr, 0, 0, 150, 700, SWP_NOMOVE | SWP_NOZORDER);
        Settle();
        RECT client{};
        GetClientRect(form.Hwnd(), &client);
        EXPECT_EQ(client.right - client.left, 300);
        RECT canvas{};
        GetWindowRect(form.canvasHost.Hwnd(), &canvas);
        EXPECT_EQ(canvas.right - canvas.left, 298) << "laid out for 300";
        form.stepCombo->SetSelectedIndex(2);
        // The handler is called directly, so the step is taken over whether or not setting the
        // index raises the event.
        form.OnStepChanged(nullptr, nullptr);
        // Read before the close, while the window still exists, and kept outside the block to
        // compare with the next form.
        GetWindowRect(form.Hwnd(), &outer);
        PostMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
        Settle();
    }
    BeamEditForm again(nullptr, copy.get(), stored.Handle());
    again.ShowModeless(nullptr);
    Settle();
    RECT now{};
    GetWindowRect(again.Hwnd(), &now);
    EXPECT_EQ(now.right - now.left, outer.right - outer.left);
    EXPECT_EQ(now.bottom - now.top, outer.bottom - outer.top);
    EXPECT_EQ(again.stepCombo->Text(), L"100");
    PostMessageW(again.Hwnd(), WM_CLOSE, 0, 0);
    Settle();
    // Step and size outlive the forms; without this reset later tests would open with the values
    // left here.
    EditorState().step = 0;
    beamEditFormWidth = 0;
    beamEditFormHeight = 0;
}

} // namespace
} // namespace korvath
