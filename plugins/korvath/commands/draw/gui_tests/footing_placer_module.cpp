// A module for the on-screen footing tests: the footing classes and the footing form's two
// drawing commands, with the default rectangular record, registered as commands so that the
// host's document runs them on its command thread. The footing form that starts them in the
// program is not part of the module yet; this stands in for its buttons.
#include "plugins/korvath/commands/draw/footing_placement.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "plugins/korvath/foundation/footing_block.h"
#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/entry_point.h"

namespace {

void ByCorners()
{
    korvath::PlaceFootingsByCorners(korvath::FootingParams::ForKind(korvath::FootingBlock::kRectangular));
}

void AtPoint()
{
    korvath::PlaceFootingsAtPoint(korvath::FootingParams::ForKind(korvath::FootingBlock::kRectangular));
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument)
{
    if (code == 1 && argument != nullptr) {
        auto* host = static_cast<sys::Application*>(argument);
        sys::SetAppInstance(host);
        // Its footings are calculated with this copy's calculation, handed over as the module does.
        korvath::RegisterFootingCalculations();
        host->RegisterEntityClass(&korvath::ZrdFoot::ClassDesc);
        host->RegisterEntityClass(&korvath::ZrdRebarFoot::ClassDesc);
        host->RegisterCommand("FootingByCorners", &ByCorners);
        host->RegisterCommand("FootingAtPoint", &AtPoint);
    } else if (code == 2) {
        sys::SetAppInstance(nullptr);
    }
    return 1;
}
