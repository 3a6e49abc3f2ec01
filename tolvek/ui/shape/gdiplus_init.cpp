// Starting and stopping GDI+ (gdiplus_init.h).
#include "tolvek/ui/shape/gdiplus_init.h"

#include "platform/windows.h"

namespace ui {

namespace {

// Keeps the process's one GDI+ token, where 0 means not running; a failed start puts it back to 0,
// so a later GdiplusInit can try again.
ULONG_PTR g_token = 0;

} // namespace

void GdiplusInit() {
    if (g_token != 0) return;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&g_token, &input, nullptr) != Gdiplus::Ok) g_token = 0;
}

void GdiplusShutdown() {
    if (g_token == 0) return;
    Gdiplus::GdiplusShutdown(g_token);
    g_token = 0;
}

bool GdiplusStarted() {
    return g_token != 0;
}

} // namespace ui
