// A frame with four docking panes for the docking tests: one on the left with a second one
// below it, one on the right and one at the bottom, in a frame of a known client size; and
// the mouse moves that drag over them, each delivered before the next is made.
#pragma once

#include "platform/afx/tests/afx_fixture.h"

namespace docktest {

enum : UINT { kLeftId = 101, kBelowId = 102, kRightId = 103, kBottomId = 104 };
constexpr int kLeftWidth = 200;
constexpr int kBelowHeight = 60;
constexpr int kRightWidth = 150;
constexpr int kBottomHeight = 100;
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 700;

// A pane as the program derives them: it sees its client size.
class TestPane : public CDockablePane {
public:
    int creates = 0;
    SIZE lastSize{0, 0};

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW cs);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

class DockFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(DockFrame)
public:
    TestPane left, below, right, bottom;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW cs);
    DECLARE_MESSAGE_MAP()
};

class DockApp : public CWinAppEx {
public:
    DockApp() : CWinAppEx(TRUE) { SetRegistryKey(L"Quarnel 停靠测试"); }
    DockFrame* Start() { return static_cast<DockFrame*>(StartWith(RUNTIME_CLASS(DockFrame))); }
    CFrameWndEx* StartWith(const CRuntimeClass* frameClass);
    DockFrame* Frame() const { return static_cast<DockFrame*>(m_pMainWnd); }
    // Closes the frame as the user does (its state is saved), then ends the program.
    void Close();
};

// Frame client coordinates of a window.
RECT ClientRectOf(HWND frame, HWND wnd);
POINT ToScreen(HWND wnd, POINT client);
POINT Center(const RECT& r);

// Mouse drags; every step is delivered before the next, as a user's hand would make them.
void MoveMouse(POINT screen);
void Press(POINT screen);
void Release(POINT screen);
void Drag(POINT from, POINT to);
void Click(POINT screen);

::testing::AssertionResult SameRect(const RECT& got, const RECT& want);

class Docking : public afxtest::AfxTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Start();
    RECT Where(const CWnd& wnd) const { return ClientRectOf(frame_->GetSafeHwnd(), wnd.GetSafeHwnd()); }
    HWND View() const { return ::GetDlgItem(frame_->GetSafeHwnd(), AFX_IDW_PANE_FIRST); }

    std::unique_ptr<DockApp> app_;
    DockFrame* frame_ = nullptr;
    int W = 0, H = 0; // the frame's client size
};

} // namespace docktest
