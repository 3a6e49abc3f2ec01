// Hosting of embedded controls in dialogs and views. The framework embeds no foreign
// controls (its HTML view draws its own plain page), so there is nothing to switch on.
#pragma once

#include "platform/afx/afx_common.h"

PLATFORM_API void AfxEnableControlContainer();
