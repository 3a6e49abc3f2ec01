// A toolbar of the framework: a row of CMFCToolBarButton items that a frame, a pane or a
// form places along its top (CalcFixedLayout answers the room it wants). Its buttons come
// from a TOOLBAR resource (tool_bar_resource.h) with the pictures of the bitmap of the same
// id, or are inserted in code. A click sends the button's command as WM_COMMAND to the
// owner (by default the parent), or to the top-level frame when commands are routed through
// the frame; at idle time (WM_IDLEUPDATECMDUI) the same target's update handlers enable,
// check and name the buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/control_bar_styles.h"
#include "platform/afx/tool_bar_button.h"
#include "platform/afx/tool_bar_images.h"
#include "platform/afx/wnd.h"
#include "platform/controls/commctrl_toolbar.h"
#include "platform/controls/commctrl_tooltip.h"

#define AFX_IDW_TOOLBAR 0xE800 // 59392
#define AFX_DEFAULT_TOOLBAR_STYLE (WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE)

class PLATFORM_API CMFCToolBar : public CWnd {
    DECLARE_DYNCREATE(CMFCToolBar)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    CMFCToolBar() = default;
    ~CMFCToolBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, UINT nID = AFX_IDW_TOOLBAR);
    // rcBorders: the room kept along the edges that the bar style gives a border.
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, RECT rcBorders = RECT{1, 1, 1, 1},
                          UINT nID = AFX_IDW_TOOLBAR);

    // Replaces the buttons by those of TOOLBAR resource uiResID and the pictures by its
    // bitmap (uiHotResID's bitmap when given); FALSE, and the toolbar left as it was, when the
    // resource is missing or malformed. A missing bitmap leaves the buttons without pictures.
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    // Replaces the pictures by those of bitmap resource uiResID, cut at the image size.
    virtual BOOL LoadBitmap(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                            UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0);

    // Inserts a copy of the button (made through its runtime class, then CopyFrom); answers
    // its index, or -1 when the button's class cannot be made by the framework.
    int InsertButton(const CMFCToolBarButton& button, INT_PTR iInsertAt = -1);
    // Takes the button (owned by the toolbar from now on); answers its index or -1.
    int InsertButton(CMFCToolBarButton* pButton, int iInsertAt = -1);
    int InsertSeparator(INT_PTR iInsertAt = -1);
    BOOL RemoveButton(int iIndex);
    void RemoveAllButtons();
    // Puts a copy of button in place of the first (bAll: every) button of command uiCmd;
    // answers how many were replaced.
    int ReplaceButton(UINT uiCmd, const CMFCToolBarButton& button, BOOL bAll = FALSE);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    CMFCToolBarButton* GetButton(int iIndex) const;
    int CommandToIndex(UINT nIDFind, int iIndexFirst = 0) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    BOOL SetButtonText(int nIndex, LPCWSTR lpszText);
    std::wstring GetButtonText(int nIndex) const;
    // Gives the button a caption and chooses what it shows (a null text keeps the caption).
    BOOL SetToolBarBtnText(UINT nBtnIndex, LPCWSTR szText = nullptr, BOOL bShowText = TRUE, BOOL bShowImage = TRUE);
    // The index of the button under point (client coordinates), -1 for none.
    int HitTest(POINT point) const;
    void InvalidateButton(int nIndex);

    // Where clicks and update handlers go (the parent until set).
    void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
    CWnd* GetOwner() const;
    void SetRouteCommandsViaFrame(BOOL bValue) { m_bRouteCommandsViaFrame = bValue; }
    BOOL GetRouteCommandsViaFrame() const { return m_bRouteCommandsViaFrame; }

    DWORD GetPaneStyle() const { return m_dwStyle; }
    void SetPaneStyle(DWORD dwNewStyle);
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }
    BOOL IsLocked() const { return m_bLocked; }
    virtual BOOL AllowShowOnList() const { return TRUE; }
    // Toolbars are never customised here.
    static BOOL IsCustomizeMode() { return FALSE; }

    SIZE GetButtonSize() const { return m_sizeButton; }
    SIZE GetImageSize() const { return m_sizeImage; }
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    CMFCToolBarImages* GetImages() { return &m_images; }

    // The size the bar wants: one row of its buttons and its borders; bStretch takes the
    // parent's full width (bHorz) or height.
    virtual SIZE CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Places the buttons in a row and repaints.
    virtual void AdjustLayout();
    // Runs the update handlers of the buttons' commands: the owner's when commands do not
    // go through the frame, else pTarget's.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

protected:
    // Sends the button's command (when the button does not handle the click itself).
    virtual void OnClickButton(int iButton);

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // Notifications of the buttons' controls (combo boxes, edit boxes).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    int AddButton(std::unique_ptr<CMFCToolBarButton> button, INT_PTR iInsertAt);
    // The copy of button that the toolbar keeps, or null when its class cannot be made.
    static std::unique_ptr<CMFCToolBarButton> Copy(const CMFCToolBarButton& button);
    RECT Borders() const;
    HFONT Font() const;
    void SetPressed(int iButton);
    // Posts the command to the owner, or to the top-level frame when routed through it.
    void SendCommand(UINT id);
    // Tool tips (CBRS_TOOLTIPS): the tip of the button the mouse rests on.
    std::wstring TipText(const CMFCToolBarButton& button) const;
    void HideTip();

    std::vector<std::unique_ptr<CMFCToolBarButton>> m_buttons;
    CMFCToolBarImages m_images;
    SIZE m_sizeButton{23, 22};
    SIZE m_sizeImage{16, 15};
    CWnd* m_pOwner = nullptr;
    BOOL m_bRouteCommandsViaFrame = TRUE;
    BOOL m_bLocked = FALSE;
    DWORD m_dwStyle = 0;
    RECT m_rcBorders{1, 1, 1, 1};
    HFONT m_hFont = nullptr;
    int m_iHot = -1;
    int m_iPressed = -1;
    bool m_tracking = false;
    HWND m_hWndToolTip = nullptr;
};
