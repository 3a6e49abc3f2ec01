// The ribbon bar: a child window along the top of the frame (window id AFX_IDW_RIBBON_BAR).
// Its top row holds the application button, the quick-access toolbar, the category tabs and,
// at the right end, the tab elements; below it the active category shows its panels.
//
// Category 0 is the main category: its one panel (CMFCRibbonMainPanel) is the application
// menu. The bar owns its categories, the quick-access toolbar's buttons (copies of the
// elements with the chosen command ids) and the tab elements.
//
// Commands: a click on an element posts WM_COMMAND to the bar's parent frame; at idle time
// (WM_IDLEUPDATECMDUI) the frame's update handlers enable, check and rename the elements
// shown.
//
// Key tips, a small state machine driven by ProcessKeyMessage (the frame's pre-translation):
//   off --Alt pressed and released alone, both in this window--> top (tabs, application button, quick access,
//   tab elements) --a category's keys--> elements of that category --a collapsed panel's or
//   the application button's keys--> elements of the pop-up. Keys of an element run it
//   (OnKey) and end key-tip mode; Escape goes back one level; a click anywhere ends it.
#pragma once

#include "platform/afx/control_bar_styles.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/afx_ids.h"
#include "platform/afx/ribbon_application_button.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_main_panel.h"
#include "platform/afx/wnd.h"
#include "platform/module/resource.h"
#include "platform/user/hook.h"

class CMFCRibbonPanelMenu;

// The resource type of ribbon definitions.
#ifndef RT_RIBBON
#define RT_RIBBON MAKEINTRESOURCEW(28)
#endif

class PLATFORM_API CMFCRibbonBar : public CWnd {
    DECLARE_DYNAMIC(CMFCRibbonBar)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    CMFCRibbonBar();
    ~CMFCRibbonBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_RIBBON_BAR);
    // Builds the bar from a ribbon definition of the module (see ribbon_resource_loader.h);
    // FALSE, with the bar left empty, when the resource is missing or not a ribbon.
    BOOL LoadFromResource(UINT uiXMLResID, LPCWSTR lpszResType = RT_RIBBON, HINSTANCE hInstance = nullptr);
    // The same from the definition's text (UTF-8).
    BOOL LoadFromBuffer(const std::string& xml);

    // ---- categories (the bar owns them) ----
    // Replaces the main category (and with it the application menu); answers its panel.
    CMFCRibbonMainPanel* AddMainCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                         SIZE sizeSmallImage = SIZE{16, 16}, SIZE sizeLargeImage = SIZE{32, 32});
    CMFCRibbonCategory* AddCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                    SIZE sizeSmallImage = SIZE{16, 16}, SIZE sizeLargeImage = SIZE{32, 32},
                                    int nInsertAt = -1);
    // Counts the main category too: it is category 0.
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    CMFCRibbonCategory* GetCategory(int nIndex) const;
    int GetCategoryIndex(const CMFCRibbonCategory* pCategory) const;
    BOOL RemoveCategory(int nIndex);
    CMFCRibbonCategory* GetMainCategory() const;
    CMFCRibbonMainPanel* GetMainPanel() const;
    BOOL SetActiveCategory(CMFCRibbonCategory* pCategory, BOOL bForceRestore = FALSE);
    CMFCRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }

    // ---- the application button (not owned; one loaded from a resource is the bar's) ----
    void SetApplicationButton(CMFCRibbonApplicationButton* pButton, SIZE sizeButton);
    // An application button the bar owns.
    void SetApplicationButton(std::unique_ptr<CMFCRibbonApplicationButton> pButton);
    CMFCRibbonApplicationButton* GetApplicationButton() const { return m_pApplicationButton; }
    void ShowMainPanel();
    BOOL IsMainPanelShown() const;

    // ---- quick-access toolbar ----
    // Copies of the elements with these ids, in this order; ids without an element are kept
    // and shown once such an element exists.
    void SetQuickAccessCommands(const std::vector<UINT>& lstCommands, BOOL bRecalcLayout = TRUE);
    void GetQuickAccessCommands(std::vector<UINT>& lstCommands) const { lstCommands = m_qatIds; }
    // Elements came or went: the quick-access copies are made again at the next layout.
    void InvalidateQuickAccess() { m_qatDirty = true; }
    int GetQuickAccessCount() const { return static_cast<int>(m_qat.size()); }
    CMFCRibbonBaseElement* GetQuickAccessElement(int nIndex) const;

    // ---- tab elements (owned) ----
    void AddToTabs(CMFCRibbonBaseElement* pElement);
    void RemoveAllFromTabs();
    int GetTabElementCount() const { return static_cast<int>(m_tabElements.size()); }
    CMFCRibbonBaseElement* GetTabElement(int nIndex) const;

    // ---- finding ----
    // The first element with the id: the application menu, the categories, the tab
    // elements, then the quick-access toolbar unless excluded. Every category is searched,
    // shown or not (bVisibleOnly is kept for callers; no category is hidden here).
    CMFCRibbonBaseElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bExcludeQAT = FALSE) const;
    void GetElementsByID(UINT uiCmdID, std::vector<CMFCRibbonBaseElement*>& arButtons) const;

    // ---- looks and layout ----
    void SetWindows7Look(BOOL bWindows7Look, BOOL bRecalc = TRUE);
    BOOL IsWindows7Look() const { return m_bWindows7Look; }
    // The height the bar wants in its frame.
    int GetRibbonHeight() const { return kTabsHeight + kCategoryHeight; }
    virtual void RecalcLayout();
    void ForceRecalcLayout() { RecalcLayout(); }
    // Lays out again once the messages queued now are handled (several asks make one).
    void RecalcLayoutLater();
    HFONT GetFont() const { return m_hFont; }

    static constexpr int kTabsHeight = 26;
    static constexpr int kCategoryHeight = 2 + CMFCRibbonPanel::kContentHeight + CMFCRibbonPanel::kCaptionHeight + 4;

    // ---- key tips ----
    enum KeyTipLevel { KeyTipsOff, KeyTipsTop, KeyTipsCategory, KeyTipsPopup };
    // Handles the keys of key-tip mode; TRUE when the message was used up. The frame calls
    // it before its own pre-translation.
    BOOL ProcessKeyMessage(MSG* pMsg);
    KeyTipLevel GetKeyTipLevel() const { return m_keyTipLevel; }
    void ShowKeyTips(KeyTipLevel level);
    void HideKeyTips() { ShowKeyTips(KeyTipsOff); }
    // The elements whose key tips show now, with their keys.
    void GetKeyTipElements(std::vector<CMFCRibbonBaseElement*>& arElements) const;
    // Draws the key tips of the elements shown on hWnd (the bar or a pop-up).
    void DrawKeyTips(CDC* pDC, HWND hWnd);

    // ---- pop-ups and element bookkeeping (called by panels and pop-ups) ----
    void ClosePopup();
    CMFCRibbonPanelMenu* GetActivePopup() const { return m_pPopup; }
    void SetActivePopup(CMFCRibbonPanelMenu* pPopup) { m_pPopup = pPopup; }
    void OnPopupDestroyed(CMFCRibbonPanelMenu* pPopup);
    // An element is going: the bar forgets any pointer it kept to it.
    void OnElementRemoved(CMFCRibbonBaseElement* pElem);
    // The element under a point of the bar's client area, or null.
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    // The category whose tab is under the point, or null.
    CMFCRibbonCategory* TabHitTest(CPoint point) const;

    // The tooltip shown for the element under the mouse (its tip, a line feed and its
    // description), or "" while none shows.
    const std::wstring& GetShownToolTip() const { return m_tipShown; }

    // Runs the frame's update handlers for the elements shown.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcLater(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LayoutTabs(CDC* pDC);
    void RebuildQuickAccess();
    void SetHot(CMFCRibbonBaseElement* pElem);
    void TrackMouse();
    void HideToolTip();
    CFrameWnd* GetTargetFrame() const;
    // Hears the thread's windows become active: an Alt held then was pressed elsewhere.
    static LRESULT CALLBACK OnActivationHook(int code, WPARAM wParam, LPARAM lParam);
    void OnKeyTipChar(wchar_t ch);
    RECT KeyTipRect(CDC* pDC, CMFCRibbonBaseElement* pElem, const std::wstring& keys) const;

    std::vector<std::unique_ptr<CMFCRibbonCategory>> m_categories; // [0] is the main category
    CMFCRibbonCategory* m_pActiveCategory = nullptr;
    CMFCRibbonApplicationButton* m_pApplicationButton = nullptr;
    std::unique_ptr<CMFCRibbonApplicationButton> m_ownedApplicationButton;
    std::vector<UINT> m_qatIds;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_qat;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_tabElements;
    BOOL m_bWindows7Look = FALSE;
    HFONT m_hFont = nullptr;
    CMFCRibbonBaseElement* m_pHot = nullptr;
    CMFCRibbonBaseElement* m_pPressed = nullptr;
    CMFCRibbonPanelMenu* m_pPopup = nullptr;
    bool m_trackingLeave = false;
    KeyTipLevel m_keyTipLevel = KeyTipsOff;
    std::wstring m_keyTipInput;
    bool m_altAlone = false; // Alt is down, not held from before the window was activated, no other key since
    HWND m_altPressWnd = nullptr; // where that press went: a release elsewhere had the focus move
    bool m_altHeldOnActivation = false; // Alt was down when the bar's window became active
    HHOOK m_hActivationHook = nullptr;
    bool m_layoutPending = false;
    bool m_qatDirty = true;
    HWND m_hWndToolTip = nullptr;
    std::wstring m_tipText; // the tool's text buffer
    std::wstring m_tipShown;
    bool m_tipAfterClick = false; // no tip until the mouse goes to another element
};
