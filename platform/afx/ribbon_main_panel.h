// The application menu: the panel of the main category, shown in a pop-up when the
// application button is pressed. Its elements stand in a column on the left (large image,
// text), the recent-file list (when added) on the right, and the bottom buttons in a row
// along the bottom, right-aligned.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/ribbon_main_panel_button.h"
#include "platform/afx/ribbon_panel.h"
#include "platform/afx/ribbon_recent_files_list.h"

class PLATFORM_API CMFCRibbonMainPanel : public CMFCRibbonPanel {
    DECLARE_DYNAMIC(CMFCRibbonMainPanel)

public:
    CMFCRibbonMainPanel() = default;
    // The menu closes before the bottom buttons go.
    ~CMFCRibbonMainPanel() override;

    void Add(CMFCRibbonBaseElement* pElem) override;
    // Adds the list of recent files with that caption, nWidth pixels wide.
    void AddRecentFilesList(LPCWSTR lpszLabel, int nWidth = 300);
    CMFCRibbonRecentFilesList* GetRecentFilesList() const { return m_pRecentFilesList; }
    // The panel owns the button from now on.
    void AddToBottom(CMFCRibbonMainPanelButton* pElem);
    int GetBottomCount() const { return static_cast<int>(m_bottom.size()); }
    CMFCRibbonBaseElement* GetBottomElement(int nIndex) const;

    CMFCRibbonBaseElement* FindMainElement(UINT uiCmdID) const;
    void GetMainElements(std::vector<CMFCRibbonBaseElement*>& arElements) const;

    // Lays the menu out in a pop-up's client area and answers its size.
    SIZE LayoutMenu(CDC* pDC);
    // Opens the menu under the application button; FALSE when no pop-up could be made.
    BOOL ShowMenu(POINT ptScreen);
    // The elements shown in the menu, in the order key tips are given.
    void GetMenuElements(std::vector<CMFCRibbonBaseElement*>& arElements) const;
    void DrawMenu(CDC* pDC, const RECT& client);

    static constexpr int kLeftWidth = 220;
    static constexpr int kBottomHeight = 32;

private:
    CMFCRibbonRecentFilesList* m_pRecentFilesList = nullptr; // one of the panel's elements
    std::vector<std::unique_ptr<CMFCRibbonMainPanelButton>> m_bottom;
    int m_nLeftHeight = 0;
};
