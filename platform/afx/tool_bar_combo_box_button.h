// A toolbar item holding a combo box (a drop-down list with CBS_DROPDOWNLIST): its entries
// and the chosen one are kept by the button; choosing an entry sends the button's command.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/tool_bar_control_button.h"
#include "platform/controls/commctrl_combo_box.h"

class PLATFORM_API CMFCToolBarComboBoxButton : public CMFCToolBarControlButton {
    DECLARE_DYNCREATE(CMFCToolBarComboBoxButton)

public:
    CMFCToolBarComboBoxButton() = default;
    // iWidth: the width in pixels (0: a default width).
    CMFCToolBarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0);

    void CopyFrom(const CMFCToolBarButton& src) override;
    BOOL NotifyCommand(int iNotifyCode) override;

    // Appends an entry; answers its index.
    INT_PTR AddItem(LPCWSTR lpszItem, DWORD_PTR dwData = 0);
    void RemoveAllItems();
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_lstItems.size()); }
    // The entry's text (iIndex -1: the chosen one), null when there is none.
    LPCWSTR GetItem(int iIndex = -1) const;
    DWORD_PTR GetItemData(int iIndex = -1) const;
    int GetCurSel() const { return m_iSelIndex; }
    // Chooses an entry (-1: none); FALSE for an index out of range.
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
    BOOL SelectItem(LPCWSTR lpszText);
    // The text the box shows: the chosen entry's, or what was typed into a drop-down box.
    LPCWSTR GetText() const;

protected:
    HWND CreateControl(HWND parent, const RECT& rect) override;
    void SaveControlState() override;
    int ControlHeight(int cy) const override { return cy - 2; }

private:
    struct Item {
        std::wstring text;
        DWORD_PTR data = 0;
    };
    std::vector<Item> m_lstItems;
    int m_iSelIndex = -1;
    mutable std::wstring m_strEdit; // the typed text of a drop-down box
};
