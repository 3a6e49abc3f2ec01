// The start page: a web page from a configured address, shown centred in the 3D view while
// no project is open. Links on it open outside the program.
#pragma once

#include <string>

#include "platform/afx/html_view.h"

class CADView;

// The start page's address; empty (no start page) unless the configuration supplies one.
extern std::wstring StartPageAddress;

class LogoHtmlView : public CHtmlView {
    DECLARE_DYNCREATE(LogoHtmlView)

public:
    LogoHtmlView() = default;

    void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                           std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel) override;
    // The page is fitted to its body: sized to it (CSS pixels at the parent's resolution),
    // centred in the parent, the body zoomed at a resolution other than 96 dots per inch, and
    // the parent repainted around it. Without a document or a body it stays as it is.
    void OnDocumentComplete(LPCWSTR lpszURL) override;
    HRESULT GetHostInfo(DOCHOSTUIINFO* pInfo) override;
    HRESULT ShowContextMenu(DWORD dwID, POINT* ppt, LPUNKNOWN pcmdtReserved, LPDISPATCH pdispReserved) override;

protected:
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()
};

// The body's zoom for a resolution other than 96 dots per inch: "zoom:%f;" with dpiX / 96.
std::wstring StartPageZoomText(int dpiX);

// Only web addresses leave the program: a page's link to anything else (a local file, a
// program) is not handed to the shell.
bool IsWebAddress(const wchar_t* address);

// A start page child of the view navigating to StartPageAddress; null when the address is
// empty or the window cannot be made.
LogoHtmlView* CreateStartPage(CADView* view);
