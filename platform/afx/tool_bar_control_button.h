// The common part of toolbar buttons that hold a control window (a combo box, an edit box):
// the control is a child of the toolbar, made when the button is first placed and moved
// with it, given the toolbar's font, and destroyed when the button leaves the toolbar. The
// button keeps what the control shows, so that a copy of it shows the same.
#pragma once

#include "platform/afx/tool_bar_button.h"

class PLATFORM_API CMFCToolBarControlButton : public CMFCToolBarButton {
    DECLARE_DYNAMIC(CMFCToolBarControlButton)

public:
    CMFCToolBarControlButton() = default;
    CMFCToolBarControlButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth);
    ~CMFCToolBarControlButton() override;

    void CopyFrom(const CMFCToolBarButton& src) override;
    SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnChangeParentWnd(CWnd* pWndParent) override;
    void SetRect(const RECT& rect) override;
    HWND GetHwnd() override { return m_hWndControl; }
    int GetWidth() const { return m_iWidth; }

protected:
    // Makes the control window (a child of parent, with the given id); null on failure.
    virtual HWND CreateControl(HWND parent, const RECT& rect) = 0;
    // Keeps what the control shows before it goes away.
    virtual void SaveControlState() {}
    // The control's height inside a button of height cy.
    virtual int ControlHeight(int cy) const { return cy - 4; }

    DWORD m_dwStyle = 0;
    int m_iWidth = 0;
    HWND m_hWndControl = nullptr;

private:
    void DestroyControl();
};
