// A module for the tests that makes beams, horizontal haunches and footings from a recipe with its own
// copy of the model, so that a test of the host can put them into the host's database without
// a drawing command, and reads back what a loaded module's haunch computed. It never attaches
// to a host.
#include <memory>

#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/calculated_span_ends.h"
#include "plugins/korvath/beamcalc/register_beam_calculation.h"
#include "plugins/korvath/editor/open_beam_editor.h"
#include "plugins/korvath/entry/tests/beam_maker_module/beam_recipe.h"
#include "plugins/korvath/entry/tests/beam_maker_module/footing_recipe.h"
#include "plugins/korvath/entry/tests/beam_maker_module/haunch_recipe.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/stream/file_stream.h"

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

void MakeHaunch(korvath::testing::HaunchRecipe& recipe)
{
    auto haunch = std::make_unique<korvath::ZrdSPJY>();
    haunch->SetOutline(recipe.outline);
    haunch->height = 500;
    haunch->anchorage = L"0";
    haunch->SetMainBarsText(L"4C20");
    recipe.made = haunch.release();
}

void MakeFooting(korvath::testing::FootingRecipe& recipe)
{
    korvath::FootingParams params;
    params.flags = korvath::FootingBlock::kSloped | korvath::FootingBlock::kSecondTierUnplaced;
    params.tiers[0] = korvath::FootingTier{recipe.x, recipe.y, 2400, 2400, 300};
    params.tiers[1] = korvath::FootingTier{0, 0, 0, 0, 300};
    recipe.made = std::make_unique<korvath::ZrdFoot>(params).release();
}

void CountHaunchBars(korvath::testing::HaunchBarCount& count)
{
    if (count.haunch == nullptr) return;
    korvath::ZrdSPJY copy;
    try {
        sys::FileStream stream(1024);
        count.haunch->Write(static_cast<sys::WriteStream*>(&stream));
        stream.Seek(0);
        copy.Read(static_cast<sys::ReadStream*>(&stream));
    } catch (...) {
        return;
    }
    count.bars = static_cast<int>(copy.bars.size() + copy.ringBars.size());
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument)
{
    // Its beams are drawn into the host's formwork collector, calculated and edited with this
    // copy's calculation and form, handed over as the module hands over its own.
    static const bool connected =
        (korvath::HandSpanEndColumnsToBeams(), korvath::RegisterBeamCalculation(),
         korvath::RegisterFootingCalculations(), korvath::RegisterBeamEditor(), true);
    (void)connected;
    if (argument == nullptr) return 1;
    if (code == korvath::testing::kMakeBeam) Make(*static_cast<BeamRecipe*>(argument));
    if (code == korvath::testing::kMakeHaunch) MakeHaunch(*static_cast<korvath::testing::HaunchRecipe*>(argument));
    if (code == korvath::testing::kMakeFooting) MakeFooting(*static_cast<korvath::testing::FootingRecipe*>(argument));
    if (code == korvath::testing::kCountHaunchBars)
        CountHaunchBars(*static_cast<korvath::testing::HaunchBarCount*>(argument));
    return 1;
}
