#include "tolvek/sys/plugin/floor_levels.h"

#include <cstdint>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

namespace {

enum FloorLevelProperty : int {
    kFloorLevelsStoreyHeight = 2,
    kFloorLevelsBottomElevation = 3,
};

} // namespace

int FloorStoreyHeight(const HandledObject* floor) {
    std::int16_t value = 0;
    if (floor != nullptr) floor->GetProperty(kFloorLevelsStoreyHeight, &value);
    return value;
}

int FloorBottomElevation(const HandledObject* floor) {
    std::int32_t value = 0;
    if (floor != nullptr) floor->GetProperty(kFloorLevelsBottomElevation, &value);
    return value;
}

} // namespace sys
