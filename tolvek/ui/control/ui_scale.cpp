// The user-interface scale factor.
#include "tolvek/ui/control/ui_scale.h"

#include "platform/windows.h"

namespace ui {

namespace {

float MeasureScale() {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) throw "win32";
    const int ppi = GetDeviceCaps(dc, LOGPIXELSX);
    DeleteDC(dc);
    return static_cast<float>(ppi) / 96.0f;
}

} // namespace

float UiScale() {
    // A throwing first call leaves the value unmade, so a later call measures again.
    static const float scale = MeasureScale();
    return scale;
}

} // namespace ui
