// CreatePen and CreatePenIndirect.
#include "platform/gdi/pen.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/pen_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

extern "C" {

PLATFORM_API HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    GdiGuard guard(GdiLock());
    if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<PenObject>();
    // A negative width is taken as its size, as GDI does; absurd widths are capped.
    long long w = std::min<long long>(std::llabs(static_cast<long long>(cWidth)), 1 << 16);
    p->log = LOGPEN{static_cast<UINT>(iStyle), POINT{static_cast<LONG>(w), 0}, color & 0xFFFFFF};
    return static_cast<HPEN>(InsertObject(p));
}

PLATFORM_API HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
    if (plpen == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

} // extern "C"
