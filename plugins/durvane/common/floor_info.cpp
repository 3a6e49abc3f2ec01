#include "plugins/durvane/common/floor_info.h"

#include <cstring>

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace durvane {

namespace {

constexpr const char* kFloorClass = "InBlockTable";

enum FloorProperty : int {
    kFloorName = 1,
    kStoreyHeight = 2,
    kBottomElevation = 3,
    kSeismicGrade = 7,
    kConcreteGrades = 8,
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

int ProjectSeismicGrade() {
    std::int32_t grade = 0;
    if (sys::Document* document = OpenDocument()) document->Query(7, &grade);
    return grade;
}

int ProjectConcreteGrade(int family) {
    std::uint8_t grade = 0;
    // A negative index would make the host copy all seven bytes into the one byte.
    if (family < 0 || family >= 7) return 0;
    if (sys::Document* document = OpenDocument()) document->Query(8, &grade, family);
    return grade;
}

int FloorSeismicGrade(std::uint64_t floorId) {
    const sys::HandledObject* floor = FindFloor(floorId);
    if (floor == nullptr) return ProjectSeismicGrade();
    std::int32_t grade = 0;
    floor->GetProperty(kSeismicGrade, &grade);
    return grade;
}

int FloorConcreteGrade(std::uint64_t floorId, int family) {
    if (family < 0 || family >= 7) return 0;
    const sys::HandledObject* floor = FindFloor(floorId);
    if (floor == nullptr) return ProjectConcreteGrade(family);
    std::uint8_t grades[8] = {};
    floor->GetProperty(kConcreteGrades, grades);
    return grades[family];
}

} // namespace durvane
