// CMFCRibbonButton: sizes, drawing, the split press and the default drop-down menu.
#include "platform/afx/ribbon_button.h"

#include <algorithm>

#include "platform/afx/frame_wnd.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_cmd_ui.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/windows.h"

// Implements a ribbon button that can be a plain command, a drop-down, or a split of both. The
// size methods, ImageRect, GetMenuRect and OnDraw each work out the same layout from the mode
// flags and the image size, so a changed margin has to be changed in all of them. A press on the
// menu part opens the menu at once through OnShowPopupMenu, while a press elsewhere follows the
// base's press and release path to OnClick. The menu is built afresh from the sub-items each time,
// or else taken from the HMENU given to SetMenu. The button owns its sub-items and that HMENU, and
// passes image lists, category and bar down to the sub-items.
IMPLEMENT_DYNCREATE(CMFCRibbonButton, CMFCRibbonBaseElement)

namespace {

// Width kept free for the drop arrow. Sizing, image centring, the split area and drawing all use
// it, so they stay in step.
constexpr int kArrowWidth = 12;
// A large button is as tall as three small ones stacked in a column.
constexpr int kLargeHeight = 3 * CMFCRibbonButton::kRowHeight;

bool ContainsButton(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Gives null for a null handle, for a window without a permanent CWnd object and for one that is
// not a frame; BuildMenu then shows the items in the state they already have.
CFrameWnd* FrameOf(HWND hWnd) {
    return hWnd ? dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
}

// A pop-up menu of the sub-items; every item's id is its place in `items` plus one, so that
// sub-items without a command id (or with the same one) can still be told apart.
HMENU BuildMenu(const std::vector<std::unique_ptr<CMFCRibbonBaseElement>>& subItems, CFrameWnd* frame,
                std::vector<CMFCRibbonBaseElement*>& items) {
    HMENU menu = CreatePopupMenu();
    // One state object serves every item, since OnUpdateCmdUI sets its fields anew for each
    // command.
    CMFCRibbonCmdUI state;
    for (const auto& owned : subItems) {
        CMFCRibbonBaseElement* item = owned.get();
        if (!item->IsVisible()) continue;
        if (item->IsSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The update runs before the flags and the text are read, because the frame's handler may
        // change all of them.
        if (frame) item->OnUpdateCmdUI(&state, frame, TRUE);
        UINT flags = MF_STRING;
        if (item->IsDisabled()) flags |= MF_GRAYED;
        if (item->IsChecked()) flags |= MF_CHECKED;
        const std::wstring text = item->GetText();
        auto* button = dynamic_cast<CMFCRibbonButton*>(item);
        // An item with sub-items only opens its sub-menu and is not put in the list, so it cannot
        // be chosen itself. With A, then B holding B1 and B2, then C, the list is A, B1, B2, C and
        // the ids are 1, 2, 3, 4.
        if (button && button->GetSubItemCount() > 0) {
            // Nested sub-items: a sub-menu of their own, numbered on in the same list.
            HMENU sub = CreatePopupMenu();
            for (int i = 0; i < button->GetSubItemCount(); ++i) {
                CMFCRibbonBaseElement* nested = button->GetSubItem(i);
                if (nested->IsSeparator()) {
                    AppendMenuW(sub, MF_SEPARATOR, 0, nullptr);
                    continue;
                }
                if (frame) nested->OnUpdateCmdUI(&state, frame, TRUE);
                UINT nestedFlags = MF_STRING;
                if (nested->IsDisabled()) nestedFlags |= MF_GRAYED;
                if (nested->IsChecked()) nestedFlags |= MF_CHECKED;
                // Added before the append, so the new size of the list is the item's id: the first
                // item gets 1, and 0 stays free to mean that nothing was chosen.
                items.push_back(nested);
                AppendMenuW(sub, nestedFlags, items.size(), nested->GetText().c_str());
            }
            // The sub-menu now belongs to its parent menu and is destroyed along with it. The
            // check mark is left out for an entry that only opens a sub-menu.
            AppendMenuW(menu, (flags & ~MF_CHECKED) | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
            continue;
        }
        items.push_back(item);
        AppendMenuW(menu, flags, items.size(), text.c_str());
        // AppendMenuW has no flag for a radio mark, so the type is changed afterwards. FALSE makes
        // the lookup go by id, which is the list size just used.
        if (item->IsChecked() && item->IsRadio()) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_STRING | MFT_RADIOCHECK;
            SetMenuItemInfoW(menu, static_cast<UINT>(items.size()), FALSE, &info);
        }
    }
    return menu;
}

} // namespace

CMFCRibbonButton::CMFCRibbonButton(UINT nID, LPCWSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                   BOOL bAlwaysShowDescription)
    : m_nSmallImageIndex(nSmallImageIndex), m_nLargeImageIndex(nLargeImageIndex),
      m_bAlwaysShowDescription(bAlwaysShowDescription) {
    // The id is a member of the base class, so it can't stand in the initializer list.
    m_nID = nID;
    // During construction this call reaches at most this class's SetText; an override in a derived
    // class does not run yet.
    SetText(lpszText);
}

// With bAutoDestroyIcon the button takes over both icons and destroys them in its destructor;
// without it the caller keeps them and must let them outlive the button. The last argument is
// ignored.
CMFCRibbonButton::CMFCRibbonButton(UINT nID, LPCWSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription,
                                   HICON hIconSmall, BOOL bAutoDestroyIcon, BOOL)
    : m_hIcon(hIcon), m_hIconSmall(hIconSmall), m_bAutoDestroyIcon(bAutoDestroyIcon),
      m_bAlwaysShowDescription(bAlwaysShowDescription) {
    m_nID = nID;
    SetText(lpszText);
}

// The menu is destroyed in every case, since SetMenu hands it over, but the icons only when the
// button was told to own them.
CMFCRibbonButton::~CMFCRibbonButton() {
    if (m_hMenu) DestroyMenu(m_hMenu);
    if (m_bAutoDestroyIcon) {
        if (m_hIcon) DestroyIcon(m_hIcon);
        if (m_hIconSmall) DestroyIcon(m_hIconSmall);
    }
}

void CMFCRibbonButton::SetImageIndex(int nIndex, BOOL bLargeImage) {
    (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex;
}

void CMFCRibbonButton::SetImageLists(std::shared_ptr<CImageList> small, std::shared_ptr<CImageList> large) {
    // The arguments are empty after the move, so the loop below passes on the members. The lists
    // are shared with the sub-buttons, not copied.
    m_smallImages = std::move(small);
    m_largeImages = std::move(large);
    for (auto& item : m_subItems)
        if (auto* button = dynamic_cast<CMFCRibbonButton*>(item.get())) button->SetImageLists(m_smallImages, m_largeImages);
}

void CMFCRibbonButton::SetParentCategory(CMFCRibbonCategory* pCategory) {
    CMFCRibbonBaseElement::SetParentCategory(pCategory);
    // Leaving a category with null keeps the image lists, so the button can still draw its images.
    if (pCategory) SetImageLists(pCategory->GetSmallImages(), pCategory->GetLargeImages());
    for (auto& item : m_subItems) item->SetParentCategory(pCategory);
}

void CMFCRibbonButton::SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) {
    CMFCRibbonBaseElement::SetParentRibbonBar(pRibbonBar);
    for (auto& item : m_subItems) item->SetParentRibbonBar(pRibbonBar);
}

// A size of 0 by 0 means that the button has no image of this type, and the layout code tests for
// cx == 0 to let the text take its place. An icon goes before an image index. An index whose list
// is missing still gets the nominal size, so room is kept for it.
SIZE CMFCRibbonButton::GetImageSize(RibbonImageType type) const {
    const bool large = type == RibbonImageLarge;
    const int index = large ? m_nLargeImageIndex : m_nSmallImageIndex;
    const HICON icon = large ? m_hIcon : (m_hIconSmall ? m_hIconSmall : nullptr);
    if (icon) return large ? SIZE{kLargeImage, kLargeImage} : SIZE{kSmallImage, kSmallImage};
    if (index < 0) return SIZE{0, 0};
    const auto& list = large ? m_largeImages : m_smallImages;
    int cx = 0, cy = 0;
    if (list && list->GetSafeHandle() && ImageList_GetIconSize(list->GetSafeHandle(), &cx, &cy)) return SIZE{cx, cy};
    return large ? SIZE{kLargeImage, kLargeImage} : SIZE{kSmallImage, kSmallImage};
}

RECT CMFCRibbonButton::ImageRect(RibbonImageType type) const {
    const SIZE size = GetImageSize(type);
    if (type == RibbonImageLarge) {
        const int cx = (m_rect.left + m_rect.right) / 2;
        // The right edge is the left edge plus the width, which keeps odd sizes whole: an image 15
        // wide around x = 100 spans 93 to 108.
        return RECT{cx - size.cx / 2, m_rect.top + 3, cx - size.cx / 2 + size.cx, m_rect.top + 3 + size.cy};
    }
    const int cy = (m_rect.top + m_rect.bottom) / 2;
    // The 3 pixels match the margin in the size methods. A compact button with a menu and a 16
    // pixel image is 34 wide; placed at 100 to 134, the centring below gives (234 - 12) / 2 - 8 =
    // 103, the same 3 pixels from the edge.
    int left = m_rect.left + 3;
    // Image-only buttons (quick access, tab elements, compact) centre the image.
    if (m_bQuickAccessMode || m_bCompactMode || m_strText.empty())
        left = (m_rect.left + m_rect.right - (HasMenu() && !m_bQuickAccessMode ? kArrowWidth : 0)) / 2 - size.cx / 2;
    return RECT{left, cy - size.cy / 2, left + size.cx, cy - size.cy / 2 + size.cy};
}

void CMFCRibbonButton::DrawImage(CDC* pDC, RibbonImageType type, RECT rectImage) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    const bool large = type == RibbonImageLarge;
    const HICON icon = large ? m_hIcon : m_hIconSmall;
    // The icon is stretched to the rectangle and wins over the image list.
    if (icon) {
        DrawIconEx(hdc, rectImage.left, rectImage.top, icon, rectImage.right - rectImage.left,
                   rectImage.bottom - rectImage.top, 0, nullptr, DI_NORMAL);
        return;
    }
    const int index = large ? m_nLargeImageIndex : m_nSmallImageIndex;
    const auto& list = large ? m_largeImages : m_smallImages;
    // An index past the end of the list draws nothing, though GetImageSize has kept room for it.
    if (index < 0 || !list || !list->GetSafeHandle() || index >= list->GetImageCount()) return;
    ImageList_Draw(list->GetSafeHandle(), index, hdc, rectImage.left, rectImage.top, ILD_TRANSPARENT);
}

BOOL CMFCRibbonButton::IsLarge() const {
    // These modes win even over m_bAlwaysLarge, so a large button turns small in the quick-access
    // toolbar, in compact mode and in the main panel.
    if (m_bQuickAccessMode || m_bCompactMode || m_bMainPanelMode) return FALSE;
    return m_bAlwaysLarge || m_nLargeImageIndex >= 0 || m_hIcon != nullptr;
}

SIZE CMFCRibbonButton::GetRegularSize(CDC* pDC) {
    OnCalcTextSize(pDC);
    const int arrow = HasMenu() ? kArrowWidth : 0;
    if (m_bQuickAccessMode) {
        // Without a small image the text stands for the button.
        const int face = GetImageSize(RibbonImageSmall).cx > 0 || m_strText.empty() ? kRowHeight
                                                                                   : m_sizeTextRight.cx + 10;
        // A button with no small image, a text 30 wide and a menu gets 40 for its face and 12 for
        // the arrow, 52 in all.
        return SIZE{face + (HasMenu() ? kArrowWidth : 0), kRowHeight};
    }
    // The first three terms are the offset at which OnDraw starts the text, so the two must change
    // together.
    if (m_bMainPanelMode) return SIZE{8 + kLargeImage + 8 + m_sizeTextRight.cx + 16 + arrow, kLargeImage + 8};
    if (IsLarge()) {
        const SIZE image = GetImageSize(RibbonImageLarge);
        // The wider of image and text decides. The image counts as at least kLargeImage, so a
        // button with a small picture or none does not become narrower than its neighbours with
        // short texts.
        const int width = std::max<int>(std::max<int>(image.cx, kLargeImage) + 12, m_sizeTextRight.cx + arrow + 10);
        return SIZE{width, kLargeHeight};
    }
    const SIZE image = GetImageSize(RibbonImageSmall);
    // An image 16 wide, a text of 40 and a menu give 3 + 20 + 40 + 6 + 12 = 81. Without an image
    // its 4 pixel gap is dropped too.
    int width = 3 + (image.cx > 0 ? image.cx + 4 : 0) + m_sizeTextRight.cx + 6 + arrow;
    if (m_strText.empty()) width = 3 + std::max<int>(image.cx, kSmallImage) + 3 + arrow;
    // A button is at least as wide as it is tall, even with a very short text.
    return SIZE{std::max(width, static_cast<int>(kRowHeight)), kRowHeight};
}

SIZE CMFCRibbonButton::GetCompactSize(CDC* pDC) {
    OnCalcTextSize(pDC);
    const SIZE image = GetImageSize(RibbonImageSmall);
    // Without a small image the text has to stay: nothing else tells the buttons apart.
    if (image.cx == 0) return GetRegularSize(pDC);
    return SIZE{3 + image.cx + 3 + (HasMenu() ? kArrowWidth : 0), kRowHeight};
}

// The part of the button where a press opens the menu. Without a menu it is empty, and without a
// split it is the whole button. A large split button gives the area below its image, a small one
// its last 12 pixels: with a right edge of 134 the menu part starts at 122.
RECT CMFCRibbonButton::GetMenuRect() const {
    if (!HasMenu()) return RECT{0, 0, 0, 0};
    if (!IsSplit()) return m_rect;
    RECT menu = m_rect;
    if (IsLarge() && !m_bQuickAccessMode)
        menu.top = m_rect.top + 3 + GetImageSize(RibbonImageLarge).cy + 2;
    else
        menu.left = m_rect.right - kArrowWidth;
    return menu;
}

void CMFCRibbonButton::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc() || !m_bIsVisible) return;
    HDC hdc = pDC->GetSafeHdc();
    const BOOL disabled = IsDisabled();
    // An open menu shows the pressed face too, even when m_bIsPressed is not set, as when the menu
    // was opened by a key tip.
    RibbonFlatLook::ElementFace(hdc, m_rect, m_bIsHighlighted && !disabled, m_bIsPressed || m_bIsDroppedDown,
                                IsChecked());
    // The dividing line follows the edge of GetMenuRect, so it shows just where a press changes
    // from command to menu.
    if (IsSplit() && (m_bIsHighlighted || m_bIsDroppedDown)) {
        const RECT menu = GetMenuRect();
        if (IsLarge())
            RibbonFlatLook::Line(hdc, m_rect.left + 1, menu.top, m_rect.right - 1, menu.top, RibbonFlatLook::kBorder);
        else
            RibbonFlatLook::Line(hdc, menu.left, m_rect.top + 1, menu.left, m_rect.bottom - 1, RibbonFlatLook::kBorder);
    }
    const COLORREF textColor = disabled ? RibbonFlatLook::kDisabledText : RibbonFlatLook::kText;
    const int arrow = HasMenu() ? kArrowWidth : 0;
    if (IsLarge()) {
        const RECT image = ImageRect(RibbonImageLarge);
        DrawImage(pDC, RibbonImageLarge, image);
        // The text is placed by kLargeImage and not by the real image height, so large buttons
        // with the same top have their labels on one line whatever their images measure.
        RECT text{m_rect.left + 2, image.top + kLargeImage + 2, m_rect.right - 2, image.top + kLargeImage + 20};
        RibbonFlatLook::Text(hdc, m_strText, text, textColor, DT_SINGLELINE | DT_CENTER | DT_TOP);
        if (arrow) {
            RECT arrowRect{m_rect.left, text.bottom, m_rect.right, m_rect.bottom - 2};
            RibbonFlatLook::DropArrow(hdc, arrowRect, textColor);
        }
        return;
    }
    if (m_bMainPanelMode) {
        const SIZE size = GetImageSize(RibbonImageLarge);
        const int cy = (m_rect.top + m_rect.bottom) / 2;
        DrawImage(pDC, RibbonImageLarge, RECT{m_rect.left + 8, cy - size.cy / 2, m_rect.left + 8 + size.cx, cy - size.cy / 2 + size.cy});
        // The text starts at a fixed offset even when there is no image, which keeps the labels of
        // a column aligned.
        RECT text{m_rect.left + 16 + kLargeImage, m_rect.top, m_rect.right - arrow, m_rect.bottom};
        RibbonFlatLook::Text(hdc, m_strText, text, textColor, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        if (arrow) RibbonFlatLook::DropArrow(hdc, RECT{m_rect.right - kArrowWidth, m_rect.top, m_rect.right, m_rect.bottom}, textColor);
        return;
    }
    const RECT image = ImageRect(RibbonImageSmall);
    DrawImage(pDC, RibbonImageSmall, image);
    const bool imageOnly = m_bQuickAccessMode || m_bCompactMode;
    // An image-only button without a small image still shows its text, as GetRegularSize and
    // GetCompactSize allow for.
    if (!imageOnly || GetImageSize(RibbonImageSmall).cx == 0) {
        RECT text = m_rect;
        text.left = (GetImageSize(RibbonImageSmall).cx > 0 ? image.right + 4 : m_rect.left + 5);
        text.right -= arrow;
        RibbonFlatLook::Text(hdc, m_strText, text, textColor, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    if (arrow) {
        RECT arrowRect{m_rect.right - kArrowWidth, m_rect.top, m_rect.right, m_rect.bottom};
        RibbonFlatLook::DropArrow(hdc, arrowRect, textColor);
    }
}

void CMFCRibbonButton::OnLButtonDown(CPoint point) {
    if (IsDisabled()) return;
    // Set anew by each press on an enabled button, so a value left over from a release that never
    // arrived does not affect the next press.
    m_bMenuPressed = HasMenu() && ContainsButton(GetMenuRect(), point);
    if (m_bMenuPressed) {
        // The button looks pressed while its pop-up is open; a pop-up of a derived button
        // that stays open after this call clears the state itself when it closes.
        m_bIsPressed = TRUE;
        Redraw();
        // The default version returns only after the menu has closed and has cleared the pressed
        // state by then.
        OnShowPopupMenu();
        return;
    }
    CMFCRibbonBaseElement::OnLButtonDown(point);
}

void CMFCRibbonButton::OnLButtonUp(CPoint point) {
    // The release that ends a press on the menu part is used up here; passed on to the base, it
    // could run the command as well.
    if (m_bMenuPressed) {
        m_bMenuPressed = FALSE;
        return;
    }
    CMFCRibbonBaseElement::OnLButtonUp(point);
}

// Shows the menu and waits until it closes. With sub-items the choice comes back as a return value
// and is clicked here; with a plain HMENU the system delivers it to the frame and chosen stays
// null.
void CMFCRibbonButton::OnShowPopupMenu() {
    HWND wnd = GetParentWnd();
    if (!wnd || !HasMenu()) return;
    POINT pt{m_rect.left, m_rect.bottom};
    ::ClientToScreen(wnd, &pt);
    m_bIsDroppedDown = TRUE;
    // Redraw only marks the area as invalid. The UpdateWindow call below paints it before the menu
    // starts its own message loop, so the button looks open from the start.
    Redraw();
    ::UpdateWindow(wnd);
    CMFCRibbonBaseElement* chosen = nullptr;
    if (!m_subItems.empty()) {
        std::vector<CMFCRibbonBaseElement*> items;
        // The list holds plain pointers to the sub-items, which have to stay in place until the
        // choice has been read from it.
        HMENU menu = BuildMenu(m_subItems, FrameOf(GetCommandTarget()), items);
        const UINT flags = TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | (m_bRightAlignMenu ? TPM_RIGHTALIGN : 0);
        if (m_bRightAlignMenu) {
            // A right-aligned menu hangs from the button's bottom right corner, so the point is
            // taken anew in client coordinates and converted again.
            pt.x = m_rect.right;
            pt.y = m_rect.bottom;
            ::ClientToScreen(wnd, &pt);
        }
        const UINT command = static_cast<UINT>(TrackPopupMenu(menu, flags, pt.x, pt.y, 0, wnd, nullptr));
        DestroyMenu(menu);
        // TPM_RETURNCMD makes the call return the id, and 0 means the menu was dismissed. Id 3
        // stands for items[2].
        if (command > 0 && command <= items.size()) chosen = items[command - 1];
    } else {
        HMENU menu = m_hMenu;
        // When the first entry of the menu opens a sub-menu, as in a menu bar loaded from a
        // resource, that sub-menu is shown instead of the outer menu.
        if (HMENU sub = GetSubMenu(m_hMenu, 0)) menu = sub;
        // The chosen command goes to the frame as WM_COMMAND.
        HWND owner = GetCommandTarget();
        TrackPopupMenu(menu, TPM_TOPALIGN | TPM_LEFTBUTTON, pt.x, pt.y, 0, owner ? owner : wnd, nullptr);
    }
    m_bIsDroppedDown = FALSE;
    m_bIsPressed = FALSE;
    Redraw();
    // Comes last, once the button is back in its resting state, and nothing of the button is used
    // after it. A sub-item has no place on the window, so it gets the point 0, 0, which the base's
    // OnClick ignores.
    if (chosen && !chosen->IsDisabled()) chosen->OnClick(CPoint(0, 0));
}

// Takes ownership of the element at once and links it to this button, its bar and its category
// before storing it. With three items, index 1 inserts before the second, while -1 or 3 appends. A
// null element is ignored.
void CMFCRibbonButton::AddSubItem(CMFCRibbonBaseElement* pSubItem, int nIndex) {
    if (!pSubItem) return;
    std::unique_ptr<CMFCRibbonBaseElement> owned(pSubItem);
    owned->SetParentElement(this);
    owned->SetParentRibbonBar(m_pRibbonBar);
    // This also gives a sub-button the category's image lists, so the step below is needed only
    // when there is no category.
    owned->SetParentCategory(m_pParentCategory);
    if (auto* button = dynamic_cast<CMFCRibbonButton*>(owned.get()); button && !m_pParentCategory)
        button->SetImageLists(m_smallImages, m_largeImages);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_subItems.size()))
        m_subItems.push_back(std::move(owned));
    else
        m_subItems.insert(m_subItems.begin() + nIndex, std::move(owned));
}

BOOL CMFCRibbonButton::RemoveSubItem(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_subItems.size())) return FALSE;
    // Erasing deletes the element, so pointers to it from GetSubItem, FindByID or GetElements are
    // no longer valid.
    m_subItems.erase(m_subItems.begin() + nIndex);
    return TRUE;
}

void CMFCRibbonButton::RemoveAllSubItems() {
    m_subItems.clear();
}

CMFCRibbonBaseElement* CMFCRibbonButton::GetSubItem(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_subItems.size())) return nullptr;
    return m_subItems[static_cast<size_t>(nIndex)].get();
}

// The button takes over hMenu and destroys the one it held before. Setting the same handle again
// only changes the two flags, and null takes the menu away.
void CMFCRibbonButton::SetMenu(HMENU hMenu, BOOL bIsDefaultCommand, BOOL bRightAlign) {
    if (m_hMenu && m_hMenu != hMenu) DestroyMenu(m_hMenu);
    m_hMenu = hMenu;
    m_bIsDefaultCommand = bIsDefaultCommand;
    m_bRightAlignMenu = bRightAlign;
}

// The button itself is checked first, then its sub-items in order and in depth, so when an id
// occurs twice the first one in that order is returned.
CMFCRibbonBaseElement* CMFCRibbonButton::FindByID(UINT uiCmdID) {
    if (m_nID == uiCmdID) return this;
    for (auto& item : m_subItems)
        if (CMFCRibbonBaseElement* found = item->FindByID(uiCmdID)) return found;
    return nullptr;
}

// Lists the button before its sub-items, each of which adds its own in the same way.
void CMFCRibbonButton::GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) {
    arElements.push_back(this);
    for (auto& item : m_subItems) item->GetElements(arElements);
}

// The source must be another object, since the target's sub-items and menu are thrown away before
// the new ones are made. If the source is not a button, only the base settings are taken over.
void CMFCRibbonButton::CopyFrom(const CMFCRibbonBaseElement& src) {
    CMFCRibbonBaseElement::CopyFrom(src);
    const auto* button = dynamic_cast<const CMFCRibbonButton*>(&src);
    if (!button) return;
    m_nSmallImageIndex = button->m_nSmallImageIndex;
    m_nLargeImageIndex = button->m_nLargeImageIndex;
    // Icons are not shared: the source may destroy its own.
    m_bAlwaysLarge = button->m_bAlwaysLarge;
    m_bAlwaysShowDescription = button->m_bAlwaysShowDescription;
    // The lists have to be in place before the sub-items are added, because AddSubItem hands them
    // to sub-buttons when the copy has no category.
    m_smallImages = button->m_smallImages;
    m_largeImages = button->m_largeImages;
    m_bIsDefaultCommand = button->m_bIsDefaultCommand;
    m_bRightAlignMenu = button->m_bRightAlignMenu;
    m_subItems.clear();
    // Each sub-item is copied by its own runtime class, nested ones included; one whose class
    // can't be created is left out. AddSubItem links the copies to this button, not to the source.
    for (const auto& item : button->m_subItems)
        if (auto copy = item->CreateCopy()) AddSubItem(copy.release());
    if (m_hMenu) DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    if (button->m_hMenu) {
        // The copy gets a menu of the same items (the source keeps its own).
        m_hMenu = CreatePopupMenu();
        HMENU source = button->m_hMenu;
        const int count = GetMenuItemCount(source);
        for (int i = 0; i < count; ++i) {
            // A separator has no string, so the text stays empty, and that is how it is recognised
            // below. Longer texts are cut to 255 characters plus the terminating null.
            wchar_t text[256] = L"";
            GetMenuStringW(source, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
            const UINT id = GetMenuItemID(source, i);
            AppendMenuW(m_hMenu, text[0] ? MF_STRING : MF_SEPARATOR, id == static_cast<UINT>(-1) ? 0 : id, text);
        }
    }
}
