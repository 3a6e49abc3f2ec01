// The drop-down holder on real windows (null driver): placement near its owner, a new
// window with new child windows at every show, and closing itself with the result 65535
// when a window outside it is activated.
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::Click;
using widgettest::Pump;
using widgettest::PumpUntil;
using widgettest::Receiver;
using widgettest::Style;

RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

class DropDownHolderTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        anchor_.SetBounds(40, 60, 200, 30);
        Show({&anchor_});
        ASSERT_NE(anchor_.Hwnd(), nullptr);
        holder_.Load = widgettest::Plain(&r_, "Load");
        holder_.Closed = ui::EventHandler(&r_, [this](ui::Control*, void* result) {
            r_.Log("Closed " + std::to_string(*static_cast<std::int32_t*>(result)));
        });
        list_.AddLines(L"C20\nC25\nC30");
        list_.SetBounds(0, 0, 150, 80);
        holder_.AddChild(&list_);
    }
    void TearDown() override {
        if (holder_.Hwnd() != nullptr && IsWindow(holder_.Hwnd())) DestroyWindow(holder_.Hwnd());
        WidgetTest::TearDown();
    }

    Receiver r_;
    ui::Button anchor_;
    ui::DropDownHolder holder_;
    ui::ListBox list_;
};

TEST_F(DropDownHolderTest, ShownWhereAskedOrCentredOnTheOwner) {
    holder_.ShowAt(&anchor_, 300, 320, 150, 80);
    HWND first = holder_.Hwnd();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(r_.Take(), (std::vector<std::string>{"Load"}));
    RECT r = WindowRect(first);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 320);
    EXPECT_EQ(r.right - r.left, 150);
    EXPECT_EQ(r.bottom - r.top, 80);
    EXPECT_EQ(Style(first) & (WS_POPUP | WS_BORDER | WS_CAPTION), static_cast<DWORD>(WS_POPUP | WS_BORDER));
    const auto ex = static_cast<DWORD>(GetWindowLongW(first, GWL_EXSTYLE));
    EXPECT_EQ(ex & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT),
              static_cast<DWORD>(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT));
    // The owner is the anchor's top-level window; the list lives inside.
    EXPECT_EQ(GetAncestor(GetWindow(first, GW_OWNER), GA_ROOT), host_.Hwnd());
    ASSERT_NE(list_.Hwnd(), nullptr);
    EXPECT_EQ(GetParent(list_.Hwnd()), first);
    EXPECT_EQ(list_.GetCount(), 3);

    holder_.CloseWithResult(1);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(first); }));
    EXPECT_EQ(r_.Take(), (std::vector<std::string>{"Closed 1"}));
    EXPECT_EQ(holder_.GetDialogResult(), 1);

    // Shown again: a new window, centred horizontally on the anchor, with a new list window.
    HWND firstList = list_.Hwnd();
    holder_.ShowAt(&anchor_, ui::DropDownHolder::kCentred, 400, 100, 80);
    ASSERT_NE(holder_.Hwnd(), nullptr);
    EXPECT_NE(holder_.Hwnd(), first);
    EXPECT_NE(list_.Hwnd(), firstList);
    EXPECT_TRUE(IsWindow(list_.Hwnd()));
    const RECT anchor = WindowRect(anchor_.Hwnd());
    POINT origin{0, 0};
    ClientToScreen(anchor_.Hwnd(), &origin);
    r = WindowRect(holder_.Hwnd());
    EXPECT_EQ(r.left, origin.x + (anchor.right - anchor.left - 100) / 2);
    EXPECT_EQ(r.top, 400);
}

TEST_F(DropDownHolderTest, SetBoundsNearCentresOnlyTheSentinelCoordinates) {
    const RECT anchor = WindowRect(anchor_.Hwnd());
    POINT origin{0, 0};
    ClientToScreen(anchor_.Hwnd(), &origin);
    struct Case {
        const char* name;
        HWND owner;
        int x, y;
        int wantX, wantY;
    };
    const int centreX = origin.x + (anchor.right - anchor.left - 60) / 2;
    const int centreY = origin.y + (anchor.bottom - anchor.top - 40) / 2;
    const Case cases[] = {
        {"exact", anchor_.Hwnd(), 7, 8, 7, 8},
        {"x centred", anchor_.Hwnd(), ui::DropDownHolder::kCentred, 8, centreX, 8},
        {"y centred", anchor_.Hwnd(), 7, ui::DropDownHolder::kCentred, 7, centreY},
        {"both", anchor_.Hwnd(), ui::DropDownHolder::kCentred, ui::DropDownHolder::kCentred, centreX,
         centreY},
        {"no owner: unchanged", nullptr, ui::DropDownHolder::kCentred, 8, ui::DropDownHolder::kCentred, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DropDownHolder holder;
        holder.SetBoundsNear(c.owner, c.x, c.y, 60, 40);
        int w = 0;
        int h = 0;
        holder.GetSize(&w, &h);
        EXPECT_EQ(w, 60);
        EXPECT_EQ(h, 40);
        // The stored position shows once a window is made at it.
        if (c.owner == nullptr) continue;
        holder.ShowAt(&anchor_, c.x, c.y, 60, 40);
        const RECT r = WindowRect(holder.Hwnd());
        EXPECT_EQ(r.left, c.wantX);
        EXPECT_EQ(r.top, c.wantY);
    }
}

TEST_F(DropDownHolderTest, ClosesWhenAnotherWindowIsActivated) {
    holder_.ShowAt(&anchor_, 300, 320, 150, 80);
    HWND popup = holder_.Hwnd();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetActiveWindow(), popup);
    r_.Take();

    // A window that the holder owns keeps it open.
    HWND second = CreateWindowExW(WS_EX_TOOLWINDOW, L"UiTestOwner", L"second", WS_POPUP | WS_VISIBLE, 500,
                                  500, 80, 60, popup, nullptr, nullptr, nullptr);
    ASSERT_NE(second, nullptr);
    SetActiveWindow(second);
    Pump();
    EXPECT_TRUE(IsWindow(popup));
    EXPECT_TRUE(holder_.IsOwnedDescendant(second));
    EXPECT_TRUE(holder_.IsOwnedDescendant(list_.Hwnd()));
    EXPECT_FALSE(holder_.IsOwnedDescendant(owner_));
    EXPECT_FALSE(holder_.IsOwnedDescendant(nullptr));
    SetActiveWindow(popup);
    Pump();
    EXPECT_TRUE(r_.Take().empty());

    // A click into another window activates it: the holder closes with 65535.
    Click(owner_, 20, 20);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(popup); }));
    EXPECT_EQ(r_.Take(), (std::vector<std::string>{"Closed 65535"}));
    EXPECT_EQ(holder_.GetDialogResult(), 65535);
    EXPECT_FALSE(IsWindow(second)); // owned windows go with their owner
}

TEST_F(DropDownHolderTest, AHiddenHolderIsNotClosedByDeactivation) {
    holder_.ShowAt(&anchor_, 300, 320, 150, 80);
    HWND popup = holder_.Hwnd();
    ASSERT_NE(popup, nullptr);
    holder_.Hide();
    SendMessageW(popup, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(owner_));
    Pump();
    EXPECT_TRUE(IsWindow(popup));
    // Visible again, the same notice closes it.
    holder_.Show();
    SendMessageW(popup, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(owner_));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(popup); }));
    EXPECT_EQ(holder_.GetDialogResult(), 65535);
}

TEST_F(DropDownHolderTest, WithoutAnOwnerControlTheActiveWindowOwnsIt) {
    SetActiveWindow(host_.Hwnd());
    holder_.ShowAt(nullptr, 300, 320, 150, 80);
    ASSERT_NE(holder_.Hwnd(), nullptr);
    EXPECT_EQ(GetWindow(holder_.Hwnd(), GW_OWNER), host_.Hwnd());
}

} // namespace
