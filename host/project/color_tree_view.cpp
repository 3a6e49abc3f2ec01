/*
 * Paints the tree off screen, redraws the labels that have a colour of their own on top, and
 * copies the result to the window in one step. The control's default painting runs first into a
 * memory DC, then the visible items are walked and the callback is asked about each. Without a
 * usable surface the default painting goes straight to the screen.
 */
#include "host/project/color_tree_view.h"

#include <string>

#include "platform/windows.h"

BEGIN_MESSAGE_MAP(ColorTreeView, CTreeCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COLORREF ColorTreeView::ItemColour(HTREEITEM item) {
    // An empty std::function would throw when called, hence the test.
    return colourCallback_ ? colourCallback_(this, item) : kNormalColour;
}

void ColorTreeView::OnPaint() {
    PAINTSTRUCT ps{};
    HDC screen = ::BeginPaint(m_hWnd, &ps);
    if (!screen) {
        ::EndPaint(m_hWnd, &ps);
        return;
    }
    RECT client{};
    GetClientRect(&client);
    RECT clip{};
    ::GetClipBox(screen, &clip);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    HDC memory = width > 0 && height > 0 ? ::CreateCompatibleDC(screen) : nullptr;
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // it would lose the colours.
    HBITMAP bitmap = memory ? ::CreateCompatibleBitmap(screen, width, height) : nullptr;
    if (!memory || !bitmap) {
        // No off-screen surface: the tree paints itself, without the colours.
        if (bitmap) ::DeleteObject(bitmap);
        if (memory) ::DeleteDC(memory);
        DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(screen), 0);
        ::EndPaint(m_hWnd, &ps);
        return;
    }
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    ::IntersectClipRect(memory, clip.left, clip.top, clip.right, clip.bottom);
    // The tree control draws into a DC passed in wParam instead of calling BeginPaint itself.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);

    // The coloured texts are drawn with a font of their own, so that the tree's font stays
    // the tree's to free.
    HFONT font = nullptr;
    if (auto treeFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))) {
        LOGFONTW log{};
        if (::GetObjectW(treeFont, sizeof(log), &log) == sizeof(log)) font = ::CreateFontIndirectW(&log);
    }
    HGDIOBJ oldFont = font ? ::SelectObject(memory, font) : nullptr;
    ::SetBkColor(memory, ::GetSysColor(COLOR_WINDOW));
    ::SetBkMode(memory, TRANSPARENT);
    HTREEITEM item = GetFirstVisibleItem();
    // The visible count covers only fully visible items; one more takes in a row cut off at the
    // bottom.
    const UINT shown = GetVisibleCount() + 1;
    for (UINT i = 0; item && i < shown; ++i, item = GetNextVisibleItem(item)) {
        const COLORREF colour = ItemColour(item);
        if (colour == kNormalColour) continue;
        RECT text{};
        // TRUE asks for the rectangle of the text alone, without indent and icon.
        if (!GetItemRect(item, &text, TRUE)) continue;
        const std::wstring label = GetItemText(item);
        ::SetTextColor(memory, colour);
        ::TextOutW(memory, text.left + 2, text.top + 1, label.c_str(), static_cast<int>(label.size()));
    }
    // A font still selected into a DC must not be deleted, so the old one goes back first.
    if (oldFont) ::SelectObject(memory, oldFont);
    if (font) ::DeleteObject(font);

    ::BitBlt(screen, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, memory, clip.left,
             clip.top, SRCCOPY);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &ps);
}
