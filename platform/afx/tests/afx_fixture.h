// Test helpers of the framework: a null-driver session, a private profile folder, message
// pumping with a bound, and a single-document program (document, frame, view, application)
// whose command handlers record who answered.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/afx/afxwinappex.h"
#include "platform/wm/inject.h"

namespace afxtest {

// Commands and who answers them: each lower one is answered by one target fewer.
enum : UINT {
    kAllFour = 40001, // view, document, frame, application
    kNoView = 40002,  // document, frame, application
    kFrameApp = 40003,
    kAppOnly = 40004,
    kNobody = 40005,
    kViewDeclines = 40006,     // the view's handler declines, the document takes it
    kDisabledInView = 40007,   // the view's update handler disables it; the frame would run it
    kChecked = 40008,          // update handler in the document checks it
    kViewPassesUpdate = 40009, // view's update handler continues routing; frame disables
};

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class ScopedProfile {
public:
    ScopedProfile() {
        char pattern[] = "/tmp/quarnel-afx-test-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old, hadOld_ = true;
        setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    ~ScopedProfile() {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string old_;
    bool hadOld_ = false;
};

// Dispatches what is queued, at most a few hundred messages.
inline void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class TestDocument : public CDocument {
    DECLARE_DYNCREATE(TestDocument)
public:
    void OnAll() { Calls().push_back("document"); }
    void OnNoView() { Calls().push_back("document"); }
    void OnDeclined() { Calls().push_back("document"); }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    int initialUpdates = 0;
    std::vector<UINT> keysSeen;
    BOOL eatF6 = TRUE;

    int draws = 0;
    bool drewOnADc = false;
    void OnDraw(CDC* pDC) override {
        ++draws;
        drewOnADc = pDC && pDC->GetSafeHdc();
    }
    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) keysSeen.push_back(static_cast<UINT>(pMsg->wParam));
        return eatF6 && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F6;
    }
    int idleUpdates = 0;
    LRESULT OnIdleUpdate(WPARAM, LPARAM) {
        ++idleUpdates;
        return 0;
    }
    void OnAll() { Calls().push_back("view"); }
    BOOL OnDecline(UINT) {
        Calls().push_back("view declined");
        return FALSE;
    }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdatePass(CCmdUI* ui) { ui->ContinueRouting(); }
    DECLARE_MESSAGE_MAP()
};

class TestFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(TestFrame)
public:
    int idleUpdates = 0;
    void OnAll() { Calls().push_back("frame"); }
    void OnDisabled() { Calls().push_back("frame"); }
    void OnUpdatePassed(CCmdUI* ui) { ui->Enable(FALSE); }
    LRESULT OnIdleUpdate(WPARAM w, LPARAM l) {
        ++idleUpdates;
        return CFrameWndEx::OnIdleUpdateCmdUI(w, l);
    }
    DECLARE_MESSAGE_MAP()
};

class TestApp : public CWinAppEx {
public:
    TestApp() : CWinAppEx(TRUE) {}
    std::vector<LONG> idleCounts;
    void OnAll() { Calls().push_back("application"); }

    // A document template of the test classes, opened as the program's start would.
    CDocument* StartNew() {
        AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(TestDocument), RUNTIME_CLASS(TestFrame),
                                              RUNTIME_CLASS(TestView)));
        CCommandLineInfo info;
        if (!ProcessShellCommand(info)) return nullptr;
        auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
        return frame ? frame->GetActiveDocument() : nullptr;
    }
    TestFrame* Frame() const { return static_cast<TestFrame*>(m_pMainWnd); }
    TestView* View() const { return Frame() ? static_cast<TestView*>(Frame()->GetActiveView()) : nullptr; }
    void CloseMainWindow() {
        if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->DestroyWindow();
        Pump();
        MSG quit; // the main window's end posted it
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    DECLARE_MESSAGE_MAP()
};

class AfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        Calls().clear();
    }
    ScopedProfile profile_;
};

} // namespace afxtest
