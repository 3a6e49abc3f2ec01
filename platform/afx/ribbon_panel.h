// A panel of a ribbon category: a group of elements under a caption. The panel owns its
// elements. Large elements take a column of the panel's whole height; the others stand up to
// three to a column. When the category is too narrow for all its panels, a panel collapses
// into one button (CMFCRibbonDefaultPanelButton) that shows the panel in a pop-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/ribbon_base_element.h"

class CMFCRibbonDefaultPanelButton;
class CMFCRibbonPanelMenu;

class PLATFORM_API CMFCRibbonPanel : public CObject {
    DECLARE_DYNAMIC(CMFCRibbonPanel)

public:
    explicit CMFCRibbonPanel(LPCWSTR lpszName = nullptr, HICON hIcon = nullptr);
    ~CMFCRibbonPanel() override;
    CMFCRibbonPanel(const CMFCRibbonPanel&) = delete;
    CMFCRibbonPanel& operator=(const CMFCRibbonPanel&) = delete;

    // ---- elements (the panel owns what is added) ----
    virtual void Add(CMFCRibbonBaseElement* pElem);
    virtual BOOL Insert(CMFCRibbonBaseElement* pElem, int nIndex);
    int GetCount() const { return static_cast<int>(m_elements.size()); }
    CMFCRibbonBaseElement* GetElement(int nIndex) const;
    int GetIndex(const CMFCRibbonBaseElement* pElem) const;
    // With bDelete FALSE the element is handed back to the caller, who then owns it.
    BOOL Remove(int nIndex, BOOL bDelete = TRUE);
    void RemoveAll();
    CMFCRibbonBaseElement* FindByID(UINT uiCmdID) const;
    // Every element and sub-element of the panel.
    void GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) const;

    // ---- identity ----
    const std::wstring& GetName() const { return m_strName; }
    void SetName(LPCWSTR lpszName) { m_strName = lpszName ? lpszName : L""; }
    // Key tip of the panel's collapsed button.
    void SetKeys(LPCWSTR lpszKeys);
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD_PTR GetData() const { return m_dwData; }
    CMFCRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
    CMFCRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
    void SetParentCategory(CMFCRibbonCategory* pCategory);
    void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar);

    // ---- layout ----
    // The height of the element area; the caption is below it.
    static constexpr int kContentHeight = 66;
    static constexpr int kCaptionHeight = 18;
    static constexpr int kMargin = 4;
    // The width the panel needs with every element in its regular size.
    virtual int GetRegularWidth(CDC* pDC);
    // The width of the panel as its one collapsed button.
    int GetCollapsedWidth(CDC* pDC);
    BOOL IsCollapsed() const { return m_bIsCollapsed; }
    // Places the panel (and its elements or its collapsed button) in rect.
    virtual void Reposition(CDC* pDC, const RECT& rect, BOOL bCollapsed);
    const RECT& GetRect() const { return m_rect; }
    CMFCRibbonDefaultPanelButton* GetDefaultButton() const { return m_pDefaultButton.get(); }

    // ---- drawing and input ----
    virtual void OnDraw(CDC* pDC);
    // The element under the point (the collapsed button when collapsed), or null.
    virtual CMFCRibbonBaseElement* HitTest(CPoint point) const;

    // ---- the pop-up of a collapsed panel ----
    // Shows the panel's elements in a pop-up under its collapsed button.
    virtual BOOL ShowPopup();
    BOOL IsShownInPopup() const { return m_pPopup != nullptr; }
    // The pop-up went: the elements belong to the bar again.
    void OnPopupClosed();

protected:
    // Lays out the elements inside area (the panel without its caption); answers the width used.
    int LayoutElements(CDC* pDC, const RECT& area, BOOL bApply);

    std::wstring m_strName;
    HICON m_hIcon = nullptr;
    DWORD_PTR m_dwData = 0;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_elements;
    std::unique_ptr<CMFCRibbonDefaultPanelButton> m_pDefaultButton;
    CMFCRibbonCategory* m_pParentCategory = nullptr;
    CMFCRibbonBar* m_pRibbonBar = nullptr;
    RECT m_rect{0, 0, 0, 0};
    BOOL m_bIsCollapsed = FALSE;
    CMFCRibbonPanelMenu* m_pPopup = nullptr; // owned by its window
};
