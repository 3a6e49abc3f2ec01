// The test frame's classes and their message maps.
#include "platform/afx/tests/test_frame.h"

namespace testframe {

std::vector<std::string>& FrameCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The eight routing commands whose mask holds `bit`, each one handled by `fn`.
#define TESTFRAME_ROUTES(bit, fn)                                                                            \
    ON_COMMAND_RANGE(kRouteBase + (bit), kRouteBase + (bit), fn)                                             \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 1), kRouteBase + ((bit) | 1), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 2), kRouteBase + ((bit) | 2), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 3), kRouteBase + ((bit) | 3), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 4), kRouteBase + ((bit) | 4), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 5), kRouteBase + ((bit) | 5), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 6), kRouteBase + ((bit) | 6), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 7), kRouteBase + ((bit) | 7), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 8), kRouteBase + ((bit) | 8), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 9), kRouteBase + ((bit) | 9), fn)                                 \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 10), kRouteBase + ((bit) | 10), fn)                               \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 11), kRouteBase + ((bit) | 11), fn)                               \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 12), kRouteBase + ((bit) | 12), fn)                               \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 13), kRouteBase + ((bit) | 13), fn)                               \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 14), kRouteBase + ((bit) | 14), fn)                               \
    ON_COMMAND_RANGE(kRouteBase + ((bit) | 15), kRouteBase + ((bit) | 15), fn)

IMPLEMENT_DYNCREATE(FrameTestDocument, CDocument)
BEGIN_MESSAGE_MAP(FrameTestDocument, CDocument)
    TESTFRAME_ROUTES(kByDocument, &FrameTestDocument::OnRoute)
    ON_COMMAND(kMeasure, &FrameTestDocument::OnMeasure)
    ON_UPDATE_COMMAND_UI(kMeasure, &FrameTestDocument::OnUpdateMeasure)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(FrameTestView, CView)
BEGIN_MESSAGE_MAP(FrameTestView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    TESTFRAME_ROUTES(kByView, &FrameTestView::OnRoute)
    ON_COMMAND(kShowAxes, &FrameTestView::OnShowAxes)
    ON_UPDATE_COMMAND_UI(kShowAxes, &FrameTestView::OnUpdateShowAxes)
END_MESSAGE_MAP()

int FrameTestView::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    if (!grid_.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, this, 1)) return -1;
    grid_.EnableDescriptionArea();
    grid_.SetVSDotNetLook();
    grid_.MarkModifiedProperties();
    auto* beam = new CMFCPropertyGridProperty(L"梁");
    beam->AddSubItem(new CMFCPropertyGridProperty(L"编号", COleVariant(L"KL1"), L"梁的编号"));
    auto* section = new CMFCPropertyGridProperty(L"截面", COleVariant(L"矩形"), L"截面的形状");
    section->AddOption(L"矩形");
    section->AddOption(L"T形");
    section->AllowEdit(FALSE);
    beam->AddSubItem(section);
    beam->AddSubItem(new CMFCPropertyGridColorProperty(L"颜色", RGB(200, 30, 30), nullptr, L"显示的颜色"));
    grid_.AddProperty(beam);
    return 0;
}

void FrameTestView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    if (grid_.GetSafeHwnd()) grid_.MoveWindow(0, 0, cx, cy);
}

IMPLEMENT_DYNCREATE(FrameTestMainFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(FrameTestMainFrame, CFrameWndEx)
    ON_WM_CREATE()
    TESTFRAME_ROUTES(kByFrame, &FrameTestMainFrame::OnRoute)
    ON_COMMAND(kLayer, &FrameTestMainFrame::OnLayer)
    ON_COMMAND_RANGE(kDraw, kDrawArc, &FrameTestMainFrame::OnDraw)
END_MESSAGE_MAP()

int FrameTestMainFrame::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    if (!ribbon_.Create(this) || !ribbon_.LoadFromResource(kRibbonResource)) return -1;
    if (!status_.Create(this)) return -1;
    status_.AddElement(new CMFCRibbonLabel(L"就绪"), L"就绪");
    // The docked panes are created here once the framework has them: three panes (left,
    // right and bottom, one of them auto-hidden), docked after the bars above.
    return 0;
}

BEGIN_MESSAGE_MAP(FrameTestApp, CWinAppEx)
    TESTFRAME_ROUTES(kByApplication, &FrameTestApp::OnRoute)
END_MESSAGE_MAP()

#undef TESTFRAME_ROUTES

BOOL FrameTestApp::InitInstance() {
    CWinAppEx::InitInstance();
    SetRegistryKey(L"Quarnel3D 测试框架");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(FrameTestDocument), RUNTIME_CLASS(FrameTestMainFrame),
                                          RUNTIME_CLASS(FrameTestView)));
    CCommandLineInfo info;
    if (!ProcessShellCommand(info) || !m_pMainWnd) return FALSE;
    m_pMainWnd->MoveWindow(20, 20, 1200, 700);
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void FrameTestApp::Close() {
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->DestroyWindow();
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
        if (msg.message != WM_QUIT) DispatchMessageW(&msg);
    ExitInstance();
}

} // namespace testframe
