// sys::DataGridView: the subclass procedure of the grid's window. Everything is passed on to
// the window's own procedure afterwards, except painting, erasing, the cursor and the dialog
// code, which the grid answers itself.
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"

namespace sys {

namespace {

int XOf(LPARAM lParam) {
    return static_cast<short>(LOWORD(lParam));
}

int YOf(LPARAM lParam) {
    return static_cast<short>(HIWORD(lParam));
}

} // namespace

LRESULT CALLBACK DataGridView::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR refData) {
    auto* grid = reinterpret_cast<DataGridView*>(refData);
    if (!grid) return DefSubclassProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_KILLFOCUS:
        grid->editView_->End(true);
        grid->editView2_->End(true);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        BeginPaint(hwnd, &ps);
        grid->Refresh();
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        grid->UpdateCursor();
        return 0;
    case WM_GETDLGCODE:
        if (lParam != 0) return DLGC_WANTALLKEYS;
        break;
    case WM_KEYDOWN:
        grid->OnKeyDown(static_cast<int>(wParam), 0);
        break;
    case WM_SYSKEYDOWN:
        grid->OnKeyDown(static_cast<int>(wParam), lParam);
        break;
    case WM_CHAR:
        grid->OnChar(static_cast<wchar_t>(wParam));
        break;
    case WM_MOUSEMOVE:
        grid->OnMouseMove(static_cast<int>(wParam), XOf(lParam), YOf(lParam));
        break;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        grid->OnMouseDown(1, XOf(lParam), YOf(lParam));
        break;
    case WM_LBUTTONUP:
        grid->OnMouseUp(1, XOf(lParam), YOf(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        grid->OnDoubleClick(1, XOf(lParam), YOf(lParam));
        break;
    case WM_MOUSEWHEEL:
        grid->OnMouseWheel(static_cast<int>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam)));
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace sys
