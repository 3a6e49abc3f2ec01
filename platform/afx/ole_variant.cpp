#include "platform/afx/ole_variant.h"

#include <cstring>

COleVariant::COleVariant(const VARIANT& varSrc) {
    VariantInit(this);
    VariantCopy(this, &varSrc);
}

COleVariant::COleVariant(const COleVariant& varSrc) : COleVariant(static_cast<const VARIANT&>(varSrc)) {}

COleVariant::COleVariant(COleVariant&& varSrc) noexcept {
    VARIANT& self = *this;
    self = varSrc; // takes over the text or reference as it stands
    VariantInit(&varSrc);
}

COleVariant::COleVariant(LPCWSTR lpszSrc) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = SysAllocString(lpszSrc ? lpszSrc : L"");
    if (!bstrVal) vt = VT_EMPTY;
}

COleVariant::COleVariant(const std::wstring& strSrc) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = SysAllocStringLen(strSrc.data(), static_cast<UINT>(strSrc.size()));
    if (!bstrVal) vt = VT_EMPTY;
}

COleVariant::COleVariant(int nSrc, VARTYPE vtSrc) {
    VariantInit(this);
    const int lSrc = nSrc;
    if (vtSrc == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (vtSrc == VT_INT) {
        vt = VT_INT;
        intVal = static_cast<INT>(lSrc);
    } else {
        vt = VT_I4;
        lVal = lSrc;
    }
}

COleVariant::COleVariant(long lSrc, VARTYPE vtSrc) : COleVariant(static_cast<int>(lSrc), vtSrc) {}

COleVariant::COleVariant(double dblSrc) {
    VariantInit(this);
    vt = VT_R8;
    dblVal = dblSrc;
}

COleVariant::COleVariant(float fltSrc) {
    VariantInit(this);
    vt = VT_R4;
    fltVal = fltSrc;
}

COleVariant::COleVariant(unsigned long ullSrc) : COleVariant(static_cast<unsigned long long>(ullSrc)) {}

COleVariant::COleVariant(unsigned long long ullSrc) {
    VariantInit(this);
    vt = VT_UI8;
    ullVal = ullSrc;
}

COleVariant::COleVariant(long long llSrc) {
    VariantInit(this);
    vt = VT_I8;
    llVal = llSrc;
}

COleVariant::COleVariant(bool bSrc) {
    VariantInit(this);
    vt = VT_BOOL;
    boolVal = bSrc ? VARIANT_TRUE : VARIANT_FALSE;
}

COleVariant& COleVariant::operator=(const VARIANT& varSrc) {
    if (&varSrc != this) VariantCopy(this, &varSrc);
    return *this;
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc) {
    return *this = static_cast<const VARIANT&>(varSrc);
}

COleVariant& COleVariant::operator=(COleVariant&& varSrc) noexcept {
    if (&varSrc != this) {
        Clear();
        VARIANT& self = *this;
        self = varSrc;
        VariantInit(&varSrc);
    }
    return *this;
}

bool COleVariant::operator==(const VARIANT& varSrc) const {
    if (vt != varSrc.vt) return false;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BSTR: {
        const UINT n = SysStringLen(bstrVal);
        return n == SysStringLen(varSrc.bstrVal) &&
               (n == 0 || std::memcmp(bstrVal, varSrc.bstrVal, n * sizeof(OLECHAR)) == 0);
    }
    case VT_R4:
        return fltVal == varSrc.fltVal;
    case VT_R8:
        return dblVal == varSrc.dblVal;
    case VT_BOOL:
        return (boolVal != 0) == (varSrc.boolVal != 0);
    case VT_I1:
    case VT_UI1:
        return bVal == varSrc.bVal;
    case VT_I2:
    case VT_UI2:
        return uiVal == varSrc.uiVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return ulVal == varSrc.ulVal;
    case VT_I8:
    case VT_UI8:
        return ullVal == varSrc.ullVal;
    default:
        return false;
    }
}

void COleVariant::Clear() {
    if (VariantClear(this) != S_OK) VariantInit(this);
}

BOOL COleVariant::ChangeType(VARTYPE vartype) {
    if (vt == vartype) return TRUE;
    return VariantChangeType(this, this, 0, vartype) == S_OK;
}

std::wstring COleVariant::ToText() const {
    if (vt == VT_EMPTY || vt == VT_NULL) return {};
    if (vt == VT_BSTR) return bstrVal ? std::wstring(bstrVal, SysStringLen(bstrVal)) : std::wstring();
    VARIANT text;
    VariantInit(&text);
    if (VariantChangeType(&text, this, VARIANT_ALPHABOOL, VT_BSTR) != S_OK) return {};
    std::wstring out(text.bstrVal, SysStringLen(text.bstrVal));
    VariantClear(&text);
    return out;
}
