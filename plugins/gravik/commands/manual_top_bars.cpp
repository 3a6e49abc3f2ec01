/*
 * Lays one support top bar group for each stretch the user picks, until a pick is cancelled. The
 * text of the panel box and the project's end rules are read once, and each picked pair of points
 * then goes to PlanManualTopBar, which is handed MeasureSupportAcross to find the support under
 * the bar. The measuring only reads the current floor, and the transaction is opened after
 * planning, so a cancelled pick leaves none open.
 */
#include "plugins/gravik/commands/manual_top_bars.h"

#include <algorithm>
#include <string>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/slab_picks.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

// Walks the floor in its stored order and stops at the first outline the probe crosses, which need
// not be the nearest one. The crossed edges are appended to edges, which is not cleared here; when
// nothing is crossed it stays as it was.
std::int32_t MeasureSupportAcross(const sys::Point2d& from, const sys::Point2d& to, std::vector<PlanSegment>& edges) {
    sys::Database* db = OpenDatabase();
    sys::Document* document = OpenDocument();
    sys::BlockTable* floor = FloorObject(0);
    if (db == nullptr || document == nullptr || floor == nullptr) return -1;
    struct Hit {
        double t;
        sys::Point2d at;
        PlanSegment edge;
    };
    // Only members carry top bars here: a slab the probe ends in is no support across it.
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const sys::HandledObject* object = db->GetObject(floor->EntityAt(i));
        if (object == nullptr) continue;
        const std::string name = object->GetClassDesc()->name;
        const bool beam = name == "ZrdFoucs";
        if (!beam && name != "CQiangGouJian" && name != "CZhuGouJian" && name != "CMenLiangGouJian") continue;
        // Beams must be on the current layer; the other three classes count on any layer.
        if (beam && static_cast<const sys::Entity*>(object)->Layer() != document->CurrentLayer()) continue;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        if (!object->GetProperty(4, &outlines)) continue;
        for (const std::vector<sys::PolyVertex>& outline : outlines) {
            std::vector<Hit> hits;
            // An outline with fewer than two points has no edge and gives no hits.
            for (std::size_t k = 0; outline.size() >= 2 && k < outline.size(); ++k) {
                const sys::Point2d a = outline[k].point, b = outline[(k + 1) % outline.size()].point;
                sys::Point2d at;
                if (SegmentsCross(from, to, a, b, &at)) hits.push_back({(at - from).Length(), at, {a, b}});
            }
            if (hits.empty()) continue;
            // Hits are gathered in outline order. Sorting by distance from the probe's start puts
            // the nearest crossing in front and the farthest at the back, whichever way the
            // outline runs.
            std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
            for (const Hit& h : hits) edges.push_back(h.edge);
            // A single crossing offers no second face to measure to, so the result is the distance
            // from the probe's start to it, and edges gets that one edge without a joining
            // segment.
            if (hits.size() == 1) return WholeMm(hits.front().t);
            // With two or more crossings the last entry is the segment between the outermost ones,
            // from far to near. Two hits thus add three entries: both crossed edges and this
            // segment.
            edges.emplace_back(hits.back().at, hits.front().at);
            return WholeMm((hits.back().at - hits.front().at).Length() + 0.501);
        }
    }
    return -1;
}

// The lengths are handed to the parser already set to the unmarked length, so whatever the text
// leaves out keeps that value. With an unmarked length of 1000 and no spec in the text, the result
// is an empty notation and 1000 on both sides.
TopBarBox ReadTopBarBox(const std::wstring& text, std::int32_t unmarkedLength) {
    TopBarBox box;
    sys::RebarAltSpacingSpec spec;
    int left = unmarkedLength, right = unmarkedLength;
    // As the panel's runner reads the box: lengths it does not give stay unmarked.
    box.left = left;
    // Both sides are stored before parsing, so the early return does not depend on what a failed
    // parse did to the local variables.
    box.right = right;
    if (ParseSpacingSpecWithLengths(text.c_str(), spec, left, right) == nullptr) return box;
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    // If formatting yields no text the notation stays empty, but the parsed lengths are still
    // taken over.
    if (spec.Format(buffer, true) > 0) box.notation = buffer;
    box.left = left;
    box.right = right;
    return box;
}

void PlaceTopBarManual() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    const SlabProjectSettings& project = ModuleSlabProjectSettings();
    const TopBarEndSettings rules = ProjectTopBarEndSettings();
    // A box without a bar spec still lays its groups, with no notation, for the user to give.
    const TopBarBox box = ReadTopBarBox(ModuleSlabRebarPageData().SupportTop, rules.unmarkedLength);
    for (;;) {
        sys::Point2d p, q;
        if (!PickBarRange(p, q)) return;
        // The box lengths and the rules are copies made before the loop, so all groups of one run
        // are planned with the same values.
        const ManualTopBar bar = PlanManualTopBar(p, q, box.left, box.right, rules, &MeasureSupportAcross);
        ZGJSteel group(3, box.notation.c_str(), bar.start, bar.end, bar.p, bar.q, 0.5f);
        group.leftEnd = project.MidSlabHook;
        group.rightEnd = project.MidSlabHook;
        // The mark carries the lengths of the box, not lengths measured from the planned bar.
        group.supportMarks.push_back(SupportMark{box.left, box.right});
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        sys::BlockTable* floor = FloorObject(0);
        // Without a floor, or when the transaction does not take the group, nothing is appended;
        // the commit below still closes the pass.
        if (floor != nullptr && transaction->AddObject(&group) != 0) floor->AppendEntity(&group);
        transaction->Commit();
    }
}

// Returns a filled copy, so later changes to the project settings do not reach a command that is
// already running. The unmarked length is also what ReadTopBarBox falls back on, which keeps box
// and planning in step.
TopBarEndSettings ProjectTopBarEndSettings() {
    const SlabProjectSettings& project = ModuleSlabProjectSettings();
    TopBarEndSettings rules;
    rules.unmarkedLength = project.UnlabelledLength;
    rules.endDeduction = project.EndSupportDeduction;
    rules.edgeRule = AnnotationRule(project.EdgeDimension);
    rules.middleRule = AnnotationRule(project.MiddleDimension);
    return rules;
}

} // namespace gravik
