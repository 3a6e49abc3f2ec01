// The frame's title: with FWS_ADDTOTITLE it follows the document; without it the frame
// keeps the text its owner sets, also across idle updates. Loading an extended frame runs
// the application's state-loading steps once.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

class OwnTitleFrame : public TestFrame {
    DECLARE_DYNCREATE(OwnTitleFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override {
        if (!TestFrame::PreCreateWindow(cs)) return FALSE;
        cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
        cs.lpszName = L"Quarnel3D模板";
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(OwnTitleFrame, TestFrame)

class StateApp : public TestApp {
public:
    int preLoads = 0;
    void PreLoadState() override { ++preLoads; }
};

TEST_F(AfxTest, AFrameWithoutAddToTitleKeepsItsOwnText) {
    StateApp app;
    app.AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(TestDocument), RUNTIME_CLASS(OwnTitleFrame),
                                              RUNTIME_CLASS(TestView)));
    CCommandLineInfo info;
    ASSERT_TRUE(app.ProcessShellCommand(info));
    EXPECT_EQ(app.preLoads, 1);
    CWnd* frame = app.m_pMainWnd;
    EXPECT_EQ(frame->GetWindowText(), L"Quarnel3D模板");
    app.OnIdle(0);
    EXPECT_EQ(frame->GetWindowText(), L"Quarnel3D模板");
    frame->SetWindowText(L"Quarnel3D模板--工程");
    app.Frame()->GetActiveDocument()->SetPathName(L"/p/工程.zaz", FALSE);
    app.OnIdle(0);
    EXPECT_EQ(frame->GetWindowText(), L"Quarnel3D模板--工程");
    app.CloseMainWindow();
}

TEST_F(AfxTest, AFrameWithAddToTitleShowsTheDocumentsTitle) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    app.Frame()->m_strTitle = L"程序";
    app.OnIdle(0);
    EXPECT_EQ(app.m_pMainWnd->GetWindowText(), L"无标题 - 程序");
    app.Frame()->GetActiveDocument()->SetPathName(L"/p/工程.zaz", FALSE);
    app.OnIdle(0);
    EXPECT_EQ(app.m_pMainWnd->GetWindowText(), L"工程.zaz - 程序");
    app.CloseMainWindow();
}

} // namespace
