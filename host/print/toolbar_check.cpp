/*
 * Implements a toolbar button that shows a check box with a text beside it and flips its state on
 * a click. The state lives in checked: OnClick changes it and invalidates the button, OnDraw picks
 * the picture from it, and CopyFrom carries it into copies. OnCalculateSize and OnDraw belong
 * together, as the room added by the first holds the box drawn by the second.
 */
#include "host/print/toolbar_check.h"

#include "platform/afx/tool_bar.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

namespace host::print {
namespace {

// The two box pictures, scaled to twice the box's width by its height once for the program.
HBITMAP BoxPictures() {
    // The load runs on the first call only, and its result is kept even when it is null, so a
    // resource handle set later has no effect. The bitmap is shared by all buttons and must not be
    // deleted by a caller.
    static HBITMAP pictures = [] {
        HINSTANCE instance = AfxGetResourceHandle();
        return instance ? static_cast<HBITMAP>(::LoadImageW(instance, MAKEINTRESOURCEW(ToolBar_Check::kBitmapId),
                                                            IMAGE_BITMAP, 2 * ToolBar_Check::kBoxSize,
                                                            ToolBar_Check::kBoxSize, 0))
                        : nullptr;
    }();
    return pictures;
}

} // namespace

IMPLEMENT_DYNCREATE(ToolBar_Check, CMFCToolBarButton)

ToolBar_Check::ToolBar_Check(const wchar_t* text, bool initiallyChecked, UINT commandId)
    : CMFCToolBarButton(commandId, -1, text), checked(initiallyChecked ? 1 : 0) {
    m_bImage = FALSE;
    m_bText = TRUE;
}

void ToolBar_Check::CopyFrom(const CMFCToolBarButton& src) {
    CMFCToolBarButton::CopyFrom(src);
    // A source of another button type has no state to give, so checked then stays as it was.
    if (const auto* check = dynamic_cast<const ToolBar_Check*>(&src)) checked = check->checked;
}

SIZE ToolBar_Check::OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) {
    SIZE size = CMFCToolBarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    // The button's height is added to its width, which makes a square of room for the box.
    size.cx += size.cy;
    return size;
}

void ToolBar_Check::OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                           BOOL) {
    if (!pDC) return;
    HDC dc = *pDC;
    FillInterior(pDC, rect, bHighlight);
    const int boxLeft = rect.left + 4;
    const int boxTop = rect.top + (rect.bottom - rect.top - kBoxSize) / 2;
    if (HBITMAP pictures = BoxPictures()) {
        // The unchecked picture is the left half and the checked one starts at kBoxSize. The old
        // bitmap goes back before the memory DC is deleted, so the shared one is no longer
        // selected.
        HDC memory = ::CreateCompatibleDC(dc);
        HGDIOBJ old = ::SelectObject(memory, pictures);
        ::BitBlt(dc, boxLeft, boxTop, kBoxSize, kBoxSize, memory, checked ? kBoxSize : 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    } else {
        // Without the resource (a test program) the box is a plain frame with a cross.
        RECT box{boxLeft, boxTop, boxLeft + kBoxSize, boxTop + kBoxSize};
        ::FrameRect(dc, &box, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        if (checked) {
            ::MoveToEx(dc, box.left + 3, box.top + 8, nullptr);
            ::LineTo(dc, box.left + 7, box.bottom - 4);
            ::LineTo(dc, box.right - 3, box.top + 3);
        }
    }
    if (m_strText.empty()) return;
    RECT text{boxLeft + kBoxSize + 4, rect.top, rect.right, rect.bottom};
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawTextW(dc, m_strText.c_str(), static_cast<int>(m_strText.size()), &text,
                DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
}

BOOL ToolBar_Check::OnClick(CWnd* pWnd, BOOL) {
    checked = checked ? 0 : 1;
    // With no toolbar found only the redraw is skipped; the state has already changed.
    if (auto* bar = dynamic_cast<CMFCToolBar*>(pWnd ? pWnd : GetParentWnd())) {
        for (int i = 0; i < bar->GetCount(); ++i)
            if (bar->GetButton(i) == this) bar->InvalidateButton(i);
    }
    // TRUE tells the toolbar that the click is dealt with, so a button with a real command id
    // returns FALSE to have its command sent.
    return m_nID == static_cast<UINT>(-1);
}

} // namespace host::print
