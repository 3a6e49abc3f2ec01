/*
 * Answers seismic and concrete grades from a floor object, and from the open document when the
 * floor is null. Values start at zero, so a lookup that writes nothing leaves 0.
 */
#include "tolvek/sys/plugin/floor_grades.h"

#include <cstdint>

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/host_document.h"

namespace sys {

namespace {

// The floor's property and the document's query alike.
enum FloorGradeKey : int {
    kSeismicGrade = 7,
    kConcreteGrades = 8,
};
// The member families, one grade byte each.
constexpr int kFamilyCount = 7;

} // namespace

int ProjectSeismicGrade() {
    std::int32_t grade = 0;
    if (Document* document = OpenDocument()) document->Query(kSeismicGrade, &grade);
    return grade;
}

int ProjectConcreteGrade(int family) {
    if (family < 0 || family >= kFamilyCount) return 0;
    std::uint8_t grade = 0;
    if (Document* document = OpenDocument()) document->Query(kConcreteGrades, &grade, family);
    return grade;
}

int FloorSeismicGrade(const HandledObject* floor) {
    if (floor == nullptr) return ProjectSeismicGrade();
    std::int32_t grade = 0;
    floor->GetProperty(kSeismicGrade, &grade);
    return grade;
}

int FloorConcreteGrade(const HandledObject* floor, int family) {
    if (family < 0 || family >= kFamilyCount) return 0;
    if (floor == nullptr) return ProjectConcreteGrade(family);
    // The floor writes the bytes of the seven families together whichever one is asked for, so the
    // buffer needs room for them all and the family picks its byte afterwards, 6 being the last.
    std::uint8_t grades[kFamilyCount] = {};
    floor->GetProperty(kConcreteGrades, grades);
    return grades[family];
}

} // namespace sys
