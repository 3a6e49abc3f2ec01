// A module for the tests that makes walls from a recipe with its own copy of the wall member,
// so that a test of the host can put walls into the host's database without a placement
// command. It never attaches to a host.
#include <memory>
#include <vector>

#include "plugins/durvane/entry/in_host/tests/wall_maker_module/wall_recipe.h"
#include "plugins/durvane/entry/member_services.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/entry_point.h"

namespace {

using durvane::testing::SecondaryWallRecipe;
using durvane::testing::WallRecipe;

void Make(WallRecipe& recipe) {
    auto wall = std::make_unique<durvane::CQiangGouJian>();
    wall->memberName = recipe.name != nullptr ? recipe.name : L"";
    wall->thickness = recipe.thickness;
    wall->rowCount = recipe.rowCount;
    wall->outerCover = recipe.outerCover;
    wall->innerCover = recipe.innerCover;
    wall->tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    wall->path = {durvane::WallPathVertex(sys::PolyVertex(recipe.x0, recipe.y0), 0, 0),
                  durvane::WallPathVertex(sys::PolyVertex(recipe.x1, recipe.y1), 0, 0)};
    if (recipe.third) wall->path.emplace_back(sys::PolyVertex(recipe.x2, recipe.y2), 0, 0);
    wall->RebuildSegments(false, false);
    if (recipe.opening && !wall->segments.empty()) {
        durvane::WallOpening opening;
        opening.from = 1000;
        opening.to = 2500;
        opening.bottom = 800;
        opening.height = 1000;
        opening.bars = sys::RebarCountSpec::FromText(L"2C16");
        wall->segments[0].openings.push_back(opening);
    }
    if (recipe.coping != nullptr) durvane::QiangCopingSpec::Parse(wall->coping, recipe.coping);
    recipe.made = wall.release();
}

void MakeSecondary(SecondaryWallRecipe& recipe) {
    auto wall = std::make_unique<durvane::ErCiCGGQiangGj>(
        std::vector<sys::PolyVertex>{sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)});
    durvane::ErCiXYJ row;
    row.spacing.AssignText(L"C8@200");
    row.direction = sys::Point2d(1, 0);
    row.alongEnd = 3000;
    row.acrossEnd = 1000;
    row.owner = wall.get();
    wall->barItems.push_back(row);
    wall->ties.tie = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    recipe.made = wall.release();
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    // Its walls are computed by the host's batch with this copy's calculation.
    static const bool started = (durvane::InstallMemberServices(), true);
    (void)started;
    if (code == durvane::testing::kMakeWall && argument != nullptr) Make(*static_cast<WallRecipe*>(argument));
    if (code == durvane::testing::kMakeSecondaryWall && argument != nullptr)
        MakeSecondary(*static_cast<SecondaryWallRecipe*>(argument));
    return 1;
}
