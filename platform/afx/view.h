// A view: the child window of a frame that shows a document. Commands reach the view first
// and go on to its document when the view does not answer them.
#pragma once

#include "platform/afx/create_context.h"
#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"

class CDocument;
class CPrintInfo;

class PLATFORM_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    CDocument* GetDocument() const { return m_pDocument; }

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Once, after the frame and document are ready: calls OnUpdate(null, 0, null).
    virtual void OnInitialUpdate();
    // The document changed: the default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Paints the view on the DC of its paint cycle.
    virtual void OnDraw(CDC* pDC);

    // ---- printing and print preview ----
    // Asks for the printer; the default prepares through DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Before each printed or previewed page: when the page count is not known, the job ends
    // after the first page.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Draws one page into pInfo->m_rectDraw; the default draws the view (OnDraw).
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The print command (a view maps ID_FILE_PRINT to it): the print dialog, then the pages.
    afx_msg void OnFilePrint();
    // The print preview command (ID_FILE_PRINT_PREVIEW): the pages shown in the frame in
    // place of the view until the preview is closed.
    afx_msg void OnFilePrintPreview();

protected:
    CView() = default;
    ~CView() override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    // The printer for pInfo: the default printer's information context for a preview, its DC
    // for direct printing, else the print dialog's choice. FALSE when there is none or the
    // user cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
};
