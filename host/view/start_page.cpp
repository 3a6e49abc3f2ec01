// The start page (placeholder bodies).
#include "host/view/start_page.h"

#include "host/view/cad_view.h"

std::wstring StartPageAddress;

IMPLEMENT_DYNCREATE(LogoHtmlView, CHtmlView)

BEGIN_MESSAGE_MAP(LogoHtmlView, CHtmlView)
END_MESSAGE_MAP()

void LogoHtmlView::OnBeforeNavigate2(LPCWSTR, DWORD, LPCWSTR, std::vector<BYTE>&, LPCWSTR, BOOL*) {}
void LogoHtmlView::OnDocumentComplete(LPCWSTR) {}
HRESULT LogoHtmlView::GetHostInfo(DOCHOSTUIINFO*) { return S_OK; }
HRESULT LogoHtmlView::ShowContextMenu(DWORD, POINT*, LPUNKNOWN, LPDISPATCH) { return S_OK; }
int LogoHtmlView::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }

LogoHtmlView* CreateStartPage(CADView*) { return nullptr; }
