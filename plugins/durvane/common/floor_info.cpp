/*
 * Reads a floor's name, levels and grades by its id. Each query first goes through FindFloor,
 * which lets an object pass only if it is of the floor class; the name is then read as a property,
 * while the numbers come from library functions.
 */
#include "plugins/durvane/common/floor_info.h"

#include <cstring>

#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_grades.h"
#include "tolvek/sys/plugin/floor_levels.h"
#include "tolvek/sys/plugin/floor_lookup.h"

namespace durvane {

namespace {

constexpr const char* kFloorClass = "InBlockTable";

enum FloorProperty : int {
    kFloorName = 1,
};

// The host writes a name of up to 255 units and its terminator.
constexpr std::size_t kNameCapacity = 256;

} // namespace

sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::HandledObject* object = sys::FloorOfId(floorId);
    return object != nullptr && object->IsKindOfName(kFloorClass) ? object : nullptr;
}

bool GetFloorInfo(std::uint64_t floorId, std::wstring* name, int* storeyHeight, int* bottomElevation) {
    const sys::HandledObject* floor = FindFloor(floorId);
    // The out values stay untouched when no floor is found.
    if (floor == nullptr) return false;
    if (name != nullptr) {
        // Zeroed, so a name the floor does not write reads as empty.
        wchar_t buffer[kNameCapacity + 1] = {};
        floor->GetProperty(kFloorName, buffer);
        buffer[kNameCapacity] = 0;
        *name = buffer;
    }
    if (storeyHeight != nullptr) *storeyHeight = sys::FloorStoreyHeight(floor);
    if (bottomElevation != nullptr) *bottomElevation = sys::FloorBottomElevation(floor);
    return true;
}

int FloorSeismicGrade(std::uint64_t floorId) {
    // An unknown id reaches the library as a null floor, so its answer for null is the answer
    // here.
    return sys::FloorSeismicGrade(FindFloor(floorId));
}

int FloorConcreteGrade(std::uint64_t floorId, int family) {
    return sys::FloorConcreteGrade(FindFloor(floorId), family);
}

} // namespace durvane
