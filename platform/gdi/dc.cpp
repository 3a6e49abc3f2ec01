// Memory DCs, saved states and device capabilities.
#include "platform/gdi/dc.h"

#include <cmath>

#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"
#include "platform/wm/driver.h"

using namespace platform::gdi;

extern "C" {

PLATFORM_API HDC WINAPI CreateCompatibleDC(HDC hdc) {
    GdiGuard guard(GdiLock());
    if (hdc != nullptr && !LookupDc(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Type::Memory);
    if (hdc != nullptr) dc->caps = LookupDc(hdc)->caps;
    return static_cast<HDC>(InsertObject(dc));
}

PLATFORM_API BOOL WINAPI DeleteDC(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || dc->type == DeviceContext::Type::Window) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    RemoveObject(hdc);
    dc->Release();
    return TRUE;
}

PLATFORM_API int WINAPI SaveDC(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

PLATFORM_API BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    long long n = static_cast<long long>(dc->saved.size());
    long long index = nSavedDC < 0 ? n + nSavedDC : static_cast<long long>(nSavedDC) - 1;
    if (nSavedDC == 0 || index < 0 || index >= n) return FALSE;
    DcState restored = dc->saved[static_cast<std::size_t>(index)];
    // A bitmap that another DC took meanwhile cannot come back.
    if (restored.bitmap && !restored.bitmap->stock && restored.bitmap->selectedInto != nullptr &&
        restored.bitmap->selectedInto != dc.get())
        return FALSE;
    dc->saved.resize(static_cast<std::size_t>(index));
    dc->SetState(std::move(restored));
    return TRUE;
}

PLATFORM_API int WINAPI GetDeviceCaps(HDC hdc, int index) {
    {
        GdiGuard guard(GdiLock());
        auto dc = LookupDc(hdc);
        if (dc && dc->caps) return dc->caps->Get(index);
    }
    // Every other DC is the screen's or compatible with it. The driver is asked before the GDI
    // lock is taken, so that GDI never waits on the window manager while holding it.
    const platform::wm::ScreenInfo s = platform::wm::ActiveDriver().Screen();
    GdiGuard guard(GdiLock());
    if (!LookupDc(hdc)) return 0;
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return static_cast<int>(std::lround(s.width * 25.4 / s.dpi));
    case VERTSIZE:
        return static_cast<int>(std::lround(s.height * 25.4 / s.dpi));
    case HORZRES:
    case DESKTOPHORZRES:
        return s.width;
    case VERTRES:
    case DESKTOPVERTRES:
        return s.height;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_DI_BITMAP | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return s.dpi;
    default:
        return 0;
    }
}

PLATFORM_API BOOL WINAPI GdiFlush() {
    return TRUE;
}

} // extern "C"
