// STUB: 跑道反向 and 平台交换 (the two mirror commands) are still to come with the rest of the
// stair's command work; until then their buttons are shown and a click does nothing.
#include "plugins/mirvale/commands/stair_commands.h"

#include <memory>

#include "plugins/mirvale/commands/stair_placement.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"

namespace mirvale {

namespace {

// Two AT flights, the second named "TD2"; the database keeps its own copy of what is placed.
template <class Stair> void PlaceNew() {
    Stair stair;
    for (int i = 0; i < 2; ++i) {
        LT_ZZ assembly;
        assembly.flight = std::make_unique<MirvaleData_AT>();
        if (i == 1) assembly.flight->name = L"TD2";
        stair.assemblies.push_back(std::move(assembly));
    }
    PlaceStairByCorners(stair);
}

} // namespace

void OnShuangPao() {
    PlaceNew<CMirvale_SP>();
}

void OnJianDao() {
    PlaceNew<CMirvale_JD>();
}

void OnY_DuiChen() {}

void OnX_DuiChen() {}

} // namespace mirvale
