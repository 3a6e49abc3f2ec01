// The bar layout window on a display, over two floors of 3000 mm and one bar line from a dowel
// up through the column above: a hook set with 弯钩 and an injected click, undo and redo, and
// the question on closing; its joint pop-up opens on the rebar editor's choice. With
// QUARNEL_LAYOUT_SHOT set to a folder, screenshots are saved there for a person to look at.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/layout/form_zjpb.h"
#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

using sys::Point2d;
using sys::QuickDraw;

// The runs below name each other by these ids, so an id changed here changes on both sides of a
// joint. 0 is no object and marks an end of the bar line.
constexpr std::uint64_t kLowerFloor = 0x200, kUpperFloor = 0x201;
constexpr std::uint64_t kColumn = 0x500, kUpperColumn = 0x510;
constexpr std::uint64_t kDowel = 0x600, kBar = 0x610, kUpperBar = 0x620;

// Handles what is queued and returns without waiting. The bound of 10000 messages ends the loop
// when messages never run out, as with a WM_PAINT that nobody validates.
void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps before it asks, so a condition that a queued message fulfils is seen in the first round.
// Gives up after ten seconds and returns false, which turns a hang into a failed check.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        // Sleeps until a message comes, but 10 ms at most, so a condition that changes without a
        // message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The host's main window: it makes the canvas's OpenGL renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The renderer's answer goes back as the message's result; other messages take the default
    // handling.
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Kept outside the fixture because RecordMessage is a plain function without a context pointer.
// SetUp clears both, so a test sees its own questions only.
std::vector<std::wstring> asked;
int answer = IDNO;
// Takes the place of a message box: it returns at once, so no modal loop holds up the test.
int RecordMessage(HWND, const wchar_t* text, const wchar_t*, UINT) {
    asked.push_back(text);
    return answer;
}

// Without the variable nothing is saved. A failed save is reported but does not end the test.
void Shot(const char* name) {
    const char* folder = std::getenv("QUARNEL_LAYOUT_SHOT");
    if (folder == nullptr) return;
    EXPECT_TRUE(ownx::SaveScreen(std::string(folder) + "/" + name)) << name;
}

ZhuJinRun BarRun(double bottom, double top, std::uint64_t upper, std::uint64_t lower) {
    ZhuJinRun r;
    r.position = {40, 40};
    r.bottom = bottom;
    r.top = top;
    r.upperBarId = upper;
    r.lowerBarId = lower;
    return r;
}

class BarLayoutWindow : public ::testing::Test {
protected:
    BarLayoutWindow() : project(L"/tmp") {}

    void SetUp() override {
        REQUIRE_GLX();
        // A negative key state has its high bit set, which means the button is down. It is
        // released here so that the injected click starts from a button that is up.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        // The settings outlive a test, so the defaults are put in here and again in TearDown.
        InitProjectColumnDefaults(CurrentColumnSettings());
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"BarLayoutTestMain";
        // The class stays registered for the whole process. For the second test this call fails
        // and the first registration, with the same procedure, serves.
        RegisterClassW(&wc);
        project.app.mainWindow = CreateWindowExW(0, L"BarLayoutTestMain", L"main", WS_POPUP, 0, 0, 1200, 900,
                                                 nullptr, nullptr, nullptr, nullptr);
        auto& db = project.document.database;
        lower.bottomElevation = 0;
        upper.bottomElevation = 3000;
        upper.name = L"2F";
        db.Store(kLowerFloor, &lower);
        db.Store(kUpperFloor, &upper);
        db.buildings[0]->floors = {kLowerFloor, kUpperFloor};
        db.currentFloor = kLowerFloor;
        db.transaction = &transaction;
        column.SetBlockHandle(kLowerFloor);
        upperColumn.SetBlockHandle(kUpperFloor);
        db.Store(kColumn, &column);
        db.Store(kUpperColumn, &upperColumn);
        for (CZhuJin_GangJin* b : {&dowel, &bar, &upperBar}) {
            b->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
            b->barSet.jointType = kJointSleeve;
        }
        dowel.SetOwnerId(kColumn);
        // The runs chain 0x600, 0x610 and 0x620 upward and back down again. This one line is what
        // the canvas shows as a single stack of three pieces.
        dowel.runs = {BarRun(-600, 500, kBar, 0)};
        bar.SetOwnerId(kColumn);
        bar.barSet.isDowel = false;
        bar.runs = {BarRun(500, 500, kUpperBar, kDowel)};
        upperBar.SetOwnerId(kUpperColumn);
        upperBar.barSet.isDowel = false;
        upperBar.runs = {BarRun(500, 500, 0, kBar)};
        db.Store(kDowel, &dowel);
        db.Store(kBar, &bar);
        db.Store(kUpperBar, &upperBar);
        column.barRebarIds = {kDowel, kBar};
        upperColumn.barRebarIds = {kUpperBar};
        asked.clear();
        answer = IDNO;
        // The form asks its questions through this pointer, so the question on closing ends up in
        // asked.
        Form_Zjpb::Messages() = &RecordMessage;
    }
    void TearDown() override {
        // The form goes first, while its parent window and the project still exist, and Pump
        // delivers what its closing left in the queue. The check for null is needed because
        // TearDown also runs when SetUp stopped early.
        form.reset();
        Pump();
        InitProjectColumnDefaults(CurrentColumnSettings());
        if (project.app.mainWindow != nullptr) DestroyWindow(project.app.mainWindow);
    }

    // The columns are set before the window is shown. The test goes on only once the canvas has
    // its renderer, which MainProc supplies while messages are pumped. EXPECT is used because
    // ASSERT cannot return from a function with a result.
    Form_Zjpb& Open() {
        form = std::make_unique<Form_Zjpb>();
        form->columns = {&column};
        form->ShowModeless(project.app.mainWindow);
        Pump();
        SetForegroundWindow(form->Hwnd());
        EXPECT_TRUE(PumpUntil([this] { return form->canvas.renderer != nullptr; }));
        Pump();
        return *form;
    }
    // Goes from world to canvas client to screen coordinates, since injected input is in screen
    // pixels. Each step is pumped by itself, so the move is handled before the press and the press
    // before the release.
    void ClickAt(const Point2d& world) {
        POINT p = form->canvas.WorldToScreen(world);
        ClientToScreen(form->canvasHost.Hwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
    }
    // The highest piece of the first stack, which must exist. It is looked up anew at each call,
    // so no reference is kept across undo and redo.
    Zjpbt_Segment& Top() { return form->canvas.Stacks().front()->segments.back(); }
    bool Closed() const { return form->Hwnd() == nullptr || !IsWindowVisible(form->Hwnd()); }

    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    // Built from the database, so it must stand after project.
    testing::InPlaceTransaction transaction{project.document.database};
    CZhuGouJian column, upperColumn;
    CZhuJin_GangJin dowel, bar, upperBar;
    // Last of the members, so it is destroyed before the objects it shows.
    std::unique_ptr<Form_Zjpb> form;
};

TEST_F(BarLayoutWindow, AHookClickedOnAStackIsUndoneRedoneAndDroppedByNo) {
    Form_Zjpb& window = Open();
    ASSERT_EQ(window.canvas.Stacks().size(), 1u);
    ASSERT_EQ(window.canvas.Stacks().front()->segments.size(), 3u) << "dowel, bar, the bar above";
    wchar_t caption[32] = {};
    GetWindowTextW(window.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"纵筋排布图");
    Shot("bar_layout_window.png");

    window.OnHookClick(nullptr, nullptr);
    // The click has to wait until the command is active on the canvas.
    ASSERT_TRUE(PumpUntil([&] { return window.canvas.action != nullptr; }));
    ClickAt({100, 6400}); // on the bar, nearer its top than its bottom
    ASSERT_TRUE(PumpUntil([&] { return Top().topHook == 200; })) << "the remembered 200";
    EXPECT_EQ(window.canvas.Stacks().front()->segments.front().bottomHook, 0);
    EXPECT_EQ(window.canvas.changeCount, 1);
    Shot("bar_layout_hooked.png");
    // The hook command goes on after a click; Escape ends it, and undo waits for that.
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !window.canvas.CommandRunning(); }));

    // Undo takes the change count back to 0 and redo to 1, so the window has an unsaved change
    // again when it is closed.
    window.OnUndo();
    EXPECT_EQ(Top().topHook, 0);
    EXPECT_EQ(window.canvas.changeCount, 0);
    window.OnRedo();
    EXPECT_EQ(Top().topHook, 200);
    EXPECT_EQ(window.canvas.changeCount, 1);

    answer = IDNO;
    // Posted rather than sent, so the close is handled inside PumpUntil.
    PostMessageW(window.Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"保存修改？"}));
    EXPECT_EQ(transaction.commits, 0) << "No leaves the columns as they were";
    // The hook was set on the top piece, which stands for this bar; its mark value shows that
    // nothing was written back.
    EXPECT_EQ(upperBar.barSet.MarkValue(), 0);
}

// The joint pop-up of this window and the rebar editor's keep one choice: what was confirmed
// in one opens the other.
TEST_F(BarLayoutWindow, TheJointPopUpOpensOnTheChoiceConfirmedInTheRebarEditor) {
    Form_Zjpb& window = Open();
    // The choice is shared beyond this window, so the old values are kept and put back at the end.
    const std::uint8_t index = LapJointTypeIndex();
    const std::wstring lap = LapJointLength();
    LapJointTypeIndex() = 4;
    LapJointLength() = L"35d";
    window.jointDropDown.ShowAt(nullptr, 60, 100, 140, 100);
    ASSERT_TRUE(PumpUntil([&] { return window.jointDropDown.Hwnd() != nullptr; }));
    Pump();
    EXPECT_EQ(window.jointDropDown.types.GetSelectedIndex(), 4) << "单面焊";
    wchar_t text[32] = {};
    window.jointDropDown.length.GetText(text, 32);
    EXPECT_STREQ(text, L"35d");
    window.jointDropDown.CloseWithResult(0);
    Pump();
    LapJointTypeIndex() = index;
    LapJointLength() = lap;
}

} // namespace
} // namespace pellimor
