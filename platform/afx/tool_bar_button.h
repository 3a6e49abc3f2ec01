// One item of a CMFCToolBar: a command button with a picture of the toolbar's images and/or
// a text, or a separator. Derived kinds draw, size and click themselves by overriding
// OnDraw, OnCalculateSize and OnClick; the toolbar copies a button it is given through the
// button's runtime class and CopyFrom, so kinds made by the framework declare
// DECLARE_DYNCREATE and copy their own fields in CopyFrom.
#pragma once

#include <string>

#include "platform/afx/dc.h"
#include "platform/afx/object.h"

class CMFCToolBar;
class CMFCToolBarImages;
class CWnd;

// Button styles (low word) and states (high word), as the framework's bars keep them.
#define TBBS_BUTTON 0x00000000u
#define TBBS_SEPARATOR 0x00000001u
#define TBBS_CHECKBOX 0x00000002u
#define TBBS_CHECKED 0x00010000u
#define TBBS_PRESSED 0x00020000u
#define TBBS_DISABLED 0x00040000u
#define TBBS_INDETERMINATE 0x00100000u

class PLATFORM_API CMFCToolBarButton : public CObject {
    DECLARE_DYNCREATE(CMFCToolBarButton)

public:
    UINT m_nID = 0;               // the command; 0 for a separator, (UINT)-1 for none
    UINT m_nStyle = TBBS_BUTTON;  // TBBS_* style and state bits
    std::wstring m_strText;       // the caption
    BOOL m_bText = FALSE;         // show the caption beside the picture
    BOOL m_bImage = TRUE;         // show the picture
    BOOL m_bUserButton = FALSE;
    BOOL m_bLocked = FALSE;

    CMFCToolBarButton() = default;
    // iImage: the picture's index in the toolbar's images, -1 for none (the text is shown).
    CMFCToolBarButton(UINT uiID, int iImage, LPCWSTR lpszText = nullptr, BOOL bUserButton = FALSE,
                      BOOL bLocked = FALSE);
    ~CMFCToolBarButton() override = default;

    virtual void CopyFrom(const CMFCToolBarButton& src);
    // Draws the button into rect of the toolbar: a flat face (highlighted when hot or pressed,
    // framed when checked), the picture, then the text.
    virtual void OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);
    // The size the button needs, given the toolbar's button size (the picture's cell).
    virtual SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz);
    // A click on the button; TRUE when the button handled it, so no command is sent.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE);
    // The button was moved to another toolbar (or taken off one: null).
    virtual void OnChangeParentWnd(CWnd* pWndParent);
    // The control window of a button that holds one (a combo box, an edit box), else null.
    virtual HWND GetHwnd() { return nullptr; }
    // A notification of the button's control; TRUE sends the button's command.
    virtual BOOL NotifyCommand(int iNotifyCode);

    int GetImage() const { return m_iImage; }
    void SetImage(int iImage) { m_iImage = iImage; }
    BOOL IsDrawText() const { return m_bText || m_iImage < 0 || !m_bImage; }
    BOOL IsDrawImage() const { return m_bImage && m_iImage >= 0; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bShow = TRUE) { m_bVisible = bShow; }
    BOOL IsHidden() const { return !m_bVisible; }

    // The button's place in its toolbar's client area.
    const RECT& Rect() const { return m_rect; }
    virtual void SetRect(const RECT& rect) { m_rect = rect; }
    CWnd* GetParentWnd() const { return m_pWndParent; }

protected:
    // The face of the button: hot or pressed buttons and checked ones stand out.
    void FillInterior(CDC* pDC, const RECT& rect, BOOL bHighlight) const;

    int m_iImage = -1;
    BOOL m_bVisible = TRUE;
    RECT m_rect{0, 0, 0, 0};
    CWnd* m_pWndParent = nullptr;
};
