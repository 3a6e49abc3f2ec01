#include "tolvek/sys/plugin/floor_levels.h"

#include <cstdint>

#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_info.h"

namespace sys {

namespace {

// ReadFloorInfo reads the height as 16 unsigned bits; the modules that call this one have
// always read it signed.
constexpr int kFloorLevelsStoreyHeight = 2;

} // namespace

int FloorStoreyHeight(const HandledObject* floor) {
    std::int16_t value = 0;
    if (floor != nullptr) floor->GetProperty(kFloorLevelsStoreyHeight, &value);
    return value;
}

int FloorBottomElevation(const HandledObject* floor) {
    int bottom = 0;
    ReadFloorInfo(floor, nullptr, nullptr, &bottom);
    return bottom;
}

} // namespace sys
