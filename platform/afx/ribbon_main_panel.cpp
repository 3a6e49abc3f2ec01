// CMFCRibbonMainPanel: the application menu's layout and its pop-up.
#include "platform/afx/ribbon_main_panel.h"

#include <algorithm>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/ribbon_panel_menu.h"
#include "platform/windows.h"

// Builds, measures and paints a menu from two separate stores: the panel's own elements and a row
// of bottom buttons. ShowMenu lays both out, then hands the shown elements and a painting callback
// to a pop-up window. DrawMenu paints from the rectangles LayoutMenu set, so layout has to come
// first. The pop-up holds raw pointers into this panel and must close before the elements go.
IMPLEMENT_DYNAMIC(CMFCRibbonMainPanel, CMFCRibbonPanel)

CMFCRibbonMainPanel::~CMFCRibbonMainPanel() {
    // Closing runs OnPopupClosed, which clears m_pPopup, so the base destructor finds nothing left
    // to close. Waiting for the base would be too late: m_bottom is destroyed before it runs, and
    // the closing window still calls its elements.
    if (m_pPopup) m_pPopup->ClosePopup();
}

void CMFCRibbonMainPanel::Add(CMFCRibbonBaseElement* pElem) {
    if (auto* button = dynamic_cast<CMFCRibbonButton*>(pElem)) button->SetMainPanelMode(TRUE);
    CMFCRibbonPanel::Add(pElem);
}

void CMFCRibbonMainPanel::AddRecentFilesList(LPCWSTR lpszLabel, int nWidth) {
    if (m_pRecentFilesList) return; // one list per menu
    auto* list = new CMFCRibbonRecentFilesList(lpszLabel, nWidth);
    // The base Add takes ownership; m_pRecentFilesList only marks which element is the list, so
    // that LayoutMenu can place it apart.
    CMFCRibbonPanel::Add(list);
    m_pRecentFilesList = list;
}

void CMFCRibbonMainPanel::AddToBottom(CMFCRibbonMainPanelButton* pElem) {
    if (!pElem) return;
    std::unique_ptr<CMFCRibbonMainPanelButton> owned(pElem);
    owned->SetParentPanel(this);
    owned->SetParentRibbonBar(m_pRibbonBar);
    owned->SetParentCategory(m_pParentCategory);
    m_bottom.push_back(std::move(owned));
}

CMFCRibbonBaseElement* CMFCRibbonMainPanel::GetBottomElement(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetBottomCount()) return nullptr;
    return m_bottom[static_cast<size_t>(nIndex)].get();
}

CMFCRibbonBaseElement* CMFCRibbonMainPanel::FindMainElement(UINT uiCmdID) const {
    // Bottom buttons are not in m_elements, so FindByID misses them; with a duplicate ID the
    // panel's element wins.
    if (CMFCRibbonBaseElement* found = FindByID(uiCmdID)) return found;
    for (const auto& button : m_bottom)
        if (CMFCRibbonBaseElement* found = button->FindByID(uiCmdID)) return found;
    return nullptr;
}

void CMFCRibbonMainPanel::GetMainElements(std::vector<CMFCRibbonBaseElement*>& arElements) const {
    GetElements(arElements);
    for (const auto& button : m_bottom) button->GetElements(arElements);
}

void CMFCRibbonMainPanel::GetMenuElements(std::vector<CMFCRibbonBaseElement*>& arElements) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetElement(i)->IsVisible()) arElements.push_back(GetElement(i));
    for (const auto& button : m_bottom) arElements.push_back(button.get());
}

SIZE CMFCRibbonMainPanel::LayoutMenu(CDC* pDC) {
    // The left column: every element but the recent-file list, one row each.
    int y = 4;
    int leftWidth = kLeftWidth;
    // Widths are settled in a pass of their own because the rows all get the final column width;
    // the 8 is the 4-pixel margin on each side.
    for (int i = 0; i < GetCount(); ++i) {
        CMFCRibbonBaseElement* elem = GetElement(i);
        if (elem == m_pRecentFilesList || !elem->IsVisible()) continue;
        leftWidth = std::max<int>(leftWidth, elem->GetRegularSize(pDC).cx + 8);
    }
    for (int i = 0; i < GetCount(); ++i) {
        CMFCRibbonBaseElement* elem = GetElement(i);
        if (elem == m_pRecentFilesList || !elem->IsVisible()) continue;
        const SIZE size = elem->GetRegularSize(pDC);
        elem->SetRect(RECT{4, y, leftWidth - 4, y + size.cy});
        y += size.cy;
    }
    m_nLeftHeight = y + 4;
    int width = leftWidth;
    int height = m_nLeftHeight;
    if (m_pRecentFilesList && m_pRecentFilesList->IsVisible()) {
        const SIZE size = m_pRecentFilesList->GetRegularSize(pDC);
        // With a left column of 88 and a list 150 high, the list asks for 158, the minimum lifts
        // that to 200, and the list spans 4 to 196.
        height = std::max<int>(height, std::max<int>(size.cy + 8, 200));
        m_pRecentFilesList->SetRect(RECT{leftWidth, 4, leftWidth + size.cx, height - 4});
        width += size.cx;
    }
    // The bottom row, right-aligned.
    int x = width - 6;
    // Walks backwards from the right edge so the last button added ends up rightmost: in a menu
    // 520 wide, an 80-wide last button spans 434 to 514 and the one before it ends at 428.
    for (auto it = m_bottom.rbegin(); it != m_bottom.rend(); ++it) {
        const SIZE size = (*it)->GetRegularSize(pDC);
        (*it)->SetRect(RECT{x - size.cx, height + 4, x, height + 4 + size.cy});
        x -= size.cx + 6;
    }
    if (!m_bottom.empty()) height += kBottomHeight;
    return SIZE{width, height};
}

void CMFCRibbonMainPanel::DrawMenu(CDC* pDC, const RECT& client) {
    HDC hdc = pDC->GetSafeHdc();
    const int left = m_pRecentFilesList ? m_pRecentFilesList->GetRect().left : client.right;
    RibbonFlatLook::Fill(hdc, RECT{client.left, client.top, left, client.bottom}, 0x00FFFFFF);
    RibbonFlatLook::Line(hdc, left, client.top + 4, left, client.bottom - (m_bottom.empty() ? 4 : kBottomHeight),
                         RibbonFlatLook::kBorder);
    if (!m_bottom.empty())
        RibbonFlatLook::Fill(hdc, RECT{client.left, client.bottom - kBottomHeight, client.right, client.bottom},
                             RibbonFlatLook::kBarFace);
    for (int i = 0; i < GetCount(); ++i)
        if (GetElement(i)->IsVisible()) GetElement(i)->OnDraw(pDC);
    for (auto& button : m_bottom) button->OnDraw(pDC);
}

BOOL CMFCRibbonMainPanel::ShowMenu(POINT ptScreen) {
    if (!m_pRibbonBar || !m_pRibbonBar->GetSafeHwnd() || m_pPopup) return FALSE;
    HWND bar = m_pRibbonBar->GetSafeHwnd();
    HDC hdc = ::GetDC(bar);
    HGDIOBJ oldFont = ::SelectObject(hdc, m_pRibbonBar->GetFont());
    CDC dc(hdc);
    const SIZE size = LayoutMenu(&dc);
    ::SelectObject(hdc, oldFont);
    ::ReleaseDC(bar, hdc);
    std::vector<CMFCRibbonBaseElement*> shown;
    GetMenuElements(shown);
    // The window size includes a one-pixel border on each side, so 2 is added to keep the client
    // area at the size LayoutMenu computed.
    m_pPopup = CMFCRibbonPanelMenu::Show(
        m_pRibbonBar, ptScreen, SIZE{size.cx + 2, size.cy + 2}, std::move(shown),
        [this](CDC* pDC, const RECT& client) { DrawMenu(pDC, client); }, [this]() { OnPopupClosed(); });
    return m_pPopup != nullptr;
}
