// AfxOleInit/AfxOleTerm: one balanced OleInitialize per thread.
#include "platform/afx/ole_init.h"

#include "platform/com/objbase.h"

namespace {
thread_local bool t_started = false;
} // namespace

BOOL AfxOleInit() {
    if (t_started) return TRUE;
    const HRESULT hr = OleInitialize(nullptr);
    if (FAILED(hr)) return FALSE;
    t_started = true;
    return TRUE;
}

void AfxOleTerm(BOOL bJustRevoke) {
    if (bJustRevoke || !t_started) return;
    OleUninitialize();
    t_started = false;
}
