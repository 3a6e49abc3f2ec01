// A module for the tests that makes stairs from a recipe with its own copy of the stair
// member, so that a test of the host can put stairs into the host's database without the
// placement command. It never attaches to a host.
#include <memory>

#include "plugins/mirvale/entry/in_host/tests/stair_maker_module/stair_recipe.h"
#include "plugins/mirvale/editor/open_stair_editor.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/app/entry_point.h"

namespace {

using mirvale::testing::StairRecipe;

void Make(StairRecipe& recipe) {
    auto stair = std::make_unique<mirvale::CMirvale_SP>();
    stair->SetName(recipe.name != nullptr ? recipe.name : L"");
    stair->assemblies.resize(2);
    for (mirvale::LT_ZZ& a : stair->assemblies) a.flight = std::make_unique<mirvale::MirvaleData_AT>();
    stair->assemblies[1].flight->name = L"TD2";
    stair->SetFromCorners({recipe.x0, recipe.y0}, {recipe.x1, recipe.y1}, false, false);
    stair->DistributeHeight(recipe.rise);
    if (recipe.bottomSpacing != 0)
        for (mirvale::LT_ZZ& a : stair->assemblies) a.flight->bottomBar.SetSpacing(recipe.bottomSpacing);
    recipe.made = stair.release();
}

void Groups(mirvale::testing::GroupQuery& query) {
    query.sizes.clear();
    if (const auto* stair = dynamic_cast<const mirvale::CMirvale_SP*>(query.stair))
        for (const auto& group : stair->rebarIds) query.sizes.push_back(group.size());
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    // Its stairs open this copy's editor, handed over as the module does.
    static const bool connected = (mirvale::RegisterStairEditor(), true);
    (void)connected;
    if (argument == nullptr) return 1;
    if (code == mirvale::testing::kMakeStair) Make(*static_cast<StairRecipe*>(argument));
    if (code == mirvale::testing::kGroupSizes) Groups(*static_cast<mirvale::testing::GroupQuery*>(argument));
    return 1;
}
