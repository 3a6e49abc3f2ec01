/*
 * Brings the canvas's bar rows in line with the beam's merge state for top, bottom and side bars.
 * A merged category gets new combined shapes before its old ones are removed; in an unmerged one,
 * each bar below code 5 is replaced by the single bars it explodes into. Plan views are synced and
 * rows arranged once, after all three categories are done.
 */
#include "plugins/korvath/editor/row_merging.h"

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"

namespace korvath {

MergeRowTraits MergeTraitsOf(const QuickRebarRowShape& row, const ZrdFoucs* beam) {
    MergeRowTraits t;
    const RebarShapeEdit& r = row.barRecord;
    t.group = row.rowKind;
    // A group whose layout is kept unmerged is not merged by hand either.
    t.layoutFlagSet = beam != nullptr && !beam->IsMergeOn(row.rowKind);
    t.kindCode = r.positionCode;
    t.rowNumber = r.Kind();
    t.grade = r.spec.grade;
    t.diameter = r.spec.diameter;
    // Each joint adds five numbers in a fixed order, so two joints give ten entries and two lists
    // compare joint by joint.
    for (const RebarJoint& j : r.joints) {
        t.joints.push_back(j.gap);
        t.joints.push_back(j.kind);
        t.joints.push_back(j.length);
        t.joints.push_back(j.spec.grade);
        t.joints.push_back(j.spec.diameter);
    }
    t.startEndShape = r.startShape;
    t.finishEndShape = r.endShape;
    t.startDirection = r.startAxis;
    t.endDirection = r.endAxis;
    // A row without lines leaves firstBar at its default and counts 0 bars.
    if (!r.lines.empty()) t.firstBar = r.lines.front().path.ToVector();
    t.barCount = static_cast<int>(r.lines.size());
    return t;
}

// Bars of codes 1, 1 and 6, the first two alike, give two shapes: one with the lines of both, and
// a copy of the third.
std::vector<std::unique_ptr<QuickRebarRowShape>> MergeBarItems(const std::vector<QuickRebarRowShape*>& bars) {
    std::vector<std::unique_ptr<QuickRebarRowShape>> out;
    std::vector<bool> consumed(bars.size(), false);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (consumed[i]) continue;
        consumed[i] = true;
        RebarShapeEdit item;
        item.Assign(bars[i]->barRecord);
        if (item.positionCode < 5)
            for (std::size_t k = i + 1; k < bars.size(); ++k) {
                if (consumed[k] || bars[k]->barRecord.positionCode >= 5) continue;
                // Candidates are tested against the original bar, not the growing item, so lines
                // already taken do not affect later matches.
                if (!bars[i]->IsSameRow(*bars[k])) continue;
                for (const RebarShapeLine& line : bars[k]->barRecord.lines) item.AddLine(RebarShapeLine(line));
                consumed[k] = true;
            }
        auto merged = std::make_unique<QuickRebarRowShape>(item, bars[i]->rowKind);
        merged->colour = bars[i]->colour;
        merged->needsName = bars[i]->needsName;
        merged->Rebuild(true);
        out.push_back(std::move(merged));
    }
    return out;
}

void BeamEditCanvas::RebuildRows() {
    if (beam == nullptr) return;
    std::vector<QuickRebarRowShape*> top, bottom, side;
    // The lists are filled before anything is added, so the removal below touches the old shapes
    // and not the merged ones.
    SortShapesByRow(&top, &bottom, &side, nullptr, nullptr);
    const bool merged[3] = {beam->IsMergeOn(kTop), beam->IsMergeOn(kBottom), beam->IsMergeOn(kSide)};
    std::vector<QuickRebarRowShape*>* lists[3] = {&top, &bottom, &side};
    // Merging has to run before the replacing loop, because it reads the bars which that loop
    // takes off the canvas.
    for (int i = 0; i < 3; ++i)
        if (merged[i]) MergeRowBars(*lists[i]);
    for (int i = 0; i < 3; ++i) ReplaceRowBars(*lists[i], merged[i]);
    SyncPlanViews();
    ArrangeRows(true);
}

void BeamEditCanvas::MergeRowBars(const std::vector<QuickRebarRowShape*>& bars) {
    if (bars.empty()) return;
    for (auto& shape : MergeBarItems(bars)) AddShape(shape.release());
}

void BeamEditCanvas::ReplaceRowBars(const std::vector<QuickRebarRowShape*>& bars, bool merged) {
    if (bars.empty()) return;
    const int category = bars.front()->rowKind;
    for (QuickRebarRowShape* bar : bars) {
        // In an unmerged row, codes 5 and up stay as they are. In a merged row they are removed
        // too, since MergeBarItems has already made a copy of each.
        if (!merged && bar->barRecord.positionCode >= 5) continue;
        // The views are looked up through the bar, so they go before it does.
        for (QuickPlanViewShape* view : PlanViewsOf(bar)) RemoveShape(view);
        RemoveShape(bar);
        if (merged) continue;
        std::vector<RebarShapeEdit> singles;
        bar->barRecord.Explode(singles);
        for (const RebarShapeEdit& single : singles) {
            auto shape = std::make_unique<QuickRebarRowShape>(single, category);
            shape->colour = bar->colour;
            shape->needsName = bar->needsName;
            shape->Rebuild(true);
            AddShape(shape.release());
        }
    }
}

} // namespace korvath
