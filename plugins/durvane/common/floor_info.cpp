#include "plugins/durvane/common/floor_info.h"

#include <cstring>

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_grades.h"

namespace durvane {

namespace {

constexpr const char* kFloorClass = "InBlockTable";

enum FloorProperty : int {
    kFloorName = 1,
    kStoreyHeight = 2,
    kBottomElevation = 3,
};

// The host writes a name of up to 255 units and its terminator.
constexpr std::size_t kNameCapacity = 256;

} // namespace

sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floorId == 0) return nullptr;
    sys::HandledObject* object = database->GetObject(floorId);
    return object != nullptr && object->IsKindOfName(kFloorClass) ? object : nullptr;
}

bool GetFloorInfo(std::uint64_t floorId, std::wstring* name, int* storeyHeight, int* bottomElevation) {
    const sys::HandledObject* floor = FindFloor(floorId);
    if (floor == nullptr) return false;
    if (name != nullptr) {
        wchar_t buffer[kNameCapacity + 1] = {};
        floor->GetProperty(kFloorName, buffer);
        buffer[kNameCapacity] = 0;
        *name = buffer;
    }
    if (storeyHeight != nullptr) {
        std::int16_t height = 0;
        floor->GetProperty(kStoreyHeight, &height);
        *storeyHeight = height;
    }
    if (bottomElevation != nullptr) {
        std::int32_t bottom = 0;
        floor->GetProperty(kBottomElevation, &bottom);
        *bottomElevation = bottom;
    }
    return true;
}

int FloorSeismicGrade(std::uint64_t floorId) {
    return sys::FloorSeismicGrade(FindFloor(floorId));
}

int FloorConcreteGrade(std::uint64_t floorId, int family) {
    return sys::FloorConcreteGrade(FindFloor(floorId), family);
}

} // namespace durvane
