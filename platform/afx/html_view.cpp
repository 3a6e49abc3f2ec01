// CHtmlView: a plain page, and navigation as a sequence of the program's hooks.
#include "platform/afx/html_view.h"

#include "platform/windows.h"

IMPLEMENT_DYNCREATE(CHtmlView, CView)

BEGIN_MESSAGE_MAP(CHtmlView, CView)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

int CHtmlView::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    // Returning -1 makes the window's creation fail, so the host is asked only once the base view
    // is set up.
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    DOCHOSTUIINFO info{};
    info.cbSize = sizeof info;
    // Flags are taken only with S_OK; the base's E_NOTIMPL leaves m_dwHostFlags at 0.
    if (GetHostInfo(&info) == S_OK) m_dwHostFlags = info.dwFlags;
    return 0;
}

void CHtmlView::Navigate2(LPCWSTR lpszURL, DWORD dwFlags, LPCWSTR lpszTargetFrameName, LPCWSTR lpszHeaders,
                          LPVOID lpvPostData, DWORD dwPostDataLen) {
    // Copied first, so a caller may pass GetLocationURL().c_str() even if the hook navigates again
    // and replaces m_strURL. Null becomes empty here, while the frame name and headers reach the
    // hook as given, null included.
    const std::wstring url = lpszURL ? lpszURL : L"";
    std::vector<BYTE> posted;
    if (lpvPostData && dwPostDataLen > 0) {
        const auto* bytes = static_cast<const BYTE*>(lpvPostData);
        posted.assign(bytes, bytes + dwPostDataLen);
    }
    BOOL cancel = FALSE;
    OnBeforeNavigate2(url.c_str(), dwFlags, lpszTargetFrameName, posted, lpszHeaders, &cancel);
    // A cancelled navigation keeps the former address, repaints nothing and skips
    // OnDocumentComplete.
    if (cancel) return;
    m_strURL = url;
    if (m_hWnd) Invalidate(TRUE);
    OnDocumentComplete(m_strURL.c_str());
}

void CHtmlView::OnBeforeNavigate2(LPCWSTR, DWORD, LPCWSTR, std::vector<BYTE>&, LPCWSTR, BOOL*) {}

void CHtmlView::OnDocumentComplete(LPCWSTR) {}

HRESULT CHtmlView::GetHostInfo(DOCHOSTUIINFO*) {
    return E_NOTIMPL;
}

HRESULT CHtmlView::ShowContextMenu(DWORD, POINT*, LPUNKNOWN, LPDISPATCH) {
    return S_FALSE;
}

void CHtmlView::OnContextMenu(CWnd*, CPoint point) {
    POINT at{point.x, point.y};
    // The point is in screen coordinates, as WM_CONTEXTMENU gives it, and the hook's answer
    // changes nothing here.
    ShowContextMenu(0, &at, nullptr, nullptr);
}

void CHtmlView::OnDraw(CDC* pDC) {
    RECT client{};
    GetClientRect(&client);
    ::FillRect(pDC->GetSafeHdc(), &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
}
