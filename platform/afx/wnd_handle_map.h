// The per-thread maps from windows to their CWnd objects (a window belongs to the thread
// that made it, so each thread keeps its own), shared by the window classes of the framework.
#pragma once

#include "platform/types.h"

class CWnd;

namespace afx {
CWnd* LookupPermanent(HWND hWnd);
void SetPermanent(HWND hWnd, CWnd* pWnd); // null removes
// Drops the temporary wrappers FromHandle made for windows that no CWnd wraps.
void DeleteTempMap();
} // namespace afx
