// The kind tests of picked drawing items by their whole type tag ("line", "poly", "text").
#pragma once

#include <cstring>

#include "tolvek/sys/cad/cad_entity.h"

namespace korvath {

// The whole tag, not its first four letters as CadEntity::HasTag compares; false for no item
// or no tag.
inline bool TypeTagIs(const sys::CadEntity* item, const char* tag) {
    return item != nullptr && item->TypeTag() != nullptr && std::strcmp(item->TypeTag(), tag) == 0;
}

// The pick filter of lines and polylines.
inline bool IsLineOrPolyline(sys::CadEntity* item) {
    return TypeTagIs(item, "line") || TypeTagIs(item, "poly");
}

} // namespace korvath
