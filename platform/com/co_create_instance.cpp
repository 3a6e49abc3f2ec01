// CoCreateInstance over the layer's in-process class table.
#include "platform/com/apartment.h"
#include "platform/com/class_table.h"
#include "platform/com/objbase.h"

extern "C" HRESULT WINAPI CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext,
                                           REFIID riid, LPVOID* ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!platform::com::IsInitializedOnThisThread()) return CO_E_NOTINITIALIZED;
    // Every class here lives in this process; asking only for other servers finds none.
    if ((dwClsContext & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
    const platform::com::CreateObjectFn create = platform::com::FindClass(rclsid);
    if (!create) return REGDB_E_CLASSNOTREG;
    const HRESULT hr = create(pUnkOuter, riid, ppv);
    if (FAILED(hr)) *ppv = nullptr;
    return hr;
}
