/*
 * Looks up a floor by its id in the open database and reads its seismic and concrete grades.
 */
#include "plugins/pellimor/rules/project_grades.h"

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_grades.h"

namespace pellimor {

// Null also tells QueryColumnLae and QuerySlabLa to use the project's grades instead of a floor's.
const sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floorId == 0) return nullptr;
    return database->GetObject(floorId);
}

int FloorSeismicGrade(std::uint64_t floorId) {
    return sys::FloorSeismicGrade(FindFloor(floorId));
}

int FloorConcreteGrade(std::uint64_t floorId, int family) {
    return sys::FloorConcreteGrade(FindFloor(floorId), family);
}

} // namespace pellimor
