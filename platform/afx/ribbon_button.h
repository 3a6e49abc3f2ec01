// A ribbon button: large (image above the text, as high as its panel) or small (image left of
// the text, one row), with images from its category's strips or an icon of its own, and a
// drop-down part when it has sub-items or a menu.
//
// A button with a command id and a menu is split: the main part runs the command and the
// arrow part opens the menu; a button without an id opens its menu wherever it is pressed.
// The default OnShowPopupMenu shows the sub-items (or the menu) as a pop-up menu under the
// button and runs the chosen sub-item's OnClick; derived buttons show something else.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/image_list.h"
#include "platform/afx/ribbon_base_element.h"

class PLATFORM_API CMFCRibbonButton : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonButton)

public:
    CMFCRibbonButton() = default;
    // Indexes into the category's small and large image strips; -1 is no image.
    CMFCRibbonButton(UINT nID, LPCWSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                     BOOL bAlwaysShowDescription = FALSE);
    // An icon of its own as the large image; with bAutoDestroyIcon the button destroys the
    // icons with itself.
    CMFCRibbonButton(UINT nID, LPCWSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription = FALSE,
                     HICON hIconSmall = nullptr, BOOL bAutoDestroyIcon = FALSE, BOOL bAlphaBlendIcon = FALSE);
    ~CMFCRibbonButton() override;

    // ---- images ----
    void SetImageIndex(int nIndex, BOOL bLargeImage);
    int GetImageIndex(BOOL bLargeImage) const { return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex; }
    // The strips the indexes refer to; a button added to a panel takes its category's.
    void SetImageLists(std::shared_ptr<CImageList> small, std::shared_ptr<CImageList> large);
    // The room the image takes (0 × 0 when there is none of that type).
    virtual SIZE GetImageSize(RibbonImageType type) const;
    // Draws the image of that type into the rectangle (centred); derived buttons draw their own.
    virtual void DrawImage(CDC* pDC, RibbonImageType type, RECT rectImage);
    void SetAlwaysLargeImage(BOOL bSet = TRUE) { m_bAlwaysLarge = bSet; }
    // A row of the application menu: the large image left of the text.
    void SetMainPanelMode(BOOL bSet = TRUE) { m_bMainPanelMode = bSet; }
    BOOL IsMainPanelMode() const { return m_bMainPanelMode; }

    // ---- sub-items and menu ----
    // The button owns the sub-item from now on; nIndex -1 appends.
    void AddSubItem(CMFCRibbonBaseElement* pSubItem, int nIndex = -1);
    BOOL RemoveSubItem(int nIndex);
    void RemoveAllSubItems();
    int GetSubItemCount() const { return static_cast<int>(m_subItems.size()); }
    CMFCRibbonBaseElement* GetSubItem(int nIndex) const;
    // The button owns the menu from now on (null removes it).
    void SetMenu(HMENU hMenu, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE);
    HMENU GetMenu() const { return m_hMenu; }
    void SetDefaultCommand(BOOL bIsDefaultCommand = TRUE) { m_bIsDefaultCommand = bIsDefaultCommand; }
    BOOL IsDefaultCommand() const { return m_bIsDefaultCommand; }
    // The part of the rectangle that opens the menu (empty without a menu; the whole button
    // when it has no command of its own).
    RECT GetMenuRect() const;

    // ---- CMFCRibbonBaseElement ----
    BOOL IsLarge() const override;
    SIZE GetRegularSize(CDC* pDC) override;
    SIZE GetCompactSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    BOOL HasMenu() const override { return m_hMenu != nullptr || !m_subItems.empty(); }
    void OnShowPopupMenu() override;
    BOOL IsDroppedDown() const override { return m_bIsDroppedDown; }
    CMFCRibbonBaseElement* FindByID(UINT uiCmdID) override;
    void GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) override;
    void CopyFrom(const CMFCRibbonBaseElement& src) override;
    void SetParentCategory(CMFCRibbonCategory* pCategory) override;
    void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) override;

    // Row height of small buttons and the image sizes when no strip tells.
    static constexpr int kRowHeight = 22;
    static constexpr int kSmallImage = 16;
    static constexpr int kLargeImage = 32;

protected:
    int m_nSmallImageIndex = -1;
    int m_nLargeImageIndex = -1;
    HICON m_hIcon = nullptr;
    HICON m_hIconSmall = nullptr;
    BOOL m_bAutoDestroyIcon = FALSE;
    BOOL m_bAlwaysLarge = FALSE;
    BOOL m_bAlwaysShowDescription = FALSE;
    std::shared_ptr<CImageList> m_smallImages;
    std::shared_ptr<CImageList> m_largeImages;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_subItems;
    HMENU m_hMenu = nullptr;
    BOOL m_bIsDefaultCommand = TRUE;
    BOOL m_bRightAlignMenu = FALSE;
    BOOL m_bIsDroppedDown = FALSE;
    BOOL m_bMenuPressed = FALSE; // the press began on the menu part
    BOOL m_bMainPanelMode = FALSE;

    // The rectangle of the image of that type inside the button as it is laid out now.
    RECT ImageRect(RibbonImageType type) const;
    BOOL IsSplit() const { return HasMenu() && m_bIsDefaultCommand && m_nID != 0; }
};
