// SystemParametersInfoW: the settings the layer has, read from its metrics and the display.
#include <cstring>
#include <cwchar>

#include "platform/kernel/error.h"
#include "platform/user/system_parameters.h"
#include "platform/wm/driver.h"
#include "platform/wm/metrics.h"

using namespace platform::wm;

namespace {

// The face every piece of the frame draws its text in (the stock DEFAULT_GUI_FONT).
LOGFONTW UiFont() {
    LOGFONTW lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    std::wcsncpy(lf.lfFaceName, L"宋体", LF_FACESIZE - 1);
    return lf;
}

BOOL NonClientMetrics(UINT uiParam, NONCLIENTMETRICSW* m) {
    // Callers built for systems before iPaddedBorderWidth pass the size without it.
    const UINT full = sizeof(NONCLIENTMETRICSW);
    const UINT older = full - sizeof(int);
    if (!m || (m->cbSize != full && m->cbSize != older) || (uiParam != 0 && uiParam != m->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const UINT size = m->cbSize;
    NONCLIENTMETRICSW v{};
    v.cbSize = size;
    v.iBorderWidth = kBorder;
    v.iScrollWidth = kScrollBar;
    v.iScrollHeight = kScrollBar;
    v.iCaptionWidth = kCaption - 2; // SM_CXSIZE: the caption's button cells
    v.iCaptionHeight = kCaption - 2;
    v.iSmCaptionWidth = kSmallCaption - 2;
    v.iSmCaptionHeight = kSmallCaption - 2;
    v.iMenuWidth = kMenuBar - 1; // the menu bar's last row is its line
    v.iMenuHeight = kMenuBar - 1;
    v.lfCaptionFont = v.lfSmCaptionFont = v.lfMenuFont = v.lfStatusFont = v.lfMessageFont = UiFont();
    v.iPaddedBorderWidth = 0;
    std::memcpy(m, &v, size);
    return TRUE;
}

BOOL Answer(PVOID pvParam, BOOL value) {
    if (!pvParam) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *static_cast<BOOL*>(pvParam) = value;
    return TRUE;
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT) {
    switch (uiAction) {
    case SPI_GETWORKAREA:
        if (!pvParam) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        *static_cast<RECT*>(pvParam) = ChooseDriver().Screen().workArea;
        return TRUE;
    case SPI_GETNONCLIENTMETRICS:
        return NonClientMetrics(uiParam, static_cast<NONCLIENTMETRICSW*>(pvParam));
    case SPI_GETDRAGFULLWINDOWS:
        return Answer(pvParam, TRUE);
    case SPI_GETMENUDROPALIGNMENT:
        return Answer(pvParam, FALSE);
    default:
        SetLastError(ERROR_INVALID_SPI_VALUE);
        return FALSE;
    }
}
}
