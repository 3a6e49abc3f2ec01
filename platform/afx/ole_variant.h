// A VARIANT that owns what it holds: the value a property grid row shows and edits. It
// copies and frees its text like the layer's VariantCopy and VariantClear, and converts
// through VariantChangeType.
#pragma once

#include <string>

#include "platform/com/oleauto.h"

class PLATFORM_API COleVariant : public VARIANT {
public:
    COleVariant() { VariantInit(this); }
    COleVariant(const VARIANT& varSrc);
    COleVariant(const COleVariant& varSrc);
    COleVariant(COleVariant&& varSrc) noexcept;
    COleVariant(LPCWSTR lpszSrc);
    COleVariant(const std::wstring& strSrc);
    // vtSrc VT_I4 (the default), VT_INT or VT_BOOL (non-zero is VARIANT_TRUE). A long is
    // taken as the 32-bit value it is in the programs written for this framework.
    COleVariant(int nSrc, VARTYPE vtSrc = VT_I4);
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
    COleVariant(double dblSrc);
    COleVariant(float fltSrc);
    COleVariant(unsigned long ullSrc);      // VT_UI8
    COleVariant(unsigned long long ullSrc); // VT_UI8
    COleVariant(long long llSrc);           // VT_I8
    COleVariant(bool bSrc);
    ~COleVariant() { Clear(); }

    COleVariant& operator=(const VARIANT& varSrc);
    COleVariant& operator=(const COleVariant& varSrc);
    COleVariant& operator=(COleVariant&& varSrc) noexcept;

    // Same type and value (texts compared whole).
    bool operator==(const VARIANT& varSrc) const;
    // Two variants compare as variants (one exact candidate, so C++20's reversed forms of the
    // VARIANT comparison do not compete with it).
    bool operator==(const COleVariant& other) const { return *this == static_cast<const VARIANT&>(other); }
    bool operator!=(const VARIANT& varSrc) const { return !(*this == varSrc); }

    void Clear();
    // Converts in place; FALSE (the value unchanged) when it cannot become vartype.
    BOOL ChangeType(VARTYPE vartype);
    // The value as text the way the grid shows it ("" for empty, "True"/"False" for bool).
    std::wstring ToText() const;
};
