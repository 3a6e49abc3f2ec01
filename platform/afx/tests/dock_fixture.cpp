// The docking test frame and its mouse helpers.
#include "platform/afx/tests/dock_fixture.h"

namespace docktest {

// Builds a frame with four docked panes and drives it with injected mouse input. Docking::SetUp
// sets the docking mode and calls Start, which makes the app, has it open a document through the
// frame class, and measures the client area into W and H. The mouse helpers take screen points, so
// tests convert frame coordinates with ToScreen first; ClientRectOf goes the other way for checks.
// TearDown closes the frame before the app object goes.
BEGIN_MESSAGE_MAP(TestPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int TestPane::OnCreate(LPCREATESTRUCTW cs) {
    if (CDockablePane::OnCreate(cs) == -1) return -1;
    // Counted only once the base has succeeded, as -1 makes window creation fail.
    ++creates;
    return 0;
}

void TestPane::OnSize(UINT nType, int cx, int cy) {
    CDockablePane::OnSize(nType, cx, cy);
    lastSize = SIZE{cx, cy};
}

// Supplies the runtime class through which the document template creates the frame.
IMPLEMENT_DYNCREATE(DockFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(DockFrame, CFrameWndEx)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL DockFrame::PreCreateWindow(CREATESTRUCTW& cs) {
    // The call grows the wanted client area outwards, so left and top turn negative and the window
    // size has to be taken as differences.
    RECT r{0, 0, kClientWidth, kClientHeight};
    ::AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    cs.x = 20;
    cs.y = 20;
    cs.cx = r.right - r.left;
    cs.cy = r.bottom - r.top;
    cs.style &= ~static_cast<DWORD>(FWS_ADDTOTITLE);
    return CFrameWndEx::PreCreateWindow(cs);
}

// Docking order decides the places: bottom comes last and so lies between the side columns, from x
// 204 to 846.
int DockFrame::OnCreate(LPCREATESTRUCTW cs) {
    if (CFrameWndEx::OnCreate(cs) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_FLOAT_MULTI;
    // These abilities leave out closing, so this pane and the one below it get no close button.
    if (!left.Create(L"楼层列表", this, RECT{0, 0, kLeftWidth, 300}, TRUE, kLeftId, kStyle | CBRS_LEFT,
                     AFX_CBRS_REGULAR_TABS, AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE))
        return -1;
    left.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&left);
    if (!below.Create(L"属性表", this, RECT{0, 0, kLeftWidth, kBelowHeight}, TRUE, kBelowId,
                      kStyle | CBRS_LEFT, AFX_CBRS_REGULAR_TABS,
                      AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE))
        return -1;
    below.EnableDocking(CBRS_ALIGN_ANY);
    // Needs left docked already, as below joins its column: in a height of 700, left ends at 636
    // and below runs from 640 to 700.
    below.DockToWindow(&left, CBRS_ALIGN_BOTTOM);
    if (!right.Create(L"钢筋料表", this, RECT{0, 0, kRightWidth, 500}, TRUE, kRightId, kStyle | CBRS_RIGHT))
        return -1;
    right.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&right);
    if (!bottom.Create(L"模板量", this, RECT{0, 0, 600, kBottomHeight}, TRUE, kBottomId,
                       kStyle | CBRS_BOTTOM))
        return -1;
    bottom.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&bottom);
    return 0;
}

CFrameWndEx* DockApp::StartWith(const CRuntimeClass* frameClass) {
    AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(afxtest::TestDocument), frameClass,
                                          RUNTIME_CLASS(afxtest::TestView)));
    // A default command line means "new file", which creates the document, frame and view.
    CCommandLineInfo info;
    if (!ProcessShellCommand(info)) return nullptr;
    return static_cast<CFrameWndEx*>(m_pMainWnd);
}

void DockApp::Close() {
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->SendMessage(WM_CLOSE);
    // Reached with a live window only if WM_CLOSE did not destroy it.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->DestroyWindow();
    afxtest::Pump();
    MSG quit;
    // Takes out a quit message still queued, which could otherwise end a later test's message
    // loop.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

RECT ClientRectOf(HWND frame, HWND wnd) {
    RECT r{};
    ::GetWindowRect(wnd, &r);
    ::MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

POINT ToScreen(HWND wnd, POINT client) {
    ::ClientToScreen(wnd, &client);
    return client;
}

POINT Center(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void MoveMouse(POINT p) {
    PlatformInjectMouseMove(p.x, p.y, 0);
    afxtest::Pump();
}

void Press(POINT p) {
    MoveMouse(p);
    // The button event carries no position, so the move has to come first.
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    afxtest::Pump();
}

void Release(POINT p) {
    MoveMouse(p);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    afxtest::Pump();
}

void Drag(POINT from, POINT to) {
    Press(from);
    // Through a point on the way, as a hand moves.
    MoveMouse(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    Release(to);
}

void Click(POINT p) {
    Press(p);
    Release(p);
}

::testing::AssertionResult SameRect(const RECT& got, const RECT& want) {
    if (got.left == want.left && got.top == want.top && got.right == want.right && got.bottom == want.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom << "), want ("
           << want.left << "," << want.top << ")-(" << want.right << "," << want.bottom << ")";
}

void Docking::SetUp() {
    AfxTest::SetUp();
    // A test that stopped between Press and Release leaves the button down; a negative key state
    // means held.
    for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
        if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
    CDockingManager::SetDockingMode(DT_SMART);
    Start();
}

void Docking::Start() {
    app_ = std::make_unique<DockApp>();
    frame_ = app_->Start();
    // On failure this leaves only Start, not its caller.
    ASSERT_NE(frame_, nullptr);
    SetForegroundWindow(*frame_);
    afxtest::Pump();
    RECT client{};
    frame_->GetClientRect(&client);
    W = client.right;
    H = client.bottom;
}

void Docking::TearDown() {
    if (app_) app_->Close();
    app_.reset();
    AfxTest::TearDown();
}

} // namespace docktest
