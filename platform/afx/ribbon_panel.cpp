// CMFCRibbonPanel: its elements, their columns, the collapsed button and the pop-up.
#include "platform/afx/ribbon_panel.h"

#include <algorithm>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_button.h"
#include "platform/afx/ribbon_default_panel_button.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/ribbon_panel_menu.h"
#include "platform/windows.h"

// Arranges a group of elements in columns, either directly in the bar or, when collapsed to one
// button, in a pop-up. Both routes use LayoutElements, and an element holds one rectangle, so its
// coordinates belong either to the bar or to the pop-up. Reposition sets the bar state and
// ShowPopup moves the elements into the pop-up. OnPopupClosed leaves them there until the next
// Reposition.
IMPLEMENT_DYNAMIC(CMFCRibbonPanel, CObject)

namespace {
constexpr int kRows = 3;
constexpr int kGap = 2;
} // namespace

CMFCRibbonPanel::CMFCRibbonPanel(LPCWSTR lpszName, HICON hIcon)
    : m_strName(lpszName ? lpszName : L""), m_hIcon(hIcon),
      m_pDefaultButton(std::make_unique<CMFCRibbonDefaultPanelButton>(this)) {
    m_pDefaultButton->SetText(m_strName.c_str());
}

CMFCRibbonPanel::~CMFCRibbonPanel() {
    // The pop-up's teardown calls back into the elements and OnPopupClosed, so it must run while
    // the members still exist.
    if (m_pPopup) m_pPopup->ClosePopup();
}

void CMFCRibbonPanel::Add(CMFCRibbonBaseElement* pElem) {
    Insert(pElem, GetCount());
}

BOOL CMFCRibbonPanel::Insert(CMFCRibbonBaseElement* pElem, int nIndex) {
    if (!pElem) return FALSE;
    // Ownership is taken before the index is checked, so a caller must not touch pElem after a
    // FALSE for a bad index. An index equal to the count is valid and appends.
    std::unique_ptr<CMFCRibbonBaseElement> owned(pElem);
    if (nIndex < 0 || nIndex > GetCount()) return FALSE; // the element goes with `owned`
    owned->SetParentPanel(this);
    owned->SetParentRibbonBar(m_pRibbonBar);
    owned->SetParentCategory(m_pParentCategory);
    m_elements.insert(m_elements.begin() + nIndex, std::move(owned));
    return TRUE;
}

CMFCRibbonBaseElement* CMFCRibbonPanel::GetElement(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
    return m_elements[static_cast<size_t>(nIndex)].get();
}

int CMFCRibbonPanel::GetIndex(const CMFCRibbonBaseElement* pElem) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_elements[static_cast<size_t>(i)].get() == pElem) return i;
    return -1;
}

BOOL CMFCRibbonPanel::Remove(int nIndex, BOOL bDelete) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    // The pop-up keeps raw element pointers and uses them while closing, so it has to go before
    // the element leaves.
    if (m_pPopup) m_pPopup->ClosePopup();
    auto it = m_elements.begin() + nIndex;
    std::unique_ptr<CMFCRibbonBaseElement> elem = std::move(*it);
    m_elements.erase(it);
    // The element is already out of the list but still alive here, so the bar receives a valid
    // pointer even when deletion follows.
    if (m_pRibbonBar) m_pRibbonBar->OnElementRemoved(elem.get());
    if (!bDelete) {
        elem->SetParentPanel(nullptr);
        elem.release(); // the caller owns it now
    }
    return TRUE;
}

void CMFCRibbonPanel::RemoveAll() {
    while (GetCount() > 0) Remove(GetCount() - 1, TRUE);
}

CMFCRibbonBaseElement* CMFCRibbonPanel::FindByID(UINT uiCmdID) const {
    for (const auto& elem : m_elements)
        if (CMFCRibbonBaseElement* found = elem->FindByID(uiCmdID)) return found;
    return nullptr;
}

void CMFCRibbonPanel::GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) const {
    for (const auto& elem : m_elements) elem->GetElements(arElements);
}

void CMFCRibbonPanel::SetKeys(LPCWSTR lpszKeys) {
    m_pDefaultButton->SetKeys(lpszKeys);
}

void CMFCRibbonPanel::SetParentCategory(CMFCRibbonCategory* pCategory) {
    m_pParentCategory = pCategory;
    m_pDefaultButton->CMFCRibbonBaseElement::SetParentCategory(pCategory);
    for (auto& elem : m_elements) elem->SetParentCategory(pCategory);
}

void CMFCRibbonPanel::SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) {
    m_pRibbonBar = pRibbonBar;
    m_pDefaultButton->SetParentRibbonBar(pRibbonBar);
    for (auto& elem : m_elements) elem->SetParentRibbonBar(pRibbonBar);
}

// Fills columns from left to right; with bApply FALSE it only measures and leaves the rectangles
// alone. For an area starting at 0, three small elements 50, 70 and 60 wide share a column at 4 to
// 74, and a large one 40 wide takes 76 to 116. x is then 118, and the result is 118 - 2 + 4 - 0 =
// 120.
int CMFCRibbonPanel::LayoutElements(CDC* pDC, const RECT& area, BOOL bApply) {
    int x = area.left + kMargin;
    std::vector<std::pair<CMFCRibbonBaseElement*, SIZE>> column;
    auto flush = [&]() {
        if (column.empty()) return;
        int width = 0;
        for (const auto& [elem, size] : column) width = std::max<int>(width, size.cx);
        int row = 0;
        for (const auto& [elem, size] : column) {
            const int top = area.top + row * CMFCRibbonButton::kRowHeight;
            if (bApply) elem->SetRect(RECT{x, top, x + width, top + CMFCRibbonButton::kRowHeight});
            ++row;
        }
        x += width + kGap;
        column.clear();
    };
    for (auto& owned : m_elements) {
        CMFCRibbonBaseElement* elem = owned.get();
        if (!elem->IsVisible()) {
            if (bApply) elem->SetRect(RECT{0, 0, 0, 0});
            continue;
        }
        const SIZE size = elem->GetRegularSize(pDC);
        if (elem->IsLarge() || elem->IsSeparator()) {
            // Pending small elements must be placed first, or the large one would take their
            // position and the order would change.
            flush();
            if (bApply) elem->SetRect(RECT{x, area.top, x + size.cx, area.top + kContentHeight});
            x += size.cx + kGap;
            continue;
        }
        column.emplace_back(elem, size);
        if (static_cast<int>(column.size()) == kRows) flush();
    }
    flush();
    return x - kGap + kMargin - area.left;
}

int CMFCRibbonPanel::GetRegularWidth(CDC* pDC) {
    const RECT area{0, 0, 0, kContentHeight};
    int width = LayoutElements(pDC, area, FALSE);
    SIZE caption{0, 0};
    if (pDC && pDC->GetSafeHdc() && !m_strName.empty())
        GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strName.c_str(), static_cast<int>(m_strName.size()), &caption);
    // A long name can set the width: a 100-pixel caption asks for 112 even if the elements need
    // less.
    return std::max<int>(width, caption.cx + 2 * kMargin + 4);
}

int CMFCRibbonPanel::GetCollapsedWidth(CDC* pDC) {
    // SetName changes only m_strName, so the button's text is refreshed before it is measured. The
    // 4 pixels are the 2 that Reposition leaves free on each side.
    m_pDefaultButton->SetText(m_strName.c_str());
    return m_pDefaultButton->GetRegularSize(pDC).cx + 4;
}

void CMFCRibbonPanel::Reposition(CDC* pDC, const RECT& rect, BOOL bCollapsed) {
    m_rect = rect;
    m_bIsCollapsed = bCollapsed;
    m_pDefaultButton->SetText(m_strName.c_str());
    if (bCollapsed) {
        m_pDefaultButton->SetRect(RECT{rect.left + 2, rect.top + 2, rect.right - 2, rect.top + 2 + kContentHeight});
        // While the pop-up is open the elements hold pop-up coordinates, and clearing them here
        // would break its painting and hit tests.
        if (!m_pPopup)
            for (auto& elem : m_elements) elem->SetRect(RECT{0, 0, 0, 0});
        return;
    }
    m_pDefaultButton->SetRect(RECT{0, 0, 0, 0});
    // LayoutElements is about to give the elements bar coordinates, which would be wrong inside an
    // open pop-up.
    if (m_pPopup) m_pPopup->ClosePopup();
    const RECT area{rect.left, rect.top + 2, rect.right, rect.top + 2 + kContentHeight};
    LayoutElements(pDC, area, TRUE);
}

void CMFCRibbonPanel::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    RibbonFlatLook::Line(hdc, m_rect.right - 1, m_rect.top + 4, m_rect.right - 1, m_rect.bottom - 4,
                         RibbonFlatLook::kBorder);
    if (m_bIsCollapsed) {
        m_pDefaultButton->OnDraw(pDC);
        return;
    }
    for (auto& elem : m_elements)
        if (elem->IsVisible()) elem->OnDraw(pDC);
    RECT caption{m_rect.left, m_rect.bottom - kCaptionHeight, m_rect.right - 1, m_rect.bottom};
    RibbonFlatLook::Text(hdc, m_strName, caption, RibbonFlatLook::kCaptionText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

CMFCRibbonBaseElement* CMFCRibbonPanel::HitTest(CPoint point) const {
    // A collapsed panel's elements may still hold pop-up coordinates, so they are not tested
    // against a point in the bar.
    if (m_bIsCollapsed) return m_pDefaultButton->HitTest(point);
    for (const auto& elem : m_elements)
        if (elem->IsVisible())
            if (CMFCRibbonBaseElement* hit = elem->HitTest(point)) return hit;
    return nullptr;
}

BOOL CMFCRibbonPanel::ShowPopup() {
    if (!m_pRibbonBar || !m_pRibbonBar->GetSafeHwnd() || m_pPopup) return FALSE;
    HDC hdc = ::GetDC(m_pRibbonBar->GetSafeHwnd());
    HGDIOBJ oldFont = ::SelectObject(hdc, m_pRibbonBar->GetFont());
    CDC dc(hdc);
    const int width = GetRegularWidth(&dc);
    // The window is 88 high and its one-pixel borders leave 86 for the client area: 2 above, 66 of
    // content, 18 of caption. The painter's caption therefore starts at 68, where the element area
    // ends.
    const int height = 2 + kContentHeight + kCaptionHeight + 2;
    const RECT area{0, 2, width, 2 + kContentHeight};
    LayoutElements(&dc, area, TRUE);
    ::SelectObject(hdc, oldFont);
    ::ReleaseDC(m_pRibbonBar->GetSafeHwnd(), hdc);

    const RECT& button = m_pDefaultButton->GetRect();
    POINT pt{button.left, button.bottom};
    ::ClientToScreen(m_pRibbonBar->GetSafeHwnd(), &pt);
    std::vector<CMFCRibbonBaseElement*> shown;
    for (auto& elem : m_elements)
        if (elem->IsVisible()) shown.push_back(elem.get());
    // OnDraw cannot serve here: for a collapsed panel it draws the button, and it works from the
    // panel's place in the bar.
    auto painter = [this](CDC* pDC, const RECT& client) {
        for (auto& elem : m_elements)
            if (elem->IsVisible()) elem->OnDraw(pDC);
        RECT caption{client.left, client.bottom - kCaptionHeight, client.right, client.bottom};
        RibbonFlatLook::Text(pDC->GetSafeHdc(), m_strName, caption, RibbonFlatLook::kCaptionText,
                             DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    // m_pPopup is set before the pop-up can close (its closing clears it).
    CMFCRibbonPanelMenu* popup = CMFCRibbonPanelMenu::Show(m_pRibbonBar, pt, SIZE{width, height}, std::move(shown),
                                                           painter, [this]() { OnPopupClosed(); });
    m_pPopup = popup;
    m_pDefaultButton->Redraw();
    return popup != nullptr;
}

void CMFCRibbonPanel::OnPopupClosed() {
    // The elements keep their pop-up places: the element that closed the pop-up by a click
    // still checks the release against its rectangle. The bar's next layout moves them.
    m_pPopup = nullptr;
    // The pointer is cleared first, so that a repaint already sees IsShownInPopup as FALSE.
    m_pDefaultButton->Redraw();
}
