// OLE for the application: started once at start-up and ended at exit.
#pragma once

#include "platform/types.h"

// FALSE when OLE cannot be started on this thread.
PLATFORM_API BOOL AfxOleInit();
// Ends what AfxOleInit started; with bJustRevoke nothing is ended.
PLATFORM_API void AfxOleTerm(BOOL bJustRevoke = FALSE);
