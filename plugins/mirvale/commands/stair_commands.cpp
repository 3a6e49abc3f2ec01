// 双跑楼梯 and 剪刀楼梯: a new stair of two AT flights, placed by two corners.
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

} // namespace mirvale
