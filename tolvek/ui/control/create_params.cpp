// Registration of the library's window classes.
#include "tolvek/ui/control/create_params.h"

namespace ui {

namespace {

LRESULT CALLBACK LibraryClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

void CreateParams::RegisterClass(HINSTANCE instance) const {
    if (className == nullptr) return;
    WNDCLASSW existing{};
    // An existing class is left untouched, so repeated calls for one name are harmless and a
    // standard control keeps its own procedure.
    if (GetClassInfoW(instance, className, &existing)) return;
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = LibraryClassProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows expects a system colour index plus one here, which keeps index 0 distinct from a
    // null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    wc.lpszClassName = className;
    RegisterClassW(&wc);
}

} // namespace ui
