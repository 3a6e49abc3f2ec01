// CMFCRibbonComboBox: its items, the box drawn flat, and the list it opens.
#include "platform/afx/ribbon_combo_box.h"

#include <algorithm>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_combo_drop_list.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/windows.h"

namespace {
// Keeps a list of strings with one selected index, draws the label, box and arrow, and opens a
// separate drop-down list window. GetRegularSize stores the label width and box height that
// GetDropDownRect uses for drawing, clicking and placing the list, so measuring has to come first.
// A non-null m_pDropList means the list is open; both sides hold a link to the other, so closing
// and destruction must undo it in order.
constexpr int kComboPadX = 3;     // room left of the label and inside the box
constexpr int kComboPadY = 3;     // room above and below
constexpr int kLabelGap = 5; // between the label and the box

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
} // namespace

IMPLEMENT_DYNCREATE(CMFCRibbonComboBox, CMFCRibbonBaseElement)

CMFCRibbonComboBox::CMFCRibbonComboBox(UINT nID, BOOL bHasEditBox, int nWidth, LPCWSTR lpszLabel, int nImage)
    : m_bHasEditBox(bHasEditBox), m_nWidth(nWidth < 0 ? kDefaultWidth : nWidth), m_nImage(nImage) {
    m_nID = nID;
    m_strText = lpszLabel ? lpszLabel : L"";
}

// The list is cut loose before it is closed, so that its closing cannot call back into a combo box
// that is being destroyed.
CMFCRibbonComboBox::~CMFCRibbonComboBox() {
    if (RibbonComboDropList* list = m_pDropList) {
        m_pDropList = nullptr;
        list->ForgetCombo();
        list->Close();
    }
}

INT_PTR CMFCRibbonComboBox::AddItem(LPCWSTR lpszItem) {
    m_items.emplace_back(lpszItem ? lpszItem : L"");
    return static_cast<INT_PTR>(m_items.size()) - 1;
}

// Returns null outside the range, including for the selection value -1. The pointer is into the
// stored string and does not outlive a change to the items.
LPCWSTR CMFCRibbonComboBox::GetItem(int iIndex) const {
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_items.size()) return nullptr;
    return m_items[static_cast<size_t>(iIndex)].c_str();
}

void CMFCRibbonComboBox::RemoveAllItems() {
    // The list goes first, so it is never open over items that have been cleared.
    CloseDropDownList();
    m_items.clear();
    m_iSelIndex = -1;
    Redraw();
}

// Changes the selection without running the command; -1 clears it. Choosing the current item
// succeeds without a redraw.
BOOL CMFCRibbonComboBox::SelectItem(int iIndex) {
    if (iIndex < -1 || iIndex >= static_cast<int>(m_items.size())) return FALSE;
    if (iIndex != m_iSelIndex) {
        m_iSelIndex = iIndex;
        Redraw();
    }
    return TRUE;
}

// The path for a choice made by the user: unlike SelectItem it sends the command, even when the
// chosen item was already selected.
void CMFCRibbonComboBox::OnSelectItem(int nItem) {
    if (!SelectItem(nItem)) return;
    NotifyCommand();
}

void CMFCRibbonComboBox::SetDropDownHeight(int nHeight) {
    m_nDropDownHeight = std::max(0, nHeight);
}

// Box and arrow in the coordinates of m_rect, clipped to its right edge. With a box height of 22
// in an element 60 high, the box starts (60 - 22) / 2 = 19 below the top.
RECT CMFCRibbonComboBox::GetDropDownRect() const {
    const int height = std::max<int>(0, m_rect.bottom - m_rect.top);
    RECT box = m_rect;
    box.left = std::min<LONG>(m_rect.right, m_rect.left + m_nLabelWidth);
    box.right = std::min<LONG>(m_rect.right, box.left + m_nWidth + kArrowWidth);
    // The box keeps a line's height, centred in whatever height the element was given.
    const int boxHeight = std::min(height, m_nBoxHeight);
    box.top = m_rect.top + (height - boxHeight) / 2;
    box.bottom = box.top + boxHeight;
    return box;
}

void CMFCRibbonComboBox::DropDownList() {
    // A list that is already open, an empty one and a disabled element all leave things as they
    // are.
    if (m_pDropList || m_items.empty() || IsDisabled()) return;
    HWND shownOn = GetParentWnd();
    if (!shownOn) return;
    RECT box = GetDropDownRect();
    ::MapWindowPoints(shownOn, nullptr, reinterpret_cast<POINT*>(&box), 2);
    // The frame owns the list, not a pop-up that shows the box (a collapsed panel), which
    // may close while the list is open.
    HWND frameSide = shownOn;
    if (CMFCRibbonBar* bar = GetParentRibbonBar(); bar && bar->GetSafeHwnd()) frameSide = bar->GetSafeHwnd();
    // The top-level window above the bar becomes the owner; the window showing the box is used
    // only if none is found.
    HWND owner = ::GetAncestor(frameSide, GA_ROOT);
    m_pDropList = RibbonComboDropList::Open(*this, box, m_nDropDownHeight, owner ? owner : shownOn);
    Redraw();
}

void CMFCRibbonComboBox::CloseDropDownList() {
    // A local copy is needed because Close clears the member while it runs.
    if (RibbonComboDropList* list = m_pDropList) {
        list->Close(); // clears m_pDropList as its window ends
        m_pDropList = nullptr;
        Redraw();
    }
}

// Also stores the label width and box height for later. A label 40 wide takes 3 + 40 + 5 = 48, and
// a line of 16 gives a box 22 high. Without a device context the line height is taken as 16 and
// the label gets no room.
SIZE CMFCRibbonComboBox::GetRegularSize(CDC* pDC) {
    int lineHeight = 16;
    m_nLabelWidth = 0;
    if (pDC && pDC->GetSafeHdc()) {
        TEXTMETRICW tm{};
        if (::GetTextMetricsW(pDC->GetSafeHdc(), &tm)) lineHeight = tm.tmHeight;
        SIZE extent{};
        if (!m_strText.empty() && ::GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strText.c_str(),
                                                          static_cast<int>(m_strText.size()), &extent))
            m_nLabelWidth = kComboPadX + extent.cx + kLabelGap;
    }
    m_nBoxHeight = lineHeight + 2 * kComboPadY;
    return SIZE{m_nLabelWidth + m_nWidth + kArrowWidth, m_nBoxHeight};
}

void CMFCRibbonComboBox::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    const bool disabled = IsDisabled();
    const COLORREF ink = disabled ? RibbonFlatLook::kDisabledText : RibbonFlatLook::kText;
    if (m_nLabelWidth > 0) {
        RECT label = m_rect;
        label.left += kComboPadX;
        label.right = std::min<LONG>(m_rect.right, m_rect.left + m_nLabelWidth);
        RibbonFlatLook::Text(hdc, m_strText, label, ink, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    const RECT box = GetDropDownRect();
    if (box.right <= box.left) return;
    RibbonFlatLook::Fill(hdc, box, RGB(255, 255, 255));
    RECT arrow = box;
    arrow.left = std::max<LONG>(box.left, box.right - kArrowWidth);
    const BOOL open = IsDroppedDown();
    // Only the arrow part gets the highlighted face; the rest of the box stays white and shows the
    // state by its frame colour.
    if (!disabled && (open || IsHighlighted())) RibbonFlatLook::ElementFace(hdc, arrow, TRUE, open, FALSE);
    RibbonFlatLook::DropArrow(hdc, arrow, ink);
    RibbonFlatLook::Frame(hdc, box, !disabled && (open || IsHighlighted()) ? RibbonFlatLook::kAccent : RibbonFlatLook::kBorder);
    // Without a selection GetItem returns null and the box stays empty.
    if (const LPCWSTR shown = GetItem(m_iSelIndex)) {
        RECT text = box;
        text.left += kComboPadX;
        text.right = arrow.left - 1;
        RibbonFlatLook::Text(hdc, shown, text, ink, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void CMFCRibbonComboBox::OnLButtonDown(CPoint point) {
    if (IsDisabled()) return;
    // With the list open, a press anywhere on the element closes it; otherwise only a press inside
    // the box opens it, and one on the label does nothing.
    if (m_pDropList) {
        CloseDropDownList();
        return;
    }
    const RECT box = GetDropDownRect();
    const POINT p = point;
    if (Contains(box, p)) DropDownList();
}

BOOL CMFCRibbonComboBox::OnKey(BOOL) {
    if (IsDisabled()) return FALSE;
    DropDownList();
    // The key counts as handled even when there are no items and no list opens.
    return TRUE;
}

void CMFCRibbonComboBox::CopyFrom(const CMFCRibbonBaseElement& src) {
    CMFCRibbonBaseElement::CopyFrom(src);
    const auto* combo = dynamic_cast<const CMFCRibbonComboBox*>(&src);
    // A source of another type contributes only the base part.
    if (!combo) return;
    // The open list and the measured label width and box height are not copied here, so the copy
    // needs its own GetRegularSize before its box is placed.
    m_items = combo->m_items;
    m_iSelIndex = combo->m_iSelIndex;
    m_bHasEditBox = combo->m_bHasEditBox;
    m_nWidth = combo->m_nWidth;
    m_nImage = combo->m_nImage;
    m_nDropDownHeight = combo->m_nDropDownHeight;
}
