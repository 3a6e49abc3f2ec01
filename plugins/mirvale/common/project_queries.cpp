#include "plugins/mirvale/common/project_queries.h"

#include "plugins/mirvale/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {

namespace {

constexpr int kQueryLaFactor = 2;
constexpr int kQueryLaeFactor = 4;
constexpr int kSeismicGrade = 7; // the floor's property and the project's query alike
constexpr int kQueryCover = 9;
constexpr int kFloorConcreteGrades = 8; // the floor's property and the project's query alike
constexpr int kBeamFamily = 4;
constexpr int kLargeDiameter = 26;
// The project keeps seven family covers; an index outside would have the host copy past the
// one byte answered.
constexpr int kFamilies = 7;

sys::Document* OpenDocument() {
    sys::Application* app = Host();
    return app != nullptr ? app->GetDocument() : nullptr;
}

} // namespace

int QueryLa(int concreteGrade, int steelGrade, int diameter) {
    int factor = 0;
    if (sys::Document* document = OpenDocument())
        document->Query(kQueryLaFactor, &factor, concreteGrade, steelGrade, diameter >= kLargeDiameter ? 1 : 0);
    return factor * diameter;
}

int QueryLae(int seismicGrade, int concreteGrade, int steelGrade, int diameter) {
    int factor = 0;
    if (sys::Document* document = OpenDocument())
        document->Query(kQueryLaeFactor, &factor, concreteGrade, steelGrade, seismicGrade,
                        diameter >= kLargeDiameter ? 1 : 0);
    return factor * diameter;
}

std::uint8_t QueryCover(int family) {
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument(); document != nullptr && family >= 0 && family < kFamilies)
        document->Query(kQueryCover, &cover, family);
    return cover;
}

std::uint8_t FloorBeamConcreteGrade(std::uint64_t floorId) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return 0;
    sys::Database* database = document->GetDatabase();
    sys::HandledObject* floor = database != nullptr && floorId != 0 ? database->GetObject(floorId) : nullptr;
    if (floor != nullptr) {
        std::uint8_t grades[8] = {};
        floor->GetProperty(kFloorConcreteGrades, grades);
        return grades[kBeamFamily];
    }
    std::uint8_t grade = 0;
    document->Query(kFloorConcreteGrades, &grade, kBeamFamily);
    return grade;
}

std::uint8_t FloorSeismicGrade(std::uint64_t floorId) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return 0;
    sys::Database* database = document->GetDatabase();
    std::int32_t grade = 0;
    if (sys::HandledObject* floor = database != nullptr && floorId != 0 ? database->GetObject(floorId) : nullptr)
        floor->GetProperty(kSeismicGrade, &grade);
    else
        document->Query(kSeismicGrade, &grade);
    return static_cast<std::uint8_t>(grade);
}

} // namespace mirvale
