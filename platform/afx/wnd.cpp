// CWnd: attaching objects to windows, the window procedure, message-map dispatch.
#include "platform/afx/wnd.h"

#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/afx/cmd_ui.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/probe_cmd_ui.h"
#include "platform/afx/win_app.h"
#include "platform/afx/wnd_handle_map.h"
#include "platform/windows.h"

namespace {
// Binds CWnd objects to window handles and turns window messages into handler calls. AfxWndProc
// finds the object in the permanent map, or attaches the one CreateEx left pending, and passes the
// message through WindowProc to OnWndMsg; what that declines goes to DefWindowProc. Handles
// without an owner get temporary wrappers, kept in a second map until DeleteTempMap runs or the
// window is attached. Both maps are thread-local, so an object attached on one thread is not found
// from another. Teardown runs from WM_NCDESTROY through FinishNcDestroy to PostNcDestroy, after
// which the object may be gone.
thread_local std::unordered_map<HWND, CWnd*> t_permanent;
thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> t_temporary;
// The object whose window CreateEx is making, attached at that window's first message.
thread_local CWnd* t_creating = nullptr;
// The message being handled, for CWnd::Default.
thread_local MSG t_current{};

BOOL RegisterOnce(LPCWSTR name, UINT style, HBRUSH background) {
    WNDCLASSW wc{};
    if (GetClassInfoW(nullptr, name, &wc)) return TRUE;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = AfxWndProc;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    // Registration also fails when the name was taken after the first check, so a second lookup
    // counts an existing class as success.
    return RegisterClassW(&wc) != 0 || GetClassInfoW(nullptr, name, &wc);
}

// Walks depth first: a child gets the message before its own children do. With bDeep FALSE only
// the direct children are reached.
void SendToDescendants(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, message, wParam, lParam);
        if (bDeep) SendToDescendants(child, message, wParam, lParam, TRUE);
    }
}

void RegisterFrameworkClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterOnce(AFX_WND_CLASS, CS_DBLCLKS, nullptr);
        RegisterOnce(AFX_WND_FRAME_OR_VIEW_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                     reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
    });
}
} // namespace

namespace afx {
CWnd* LookupPermanent(HWND hWnd) {
    auto it = t_permanent.find(hWnd);
    return it == t_permanent.end() ? nullptr : it->second;
}
void SetPermanent(HWND hWnd, CWnd* pWnd) {
    if (pWnd)
        t_permanent[hWnd] = pWnd;
    else
        t_permanent.erase(hWnd);
}
void DeleteTempMap() {
    t_temporary.clear();
}
} // namespace afx

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = afx::LookupPermanent(hWnd);
    // An unknown window met while a creation is pending is taken to be the one being made.
    // Clearing t_creating before Attach keeps windows made by later handlers from claiming the
    // same object, and tells CreateEx that the attachment was made here.
    if (!wnd && t_creating) {
        wnd = t_creating;
        t_creating = nullptr;
        wnd->Attach(hWnd);
    }
    if (!wnd) return DefWindowProcW(hWnd, message, wParam, lParam);

    // Handlers can send messages that re-enter this procedure, so the outer message is restored
    // afterwards; a later Default() in the outer handler then still sees its own parameters.
    const MSG saved = t_current;
    t_current = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    t_current = saved;
    // Must follow the last use of wnd: PostNcDestroy may delete the object, so only the saved
    // result is returned.
    if (message == WM_NCDESTROY) wnd->FinishNcDestroy();
    return result;
}

// The attributes are printed into the class name, which makes equal arguments find the same class:
// style 3 gives a name starting with "Afx:3:". The returned pointer leads into a std::set node,
// which later insertions do not move. Null means that registration failed.
LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::mutex lock;
    static std::set<std::wstring> names; // the answers stay valid for the whole run
    wchar_t name[128];
    swprintf(name, 128, L"Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
             static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    std::lock_guard<std::mutex> guard(lock);
    auto it = names.find(name);
    if (it != names.end()) return it->c_str();
    WNDCLASSW wc{};
    wc.style = nClassStyle | CS_GLOBALCLASS;
    wc.lpfnWndProc = AfxWndProc;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = name;
    if (!RegisterClassW(&wc) && !GetClassInfoW(nullptr, name, &wc)) return nullptr;
    return names.insert(name).first->c_str();
}

CWnd::~CWnd() {
    // Temporary wrappers hold a handle too but are not in the permanent map, so dropping one
    // leaves its window alive.
    if (m_hWnd && afx::LookupPermanent(m_hWnd) == this) {
        // Messages of the destruction must not reach an object that is half gone.
        const HWND hWnd = m_hWnd;
        if (m_pfnSuper)
            UnsubclassWindow();
        else
            Detach();
        ::DestroyWindow(hWnd);
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd ? afx::LookupPermanent(hWnd) : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* wnd = afx::LookupPermanent(hWnd)) return wnd;
    auto& slot = t_temporary[hWnd];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        // Set directly instead of through Attach, which would enter the wrapper in the permanent
        // map and make it the window's owner.
        slot->m_hWnd = hWnd;
    }
    return slot.get();
}

BOOL CWnd::Attach(HWND hWndNew) {
    // Keeps the pairing one to one: an object holds one window at a time, and a window has one
    // permanent object per thread map.
    if (!hWndNew || m_hWnd || afx::LookupPermanent(hWndNew)) return FALSE;
    m_hWnd = hWndNew;
    afx::SetPermanent(hWndNew, this);
    // Destroys the temporary wrapper of this window, if there is one; pointers to it from earlier
    // FromHandle calls must not be used any more.
    t_temporary.erase(hWndNew);
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hWnd = m_hWnd;
    if (hWnd && afx::LookupPermanent(hWnd) == this) afx::SetPermanent(hWnd, nullptr);
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) return FALSE;
    auto old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window already running AfxWndProc keeps m_pfnSuper null. Storing AfxWndProc there would
    // make DefWindowProc call back into this same object without end.
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    // The old procedure goes back while m_hWnd is still known, since Detach clears it.
    if (m_hWnd && m_pfnSuper) SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& cs) {
    if (!cs.lpszClass) cs.lpszClass = AFX_WND_CLASS;
    return TRUE;
}

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // The rectangle holds edges while CreateEx wants a size: left 10 and right 110 give a width of
    // 100. For a child window the menu argument carries the control identifier.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    RegisterFrameworkClasses();
    CREATESTRUCTW cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // An override may change any field of cs, and the creation below uses the changed values. On
    // refusal PostNcDestroy still runs, so an object that deletes itself there must not be used
    // after a FALSE result.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    // Creations nest when a handler creates another window, so the previous pending object is kept
    // and put back.
    CWnd* const outer = t_creating;
    t_creating = this;
    const HWND hWnd =
        CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                        cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // AfxWndProc nulls t_creating when it attaches, so finding this object still there means no
    // message of the new window came through it.
    const bool attached = t_creating != this;
    t_creating = outer;

    if (!hWnd) {
        // A window that was attached got WM_NCDESTROY, and PostNcDestroy has run already;
        // one that never was is cleaned up here. Either way this object is not touched again.
        if (!attached) PostNcDestroy();
        return FALSE;
    }
    // Windows of other classes (controls) never met AfxWndProc: subclass them now.
    if (!attached) SubclassWindow(hWnd);
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r)) return FALSE;
        *pResult = r;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (!e) return FALSE;
    AFX_CALL call{message, wParam, lParam, 0, 0, nullptr, 0};
    // A handler that returns FALSE declines the message, which then gets default handling as if no
    // entry had matched.
    if (!e->pfn(this, call)) return FALSE;
    *pResult = call.result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Replays the parameters the message arrived with, so changes a handler made to its own arguments
// have no effect here.
LRESULT CWnd::Default() {
    return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    if (lParam == 0) {
        // A menu item or an accelerator: a command whose update handler disables it is not
        // run, whatever sent it.
        if (nID == 0) return FALSE;
        // The update handlers run first with a probe in place of a real menu item, and their
        // verdict is read from m_bEnabled.
        afx::ProbeCmdUI probe;
        probe.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        // TRUE reports the disabled command as handled, which keeps it from going on to
        // DefWindowProc.
        if (!probe.m_bEnabled) return TRUE;
        // Replaces the high word, which is 1 for an accelerator and 0 for a menu item, so both
        // reach the same command handlers. Control notifications, with a nonzero lParam, keep
        // their own code.
        nCode = CN_COMMAND;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return FALSE;
    // Only this object's message map is searched, by notification code and control identifier;
    // unlike OnCommand, nothing is routed through OnCmdMsg.
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_NOTIFY, static_cast<UINT>(header->code),
                                                 static_cast<UINT>(header->idFrom));
    if (!e) return FALSE;
    AFX_CALL call{WM_NOTIFY, 0, lParam, static_cast<UINT>(header->idFrom), static_cast<int>(header->code),
                  nullptr,   0};
    if (!e->pfn(this, call)) return FALSE;
    *pResult = call.result;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        // Only attached objects take part; windows without one are passed over, and no temporary
        // wrappers are made for them.
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd && wnd->PreTranslateMessage(pMsg)) return TRUE;
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}

void CWnd::PostNcDestroy() {}

// Whether this is the main window is settled first, and PostNcDestroy comes last because an
// override may delete the object.
void CWnd::FinishNcDestroy() {
    CWinApp* app = AfxGetApp();
    const bool mainWindow = app && app->m_pMainWnd == this;
    // UnsubclassWindow already detaches, so the Detach after it then finds nothing to do; it
    // serves windows that were never subclassed.
    if (m_pfnSuper) UnsubclassWindow();
    Detach();
    if (mainWindow) {
        // The main window's end is the end of the message loop.
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    PostNcDestroy();
}

std::wstring CWnd::GetWindowText() const {
    const int length = GetWindowTextLengthW(m_hWnd);
    // One extra character leaves room for the terminator: a text of 5 needs a buffer of 6, and the
    // resize below cuts it back to the number copied.
    std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int got = GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

CFrameWnd* CWnd::GetParentFrame() const {
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        CWnd* wnd = FromHandlePermanent(h);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
    CFrameWnd* frame = nullptr;
    if (IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        frame = const_cast<CFrameWnd*>(static_cast<const CFrameWnd*>(this));
    // Each turn starts above the last frame found, so the outermost one wins. The result is null
    // when neither this window nor an ancestor is a frame.
    for (CFrameWnd* up = GetParentFrame(); up; up = up->GetParentFrame())
        frame = up;
    return frame;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}
