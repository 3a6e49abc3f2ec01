// A ribbon combo box: an optional label, then a box showing the chosen item with an arrow.
// Pressing the box opens a list of the items below it (above it when the screen ends
// first), at most the drop-down height tall; choosing an item there calls OnSelectItem with
// its index. The base OnSelectItem shows the item and posts the element's command to the
// frame, so a derived class that refuses a choice simply does not call it.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/ribbon_base_element.h"

class RibbonComboDropList;

class PLATFORM_API CMFCRibbonComboBox : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonComboBox)

public:
    CMFCRibbonComboBox() = default;
    // nWidth: the box's width in pixels (-1: a default one); lpszLabel: the text before the
    // box (none when empty). An image index is kept for copies; the flat look draws combo
    // boxes without images. A box with bHasEditBox is reported as such and shows the chosen
    // item like the others (typing into it is not offered).
    explicit CMFCRibbonComboBox(UINT nID, BOOL bHasEditBox = TRUE, int nWidth = -1, LPCWSTR lpszLabel = nullptr,
                                int nImage = -1);
    // Closes the list when it is open.
    ~CMFCRibbonComboBox() override;

    // ---- items ----
    // Appends the item; answers its index.
    INT_PTR AddItem(LPCWSTR lpszItem);
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_items.size()); }
    // The item's text, or null for no such item.
    LPCWSTR GetItem(int iIndex) const;
    void RemoveAllItems();
    // Shows the item as chosen (-1: none) without telling anyone; FALSE, and no change, for
    // any other index outside the items.
    BOOL SelectItem(int iIndex);
    int GetCurSel() const { return m_iSelIndex; }

    // ---- the choice ----
    // An item was chosen in the list: shows it and posts the element's command.
    virtual void OnSelectItem(int nItem);

    // ---- the list ----
    void SetDropDownHeight(int nHeight);
    int GetDropDownHeight() const { return m_nDropDownHeight; }
    BOOL IsDroppedDown() const override { return m_pDropList != nullptr; }
    // Opens the list (nothing without items, when disabled or not shown on a window).
    void DropDownList();
    void CloseDropDownList();
    // The rectangle of the box with its arrow, in the coordinates of the element's window.
    RECT GetDropDownRect() const;

    BOOL HasEditBox() const { return m_bHasEditBox; }
    int GetWidth() const { return m_nWidth; }
    int GetImageIndex() const { return m_nImage; }

    // ---- element ----
    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    // A press on the box opens the list, or closes it when it is open; a click on the
    // label does nothing.
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint) override {}
    void OnClick(CPoint) override {}
    BOOL HasMenu() const override { return TRUE; }
    void OnShowPopupMenu() override { DropDownList(); }
    BOOL OnKey(BOOL bIsMenuKey) override;
    void CopyFrom(const CMFCRibbonBaseElement& src) override;

    static constexpr int kDefaultWidth = 100;
    static constexpr int kArrowWidth = 14;

private:
    friend class RibbonComboDropList;

    std::vector<std::wstring> m_items;
    int m_iSelIndex = -1;
    BOOL m_bHasEditBox = FALSE;
    int m_nWidth = kDefaultWidth;
    int m_nImage = -1;
    int m_nDropDownHeight = 150;
    int m_nLabelWidth = 0; // measured by GetRegularSize; 0 without a label
    int m_nBoxHeight = 22; // a line of the window's font and room around it
    // The open list; it deletes itself when its window closes and clears this first.
    RibbonComboDropList* m_pDropList = nullptr;
};
