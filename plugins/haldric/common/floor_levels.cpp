#include "plugins/haldric/common/floor_levels.h"

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_grades.h"
#include "tolvek/sys/plugin/host_document.h"

namespace haldric {

namespace {

constexpr int kStoreyHeight = 2;
constexpr int kBottomElevation = 3;
// The concrete grades are kept by member family: 1 is 基础 (0 the cushion under it), the
// family of the caps themselves.
constexpr int kFloorLevelsFoundationFamily = 1;

const sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::Database* database = sys::OpenDatabase();
    return database != nullptr && floorId != 0 ? database->GetObject(floorId) : nullptr;
}

} // namespace

int FloorStoreyHeight(std::uint64_t floorId) {
    std::int16_t value = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(kStoreyHeight, &value);
    return value;
}

int FloorBottomElevation(std::uint64_t floorId) {
    std::int32_t value = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(kBottomElevation, &value);
    return value;
}

int FloorSeismicGrade(std::uint64_t floorId) {
    return sys::FloorSeismicGrade(FindFloor(floorId));
}

int FloorFoundationGrade(std::uint64_t floorId) {
    return sys::FloorConcreteGrade(FindFloor(floorId), kFloorLevelsFoundationFamily);
}

} // namespace haldric
