// Docking panes in a frame: the places they take on each side and below one another, the
// view in what is left, dividers dragged by the mouse within their limits, a pane pinned to
// a tab that slides it out, a pane dragged out by its caption into a small frame and back,
// and panes hidden and shown.
#include "platform/afx/tests/dock_fixture.h"

using namespace docktest;
using afxtest::Pump;

namespace {

// A shown top-level window the frame owns, other than `except`.
HWND VisibleOwnedPopup(HWND owner, HWND except) {
    struct Search {
        HWND owner, except, found;
    } search{owner, except, nullptr};
    ::EnumWindows(
        [](HWND w, LPARAM l) -> BOOL {
            auto* s = reinterpret_cast<Search*>(l);
            if (w != s->except && ::IsWindowVisible(w) && ::GetWindow(w, GW_OWNER) == s->owner) {
                s->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class DockedPanes : public Docking {
protected:
    struct Expect {
        const char* what;
        const CWnd* wnd;
        RECT rect;
    };
    void ExpectPlaces(const std::vector<Expect>& expected, RECT view) {
        for (const Expect& e : expected) {
            EXPECT_TRUE(e.wnd->IsWindowVisible()) << e.what;
            EXPECT_TRUE(SameRect(Where(*e.wnd), e.rect)) << e.what;
        }
        EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()), view)) << "view";
    }
    void ExpectDefaultPlaces() {
        ExpectPlaces(
            {{"left", &frame_->left, {0, 0, kLeftWidth, H - kBelowHeight - 4}},
             {"below", &frame_->below, {0, H - kBelowHeight, kLeftWidth, H}},
             {"right", &frame_->right, {W - kRightWidth, 0, W, H}},
             {"bottom", &frame_->bottom, {kLeftWidth + 4, H - kBottomHeight, W - kRightWidth - 4, H}}},
            {kLeftWidth + 4, 0, W - kRightWidth - 4, H - kBottomHeight - 4});
    }
    POINT CaptionPoint(const CDockablePane& pane) const {
        RECT r{};
        pane.GetWindowRect(&r);
        return POINT{r.left + 40, r.top + pane.GetCaptionHeight() / 2};
    }
    POINT ButtonPoint(const CDockablePane& pane, UINT hit) const {
        RECT r{};
        EXPECT_TRUE(pane.GetCaptionButtonRect(hit, &r));
        return Center(r);
    }
    CDockingManager& Manager() { return *frame_->GetDockingManager(); }
};

TEST_F(DockedPanes, EachSideAndBelowAnotherTakeTheirPlacesAndTheViewTheRest) {
    ASSERT_EQ(W, kClientWidth);
    ASSERT_EQ(H, kClientHeight);
    ExpectDefaultPlaces();
    for (const CDockablePane* pane : {&frame_->left, &frame_->below, &frame_->right, &frame_->bottom}) {
        EXPECT_TRUE(pane->IsDocked());
        EXPECT_TRUE(pane->IsVisible());
        EXPECT_FALSE(pane->IsFloating());
    }
    EXPECT_EQ(frame_->left.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(frame_->below.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(frame_->bottom.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_BOTTOM));

    // The derived pane was made once and sees its room below the caption bar.
    EXPECT_EQ(frame_->left.creates, 1);
    EXPECT_EQ(frame_->left.lastSize.cx, kLeftWidth);
    EXPECT_EQ(frame_->left.lastSize.cy, H - kBelowHeight - 4 - frame_->left.GetCaptionHeight());
    RECT client{};
    frame_->left.GetClientRect(&client);
    EXPECT_EQ(client.bottom, frame_->left.lastSize.cy);

    // Buttons as the styles allow: the floor pane has no close button, the others have both.
    RECT r{};
    EXPECT_FALSE(frame_->left.GetCaptionButtonRect(AFX_HTCLOSE, &r));
    EXPECT_TRUE(frame_->left.GetCaptionButtonRect(AFX_HTPIN, &r));
    EXPECT_TRUE(frame_->right.GetCaptionButtonRect(AFX_HTCLOSE, &r));
    EXPECT_EQ(::SendMessageW(frame_->right, WM_NCHITTEST, 0, MAKELPARAM(Center(r).x, Center(r).y)),
              static_cast<LRESULT>(AFX_HTCLOSE));
    const POINT caption = CaptionPoint(frame_->right);
    EXPECT_EQ(::SendMessageW(frame_->right, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)),
              static_cast<LRESULT>(HTCAPTION));

    // The frame grows: the panes keep their sizes, the view takes the difference.
    RECT window{};
    frame_->GetWindowRect(&window);
    frame_->MoveWindow(window.left, window.top, window.right - window.left + 100, window.bottom - window.top);
    Pump();
    EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W + 100 - kRightWidth, 0, W + 100, H}));
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()),
                         RECT{kLeftWidth + 4, 0, W + 100 - kRightWidth - 4, H - kBottomHeight - 4}));
}

TEST_F(DockedPanes, DraggingADividerSizesTheColumnWithinItsLimits) {
    struct Case {
        int toX;
        int width;
    };
    const Case cases[] = {
        {302, 300},                              // wider
        {52, 50},                                // narrower
        {12, CDockLayout::kMinPane},             // not below the least
        {W - 20, W - 4 - CDockLayout::kMinView}, // the view keeps its least
        {202, 200},
    };
    for (const Case& c : cases) {
        const int width = Where(frame_->left).right;
        const POINT from = ToScreen(*frame_, POINT{width + 2, H / 3});
        Drag(from, ToScreen(*frame_, POINT{c.toX, H / 3}));
        EXPECT_EQ(Where(frame_->left).right, c.width) << "to " << c.toX;
        EXPECT_EQ(ClientRectOf(*frame_, View()).left, c.width + 4) << "to " << c.toX;
    }

    // The divider between the two panes of the column moves their boundary.
    const int boundary = Where(frame_->left).bottom;
    Drag(ToScreen(*frame_, POINT{100, boundary + 2}), ToScreen(*frame_, POINT{100, boundary - 98}));
    EXPECT_TRUE(SameRect(Where(frame_->below), RECT{0, H - kBelowHeight - 100, kLeftWidth, H}));
    EXPECT_TRUE(SameRect(Where(frame_->left), RECT{0, 0, kLeftWidth, boundary - 100}));
    Drag(ToScreen(*frame_, POINT{100, boundary - 98}), ToScreen(*frame_, POINT{100, 3}));
    EXPECT_EQ(Where(frame_->left).bottom, CDockLayout::kMinPane);

    // The bottom column grows upwards as its divider moves up.
    const int top = Where(frame_->bottom).top;
    Drag(ToScreen(*frame_, POINT{W / 2, top - 2}), ToScreen(*frame_, POINT{W / 2, top - 52}));
    EXPECT_EQ(Where(frame_->bottom).top, top - 50);
    EXPECT_EQ(ClientRectOf(*frame_, View()).bottom, top - 54);
}

TEST_F(DockedPanes, APaneDockedBelowAnotherKeepsItsLengthAsTheFrameChanges) {
    RECT window{};
    frame_->GetWindowRect(&window);
    auto resize = [&](int dh) {
        frame_->MoveWindow(window.left, window.top, window.right - window.left,
                           window.bottom - window.top + dh);
        Pump();
        RECT client{};
        frame_->GetClientRect(&client);
        return static_cast<int>(client.bottom);
    };
    // Taller and shorter: the pane below keeps the length it was docked with.
    for (int dh : {150, -200}) {
        const int h = resize(dh);
        EXPECT_EQ(h, H + dh);
        EXPECT_TRUE(SameRect(Where(frame_->below), RECT{0, h - kBelowHeight, kLeftWidth, h})) << dh;
        EXPECT_TRUE(SameRect(Where(frame_->left), RECT{0, 0, kLeftWidth, h - kBelowHeight - 4})) << dh;
    }
    // A length the user gives it by the divider holds as well.
    const int h = resize(-200);
    const int boundary = Where(frame_->left).bottom;
    Drag(ToScreen(*frame_, POINT{100, boundary + 2}), ToScreen(*frame_, POINT{100, boundary - 98}));
    ASSERT_EQ(Where(frame_->below).top, h - kBelowHeight - 100);
    const int grown = resize(100);
    EXPECT_TRUE(SameRect(Where(frame_->below), RECT{0, grown - kBelowHeight - 100, kLeftWidth, grown}));
}

TEST_F(DockedPanes, APinnedPaneBecomesATabThatSlidesItOutAndPinningAgainDocksIt) {
    Click(ButtonPoint(frame_->right, AFX_HTPIN));
    EXPECT_TRUE(frame_->right.IsAutoHideMode());
    EXPECT_FALSE(frame_->right.IsDocked());
    EXPECT_TRUE(frame_->right.IsVisible()); // shown as its tab
    EXPECT_FALSE(frame_->right.IsWindowVisible());
    CMFCAutoHideBar* bar = Manager().GetAutoHideBar(CBRS_ALIGN_RIGHT);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    const int strip = CDockLayout::kAutoHideBar;
    EXPECT_TRUE(SameRect(Where(*bar), RECT{W - strip, 0, W, H}));
    EXPECT_TRUE(SameRect(Where(frame_->bottom), RECT{kLeftWidth + 4, H - kBottomHeight, W - strip, H}));
    EXPECT_TRUE(
        SameRect(ClientRectOf(*frame_, View()), RECT{kLeftWidth + 4, 0, W - strip, H - kBottomHeight - 4}));

    // The mouse on the tab slides the pane out over the view, at its docked width.
    RECT tab{};
    ASSERT_TRUE(bar->GetTabRect(&frame_->right, &tab));
    MoveMouse(Center(tab));
    EXPECT_EQ(Manager().GetSlidOutPane(), &frame_->right);
    EXPECT_TRUE(frame_->right.IsWindowVisible());
    EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W - strip - kRightWidth, 0, W - strip, H}));
    EXPECT_TRUE(
        SameRect(ClientRectOf(*frame_, View()), RECT{kLeftWidth + 4, 0, W - strip, H - kBottomHeight - 4}));

    // Moving onto the pane keeps it out; leaving both slides it back in a moment later.
    MoveMouse(CaptionPoint(frame_->right));
    MoveMouse(ToScreen(*frame_, POINT{W / 2, H / 3}));
    for (int i = 0; i < 200 && frame_->right.IsWindowVisible(); ++i) {
        ::Sleep(10);
        Pump();
    }
    EXPECT_FALSE(frame_->right.IsWindowVisible());
    EXPECT_EQ(Manager().GetSlidOutPane(), nullptr);

    // While the keyboard works in the pane it stays out, wherever the mouse goes.
    Click(Center(tab));
    ASSERT_TRUE(frame_->right.IsWindowVisible());
    ::SetFocus(frame_->right);
    MoveMouse(ToScreen(*frame_, POINT{W / 2, H / 3}));
    for (int i = 0; i < 80; ++i) {
        ::Sleep(10);
        Pump();
    }
    EXPECT_TRUE(frame_->right.IsWindowVisible());
    ::SetFocus(View());
    for (int i = 0; i < 200 && frame_->right.IsWindowVisible(); ++i) {
        ::Sleep(10);
        Pump();
    }
    EXPECT_FALSE(frame_->right.IsWindowVisible());

    // A click on the tab slides it out again; its pin docks it where it was.
    Click(Center(tab));
    ASSERT_TRUE(frame_->right.IsWindowVisible());
    Click(ButtonPoint(frame_->right, AFX_HTPIN));
    EXPECT_FALSE(frame_->right.IsAutoHideMode());
    EXPECT_TRUE(frame_->right.IsDocked());
    EXPECT_FALSE(bar->IsWindowVisible());
    ExpectDefaultPlaces();
}

TEST_F(DockedPanes, ACaptionDragFloatsAPaneInASmallFrameAndADragBackDocksIt) {
    RECT before{};
    frame_->bottom.GetWindowRect(&before);
    const POINT grip = CaptionPoint(frame_->bottom);
    Drag(grip, POINT{grip.x + 30, grip.y - 250});

    ASSERT_TRUE(frame_->bottom.IsFloating());
    EXPECT_FALSE(frame_->bottom.IsDocked());
    CPaneFrameWnd* mini = frame_->bottom.GetParentMiniFrame();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(::GetParent(frame_->bottom), mini->GetSafeHwnd());
    EXPECT_EQ(::GetWindow(*mini, GW_OWNER), frame_->GetSafeHwnd());
    EXPECT_TRUE(::GetWindowLongW(*mini, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    RECT floated{};
    mini->GetWindowRect(&floated);
    EXPECT_TRUE(
        SameRect(floated, RECT{before.left + 30, before.top - 250, before.right + 30, before.bottom - 250}));
    RECT paneRect{}, miniClient{};
    frame_->bottom.GetWindowRect(&paneRect);
    mini->GetClientRect(&miniClient);
    EXPECT_EQ(paneRect.right - paneRect.left, miniClient.right);
    EXPECT_EQ(paneRect.bottom - paneRect.top, miniClient.bottom);
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()), RECT{kLeftWidth + 4, 0, W - kRightWidth - 4, H}));

    // Its caption moves the small frame; let go in the middle, it floats on.
    const HWND miniHwnd = mini->GetSafeHwnd();
    POINT at = CaptionPoint(frame_->bottom);
    Drag(at, POINT{at.x - 50, at.y + 20});
    mini->GetWindowRect(&floated);
    EXPECT_EQ(floated.left, before.left + 30 - 50);
    EXPECT_EQ(floated.top, before.top - 250 + 20);
    EXPECT_TRUE(frame_->bottom.IsFloating());

    // Near the bottom side of the frame the strip it would take lights up; let go, it docks.
    at = CaptionPoint(frame_->bottom);
    Press(at);
    MoveMouse(ToScreen(*frame_, POINT{W / 2, H - 10}));
    const HWND light = VisibleOwnedPopup(*frame_, miniHwnd);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, light),
                         RECT{kLeftWidth + 4, H - kBottomHeight, W - kRightWidth - 4, H}));
    Release(ToScreen(*frame_, POINT{W / 2, H - 10}));
    EXPECT_FALSE(::IsWindowVisible(light));
    EXPECT_FALSE(frame_->bottom.IsFloating());
    EXPECT_TRUE(frame_->bottom.IsDocked());
    EXPECT_FALSE(::IsWindow(miniHwnd));
    EXPECT_EQ(::GetParent(frame_->bottom), frame_->GetSafeHwnd());
    ExpectDefaultPlaces();
}

TEST_F(DockedPanes, ADraggedPaneDocksOnlyNearASideItAndTheFrameAllow) {
    frame_->bottom.EnableDocking(CBRS_ALIGN_BOTTOM | CBRS_ALIGN_RIGHT);
    struct Case {
        POINT client;
        int side;
    };
    const Case cases[] = {
        {{5, H / 2}, -1},     // left: the pane does not dock there
        {{W - 5, H / 2}, 2},  // right
        {{W / 2, H - 1}, 3},  // bottom
        {{W - 5, H - 5}, 2},  // the corner: right and bottom alike near, right comes first
        {{W / 2, H / 2}, -1}, // the middle
        {{W / 2, 3}, -1},     // top: the pane does not dock there
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager().DockSideAt(&frame_->bottom, ToScreen(*frame_, c.client)), c.side)
            << c.client.x << "," << c.client.y;
    RECT frameRect{};
    frame_->GetWindowRect(&frameRect);
    EXPECT_EQ(Manager().DockSideAt(&frame_->bottom, POINT{frameRect.right + 20, frameRect.top + 100}), -1);
}

TEST_F(DockedPanes, HiddenPanesGiveTheirRoomBackAndShowingReturnsIt) {
    frame_->right.ShowPane(FALSE, FALSE, FALSE);
    EXPECT_FALSE(frame_->right.IsVisible());
    EXPECT_FALSE(frame_->right.IsWindowVisible());
    EXPECT_TRUE(SameRect(Where(frame_->bottom), RECT{kLeftWidth + 4, H - kBottomHeight, W, H}));
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()), RECT{kLeftWidth + 4, 0, W, H - kBottomHeight - 4}));
    frame_->right.ShowPane(TRUE, FALSE, FALSE);
    EXPECT_TRUE(frame_->right.IsVisible());
    ExpectDefaultPlaces();

    // The close button hides the pane; the lower pane of a column takes its column alone.
    Click(ButtonPoint(frame_->bottom, AFX_HTCLOSE));
    EXPECT_FALSE(frame_->bottom.IsVisible());
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()), RECT{kLeftWidth + 4, 0, W - kRightWidth - 4, H}));
    frame_->left.ShowPane(FALSE, FALSE, FALSE);
    EXPECT_TRUE(SameRect(Where(frame_->below), RECT{0, 0, kLeftWidth, H}));
    frame_->left.ShowPane(TRUE, TRUE, FALSE); // delayed: the layout waits for the frame
    frame_->bottom.ShowPane(TRUE, FALSE, FALSE);
    ExpectDefaultPlaces();
}

TEST_F(DockedPanes, PanesStayBetweenTheFramesBarsAndGiveTheViewWhatIsLeft) {
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame_));
    const UINT indicators[] = {0};
    status.SetIndicators(indicators, 1);
    frame_->RecalcLayout();
    const int barTop = H - status.CalcHeight();
    EXPECT_TRUE(SameRect(Where(status), RECT{0, barTop, W, H}));
    EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W - kRightWidth, 0, W, barTop}));
    EXPECT_TRUE(SameRect(Where(frame_->bottom),
                         RECT{kLeftWidth + 4, barTop - kBottomHeight, W - kRightWidth - 4, barTop}));
    EXPECT_EQ(Where(frame_->below).bottom, barTop);
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()),
                         RECT{kLeftWidth + 4, 0, W - kRightWidth - 4, barTop - kBottomHeight - 4}));
}

// The program's own order: docking sides enabled in two steps, the floor list docked on the
// left before the left side is enabled for the user, the property pane below it at a fifth
// of the list's height.
class ProgramFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(ProgramFrame)
public:
    TestPane floors, properties;
    int propertiesHeight = 0;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override {
        cs.x = 10, cs.y = 10, cs.cx = 1100, cs.cy = 800;
        return CFrameWndEx::PreCreateWindow(cs);
    }
    afx_msg int OnCreate(LPCREATESTRUCTW cs) {
        if (CFrameWndEx::OnCreate(cs) == -1) return -1;
        CDockingManager::SetDockingMode(DT_SMART);
        EnableAutoHidePanes(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM);
        constexpr DWORD kStyle =
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI;
        constexpr DWORD kAbilities = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE;
        if (!floors.Create(L"楼层列表", this, RECT{0, 0, 360, 200}, TRUE, 201, kStyle, AFX_CBRS_REGULAR_TABS,
                           kAbilities))
            return -1;
        floors.EnableDocking(CBRS_ALIGN_ANY);
        DockPane(&floors);
        RECT r{};
        floors.GetWindowRect(&r);
        propertiesHeight = (r.bottom - r.top) * 20 / 100;
        if (!properties.Create(L"属性表", this, RECT{0, 0, 360, propertiesHeight}, TRUE, 202, kStyle,
                               AFX_CBRS_REGULAR_TABS, kAbilities))
            return -1;
        properties.EnableDocking(CBRS_ALIGN_ANY);
        properties.DockToWindow(&floors, CBRS_ALIGN_BOTTOM);
        EnableDocking(CBRS_ALIGN_LEFT);
        EnableAutoHidePanes(CBRS_ALIGN_RIGHT);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ProgramFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(ProgramFrame, CFrameWndEx)
    ON_WM_CREATE()
END_MESSAGE_MAP()

using ProgramOrder = afxtest::AfxTest;

TEST_F(ProgramOrder, TheFloorListAndThePropertiesStackOnTheLeft) {
    DockApp app;
    auto* frame = static_cast<ProgramFrame*>(app.StartWith(RUNTIME_CLASS(ProgramFrame)));
    ASSERT_NE(frame, nullptr);
    Pump();
    RECT client{};
    frame->GetClientRect(&client);
    const int h = client.bottom;
    EXPECT_EQ(frame->propertiesHeight, h * 20 / 100);
    EXPECT_TRUE(
        SameRect(ClientRectOf(*frame, frame->floors), RECT{0, 0, 360, h - frame->propertiesHeight - 4}));
    EXPECT_TRUE(
        SameRect(ClientRectOf(*frame, frame->properties), RECT{0, h - frame->propertiesHeight, 360, h}));
    EXPECT_TRUE(SameRect(ClientRectOf(*frame, ::GetDlgItem(*frame, AFX_IDW_PANE_FIRST)),
                         RECT{364, 0, client.right, h}));
    const DWORD sides = frame->GetDockingManager()->GetEnabledDockingSides();
    EXPECT_EQ(sides, static_cast<DWORD>(CBRS_ALIGN_ANY));
    // No close button on these two; the pin is there.
    RECT button{};
    EXPECT_FALSE(frame->floors.GetCaptionButtonRect(AFX_HTCLOSE, &button));
    EXPECT_TRUE(frame->properties.GetCaptionButtonRect(AFX_HTPIN, &button));
    // The width the program writes when it closes.
    RECT r{};
    frame->floors.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 360);
    app.Close();
}

TEST_F(DockedPanes, PanesStayBelowTheRibbon) {
    CMFCRibbonBar ribbon;
    ASSERT_TRUE(ribbon.Create(frame_));
    frame_->RecalcLayout();
    const int top = ribbon.GetRibbonHeight();
    EXPECT_TRUE(SameRect(Where(ribbon), RECT{0, 0, W, top}));
    EXPECT_TRUE(SameRect(Where(frame_->right), RECT{W - kRightWidth, top, W, H}));
    EXPECT_EQ(Where(frame_->left).top, top);
    EXPECT_TRUE(
        SameRect(Where(frame_->bottom), RECT{kLeftWidth + 4, H - kBottomHeight, W - kRightWidth - 4, H}));
    EXPECT_TRUE(SameRect(ClientRectOf(*frame_, View()),
                         RECT{kLeftWidth + 4, top, W - kRightWidth - 4, H - kBottomHeight - 4}));
}

} // namespace
