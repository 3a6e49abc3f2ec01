// VariantInit, VariantClear and VariantCopy.
#include <cstring>

#include "platform/com/oleauto.h"
#include "platform/com/variant_types.h"

extern "C" {

// Manages what a VARIANT owns, a BSTR or a counted reference. VariantInit only overwrites, so it
// is for variants that own nothing yet; VariantClear releases first and then resets through it,
// and VariantCopy uses VariantClear to empty its destination, which must therefore be initialised
// beforehand.
void WINAPI VariantInit(VARIANTARG* pvarg) {
    if (!pvarg) return;
    std::memset(pvarg, 0, sizeof(*pvarg));
    pvarg->vt = VT_EMPTY;
}

HRESULT WINAPI VariantClear(VARIANTARG* pvarg) {
    if (!pvarg) return E_INVALIDARG;
    if (!platform::com::IsHeldType(pvarg->vt)) return DISP_E_BADVARTYPE;
    if (pvarg->vt == VT_BSTR)
        SysFreeString(pvarg->bstrVal);
    else if (pvarg->vt == VT_UNKNOWN && pvarg->punkVal)
        pvarg->punkVal->Release();
    // Drops the released pointer, so that clearing the variant again finds it empty.
    VariantInit(pvarg);
    return S_OK;
}

HRESULT WINAPI VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc) {
    if (!pvargDest || !pvargSrc) return E_INVALIDARG;
    if (!platform::com::IsHeldType(pvargSrc->vt)) return DISP_E_BADVARTYPE;
    if (pvargDest == pvargSrc) return S_OK;
    // Copy first, so that a failed copy leaves the destination as it was.
    VARIANT copy = *pvargSrc;
    if (copy.vt == VT_BSTR && copy.bstrVal) {
        // Passing the length keeps zeros inside the text.
        copy.bstrVal = SysAllocStringLen(pvargSrc->bstrVal, SysStringLen(pvargSrc->bstrVal));
        if (!copy.bstrVal) return E_OUTOFMEMORY;
    } else if (copy.vt == VT_UNKNOWN && copy.punkVal) {
        copy.punkVal->AddRef();
    }
    const HRESULT hr = VariantClear(pvargDest);
    if (FAILED(hr)) {
        // The destination held an unsupported type and stays untouched, so the new text or
        // reference has no owner and is released here.
        VariantClear(&copy);
        return hr;
    }
    *pvargDest = copy;
    return S_OK;
}

} // extern "C"
