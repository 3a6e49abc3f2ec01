// CoInitializeEx, CoUninitialize, OleInitialize and OleUninitialize: a count per thread.
//
// No marshalling exists here: the layer's objects are callable from any thread, so the
// model a thread chose matters only for the agreement rules of its later initialisations.
#include "platform/com/apartment.h"

#include "platform/com/objbase.h"

namespace platform::com {
namespace {

struct ThreadState {
    unsigned count = 0;     // open initialisations, S_OK and S_FALSE alike
    bool apartment = false; // the model of the first one
    unsigned oleCount = 0;  // open OleInitialize calls (each also holds one of `count`)
};

thread_local ThreadState state;

} // namespace

bool IsInitializedOnThisThread() {
    return state.count > 0;
}

} // namespace platform::com

using platform::com::state;

extern "C" {

HRESULT WINAPI CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit) {
    if (pvReserved) return E_INVALIDARG;
    const bool apartment = (dwCoInit & COINIT_APARTMENTTHREADED) != 0;
    if (state.count > 0) {
        if (state.apartment != apartment) return RPC_E_CHANGED_MODE;
        ++state.count;
        return S_FALSE;
    }
    state.count = 1;
    state.apartment = apartment;
    return S_OK;
}

HRESULT WINAPI CoInitialize(LPVOID pvReserved) {
    return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
}

void WINAPI CoUninitialize() {
    if (state.count == 0) return;
    --state.count;
    // OLE cannot stay open on a thread whose COM was closed under it.
    if (state.oleCount > state.count) state.oleCount = state.count;
}

HRESULT WINAPI OleInitialize(LPVOID pvReserved) {
    const HRESULT hr = CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
    if (FAILED(hr)) return hr;
    ++state.oleCount;
    return hr; // S_FALSE whenever COM was open on the thread already, as documented
}

void WINAPI OleUninitialize() {
    if (state.oleCount == 0) return;
    --state.oleCount;
    CoUninitialize();
}

} // extern "C"
