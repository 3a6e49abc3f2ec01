#include "tolvek/ui/control/buffered_paint.h"

namespace ui {

void PaintBuffered(HWND window, const std::function<void(HDC dc, int width, int height)>& paint) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(window, &ps);
    if (dc == nullptr) {
        EndPaint(window, &ps);
        return;
    }
    RECT client{};
    GetClientRect(window, &client);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = memory != nullptr ? CreateCompatibleBitmap(dc, client.right, client.bottom) : nullptr;
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        paint(memory, client.right, client.bottom);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(bitmap);
    } else {
        paint(dc, client.right, client.bottom); // no memory for the bitmap: straight on
    }
    if (memory != nullptr) DeleteDC(memory);
    EndPaint(window, &ps);
}

} // namespace ui
