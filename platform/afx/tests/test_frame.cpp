// The test frame's classes and their message maps.
#include "platform/afx/tests/test_frame.h"

namespace testframe {

// Builds a small document-view program whose command targets log who answered in the list
// FrameCalls returns. InitInstance registers the template and runs the default shell command,
// which brings up document, frame and view; the frame's OnCreate adds the ribbon, the status bar
// and, through CreatePanes, the docked panes. Close takes it down again and drains the message
// queue. The log is one list for the process and nothing here empties it, so callers clear it
// through the returned reference.
std::vector<std::string>& FrameCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The routing command kRouteBase + mask, handled by `fn`.
#define TESTFRAME_ROUTE(mask, fn) ON_COMMAND_RANGE(kRouteBase + (mask), kRouteBase + (mask), fn)

// A routing id stands in the maps its mask names: 41006 is 41000 + 2 + 4, so the document and the
// frame handle it while the view and the application do not. Mask 0 is in no map.
IMPLEMENT_DYNCREATE(FrameTestDocument, CDocument)
BEGIN_MESSAGE_MAP(FrameTestDocument, CDocument)
    // the masks holding kByDocument
    TESTFRAME_ROUTE(2, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(3, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(6, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(7, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(10, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(11, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(14, &FrameTestDocument::OnRoute)
    TESTFRAME_ROUTE(15, &FrameTestDocument::OnRoute)
    ON_COMMAND(kMeasure, &FrameTestDocument::OnMeasure)
    ON_UPDATE_COMMAND_UI(kMeasure, &FrameTestDocument::OnUpdateMeasure)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(FrameTestView, CView)
BEGIN_MESSAGE_MAP(FrameTestView, CView)
    // the masks holding kByView
    TESTFRAME_ROUTE(1, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(3, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(5, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(7, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(9, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(11, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(13, &FrameTestView::OnRoute)
    TESTFRAME_ROUTE(15, &FrameTestView::OnRoute)
    ON_COMMAND(kShowAxes, &FrameTestView::OnShowAxes)
    ON_UPDATE_COMMAND_UI(kShowAxes, &FrameTestView::OnUpdateShowAxes)
END_MESSAGE_MAP()

void FrameTestPane::AdjustLayout() {
    // A layout may be asked for before SetContent, or while either window does not exist; there is
    // nothing to size then.
    if (!content_ || !content_->GetSafeHwnd() || !GetSafeHwnd()) return;
    RECT client{};
    GetClientRect(&client);
    content_->MoveWindow(0, 0, client.right, client.bottom);
}

// The range kDraw to kDrawArc covers 41103 to 41105, so the drawing ids must stay consecutive for
// OnDrawCommand to receive just these.
IMPLEMENT_DYNCREATE(FrameTestMainFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(FrameTestMainFrame, CFrameWndEx)
    ON_WM_CREATE()
    // the masks holding kByFrame
    TESTFRAME_ROUTE(4, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(5, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(6, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(7, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(12, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(13, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(14, &FrameTestMainFrame::OnRoute)
    TESTFRAME_ROUTE(15, &FrameTestMainFrame::OnRoute)
    ON_COMMAND(kLayer, &FrameTestMainFrame::OnLayer)
    ON_COMMAND_RANGE(kDraw, kDrawArc, &FrameTestMainFrame::OnDrawCommand)
END_MESSAGE_MAP()

int FrameTestMainFrame::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    // The base class goes first, as the bars need a working frame to attach to. Returning -1 from
    // WM_CREATE makes Windows destroy the window, so a failed step here cancels the whole frame.
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    if (!ribbon_.Create(this) || !ribbon_.LoadFromResource(kRibbonResource)) return -1;
    if (!status_.Create(this)) return -1;
    // The status bar takes ownership of the label, so nothing here deletes it.
    status_.AddElement(new CMFCRibbonLabel(L"就绪"), L"就绪");
    return CreatePanes() ? 0 : -1;
}

// A pane is created, allowed to dock and docked; then its control is created as its child and
// handed to SetContent. The control's 100 × 100 is provisional, since SetContent stretches it over
// the pane. A failed Create returns false, which OnCreate turns into -1.
bool FrameTestMainFrame::CreatePanes() {
    // A dragged pane shows where it would dock, as in the host.
    CDockingManager::SetDockingMode(DT_SMART);
    EnableDocking(CBRS_ALIGN_ANY);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    // The side is left out because it differs between panes: CBRS_LEFT or CBRS_RIGHT is added at
    // Create.
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_FLOAT_MULTI;
    constexpr DWORD kAbilities = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE;
    constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;

    // The floor list on the left with the properties of the chosen member below it, as the
    // host stacks them; the rebar list on the right.
    if (!floors_.Create(L"楼层列表", this, RECT{0, 0, kFloorsWidth, 300}, TRUE, kFloorsPane, kStyle | CBRS_LEFT,
                        AFX_CBRS_REGULAR_TABS, kAbilities))
        return false;
    floors_.EnableDocking(CBRS_ALIGN_ANY);
    // This pane has to be docked before properties_, which takes its place relative to it.
    DockPane(&floors_);
    if (!floorTree_.Create(kControl | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, RECT{0, 0, 100, 100},
                           &floors_, 1))
        return false;
    HTREEITEM project = floorTree_.InsertItem(L"工程");
    floorTree_.InsertItem(L"一层", project);
    floorTree_.InsertItem(L"二层", project);
    // An item without children cannot expand, so this follows the two inserts.
    floorTree_.Expand(project, TVE_EXPAND);
    floors_.SetContent(&floorTree_);

    if (!properties_.Create(L"属性表", this, RECT{0, 0, kFloorsWidth, kPropertiesHeight}, TRUE, kPropertiesPane,
                            kStyle | CBRS_LEFT, AFX_CBRS_REGULAR_TABS, kAbilities))
        return false;
    properties_.EnableDocking(CBRS_ALIGN_ANY);
    // Docks against floors_ and not the frame, so the two share the left column; both are created
    // with kFloorsWidth.
    properties_.DockToWindow(&floors_, CBRS_ALIGN_BOTTOM);
    if (!grid_.Create(kControl, RECT{0, 0, 100, 100}, &properties_, 1)) return false;
    grid_.EnableDescriptionArea();
    grid_.SetVSDotNetLook();
    grid_.MarkModifiedProperties();
    // beam has no value of its own and serves as the heading of its sub-items. The tree is
    // finished before AddProperty hands it to the grid, which then owns it.
    auto* beam = new CMFCPropertyGridProperty(L"梁");
    beam->AddSubItem(new CMFCPropertyGridProperty(L"编号", COleVariant(L"KL1"), L"梁的编号"));
    auto* section = new CMFCPropertyGridProperty(L"截面", COleVariant(L"矩形"), L"截面的形状");
    section->AddOption(L"矩形");
    section->AddOption(L"T形");
    // The value can be picked from the two options but not typed.
    section->AllowEdit(FALSE);
    beam->AddSubItem(section);
    beam->AddSubItem(new CMFCPropertyGridColorProperty(L"颜色", RGB(200, 30, 30), nullptr, L"显示的颜色"));
    grid_.AddProperty(beam);
    properties_.SetContent(&grid_);

    // Unlike the other two, this pane names no tab style or abilities and takes Create's defaults.
    if (!rebar_.Create(L"钢筋料表", this, RECT{0, 0, kRebarWidth, 400}, TRUE, kRebarPane, kStyle | CBRS_RIGHT))
        return false;
    rebar_.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&rebar_);
    if (!rebarList_.Create(kControl, RECT{0, 0, 100, 100}, &rebar_, 1)) return false;
    rebarList_.InsertItem(L"KL1 上部纵筋 2C25");
    rebarList_.InsertItem(L"KL1 箍筋 C8@100/200");
    rebar_.SetContent(&rebarList_);
    return true;
}

BEGIN_MESSAGE_MAP(FrameTestApp, CWinAppEx)
    // the masks holding kByApplication
    TESTFRAME_ROUTE(8, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(9, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(10, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(11, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(12, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(13, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(14, &FrameTestApp::OnRoute)
    TESTFRAME_ROUTE(15, &FrameTestApp::OnRoute)
END_MESSAGE_MAP()

#undef TESTFRAME_ROUTE

BOOL FrameTestApp::InitInstance() {
    CWinAppEx::InitInstance();
    // The key must be set before LoadStdProfileSettings, which reads the recent files, at most 4,
    // from under it.
    SetRegistryKey(L"Quarnel3D 测试框架");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(FrameTestDocument), RUNTIME_CLASS(FrameTestMainFrame),
                                          RUNTIME_CLASS(FrameTestView)));
    // The program's arguments are not parsed into info, so it keeps its default command, a new
    // document; the template must be registered by then.
    CCommandLineInfo info;
    if (!ProcessShellCommand(info) || !m_pMainWnd) return FALSE;
    m_pMainWnd->MoveWindow(20, 20, 1200, 700);
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void FrameTestApp::Close() {
    // WM_CLOSE is sent, not posted, so it has been handled when the next line looks at the window
    // again; DestroyWindow covers a close that left the window standing.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->SendMessage(WM_CLOSE);
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->DestroyWindow();
    MSG msg;
    // Works off what closing left in the queue. WM_QUIT is removed without being dispatched, so it
    // cannot end a later message loop on this thread, and the limit of 500 stops a steady stream
    // of messages from holding the loop.
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
        if (msg.message != WM_QUIT) DispatchMessageW(&msg);
    ExitInstance();
}

} // namespace testframe
