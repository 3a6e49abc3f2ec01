// VariantChangeType between the value types the layer holds.
//
// Every source is first read as one of a few shapes (an exact integer, a real number, a
// truth value, a text); the target type then takes the shape with its own range check.
// Integers are kept in 128 bits so that every 64-bit value of either sign is exact.
// Texts are read and written without the process locale: '.' is the decimal point and ','
// may group the digits before it.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/com/oleauto.h"
#include "platform/com/variant_types.h"

namespace {

using Int = __int128;

struct Range {
    Int min;
    Int max;
};

bool IsInteger(VARTYPE vt) {
    switch (vt) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

Range RangeOf(VARTYPE vt) {
    switch (vt) {
    case VT_I1:
        return {-128, 127};
    case VT_I2:
        return {-32768, 32767};
    case VT_I4:
    case VT_INT:
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    case VT_I8:
        return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    case VT_UI1:
        return {0, 255};
    case VT_UI2:
        return {0, 65535};
    case VT_UI4:
    case VT_UINT:
        return {0, std::numeric_limits<std::uint32_t>::max()};
    default: // VT_UI8
        return {0, std::numeric_limits<std::uint64_t>::max()};
    }
}

bool IsUnsigned(VARTYPE vt) {
    return vt == VT_UI1 || vt == VT_UI2 || vt == VT_UI4 || vt == VT_UI8 || vt == VT_UINT;
}

// The integer a variant of integer type holds.
Int IntegerOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_I1:
        return static_cast<signed char>(v.cVal);
    case VT_I2:
        return v.iVal;
    case VT_I4:
        return v.lVal;
    case VT_INT:
        return v.intVal;
    case VT_I8:
        return v.llVal;
    case VT_UI1:
        return v.bVal;
    case VT_UI2:
        return v.uiVal;
    case VT_UI4:
        return v.ulVal;
    case VT_UINT:
        return v.uintVal;
    default: // VT_UI8
        return static_cast<Int>(v.ullVal);
    }
}

void StoreInteger(VARIANT& out, VARTYPE vt, Int value) {
    out.vt = vt;
    switch (vt) {
    case VT_I1:
        out.cVal = static_cast<char>(static_cast<signed char>(value));
        break;
    case VT_I2:
        out.iVal = static_cast<SHORT>(value);
        break;
    case VT_I4:
        out.lVal = static_cast<LONG>(value);
        break;
    case VT_INT:
        out.intVal = static_cast<INT>(value);
        break;
    case VT_I8:
        out.llVal = static_cast<LONGLONG>(value);
        break;
    case VT_UI1:
        out.bVal = static_cast<BYTE>(value);
        break;
    case VT_UI2:
        out.uiVal = static_cast<USHORT>(value);
        break;
    case VT_UI4:
        out.ulVal = static_cast<ULONG>(value);
        break;
    case VT_UINT:
        out.uintVal = static_cast<UINT>(value);
        break;
    default: // VT_UI8
        out.ullVal = static_cast<ULONGLONG>(value);
        break;
    }
}

HRESULT IntegerInto(Int value, VARTYPE vt, VARIANT& out) {
    const Range range = RangeOf(vt);
    if (value < range.min || value > range.max) return DISP_E_OVERFLOW;
    StoreInteger(out, vt, value);
    return S_OK;
}

// Nearest integer, halves to the even one, whatever the floating-point rounding mode is.
double RoundHalfEven(double x) {
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction > 0.5) return down + 1;
    if (fraction < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

HRESULT RealIntoInteger(double x, VARTYPE vt, VARIANT& out) {
    if (!std::isfinite(x)) return DISP_E_OVERFLOW;
    const double rounded = RoundHalfEven(x);
    if (std::fabs(rounded) >= std::ldexp(1.0, 64)) return DISP_E_OVERFLOW;
    return IntegerInto(static_cast<Int>(rounded), vt, out);
}

HRESULT RealInto(double x, VARTYPE vt, VARIANT& out) {
    if (vt == VT_R8) {
        out.vt = VT_R8;
        out.dblVal = x;
        return S_OK;
    }
    // VT_R4
    if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
    out.vt = VT_R4;
    out.fltVal = static_cast<float>(x);
    return S_OK;
}

HRESULT TextInto(const std::wstring& text, VARIANT& out) {
    BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!copy) return E_OUTOFMEMORY;
    out.vt = VT_BSTR;
    out.bstrVal = copy;
    return S_OK;
}

std::wstring Widen(const char* begin, const char* end) {
    return std::wstring(begin, end);
}

std::wstring IntegerText(Int value) {
    char digits[48];
    char* p = digits + sizeof digits;
    const bool negative = value < 0;
    // Work with the negative magnitude: it holds every value, the smallest one included.
    Int rest = negative ? value : -value;
    do {
        *--p = static_cast<char>('0' - static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (negative) *--p = '-';
    return Widen(p, digits + sizeof digits);
}

// The shortest form with `digits` significant digits, the exponent written as "E+20".
std::wstring RealText(double x, int digits, bool single) {
    if (x == 0) return L"0"; // negative zero too
    char buffer[64];
    const std::to_chars_result r =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(x),
                               std::chars_format::general, digits)
               : std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, digits);
    for (char* p = buffer; p != r.ptr; ++p)
        if (*p == 'e') *p = 'E';
    return Widen(buffer, r.ptr);
}

// ---- Reading texts ---------------------------------------------------------------------

bool IsSpace(OLECHAR c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}
bool IsDigit(OLECHAR c) {
    return c >= L'0' && c <= L'9';
}

// A number read from a text: exact when it has neither fraction nor exponent.
struct ParsedNumber {
    bool exact = false;
    Int integer = 0; // when exact (saturated far outside every 64-bit range)
    double real = 0; // always
    bool realOverflow = false;
};

// Reads [space] [sign] digits [. digits] [e [sign] digits] [space]; ',' may stand between
// the digits before the point. False when the text is anything else.
bool ParseNumber(const OLECHAR* text, UINT length, ParsedNumber& out) {
    const OLECHAR* p = text;
    const OLECHAR* end = text + length;
    while (p != end && IsSpace(*p))
        ++p;
    while (end != p && IsSpace(end[-1]))
        --end;

    std::string ascii; // the number as from_chars takes it: no '+', no grouping
    if (p != end && (*p == L'+' || *p == L'-')) {
        if (*p == L'-') ascii += '-';
        ++p;
    }
    const Int cap = Int{1} << 100;
    Int magnitude = 0;
    int integerDigits = 0;
    int significantIntegerDigits = 0; // from the first digit that is not 0
    while (p != end && (IsDigit(*p) || (*p == L',' && integerDigits > 0 && p + 1 != end && IsDigit(p[1])))) {
        if (*p != L',') {
            ascii += static_cast<char>(*p);
            if (magnitude < cap) magnitude = magnitude * 10 + (*p - L'0');
            if (significantIntegerDigits > 0 || *p != L'0') ++significantIntegerDigits;
            ++integerDigits;
        }
        ++p;
    }
    int fractionDigits = 0;
    int zerosAfterPoint = 0; // before the first digit that is not 0
    bool fraction = false;
    if (p != end && *p == L'.') {
        fraction = true;
        ascii += '.';
        ++p;
        while (p != end && IsDigit(*p)) {
            ascii += static_cast<char>(*p);
            if (zerosAfterPoint == fractionDigits && *p == L'0') ++zerosAfterPoint;
            ++fractionDigits;
            ++p;
        }
    }
    if (integerDigits + fractionDigits == 0) return false;
    bool exponent = false;
    long exponentValue = 0;
    if (p != end && (*p == L'e' || *p == L'E')) {
        exponent = true;
        ascii += 'e';
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == L'+' || *p == L'-')) {
            negativeExponent = *p == L'-';
            if (negativeExponent) ascii += '-';
            ++p;
        }
        int exponentDigits = 0;
        while (p != end && IsDigit(*p)) {
            ascii += static_cast<char>(*p);
            if (exponentValue < 100000) exponentValue = exponentValue * 10 + (*p - L'0');
            ++exponentDigits;
            ++p;
        }
        if (exponentDigits == 0) return false;
        if (negativeExponent) exponentValue = -exponentValue;
    }
    if (p != end) return false;

    const bool negative = !ascii.empty() && ascii[0] == '-';
    out.exact = !fraction && !exponent;
    out.integer = negative ? -magnitude : magnitude;
    const std::from_chars_result r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), out.real);
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range either way: too large is an overflow, too small to tell from zero is 0.
        const long scale =
            exponentValue + (significantIntegerDigits > 0 ? significantIntegerDigits : -zerosAfterPoint);
        if (scale > 0)
            out.realOverflow = true;
        else
            out.real = negative ? -0.0 : 0.0;
    } else if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size()) {
        return false;
    }
    return true;
}

bool EqualsIgnoringCase(const OLECHAR* text, UINT length, const char* word) {
    const OLECHAR* p = text;
    const OLECHAR* end = text + length;
    while (p != end && IsSpace(*p))
        ++p;
    while (end != p && IsSpace(end[-1]))
        --end;
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(end - p) != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        OLECHAR c = p[i];
        if (c >= L'A' && c <= L'Z') c = c - L'A' + L'a';
        if (c != static_cast<OLECHAR>(word[i])) return false;
    }
    return true;
}

// ---- Conversions by source type -----------------------------------------------------------

HRESULT FromText(const VARIANT& src, VARTYPE vt, VARIANT& out) {
    const OLECHAR* text = src.bstrVal ? src.bstrVal : L"";
    const UINT length = SysStringLen(src.bstrVal);
    if (vt == VT_BOOL) {
        if (EqualsIgnoringCase(text, length, "true") || EqualsIgnoringCase(text, length, "false")) {
            out.vt = VT_BOOL;
            out.boolVal = EqualsIgnoringCase(text, length, "true") ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        }
    }
    ParsedNumber number;
    if (!ParseNumber(text, length, number)) return DISP_E_TYPEMISMATCH;
    if (vt == VT_BOOL) {
        out.vt = VT_BOOL;
        out.boolVal = (number.exact ? number.integer != 0 : number.real != 0) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    if (IsInteger(vt)) {
        if (number.exact) return IntegerInto(number.integer, vt, out);
        if (number.realOverflow) return DISP_E_OVERFLOW;
        return RealIntoInteger(number.real, vt, out);
    }
    if (number.realOverflow) return DISP_E_OVERFLOW;
    return RealInto(number.real, vt, out);
}

HRESULT FromInteger(const VARIANT& src, VARTYPE vt, USHORT, VARIANT& out) {
    const Int value = IntegerOf(src);
    if (IsInteger(vt)) return IntegerInto(value, vt, out);
    if (vt == VT_R4 || vt == VT_R8) return RealInto(static_cast<double>(value), vt, out);
    if (vt == VT_BOOL) {
        out.vt = VT_BOOL;
        out.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    if (vt == VT_BSTR) return TextInto(IntegerText(value), out);
    return DISP_E_TYPEMISMATCH;
}

HRESULT FromReal(const VARIANT& src, VARTYPE vt, VARIANT& out) {
    const bool single = src.vt == VT_R4;
    const double value = single ? static_cast<double>(src.fltVal) : src.dblVal;
    if (IsInteger(vt)) return RealIntoInteger(value, vt, out);
    if (vt == VT_R4 || vt == VT_R8) return RealInto(value, vt, out);
    if (vt == VT_BOOL) {
        out.vt = VT_BOOL;
        out.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE; // NaN is not zero
        return S_OK;
    }
    if (vt == VT_BSTR) return TextInto(RealText(value, single ? 7 : 15, single), out);
    return DISP_E_TYPEMISMATCH;
}

HRESULT FromBool(const VARIANT& src, VARTYPE vt, USHORT flags, VARIANT& out) {
    const bool truth = src.boolVal != VARIANT_FALSE;
    if (IsInteger(vt)) {
        // VARIANT_TRUE is all bits set, in every width.
        const Int value = !truth ? 0 : IsUnsigned(vt) ? RangeOf(vt).max : -1;
        StoreInteger(out, vt, value);
        return S_OK;
    }
    if (vt == VT_R4 || vt == VT_R8) return RealInto(truth ? -1.0 : 0.0, vt, out);
    if (vt == VT_BSTR) {
        if (flags & VARIANT_ALPHABOOL) return TextInto(truth ? L"True" : L"False", out);
        return TextInto(truth ? L"-1" : L"0", out);
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT FromEmpty(VARTYPE vt, VARIANT& out) {
    if (IsInteger(vt)) return IntegerInto(0, vt, out);
    if (vt == VT_R4 || vt == VT_R8) return RealInto(0.0, vt, out);
    if (vt == VT_BOOL) {
        out.vt = VT_BOOL;
        out.boolVal = VARIANT_FALSE;
        return S_OK;
    }
    if (vt == VT_BSTR) return TextInto(L"", out);
    if (vt == VT_NULL) {
        out.vt = VT_NULL;
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT Convert(const VARIANT& src, VARTYPE vt, USHORT flags, VARIANT& out) {
    if (src.vt == vt) return VariantCopy(&out, &src);
    if (IsInteger(src.vt)) return FromInteger(src, vt, flags, out);
    switch (src.vt) {
    case VT_R4:
    case VT_R8:
        return FromReal(src, vt, out);
    case VT_BOOL:
        return FromBool(src, vt, flags, out);
    case VT_BSTR:
        if (vt == VT_EMPTY || vt == VT_NULL || vt == VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
        return FromText(src, vt, out);
    case VT_EMPTY:
        return FromEmpty(vt, out);
    case VT_NULL:
        if (vt == VT_EMPTY) {
            out.vt = VT_EMPTY;
            return S_OK;
        }
        return DISP_E_TYPEMISMATCH;
    default: // VT_UNKNOWN
        return DISP_E_TYPEMISMATCH;
    }
}

} // namespace

extern "C" HRESULT WINAPI VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT wFlags,
                                            VARTYPE vt) {
    if (!pvargDest || !pvarSrc) return E_INVALIDARG;
    if (!platform::com::IsHeldType(pvarSrc->vt) || !platform::com::IsHeldType(vt)) return DISP_E_BADVARTYPE;
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = Convert(*pvarSrc, vt, wFlags, result);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // The source may be the destination: its old value goes only now.
    const HRESULT cleared = VariantClear(pvargDest);
    if (FAILED(cleared)) {
        VariantClear(&result);
        return cleared;
    }
    *pvargDest = result;
    return S_OK;
}
