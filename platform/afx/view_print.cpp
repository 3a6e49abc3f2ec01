// CView printing: preparing the printer, the page loop of a print job, and opening the
// print preview.
#include <algorithm>
#include <string>

#include "platform/afx/document.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/preview_view.h"
#include "platform/afx/print_info.h"
#include "platform/afx/view.h"
#include "platform/windows.h"

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    PRINTDLGW& pd = pInfo->m_pd;
    CWnd* owner = GetParentFrame();
    pd.hwndOwner = owner ? owner->GetSafeHwnd() : m_hWnd;
    if (pd.hDC) {
        ::DeleteDC(pd.hDC);
        pd.hDC = nullptr;
    }
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // The default printer, asked without a dialog (which wants no settings handed in).
        if (pd.hDevMode) pd.hDevMode = ::GlobalFree(pd.hDevMode);
        if (pd.hDevNames) pd.hDevNames = ::GlobalFree(pd.hDevNames);
        pd.Flags = PD_RETURNDEFAULT | (pInfo->m_bPreview ? PD_RETURNIC : PD_RETURNDC);
    } else {
        pd.Flags = PD_RETURNDC | PD_NOSELECTION;
        if (pd.nMaxPage == 0xFFFF) pd.Flags |= PD_NOPAGENUMS;
        pd.nFromPage = pd.nMinPage;
        pd.nToPage = pd.nMaxPage;
    }
    return ::PrintDlgW(&pd) && pd.hDC;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    if (pInfo && pInfo->GetMaxPage() == 0xFFFF) pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info)) return;
    HDC dc = info.m_pd.hDC;
    CDC cdc(dc);
    const std::wstring title = m_pDocument ? m_pDocument->GetTitle() : GetWindowText();
    DOCINFOW doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = title.c_str();

    OnBeginPrinting(&cdc, &info);
    bool failed = ::StartDocW(dc, &doc) <= 0;
    const RECT page{0, 0, ::GetDeviceCaps(dc, HORZRES), ::GetDeviceCaps(dc, VERTRES)};
    // A job without a known end still stops at 0xFFFF pages.
    const UINT last = std::min<UINT>(info.GetToPage(), 0xFFFF);
    for (UINT n = info.GetFromPage(); !failed && n <= last; ++n) {
        info.m_nCurPage = n;
        info.m_rectDraw = page;
        OnPrepareDC(&cdc, &info);
        if (!info.m_bContinuePrinting) break;
        if (::StartPage(dc) <= 0) {
            failed = true;
            break;
        }
        OnPrint(&cdc, &info);
        failed = ::EndPage(dc) <= 0;
    }
    if (failed)
        ::AbortDoc(dc);
    else
        ::EndDoc(dc);
    OnEndPrinting(&cdc, &info);
}

void CView::OnFilePrintPreview() {
    CPreviewView::Open(this);
}
