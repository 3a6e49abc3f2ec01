// Automation values: BSTR texts and VARIANTs with their conversions (VariantChangeType), as
// the property grids hold and convert the values of their rows.
//
// A BSTR points at the text of a block that begins with a 4-byte count of the text's bytes
// and ends with a zero character after the text. Characters are wchar_t, 32-bit here, so
// SysStringLen counts code points; the text may hold zero characters of its own.
#pragma once

#include "platform/types.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;
using SCODE = LONG;
using DOUBLE = double;

#define VARIANT_TRUE (static_cast<VARIANT_BOOL>(-1))
#define VARIANT_FALSE (static_cast<VARIANT_BOOL>(0))

#define DISP_E_TYPEMISMATCH (static_cast<HRESULT>(0x80020005u))
#define DISP_E_BADVARTYPE (static_cast<HRESULT>(0x80020008u))
#define DISP_E_OVERFLOW (static_cast<HRESULT>(0x8002000Au))

// Flags of VariantChangeType.
#define VARIANT_NOVALUEPROP 0x1u
#define VARIANT_ALPHABOOL 0x2u // a VT_BOOL becomes the text "True" or "False" (else "-1" or "0")

// The value types the layer's VARIANTs hold. Others (currency, dates, decimals, IDispatch,
// arrays, references) are refused with DISP_E_BADVARTYPE.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
};

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;       // VT_I8
        LONG lVal;            // VT_I4
        BYTE bVal;            // VT_UI1
        SHORT iVal;           // VT_I2
        FLOAT fltVal;         // VT_R4
        DOUBLE dblVal;        // VT_R8
        VARIANT_BOOL boolVal; // VT_BOOL
        SCODE scode;
        BSTR bstrVal;      // VT_BSTR, owned by the variant
        IUnknown* punkVal; // VT_UNKNOWN, one reference owned by the variant
        CHAR cVal;         // VT_I1
        USHORT uiVal;      // VT_UI2
        ULONG ulVal;       // VT_UI4
        ULONGLONG ullVal;  // VT_UI8
        INT intVal;        // VT_INT
        UINT uintVal;      // VT_UINT
    };
};
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;
using LPVARIANTARG = VARIANT*;

extern "C" {
// A new BSTR with a copy of the zero-ended text; null for a null text or without memory.
PLATFORM_API BSTR WINAPI SysAllocString(const OLECHAR* psz);
// A new BSTR of ui characters copied from strIn (zeros included), or zero-filled when strIn is
// null; null without memory or when the byte count would not fit the 4-byte prefix.
PLATFORM_API BSTR WINAPI SysAllocStringLen(const OLECHAR* strIn, UINT ui);
// Frees a BSTR; nothing for null.
PLATFORM_API void WINAPI SysFreeString(BSTR bstrString);
// The number of characters of a BSTR (from its prefix, not up to a zero); 0 for null.
PLATFORM_API UINT WINAPI SysStringLen(BSTR pbstr);

// Makes the variant VT_EMPTY without looking at what it held.
PLATFORM_API void WINAPI VariantInit(VARIANTARG* pvarg);
// Frees what the variant owns (a BSTR, a reference) and makes it VT_EMPTY; DISP_E_BADVARTYPE
// (the variant unchanged) for a type the layer does not hold.
PLATFORM_API HRESULT WINAPI VariantClear(VARIANTARG* pvarg);
// Clears the destination, then copies the source into it: a new BSTR, a new reference.
PLATFORM_API HRESULT WINAPI VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc);
// Converts the source to type vt into the destination (the two may be the same variant). On
// failure the destination is unchanged: DISP_E_OVERFLOW when the value does not fit vt,
// DISP_E_TYPEMISMATCH when it cannot become vt (text that is no number, VT_NULL),
// DISP_E_BADVARTYPE for a type the layer does not hold. Numbers become integers rounded to
// the nearest, halves to the even neighbour; texts are read and written with '.' as the
// decimal point.
PLATFORM_API HRESULT WINAPI VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT wFlags,
                                              VARTYPE vt);
}
