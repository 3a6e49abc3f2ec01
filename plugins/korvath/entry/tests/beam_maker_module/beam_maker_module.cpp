// A module for the tests that makes beams from a recipe with its own copy of the beam model,
// so that a test of the host can put beams into the host's database without a drawing
// command. It never attaches to a host.
#include <memory>

#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/entry/tests/beam_maker_module/beam_recipe.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "tolvek/sys/app/entry_point.h"

namespace {

using korvath::testing::BeamRecipe;

void Make(BeamRecipe& recipe)
{
    auto beam = std::make_unique<korvath::ZrdFoucs>();
    korvath::notation::BeamNotation& n = beam->notation;
    n.Kind = korvath::kBeamKindKL;
    n.NameText = recipe.name != nullptr ? recipe.name : L"";
    n.Section.Set(300, 600);
    n.Stirrups.Set(korvath::RebarSpec{3, 8}, korvath::RebarSpec{}, 100, 200, recipe.legs);
    n.TopBars = L"2C25";
    n.BottomBars = recipe.bottomBars != nullptr ? recipe.bottomBars : L"";
    for (const korvath::testing::RecipeSpan& s : recipe.spans)
        beam->AppendSpan(korvath::BeamSpanModel(sys::Point2d(s.x0, recipe.y), sys::Point2d(s.x1, recipe.y)));
    for (const korvath::testing::RecipeCrossing& c : recipe.crossings) {
        if (c.span < 0 || c.span >= beam->SpanCount()) continue;
        korvath::SpanMark mark;
        mark.position = c.position;
        mark.width = static_cast<std::uint16_t>(c.width);
        mark.hangerBar.Set(3, 20, c.hangers);
        beam->spans[static_cast<std::size_t>(c.span)].marks.push_back(mark);
    }
    recipe.made = beam.release();
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument)
{
    if (code == korvath::testing::kMakeBeam && argument != nullptr) Make(*static_cast<BeamRecipe*>(argument));
    return 1;
}
