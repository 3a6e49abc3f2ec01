// Reading a property's texts through buffers of the grid's fixed capacity, whatever length
// the property answers.
#pragma once

#include <algorithm>
#include <string>

#include "tolvek/ui/propgrid/property_grid.h"

namespace ui::propgrid {

// Calls one of the property's text operations with a zeroed buffer of kTextCapacity
// characters and answers what it wrote, cut to kTextCapacity - 1 characters. The answered
// length is not trusted: the text ends at its terminator or at the buffer's end.
inline std::wstring ReadPropertyText(PropertyGrid::Property* property,
                                     int (PropertyGrid::Property::*read)(wchar_t*)) {
    if (property == nullptr) return {};
    wchar_t buffer[PropertyGrid::kTextCapacity] = {};
    (property->*read)(buffer);
    buffer[PropertyGrid::kTextCapacity - 1] = L'\0';
    return std::wstring(buffer, std::find(buffer, buffer + PropertyGrid::kTextCapacity - 1, L'\0'));
}

// A text cut to what a property buffer holds.
inline std::wstring CutToCapacity(std::wstring text) {
    if (text.size() > PropertyGrid::kTextCapacity - 1) text.resize(PropertyGrid::kTextCapacity - 1);
    return text;
}

} // namespace ui::propgrid
