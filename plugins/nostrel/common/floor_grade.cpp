/*
 * Follows the application, document and database to the floor object and reads one grade from its
 * grade query; a missing link anywhere on the way gives 0.
 */
#include "plugins/nostrel/common/floor_grade.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace nostrel {

namespace {
constexpr int kFloorConcreteGrades = 8; // floor query: 7 grade bytes, one per member family
constexpr int kFamilies = 7;
} // namespace

int FloorConcreteGrade(std::uint64_t floorId, int family) {
    if (floorId == 0 || family < 0 || family >= kFamilies) return 0;
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    sys::HandledObject* floor = database != nullptr ? database->GetObject(floorId) : nullptr;
    if (floor == nullptr) return 0;
    // Zeroed so that a query that writes nothing yields 0. The family check above keeps the index
    // within the seven grades.
    std::uint8_t grades[8] = {};
    floor->GetProperty(kFloorConcreteGrades, grades);
    return grades[family];
}

} // namespace nostrel
