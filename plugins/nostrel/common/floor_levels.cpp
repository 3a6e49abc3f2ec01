#include "plugins/nostrel/common/floor_levels.h"

#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_levels.h"
#include "tolvek/sys/plugin/floor_lookup.h"

namespace nostrel {

namespace {

constexpr int kSeismicGrade = 7; // int32

} // namespace

int FloorElevation(std::uint64_t floorId) {
    return sys::FloorStoreyHeight(sys::FloorOfIdOrCurrent(floorId));
}

int FloorTopElevation(std::uint64_t floorId) {
    const sys::HandledObject* floor = sys::FloorOfIdOrCurrent(floorId);
    return sys::FloorBottomElevation(floor) + sys::FloorStoreyHeight(floor);
}

// Without a floor this is 0, not the project's grade: a floor whose own grade is 0 answers the
// project's by itself.
int FloorSeismicGrade(std::uint64_t floorId) {
    std::int32_t grade = 0;
    if (const sys::HandledObject* floor = sys::FloorOfIdOrCurrent(floorId)) floor->GetProperty(kSeismicGrade, &grade);
    return grade;
}

} // namespace nostrel
