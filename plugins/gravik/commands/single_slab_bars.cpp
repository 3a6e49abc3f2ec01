/*
 * Plans and stores the bars of one slab in two directions. SinglePickPlacement loops over picks
 * and opens a transaction for each, while PlaceSlabBars does the work and also serves the
 * several-slab command. It simplifies the outline, settles the notations, analyses the outline
 * around the given point, plans the ranges, removes the old groups and creates the new ones. The
 * notations travel through the module-wide choices, so a notation pick has to run before
 * PlaceSlabBars.
 */
#include "plugins/gravik/commands/single_slab_bars.h"

#include <string>
#include <vector>

#include "plugins/gravik/bars/outline_simplification.h"
#include "plugins/gravik/commands/bar_group_creation.h"
#include "plugins/gravik/commands/layer_notation.h"
#include "plugins/gravik/commands/pick_bar_lines.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/placement/slab_bar_ranges.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"

namespace gravik {
namespace {

constexpr int kPicked = 1;
const char* const kSlabOnly[] = {"Gravik", nullptr};

std::int32_t SpacingOf(const std::wstring& notation) {
    return sys::RebarAltSpacingSpec::FromText(notation.c_str()).Spacing();
}

} // namespace

void PlaceSlabBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database, Gravik& slab,
                   bool fromGroup, const sys::Point2d& point) {
    // A copy: the slab keeps its full outline, while the layer notation, the analysis and the
    // removal region work on the simplified one.
    std::vector<sys::PolyVertex> simplified = slab.Outline();
    SimplifyOutline(simplified, ModuleSlabProjectSettings().IgnoreColumnCorner, slab.LabelPoint());
    // A notation picked with 拾取配筋 for this pick stands; a lowered slab keeps the panel's.
    if (!slab.Lowered() && ModuleSlabRebarOptions().applyLayers &&
        (!ModuleSlabRebarPageData().PickNotation || fromGroup))
        ApplyLayerNotation(simplified, slab);
    std::vector<sys::Point2d> outline;
    for (const sys::PolyVertex& v : simplified) outline.push_back(v.point);
    // Returns before anything is removed, so a slab whose outline collapses keeps the bars it has.
    if (outline.size() < 3) return;

    const SlabRebarChoices& choices = ModuleSlabRebarChoices();
    const SlabOutlineAnalysis analysis = AnalyseSlabOutline(outline, !slab.Openings().empty(), point);
    // Direction A takes the Y notation when dA is near horizontal, and B then takes X; otherwise
    // the two are swapped.
    const bool aTakesY = IsNearHorizontal(analysis.dA);
    const std::wstring& notationA = aTakesY ? choices.yNotation : choices.xNotation;
    const std::wstring& notationB = aTakesY ? choices.xNotation : choices.yNotation;
    const std::int32_t spacingA = SpacingOf(notationA), spacingB = SpacingOf(notationB);
    // The start distance is evaluated only for a positive spacing; a notation without one passes 0
    // for both values.
    const SlabBarPlan plan = PlanSlabBars(analysis, spacingA, spacingA > 0 ? EvalStartDistance(spacingA) : 0,
                                          spacingB, spacingB > 0 ? EvalStartDistance(spacingB) : 0, slab.Openings());

    const bool top = ModuleSlabRebarPageData().TopBars;
    // Bottom bars start from 1 and top bars from 2, and the plan's offset is added: an offset of 2
    // would give 3 and 4.
    const std::uint8_t kind = static_cast<std::uint8_t>((top ? 2 : 1) + plan.kindOffset);
    const SupportOutline region = MakeSupportOutline(simplified, SupportKind::kSlab);
    // Old groups go first, since the new ones are laid in the same region. For top bars only
    // ZMJSteel is named here, whereas PlaceThroughBars names ZGJSteel as well.
    RemoveBarGroupsInRegion(floor, transaction, database, region, top ? "ZMJSteel" : "ZDJSteel", slab.Layer());
    CreateBarGroups(floor, transaction, kind, &slab, notationA, plan.rangesA, true);
    CreateBarGroups(floor, transaction, kind, &slab, notationB, plan.rangesB, true);
}

void SinglePickPlacement() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        // Inside the loop, so each slab can get its own notation. Cancelling this pick does not
        // end the command; cancelling the slab pick below does.
        if (ModuleSlabRebarPageData().PickNotation) PickBarLinesAndNotation(0);
        sys::PromptEntityResult picked;
        editor->GetEntity(picked, L"指定板内一点, 确定布筋方向", kSlabOnly);
        if (picked.Status() != kPicked) return;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        sys::BlockTable* floor = FloorObject(0);
        sys::HandledObject* object = transaction->GetObject(picked.EntityId(), true);
        // The class is tested before the cast. If the test fails, the empty transaction is still
        // committed and the loop goes on.
        if (floor != nullptr && object != nullptr && object->IsKindOfName("Gravik")) {
            sys::Point3d p;
            picked.GetPoint(p);
            PlaceSlabBars(floor, transaction, database, *static_cast<Gravik*>(object), false, sys::Point2d(p.x, p.y));
        }
        transaction->Commit();
    }
}

} // namespace gravik
