// The print preview tests' view and frame.
#include "platform/afx/tests/print_preview_support.h"

namespace printpreviewtest {

// Notes which calls the view gets while printing, paints each page as one coloured block, and
// routes the print commands of view and frame to their handlers.
IMPLEMENT_DYNCREATE(PrintView, CView)
BEGIN_MESSAGE_MAP(PrintView, CView)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

BOOL PrintView::OnPreparePrinting(CPrintInfo* pInfo) {
    preparedForPreview.push_back(pInfo->m_bPreview);
    // Set before DoPreparePrinting, which works from this record; with 0 pages the maximum stays
    // untouched.
    if (pages > 0) pInfo->SetMaxPage(pages);
    return DoPreparePrinting(pInfo);
}

void PrintView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    printed.push_back(pInfo->m_nCurPage);
    const RECT& r = pInfo->m_rectDraw;
    const LONG dx = (r.right - r.left) / 10;
    const LONG dy = (r.bottom - r.top) / 10;
    const RECT inner{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
    // Pages count from 1, so page 1 takes entry 0, and page 4 would take entry 0 again.
    HBRUSH brush = ::CreateSolidBrush(kPageColours[(pInfo->m_nCurPage - 1) % 3]);
    ::FillRect(pDC->GetSafeHdc(), &inner, brush);
    ::DeleteObject(brush);
}

IMPLEMENT_DYNCREATE(HostFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
    ON_COMMAND(ID_FILE_PRINT, &HostFrame::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &HostFrame::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &HostFrame::OnFilePrintPreview)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, &HostFrame::OnUpdateFilePrintPreview)
END_MESSAGE_MAP()

} // namespace printpreviewtest
