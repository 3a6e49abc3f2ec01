#include "plugins/nostrel/common/floor_levels.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace nostrel {

namespace {

constexpr int kStoreyHeight = 2;   // int16
constexpr int kBaseElevation = 3;  // int32
constexpr int kSeismicGrade = 7;   // int32

const sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return nullptr;
    if (floorId == 0) floorId = database->CurrentFloorId();
    return floorId != 0 ? database->GetObject(floorId) : nullptr;
}

} // namespace

int FloorElevation(std::uint64_t floorId) {
    std::int16_t height = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(kStoreyHeight, &height);
    return height;
}

int FloorTopElevation(std::uint64_t floorId) {
    std::int16_t height = 0;
    std::int32_t base = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) {
        floor->GetProperty(kStoreyHeight, &height);
        floor->GetProperty(kBaseElevation, &base);
    }
    return base + height;
}

int FloorSeismicGrade(std::uint64_t floorId) {
    std::int32_t grade = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(kSeismicGrade, &grade);
    return grade;
}

} // namespace nostrel
