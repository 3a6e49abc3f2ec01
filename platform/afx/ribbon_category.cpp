// CMFCRibbonCategory: panels, image strips, and the layout that collapses panels.
#include "platform/afx/ribbon_category.h"

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_default_panel_button.h"
#include "platform/windows.h"

// Builds and runs one ribbon tab: it loads the image strips, owns the panels, and passes layout,
// drawing, hit tests and searches on to them. The bar pointer is shared state, handed to panels
// already present and to each one inserted later. RecalcLayout has to run before drawing or hit
// testing, because it gives the panels their rectangles and decides which are collapsed. Removal
// tells the bar about the departing elements before the panel can be destroyed.
IMPLEMENT_DYNAMIC(CMFCRibbonCategory, CObject)

namespace {

// Returns null both for id 0 and for a strip that fails to load, so a null strip simply means no
// images. Only the width of one image is passed on to cut up the strip.
std::shared_ptr<CImageList> LoadStrip(UINT id, SIZE size) {
    if (id == 0) return nullptr;
    auto list = std::make_shared<CImageList>();
    if (!list->Create(id, size.cx, 0, CMFCRibbonCategory::kTransparentColor)) return nullptr;
    return list;
}

} // namespace

CMFCRibbonCategory::CMFCRibbonCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                       SIZE sizeSmallImage, SIZE sizeLargeImage)
    : m_strName(lpszName ? lpszName : L""), m_smallImages(LoadStrip(uiSmallImagesResID, sizeSmallImage)),
      m_largeImages(LoadStrip(uiLargeImagesResID, sizeLargeImage)), m_sizeSmall(sizeSmallImage),
      m_sizeLarge(sizeLargeImage) {}

// RemovePanel calls into the bar, so the bar must still be alive here or have been reset to null
// through SetParentRibbonBar.
CMFCRibbonCategory::~CMFCRibbonCategory() {
    // Panels go last first, as they were stacked.
    while (!m_panels.empty()) RemovePanel(GetPanelCount() - 1, TRUE);
}

CMFCRibbonPanel* CMFCRibbonCategory::AddPanel(LPCWSTR lpszPanelName, HICON hIcon) {
    auto* panel = new CMFCRibbonPanel(lpszPanelName, hIcon);
    InsertPanel(panel, -1);
    return panel;
}

// Takes ownership at once, so the panel is freed if the insertion throws. The panel must not
// already have another owner. An index below 0 or past the end appends: with 3 panels, both -1 and
// 7 become 3.
BOOL CMFCRibbonCategory::InsertPanel(CMFCRibbonPanel* pPanel, int nIndex) {
    if (!pPanel) return FALSE;
    std::unique_ptr<CMFCRibbonPanel> owned(pPanel);
    if (nIndex < 0 || nIndex > GetPanelCount()) nIndex = GetPanelCount();
    owned->SetParentRibbonBar(m_pRibbonBar);
    owned->SetParentCategory(this);
    m_panels.insert(m_panels.begin() + nIndex, std::move(owned));
    return TRUE;
}

CMFCRibbonPanel* CMFCRibbonCategory::GetPanel(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetPanelCount()) return nullptr;
    return m_panels[static_cast<size_t>(nIndex)].get();
}

int CMFCRibbonCategory::GetPanelIndex(const CMFCRibbonPanel* pPanel) const {
    for (int i = 0; i < GetPanelCount(); ++i)
        if (m_panels[static_cast<size_t>(i)].get() == pPanel) return i;
    return -1;
}

BOOL CMFCRibbonCategory::RemovePanel(int nIndex, BOOL bDelete) {
    if (nIndex < 0 || nIndex >= GetPanelCount()) return FALSE;
    auto it = m_panels.begin() + nIndex;
    // The panel is moved out of the list first, so lookups through the category no longer find it
    // while the bar is being told.
    std::unique_ptr<CMFCRibbonPanel> panel = std::move(*it);
    m_panels.erase(it);
    // The bar forgets every pointer it holds into the panel (highlight, press, key tips).
    if (m_pRibbonBar) {
        std::vector<CMFCRibbonBaseElement*> elements;
        panel->GetElements(elements);
        // The default button stands in for a collapsed panel and can be hit or highlighted too, so
        // the bar has to forget it as well.
        elements.push_back(panel->GetDefaultButton());
        for (CMFCRibbonBaseElement* elem : elements) m_pRibbonBar->OnElementRemoved(elem);
    }
    if (!bDelete) {
        panel->SetParentCategory(nullptr);
        // Without the release, the local owner would delete the panel on return, which is just
        // what happens when bDelete is set.
        panel.release(); // the caller owns it now
    }
    return TRUE;
}

CMFCRibbonBaseElement* CMFCRibbonCategory::FindByID(UINT uiCmdID) const {
    for (const auto& panel : m_panels)
        if (CMFCRibbonBaseElement* found = panel->FindByID(uiCmdID)) return found;
    return nullptr;
}

void CMFCRibbonCategory::GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) const {
    for (const auto& panel : m_panels) panel->GetElements(arElements);
}

void CMFCRibbonCategory::SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) {
    m_pRibbonBar = pRibbonBar;
    for (auto& panel : m_panels) panel->SetParentRibbonBar(pRibbonBar);
}

// Starts from regular widths and collapses from the right until the sum fits. With 300 available,
// regular widths 150, 120 and 100 and collapsed widths of 50, the total goes 370, 320, 250: the
// last two collapse and the first stays regular.
void CMFCRibbonCategory::RecalcLayout(CDC* pDC, const RECT& rect) {
    m_rect = rect;
    const size_t count = m_panels.size();
    std::vector<int> regular(count), collapsed(count);
    std::vector<bool> isCollapsed(count, false);
    int total = 0;
    for (size_t i = 0; i < count; ++i) {
        regular[i] = m_panels[i]->GetRegularWidth(pDC);
        collapsed[i] = m_panels[i]->GetCollapsedWidth(pDC);
        total += regular[i];
    }
    // The 4 is a margin of 2 on each side; the left one reappears in the starting x below.
    const int available = rect.right - rect.left - 4;
    for (size_t i = count; i-- > 0 && total > available;) {
        // A panel that would gain no room by collapsing keeps its regular form. If the total is
        // still too large after the loop, the panels run past the right edge.
        if (collapsed[i] >= regular[i]) continue;
        total -= regular[i] - collapsed[i];
        isCollapsed[i] = true;
    }
    int x = rect.left + 2;
    for (size_t i = 0; i < count; ++i) {
        const int width = isCollapsed[i] ? collapsed[i] : regular[i];
        m_panels[i]->Reposition(pDC, RECT{x, rect.top, x + width, rect.bottom}, isCollapsed[i]);
        x += width;
    }
}

void CMFCRibbonCategory::OnDraw(CDC* pDC) {
    for (auto& panel : m_panels) panel->OnDraw(pDC);
}

CMFCRibbonBaseElement* CMFCRibbonCategory::HitTest(CPoint point) const {
    for (const auto& panel : m_panels) {
        const RECT& r = panel->GetRect();
        // Right and bottom edges are exclusive, so a point on the border of two adjacent panels
        // belongs to the right-hand one alone.
        if (point.x < r.left || point.x >= r.right || point.y < r.top || point.y >= r.bottom) continue;
        return panel->HitTest(point);
    }
    return nullptr;
}

void CMFCRibbonCategory::GetVisibleElements(std::vector<CMFCRibbonBaseElement*>& arElements) const {
    for (const auto& panel : m_panels) {
        if (panel->IsCollapsed()) {
            arElements.push_back(panel->GetDefaultButton());
            continue;
        }
        for (int i = 0; i < panel->GetCount(); ++i)
            if (panel->GetElement(i)->IsVisible()) arElements.push_back(panel->GetElement(i));
    }
}
