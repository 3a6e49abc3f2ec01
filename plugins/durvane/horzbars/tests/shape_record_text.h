// The text of a rebar-list sketch record, read as the packed record holds it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace durvane::testing {

inline std::u16string ShapeRecordText(const sys::RebarShapeVertex& r) {
    char16_t units[5];
    std::memcpy(units, reinterpret_cast<const unsigned char*>(&r) + offsetof(sys::RebarShapeVertex, text),
                sizeof units);
    std::u16string t;
    for (char16_t c : units)
        if (c != 0) t += c;
    return t;
}

} // namespace durvane::testing
