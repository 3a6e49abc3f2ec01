// The status bar of the ribbon frame: a window along the frame's bottom (id
// AFX_IDW_STATUS_BAR) that shows ribbon elements in a row from the left, such as a label for
// prompts, check boxes or combo boxes. The frame's RecalcLayout gives it its height; the bar
// lays its elements out again on RecalcLayout, which whoever changes an element's size (a
// label's text) calls, followed by RedrawWindow.
//
// The bar owns the elements added to it and hands them the mouse as the ribbon bar does: a
// press and release over an element calls its OnClick, a press on a combo box opens its list.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/afx_ids.h"
#include "platform/afx/ribbon_base_element.h"
#include "platform/afx/status_bar.h"
#include "platform/afx/wnd.h"

class PLATFORM_API CMFCRibbonStatusBar : public CWnd {
    DECLARE_DYNAMIC(CMFCRibbonStatusBar)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    CMFCRibbonStatusBar() = default;
    ~CMFCRibbonStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);

    // Takes the element (the bar owns it from now on) and puts it after the others.
    // lpszLabel names the element for the user where a bar lists its elements; this one
    // lists none. A null element is ignored.
    void AddElement(CMFCRibbonBaseElement* pElement, LPCWSTR lpszLabel, BOOL bIsVisible = TRUE);
    int GetCount() const { return static_cast<int>(m_elements.size()); }
    // The element at the index, or null.
    CMFCRibbonBaseElement* GetElement(int nIndex) const;
    // The visible element under a point of the bar's client area, or null.
    CMFCRibbonBaseElement* HitTest(CPoint point) const;

    // Places the visible elements from the left by their sizes and repaints the bar.
    void RecalcLayout();
    // The height the bar wants: a line of its font and room around it.
    int CalcHeight() const;
    BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, HRGN prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
        return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate, flags);
    }

    static constexpr int kMargin = 2; // room around the row of elements

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    LRESULT OnEraseBkgnd(WPARAM, LPARAM);
    LRESULT OnCaptureChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    HFONT Font() const;
    void SetHot(CMFCRibbonBaseElement* pElement);

    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_elements;
    CMFCRibbonBaseElement* m_pHot = nullptr;     // under the mouse
    CMFCRibbonBaseElement* m_pPressed = nullptr; // pressed and not yet released
    bool m_trackingLeave = false;
};
