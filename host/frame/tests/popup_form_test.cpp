// The item list of a group button: its size and place, rows, hover highlighting with only the
// rows concerned repainted, the description tip, clicks, and closing when activation leaves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_drop_down_list.h"
#include "host/frame/ribbon_registration.h"
#include "host/frame/tracking_tool_tip.h"
#include "platform/afx/afxwinappex.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/tests/fake_application.h"

namespace {

// Stops after 500 messages, so a window that keeps asking for repaints cannot hang a test. An
// empty queue ends it at once.
void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

SIZE WindowSize(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Five items sit under one group button on a real bar in a real frame. items_ owns the buttons and
// group_.subItems borrows raw pointers to them. Tests open the list with Show, drive it with sent
// messages and let posted work run through Pump or Closed.
class PopupFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        frame_ = new CFrameWnd; // deletes itself with its window
        ASSERT_TRUE(frame_->Create(nullptr, L"主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 40, 850, 640}));
        ASSERT_TRUE(bar_.Create(frame_));
        group_.SetParentRibbonBar(&bar_);
        group_.SetRect(RECT{10, 20, 60, 80});
        const wchar_t* captions[] = {L"梁", L"柱", L"墙", L"板", L"基础"};
        // Three shapes of tip: a title line followed by a description, a single line, and none.
        // The hover test relies on rows 0, 1 and 2 being these in this order.
        const wchar_t* tips[] = {L"梁\n布置梁的钢筋", L"只有一行", nullptr, L"板\n布置板", nullptr};
        for (int i = 0; i < 5; ++i) {
            items_.push_back(std::make_unique<RButton>(&app_, captions[i], "CMD", static_cast<HICON>(nullptr)));
            items_.back()->SetTipText(tips[i]);
            group_.subItems.push_back(items_.back().get());
        }
    }
    void TearDown() override {
        // list_ is not reset when a list closes, so the window handle decides whether the pointer
        // may still be used.
        if (list_ && IsWindow(listHwnd_)) list_->DestroyWindow();
        // Messages the list left behind are handled while the frame still exists.
        Pump();
        if (IsWindow(frameHwnd())) frame_->DestroyWindow();
        Pump();
    }
    HWND frameHwnd() const { return frame_ ? frame_->GetSafeHwnd() : nullptr; }
    // Shows a list as the group button's pop-up does.
    void Show() {
        // The fixture does not delete the list. After a successful ShowFor, use list_ only while
        // listHwnd_ is a window. A second Show replaces both.
        list_ = new PopupForm;
        ASSERT_TRUE(list_->ShowFor(&group_));
        listHwnd_ = list_->GetSafeHwnd();
        ASSERT_TRUE(IsWindow(listHwnd_));
        RECT client{};
        GetClientRect(listHwnd_, &client);
        // The window has a frame, so its client area is lower than its outer height. Rows are
        // measured from the client: a client 100 high gives rows of 20.
        rowHeight_ = client.bottom / 5;
        Pump();
    }
    void Send(UINT message, WPARAM wParam, int x, int y) {
        SendMessageW(listHwnd_, message, wParam, MAKELPARAM(x, y));
    }
    // The box of the list's pending repaint (empty when none), then nothing pending.
    RECT TakeUpdate() {
        RECT box{};
        // The result is one bounding box, so two separate rows come back as a single span that
        // includes whatever lies between them.
        if (!GetUpdateRect(listHwnd_, &box, FALSE)) box = RECT{};
        ValidateRect(listHwnd_, nullptr);
        return box;
    }
    // The right edge of 200 is beyond the list's width of 100, so validating this box clears the
    // whole row.
    RECT Row(int i) const { return RECT{0, i * rowHeight_, 200, (i + 1) * rowHeight_}; }
    bool Closed() {
        // Closing may be posted rather than done at once, so the queue is emptied before looking.
        // Read anything needed from list_ before calling this.
        Pump();
        return !IsWindow(listHwnd_);
    }

    test::FakeApplication app_;
    CFrameWnd* frame_ = nullptr;
    CMFCRibbonBar bar_;
    RButton group_{L"组"};
    std::vector<std::unique_ptr<RButton>> items_;
    PopupForm* list_ = nullptr;
    HWND listHwnd_ = nullptr;
    int rowHeight_ = 0;
};

TEST_F(PopupFormTest, OpensBelowTheButtonOneRowPerItem) {
    Show();
    EXPECT_EQ(WindowSize(listHwnd_).cx, 100); // at 96 dots per inch
    EXPECT_EQ(WindowSize(listHwnd_).cy, 110);
    RECT r{};
    GetWindowRect(listHwnd_, &r);
    // Left and bottom of the group's rectangle from SetUp, in the bar's client coordinates. The
    // list's top-left corner must land there on the screen.
    POINT corner{10, 80};
    ClientToScreen(bar_.GetSafeHwnd(), &corner);
    EXPECT_EQ(r.left, corner.x);
    EXPECT_EQ(r.top, corner.y);
    EXPECT_EQ(PopupWindowClass.empty(), false);
    EXPECT_NE(GetWindowLongW(listHwnd_, GWL_STYLE) & WS_POPUP, 0);
    EXPECT_TRUE(GetWindowLongW(listHwnd_, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    // Activating the main frame again (a click elsewhere) closes the list.
    SetActiveWindow(frameHwnd());
    EXPECT_TRUE(Closed());
}

TEST_F(PopupFormTest, RowsSplitTheClientHeight) {
    Show();
    ASSERT_GT(rowHeight_, 0);
    const int h = rowHeight_;
    struct Case {
        int y;
        int item; // -1: none
    };
    // Rows are half-open. With h = 20 the heights tried are 0, 19, 20, 62, 99, 100 and -1, giving
    // rows 0, 0, 1, 3, 4, none, none. The -1 matters because integer division truncates it to row
    // 0.
    const Case cases[] = {{0, 0}, {h - 1, 0}, {h, 1}, {3 * h + 2, 3}, {5 * h - 1, 4}, {5 * h, -1}, {-1, -1}};
    for (const Case& c : cases) {
        RECT row{};
        RButton* item = list_->ItemAt(c.y, &row);
        EXPECT_EQ(item, c.item < 0 ? nullptr : items_[static_cast<std::size_t>(c.item)].get()) << c.y;
        if (c.item >= 0) {
            EXPECT_EQ(row.top, c.item * h) << c.y;
            EXPECT_EQ(row.bottom, (c.item + 1) * h) << c.y;
            EXPECT_EQ(row.left, 0);
        }
    }
}

TEST_F(PopupFormTest, HoveringRepaintsOnlyTheRowsConcerned) {
    Show();
    const int h = rowHeight_;
    // Drops what opening the list left pending, so the next box comes from the hover alone.
    TakeUpdate();
    Send(WM_MOUSEMOVE, 0, 20, h + 3);
    EXPECT_EQ(list_->HoveredItem(), items_[1].get());
    RECT box = TakeUpdate();
    EXPECT_EQ(box.top, h);
    EXPECT_EQ(box.bottom, 2 * h);

    Send(WM_MOUSEMOVE, 0, 70, h + 9); // the same row: nothing
    box = TakeUpdate();
    EXPECT_EQ(box.bottom - box.top, 0);

    Send(WM_MOUSEMOVE, 0, 20, 3 * h + 1);
    EXPECT_EQ(list_->HoveredItem(), items_[3].get());
    // Rows 1 and 3 are pending and nothing else: once they are done, nothing is left.
    RECT pending{};
    // Not TakeUpdate, which would validate the whole list and leave nothing for the check of the
    // row between.
    ASSERT_TRUE(GetUpdateRect(listHwnd_, &pending, FALSE));
    EXPECT_EQ(pending.top, h);
    // With h = 20 the box is 20 to 80 and spans row 2 whether or not that row is pending. The box
    // alone therefore proves little, and rows 1 and 3 are validated one by one below.
    EXPECT_EQ(pending.bottom, 4 * h);
    const RECT row1 = Row(1), row3 = Row(3);
    ValidateRect(listHwnd_, &row1);
    ValidateRect(listHwnd_, &row3);
    EXPECT_FALSE(GetUpdateRect(listHwnd_, &pending, FALSE)) << "the row between stays";
}

TEST_F(PopupFormTest, HoverShowsTheDescriptionOnly) {
    Show();
    const int h = rowHeight_;
    // A tip of the expected text, to compare sizes with.
    auto reference = [&](const wchar_t* text) {
        // Built by the same function with the same font and margins, so the sizes compare without
        // fixed numbers. It is destroyed at once and does not stay beside the list's own tip.
        HWND tip = ShowTrackingTip(frameHwnd(), text, 0, 0, 0, 0);
        const SIZE size = WindowSize(tip);
        DestroyWindow(tip);
        return size;
    };
    struct Case {
        int row;
        const wchar_t* shown; // null: no tip
    };
    const Case cases[] = {{0, L"布置梁的钢筋"}, {1, L"只有一行"}, {2, nullptr}};
    // The mouse stays in the list from case to case, so row 2 also shows that the tip of row 1
    // goes away when an item without text is hovered.
    for (const Case& c : cases) {
        Send(WM_MOUSEMOVE, 0, 20, c.row * h + 2);
        ASSERT_EQ(list_->HoveredItem(), items_[static_cast<std::size_t>(c.row)].get());
        // Sent by hand in place of the system's hover timer. The move before it has set the
        // hovered row.
        Send(WM_MOUSEHOVER, 0, 20, c.row * h + 2);
        if (!c.shown) {
            EXPECT_EQ(list_->TipWindow(), nullptr) << c.row;
            continue;
        }
        ASSERT_NE(list_->TipWindow(), nullptr) << c.row;
        EXPECT_TRUE(IsWindowVisible(list_->TipWindow()));
        const SIZE expected = reference(c.shown);
        EXPECT_EQ(WindowSize(list_->TipWindow()).cx, expected.cx) << c.row;
        RECT tip{};
        GetWindowRect(list_->TipWindow(), &tip);
        // The tip stands 16 pixels right of and below the mouse. For row 1 with h = 20 the mouse
        // is at (20, 22) and the tip at (36, 38), before conversion to screen coordinates.
        POINT at{20, c.row * h + 2};
        ClientToScreen(listHwnd_, &at);
        EXPECT_EQ(tip.left, at.x + 16);
        EXPECT_EQ(tip.top, at.y + 16);
    }
    // Leaving the list takes the tip away.
    Send(WM_MOUSEMOVE, 0, 20, 2);
    Send(WM_MOUSEHOVER, 0, 20, 2);
    // The handle is kept to show that the window is really destroyed and not just forgotten by the
    // list.
    HWND tip = list_->TipWindow();
    ASSERT_NE(tip, nullptr);
    SendMessageW(listHwnd_, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(list_->TipWindow(), nullptr);
    EXPECT_FALSE(IsWindow(tip));
}

TEST_F(PopupFormTest, AClickClosesTheListAndRunsTheHoveredItem) {
    // Pressed as it would be while its list is open. The click has to release it, and that is
    // checked before any message is pumped.
    group_.SetPressed(TRUE);
    Show();
    Send(WM_MOUSEMOVE, 0, 20, 2 * rowHeight_ + 1);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 2 * rowHeight_ + 1);
    EXPECT_EQ(app_.calls[0], 1) << "the sub-item's click asked for the document";
    EXPECT_FALSE(group_.IsPressed());
    EXPECT_TRUE(Closed());
}

TEST_F(PopupFormTest, AClickTakesTheTipAwayBeforeTheItemRuns) {
    Show();
    Send(WM_MOUSEMOVE, 0, 20, 2);
    Send(WM_MOUSEHOVER, 0, 20, 2);
    HWND tip = list_->TipWindow();
    // Without this the check below would also pass for a tip that never appeared, since a null
    // handle is no window.
    ASSERT_NE(tip, nullptr);
    // Nothing pumped: the list's close is still to come when the item's command runs.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 2);
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_TRUE(Closed());
}

TEST_F(PopupFormTest, AClickWithNoRowHoveredOnlyCloses) {
    Show();
    // The point lies in row 0, but no mouse move came first. The item run is the hovered one, not
    // the one under the click's coordinates.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 2);
    EXPECT_EQ(app_.calls[0], 0);
    EXPECT_TRUE(Closed());
}

TEST_F(PopupFormTest, NeverTakesActivationAndClosesWhenItLeaves) {
    Show();
    EXPECT_EQ(SendMessageW(listHwnd_, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frameHwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    SendMessageW(listHwnd_, WM_ACTIVATEAPP, TRUE, 0);
    SendMessageW(listHwnd_, WM_ACTIVATE, WA_ACTIVE, 0);
    // Closed pumps, so a close wrongly posted by the two activating messages would show here.
    EXPECT_FALSE(Closed());
    SendMessageW(listHwnd_, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_TRUE(Closed());

    Show();
    Send(WM_MOUSEMOVE, 0, 20, 2);
    SendMessageW(listHwnd_, WM_ACTIVATE, WA_INACTIVE, 0);
    // Read before Closed, while the list still exists. The hover above gives the deactivation
    // something to clear.
    EXPECT_EQ(list_->HoveredItem(), nullptr);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(app_.calls[0], 0);
}

TEST_F(PopupFormTest, PaintsTheHoveredRowDarker) {
    Show();
    Send(WM_MOUSEMOVE, 0, 20, rowHeight_ + 2);
    // Paints at once. The mouse move has merely marked the row for repainting.
    UpdateWindow(listHwnd_);
    HDC dc = GetDC(listHwnd_);
    EXPECT_EQ(GetPixel(dc, 50, rowHeight_ + 1) & 0xFFFFFF, 0xE6E6E6u);
    EXPECT_EQ(GetPixel(dc, 50, 3 * rowHeight_ + 1) & 0xFFFFFF, 0xF9F9F9u);
    ReleaseDC(listHwnd_, dc);
}

TEST_F(PopupFormTest, IconsAreScaledIntoTheRowsSquareWithoutTheirKeyColour) {
    // A 32 x 32 picture: blue with a white top-left pixel, the colour left out.
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 32, 32);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, picture);
    RECT all{0, 0, 32, 32};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(memory, &all, blue);
    DeleteObject(blue);
    SetPixel(memory, 0, 0, RGB(255, 255, 255));
    // A bitmap can be selected into one device context at a time, so it is released here before
    // the list draws it.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    auto withIcon = std::make_unique<RButton>(&app_, L"图标", "CMD", picture);
    group_.subItems[2] = withIcon.get();

    Show();
    UpdateWindow(listHwnd_);
    // The 16-pixel square is centred in the row's height. With h = 20 the margin is 2, and the
    // square's centre in row 2 is at (10, 50).
    const int h = rowHeight_, side = 16, margin = (h - side) / 2;
    HDC dc = GetDC(listHwnd_);
    EXPECT_EQ(GetPixel(dc, margin + 8, 2 * h + margin + 8) & 0xFFFFFF, RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, margin - 1, 2 * h + margin + 8) & 0xFFFFFF, 0xF9F9F9u) << "left of the square";
    // The row without a picture has nothing in its square.
    EXPECT_EQ(GetPixel(dc, margin + 8, 1 * h + margin + 8) & 0xFFFFFF, 0xF9F9F9u);
    ReleaseDC(listHwnd_, dc);
    // Closed here and not in TearDown, because withIcon and the picture are gone by then and the
    // list must not outlive them.
    list_->DestroyWindow();
    DeleteObject(picture);
}

TEST_F(PopupFormTest, WithoutARibbonBarNothingIsShownAndTheCallerKeepsTheList) {
    CMFCRibbonBar* const saved = HostRibbonBar;
    // The bar is a global shared with other tests. The checks below are EXPECTs, which do not
    // leave the function, so the restoring line is reached even when one fails.
    HostRibbonBar = nullptr;
    RButton lonely(L"孤立");
    // The unique_ptr deletes the list at the end, so a failed ShowFor must not delete it as well.
    auto list = std::make_unique<PopupForm>();
    EXPECT_FALSE(list->ShowFor(&lonely));
    EXPECT_EQ(list->GetSafeHwnd(), nullptr);
    EXPECT_FALSE(list->ShowFor(nullptr));
    HostRibbonBar = saved;
}

} // namespace
