/*
 * Replaces the distribution and temperature bars of picked slabs, with one transaction per pick.
 * For each slab the outline is simplified and turned into a region, the old groups in it are
 * erased, the floor's support top bars are collected, and the planner's answer becomes new
 * ZFBJSteel groups. That one region serves both the erasing and the planner's inside test, so the
 * two judge by the same edge. The per-slab functions do not commit; the command does so once per
 * round.
 */
#include "plugins/gravik/commands/distribution_bars_batch.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plugins/gravik/bars/outline_simplification.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/placement/distribution_bars.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace gravik {

namespace {

const char* const kSlabOnly[] = {"Gravik", nullptr};

// Property 7 gives the bar's points, of which the first two count. On false, bar is left as it
// was.
bool RepresentativeBar(const sys::HandledObject& object, sys::Segment2d& bar) {
    std::vector<sys::Point2d> points;
    if (!object.GetProperty(7, &points) || points.size() < 2) return false;
    bar = sys::Segment2d(points[0], points[1]);
    return true;
}

// The lap depends on the grade and diameter read out of the notation, with a separate rule for
// temperature bars.
std::int32_t LapFor(const std::wstring& notation, bool temperature) {
    const sys::GradeDiameter bar = sys::RebarAltSpacingSpec::FromText(notation.c_str()).Spec();
    return temperature ? EvalTemperatureBarLap(bar) : EvalDistributionBarLap(bar);
}

} // namespace

void EraseDistributionBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                           const SupportOutline& outline, std::int64_t layer) {
    if (floor == nullptr || transaction == nullptr || database == nullptr) return;
    // Ids are collected here and erased in a second pass, so the walk over the floor's entities is
    // finished before anything changes.
    std::vector<std::uint64_t> erased;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const std::uint64_t id = floor->EntityAt(i);
        const sys::HandledObject* object = database->GetObject(id);
        // The class name must match exactly. Distribution and temperature groups are both placed
        // as ZFBJSteel, so this one name finds both.
        if (object == nullptr || object->IsErased() || std::strcmp(object->ClassName(), "ZFBJSteel") != 0) continue;
        if (static_cast<const sys::Entity*>(object)->Layer() != layer) continue;
        sys::Segment2d bar;
        if (RepresentativeBar(*object, bar) && outline.Contains(bar.start)) erased.push_back(id);
    }
    for (const std::uint64_t id : erased)
        if (sys::HandledObject* copy = transaction->GetObject(id, true)) copy->SetErased();
}

void PlaceSlabDistributionBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                               const Gravik& slab, std::int64_t layer) {
    if (floor == nullptr || transaction == nullptr || database == nullptr) return;
    const SlabProjectSettings& project = ModuleSlabProjectSettings();
    std::vector<sys::PolyVertex> simplified = slab.Outline();
    SimplifyOutline(simplified, project.IgnoreColumnCorner, slab.LabelPoint());
    // Fewer than three vertices enclose nothing. Leaving here, before the erasing, keeps the
    // slab's earlier groups.
    if (simplified.size() < 3) return;
    const SupportOutline g = MakeSupportOutline(simplified, SupportKind::kSlab);
    EraseDistributionBars(floor, transaction, database, g, layer);

    // Top bars are gathered from the whole floor, whatever their layer; which of them matter to
    // this slab is left to the planner.
    std::vector<sys::Segment2d> topBars;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object == nullptr || object->IsErased() || std::strcmp(object->ClassName(), "ZGJSteel") != 0) continue;
        sys::Segment2d bar;
        if (RepresentativeBar(*object, bar)) topBars.push_back(bar);
    }
    std::vector<sys::Point2d> outline;
    // The planner's outline is bare points; the bulges of the simplified vertices are dropped
    // here.
    for (const sys::PolyVertex& v : simplified) outline.push_back(v.point);
    const SlabRebarPageData& page = ModuleSlabRebarPageData();
    DistributionInputs inputs;
    inputs.distributionNotation = page.Distribution;
    inputs.temperatureNotation = page.Temperature;
    inputs.distributionLap = LapFor(page.Distribution, false);
    inputs.temperatureLap = LapFor(page.Temperature, true);
    inputs.temperatureStartLength = project.TemperatureBarFrom;
    // The lambda holds g by reference, so g has to outlive this call, as it does here.
    const std::vector<PlannedBarGroup> plan = PlanDistributionBars(
        outline, topBars, [&g](const sys::Point2d& p) { return g.Contains(p); }, inputs);
    for (const PlannedBarGroup& planned : plan) {
        auto group = std::make_unique<ZFBJSteel>(planned.kind, planned.notation.c_str(), planned.p1, planned.p2,
                                                 planned.p3, planned.p4, planned.ratio);
        // Only the number: the thickness the layout gave stays until the calculation reads the
        // slab under the group.
        group->number = slab.Number();
        // The group still belongs to the unique_ptr and is destroyed at the end of the pass; only
        // one that AddObject answers with a nonzero value is appended to the floor.
        if (transaction->AddObject(group.get()) != 0) floor->AppendEntity(group.get());
    }
}

void PlaceDistributionBarsBatch() {
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        if (sys::Application* app = Host()) app->ShowPrompt(L"?选取要计算分布筋的板");
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, L"选取板", kSlabOnly);
        // A status other than 1 ends the command; rounds already committed stay.
        if (picked.Status() != 1) return;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        sys::BlockTable* floor = FloorObject(0);
        // A null floor needs no test here, because PlaceSlabDistributionBars returns at once on
        // it.
        for (const std::uint64_t id : picked.Ids()) {
            const sys::HandledObject* object = database->GetObject(id);
            if (object == nullptr || !object->IsKindOfName("Gravik")) continue;
            PlaceSlabDistributionBars(floor, transaction, database, *static_cast<const Gravik*>(object),
                                      document->CurrentLayer());
        }
        transaction->Commit();
    }
}

} // namespace gravik
