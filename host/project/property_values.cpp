/*
 * Carries property values between entity rows and grid rows. Double, uint64, bool, string and int
 * come back from the grid as the type they went in as, while a float comes back as a double.
 */
#include "host/project/property_values.h"

COleVariant VariantToOle(const sys::Variant& value) {
    switch (value.Type()) {
    case sys::Variant::kEmpty:
        throw "err";
    case sys::Variant::kFloat:
    case sys::Variant::kDouble:
        return COleVariant(value.ToDouble());
    case sys::Variant::kUInt64:
        return COleVariant(static_cast<unsigned long long>(value.ToUInt64()));
    case sys::Variant::kBool:
        return COleVariant(value.ToBool());
    case sys::Variant::kString:
        return COleVariant(value.GetString() ? value.GetString() : L"");
    default:
        return COleVariant(static_cast<int>(value.ToInt()), VT_INT);
    }
}

bool OleToVariant(const VARIANT& value, sys::Variant* out) {
    if (!out) return false;
    switch (value.vt) {
    case VT_R8:
        out->AssignDouble(value.dblVal);
        return true;
    case VT_UI8:
        out->AssignUInt64(value.ullVal);
        return true;
    case VT_BOOL:
        out->AssignBool(value.boolVal != 0);
        return true;
    case VT_BSTR:
        // A null BSTR is the empty text.
        out->AssignString(value.bstrVal ? value.bstrVal : L"");
        return true;
    case VT_INT:
        out->AssignInt(value.intVal);
        return true;
    case VT_I4:
        out->AssignInt(static_cast<std::int32_t>(value.lVal));
        return true;
    default:
        return false;
    }
}

// Either test is enough. (29, 29, 29) has a luminance of 29 and passes only the first; pure blue
// of 160 fails the first but weighs 0.114 * 160 = 18.24, so it counts as dark too, while blue of
// 180 gives 20.52 and does not.
bool IsDarkColour(COLORREF colour) {
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    if (r < 30 && g < 30 && b < 30) return true;
    return 0.299 * r + 0.587 * g + 0.114 * b < 20.0;
}
