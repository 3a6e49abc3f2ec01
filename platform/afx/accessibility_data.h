// What an element tells an accessibility client about itself: its name, what its default
// action does, its role and state, and where it is. Elements fill it on request; a derived
// element changes what its base filled.
#pragma once

#include <string>

#include "platform/types.h"

// Roles and states, with the numbers accessibility clients know them by.
#ifndef ROLE_SYSTEM_PUSHBUTTON
#define ROLE_SYSTEM_PUSHBUTTON 0x2B  // 43
#define ROLE_SYSTEM_CHECKBUTTON 0x2C // 44
#endif
#ifndef STATE_SYSTEM_UNAVAILABLE
#define STATE_SYSTEM_UNAVAILABLE 0x00000001
#define STATE_SYSTEM_PRESSED 0x00000008
#define STATE_SYSTEM_CHECKED 0x00000010
#define STATE_SYSTEM_FOCUSABLE 0x00100000
#endif

class CAccessibilityData {
public:
    std::wstring m_strAccName;
    std::wstring m_strAccDescription;
    std::wstring m_strAccDefAction; // what the default action does, e.g. "Press"
    int m_nAccRole = 0;
    UINT m_nAccState = 0;
    RECT m_rectAccLocation{0, 0, 0, 0}; // screen coordinates

    void Clear() { *this = CAccessibilityData(); }
};
