// The window messages that the host registers at static initialisation. Each function
// answers the message's number (registering it on first use, so that it is safe to ask
// during static initialisation too).
#pragma once

#include "platform/types.h"

UINT MainFrameIvokeMessage();    // "CMainFrame_Ivoke"
UINT ShapeControlIvokeMessage(); // "ShapeControl_Ivoke"
UINT DocumentAIvokeMessage();    // "DocumentA_Ivoke"
UINT DocumentAIvoke2Message();   // "DocumentA_Ivoke2"

// The numbers kept in globals by static initialisation.
extern const UINT CMainFrameIvoke;
extern const UINT ShapeControlIvoke;
extern const UINT DocumentAIvoke;
extern const UINT DocumentAIvoke2;
