// The base of every ribbon element: buttons, check boxes, combo boxes, labels, separators and
// whatever the host derives from them. An element is not a window: it is a rectangle on the
// window that shows it (the ribbon bar, a pop-up of a collapsed panel or the application
// menu), which sizes, places, draws it and hands it the mouse and the keys.
//
// How a derived element plugs in:
// - Size: override GetRegularSize (and GetCompactSize when it has a smaller form); the
//   panel asks for the size with the bar's font selected in the DC, then calls SetRect with
//   the place it chose. IsLarge elements take the panel's whole height in a column of their
//   own; the others are stacked up to three to a column.
// - Drawing: override OnDraw; draw inside GetRect() only. The state to show is IsDisabled,
//   IsChecked, IsHighlighted (mouse over it) and IsPressed (button held down on it).
// - Input: a left click released over an enabled element calls OnClick (the point in the
//   window's client coordinates); the default posts WM_COMMAND with the element's id to the
//   frame. HitTest answers the element (or one of its parts) under a point.
// - Menus: an element that HasMenu gets OnShowPopupMenu when its drop-down part is pressed
//   or its key tip is typed; it clears its pressed state with SetPressed(FALSE) and Redraw
//   when the pop-up closes.
// - Idle update: OnUpdateCmdUI runs the frame's update handler of the element's id; the
//   handler's Enable, SetCheck and SetText land in SetEnabledByUpdate, SetCheckedByUpdate and
//   SetTextByUpdate (override these to show the state some other way).
// - Copies: the ribbon copies elements into the quick-access toolbar and into the pop-up of
//   a collapsed panel with CreateCopy, which makes an object of the same runtime class
//   (DECLARE_DYNCREATE) and calls CopyFrom. A derived class with settings of its own
//   overrides CopyFrom, calls the base's first, and copies its own.
// - Ownership: a panel (or a group element) owns the elements added to it and deletes them
//   with itself; the parent links set when an element is added are never owning.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/afx/object.h"
#include "platform/afx/point.h"

class CFrameWnd;
class CMFCRibbonBar;
class CMFCRibbonCategory;
class CMFCRibbonCmdUI;
class CMFCRibbonPanel;

class PLATFORM_API CMFCRibbonBaseElement : public CObject {
    DECLARE_DYNAMIC(CMFCRibbonBaseElement)

public:
    // Which of an element's two images is meant.
    enum RibbonImageType { RibbonImageLarge, RibbonImageSmall };

    CMFCRibbonBaseElement() = default;
    ~CMFCRibbonBaseElement() override = default;
    CMFCRibbonBaseElement(const CMFCRibbonBaseElement&) = delete;
    CMFCRibbonBaseElement& operator=(const CMFCRibbonBaseElement&) = delete;

    // ---- identity and texts ----
    virtual void SetID(UINT nID) { m_nID = nID; }
    UINT GetID() const { return m_nID; }
    virtual void SetText(LPCWSTR lpszText);
    const std::wstring& GetText() const { return m_strText; }
    // The tooltip's title (the text when none was set) and its longer description.
    virtual void SetToolTipText(LPCWSTR lpszText);
    virtual std::wstring GetToolTipText() const;
    virtual void SetDescription(LPCWSTR lpszText);
    virtual std::wstring GetDescription() const { return m_strDescription; }
    // Key tips: the keys that run the element while the bar shows its key tips, and the keys
    // of its menu (when it has one).
    virtual void SetKeys(LPCWSTR lpszKeys, LPCWSTR lpszMenuKeys = nullptr);
    const std::wstring& GetKeys() const { return m_strKeys; }
    const std::wstring& GetMenuKeys() const { return m_strMenuKeys; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetVisible(BOOL bIsVisible) { m_bIsVisible = bIsVisible; }
    BOOL IsVisible() const { return m_bIsVisible; }

    // ---- state ----
    virtual BOOL IsChecked() const { return m_bIsChecked; }
    virtual BOOL IsDisabled() const { return m_bIsDisabled; }
    BOOL IsHighlighted() const { return m_bIsHighlighted; }
    BOOL IsPressed() const { return m_bIsPressed; }
    void SetPressed(BOOL bPressed) { m_bIsPressed = bPressed; }
    virtual BOOL IsSeparator() const { return FALSE; }
    // Drawn in the quick-access toolbar or among the tab elements: image only, small.
    virtual void SetQuickAccessMode(BOOL bSet) { m_bQuickAccessMode = bSet; }
    BOOL IsQuickAccessMode() const { return m_bQuickAccessMode; }

    // ---- size and place ----
    // Large elements take the whole height of their panel.
    virtual BOOL IsLarge() const { return FALSE; }
    // Measures the texts with the font selected in pDC; the sizes below use what it found.
    virtual void OnCalcTextSize(CDC* pDC);
    virtual SIZE GetRegularSize(CDC* pDC);
    virtual SIZE GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual void SetCompactMode(BOOL bCompactMode = TRUE) { m_bCompactMode = bCompactMode; }
    BOOL IsCompactMode() const { return m_bCompactMode; }
    virtual void SetRect(const RECT& rect) { m_rect = rect; }
    const RECT& GetRect() const { return m_rect; }

    // ---- drawing ----
    virtual void OnDraw(CDC* pDC);
    // Repaints the element's rectangle on the window that shows it.
    virtual void Redraw();

    // ---- mouse and keys ----
    // The element (or a sub-element) under the point, or null.
    virtual CMFCRibbonBaseElement* HitTest(CPoint point);
    virtual void OnHighlight(BOOL bHighlight);
    virtual void OnMouseMove(CPoint point);
    virtual void OnLButtonDown(CPoint point);
    // Ends a press: OnClick when the point is still over the element.
    virtual void OnLButtonUp(CPoint point);
    // The element's action: the default posts its command (NotifyCommand).
    virtual void OnClick(CPoint point);
    // Posts WM_COMMAND with the element's id to the frame that owns the ribbon; FALSE when
    // the element has no id, is disabled or sits on no window.
    virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
    // Its key tip was typed: a menu opens, anything else is clicked. TRUE when the key tips
    // are done (the bar leaves key-tip mode).
    virtual BOOL OnKey(BOOL bIsMenuKey);

    // ---- menus ----
    virtual BOOL HasMenu() const { return FALSE; }
    virtual void OnShowPopupMenu() {}
    virtual BOOL IsDroppedDown() const { return FALSE; }

    // ---- command state at idle time ----
    // Asks the route of pTarget for the update handler of the element's id (nothing for id
    // 0 or ids of framework-owned elements).
    virtual void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual void SetEnabledByUpdate(BOOL bOn);
    virtual void SetCheckedByUpdate(int nCheck);
    virtual void SetTextByUpdate(LPCWSTR lpszText);

    // ---- finding ----
    // This element or a sub-element with the id, or null.
    virtual CMFCRibbonBaseElement* FindByID(UINT uiCmdID);
    // Adds this element and its sub-elements to the list.
    virtual void GetElements(std::vector<CMFCRibbonBaseElement*>& arElements);

    // ---- copies ----
    // A new element of the same runtime class with the same settings, or null when the
    // class cannot be made by name.
    std::unique_ptr<CMFCRibbonBaseElement> CreateCopy() const;
    virtual void CopyFrom(const CMFCRibbonBaseElement& src);

    // ---- parents (never owning) ----
    CMFCRibbonPanel* GetParentPanel() const { return m_pParentPanel; }
    CMFCRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
    // The bar the element belongs to, also while it is shown in a pop-up of that bar.
    CMFCRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
    // The element this one is a sub-item of (a button's menu), or null.
    CMFCRibbonBaseElement* GetParentElement() const { return m_pParentElement; }
    virtual void SetParentPanel(CMFCRibbonPanel* pPanel) { m_pParentPanel = pPanel; }
    virtual void SetParentCategory(CMFCRibbonCategory* pCategory) { m_pParentCategory = pCategory; }
    virtual void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) { m_pRibbonBar = pRibbonBar; }
    void SetParentElement(CMFCRibbonBaseElement* pParent) { m_pParentElement = pParent; }
    // The window the element is drawn on: the one SetParentWnd gave (a pop-up showing it),
    // else the ribbon bar's; null when none.
    HWND GetParentWnd() const;
    void SetParentWnd(HWND hWnd) { m_hWndParent = hWnd; }
    // The frame its commands go to: the ribbon bar's owner (its parent), or null.
    HWND GetCommandTarget() const;

protected:
    UINT m_nID = 0;
    std::wstring m_strText;
    std::wstring m_strToolTip;
    std::wstring m_strDescription;
    std::wstring m_strKeys;
    std::wstring m_strMenuKeys;
    DWORD_PTR m_dwData = 0;
    RECT m_rect{0, 0, 0, 0};
    SIZE m_sizeTextRight{0, 0}; // the text on one line, as OnCalcTextSize measured it
    BOOL m_bIsVisible = TRUE;
    BOOL m_bIsChecked = FALSE;
    BOOL m_bIsRadio = FALSE; // the check is drawn as a radio mark
    BOOL m_bIsDisabled = FALSE;
    BOOL m_bIsHighlighted = FALSE;
    BOOL m_bIsPressed = FALSE;
    BOOL m_bCompactMode = FALSE;
    BOOL m_bQuickAccessMode = FALSE;

    CMFCRibbonPanel* m_pParentPanel = nullptr;
    CMFCRibbonCategory* m_pParentCategory = nullptr;
    CMFCRibbonBar* m_pRibbonBar = nullptr;
    CMFCRibbonBaseElement* m_pParentElement = nullptr;
    HWND m_hWndParent = nullptr;

    friend class CMFCRibbonCmdUI;
};
