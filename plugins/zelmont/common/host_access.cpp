/*
 * Answers questions about one floor by looking it up on each call and reading a numbered property
 * into a local that starts at zero, so a floor that isn't found gives 0 for height and grades. The
 * base elevation instead passes the lookup result on, null included.
 */
#include "plugins/zelmont/common/host_access.h"

#include <cstring>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_levels.h"
#include "tolvek/sys/plugin/floor_lookup.h"

namespace zelmont {

sys::HandledObject* FindFloor(std::uint64_t floorId) {
    return sys::FloorOfIdOrCurrent(floorId);
}

int FloorHeightOf(std::uint64_t floorId) {
    std::uint16_t value = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(2, &value);
    return value;
}

int FloorBaseOf(std::uint64_t floorId) {
    return sys::FloorBottomElevation(FindFloor(floorId));
}

int FloorSeismicGradeOf(std::uint64_t floorId) {
    std::int32_t value = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(7, &value);
    return value;
}

int FloorConcreteGradeOf(std::uint64_t floorId, int family) {
    std::uint8_t grades[7] = {};
    // Checked before the array is indexed: family 4 reads grades[4], while -1 or 7 gives 0 without
    // a floor lookup.
    if (family < 0 || family >= 7) return 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(8, grades);
    return grades[family];
}

} // namespace zelmont
