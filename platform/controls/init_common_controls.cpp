// InitCommonControlsEx: the record is checked and the layer's classes made sure of.
#include "platform/controls/commctrl_init.h"

#include "platform/controls/control_common.h"
#include "platform/kernel/error.h"

extern "C" {

PLATFORM_API BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
    if (!picce || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    platform::controls::RegisterStandardControls();
    return TRUE;
}
}
