/*
 * Multiplies a bar's diameter by an anchorage factor that the host document looks up for the
 * concrete grade and the bar.
 */
#include "plugins/korvath/foundation/foundation_anchorage.h"

#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

int FoundationAnchorage(RebarSpec spec) {
    const int concrete = FloorConcreteGrade(0, kFamilyFoundation);
    // A 25 mm bar still gives 0; 28 mm gives 1.
    const int big = spec.DiameterMm() > 25 ? 1 : 0;
    int factor = 0;
    if (sys::Document* document = sys::OpenDocument())
        document->Query(2, &factor, concrete, static_cast<int>(spec.grade), big);
    return factor * spec.DiameterMm();
}

} // namespace korvath
