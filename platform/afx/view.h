// A view: the child window of a frame that shows a document. Commands reach the view first
// and go on to its document when the view does not answer them.
#pragma once

#include "platform/afx/create_context.h"
#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"

class CDocument;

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

protected:
    CView() = default;
    ~CView() override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
};
