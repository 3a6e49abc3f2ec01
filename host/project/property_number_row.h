// A property grid row that holds a number (a member's double, float or integer value): a typed
// text that is no number is handed on to the member as typed, so that the member's own rule for
// typed numbers refuses it aloud, naming the row, the text and its range, and the row then shows
// the member's value again; the grid alone would drop it without a word.
#pragma once

#include <string>

#include "platform/afx/property_grid_property.h"

class PropertyNumberRow : public CMFCPropertyGridProperty {
public:
    using CMFCPropertyGridProperty::CMFCPropertyGridProperty;

    BOOL TextToVar(const std::wstring& strText) override;
};

// The value types a number row holds.
bool IsNumberValue(const COleVariant& value);
