// The docking state in the profile: one pane's value read as hostile text, the layout the
// user made (sizes, a floating pane, an auto-hidden pane, a hidden pane) coming back after a
// restart, and a missing or damaged state giving the default layout.
#include "platform/afx/tests/dock_fixture.h"

using namespace docktest;
using afxtest::Pump;

namespace {

constexpr wchar_t kSection[] = L"Workspace\\DockingManager";

TEST(DockState, AValueIsTwelveSoundIntegers) {
    CDockingManager::PaneState state;
    state.state = 2;
    state.side = 3;
    state.column = 2;
    state.index = 1;
    state.size = 120;
    state.extent = 75;
    state.floatRect = RECT{-40, 10, 400, 300};
    state.shown = false;
    state.place = 2;
    const std::wstring text = CDockingManager::FormatPaneState(state);
    EXPECT_EQ(text, L"2,3,2,1,120,75,-40,10,400,300,0,2");
    CDockingManager::PaneState back;
    ASSERT_TRUE(CDockingManager::ParsePaneState(text, back));
    EXPECT_EQ(CDockingManager::FormatPaneState(back), text);

    // A value saved before the place was: it reads with place 0.
    ASSERT_TRUE(CDockingManager::ParsePaneState(L"2,0,1,0,150,60,0,0,0,0,1", back));
    EXPECT_EQ(back.place, 0);
    EXPECT_EQ(back.column, 1);

    struct Case {
        const wchar_t* text;
        bool sound;
    };
    const Case cases[] = {
        {L"0,0,0,0,200,300,0,0,0,0,1,0", true},
        {L"2,2,1,0,150,1,0,0,0,0,1,0", true},
        {L"0,0,0,1,200,300,0,0,0,0,1,1", true}, // docked, its length held
        {L"2,0,0,0,200,60,0,0,0,0,1,1", true},  // auto-hidden, back after a neighbour
        {L"2,0,0,0,200,60,0,0,0,0,1,2", true},  // auto-hidden, back before a neighbour
        {L"0,0,0,0,200,300,0,0,0,0,1", true},   // eleven: saved before the place was
        {L"", false},
        {L"0,0,0,0,200,300,0,0,0,0", false},          // ten values
        {L"0,0,0,0,200,300,0,0,0,0,1,0,1", false},    // thirteen
        {L"0,0,0,0,200,300,0,0,0,0,1,", false},       // a trailing comma
        {L"0, 0,0,0,200,300,0,0,0,0,1,0", false},     // a space
        {L"0,0,0,0,2OO,300,0,0,0,0,1,0", false},      // letters
        {L"0,0,0,0,12345678,300,0,0,0,0,1,0", false}, // too many digits
        {L"0,0,0,0,999999,300,0,0,0,0,1,0", false},   // beyond any screen
        {L"0,0,0,0,-200,300,0,0,0,0,1,0", false},     // a negative size
        {L"0,0,0,0,0,300,0,0,0,0,1,0", false},        // no size
        {L"3,0,0,0,200,300,0,0,0,0,1,0", false},      // no such state
        {L"0,4,0,0,200,300,0,0,0,0,1,0", false},      // no such side
        {L"0,0,64,0,200,300,0,0,0,0,1,0", false},     // too many columns
        {L"0,0,0,0,200,300,0,0,0,0,2,0", false},      // shown is 0 or 1
        {L"1,3,0,0,100,1,10,10,20,400,1,0", false},   // a floating frame too narrow
        {L"1,3,0,0,100,1,10,10,400,10,1,0", false},   // a floating frame with no height
        {L"0,0,0,0,200,300,0,0,0,0,1,2", false},      // a docked pane is beside no one
        {L"1,3,0,0,100,1,10,10,400,300,1,1", false},  // nor a floating one
        {L"2,0,0,0,200,60,0,0,0,0,1,3", false},       // no such place
        {L"2,0,0,0,200,60,0,0,0,0,1,-1", false},      // nor this
        {L"--1,0,0,0,200,300,0,0,0,0,1,0", false},
        {L"0,0,0,0,200,300,0,0,0,0,1,0\n", false},
    };
    for (const Case& c : cases) {
        CDockingManager::PaneState parsed;
        EXPECT_EQ(CDockingManager::ParsePaneState(c.text, parsed), c.sound)
            << std::string(c.text, c.text + wcslen(c.text));
    }
}

class DockStateRestart : public Docking {
protected:
    void Restart(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& damage = {}) {
        app_->Close();
        app_.reset();
        frame_ = nullptr;
        if (!damage.empty()) {
            DockApp writer; // the profile as another program (or a bad disk) left it
            for (auto [key, value] : damage)
                writer.WriteProfileString(kSection, key, value);
        }
        Start();
    }
    void ExpectDefaultPlaces() {
        EXPECT_TRUE(SameRect(Where(frame_->left), RECT{0, 0, kLeftWidth, H - kBelowHeight - 4}));
        EXPECT_TRUE(SameRect(Where(frame_->below), RECT{0, H - kBelowHeight, kLeftWidth, H}));
        EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W - kRightWidth, 0, W, H}));
        EXPECT_TRUE(
            SameRect(Where(frame_->bottom), RECT{kLeftWidth + 4, H - kBottomHeight, W - kRightWidth - 4, H}));
        for (const CDockablePane* pane : {&frame_->left, &frame_->below, &frame_->right, &frame_->bottom}) {
            EXPECT_TRUE(pane->IsDocked());
            EXPECT_TRUE(pane->IsWindowVisible());
        }
    }
    // A layout unlike the default: the left column wider, the bottom pane at the top.
    void MakeOtherLayout() {
        const POINT from = ToScreen(*frame_, POINT{kLeftWidth + 2, H / 3});
        Drag(from, ToScreen(*frame_, POINT{kLeftWidth + 62, H / 3}));
        ASSERT_TRUE(frame_->bottom.DockToFrameWindow(CBRS_ALIGN_TOP));
        Pump();
    }
};

TEST_F(DockStateRestart, SidesSizesFloatingAutoHideAndHiddenPanesSurviveARestart) {
    MakeOtherLayout();
    frame_->right.SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT);
    const RECT floatRect{300, 200, 640, 420};
    ASSERT_TRUE(frame_->bottom.FloatPane(floatRect));
    frame_->below.ShowPane(FALSE, FALSE, FALSE);
    Pump();

    Restart();
    EXPECT_TRUE(frame_->left.IsDocked());
    EXPECT_TRUE(SameRect(Where(frame_->left), RECT{0, 0, kLeftWidth + 60, H}));
    EXPECT_FALSE(frame_->below.IsVisible());
    EXPECT_FALSE(frame_->below.IsWindowVisible());
    EXPECT_TRUE(frame_->right.IsAutoHideMode());
    EXPECT_FALSE(frame_->right.IsWindowVisible());
    CMFCAutoHideBar* bar = frame_->GetDockingManager()->GetAutoHideBar(CBRS_ALIGN_RIGHT);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    ASSERT_TRUE(frame_->bottom.IsFloating());
    RECT floated{};
    frame_->bottom.GetParentMiniFrame()->GetWindowRect(&floated);
    EXPECT_TRUE(SameRect(floated, floatRect));
    EXPECT_TRUE(
        SameRect(ClientRectOf(*frame_, View()), RECT{kLeftWidth + 64, 0, W - CDockLayout::kAutoHideBar, H}));

    // A floating frame saved off every screen comes back where it can be reached.
    frame_->bottom.FloatPane(RECT{50000, 50000, 50340, 50220});
    Restart();
    ASSERT_TRUE(frame_->bottom.IsFloating());
    frame_->bottom.GetParentMiniFrame()->GetWindowRect(&floated);
    RECT frameRect{};
    frame_->GetWindowRect(&frameRect);
    EXPECT_TRUE(SameRect(
        floated, RECT{frameRect.left + 40, frameRect.top + 40, frameRect.left + 380, frameRect.top + 260}));

    // The pinned pane slides out at the width it had; pinned again it goes back to the right.
    frame_->right.SetAutoHideMode(FALSE, CBRS_ALIGN_RIGHT);
    EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W - kRightWidth, 0, W, H}));
    // The hidden pane comes back below its neighbour.
    frame_->below.ShowPane(TRUE, FALSE, FALSE);
    EXPECT_EQ(Where(frame_->below).bottom, H);
    EXPECT_EQ(Where(frame_->below).left, 0);
}

// The main frame opens where it was when the program ended, maximized when it was; a
// stored place that no screen can show is left alone.
TEST_F(DockStateRestart, TheMainFramesPlaceAndMaximizedStateSurviveARestart) {
    struct Case {
        const char* what;
        RECT normal;
        bool maximized;
        const wchar_t* damage; // a value written over the stored rectangle, or null
        bool restored;
    };
    const Case cases[] = {
        {"a restored frame", {30, 20, 730, 520}, false, nullptr, true},
        {"a maximized frame", {40, 30, 640, 430}, true, nullptr, true},
        {"a rectangle no screen shows", {30, 20, 730, 520}, false, L"5000,5000,5600,5400", false},
        {"letters", {30, 20, 730, 520}, false, L"a,b,c,d", false},
        // Sizes worked out from these would overflow: the text is refused before that.
        {"numbers beyond any screen", {30, 20, 730, 520}, false, L"-2147483648,0,2147483647,500", false},
        {"numbers beyond a long", {30, 20, 730, 520}, false, L"99999999999999999999,0,100,500", false},
        {"a fifth number", {30, 20, 730, 520}, false, L"30,20,730,520,9", false},
    };
    for (const Case& c : cases) {
        ::ShowWindow(frame_->GetSafeHwnd(), SW_SHOWNORMAL);
        ::MoveWindow(frame_->GetSafeHwnd(), c.normal.left, c.normal.top, c.normal.right - c.normal.left,
                     c.normal.bottom - c.normal.top, TRUE);
        if (c.maximized) ::ShowWindow(frame_->GetSafeHwnd(), SW_SHOWMAXIMIZED);
        Pump();
        std::vector<std::pair<const wchar_t*, const wchar_t*>> damage;
        if (c.damage) {
            app_->Close();
            DockApp writer;
            writer.WriteProfileString(L"Workspace\\WindowPlacement", L"MainWindowRect", c.damage);
            app_.reset();
            frame_ = nullptr;
            Start();
        } else {
            Restart();
        }
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(::GetWindowPlacement(frame_->GetSafeHwnd(), &placement)) << c.what;
        const RECT& r = placement.rcNormalPosition;
        EXPECT_EQ(r.left == c.normal.left && r.top == c.normal.top && r.right == c.normal.right &&
                      r.bottom == c.normal.bottom,
                  c.restored)
            << c.what;
        EXPECT_EQ(::IsZoomed(frame_->GetSafeHwnd()) != FALSE, c.maximized && c.restored) << c.what;
    }
}

TEST_F(DockStateRestart, AnotherSideAndStackingOrderSurviveARestart) {
    MakeOtherLayout();
    Restart();
    EXPECT_TRUE(SameRect(Where(frame_->left), RECT{0, 0, kLeftWidth + 60, H - kBelowHeight - 4}));
    EXPECT_EQ(frame_->bottom.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_TRUE(
        SameRect(Where(frame_->bottom), RECT{kLeftWidth + 64, 0, W - kRightWidth - 4, kBottomHeight}));
}

TEST_F(DockStateRestart, AMissingOrDamagedStateGivesTheDefaultLayout) {
    // No state at all: the first start.
    ExpectDefaultPlaces();
    struct Case {
        const char* what;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> damage;
    };
    const Case cases[] = {
        {"one pane's value empty", {{L"Pane103", L""}}},
        {"one pane's value not numbers", {{L"Pane101", L"left,wide"}}},
        {"a value cut short", {{L"Pane104", L"0,1,2,0,100"}}},
        {"two panes in one place", {{L"Pane102", L"0,0,0,0,260,300,0,0,0,0,1"}}},
        {"one column on two sides", {{L"Pane102", L"0,2,0,1,260,60,0,0,0,0,1"}}},
        {"a floating frame of no size", {{L"Pane104", L"1,3,2,0,100,1,10,10,10,10,1"}}},
        {"auto-hidden beside no docked pane", {{L"Pane102", L"2,0,5,3,200,60,0,0,0,0,1,1"}}},
        {"auto-hidden beside a pane on another side", {{L"Pane103", L"2,2,0,0,150,500,0,0,0,0,1,2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeOtherLayout();
        Restart(c.damage);
        ExpectDefaultPlaces();
    }
}

TEST_F(DockStateRestart, AnAutoHiddenPaneComesBackInItsPlaceAfterARestart) {
    struct Case {
        const char* what;
        CDockablePane* (*pane)(DockFrame&);
        DWORD side;
    };
    const Case cases[] = {
        {"below its neighbour", [](DockFrame& f) -> CDockablePane* { return &f.below; }, CBRS_ALIGN_LEFT},
        {"above its neighbour", [](DockFrame& f) -> CDockablePane* { return &f.left; }, CBRS_ALIGN_LEFT},
        {"a column of its own between others", [](DockFrame& f) -> CDockablePane* { return &f.bottom; },
         CBRS_ALIGN_BOTTOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.pane(*frame_)->SetAutoHideMode(TRUE, c.side));
        Pump();
        Restart();
        CDockablePane& pane = *c.pane(*frame_);
        ASSERT_TRUE(pane.IsAutoHideMode());
        EXPECT_FALSE(pane.IsWindowVisible());
        ASSERT_TRUE(pane.SetAutoHideMode(FALSE, c.side));
        Pump();
        ExpectDefaultPlaces();
    }
}

TEST_F(DockStateRestart, ValuesSavedBeforeThePlaceWasReadAsBefore) {
    // The lower pane auto-hidden, in values of eleven integers: it goes back as a column of
    // its own at the outer edge, as it did then.
    Restart({{L"Pane101", L"0,0,0,0,200,636,0,0,0,0,1"},
             {L"Pane102", L"2,0,0,0,200,60,0,0,0,0,1"},
             {L"Pane103", L"0,2,1,0,150,700,0,0,0,0,1"},
             {L"Pane104", L"0,3,2,0,100,1,0,0,0,0,1"}});
    const int strip = CDockLayout::kAutoHideBar;
    ASSERT_TRUE(frame_->below.IsAutoHideMode());
    EXPECT_TRUE(SameRect(Where(frame_->left), RECT{strip, 0, strip + kLeftWidth, H}));
    EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W - kRightWidth, 0, W, H}));
    EXPECT_TRUE(SameRect(Where(frame_->bottom),
                         RECT{strip + kLeftWidth + 4, H - kBottomHeight, W - kRightWidth - 4, H}));
    ASSERT_TRUE(frame_->below.SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT));
    Pump();
    EXPECT_TRUE(SameRect(Where(frame_->below), RECT{0, 0, kLeftWidth, H}));
    EXPECT_TRUE(SameRect(Where(frame_->left), RECT{kLeftWidth + 4, 0, 2 * kLeftWidth + 4, H}));
}

} // namespace
