#include "plugins/pellimor/rules/project_grades.h"

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace pellimor {

namespace {

constexpr int kFamilyCount = 7;

} // namespace

const sys::HandledObject* FindFloor(std::uint64_t floorId) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floorId == 0) return nullptr;
    return database->GetObject(floorId);
}

int ProjectSeismicGrade() {
    std::int32_t grade = 0;
    if (sys::Document* document = OpenDocument()) document->Query(7, &grade);
    return grade;
}

int ProjectConcreteGrade(int family) {
    // An index outside the seven would make the host copy all seven bytes into one.
    if (family < 0 || family >= kFamilyCount) return 0;
    std::uint8_t grade = 0;
    if (sys::Document* document = OpenDocument()) document->Query(8, &grade, family);
    return grade;
}

int FloorSeismicGrade(std::uint64_t floorId) {
    const sys::HandledObject* floor = FindFloor(floorId);
    if (floor == nullptr) return ProjectSeismicGrade();
    std::int32_t grade = 0;
    floor->GetProperty(7, &grade);
    return grade;
}

int FloorConcreteGrade(std::uint64_t floorId, int family) {
    if (family < 0 || family >= kFamilyCount) return 0;
    const sys::HandledObject* floor = FindFloor(floorId);
    if (floor == nullptr) return ProjectConcreteGrade(family);
    std::uint8_t grades[8] = {};
    floor->GetProperty(8, grades);
    return grades[family];
}

} // namespace pellimor
