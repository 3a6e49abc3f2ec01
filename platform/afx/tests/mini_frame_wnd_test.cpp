// Small frames: a mini frame is a tool window placed where asked, owned by its parent,
// moved by its caption through the move loop, and deleted when it closes; a frame made as
// a pop-up of the main frame routes commands and closes without ending the program.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// The frames delete themselves when their windows go, so a test cannot ask the object whether it
// is gone; it reads this count instead. Each Base gets its own counter, so mini frames and pop-up
// frames do not mix. The destructor is virtual, so deletion through a base pointer is counted too.
template <class Base> class Counted : public Base {
public:
    static int& Alive() {
        static int alive = 0;
        return alive;
    }
    Counted() { ++Alive(); }
    ~Counted() override { --Alive(); }
};

class CountedMiniFrame : public Counted<CMiniFrameWnd> {};

class PopupFrame : public Counted<CFrameWnd> {
public:
    int commands = 0;
    void OnPrintCommand() { ++commands; }
    DECLARE_MESSAGE_MAP()
};
// Only the print command is answered here. Others, such as kAppOnly, go on through CFrameWnd's
// routing.
BEGIN_MESSAGE_MAP(PopupFrame, CFrameWnd)
    ON_COMMAND(ID_FILE_PRINT, &PopupFrame::OnPrintCommand)
END_MESSAGE_MAP()

void ExpectRect(const RECT& got, const RECT& want, const char* what) {
    // All four edges are checked in one expectation, so a failure prints both rectangles whole.
    EXPECT_TRUE(got.left == want.left && got.top == want.top && got.right == want.right &&
                got.bottom == want.bottom)
        << what << ": got (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom
        << "), want (" << want.left << "," << want.top << ")-(" << want.right << "," << want.bottom << ")";
}

// The filter lets only WM_QUIT through and leaves other messages queued. A quit that is found is
// also removed, so a second call would answer false.
bool QuitPosted() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

// WindowStyleOf is static and needs no window, so this test does without the application fixture.
TEST(MiniFrameStyle, MiniFrameStylesBecomeWindowStyles) {
    struct Case {
        DWORD given;
        DWORD want;
    };
    // The MFS bits must not survive: either thick frame flag turns into WS_THICKFRAME,
    // MFS_BLOCKSYSMENU takes WS_SYSMENU away, and the rest just drop out. The last row has no such
    // bits and passes through unchanged.
    const Case cases[] = {
        {WS_POPUP | WS_VISIBLE | MFS_SYNCACTIVE, WS_POPUP | WS_VISIBLE},
        {WS_POPUP | WS_CAPTION | MFS_THICKFRAME, WS_POPUP | WS_CAPTION | WS_THICKFRAME},
        {WS_POPUP | WS_CAPTION | MFS_4THICKFRAME | MFS_MOVEFRAME, WS_POPUP | WS_CAPTION | WS_THICKFRAME},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_BLOCKSYSMENU, WS_POPUP | WS_CAPTION},
        {WS_CHILD | WS_DLGFRAME, WS_CHILD | WS_DLGFRAME},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMiniFrameWnd::WindowStyleOf(c.given), c.want) << std::hex << c.given;
}

class SmallFrames : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        // A negative key state means the button is down. One left pressed by an earlier test is
        // released here, so that a drag starts from a fresh press.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        ASSERT_NE(app_.StartNew(), nullptr);
        app_.m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
        SetForegroundWindow(*app_.m_pMainWnd);
        Pump();
    }
    void TearDown() override {
        app_.CloseMainWindow();
        AfxTest::TearDown();
    }
    TestApp app_;
};

TEST_F(SmallFrames, AMiniFrameIsAToolWindowWhereItWasAskedFor) {
    // Never deleted by the test: closing the window deletes the frame, and the pointer must not be
    // used after that.
    auto* frame = new CountedMiniFrame;
    const RECT rect{300, 200, 500, 360};
    ASSERT_TRUE(frame->CreateEx(WS_EX_TOPMOST, nullptr, L"AA",
                                WS_POPUP | WS_CAPTION | WS_VISIBLE | MFS_SYNCACTIVE, rect, app_.m_pMainWnd));
    // Kept apart from the object, because the handle is still needed once the frame is deleted.
    const HWND w = frame->GetSafeHwnd();
    EXPECT_EQ(CWnd::FromHandlePermanent(w), frame);
    RECT got{};
    GetWindowRect(w, &got);
    ExpectRect(got, rect, "window");
    const auto ex = static_cast<DWORD>(GetWindowLongW(w, GWL_EXSTYLE));
    // The caller asked only for WS_EX_TOPMOST, so the mini frame has to add the tool window style
    // itself.
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_FALSE(GetWindowLongW(w, GWL_STYLE) & MFS_SYNCACTIVE);
    // For a pop-up, the parent passed in becomes the owner, not a parent that contains the window.
    EXPECT_EQ(GetWindow(w, GW_OWNER), app_.m_pMainWnd->GetSafeHwnd());
    EXPECT_EQ(frame->GetWindowText(), L"AA");

    // The small caption: the client area is what the tool window's frame leaves.
    RECT client{};
    GetClientRect(w, &client);
    // Growing an empty rectangle leaves just the thickness of caption and borders. The client
    // height must then be the window's 160 less that thickness.
    RECT frameOnly{0, 0, 0, 0};
    AdjustWindowRectEx(&frameOnly, WS_POPUP | WS_CAPTION, FALSE, WS_EX_TOOLWINDOW);
    EXPECT_EQ(client.bottom, (rect.bottom - rect.top) - (frameOnly.bottom - frameOnly.top));
    RECT normal{0, 0, 0, 0};
    AdjustWindowRectEx(&normal, WS_POPUP | WS_CAPTION, FALSE, 0);
    // Confirms that a tool window's caption really is lower than a normal one; if the two were
    // equal, the check above could not tell them apart.
    EXPECT_LT(frameOnly.bottom - frameOnly.top, normal.bottom - normal.top);

    // Closing deletes the object and leaves the program running.
    frame->PostMessage(WM_CLOSE);
    // WM_CLOSE was only posted, so nothing closes until the queue is pumped.
    Pump();
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(CountedMiniFrame::Alive(), 0);
    EXPECT_FALSE(QuitPosted());
    EXPECT_TRUE(IsWindow(*app_.m_pMainWnd));
}

TEST_F(SmallFrames, TheCaptionMovesAMiniFrame) {
    auto* frame = new CountedMiniFrame;
    ASSERT_TRUE(frame->Create(nullptr, L"工具", WS_POPUP | WS_CAPTION | WS_VISIBLE | MFS_THICKFRAME,
                              RECT{300, 200, 500, 360}, app_.m_pMainWnd));
    const HWND w = frame->GetSafeHwnd();
    SetForegroundWindow(w);
    Pump();
    RECT before{};
    GetWindowRect(w, &before);
    const POINT grip{before.left + 100, before.top + GetSystemMetrics(SM_CYSMCAPTION) / 2 + 3};
    // Makes sure the grip lies on the caption; anywhere else the press would start no move and the
    // drag below would prove nothing.
    ASSERT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTCAPTION);

    PlatformInjectMouseMove(grip.x, grip.y, 0);
    Pump();
    // The loop takes the rest of the drag from the queue; a timer ends it if it waits on.
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) {
        ADD_FAILURE() << "the move loop waited for input that never came";
        // Losing the capture ends the move loop, so a drag that gets stuck fails after five
        // seconds instead of hanging the run.
        ReleaseCapture();
    });
    // The whole drag is queued before Pump. The move loop starts while the press is being handled
    // and does not return until the release, so events injected after Pump would come too late.
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseMove(grip.x + 20, grip.y + 10, 0);
    // Both moves are measured from the grip, so the window ends 40 right and 30 down, not at the
    // sum of the two steps.
    PlatformInjectMouseMove(grip.x + 40, grip.y + 30, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    KillTimer(nullptr, watchdog);

    RECT after{};
    GetWindowRect(w, &after);
    // All four edges shift by the same amount, so a drag that resized the frame would fail as
    // well.
    ExpectRect(after, RECT{before.left + 40, before.top + 30, before.right + 40, before.bottom + 30},
               "moved");
    // Destroying the window directly must delete the object just as closing does.
    frame->DestroyWindow();
    EXPECT_EQ(CountedMiniFrame::Alive(), 0);
}

TEST_F(SmallFrames, APopupFrameRoutesCommandsAndClosesAlone) {
    auto* frame = new PopupFrame;
    const RECT rect{120, 90, 720, 540};
    ASSERT_TRUE(frame->Create(
        nullptr, L"打印", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, rect,
        app_.m_pMainWnd, nullptr, WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME));
    const HWND w = frame->GetSafeHwnd();
    RECT got{};
    GetWindowRect(w, &got);
    ExpectRect(got, rect, "window");
    EXPECT_EQ(GetWindow(w, GW_OWNER), app_.m_pMainWnd->GetSafeHwnd());
    EXPECT_FALSE(GetWindowLongW(w, GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(frame->GetWindowText(), L"打印");
    EXPECT_EQ(frame->GetActiveDocument(), nullptr);
    frame->ShowWindow(SW_SHOW);
    Pump();

    // Its own commands, and the application's through it.
    SendMessageW(w, WM_COMMAND, ID_FILE_PRINT, 0);
    // The print command is found in the frame's own map.
    EXPECT_EQ(frame->commands, 1);
    Calls().clear();
    SendMessageW(w, WM_COMMAND, kAppOnly, 0);
    // PopupFrame has no entry for kAppOnly, so the command must travel on to the application, and
    // be handled there just once.
    EXPECT_EQ(Calls(), std::vector<std::string>{"application"});

    SendMessageW(w, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(PopupFrame::Alive(), 0);
    EXPECT_FALSE(QuitPosted());
    // The pointer is tested before it is used, so a main window that went away is reported as a
    // failure rather than a crash.
    EXPECT_EQ(app_.m_pMainWnd != nullptr && IsWindow(*app_.m_pMainWnd), true);
}

} // namespace
