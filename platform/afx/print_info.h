// What one print job or print preview of a view knows: the printer (its settings and DC,
// from the print dialog or the default printer), the pages, the page being drawn and the
// rectangle to draw it in (printer pixels).
#pragma once

#include "platform/afx/afx_common.h"
#include "platform/dialogs/common_dialogs.h"

class PLATFORM_API CPrintInfo {
public:
    CPrintInfo();
    // Frees the printer settings and deletes the printer's DC.
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The print dialog's record: hDC is the printer's DC (printing) or information context
    // (preview) once the view prepared printing; hDevMode and hDevNames belong to this object.
    PRINTDLGW m_pd;
    BOOL m_bDirect = FALSE;  // print to the default printer without asking
    BOOL m_bPreview = FALSE; // drawing for the print preview
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    LPVOID m_lpUserData = nullptr;
    RECT m_rectDraw{}; // the page's printable area, in the printer's pixels

    // 0xFFFF as the last page means the count is not known: the view's OnPrepareDC then ends
    // the job by clearing m_bContinuePrinting.
    void SetMinPage(UINT nMinPage) { m_pd.nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pd.nMaxPage; }
    // The pages the user chose (all of them unless the dialog named a range).
    UINT GetFromPage() const;
    UINT GetToPage() const;
};
