// The property pane's value conversions: an entity's sys::Variant to the grid's VARIANT and
// back, and the colours the pane treats as black.
#pragma once

#include "platform/afx/ole_variant.h"
#include "tolvek/sys/entity/variant.h"

// The text a row shows when the listed entities hold different values.
inline constexpr const wchar_t* kMixedValueText = L"*多种*";

// float and double → VT_R8, uint64 → VT_UI8, bool → VT_BOOL, string → VT_BSTR, every other
// type → VT_INT (the value as int). An empty value has no row value: throws "err".
COleVariant VariantToOle(const sys::Variant& value);
// VT_R8 → double, VT_UI8 → uint64, VT_BOOL → bool (true when non-zero), VT_BSTR → string,
// VT_INT and VT_I4 → int. False (out untouched) for every other VARIANT type.
bool OleToVariant(const VARIANT& value, sys::Variant* out);
// Red, green and blue all below 30, or a luminance (0.299 r + 0.587 g + 0.114 b) below 20:
// colours the pane stores as 0, the drawing's own black.
bool IsDarkColour(COLORREF colour);
