// What assistive tools read of a control's part (a ribbon element): name, value,
// description, keys, default action, role, state and place on the screen.
#pragma once

#include <string>

#include "platform/types.h"

// Roles and states, with their documented values.
#ifndef ROLE_SYSTEM_PUSHBUTTON
#define ROLE_SYSTEM_PUSHBUTTON 0x2B
#define ROLE_SYSTEM_CHECKBUTTON 0x2C
#define STATE_SYSTEM_UNAVAILABLE 0x00000001
#define STATE_SYSTEM_PRESSED 0x00000008
#define STATE_SYSTEM_CHECKED 0x00000010
#define STATE_SYSTEM_FOCUSABLE 0x00100000
#define STATE_SYSTEM_HASPOPUP 0x40000000
#endif

class PLATFORM_API CAccessibilityData {
public:
    std::wstring m_strAccName;
    std::wstring m_strAccValue;
    std::wstring m_strAccDescription;
    std::wstring m_strAccKeys;
    std::wstring m_strAccDefAction;
    int m_nAccRole = 0;
    UINT m_bAccState = 0;
    RECT m_rectAccLocation{0, 0, 0, 0}; // screen coordinates

    void Clear() { *this = CAccessibilityData(); }
};
