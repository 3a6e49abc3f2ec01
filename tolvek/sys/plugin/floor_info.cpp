/*
 * Reads up to three properties of a floor object, each through a zeroed local that is copied out
 * when the caller gave a pointer for it.
 */
#include "tolvek/sys/plugin/floor_info.h"

#include <cstdint>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

namespace {

enum FloorProperty : int {
    kFloorName = 1,
    kStoreyHeight = 2,
    kBottomElevation = 3,
};

constexpr int kFloorNameCapacity = 256;

} // namespace

bool ReadFloorInfo(const HandledObject* floor, std::wstring* name, int* storeyHeight, int* bottomElevation) {
    if (floor == nullptr) return false;
    if (name != nullptr) {
        wchar_t text[kFloorNameCapacity] = {};
        floor->GetProperty(kFloorName, text);
        // Ends the text inside the buffer even if the floor filled all 256 units, so the string
        // assignment cannot read past it.
        text[kFloorNameCapacity - 1] = L'\0';
        *name = text;
    }
    if (storeyHeight != nullptr) {
        std::int32_t value = 0;
        floor->GetProperty(kStoreyHeight, &value);
        *storeyHeight = value; // the floor writes 16 bits into the zeroed word
    }
    if (bottomElevation != nullptr) {
        std::int32_t value = 0;
        floor->GetProperty(kBottomElevation, &value);
        *bottomElevation = value;
    }
    return true;
}

} // namespace sys
