/*
 * Measures and paints a plain toolbar item from its own fields and leaves clicks and control
 * notifications unhandled. OnCalculateSize answers the room that the picture, the caption or the
 * separator needs, and OnDraw later paints into a rectangle it is given, with FillInterior laying
 * the face first so that picture and text land on top of it. Both go by IsDrawImage and
 * IsDrawText, so an item that shows a picture is also measured with one.
 */
#include "platform/afx/tool_bar_button.h"

#include <algorithm>

#include "platform/afx/tool_bar_images.h"
#include "platform/windows.h"

namespace {
constexpr int kSeparatorWidth = 8;
constexpr int kTextMargin = 6; // room left and right of a caption
constexpr COLORREF kHotFace = RGB(229, 241, 251);
constexpr COLORREF kHotEdge = RGB(0, 120, 215);
constexpr COLORREF kPressedFace = RGB(204, 228, 247);

// The brush is made for this one call and has to be deleted, or each repaint would use up a GDI
// handle.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}
} // namespace

IMPLEMENT_DYNCREATE(CMFCToolBarButton, CObject)

CMFCToolBarButton::CMFCToolBarButton(UINT uiID, int iImage, LPCWSTR lpszText, BOOL bUserButton, BOOL bLocked)
    : m_nID(uiID), m_strText(lpszText ? lpszText : L""), m_bUserButton(bUserButton), m_bLocked(bLocked),
      m_iImage(iImage) {}

// The place and the parent window are not copied: they belong to the source's position in its own
// toolbar, and the copy gets its own when it is placed.
void CMFCToolBarButton::CopyFrom(const CMFCToolBarButton& src) {
    m_nID = src.m_nID;
    m_nStyle = src.m_nStyle;
    m_strText = src.m_strText;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bUserButton = src.m_bUserButton;
    m_bLocked = src.m_bLocked;
    m_iImage = src.m_iImage;
    m_bVisible = src.m_bVisible;
}

// The first matching state wins: disabled paints no face at all, pressed comes before hot, and hot
// before checked. A checked button under the mouse therefore shows the hot face until the mouse
// leaves it.
void CMFCToolBarButton::FillInterior(CDC* pDC, const RECT& rect, BOOL bHighlight) const {
    if (!pDC) return;
    if (m_nStyle & TBBS_DISABLED) return;
    if (m_nStyle & TBBS_PRESSED) {
        Fill(*pDC, rect, kPressedFace);
        Frame(*pDC, rect, kHotEdge);
    } else if (bHighlight) {
        Fill(*pDC, rect, kHotFace);
        Frame(*pDC, rect, kHotEdge);
    } else if (m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) {
        Fill(*pDC, rect, kPressedFace);
        Frame(*pDC, rect, kHotEdge);
    }
}

void CMFCToolBarButton::OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz, BOOL,
                               BOOL bHighlight, BOOL, BOOL bGrayDisabledButtons) {
    if (!pDC) return;
    HDC dc = *pDC;
    if (m_nStyle & TBBS_SEPARATOR) {
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        HGDIOBJ old = SelectObject(dc, pen);
        if (bHorz) {
            // The line runs down the middle: a separator from 100 to 108 gets it at x = 104.
            const int x = (rect.left + rect.right) / 2;
            MoveToEx(dc, x, rect.top + 3, nullptr);
            LineTo(dc, x, rect.bottom - 3);
        } else {
            const int y = (rect.top + rect.bottom) / 2;
            MoveToEx(dc, rect.left + 3, y, nullptr);
            LineTo(dc, rect.right - 3, y);
        }
        // A pen still selected into a device context cannot be deleted, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(pen);
        return;
    }
    FillInterior(pDC, rect, bHighlight);
    const BOOL disabled = (m_nStyle & TBBS_DISABLED) != 0;
    int textLeft = rect.left + kTextMargin;
    if (IsDrawImage() && pImages && m_iImage < pImages->GetCount()) {
        const SIZE image = pImages->GetImageSize();
        // With a caption the picture keeps to the left edge; alone it is centred, so a 16 pixel
        // picture in a 23 pixel button starts 3 pixels in.
        const int x = IsDrawText() ? rect.left + 4 : rect.left + (rect.right - rect.left - image.cx) / 2;
        const int y = rect.top + (rect.bottom - rect.top - image.cy) / 2;
        pImages->Draw(pDC, x, y, m_iImage, disabled && bGrayDisabledButtons);
        textLeft = x + image.cx + 4;
    }
    if (IsDrawText() && !m_strText.empty()) {
        RECT text{textLeft, rect.top, rect.right - kTextMargin / 2, rect.bottom};
        // Without a picture the caption is centred over the whole button, so the margins do not
        // apply.
        if (!IsDrawImage()) text = RECT{rect.left, rect.top, rect.right, rect.bottom};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        DrawTextW(dc, m_strText.c_str(), static_cast<int>(m_strText.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | (IsDrawImage() ? DT_LEFT : DT_CENTER) | DT_NOPREFIX);
    }
}

// Picture and caption widths add up: with a default of 23 x 22, a caption 40 wide and 16 high
// gives 23 + 40 + 12 = 75 by 22.
SIZE CMFCToolBarButton::OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) {
    if (m_nStyle & TBBS_SEPARATOR) return bHorz ? SIZE{kSeparatorWidth, sizeDefault.cy} : SIZE{sizeDefault.cx, kSeparatorWidth};
    SIZE size = IsDrawImage() ? sizeDefault : SIZE{0, sizeDefault.cy};
    if (IsDrawText() && !m_strText.empty() && pDC) {
        SIZE text{};
        GetTextExtentPoint32W(*pDC, m_strText.c_str(), static_cast<int>(m_strText.size()), &text);
        size.cx += text.cx + 2 * kTextMargin;
        size.cy = std::max<LONG>(size.cy, text.cy + 6);
    }
    // An item with neither picture nor measured caption would be zero wide, so it takes the
    // default width.
    if (size.cx == 0) size.cx = sizeDefault.cx;
    return size;
}

BOOL CMFCToolBarButton::OnClick(CWnd*, BOOL) {
    return FALSE;
}

BOOL CMFCToolBarButton::NotifyCommand(int) {
    return FALSE;
}

void CMFCToolBarButton::OnChangeParentWnd(CWnd* pWndParent) {
    m_pWndParent = pWndParent;
}
