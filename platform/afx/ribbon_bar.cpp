// CMFCRibbonBar: categories, tabs, quick access, tab elements, layout, painting, mouse, idle
// updates and key tips.
#include "platform/afx/ribbon_bar.h"

#include <algorithm>
#include <cwctype>

#include "platform/afx/frame_wnd.h"
#include "platform/afx/ribbon_cmd_ui.h"
#include "platform/afx/ribbon_default_panel_button.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/ribbon_panel_menu.h"
#include "platform/afx/ribbon_resource_loader.h"
#include "platform/afx/win_app.h"
#include "platform/controls/commctrl_tooltip.h"
#include "platform/windows.h"

// Runs the ribbon: it owns the categories, the quick-access copies and the tab-row elements, and
// turns paint, mouse, idle and key messages into calls on them. RecalcLayout sets the rectangles
// that painting and hit testing read later. The bar also keeps plain pointers to the hot and
// pressed elements and the open pop-up; OnElementRemoved clears them and has to run while the
// element is still alive. Slot 0 of the categories is the application menu, so loops over the tabs
// start at 1. Key tips move between levels (off, top, category, pop-up), driven by
// ProcessKeyMessage.
IMPLEMENT_DYNAMIC(CMFCRibbonBar, CWnd)

// The bar's own message: lay out again (RecalcLayoutLater).
static constexpr UINT kRecalcLater = WM_USER + 0x151;

BEGIN_MESSAGE_MAP(CMFCRibbonBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_MOUSEHOVER, &CMFCRibbonBar::OnMouseHover)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CMFCRibbonBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_GETFONT, &CMFCRibbonBar::OnGetFont)
    ON_MESSAGE(kRecalcLater, &CMFCRibbonBar::OnRecalcLater)
END_MESSAGE_MAP()

namespace {

// The right and bottom edges are outside, so neighbours that share an edge never both claim a
// point: with tabs at 0 to 64 and 64 to 128, x = 64 belongs to the second.
bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// A DC of the bar with its font selected, for measuring.
class BarDC {
public:
    // The members are initialized in the order they are declared, and each one here uses the one
    // before it, so that order has to stay.
    explicit BarDC(const CMFCRibbonBar& bar) : wnd_(bar.GetSafeHwnd()), hdc_(::GetDC(wnd_)), dc_(hdc_) {
        if (hdc_ && bar.GetFont()) old_ = ::SelectObject(hdc_, bar.GetFont());
    }
    ~BarDC() {
        // The bar's font is taken out of the DC before the DC is given back.
        if (old_) ::SelectObject(hdc_, old_);
        if (hdc_) ::ReleaseDC(wnd_, hdc_);
    }
    BarDC(const BarDC&) = delete;
    BarDC& operator=(const BarDC&) = delete;
    CDC* Get() { return &dc_; }

private:
    HWND wnd_;
    HDC hdc_;
    CDC dc_;
    HGDIOBJ old_ = nullptr;
};

} // namespace

CMFCRibbonBar::CMFCRibbonBar() {
    // There is always a main category, so that category 0 is the application menu's.
    AddMainCategory(L"", 0, 0);
}

CMFCRibbonBar::~CMFCRibbonBar() {
    // The pop-up and the window go first, while the elements they show still exist.
    ClosePopup();
    if (m_hWnd) DestroyWindow();
    // Elements tell the bar when they go; the lists are emptied in an order that keeps every
    // list the bar looks at alive meanwhile.
    m_pHot = m_pPressed = nullptr;
    // The application button is not in these lists; an owned one is held by its own smart pointer.
    m_tabElements.clear();
    m_qat.clear();
    while (!m_categories.empty()) m_categories.pop_back();
    m_pActiveCategory = nullptr;
}

BOOL CMFCRibbonBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->GetSafeHwnd()) return FALSE;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    RECT client{};
    ::GetClientRect(pParentWnd->GetSafeHwnd(), &client);
    // CBRS_TOP is a control-bar flag and not a window style, so it is masked out before the window
    // is made. The bar is always a child, whatever the caller passed.
    const DWORD style = (dwStyle & ~static_cast<DWORD>(CBRS_TOP)) | WS_CHILD | WS_CLIPSIBLINGS;
    if (!CreateEx(0, cls, L"", style, 0, 0, client.right - client.left, GetRibbonHeight(), pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    // The frame makes room for the bar at once.
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) frame->RecalcLayout();
    return TRUE;
}

int CMFCRibbonBar::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The hook covers this thread only. Its callback is static and gets no bar, so it looks the
    // bar up from the window being activated.
    m_hActivationHook = ::SetWindowsHookExW(WH_CBT, &CMFCRibbonBar::OnActivationHook, nullptr, ::GetCurrentThreadId());
    m_hFont = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    // One tracking tool for the element under the mouse.
    m_hWndToolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
    if (m_hWndToolTip) {
        // The tool gets a pointer to a one-character buffer holding just the terminator; the real
        // text is set at each hover.
        m_tipText.assign(1, L'\0');
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
        tool.hwnd = m_hWnd;
        // The bar's own window serves as the tool's id. Later messages must use the same hwnd and
        // uId pair, or the tooltip control does not find the tool.
        tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        tool.lpszText = m_tipText.data();
        ::SendMessageW(m_hWndToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageW(m_hWndToolTip, TTM_SETMAXTIPWIDTH, 0, 320);
    }
    // Comes last because the layout measures text, and the font has to exist by then.
    RecalcLayout();
    return 0;
}

void CMFCRibbonBar::OnDestroy() {
    // Unhooking comes first, so no activation caused by the teardown below reaches the callback
    // through this hook.
    if (m_hActivationHook) ::UnhookWindowsHookEx(m_hActivationHook);
    m_hActivationHook = nullptr;
    ClosePopup();
    // Must run while the tooltip window is still there: without a handle HideToolTip returns early
    // and m_tipShown would keep its text.
    HideToolTip();
    if (m_hWndToolTip) ::DestroyWindow(m_hWndToolTip);
    m_hWndToolTip = nullptr;
    m_keyTipLevel = KeyTipsOff;
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
    CWnd::OnDestroy();
}

BOOL CMFCRibbonBar::LoadFromResource(UINT uiXMLResID, LPCWSTR lpszResType, HINSTANCE hInstance) {
    return RibbonResourceLoader::LoadFromResource(*this, uiXMLResID, lpszResType, hInstance);
}

BOOL CMFCRibbonBar::LoadFromBuffer(const std::string& xml) {
    return RibbonResourceLoader::LoadFromBuffer(*this, xml);
}

// ---- categories ----

CMFCRibbonMainPanel* CMFCRibbonBar::AddMainCategory(LPCWSTR lpszName, UINT uiSmallImagesResID,
                                                    UINT uiLargeImagesResID, SIZE sizeSmallImage,
                                                    SIZE sizeLargeImage) {
    // An open menu shows elements of the category about to be replaced, so it is closed before
    // anything changes.
    ClosePopup();
    auto category = std::make_unique<CMFCRibbonCategory>(lpszName, uiSmallImagesResID, uiLargeImagesResID,
                                                         sizeSmallImage, sizeLargeImage);
    category->SetParentRibbonBar(this);
    // The panel goes in as panel 0, which is where GetMainPanel looks for it.
    auto* panel = new CMFCRibbonMainPanel;
    category->InsertPanel(panel);
    // Quick-access copies may have been made from elements of the old menu, so the next layout has
    // to make them again.
    m_qatDirty = true;
    if (m_categories.empty()) {
        m_categories.push_back(std::move(category));
    } else {
        // The old menu goes; its elements tell the bar as they go.
        std::unique_ptr<CMFCRibbonCategory> old = std::move(m_categories[0]);
        // The new category takes slot 0 before the old one is destroyed, so calls that come back
        // to the bar meanwhile find a live main category there.
        m_categories[0] = std::move(category);
        if (m_pActiveCategory == old.get()) m_pActiveCategory = nullptr;
        old.reset();
    }
    if (m_hWnd) RecalcLayout();
    return panel;
}

// Inserts at positions 1 to the current count and appends for anything else: with three
// categories, 1, 2 and 3 are taken as given, while -1, 0 and 4 append. The first category added
// becomes the active one. No layout is done here; the new tab gets its rectangle at the next
// RecalcLayout.
CMFCRibbonCategory* CMFCRibbonBar::AddCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                               SIZE sizeSmallImage, SIZE sizeLargeImage, int nInsertAt) {
    auto category = std::make_unique<CMFCRibbonCategory>(lpszName, uiSmallImagesResID, uiLargeImagesResID,
                                                         sizeSmallImage, sizeLargeImage);
    category->SetParentRibbonBar(this);
    CMFCRibbonCategory* made = category.get();
    m_qatDirty = true;
    // The main category stays first.
    if (nInsertAt < 1 || nInsertAt > GetCategoryCount())
        m_categories.push_back(std::move(category));
    else
        m_categories.insert(m_categories.begin() + nInsertAt, std::move(category));
    if (!m_pActiveCategory) m_pActiveCategory = made;
    return made;
}

CMFCRibbonCategory* CMFCRibbonBar::GetCategory(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCategoryCount()) return nullptr;
    return m_categories[static_cast<size_t>(nIndex)].get();
}

// Gives -1 for a null or foreign pointer, which SetActiveCategory relies on to refuse both.
int CMFCRibbonBar::GetCategoryIndex(const CMFCRibbonCategory* pCategory) const {
    for (int i = 0; i < GetCategoryCount(); ++i)
        if (m_categories[static_cast<size_t>(i)].get() == pCategory) return i;
    return -1;
}

BOOL CMFCRibbonBar::RemoveCategory(int nIndex) {
    if (nIndex < 1 || nIndex >= GetCategoryCount()) return FALSE; // the main category stays
    ClosePopup();
    // The category is taken out of the list before it is destroyed, so a search made while its
    // elements go cannot reach it.
    std::unique_ptr<CMFCRibbonCategory> old = std::move(m_categories[static_cast<size_t>(nIndex)]);
    m_categories.erase(m_categories.begin() + nIndex);
    // The list has already shrunk, so index 1 is the first tab that remains: removing an active
    // tab 1 makes the former tab 2 active. When only the main category is left, nothing is active.
    if (m_pActiveCategory == old.get()) m_pActiveCategory = GetCategoryCount() > 1 ? GetCategory(1) : nullptr;
    old.reset();
    if (m_hWnd) RecalcLayout();
    return TRUE;
}

CMFCRibbonCategory* CMFCRibbonBar::GetMainCategory() const {
    return m_categories.empty() ? nullptr : m_categories[0].get();
}

// Null when slot 0 is empty or its first panel is of another kind; callers have to check.
CMFCRibbonMainPanel* CMFCRibbonBar::GetMainPanel() const {
    CMFCRibbonCategory* main = GetMainCategory();
    return main ? dynamic_cast<CMFCRibbonMainPanel*>(main->GetPanel(0)) : nullptr;
}

BOOL CMFCRibbonBar::SetActiveCategory(CMFCRibbonCategory* pCategory, BOOL) {
    const int index = GetCategoryIndex(pCategory);
    // Index 0 is the application menu, which opens as a pop-up and never becomes the active tab;
    // -1 is an unknown category.
    if (index < 1) return FALSE;
    if (m_pActiveCategory != pCategory) {
        // The pop-up and the hot and pressed elements may belong to the category being left, so
        // they are let go before the switch.
        ClosePopup();
        SetHot(nullptr);
        m_pPressed = nullptr;
        m_pActiveCategory = pCategory;
    }
    // The layout is done even when the category was active already, so the call also serves to
    // refresh it.
    if (m_hWnd) {
        RecalcLayout();
        Invalidate();
    }
    return TRUE;
}

// ---- application button ----

void CMFCRibbonBar::SetApplicationButton(CMFCRibbonApplicationButton* pButton, SIZE) {
    // Clears the hot, pressed and pop-up links to the old button while it still exists. It also
    // sets m_pApplicationButton to null, so the new pointer has to be stored after this call.
    if (m_pApplicationButton) OnElementRemoved(m_pApplicationButton);
    m_pApplicationButton = pButton;
    // An owned button is freed as soon as a different one, or none, takes its place. A button
    // passed as a plain pointer stays the caller's.
    if (pButton != m_ownedApplicationButton.get()) m_ownedApplicationButton.reset();
    if (pButton) pButton->SetParentRibbonBar(this);
    if (m_hWnd) RecalcLayout();
}

void CMFCRibbonBar::SetApplicationButton(std::unique_ptr<CMFCRibbonApplicationButton> pButton) {
    CMFCRibbonApplicationButton* button = pButton.get();
    SetApplicationButton(button, SIZE{0, 0});
    // Ownership is taken last: the call above still compares with the button owned before and
    // frees it.
    m_ownedApplicationButton = std::move(pButton);
}

void CMFCRibbonBar::ShowMainPanel() {
    CMFCRibbonMainPanel* panel = GetMainPanel();
    // A second request while the menu is open does nothing, so the menu is not opened on top of
    // itself.
    if (!panel || !m_hWnd || panel->IsShownInPopup()) return;
    POINT pt{0, kTabsHeight};
    // The menu drops from the button's lower left corner; without a button it opens at the left
    // end, just under the tab row.
    if (m_pApplicationButton) pt = POINT{m_pApplicationButton->GetRect().left, m_pApplicationButton->GetRect().bottom};
    ::ClientToScreen(m_hWnd, &pt);
    panel->ShowMenu(pt);
    // The button draws itself active while the menu is open, so it has to be painted again now.
    // OnPopupDestroyed does the same at the other end.
    if (m_pApplicationButton) m_pApplicationButton->Redraw();
}

BOOL CMFCRibbonBar::IsMainPanelShown() const {
    CMFCRibbonMainPanel* panel = GetMainPanel();
    return panel && panel->IsShownInPopup();
}

// ---- quick access ----

void CMFCRibbonBar::SetQuickAccessCommands(const std::vector<UINT>& lstCommands, BOOL bRecalcLayout) {
    m_qatIds = lstCommands;
    for (auto& elem : m_qat) OnElementRemoved(elem.get());
    // With the old copies gone, RebuildQuickAccess cannot fall back on them here: a command that
    // no element has yet gets no copy until a later rebuild finds one.
    m_qat.clear();
    m_qatDirty = true;
    // Runs even without a window, so the quick-access elements can be asked for right after this
    // call.
    RebuildQuickAccess();
    if (bRecalcLayout && m_hWnd) RecalcLayout();
}

void CMFCRibbonBar::RebuildQuickAccess() {
    // Copies are made again only after elements changed: a copy may be busy (its menu
    // open) while the bar lays out.
    if (!m_qatDirty) return;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> built;
    for (UINT id : m_qatIds) {
        std::unique_ptr<CMFCRibbonBaseElement> copy;
        // Quick access is left out of the search, so a copy is made from a real element and not
        // from an earlier copy.
        if (CMFCRibbonBaseElement* source = FindByID(id, FALSE, TRUE)) copy = source->CreateCopy();
        if (!copy) {
            // Keep the copy made before, when the element is gone since.
            for (auto& old : m_qat)
                if (old && old->GetID() == id) {
                    copy = std::move(old);
                    break;
                }
        }
        // Commands without an element or an earlier copy are passed over, so there can be fewer
        // quick-access elements than ids, and their indexes need not match those of m_qatIds.
        if (!copy) continue;
        copy->SetParentRibbonBar(this);
        copy->SetQuickAccessMode(TRUE);
        built.push_back(std::move(copy));
    }
    // Copies that were kept have moved out and left null behind. The others are reported before
    // the assignment below destroys them.
    for (auto& old : m_qat)
        if (old) OnElementRemoved(old.get());
    m_qat = std::move(built);
    // Must stay last: OnElementRemoved sets the flag again for every copy dropped, and clearing it
    // earlier would bring a rebuild at each layout.
    m_qatDirty = false;
}

CMFCRibbonBaseElement* CMFCRibbonBar::GetQuickAccessElement(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetQuickAccessCount()) return nullptr;
    return m_qat[static_cast<size_t>(nIndex)].get();
}

// ---- tab elements ----

void CMFCRibbonBar::AddToTabs(CMFCRibbonBaseElement* pElement) {
    if (!pElement) return;
    pElement->SetParentRibbonBar(this);
    // The bar owns the element from here on.
    m_tabElements.emplace_back(pElement);
    if (m_hWnd) RecalcLayout();
}

void CMFCRibbonBar::RemoveAllFromTabs() {
    // All elements are reported while they are still alive, because OnElementRemoved walks their
    // sub-elements.
    for (auto& elem : m_tabElements) OnElementRemoved(elem.get());
    m_tabElements.clear();
    if (m_hWnd) RecalcLayout();
}

CMFCRibbonBaseElement* CMFCRibbonBar::GetTabElement(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetTabElementCount()) return nullptr;
    return m_tabElements[static_cast<size_t>(nIndex)].get();
}

// ---- finding ----

CMFCRibbonBaseElement* CMFCRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeQAT) const {
    if (CMFCRibbonMainPanel* main = GetMainPanel())
        if (CMFCRibbonBaseElement* found = main->FindMainElement(uiCmdID)) return found;
    (void)bVisibleOnly;
    for (size_t i = 1; i < m_categories.size(); ++i)
        if (CMFCRibbonBaseElement* found = m_categories[i]->FindByID(uiCmdID)) return found;
    for (const auto& elem : m_tabElements)
        if (CMFCRibbonBaseElement* found = elem->FindByID(uiCmdID)) return found;
    if (!bExcludeQAT)
        for (const auto& elem : m_qat)
            if (CMFCRibbonBaseElement* found = elem->FindByID(uiCmdID)) return found;
    return nullptr;
}

// Adds to arButtons without emptying it first. Quick-access copies are included, so one command
// can give both its element and the copy.
void CMFCRibbonBar::GetElementsByID(UINT uiCmdID, std::vector<CMFCRibbonBaseElement*>& arButtons) const {
    std::vector<CMFCRibbonBaseElement*> all;
    if (CMFCRibbonMainPanel* main = GetMainPanel()) main->GetMainElements(all);
    for (size_t i = 1; i < m_categories.size(); ++i) m_categories[i]->GetElements(all);
    for (const auto& elem : m_tabElements) elem->GetElements(all);
    for (const auto& elem : m_qat) elem->GetElements(all);
    for (CMFCRibbonBaseElement* elem : all)
        if (elem->GetID() == uiCmdID) arButtons.push_back(elem);
}

// ---- looks and layout ----

void CMFCRibbonBar::SetWindows7Look(BOOL bWindows7Look, BOOL bRecalc) {
    m_bWindows7Look = bWindows7Look;
    if (bRecalc && m_hWnd) {
        RecalcLayout();
        Invalidate();
    }
}

// Places the tab row from both ends: application button, quick access and then the category tabs
// run from the left, the tab-row elements from the right. Only the tab row is set here;
// RecalcLayout places the categories' contents.
void CMFCRibbonBar::LayoutTabs(CDC* pDC) {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    int x = 0;
    if (m_pApplicationButton) {
        const SIZE size = m_pApplicationButton->GetRegularSize(pDC);
        // Only the width of the regular size is used; the button fills the height of the tab row.
        m_pApplicationButton->SetRect(RECT{0, 0, size.cx, kTabsHeight});
        x = size.cx + 4;
    }
    for (auto& elem : m_qat) {
        const SIZE size = elem->GetRegularSize(pDC);
        elem->SetRect(RECT{x, 2, x + size.cx, 2 + size.cy});
        x += size.cx;
    }
    if (!m_qat.empty()) x += 8;
    int right = client.right - 2;
    // Goes backwards so that the element added last ends up rightmost. In a client area 800 wide,
    // a last element of width 20 takes 778 to 798 and the one before it ends at 776.
    for (auto it = m_tabElements.rbegin(); it != m_tabElements.rend(); ++it) {
        const SIZE size = (*it)->GetRegularSize(pDC);
        (*it)->SetRect(RECT{right - size.cx, 2, right, 2 + size.cy});
        right -= size.cx + 2;
    }
    for (size_t i = 1; i < m_categories.size(); ++i) {
        const std::wstring& name = m_categories[i]->GetName();
        SIZE text{0, 0};
        if (pDC->GetSafeHdc() && !name.empty())
            GetTextExtentPoint32W(pDC->GetSafeHdc(), name.c_str(), static_cast<int>(name.size()), &text);
        // The name gets 12 pixels on each side, so a 40-pixel name makes a tab 64 wide. An empty
        // name still gets 24.
        const int width = text.cx + 24;
        m_categories[i]->SetTabRect(RECT{x, 3, x + width, kTabsHeight});
        x += width;
    }
}

void CMFCRibbonBar::RecalcLayout() {
    if (!m_hWnd) return;
    // Comes before LayoutTabs, which measures and places the copies made here.
    RebuildQuickAccess();
    if (!m_pActiveCategory && GetCategoryCount() > 1) m_pActiveCategory = GetCategory(1);
    // Measuring needs the bar's font in the DC, since text widths decide the sizes of the tabs.
    BarDC dc(*this);
    LayoutTabs(dc.Get());
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    if (m_pActiveCategory)
        m_pActiveCategory->RecalcLayout(dc.Get(), RECT{0, kTabsHeight, client.right, kTabsHeight + kCategoryHeight});
    // Categories not shown give up their places, so that no stale rectangle is hit.
    for (size_t i = 1; i < m_categories.size(); ++i)
        if (m_categories[i].get() != m_pActiveCategory)
            m_categories[i]->RecalcLayout(dc.Get(), RECT{0, -kCategoryHeight * 4, client.right, -kCategoryHeight * 3});
    Invalidate();
}

void CMFCRibbonBar::RecalcLayoutLater() {
    if (!m_hWnd || m_layoutPending) return;
    // Several requests in a row share one posted message. If posting fails the flag stays false,
    // and the next request tries again.
    m_layoutPending = ::PostMessageW(m_hWnd, kRecalcLater, 0, 0) != FALSE;
}

LRESULT CMFCRibbonBar::OnRecalcLater(WPARAM, LPARAM) {
    // Cleared before the layout, so a request made during it posts a new message and is not lost.
    m_layoutPending = false;
    RecalcLayout();
    return 0;
}

void CMFCRibbonBar::OnSize(UINT, int, int) {
    // The pop-up was placed for the old layout, so it does not survive a change of size.
    ClosePopup();
    RecalcLayout();
}

// ---- painting ----

void CMFCRibbonBar::OnPaint() {
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    CDC dc(hdc);
    // The elements draw with whatever font is in the DC, so it is selected once here and put back
    // before EndPaint.
    HGDIOBJ oldFont = m_hFont ? ::SelectObject(hdc, m_hFont) : nullptr;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    RibbonFlatLook::Fill(hdc, RECT{0, 0, client.right, kTabsHeight}, RibbonFlatLook::kBarFace);
    RibbonFlatLook::Fill(hdc, RECT{0, kTabsHeight, client.right, client.bottom}, RibbonFlatLook::kCategoryFace);
    RibbonFlatLook::Line(hdc, 0, kTabsHeight - 1, client.right, kTabsHeight - 1, RibbonFlatLook::kBorder);
    RibbonFlatLook::Line(hdc, 0, client.bottom - 1, client.right, client.bottom - 1, RibbonFlatLook::kBorder);
    for (size_t i = 1; i < m_categories.size(); ++i) {
        const RECT tab = m_categories[i]->GetTabRect();
        const bool active = m_categories[i].get() == m_pActiveCategory;
        if (active) {
            // The tab reaches down to kTabsHeight, so this fill also covers the border line drawn
            // above at kTabsHeight - 1, and the active tab runs into its category without a line
            // between them.
            RibbonFlatLook::Fill(hdc, tab, RibbonFlatLook::kCategoryFace);
            RibbonFlatLook::Line(hdc, tab.left, tab.bottom, tab.left, tab.top, RibbonFlatLook::kBorder);
            RibbonFlatLook::Line(hdc, tab.left, tab.top, tab.right - 1, tab.top, RibbonFlatLook::kBorder);
            RibbonFlatLook::Line(hdc, tab.right - 1, tab.top, tab.right - 1, tab.bottom, RibbonFlatLook::kBorder);
        }
        RibbonFlatLook::Text(hdc, m_categories[i]->GetName(), tab, active ? RibbonFlatLook::kAccent : RibbonFlatLook::kText,
                             DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    if (m_pApplicationButton) m_pApplicationButton->OnDraw(&dc);
    for (auto& elem : m_qat) elem->OnDraw(&dc);
    for (auto& elem : m_tabElements) elem->OnDraw(&dc);
    if (m_pActiveCategory) m_pActiveCategory->OnDraw(&dc);
    // Drawn last so that the key tips lie over the elements. The handle limits them to those shown
    // in this window, because a pop-up's elements have another parent window.
    DrawKeyTips(&dc, m_hWnd);
    if (oldFont) ::SelectObject(hdc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

// ---- mouse ----

CMFCRibbonCategory* CMFCRibbonBar::TabHitTest(CPoint point) const {
    for (size_t i = 1; i < m_categories.size(); ++i)
        if (Contains(m_categories[i]->GetTabRect(), point)) return m_categories[i].get();
    return nullptr;
}

// Category tabs are not elements and are not found here; TabHitTest looks for them. Of the
// categories only the active one is asked, and only below the tab row.
CMFCRibbonBaseElement* CMFCRibbonBar::HitTest(CPoint point) const {
    if (m_pApplicationButton && Contains(m_pApplicationButton->GetRect(), point)) return m_pApplicationButton;
    for (const auto& elem : m_qat)
        if (CMFCRibbonBaseElement* hit = elem->HitTest(point)) return hit;
    for (const auto& elem : m_tabElements)
        if (CMFCRibbonBaseElement* hit = elem->HitTest(point)) return hit;
    if (m_pActiveCategory && point.y >= kTabsHeight) return m_pActiveCategory->HitTest(point);
    return nullptr;
}

void CMFCRibbonBar::SetHot(CMFCRibbonBaseElement* pElem) {
    // Staying on the same element changes nothing, so its tip is not hidden and m_tipAfterClick
    // keeps its value while the mouse moves within it.
    if (m_pHot == pElem) return;
    HideToolTip();
    // The block on tips after a click holds for the clicked element only; the next one may show
    // its tip.
    m_tipAfterClick = false;
    if (m_pHot) m_pHot->OnHighlight(FALSE);
    m_pHot = pElem;
    if (m_pHot) m_pHot->OnHighlight(TRUE);
}

void CMFCRibbonBar::OnMouseMove(UINT, CPoint point) {
    if (m_pPressed) return; // the pressed element keeps the look until the release
    CMFCRibbonBaseElement* hit = HitTest(point);
    const bool changed = hit != m_pHot;
    SetHot(hit);
    if (hit) hit->OnMouseMove(point);
    // A new element under the mouse waits for its own hover time.
    if (changed || !m_trackingLeave) TrackMouse();
}

// Windows ends the hover request once it has sent WM_MOUSEHOVER, and the leave request once it has
// sent WM_MOUSELEAVE. Moves within one element do not ask again, so a tip comes up once for each
// visit to an element, after 500 milliseconds at rest.
void CMFCRibbonBar::TrackMouse() {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE | TME_HOVER;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = 500;
    m_trackingLeave = TrackMouseEvent(&track) != FALSE;
}

void CMFCRibbonBar::OnMouseLeave() {
    m_trackingLeave = false;
    HideToolTip();
    // A pressed element stays hot until the release, even with the mouse outside the bar.
    if (!m_pPressed) SetHot(nullptr);
}

LRESULT CMFCRibbonBar::OnMouseHover(WPARAM, LPARAM) {
    // A clicked element has done what its tip announced: its tip would only sit over the
    // window or the menu the click opened.
    if (!m_pHot || m_pPressed || m_pPopup || m_tipAfterClick || !m_hWndToolTip || m_keyTipLevel != KeyTipsOff)
        return 0;
    const std::wstring tip = m_pHot->GetToolTipText();
    const std::wstring description = m_pHot->GetDescription();
    std::wstring text = tip;
    // A tip "Save" with the description "Save the document" gives two lines; a description equal
    // to the tip is not repeated, and without a tip the description stands alone.
    if (!description.empty() && description != tip) text += (text.empty() ? L"" : L"\n") + description;
    if (text.empty()) return 0;
    // The tool structure takes a writable pointer, so the text is kept in a member and not in the
    // local string.
    m_tipText = text;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    tool.lpszText = m_tipText.data();
    ::SendMessageW(m_hWndToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Below the bar, at the element's left edge.
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    POINT at{m_pHot->GetRect().left, client.bottom + 2};
    ::ClientToScreen(m_hWnd, &at);
    ::SendMessageW(m_hWndToolTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    ::SendMessageW(m_hWndToolTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    // Also serves as the sign that the tip is up: HideToolTip does nothing while this is empty.
    m_tipShown = text;
    return 0;
}

void CMFCRibbonBar::HideToolTip() {
    if (m_tipShown.empty() || !m_hWndToolTip) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    ::SendMessageW(m_hWndToolTip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    m_tipShown.clear();
}

void CMFCRibbonBar::OnLButtonDown(UINT, CPoint point) {
    HideToolTip();
    // Set before the click is acted on, so no tip comes up over whatever the click opens. It lasts
    // until another element becomes hot.
    m_tipAfterClick = true;
    if (m_keyTipLevel != KeyTipsOff) HideKeyTips();
    // Tabs are tried before elements, and a click on one is finished with the switch: nothing is
    // pressed or captured.
    if (CMFCRibbonCategory* tab = TabHitTest(point)) {
        SetActiveCategory(tab);
        return;
    }
    CMFCRibbonBaseElement* hit = HitTest(point);
    if (!hit || hit->IsDisabled()) return;
    hit->OnLButtonDown(point);
    // An element that opened a pop-up or a menu is not pressed; one that waits for the
    // release keeps the mouse until then.
    if (hit->IsPressed() && !m_pPopup) {
        m_pPressed = hit;
        ::SetCapture(m_hWnd);
    }
}

void CMFCRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // Quick clicks on the bar are clicks, each of them.
    OnLButtonDown(nFlags, point);
}

void CMFCRibbonBar::OnLButtonUp(UINT, CPoint point) {
    CMFCRibbonBaseElement* pressed = m_pPressed;
    // The press and the capture are given up before the element hears of the release, so whatever
    // it does then starts from a bar at rest.
    m_pPressed = nullptr;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (pressed) pressed->OnLButtonUp(point);
}

// ---- pop-ups and bookkeeping ----

void CMFCRibbonBar::ClosePopup() {
    if (m_pPopup) m_pPopup->ClosePopup();
    m_pPopup = nullptr;
}

void CMFCRibbonBar::OnPopupDestroyed(CMFCRibbonPanelMenu* pPopup) {
    // The pointer is compared because a pop-up may report its end after another has taken its
    // place; the newer one must stay known.
    if (m_pPopup == pPopup) m_pPopup = nullptr;
    // The tips of this level belong to the pop-up's elements, so they end with it. Code that wants
    // to stay in key-tip mode has to call ShowKeyTips after closing.
    if (m_keyTipLevel == KeyTipsPopup) HideKeyTips();
    if (m_pApplicationButton) m_pApplicationButton->Redraw();
}

void CMFCRibbonBar::OnElementRemoved(CMFCRibbonBaseElement* pElem) {
    if (!pElem) return;
    // The element may be the source of a quick-access copy, so the copies are looked up again at
    // the next layout.
    m_qatDirty = true;
    // Sub-elements go with their element.
    std::vector<CMFCRibbonBaseElement*> all;
    pElem->GetElements(all);
    // The hot or pressed element can be a sub-element of the one that goes, so the whole set is
    // compared and not just pElem.
    for (CMFCRibbonBaseElement* elem : all) {
        if (m_pHot == elem) m_pHot = nullptr;
        if (m_pPressed == elem) {
            m_pPressed = nullptr;
            // Without a pressed element nothing waits for the release any more, so the capture
            // goes too.
            if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
        }
    }
    if (m_pApplicationButton == pElem) m_pApplicationButton = nullptr;
    if (m_pPopup)
        for (CMFCRibbonBaseElement* shown : m_pPopup->GetElements())
            if (std::find(all.begin(), all.end(), shown) != all.end()) {
                ClosePopup();
                // The loop must not go on: closing the pop-up may end the list it runs over.
                break;
            }
}

// ---- idle update ----

CFrameWnd* CMFCRibbonBar::GetTargetFrame() const {
    if (!m_hWnd) return nullptr;
    // A child window has no owner, so for a bar made by Create this gives null and the parent is
    // used.
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (!owner) owner = ::GetParent(m_hWnd);
    return owner ? dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(owner)) : nullptr;
}

void CMFCRibbonBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    if (!pTarget) return;
    // Only elements on view are updated: the active category, quick access, the tab row and an
    // open pop-up. Those of other tabs get their state once their tab is active.
    std::vector<CMFCRibbonBaseElement*> shown;
    if (m_pActiveCategory)
        for (int p = 0; p < m_pActiveCategory->GetPanelCount(); ++p) {
            CMFCRibbonPanel* panel = m_pActiveCategory->GetPanel(p);
            for (int i = 0; i < panel->GetCount(); ++i) shown.push_back(panel->GetElement(i));
        }
    for (auto& elem : m_qat) shown.push_back(elem.get());
    for (auto& elem : m_tabElements) shown.push_back(elem.get());
    if (m_pPopup)
        for (CMFCRibbonBaseElement* elem : m_pPopup->GetElements())
            if (std::find(shown.begin(), shown.end(), elem) == shown.end()) shown.push_back(elem);
    CMFCRibbonCmdUI state;
    for (CMFCRibbonBaseElement* elem : shown) elem->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
}

LRESULT CMFCRibbonBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // The message's wParam says whether commands without a handler are disabled. Without a target
    // frame the update does nothing.
    OnUpdateCmdUI(GetTargetFrame(), static_cast<BOOL>(wParam));
    return 0;
}

LRESULT CMFCRibbonBar::OnGetFont(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(m_hFont);
}

// ---- key tips ----

void CMFCRibbonBar::GetKeyTipElements(std::vector<CMFCRibbonBaseElement*>& arElements) const {
    switch (m_keyTipLevel) {
    case KeyTipsOff:
        break;
    case KeyTipsTop:
        if (m_pApplicationButton) arElements.push_back(m_pApplicationButton);
        for (const auto& elem : m_qat) arElements.push_back(elem.get());
        for (const auto& elem : m_tabElements) arElements.push_back(elem.get());
        break;
    case KeyTipsCategory:
        if (m_pActiveCategory) m_pActiveCategory->GetVisibleElements(arElements);
        break;
    case KeyTipsPopup:
        // This replaces the list, while the other levels add to it, so callers pass an empty one.
        if (m_pPopup) arElements = m_pPopup->GetElements();
        break;
    }
}

void CMFCRibbonBar::ShowKeyTips(KeyTipLevel level) {
    m_keyTipLevel = level;
    // Keys typed at one level mean nothing at the next, so each change of level starts with no
    // input.
    m_keyTipInput.clear();
    if (m_hWnd) Invalidate();
    // Tips are painted as part of each window, so the pop-up has to be redrawn as well as the bar.
    if (m_pPopup && m_pPopup->GetSafeHwnd()) m_pPopup->Invalidate();
}

RECT CMFCRibbonBar::KeyTipRect(CDC* pDC, CMFCRibbonBaseElement* pElem, const std::wstring& keys) const {
    SIZE text{8, 12};
    if (pDC && pDC->GetSafeHdc())
        GetTextExtentPoint32W(pDC->GetSafeHdc(), keys.c_str(), static_cast<int>(keys.size()), &text);
    const int w = text.cx + 8, h = text.cy + 4;
    const RECT& r = pElem->GetRect();
    // A small element's tip hangs over its lower edge, a large one's sits centred inside it. With
    // text of 8 by 12 the tip is 16 by 16: for an element from (100, 30) to (160, 52) it starts at
    // (104, 42) when small and at (122, 36) when large.
    int x = r.left + 4, y = r.bottom - h / 2 - 2;
    if (pElem->IsLarge()) x = (r.left + r.right - w) / 2, y = r.bottom - h;
    return RECT{x, y, x + w, y + h};
}

void CMFCRibbonBar::DrawKeyTips(CDC* pDC, HWND hWnd) {
    if (m_keyTipLevel == KeyTipsOff || !pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    auto draw = [&](const RECT& r, const std::wstring& keys) {
        RibbonFlatLook::Fill(hdc, r, RibbonFlatLook::kKeyTipFace);
        RibbonFlatLook::Frame(hdc, r, RibbonFlatLook::kAccent);
        RibbonFlatLook::Text(hdc, keys, r, RibbonFlatLook::kText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    if (m_keyTipLevel == KeyTipsTop && hWnd == m_hWnd)
        for (size_t i = 1; i < m_categories.size(); ++i) {
            const std::wstring& keys = m_categories[i]->GetKeys();
            if (keys.empty()) continue;
            const RECT tab = m_categories[i]->GetTabRect();
            const int cx = (tab.left + tab.right) / 2;
            // A box of 18 by 18 centred on the tab, reaching 8 pixels below the tab row.
            draw(RECT{cx - 9, tab.bottom - 10, cx + 9, tab.bottom + 8}, keys);
        }
    std::vector<CMFCRibbonBaseElement*> elements;
    GetKeyTipElements(elements);
    for (CMFCRibbonBaseElement* elem : elements) {
        // Elements in another window are left to the call made for that window.
        if (elem->GetKeys().empty() || elem->GetParentWnd() != hWnd) continue;
        draw(KeyTipRect(pDC, elem, elem->GetKeys()), elem->GetKeys());
    }
}

void CMFCRibbonBar::OnKeyTipChar(wchar_t ch) {
    // Collects what was typed until it names one target. With keys "FA" and "FB", typing f matches
    // both as a beginning and the bar waits; b then makes "FB", which acts.
    m_keyTipInput += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
    auto matches = [&](const std::wstring& keys, bool& exact) {
        std::wstring upper;
        for (wchar_t c : keys) upper += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
        exact = upper == m_keyTipInput;
        // Empty keys never match, and keys shorter than the input fail the comparison.
        return !upper.empty() && upper.compare(0, m_keyTipInput.size(), m_keyTipInput) == 0;
    };
    bool any = false;
    if (m_keyTipLevel == KeyTipsTop)
        for (size_t i = 1; i < m_categories.size(); ++i) {
            bool exact = false;
            if (!matches(m_categories[i]->GetKeys(), exact)) continue;
            any = true;
            // An exact match acts at once, without waiting to see whether longer keys begin the
            // same way. Tabs are tried before elements.
            if (exact) {
                SetActiveCategory(m_categories[i].get());
                ShowKeyTips(KeyTipsCategory);
                return;
            }
        }
    std::vector<CMFCRibbonBaseElement*> elements;
    GetKeyTipElements(elements);
    for (CMFCRibbonBaseElement* elem : elements) {
        bool exact = false;
        if (!matches(elem->GetKeys(), exact)) continue;
        any = true;
        if (!exact) continue;
        if (elem->IsDisabled()) break;
        m_keyTipInput.clear();
        // Worked out before the two calls below: leaving key-tip mode changes the level, and the
        // command that runs may remove the element.
        const bool opensPopup = dynamic_cast<CMFCRibbonDefaultPanelButton*>(elem) != nullptr ||
                                dynamic_cast<CMFCRibbonApplicationButton*>(elem) != nullptr;
        const bool inPopup = m_keyTipLevel == KeyTipsPopup;
        // Leave key-tip mode first: the element may open a modal menu or run a command.
        HideKeyTips();
        elem->OnKey(FALSE);
        // The pop-up is checked too, because the element may have opened none.
        if (opensPopup && m_pPopup) {
            ShowKeyTips(KeyTipsPopup);
        } else if (inPopup) {
            ClosePopup(); // what was typed in a pop-up is done, as a click there would be
        }
        return;
    }
    if (!any) m_keyTipInput.clear(); // no key tip starts so: start again
}

LRESULT CALLBACK CMFCRibbonBar::OnActivationHook(int code, WPARAM wParam, LPARAM lParam) {
    // Windows sends this code when a window is about to be activated, with its handle in wParam.
    // Top-level windows without a ribbon bar among their direct children fall through.
    if (code == HCBT_ACTIVATE) {
        const HWND top = reinterpret_cast<HWND>(wParam);
        if (auto* bar = dynamic_cast<CMFCRibbonBar*>(FromHandlePermanent(::GetDlgItem(top, AFX_IDW_RIBBON_BAR)))) {
            // The focus moves: a press seen before is forgotten.
            bar->m_altAlone = false;
            bar->m_altPressWnd = nullptr;
            // The high bit of the state, and so a negative value, means the key is down at this
            // moment.
            bar->m_altHeldOnActivation = ::GetAsyncKeyState(VK_MENU) < 0;
        }
    }
    // The hook only watches; the result of the next hook decides about the activation.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Returns TRUE when the message is used up here and FALSE when it should go its normal way. Alt
// pressed and released alone turns key tips on or off. While they show, letters and digits choose,
// Escape goes back one level and any other key ends the mode.
BOOL CMFCRibbonBar::ProcessKeyMessage(MSG* pMsg) {
    if (!pMsg || !m_hWnd || !::IsWindowVisible(m_hWnd)) return FALSE;
    const UINT message = pMsg->message;
    const auto vk = static_cast<UINT>(pMsg->wParam);
    // Keys typed in the program's other windows come here too (the frame takes them for its
    // accelerators): an Alt of theirs is no key-tip request, even when its release comes
    // here because the other window went away under it (Alt+F4 on a form). Nor is an Alt
    // already held when this window became active, though its press may be read only after
    // the activation.
    const bool inBarWindow = pMsg->hwnd && ::GetAncestor(pMsg->hwnd, GA_ROOT) == ::GetAncestor(m_hWnd, GA_ROOT);
    if (message == WM_SYSKEYDOWN || message == WM_KEYDOWN) {
        if (vk == VK_MENU) {
            // Bit 30 of lParam says the key was down already. Repeats are passed over so that
            // holding Alt does not set the state anew.
            if (!(pMsg->lParam & (1L << 30))) { // not an auto-repeat
                m_altAlone = !m_altHeldOnActivation;
                m_altPressWnd = pMsg->hwnd;
            }
            if (m_keyTipLevel != KeyTipsOff) return TRUE;
            return FALSE;
        }
        // Any other key makes the Alt part of a combination: in Alt+F the F clears the flag, and
        // releasing Alt then shows no tips.
        m_altAlone = false;
    }
    if ((message == WM_SYSKEYUP || message == WM_KEYUP) && vk == VK_MENU) {
        // All conditions have to hold: no other key in between, and press and release in the same
        // window, which belongs to the bar's top-level window.
        const bool alone = message == WM_SYSKEYUP && m_altAlone && inBarWindow && pMsg->hwnd == m_altPressWnd;
        m_altAlone = false;
        m_altPressWnd = nullptr;
        // The release ends an Alt held since activation, so the next press counts again.
        m_altHeldOnActivation = false;
        if (!alone) return FALSE;
        if (m_keyTipLevel != KeyTipsOff) {
            ClosePopup();
            HideKeyTips();
        } else {
            ClosePopup();
            ShowKeyTips(KeyTipsTop);
        }
        return TRUE;
    }
    if (m_keyTipLevel == KeyTipsOff) {
        // Escape closes an open pop-up.
        if (message == WM_KEYDOWN && vk == VK_ESCAPE && m_pPopup) {
            ClosePopup();
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        if (vk == VK_ESCAPE) {
            if (m_keyTipLevel == KeyTipsPopup) {
                ClosePopup();
                // Has to follow ClosePopup: the end of the pop-up can switch key tips off
                // (OnPopupDestroyed), and this turns them on again one level up.
                ShowKeyTips(m_pActiveCategory ? KeyTipsCategory : KeyTipsTop);
            } else if (m_keyTipLevel == KeyTipsCategory) {
                ShowKeyTips(KeyTipsTop);
            } else {
                HideKeyTips();
            }
            return TRUE;
        }
        // The virtual-key codes of these keys equal their characters ('A' is 0x41 in both), so the
        // cast below is enough. The numeric keypad has codes of its own and ends the mode.
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
            OnKeyTipChar(static_cast<wchar_t>(vk));
            return TRUE;
        }
        // Any other key ends key-tip mode and goes its way.
        HideKeyTips();
        return FALSE;
    }
    // The characters of the keys just handled.
    if (message == WM_CHAR || message == WM_SYSCHAR) return TRUE;
    // A click ends the mode but is not used up, so it still does its work.
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) HideKeyTips();
    return FALSE;
}
