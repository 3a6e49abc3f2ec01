#include "plugins/haldric/common/floor_levels.h"

#include "tolvek/sys/plugin/floor_grades.h"
#include "tolvek/sys/plugin/floor_levels.h"
#include "tolvek/sys/plugin/floor_lookup.h"

namespace haldric {

namespace {

// The concrete grades are kept by member family: 1 is 基础 (0 the cushion under it), the
// family of the caps themselves.
constexpr int kFloorLevelsFoundationFamily = 1;

} // namespace

int FloorStoreyHeight(std::uint64_t floorId) {
    return sys::FloorStoreyHeight(sys::FloorOfId(floorId));
}

int FloorBottomElevation(std::uint64_t floorId) {
    return sys::FloorBottomElevation(sys::FloorOfId(floorId));
}

int FloorSeismicGrade(std::uint64_t floorId) {
    return sys::FloorSeismicGrade(sys::FloorOfId(floorId));
}

int FloorFoundationGrade(std::uint64_t floorId) {
    return sys::FloorConcreteGrade(sys::FloorOfId(floorId), kFloorLevelsFoundationFamily);
}

} // namespace haldric
