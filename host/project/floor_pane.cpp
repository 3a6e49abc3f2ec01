#include "host/project/floor_pane.h"

#include <algorithm>
#include <memory>

#include "host/frame/ribbon_registration.h"
#include "host/project/floor_view_host.h"
#include "host/shell/app_f.h"
#include "platform/afx/dc.h"

namespace {

constexpr UINT kToolBarId = 1;
constexpr UINT kFloorViewId = 2;
// The selected category button's face.
constexpr COLORREF kSelectedFace = RGB(247, 215, 44);

} // namespace

// ---- category buttons ----

FloorPane::FloorViewToolBar::Button::Button(UINT id, RibbonCategoryRecord* category)
    : CMFCToolBarButton(id, -1, category ? category->name.c_str() : L""), category_(category) {
    m_bText = TRUE;
}

void FloorPane::FloorViewToolBar::Button::CopyFrom(const CMFCToolBarButton& src) {
    CMFCToolBarButton::CopyFrom(src);
    if (const auto* button = dynamic_cast<const Button*>(&src)) category_ = button->category_;
}

BOOL FloorPane::FloorViewToolBar::Button::OnClick(CWnd* pWnd, BOOL) {
    auto* toolBar = dynamic_cast<FloorViewToolBar*>(pWnd ? pWnd : GetParentWnd());
    if (!toolBar) toolBar = dynamic_cast<FloorViewToolBar*>(GetParentWnd());
    if (toolBar) toolBar->SetSelectedButton(this);
    if (category_) ActivateRibbonCategoryRecord(category_);
    return TRUE;
}

void FloorPane::FloorViewToolBar::Button::OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz,
                                                 BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                                 BOOL bGrayDisabledButtons) {
    auto* toolBar = dynamic_cast<FloorViewToolBar*>(GetParentWnd());
    if (pDC && pDC->GetSafeHdc() && toolBar && toolBar->SelectedButton() == this) {
        HBRUSH brush = ::CreateSolidBrush(kSelectedFace);
        ::FillRect(pDC->GetSafeHdc(), &rect, brush);
        ::DeleteObject(brush);
    }
    CMFCToolBarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                              bGrayDisabledButtons);
}

void FloorPane::FloorViewToolBar::SetSelectedButton(Button* button) {
    selected_ = button;
    if (GetSafeHwnd()) ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

int FloorPane::CategoryOrderKey(const RibbonCategoryRecord& category) {
    if (category.name.empty()) return 100;
    switch (category.name.front()) {
    case L'轴': return 0;
    case L'基': return 1;
    case L'柱': return 2;
    case L'梁': return 3;
    case L'板': return 4;
    case L'楼': return 5;
    default: return 100;
    }
}

void FloorPane::FloorViewToolBar::AddCategoryButtons(const std::vector<RibbonCategoryRecord*>& categories) {
    if (categories.empty()) return;
    std::vector<RibbonCategoryRecord*> ordered = categories;
    std::stable_sort(ordered.begin(), ordered.end(), [](RibbonCategoryRecord* a, RibbonCategoryRecord* b) {
        return CategoryOrderKey(*a) < CategoryOrderKey(*b);
    });
    InsertSeparator();
    for (RibbonCategoryRecord* category : ordered) {
        if (!category) continue;
        auto button = std::make_unique<Button>(static_cast<UINT>(-1), category);
        InsertButton(button.release());
        InsertSeparator();
    }
}

// ---- the pane ----

BEGIN_MESSAGE_MAP(FloorPane, CDockablePane)
    ON_WM_CREATE()
    ON_COMMAND(kCmdProjectSettings, &FloorPane::OnProjectSettings)
END_MESSAGE_MAP()

FloorPane::FloorPane() = default;

FloorPane::FloorPane(FloorViewHost& host) : view_(host) {}

int FloorPane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
    if (!view_.CreateView(this, kFloorViewId)) return -1;
    if (!toolBar_.Create(this, AFX_DEFAULT_TOOLBAR_STYLE | CBRS_TOOLTIPS, kToolBarId)) return -1;
    // Without the toolbar's resources the settings button shows its text.
    if (!toolBar_.LoadToolBar(325, 0, 0, TRUE))
        toolBar_.InsertButton(CMFCToolBarButton(kCmdProjectSettings, -1, L"工程设置"));
    toolBar_.SetOwner(this);
    toolBar_.SetRouteCommandsViaFrame(FALSE);
    std::vector<RibbonCategoryRecord*> categories;
    for (const auto& record : theAppF.ribbonItemLists) categories.push_back(record.get());
    toolBar_.AddCategoryButtons(categories);
    AdjustLayout();
    return 0;
}

void FloorPane::Reload() { view_.ReloadBuildings(); }

void FloorPane::AdjustLayout() {
    if (!GetSafeHwnd() || !view_.GetSafeHwnd() || !toolBar_.GetSafeHwnd()) return;
    RECT client{};
    GetClientRect(&client);
    const int height = toolBar_.CalcFixedLayout(FALSE, TRUE).cy;
    const int width = client.right - client.left;
    toolBar_.MoveWindow(client.left, client.top, width, height);
    view_.MoveWindow(client.left, client.top + height, width, std::max<int>(client.bottom - client.top - height, 0));
}

void FloorPane::OnProjectSettings() {
    if (view_.Host().Database()) view_.Host().OpenSettings(0);
}
