/*
 * Answers questions about a floor's and the project's grades, heights and covers. Floor questions
 * resolve the id through FindFloor, while project questions query the open document directly. The
 * grade, cover and bend answers start from zero, which is what the caller gets when there is
 * nothing to ask.
 */
#include "plugins/korvath/common/floor_queries.h"

#include <cmath>

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/floor_levels.h"
#include "tolvek/sys/plugin/floor_lookup.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

enum FloorProperty : int {
    kSeismicGrade = 7,
    kConcreteGrades = 8,
};

int BottomElevation(std::uint64_t floorId)
{
    return sys::FloorBottomElevation(FindFloor(floorId));
}

} // namespace

sys::HandledObject* FindFloor(std::uint64_t floorId)
{
    return sys::FloorOfIdOrCurrent(floorId);
}

int FloorSeismicGrade(std::uint64_t floorId)
{
    std::int32_t value = 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(kSeismicGrade, &value);
    return value;
}

int FloorConcreteGrade(std::uint64_t floorId, int family)
{
    // The property fills the whole table of seven bytes, so the array must hold all seven although
    // one is returned.
    std::uint8_t grades[7] = {};
    if (family < 0 || family >= 7) return 0;
    if (const sys::HandledObject* floor = FindFloor(floorId)) floor->GetProperty(kConcreteGrades, grades);
    return grades[family];
}

int FloorElevation(std::uint64_t floorId)
{
    return sys::FloorStoreyHeight(FindFloor(floorId));
}

int FloorTopElevation(std::uint64_t floorId)
{
    // With a bottom at 3000 and a storey height of 3600 the top is at 6600.
    return BottomElevation(floorId) + FloorElevation(floorId);
}

int AbsoluteElevation(int offset, std::uint64_t floorId)
{
    return offset + BottomElevation(floorId);
}

// Without a document, or for a family outside 0-6, the cover is 0 and the text still gets written
// with that 0. The length returned counts wide characters: a cover of 25 gives 7.
int ProjectCoverText(int* cover, int family, std::wstring* buffer)
{
    std::uint8_t value = 0;
    // A negative index would make the host copy all seven bytes into the one byte.
    if (sys::Document* document = sys::OpenDocument(); document != nullptr && family >= 0 && family < 7) {
        document->Query(9, &value, family);
    }
    if (cover != nullptr) *cover = value;
    if (buffer == nullptr) return 0;
    *buffer = L"按工程(" + std::to_wstring(value) + L")";
    return static_cast<int>(buffer->size());
}

int ProjectConcreteGrade(int family)
{
    std::uint8_t grade = 0;
    // As for the cover: a negative index would make the host copy all seven bytes.
    if (sys::Document* document = sys::OpenDocument(); document != nullptr && family >= 0 && family < 7) {
        document->Query(8, &grade, family);
    }
    return grade;
}

float ProjectBendAllowance(int angle)
{
    float value = 0.0f;
    if (sys::Document* document = sys::OpenDocument()) document->Query(14, &value, angle);
    // An infinite or NaN answer would spread through any length computed from it, so it becomes 0.
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace korvath
