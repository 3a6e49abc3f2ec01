#include "plugins/haldric/common/floor_levels.h"

#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace haldric {

namespace {

constexpr int kStoreyHeight = 2;
constexpr int kBottomElevation = 3;
constexpr int kSeismicGrade = 7;
constexpr int kConcreteGrades = 8;
constexpr int kFloorLevelsFoundationFamily = 1;

sys::Document* FloorLevelsOpenDocument() {
    sys::Application* app = Host();
    return app != nullptr ? app->GetDocument() : nullptr;
}

const sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::Document* document = FloorLevelsOpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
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
    std::int32_t value = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) {
        floor->GetProperty(kSeismicGrade, &value);
    } else if (sys::Document* document = FloorLevelsOpenDocument()) {
        document->Query(kSeismicGrade, &value);
    }
    return value;
}

int FloorFoundationGrade(std::uint64_t floorId) {
    if (const sys::HandledObject* floor = FindFloor(floorId)) {
        std::uint8_t grades[7] = {};
        floor->GetProperty(kConcreteGrades, grades);
        return grades[kFloorLevelsFoundationFamily];
    }
    std::uint8_t byte = 0;
    if (sys::Document* document = FloorLevelsOpenDocument()) document->Query(kConcreteGrades, &byte, kFloorLevelsFoundationFamily);
    return byte;
}

} // namespace haldric
