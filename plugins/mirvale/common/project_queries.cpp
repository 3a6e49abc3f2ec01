#include "plugins/mirvale/common/project_queries.h"

#include "plugins/mirvale/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace mirvale {

namespace {

constexpr int kQueryLaFactor = 2;
constexpr int kQueryCover = 9;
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

std::uint8_t QueryCover(int family) {
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument(); document != nullptr && family >= 0 && family < kFamilies)
        document->Query(kQueryCover, &cover, family);
    return cover;
}

} // namespace mirvale
