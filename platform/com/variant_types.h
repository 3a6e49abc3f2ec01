// Which VARIANT types the layer holds. Internal to the layer.
#pragma once

#include "platform/com/oleauto.h"

namespace platform::com {

inline bool IsHeldType(VARTYPE vt) {
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_BOOL:
    case VT_BSTR:
    case VT_UNKNOWN:
        return true;
    default:
        return false;
    }
}

} // namespace platform::com
