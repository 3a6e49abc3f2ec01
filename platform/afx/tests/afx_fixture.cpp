// Message maps of the test program's classes.
#include "platform/afx/tests/afx_fixture.h"

namespace afxtest {

// The maps spread the test commands over four targets so that Calls() shows how far a command
// travelled. The view declines kViewDeclines through ON_COMMAND_EX, whose handler returns whether
// it took the command; the FALSE from OnDecline sends it on to the document. The frame has command
// handlers for kDisabledInView and kViewPassesUpdate, so a disabled command that ran by mistake
// would leave a "frame" entry. No map names kNobody, and kChecked has an update handler only.
IMPLEMENT_DYNCREATE(TestDocument, CDocument)
BEGIN_MESSAGE_MAP(TestDocument, CDocument)
    ON_COMMAND(kAllFour, &TestDocument::OnAll)
    ON_COMMAND(kNoView, &TestDocument::OnNoView)
    ON_COMMAND(kViewDeclines, &TestDocument::OnDeclined)
    ON_UPDATE_COMMAND_UI(kChecked, &TestDocument::OnUpdateChecked)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(kAllFour, &TestView::OnAll)
    ON_COMMAND_EX(kViewDeclines, &TestView::OnDecline)
    ON_UPDATE_COMMAND_UI(kDisabledInView, &TestView::OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(kViewPassesUpdate, &TestView::OnUpdatePass)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &TestView::OnIdleUpdate)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(TestFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWndEx)
    ON_COMMAND(kAllFour, &TestFrame::OnAll)
    ON_COMMAND(kNoView, &TestFrame::OnAll)
    ON_COMMAND(kFrameApp, &TestFrame::OnAll)
    ON_COMMAND(kDisabledInView, &TestFrame::OnDisabled)
    ON_COMMAND(kViewPassesUpdate, &TestFrame::OnDisabled)
    ON_UPDATE_COMMAND_UI(kViewPassesUpdate, &TestFrame::OnUpdatePassed)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &TestFrame::OnIdleUpdate)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(TestApp, CWinAppEx)
    ON_COMMAND(kAllFour, &TestApp::OnAll)
    ON_COMMAND(kNoView, &TestApp::OnAll)
    ON_COMMAND(kFrameApp, &TestApp::OnAll)
    ON_COMMAND(kAppOnly, &TestApp::OnAll)
END_MESSAGE_MAP()

} // namespace afxtest
