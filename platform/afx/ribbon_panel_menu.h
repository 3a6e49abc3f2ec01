// The ribbon's pop-up window: it shows elements that have no room on the bar (a collapsed
// panel, the application menu) and hands them the mouse. It holds the mouse capture while
// open: a press outside it closes it, a click on an element closes it and then runs the
// element. Escape (through the bar) closes it too.
//
// The window owns the object (it goes when the window is destroyed); the elements belong to
// whoever opened it, which lays them out in the pop-up's client coordinates and paints them.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/ribbon_base_element.h"
#include "platform/afx/wnd.h"

class PLATFORM_API CMFCRibbonPanelMenu : public CWnd {
    DECLARE_DYNAMIC(CMFCRibbonPanelMenu)

public:
    using Painter = std::function<void(CDC* pDC, const RECT& client)>;
    using Closed = std::function<void()>;

    // Opens a pop-up with its top-left corner at the screen point; null when the window
    // cannot be made. Any other pop-up of the bar is closed first.
    static CMFCRibbonPanelMenu* Show(CMFCRibbonBar* pRibbonBar, POINT ptScreen, SIZE size,
                                     std::vector<CMFCRibbonBaseElement*> elements, Painter painter,
                                     Closed onClosed);
    // The top-left corner that keeps a pop-up of this size within the work area of the
    // monitor nearest the point.
    static POINT KeptOnScreen(POINT pt, SIZE size);

    void ClosePopup();
    const std::vector<CMFCRibbonBaseElement*>& GetElements() const { return m_elements; }
    CMFCRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }

protected:
    CMFCRibbonPanelMenu() = default;
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    void SetHighlighted(CMFCRibbonBaseElement* pElem);

    CMFCRibbonBar* m_pRibbonBar = nullptr;
    std::vector<CMFCRibbonBaseElement*> m_elements;
    Painter m_painter;
    Closed m_onClosed;
    CMFCRibbonBaseElement* m_pHighlighted = nullptr;
    CMFCRibbonBaseElement* m_pPressed = nullptr;
    bool m_inNestedMenu = false; // an element's own menu has the capture for a while
    bool m_closing = false;
};
