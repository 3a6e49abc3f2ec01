// The start page: a browser view centred in the 3D view, sized to its page, whose links
// open outside the program.
#include "host/view/start_page.h"

#include <cstdio>
#include <cwctype>
#include <string_view>

#include "host/view/cad_view.h"
#include "platform/afx/message_map_wm.h"
#include "platform/shell/shell_execute.h"
#include "platform/windows.h"

std::wstring StartPageAddress;

IMPLEMENT_DYNCREATE(LogoHtmlView, CHtmlView)

BEGIN_MESSAGE_MAP(LogoHtmlView, CHtmlView)
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

std::wstring StartPageZoomText(int dpiX) {
    if (dpiX == 96)
        return {};
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"zoom:%f;", static_cast<double>(static_cast<float>(dpiX) / 96.0f));
    return text;
}

bool IsWebAddress(const wchar_t* address) {
    if (!address)
        return false;
    std::wstring head;
    for (const wchar_t* p = address; *p && head.size() < 8; ++p)
        head.push_back(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*p))));
    const std::wstring_view h(head);
    return h.starts_with(L"http://") || h.starts_with(L"https://");
}

void LogoHtmlView::OnBeforeNavigate2(LPCWSTR lpszURL, DWORD, LPCWSTR, std::vector<BYTE>&, LPCWSTR, BOOL* pbCancel) {
    // The first navigation sets the page up; every later one (a clicked link) goes to the
    // user's browser and the page stays as it is.
    if (!GetHtmlDocument())
        return;
    if (IsWebAddress(lpszURL))
        ShellExecuteW(nullptr, L"open", lpszURL, nullptr, nullptr, SW_SHOWNORMAL);
    if (pbCancel)
        *pbCancel = TRUE;
}

void LogoHtmlView::OnDocumentComplete(LPCWSTR lpszURL) {
    CHtmlView::OnDocumentComplete(lpszURL);
    CHtmlDocument* document = GetHtmlDocument();
    long cssWidth = 0, cssHeight = 0;
    if (!document || !document->GetBodySize(&cssWidth, &cssHeight))
        return;
    CWnd* parent = GetParent();
    if (!parent || !GetSafeHwnd())
        return;
    HWND parentWindow = parent->GetSafeHwnd();
    HDC dc = ::GetDC(parentWindow);
    const int dpiX = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
    const int dpiY = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc)
        ::ReleaseDC(parentWindow, dc);
    const int width = MulDiv(static_cast<int>(cssWidth), dpiX, 96);
    const int height = MulDiv(static_cast<int>(cssHeight), dpiY, 96);
    RECT client{};
    ::GetClientRect(parentWindow, &client);
    ::SetWindowPos(GetSafeHwnd(), nullptr, (client.right - width) / 2, (client.bottom - height) / 2, width, height,
                   SWP_NOACTIVATE | SWP_NOZORDER);
    if (const std::wstring zoom = StartPageZoomText(dpiX); !zoom.empty())
        document->SetBodyCssText(zoom.c_str());
    ::InvalidateRect(parentWindow, nullptr, TRUE);
}

HRESULT LogoHtmlView::GetHostInfo(DOCHOSTUIINFO* pInfo) {
    if (pInfo)
        pInfo->dwFlags |= DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    return S_OK;
}

HRESULT LogoHtmlView::ShowContextMenu(DWORD, POINT*, LPUNKNOWN, LPDISPATCH) { return S_OK; }

// Clicking the page does not make it the frame's active view.
int LogoHtmlView::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }

LogoHtmlView* CreateStartPage(CADView* view) {
    if (StartPageAddress.empty() || !view || !view->GetSafeHwnd())
        return nullptr;
    // The window owns the object: the framework deletes it when the window goes, also
    // when creating it fails.
    auto* page = new LogoHtmlView();
    const RECT none{0, 0, 0, 0};
    if (!page->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, view, static_cast<UINT>(-1), nullptr))
        return nullptr;
    page->SetSilent(FALSE);
    page->Navigate2(StartPageAddress.c_str());
    return page;
}
