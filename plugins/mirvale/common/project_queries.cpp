/*
 * Asks the open document for anchorage factors and covers, and the host's floor functions for a
 * floor's grades. The document queries write into an answer that starts at zero, so without a
 * document they give 0 rather than an error.
 */
#include "plugins/mirvale/common/project_queries.h"

#include "plugins/mirvale/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/floor_grades.h"
#include "tolvek/sys/plugin/floor_lookup.h"
#include "tolvek/sys/plugin/host_document.h"

namespace mirvale {

namespace {

constexpr int kQueryLaFactor = 2;
constexpr int kQueryLaeFactor = 4;
constexpr int kQueryCover = 9;
constexpr int kBeamFamily = 4;
constexpr int kLargeDiameter = 26;
// The project keeps seven family covers; an index outside would have the host copy past the
// one byte answered.
constexpr int kFamilies = 7;

} // namespace

// The large-diameter flag turns between 25 and 26. A factor of 35 for a 20 mm bar gives 35 * 20 =
// 700.
int QueryLa(int concreteGrade, int steelGrade, int diameter) {
    int factor = 0;
    if (sys::Document* document = sys::OpenDocument())
        document->Query(kQueryLaFactor, &factor, concreteGrade, steelGrade, diameter >= kLargeDiameter ? 1 : 0);
    return factor * diameter;
}

// The host takes the seismic grade third, after the steel grade, though it comes first here; all
// are ints, so a swap would still compile.
int QueryLae(int seismicGrade, int concreteGrade, int steelGrade, int diameter) {
    int factor = 0;
    if (sys::Document* document = sys::OpenDocument())
        document->Query(kQueryLaeFactor, &factor, concreteGrade, steelGrade, seismicGrade,
                        diameter >= kLargeDiameter ? 1 : 0);
    return factor * diameter;
}

std::uint8_t QueryCover(int family) {
    std::uint8_t cover = 0;
    if (sys::Document* document = sys::OpenDocument(); document != nullptr && family >= 0 && family < kFamilies)
        document->Query(kQueryCover, &cover, family);
    return cover;
}

std::uint8_t FloorBeamConcreteGrade(std::uint64_t floorId) {
    return static_cast<std::uint8_t>(sys::FloorConcreteGrade(sys::FloorOfId(floorId), kBeamFamily));
}

std::uint8_t FloorSeismicGrade(std::uint64_t floorId) {
    return static_cast<std::uint8_t>(sys::FloorSeismicGrade(sys::FloorOfId(floorId)));
}

} // namespace mirvale
