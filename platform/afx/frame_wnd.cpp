// CFrameWnd: creation with its view, command routing, accelerators, idle updates, closing.
#include "platform/afx/frame_wnd.h"

#include <algorithm>

#include "platform/afx/cmd_ui.h"
#include "platform/afx/document.h"
#include "platform/afx/ribbon_status_bar.h"
#include "platform/afx/status_bar.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

// Builds a frame window around one active view and keeps its layout, title and menus current.
// LoadFrame gathers the resources and calls Create; the creation context then reaches OnCreate,
// which makes the view through OnCreateClient and CreateView and lays it out. InitialUpdateFrame
// comes after that, to choose the active view and show the frame. Commands, the title and the
// question before closing all depend on m_pViewActive, so it must be null or a living view. The
// frame deletes itself when its window is gone.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const RECT CFrameWnd::rectDefault{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_INITMENUPOPUP, &CFrameWnd::OnInitMenuPopup)
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd() {
    // Only a table that LoadAccelTable loaded is destroyed here.
    if (m_ownsAccelTable && m_hAccelTable) DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTW& cs) {
    // LoadFrame passes no class name, so the default is filled in here; a name the caller gave is
    // kept.
    if (!cs.lpszClass) cs.lpszClass = AFX_WND_FRAME_OR_VIEW_CLASS;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCWSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    // Kept apart from the window's text, because OnUpdateFrameTitle builds the caption from it
    // again and again.
    m_strTitle = lpszWindowName ? lpszWindowName : L"";
    HMENU menu = nullptr;
    if (lpszMenuName) menu = LoadMenuW(AfxGetResourceHandle(), lpszMenuName);
    // The left edge alone marks a default rectangle. Its width must not be computed: 0 minus
    // CW_USEDEFAULT, the lowest int, would overflow.
    const bool useDefault = rect.left == CW_USEDEFAULT;
    const BOOL ok = CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                             useDefault ? CW_USEDEFAULT : rect.right - rect.left,
                             useDefault ? CW_USEDEFAULT : rect.bottom - rect.top,
                             pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, menu, pContext);
    if (!ok && menu) DestroyMenu(menu);
    return ok;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    const HINSTANCE module = AfxGetResourceHandle();
    wchar_t title[256] = L"";
    LoadStringW(module, nIDResource, title, 256);
    // A document template's string holds several parts; the frame's title is the first.
    std::wstring text = title;
    // "Editor\nDoc" is cut to "Editor"; a string without a line break is used whole.
    if (const size_t end = text.find(L'\n'); end != std::wstring::npos) text.resize(end);
    // A title set before loading wins over the resource's.
    if (m_strTitle.empty()) m_strTitle = text;

    LPCWSTR menuName = nullptr;
    // A resource without a menu is no error: the name stays null and Create loads none.
    if (FindResourceW(module, MAKEINTRESOURCEW(nIDResource), RT_MENU))
        menuName = MAKEINTRESOURCEW(nIDResource);
    // A local copy, since Create assigns m_strTitle from the pointer it is given, and a failed
    // creation deletes the frame together with its members.
    const std::wstring frameTitle = m_strTitle;
    if (!Create(nullptr, frameTitle.c_str(), dwDefaultStyle, rectDefault, pParentWnd, menuName, 0, pContext))
        return FALSE; // the frame is gone: PostNcDestroy has deleted it
    // Accelerators are optional too, and a table already loaded is kept.
    if (!m_hAccelTable && FindResourceW(module, MAKEINTRESOURCEW(nIDResource), RT_ACCELERATOR))
        LoadAccelTable(MAKEINTRESOURCEW(nIDResource));
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCWSTR lpszResourceName) {
    if (m_hAccelTable) return FALSE;
    m_hAccelTable = LoadAcceleratorsW(AfxGetResourceHandle(), lpszResourceName);
    m_ownsAccelTable = m_hAccelTable != nullptr;
    return m_hAccelTable != nullptr;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // Answering -1 makes the window's creation fail, so a frame whose view cannot be made does not
    // survive.
    if (!OnCreateClient(lpCreateStruct, context)) return -1;
    // The view was created with an empty rectangle and gets its real place only here.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTW, CCreateContext* pContext) {
    // Without a context or a view class the frame is created with no view, which counts as
    // success.
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(made);
    if (!view) {
        // An object that is not a window has no window to delete it later, so it is freed here;
        // deleting null does nothing.
        delete made;
        return nullptr;
    }
    // Set before Create, so that the view can find its frame in the context while it is being
    // created.
    pContext->m_pCurrentFrame = this;
    const RECT none{0, 0, 0, 0};
    // A view that fails to be created deletes itself (PostNcDestroy).
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, this, nID, pContext)) return nullptr;
    return view;
}

void CFrameWnd::PostNcDestroy() {
    // The frame must therefore come from new, and no pointer to it may be used once its window is
    // destroyed.
    delete this;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (old == pViewNew) return;
    // Changed before the notifications, so a handler that asks the frame already sees the new
    // view. The old view hears first, then the new one.
    m_pViewActive = pViewNew;
    if (bNotify && old) old->OnActivateView(FALSE, pViewNew, old);
    if (bNotify && pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active view first (it passes on to its document), then the frame, then the
    // application.
    if (CView* view = m_pViewActive; view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    // Accelerators apply to keyboard messages only; a match is sent to this frame as a command,
    // whichever child has the focus.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        return TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg) != 0;
    return FALSE;
}

void CFrameWnd::RecalcLayout(BOOL) {
    // MoveWindow sends size messages before it returns, so a child that asks for a new layout
    // would come back in here; the flag stops that recursion.
    if (m_inRecalcLayout || !m_hWnd) return;
    m_inRecalcLayout = true;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // A status bar (either kind) takes its height along the bottom; the view gets the rest.
    // The bar's own style decides, so that a layout made before the frame is shown keeps its room.
    if (HWND bar = ::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR); bar && (::GetWindowLongW(bar, GWL_STYLE) & WS_VISIBLE)) {
        auto* status = dynamic_cast<CStatusBar*>(FromHandlePermanent(bar));
        RECT barRect{};
        ::GetWindowRect(bar, &barRect);
        // A status bar of either known class computes its height; another window with this ID
        // keeps its present one.
        int height = status ? status->CalcHeight() : static_cast<int>(barRect.bottom - barRect.top);
        if (auto* ribbonStatus = dynamic_cast<CMFCRibbonStatusBar*>(FromHandlePermanent(bar)))
            height = ribbonStatus->CalcHeight();
        // In a client area 10 high, a bar of 24 would put the bottom at -14; the limit makes it 0,
        // so the view's height is never negative.
        client.bottom = std::max(client.top, client.bottom - height);
        ::MoveWindow(bar, client.left, client.bottom, client.right - client.left, height, TRUE);
    }
    if (HWND view = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::MoveWindow(view, client.left, client.top, client.right - client.left, client.bottom - client.top,
                     TRUE);
    m_inRecalcLayout = false;
}

void CFrameWnd::OnSize(UINT nType, int, int) {
    Default();
    // A minimized frame has no useful client area, so the children keep their last places until it
    // is restored.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // A frame without FWS_ADDTOTITLE keeps whatever text its owner gives it.
    if (!m_hWnd || !(GetStyle() & FWS_ADDTOTITLE)) return;
    std::wstring title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    // Document "plan.txt" in frame "Editor" gives "plan.txt - Editor".
    if (bAddToTitle && doc && !doc->GetTitle().empty()) title = doc->GetTitle() + L" - " + m_strTitle;
    // This runs at every idle update, so the text is set only when it differs, which spares the
    // caption needless repainting.
    if (GetWindowText() != title) ::SetWindowTextW(m_hWnd, title.c_str());
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // With -1 a visible frame keeps its state, such as maximized, and a hidden one appears at
    // normal size.
    if (nCmdShow == -1) nCmdShow = IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL;
    ::ShowWindow(m_hWnd, nCmdShow);
    ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* view = m_pViewActive;
    if (!view) {
        if (CWnd* first = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
            first && first->IsKindOf(RUNTIME_CLASS(CView))) {
            view = static_cast<CView*>(first);
            // No notification here, because the activation below tells the view once the initial
            // update is done.
            SetActiveView(view, FALSE);
        }
    }
    // Every view of the document hears WM_INITIALUPDATE, as the framework's views expect.
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    if (bMakeVisible) {
        if (view) view->OnActivateView(TRUE, view, view);
        CWinApp* app = AfxGetApp();
        int show = -1;
        // The main window takes the application's start-up show command once; it is then reset to
        // -1, so later calls leave the window's state alone.
        if (app && app->m_pMainWnd == this) show = app->m_nCmdShow;
        ActivateFrame(show);
        if (app && app->m_pMainWnd == this) app->m_nCmdShow = -1;
    }
    (void)pDoc;
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateCmdUI() {
    ::SendMessageW(m_hWnd, WM_IDLEUPDATECMDUI, static_cast<WPARAM>(TRUE), 0);
    // Descendants do not include the frame itself, hence the separate message before this one.
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, static_cast<WPARAM>(TRUE), 0, TRUE);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    OnUpdateFrameTitle(TRUE);
    return 0;
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM) {
    Default();
    auto menu = reinterpret_cast<HMENU>(wParam);
    const int count = GetMenuItemCount(menu);
    CCmdUI state;
    state.m_hMenu = menu;
    // GetMenuItemCount answers -1 on failure; the limit is then 0 and the loop does not run.
    state.m_nIndexMax = count > 0 ? static_cast<UINT>(count) : 0;
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(menu, i);
        if (id == 0 || id == static_cast<UINT>(-1)) continue; // separators and sub-menus
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = id;
        state.DoUpdate(this, m_bAutoMenuEnable);
    }
    return 0;
}

void CFrameWnd::OnClose() {
    // The active view's document may refuse, for instance when the user cancels the save question;
    // without a document the frame closes at once.
    if (CDocument* doc = GetActiveDocument(); doc && !doc->CanCloseFrame(this)) return;
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // WM_DESTROY reaches the frame before its children, so the pointer is dropped while the view
    // still exists and no later command can be routed to a dead one.
    SetActiveView(nullptr, FALSE);
    Default();
}
