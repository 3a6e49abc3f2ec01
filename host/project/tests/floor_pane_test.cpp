// The floor pane on the screen: its toolbar with the settings button and the member-family
// buttons in their order, the building combo box and the floor grid after a building with
// three floors was added, named and made current, switching and deleting buildings.
// With QUARNEL_FLOOR_PANE_HOLD_MS set the pane stays on the screen that long (to look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/frame/ribbon_registration.h"
#include "host/project/floor_pane.h"
#include "host/project/tests/floor_test_support.h"
#include "host/shell/app_f.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/controls/commctrl_tooltip.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"

namespace {

using floortest::RecordingHost;
using floortest::ScopedMessageBoxes;

// Shows a FloorPane in a real frame window and works it with window messages and injected mouse
// moves, so command routing, painting and layout all take part. The fixture fills the global
// ribbon category list, docks the pane and lets RecordingHost reload it whenever the floor list
// asks. The tests then compare three places that must agree: the combo box, the grid and the
// database. FloorPanePump runs the message loop for a while, because timers and posted messages
// are handled only while messages are being dispatched.
void FloorPanePump(DWORD milliseconds) {
    const DWORD end = ::GetTickCount() + milliseconds;
    do {
        MSG message;
        // At most 500 messages are taken per round, so a steady stream of messages cannot keep the
        // loop from reaching its time check.
        for (int i = 0; i < 500 && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::Sleep(5);
    } while (static_cast<int>(end - ::GetTickCount()) > 0);
}

// CB_GETLBTEXT is not told the buffer's size, so an entry must fit in 255 characters and its
// terminator. For an index the combo box lacks nothing is copied and the zeroed buffer gives an
// empty string.
std::wstring ComboText(HWND combo, int index) {
    wchar_t text[256] = {};
    ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

class FloorPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The category list is global to the program, so it is set aside here and put back in
        // TearDown. The clear is needed because a moved-from vector is not guaranteed to be empty.
        saved_ = std::move(theAppF.ribbonItemLists);
        theAppF.ribbonItemLists.clear();
        // Deliberately not in toolbar order: the toolbar test expects 轴网, 柱, 梁, 其他, which can then
        // only come from the pane's own sorting.
        for (const wchar_t* name : {L"梁", L"其他", L"轴网", L"柱"}) {
            auto record = std::make_unique<RibbonCategoryRecord>();
            record->name = name;
            theAppF.ribbonItemLists.push_back(std::move(record));
        }
        auto frame = std::make_unique<CFrameWndEx>();
        ASSERT_TRUE(frame->Create(nullptr, L"楼层列表测试", WS_OVERLAPPEDWINDOW, RECT{20, 20, 460, 640}));
        frame_ = frame.release(); // the frame's window deletes it when it is destroyed
        // Must be set before a test changes floors: the view asks its host for a reload, and
        // without this callback the host would only record the request.
        host_.onReload = [this] { pane_.Reload(); };
        ASSERT_TRUE(pane_.Create(L"楼层列表", frame_, RECT{0, 0, 400, 560}, TRUE, 301,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT));
        pane_.EnableDocking(CBRS_ALIGN_ANY);
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->DockPane(&pane_);
        frame_->ShowWindow(SW_SHOW);
        frame_->RecalcLayout();
        pane_.Reload();
        FloorPanePump(100);
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT in SetUp, when frame_ may still be null. The
        // frame goes first, while pane_, whose window is its child, is still a live object.
        if (frame_ && ::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
        theAppF.ribbonItemLists = std::move(saved_);
    }

    // The declaration order matters: the host keeps a pointer to the database and the pane a
    // reference to the host, so they are built in this order and destroyed in reverse.
    sys::InDatabase database_{nullptr};
    RecordingHost host_{&database_};
    FloorPane pane_{host_};
    CFrameWndEx* frame_ = nullptr;
    std::vector<std::unique_ptr<RibbonCategoryRecord>> saved_;
};

TEST_F(FloorPaneTest, ToolbarHoldsSettingsAndOrderedCategoryButtons) {
    FloorPane::FloorViewToolBar& bar = pane_.ToolBar();
    // Ten is the settings button, one separator, and two items for each of the four categories.
    // Categories therefore sit at the even indexes 2, 4, 6 and 8, which makes index 6 below 梁.
    ASSERT_EQ(bar.GetCount(), 10) << "settings, then a separator and each category with a separator after it";
    EXPECT_EQ(bar.GetItemID(0), kCmdProjectSettings);
    std::vector<std::wstring> order;
    for (int i = 0; i < bar.GetCount(); ++i) {
        // The cast gives null for separators and for the settings button, so only category buttons
        // enter the order.
        if (auto* button = dynamic_cast<FloorPane::FloorViewToolBar::Button*>(bar.GetButton(i)))
            order.push_back(button->Category()->name);
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"轴网", L"柱", L"梁", L"其他"}));
    auto* beam = dynamic_cast<FloorPane::FloorViewToolBar::Button*>(bar.GetButton(6));
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->OnClick(&bar));
    EXPECT_EQ(bar.SelectedButton(), beam);
    // The settings button opens the project's settings.
    ::SendMessageW(pane_.GetSafeHwnd(), WM_COMMAND, kCmdProjectSettings, 0);
    // The toolbar passes 0 in place of a floor id, unlike the floor list's own settings command,
    // which passes the selected floor.
    EXPECT_EQ(host_.settings, std::vector<std::uint64_t>{0});
    RECT barRect{};
    RECT viewRect{};
    ::GetWindowRect(bar.GetSafeHwnd(), &barRect);
    ::GetWindowRect(pane_.View().GetSafeHwnd(), &viewRect);
    EXPECT_GT(barRect.bottom, barRect.top);
    EXPECT_EQ(viewRect.top, barRect.bottom) << "the floor list fills the rest below the toolbar";
}

// The settings button shows only its picture: resting the mouse on it shows its tip.
TEST_F(FloorPaneTest, ThePictureOnlySettingsButtonShowsItsTip) {
    FloorPane::FloorViewToolBar& bar = pane_.ToolBar();
    ASSERT_EQ(bar.GetItemID(0), kCmdProjectSettings);
    const auto visibleTip = [] {
        // The first tooltip window found may be a hidden one of another control, so the walk goes
        // on through the following top-level windows. These can be of any class, hence the class
        // check on each.
        for (HWND w = ::FindWindowW(TOOLTIPS_CLASSW, nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
            wchar_t cls[32] = L"";
            ::GetClassNameW(w, cls, 32);
            if (std::wstring(cls) == TOOLTIPS_CLASSW && ::IsWindowVisible(w)) return true;
        }
        return false;
    };
    RECT r{};
    bar.GetItemRect(0, &r);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(bar.GetSafeHwnd(), &p);
    // Two positions two pixels apart make the second a real movement over the button, wherever the
    // pointer was before.
    PlatformInjectMouseMove(p.x - 2, p.y - 2, 0);
    PlatformInjectMouseMove(p.x, p.y, 0);
    // The tip waits for the mouse to rest: rounds of 20 ms, three seconds at most.
    for (int i = 0; i < 150 && !visibleTip(); ++i) FloorPanePump(20);
    EXPECT_TRUE(visibleTip()) << "the settings button has no tip";
}

TEST_F(FloorPaneTest, ShowsABuildingWithThreeFloors) {
    // IDYES is what confirms the deletion of the building at the end of this test.
    ScopedMessageBoxes boxes(IDYES);
    FloorView& view = pane_.View();
    HWND combo = view.BuildingCombo();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(ComboText(combo, 0), L"默认");

    host_.typedName = L"a座";
    view.OnAddBuilding();
    ui::DataGridView::Range top;
    top.rowCount = 1;
    top.columnCount = 1;
    for (int i = 0; i < 2; ++i) {
        // Row 0 has to be selected anew each time, since an insertion leaves the selection on the
        // old floor, now one row lower.
        view.Grid().SetSelection(top);
        view.OnInsertFloorAbove();
    }
    host_.typedName = L"1号楼";
    view.OnRenameBuilding();
    view.OnCellDoubleClick(-1, 1);
    view.Grid().SetSelection(top);
    ASSERT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(ComboText(combo, 1), L"1号楼");
    EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(view.Grid().GetRowCount(), 3);
    // Row 1 of three is index 3 - 1 - 1 = 1 in Floors(), the middle floor either way round.
    EXPECT_EQ(database_.CurrentFloorId(), database_.CurrentBuilding().Floors()[1]);
    view.Grid().Invalidate();
    FloorPanePump(200);
    if (const char* hold = std::getenv("QUARNEL_FLOOR_PANE_HOLD_MS"))
        FloorPanePump(static_cast<DWORD>(std::atoi(hold)));

    // A double click on the bottom row's header makes 1层 current.
    HWND grid = view.Grid().Hwnd();
    ASSERT_NE(grid, nullptr);
    // The point is in client pixels: x 12 lies in the row header, and y skips the 35 pixel column
    // header and two rows of 35, then goes 17 into the third, which is 122.
    const LPARAM bottomHeader = MAKELPARAM(12, 35 + 2 * 35 + 17);
    ::SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, bottomHeader);
    ::SendMessageW(grid, WM_LBUTTONUP, 0, bottomHeader);
    ::SendMessageW(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, bottomHeader);
    ::SendMessageW(grid, WM_LBUTTONUP, 0, bottomHeader);
    EXPECT_EQ(database_.CurrentFloorId(), database_.CurrentBuilding().Floors()[0]);
    EXPECT_EQ(host_.sheets.back(), database_.CurrentBuilding().Floors()[0]);

    // Back to the main building through the combo box.
    ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
    ::SendMessageW(view.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(FloorView::kBuildingComboId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the test sends the notification that a
    // user's choice would cause.
    EXPECT_EQ(&database_.CurrentBuilding(), &database_.DefaultBuilding());
    EXPECT_EQ(view.Grid().GetRowCount(), 4);
    // Outside the plan a change in the combo box is undone.
    host_.displayMode = 3;
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
    ::SendMessageW(view.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(FloorView::kBuildingComboId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    EXPECT_EQ(&database_.CurrentBuilding(), &database_.DefaultBuilding());
    // Refusing the switch must also put the combo box back to entry 0, or it would name a building
    // that is not current.
    EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
    host_.displayMode = 0;
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
    ::SendMessageW(view.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(FloorView::kBuildingComboId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    // Entry 1 of the combo box is added building 0, because the main building takes entry 0.
    ASSERT_EQ(&database_.CurrentBuilding(), database_.AddedBuildings().at(0));
    EXPECT_EQ(database_.CurrentFloorId(), database_.CurrentBuilding().Floors()[0])
        << "each building keeps its floor";

    // Menu commands reach the floor list's handlers.
    ::SendMessageW(view.GetSafeHwnd(), WM_COMMAND, kCmdRefreshFloorSheet, 0);
    EXPECT_EQ(host_.sheetCommands, std::vector<UINT>{kCmdRefreshFloorSheet});
    // The insert command acts on the selected row, so the selection is set after the switches
    // between buildings.
    view.Grid().SetSelection(top);
    ::SendMessageW(view.GetSafeHwnd(), WM_COMMAND, kCmdInsertFloorBelow, 0);
    EXPECT_EQ(view.Grid().GetRowCount(), 4);

    // Deleting the added building.
    view.OnDeleteBuilding();
    EXPECT_EQ(boxes.texts.back(), L"是否删除:1号楼\n(删除后不可恢复！)");
    EXPECT_TRUE(database_.AddedBuildings().empty());
    EXPECT_EQ(&database_.CurrentBuilding(), &database_.DefaultBuilding());
    EXPECT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 1);
}

} // namespace
