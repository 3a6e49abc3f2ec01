/*
 * Keeps text the base class cannot convert as a string value and reports success, so the grid does
 * not drop the edit.
 */
#include "host/project/property_number_row.h"

BOOL PropertyNumberRow::TextToVar(const std::wstring& strText) {
    if (CMFCPropertyGridProperty::TextToVar(strText)) return TRUE;
    m_varValue = COleVariant(strText);
    return TRUE;
}

bool IsNumberValue(const COleVariant& value) {
    switch (value.vt) {
    case VT_R8:
    case VT_R4:
    case VT_INT:
    case VT_I4:
    case VT_UI8:
        return true;
    default:
        return false;
    }
}
