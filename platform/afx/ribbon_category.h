// A ribbon category: one tab of the bar with its panels and the image strips its buttons
// take their pictures from. The category owns its panels. When the bar is too narrow for
// every panel in its regular width, panels collapse into their one button, the last first.
//
// Image strips are bitmap resources of the program holding same-sized images side by side
// (16 × 16 small, 32 × 32 large unless given otherwise); magenta (255, 0, 255) pixels are
// transparent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/image_list.h"
#include "platform/afx/ribbon_panel.h"

class PLATFORM_API CMFCRibbonCategory : public CObject {
    DECLARE_DYNAMIC(CMFCRibbonCategory)

public:
    static constexpr COLORREF kTransparentColor = 0x00FF00FF;

    CMFCRibbonCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                       SIZE sizeSmallImage = SIZE{16, 16}, SIZE sizeLargeImage = SIZE{32, 32});
    ~CMFCRibbonCategory() override;
    CMFCRibbonCategory(const CMFCRibbonCategory&) = delete;
    CMFCRibbonCategory& operator=(const CMFCRibbonCategory&) = delete;

    // ---- panels (the category owns them) ----
    CMFCRibbonPanel* AddPanel(LPCWSTR lpszPanelName, HICON hIcon = nullptr);
    // Takes a panel made elsewhere (nIndex -1 appends); the category owns it from now on.
    BOOL InsertPanel(CMFCRibbonPanel* pPanel, int nIndex = -1);
    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    CMFCRibbonPanel* GetPanel(int nIndex) const;
    int GetPanelIndex(const CMFCRibbonPanel* pPanel) const;
    // With bDelete FALSE the panel is handed back to the caller, who then owns it.
    BOOL RemovePanel(int nIndex, BOOL bDelete = TRUE);
    CMFCRibbonBaseElement* FindByID(UINT uiCmdID) const;
    void GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) const;

    // ---- identity ----
    const std::wstring& GetName() const { return m_strName; }
    void SetName(LPCWSTR lpszName) { m_strName = lpszName ? lpszName : L""; }
    void SetKeys(LPCWSTR lpszKeys) { m_strKeys = lpszKeys ? lpszKeys : L""; }
    const std::wstring& GetKeys() const { return m_strKeys; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD_PTR GetData() const { return m_dwData; }
    CMFCRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
    void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar);

    // ---- images ----
    std::shared_ptr<CImageList> GetSmallImages() const { return m_smallImages; }
    std::shared_ptr<CImageList> GetLargeImages() const { return m_largeImages; }
    SIZE GetImageSize(BOOL bIsLarge) const { return bIsLarge ? m_sizeLarge : m_sizeSmall; }

    // ---- layout, drawing, input ----
    // Places the panels in rect, collapsing from the last while they do not fit.
    void RecalcLayout(CDC* pDC, const RECT& rect);
    const RECT& GetRect() const { return m_rect; }
    void SetTabRect(const RECT& rect) { m_rectTab = rect; }
    const RECT& GetTabRect() const { return m_rectTab; }
    void OnDraw(CDC* pDC);
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    // The elements a key tip can reach now: the panels' elements, or the collapsed buttons.
    void GetVisibleElements(std::vector<CMFCRibbonBaseElement*>& arElements) const;

private:
    std::wstring m_strName;
    std::wstring m_strKeys;
    DWORD_PTR m_dwData = 0;
    std::vector<std::unique_ptr<CMFCRibbonPanel>> m_panels;
    std::shared_ptr<CImageList> m_smallImages;
    std::shared_ptr<CImageList> m_largeImages;
    SIZE m_sizeSmall;
    SIZE m_sizeLarge;
    CMFCRibbonBar* m_pRibbonBar = nullptr;
    RECT m_rect{0, 0, 0, 0};
    RECT m_rectTab{0, 0, 0, 0};
};
