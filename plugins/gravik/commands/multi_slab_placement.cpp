/*
 * Places bars for several picked slabs, either as one layout running through the whole group or
 * slab by slab. MultiPickPlacement opens a transaction per selection, simplifies the slab outlines
 * and lets CheckThroughBarGroup judge them. When it accepts, the edges and rectangle it delivers
 * go to PlaceThroughBars; otherwise each slab goes to PlaceSlabBars. Both routes take their
 * notations from the module-wide rebar choices, so those have to be settled before either one
 * reads them.
 */
#include "plugins/gravik/commands/multi_slab_placement.h"

#include <algorithm>
#include <cmath>

#include "plugins/gravik/bars/outline_simplification.h"
#include "plugins/gravik/commands/bar_group_creation.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/commands/pick_bar_lines.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/placement/slab_bar_ranges.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace gravik {
namespace {

constexpr int kMultiSlabPlacementPicked = 1;
const char* const kSlabOnly[] = {"Gravik", nullptr};

} // namespace

void PlaceThroughBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                      const std::vector<Gravik*>& slabs, const std::vector<sys::Segment2d>& edges,
                      const sys::Point2d rectangle[4]) {
    // Must come before the choices are read below, because this pick resets and rewrites the X and
    // Y notations. The slab-by-slab route makes no such pick.
    if (ModuleSlabRebarPageData().PickNotation) PickBarLinesAndNotation(0);
    // The first slab supplies the layer and stands for the whole group in the calls below, so an
    // empty list has to stop here.
    if (slabs.empty()) return;
    const ThroughBarPlan plan = PlanThroughBars(edges);
    const SlabRebarChoices& choices = ModuleSlabRebarChoices();
    // The plan tells which axis its first ranges belong to. If firstTakesX is false, plan.first
    // gets the Y notation and plan.second the X notation.
    const std::wstring& first = plan.firstTakesX ? choices.xNotation : choices.yNotation;
    const std::wstring& second = plan.firstTakesX ? choices.yNotation : choices.xNotation;
    const bool top = ModuleSlabRebarPageData().TopBars;
    const std::uint8_t kind = top ? 2 : 1;
    std::vector<sys::PolyVertex> corners;
    for (int i = 0; i < 4; ++i) corners.emplace_back(rectangle[i]);
    const SupportOutline region = MakeSupportOutline(corners, SupportKind::kSlab);
    // Top bars over a group replace the support top bars in it, and an earlier set of top bars
    // as single-slab placement does: two sets would count the bars twice.
    RemoveBarGroupsInRegion(floor, transaction, database, region, top ? "ZGJSteel" : "ZDJSteel", slabs.front()->Layer());
    if (top) RemoveBarGroupsInRegion(floor, transaction, database, region, "ZMJSteel", slabs.front()->Layer());
    CreateBarGroups(floor, transaction, kind, slabs.front(), first, plan.first, true);
    CreateBarGroups(floor, transaction, kind, slabs.front(), second, plan.second, true);
}

void MultiPickPlacement() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        Host()->ShowPrompt(L"!选取要计算的板");
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, L"选取板", kSlabOnly);
        // Any status but 1 ends the command. Earlier selections are already committed and stay.
        if (picked.Status() != kMultiSlabPlacementPicked) return;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        sys::BlockTable* floor = FloorObject(0);
        std::vector<Gravik*> slabs;
        for (const std::uint64_t id : picked.Ids())
            if (sys::HandledObject* o = transaction->GetObject(id, true); o != nullptr && o->IsKindOfName("Gravik"))
                slabs.push_back(static_cast<Gravik*>(o));
        std::vector<SlabOutlineInput> inputs;
        for (const Gravik* slab : slabs) {
            // A copy, so simplifying it for the check leaves the slab's stored outline as it was.
            std::vector<sys::PolyVertex> outline = slab->Outline();
            SimplifyOutline(outline, ModuleSlabProjectSettings().IgnoreColumnCorner, slab->LabelPoint());
            SlabOutlineInput input;
            for (const sys::PolyVertex& v : outline) input.outline.push_back(v.point);
            input.hasOpenings = !slab->Openings().empty();
            inputs.push_back(std::move(input));
        }
        std::vector<sys::Segment2d> edges;
        // Read only after CheckThroughBarGroup has returned true.
        sys::Point2d rectangle[4];
        if (floor != nullptr) {
            if (CheckThroughBarGroup(inputs, ModuleSlabRebarPageData().TopBars, edges, rectangle)) {
                PlaceThroughBars(floor, transaction, database, slabs, edges, rectangle);
            } else {
                // Passing true lets layer notation apply even while PickNotation is on, and the
                // label point stands in for the user's pick.
                for (Gravik* slab : slabs) PlaceSlabBars(floor, transaction, database, *slab, true, slab->LabelPoint());
            }
        }
        // Reached without a floor or usable slabs too, so the next round never begins with this
        // transaction still open.
        transaction->Commit();
    }
}

} // namespace gravik
