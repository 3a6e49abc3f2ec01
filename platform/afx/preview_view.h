// The print preview: a view that takes the place of a frame's view and shows that view's
// pages, one at a time, scaled to fit, with buttons to print, turn the pages and close.
//
//   open:   CView::OnFilePrintPreview -> Open: the view prepares printing for a preview (the
//           default printer's information context gives the page size) and begins; the
//           view is hidden under AFX_IDW_PANE_SAVE and this view becomes the frame's
//           AFX_IDW_PANE_FIRST and its active view.
//   pages:  each paint lets the view draw the current page (OnPrepareDC, OnPrint) through a
//           world transform from the printer's pixels to the page shown on the screen.
//   close:  AFX_ID_PREVIEW_CLOSE -> ClosePreview: the view ends printing, gets its id, its
//           place and the activation back; this view's window goes (and deletes it).
//   print:  AFX_ID_PREVIEW_PRINT closes the preview, then sends ID_FILE_PRINT to the frame,
//           which routes it to the view.
#pragma once

#include <memory>

#include "platform/afx/print_info.h"
#include "platform/afx/view.h"

class CFrameWnd;

class PLATFORM_API CPreviewView : public CView {
    DECLARE_DYNCREATE(CPreviewView)

public:
    // Opens the preview of pView in its frame; FALSE when the view has no frame, the frame
    // shows a preview already, or the view declined to prepare printing.
    static BOOL Open(CView* pView);

    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // The pages there are to show: the view's page range, or 1 when it gave no count.
    UINT GetPageCount() const;
    // The page's rectangle in this window's client coordinates.
    RECT GetPageRect() const;
    CView* GetPrintView() const { return m_pPrintView; }

    void OnDraw(CDC* pDC) override;

    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();

protected:
    CPreviewView() = default;

    // The buttons' clicks are posted to the frame as commands, so that a button is not
    // destroyed (with the preview) inside its own click.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    // Gives the frame its view back and destroys this window (which deletes this object).
    void ClosePreview();
    void UpdateButtons();

    CView* m_pPrintView = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<CPrintInfo> m_pInfo;
    SIZE m_page{}; // the printer's page in its pixels
    UINT m_nCurrentPage = 1;
    int m_nViewId = AFX_IDW_PANE_FIRST; // the view's own id, given back on closing
    bool m_closed = false;
};
