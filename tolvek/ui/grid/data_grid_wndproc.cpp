// ui::DataGridView: the window messages. Painting is double-buffered and the background
// erase is swallowed, so scrolling and editing do not flicker. Messages that are not answered
// here go on to the window's next procedure.
#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

LRESULT DataGridView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        UpdateScrollBars();
        break;
    case WM_KILLFOCUS:
        if (textBoxView_ != nullptr) textBoxView_->Commit();
        EndEdit(true);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(hwnd_, &ps);
        if (dc != nullptr) {
            RECT client{};
            GetClientRect(hwnd_, &client);
            const int width = client.right - client.left;
            const int height = client.bottom - client.top;
            HDC memory = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
            if (memory != nullptr && bitmap != nullptr) {
                HGDIOBJ old = SelectObject(memory, bitmap);
                Paint(memory);
                BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
                SelectObject(memory, old);
            }
            if (bitmap != nullptr) DeleteObject(bitmap);
            if (memory != nullptr) DeleteDC(memory);
        }
        EndPaint(hwnd_, &ps);
        break;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        UpdateCursor(HIWORD(lParam));
        return 0;
    case WM_GETDLGCODE:
        if (lParam != 0) return DLGC_WANTALLKEYS;
        break;
    case WM_KEYDOWN:
        if (OnNavigateKey(static_cast<int>(wParam))) return 0;
        break;
    case WM_CHAR:
    case WM_IME_CHAR:
        if (OnChar(static_cast<int>(wParam))) return 0;
        break;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

void DataGridView::OnSize(int, int) {
    UpdateScrollBars();
}

} // namespace ui
