// BeamEditCanvas's plan views (俯视): one per bar of every row that shows them, the rows the
// 俯视 box lists, and the state bits that switch a row's views on or highlight them.
#include <algorithm>
#include <memory>
#include <vector>

#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"

namespace korvath {

namespace {

// Keeps one plan view per bar for rows up to this position code, and lets a list entry switch a
// row's views on. Rows are the source: EnsurePlanViews creates missing sets, SyncPlanViews brings
// existing views in line after edits, and SplitOffBar moves one view's bar to a new row. The
// selection is a 1-based index into the list BuildPlanViewRows fills, so that list must be built
// before a row can be marked.
constexpr int kLastPlanViewPosition = 4;
// How far below its row a bar split off from a plan view lies.
constexpr int kSplitOffDrop = 400;

// The largest row number of the rows whose position code is below 5; -1 without one.
int MaxRowNumber(const std::vector<QuickRebarRowShape*>& rows) {
    // Starting at -1 makes the counting loops in BuildPlanViewRows run zero times when no row
    // qualifies.
    int most = -1;
    for (const QuickRebarRowShape* row : rows)
        if (row->barRecord.positionCode < 5) most = std::max(most, row->barRecord.Kind());
    return most;
}

} // namespace

// A null row asks for the views of all rows; shapes flagged as removed are left out either way.
std::vector<QuickPlanViewShape*> BeamEditCanvas::PlanViewsOf(const QuickRebarRowShape* row) const {
    std::vector<QuickPlanViewShape*> out;
    for (const auto& entry : shapes)
        if (entry != nullptr && (entry->flags & kRemoved) == 0)
            if (auto* view = dynamic_cast<QuickPlanViewShape*>(entry->shape))
                if (row == nullptr || view->OwnerRow() == row) out.push_back(view);
    return out;
}

// A row with at least one view is skipped whole, so a partly filled set is completed by
// SyncPlanViews, not here.
void BeamEditCanvas::EnsurePlanViews() {
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    SortShapesByRow(&top, &bottom, &side, &haunch, nullptr);
    const std::vector<QuickPlanViewShape*> views = PlanViewsOf(nullptr);
    for (auto* list : {&top, &bottom, &side, &haunch})
        for (QuickRebarRowShape* row : *list) {
            if (row->barRecord.positionCode > kLastPlanViewPosition) continue;
            if (std::any_of(views.begin(), views.end(), [&](const QuickPlanViewShape* v) { return v->OwnerRow() == row; }))
                continue;
            for (std::size_t i = 0; i < row->barRecord.lines.size(); ++i)
                AddShape(new QuickPlanViewShape(*row, static_cast<int>(i)));
        }
}

// Callers run this before they change the shape. Without an open record it does nothing, and a
// shape already in the record is not entered again.
void BeamEditCanvas::RecordModifyOnce(IShape* shape) {
    if (currentRecord == nullptr || shape == nullptr) return;
    for (const UndoOperation& op : currentRecord->operations)
        if (op.live == shape) return;
    RecordModify(shape);
}

void BeamEditCanvas::SyncPlanViews() {
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    SortShapesByRow(&top, &bottom, &side, &haunch, nullptr);
    // Owners are only compared by address against this list, so the check for a vanished row does
    // not read through the view's pointer.
    std::vector<const QuickRebarRowShape*> live;
    for (auto* list : {&top, &bottom, &side, &haunch}) live.insert(live.end(), list->begin(), list->end());
    // Views of rows that are gone go with them.
    for (QuickPlanViewShape* view : PlanViewsOf(nullptr))
        if (std::find(live.begin(), live.end(), view->OwnerRow()) == live.end()) RemoveShape(view);
    for (auto* list : {&top, &bottom, &side, &haunch})
        for (QuickRebarRowShape* row : *list) {
            const std::vector<QuickPlanViewShape*> views = PlanViewsOf(row);
            // A position code above the limit counts as zero bars, which removes the views the row
            // still has. With 2 bars and 3 views the third view goes; with 3 bars and 1 view two
            // are added.
            const std::size_t bars = row->barRecord.positionCode <= kLastPlanViewPosition ? row->barRecord.lines.size() : 0;
            for (std::size_t i = 0; i < views.size(); ++i) {
                if (i >= bars) {
                    RemoveShape(views[i]);
                    continue;
                }
                // A fresh shape supplies the expected index and line; views that already match are
                // skipped and stay out of the undo record.
                const QuickRebarFuShiShape now(*row, static_cast<int>(i));
                if (views[i]->barIndex == now.barIndex && views[i]->planLine == now.planLine) continue;
                RecordModifyOnce(views[i]);
                views[i]->barIndex = now.barIndex;
                views[i]->planLine = now.planLine;
            }
            for (std::size_t i = views.size(); i < bars; ++i) AddShape(new QuickPlanViewShape(*row, static_cast<int>(i)));
        }
    // New views of the row the 俯视 box shows are switched on with the others.
    MarkShownPlanViewRow();
}

QuickRebarRowShape* BeamEditCanvas::SplitOffBar(QuickPlanViewShape& view) {
    QuickRebarRowShape* row = view.OwnerRow();
    if (row == nullptr) return nullptr;
    const int n = static_cast<int>(row->barRecord.lines.size());
    if (n == 0) return nullptr;
    // Both shapes are recorded before the lines move, since the row loses a bar and the view
    // changes owner.
    RecordModifyOnce(row);
    RecordModifyOnce(&view);
    auto made = std::make_unique<QuickRebarRowShape>();
    row->Clone(made.get());
    made->startSpan = row->startSpan;
    made->endSpan = row->endSpan;
    // The double modulo wraps the index into 0 to n - 1, also from below: with 3 bars, -1 picks
    // bar 2 and 4 picks bar 1.
    row->barRecord.TakeLines(0, made->barRecord, {((view.barIndex % n) + n) % n});
    made->barRecord.y = row->barRecord.y - kSplitOffDrop;
    made->modified = row->modified = true;
    made->needsName = row->needsName = true;
    made->Rebuild(true);
    // The pointer is taken before release() empties the unique_ptr, because the view and the
    // caller still need it.
    QuickRebarRowShape* result = made.get();
    AddShape(made.release());
    // A bar alone in its row moves down like any other: the row it leaves goes.
    if (row->barRecord.lines.empty()) RemoveShape(row);
    else row->Rebuild(true);
    // The view follows its bar to the new row, where the index starts again at 0.
    view.ownerRow = result;
    view.barIndex = 0;
    view.Rebuild();
    return result;
}

const std::vector<BeamEditCanvas::PlanViewRow>& BeamEditCanvas::BuildPlanViewRows() {
    planViewRows_.clear();
    std::vector<QuickRebarRowShape*> top, bottom, haunch;
    SortShapesByRow(&top, &bottom, nullptr, &haunch, nullptr);
    // Top rows count up and bottom rows down. With largest numbers 2 and 3 the list is top 1, 2,
    // then bottom 3, 2, 1, so index 4 means bottom 2. Numbers without a row still get an entry.
    for (int n = MaxRowNumber(top), i = 1; i <= n; ++i) planViewRows_.push_back({kTop, i});
    for (int m = MaxRowNumber(bottom); m >= 1; --m) planViewRows_.push_back({kBottom, m});
    if (!haunch.empty()) planViewRows_.push_back({kHaunch, 0});
    return planViewRows_;
}

void BeamEditCanvas::ClearPickedInPlan() {
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    SortShapesByRow(&top, &bottom, &side, &haunch, nullptr);
    for (auto* list : {&top, &bottom, &side, &haunch})
        for (QuickRebarRowShape* row : *list) row->pickedInPlan = false;
}

// The mask names the bits to keep, so 0 clears them all.
void BeamEditCanvas::ClearPlanMarks(int mask) {
    for (QuickPlanViewShape* view : PlanViewsOf(nullptr)) view->viewState &= mask;
    ClearPickedInPlan();
}

void BeamEditCanvas::MarkPlanShapes(const QuickRebarRowShape* row, int value) {
    ClearPickedInPlan();
    for (QuickPlanViewShape* view : PlanViewsOf(nullptr)) {
        // Other rows lose bit 1 but keep bit 2, so marking several rows in turn with value 2
        // leaves them all switched on.
        if (view->OwnerRow() != row) {
            view->viewState &= ~1;
            continue;
        }
        view->viewState |= value == 2 ? 2 : 1;
    }
}

void BeamEditCanvas::ShowPlanViewRow(int index) {
    shownPlanViewRow_ = index;
    // Marking with value 2 never clears bit 2, so without this the previously shown row would stay
    // on.
    ClearPlanMarks(0);
    MarkShownPlanViewRow();
    Redraw();
}

void BeamEditCanvas::MarkShownPlanViewRow() {
    const int index = shownPlanViewRow_;
    // An index of 0 or past the list marks nothing and leaves the views as they are.
    if (index < 1 || static_cast<std::size_t>(index) > planViewRows_.size()) return;
    const PlanViewRow entry = planViewRows_[static_cast<std::size_t>(index - 1)];
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    SortShapesByRow(&top, &bottom, &side, &haunch, nullptr);
    for (auto* list : {&top, &bottom, &side, &haunch})
        for (QuickRebarRowShape* row : *list)
            if (row->barRecord.positionCode <= 5 && row->rowKind == entry.category &&
                row->barRecord.Kind() == entry.rowNumber)
                MarkPlanShapes(row, 2);
}

} // namespace korvath
