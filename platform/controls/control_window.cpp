// What the record-keeping controls share besides their procedure: notices to a chosen window
// and the check-box state images.
#include "platform/controls/control_window.h"

namespace platform::controls {

// Sends WM_NOTIFY to a chosen window and builds the check-box state images by drawing glyphs into
// a strip that is cut into cells. The notice header is filled in even when the target is null or
// gone and 0 is returned.
LRESULT NotifyWindow(HWND target, HWND from, NMHDR& header, UINT code) {
    header.hwndFrom = from;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(from));
    header.code = code;
    if (!target || !IsWindow(target)) return 0;
    return SendMessageW(target, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

HIMAGELIST MakeCheckBoxImages(int blankImages) {
    constexpr int kCell = 16;
    constexpr COLORREF kKey = RGB(255, 0, 255);
    const int cells = blankImages + 2;
    HIMAGELIST list = ImageList_Create(kCell, kCell, ILC_COLOR32 | ILC_MASK, cells, 0);
    if (!list) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cells * kCell;
    // A negative height makes the bitmap top-down, with row 0 at the top.
    info.bmiHeader.biHeight = -kCell;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP strip = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (strip) {
        HGDIOBJ old = SelectObject(dc, strip);
        const RECT all{0, 0, cells * kCell, kCell};
        HBRUSH key = CreateSolidBrush(kKey);
        FillRect(dc, &all, key);
        DeleteObject(key);
        // (16 - 13) / 2 = 1; with one blank image the boxes start at x = 17 and x = 33 of a
        // 48-pixel strip.
        const int inset = (kCell - kCheckSize) / 2;
        DrawCheckBoxGlyph(dc, blankImages * kCell + inset, inset, BST_UNCHECKED, false, false);
        DrawCheckBoxGlyph(dc, (blankImages + 1) * kCell + inset, inset, BST_CHECKED, false, false);
        // The strip must leave the DC before the image list reads it. Pixels still in the key
        // colour become transparent, which also makes the blank cells empty.
        SelectObject(dc, old);
        ImageList_AddMasked(list, strip, kKey);
        DeleteObject(strip);
    }
    DeleteDC(dc);
    return list;
}

} // namespace platform::controls
