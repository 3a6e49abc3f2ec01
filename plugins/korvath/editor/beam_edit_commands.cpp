/*
 * Edits the bar rows of a beam drawing: deletes, explodes, merges, arranges, connects, breaks,
 * cuts, draws them freehand, and sets or removes joints. Functions taking a sys::QuickDraw run the
 * prompts, turn picks and typed text into arguments, and pass them to functions taking a
 * BeamEditCanvas, which edit without prompting. Those check their preconditions first, then work
 * inside one recorded edit, where an existing row goes through RecordModify before its record
 * changes and Rebuild after. Bars and joints live in a row's barRecord; a plan view refers to its
 * owner row and a bar index, so a pick on a view is carried out on the owner.
 */
#include "plugins/korvath/editor/beam_edit_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/windows.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/editor/alone_draw_jig.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/break_rules.h"
#include "plugins/korvath/editor/connect_pairing.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/recorded_edit.h"
#include "plugins/korvath/editor/row_piece.h"
#include "plugins/korvath/editor/explode_rules.h"
#include "plugins/korvath/editor/free_draw_orthogonal.h"
#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/rule_variables.h"
#include "plugins/korvath/editor/merge_groups.h"
#include "plugins/korvath/editor/row_merging.h"
#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/rebar_shape_jig.h"
#include "plugins/korvath/editor/span_calculators.h"
#include "plugins/korvath/editor/span_pieces.h"

namespace korvath {

namespace {

using IShape = sys::QuickDraw::IShape;

// Gives null for a null shape and for a shape that is not a bar row, so callers can cast first and
// test once.
QuickRebarRowShape* AsRow(IShape* shape) { return dynamic_cast<QuickRebarRowShape*>(shape); }

// A row whose first bar is shorter than 100 can take no cut and no joint: picking one ends
// the break and joint-deletion commands, so the user sees that the pick was refused.
bool FirstBarTooShort(const QuickRebarRowShape& row) {
    // The empty test comes first because front() needs an element. Truncating does not move the
    // limit: 99.9 becomes 99 and is too short, 100.0 is long enough.
    return row.barRecord.lines.empty() || static_cast<int>(PolylineLength3d(row.barRecord.lines.front())) < 100;
}

// Null for a canvas of another class; the commands below return on it before they announce or
// prompt anything.
BeamEditCanvas* AsEditCanvas(sys::QuickDraw* canvas) { return dynamic_cast<BeamEditCanvas*>(canvas); }

// The indexes sorted: a pairing in the bars' own order keeps the record whole.
std::vector<int> ExplodeOrder(std::vector<int> indexes) {
    // The argument is a copy, so sorting leaves the caller's pairing alone. Connecting compares
    // the two: {0, 1, 2} equals its sorted form and is in bar order, {1, 0, 2} is not.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// What a cut takes from the beam rules: the extension text's share in a span, and at a
// support the anchorage of the row's new end and of the next part's start (0: none).
struct BreakAnchorages {
    // Filled for a cut in a span, while the two anchorages below are filled for a cut at a
    // support; one cut never carries both.
    BreakExtension extension;
    int rowEnd = 0;
    int nextStart = 0;
};

// The anchorage of a new end at a support list by the beam rules, or the extension text
// evaluated with la = lae = that anchorage when it gives a length.
int BreakAnchorage(const BeamEditCanvas& canvas, const QuickRebarRowShape& row, const QuickKuaShape& span, RebarSpec spec,
                   int endCase, const SpanEnd* list, const std::wstring& text) {
    const int l0 = SupportAnchorage(canvas.beam, row.rowKind, spec, endCase, list, SpanTorsionBars(canvas.beam, span));
    if (text.empty()) return l0;
    // The rule's anchorage l0 stands in for both la and lae in the text. A result of 0 falls back
    // to l0, so the text cannot switch the anchorage off.
    const int typed = ExtensionFromText(text, spec.DiameterMm(), l0, l0);
    return typed != 0 ? typed : l0;
}

// Expects the spans sorted from left to right and spot.index counted in the same direction,
// because neighbours are found by index arithmetic. A span cut yields only the split extension
// text. A support cut finds the span ending there (before) and the span starting there (after) and
// anchors the new bar ends separately. Zeros come back when there are no spans or no valid index.
BreakAnchorages BreakAnchoragesFor(const BeamEditCanvas& canvas, const QuickRebarRowShape& row,
                                   const std::vector<QuickKuaShape*>& spans, const BreakSpot& spot,
                                   std::size_t supportCount, const std::wstring& text) {
    BreakAnchorages out;
    const RebarShapeEdit& record = row.barRecord;
    if (spot.location == BreakLocation::InSpan || spot.location == BreakLocation::MiddleThird) {
        // Without a text a span cut gets no extension at all; the rule length computed below
        // serves only to evaluate the text.
        if (text.empty() || spans.empty()) return out;
        // As a bar beside a supporting beam's face: class 4, no support list, the torsion bit of
        // the span of the middle third or else of the first span.
        const bool third = spot.location == BreakLocation::MiddleThird && spot.index >= 0 &&
                           static_cast<std::size_t>(spot.index) < spans.size();
        const QuickKuaShape& span = *spans[third ? static_cast<std::size_t>(spot.index) : 0];
        const BeamKind kind = canvas.beam != nullptr ? static_cast<BeamKind>(canvas.beam->Kind()) : BeamKind{0};
        int l0 = 0;
        ModuleBeamSettings().AnchorageLength(row.rowKind, canvas.beam != nullptr ? canvas.beam->ConcreteGrade() : 0, kind,
                                             record.spec, 4, false, 4, 0, SpanTorsionBars(canvas.beam, span), 0, &l0);
        out.extension = SplitExtension(text, ExtensionFromText(text, record.spec.DiameterMm(), l0, l0));
        return out;
    }
    if (spans.empty() || spot.index < 0) return out;
    const long long n = static_cast<long long>(spans.size());
    const long long i = spot.index;
    // Shifts support numbers to span numbers. With a held first end, support 0 stands before span
    // 0, so support 1 lies between spans 0 and 1 (c = 0). With a free first end, support 0 already
    // closes span 0, so support 0 lies between spans 0 and 1 (c = 1).
    const long long c = !SpanEndHeld(*spans.front(), true) ? 1 : 0;
    // Joined spans have no support between them: the supports count the chains, each named
    // by the span that heads it.
    std::vector<QuickKuaShape*> heads;
    // For example, if spans A and B are joined and C stands alone, heads holds A and C. With a
    // held start, support 1 then has A before it and C after it; counting A, B, C would wrongly
    // give B as the one after.
    const bool joined = CollectUnlinkedSpans(spans, heads);
    const std::vector<QuickKuaShape*>& counted = joined ? heads : spans;
    const auto at = [&](long long k) {
        // An index off either end gives null, and the new bar end on that side then gets no
        // anchorage.
        return k >= 0 && k < static_cast<long long>(counted.size()) ? counted[static_cast<std::size_t>(k)] : nullptr;
    };
    const QuickKuaShape* before = nullptr;
    const QuickKuaShape* after = nullptr;
    // If the far end is held, the last support closes the last span, which is then the one before
    // the cut. If it is free, the last support stands where the last span starts, so the span
    // before is the second to last, and a lone span has none.
    if (spot.location == BreakLocation::LastSupport) {
        const bool freeEnd = !SpanEndHeld(*spans.back(), false);
        before = !freeEnd ? spans.back() : n >= 2 ? spans[static_cast<std::size_t>(n - 2)] : nullptr;
        after = spans.back();
    } else {
        before = spot.location == BreakLocation::FirstSupport ? spans.front() : at(i - 1 + c);
        after = at(i + c);
    }
    // spot.index counts from 0, so among 4 supports the last is index 3.
    const bool lastSupport = i + 1 == static_cast<long long>(supportCount);
    if (before != nullptr) {
        // The row's end anchors in the support at the finish of the chain the span heads.
        BeamRebarCalculator* calculator = CalculatorOfSpan(*before);
        // For a joined chain the finish is the right end of the group's last member and the start
        // is the owner's left end, not the ends of the span itself. Without an owner, SpanEndHeld
        // answers for the span and the rule gets no support list.
        BeamRebarCalculator* owner = calculator != nullptr ? calculator->Owner() : nullptr;
        const SpanEnd* finish = owner != nullptr ? &owner->GroupLast()->rightEnd : nullptr;
        const bool held = finish != nullptr ? !finish->parts.empty() : SpanEndHeld(*before, false);
        if (held) {
            const bool startFree = owner != nullptr ? owner->leftEnd.parts.empty() : !SpanEndHeld(*before, true);
            // The order of the tests matters. A free start gives 3 wherever the cut is; otherwise
            // the last support with a held far end gives 1, and the rest give 2. With 3 supports
            // and both ends held, a cut at index 2 gives 1 and a cut at index 1 gives 2.
            const int endCase = startFree ? 3 : lastSupport && SpanEndHeld(*spans.back(), false) ? 1 : 2;
            out.rowEnd = BreakAnchorage(canvas, row, *before, record.spec, endCase, finish, text);
        }
    }
    // A span whose start is free has nothing to anchor in, so nextStart stays 0 there.
    if (after != nullptr && SpanEndHeld(*after, true)) {
        // The next part's start is anchored with the first joint's specification when that has a
        // diameter, otherwise with the row's. The row's own end above uses the row's specification
        // in both cases.
        const RebarSpec spec =
            !record.joints.empty() && record.joints.front().spec.diameter != 0 ? record.joints.front().spec : record.spec;
        // The first span is tested before the support number, so a next part that starts in it
        // takes case 3 even at a held support 0.
        const int endCase = after == spans.front() ? 3 : i == 0 && SpanEndHeld(*spans.front(), true) ? 1 : 2;
        const BeamRebarCalculator* calculator = CalculatorOfSpan(*after);
        out.nextStart = BreakAnchorage(canvas, row, *after, spec, endCase, calculator != nullptr ? &calculator->leftEnd : nullptr,
                                       text);
    }
    return out;
}

} // namespace

// The calculator's support list decides when the current context has a calculator under the span's
// serial: an end with no parts is free. A missing context, a serial out of range or an empty
// calculator slot falls back to the cantilever flags of the drawn span.
bool SpanEndHeld(const QuickKuaShape& span, bool atStart) {
    const BeamCalcContext* context = CurrentEditorContext();
    if (context != nullptr && span.serial >= 0 && static_cast<std::size_t>(span.serial) < context->calculators.size())
        if (const BeamRebarCalculator* calculator = context->calculators[static_cast<std::size_t>(span.serial)].get())
            return !(atStart ? calculator->leftEnd : calculator->rightEnd).parts.empty();
    return atStart ? !span.leftCantilever : !span.rightCantilever;
}

// Tests the shape's kind alone and does not look at rowKind, unlike the merge, explode and break
// filters.
bool IsDeletableShape(IShape* shape) {
    const int kind = EditShapeKind(shape);
    return kind == QuickEditShape::kBarRow || kind == QuickEditShape::kPlanView || kind == QuickEditShape::kStirrups ||
           kind == QuickEditShape::kRuler;
}

// The limit on positionCode keeps out freely drawn rows, which are created with code 6. They are
// therefore not offered for merging, for exploding as a row or for cutting at supports, though
// they can still be broken.
bool IsMergeableShape(IShape* shape) {
    QuickRebarRowShape* row = AsRow(shape);
    return row != nullptr && row->rowKind != QuickRebarRowShape::kHaunch && row->barRecord.positionCode < 5;
}

// A plan view is judged by its owner's rowKind without the positionCode limit that applies to a
// row picked directly. A view without an owner is refused.
bool IsExplodableShape(IShape* shape) {
    if (IsMergeableShape(shape)) return true;
    auto* view = dynamic_cast<QuickPlanViewShape*>(shape);
    return view != nullptr && view->OwnerRow() != nullptr && view->OwnerRow()->rowKind != QuickRebarRowShape::kHaunch;
}

bool IsBreakableShape(IShape* shape) {
    QuickRebarRowShape* row = AsRow(shape);
    return row != nullptr && row->rowKind != QuickRebarRowShape::kHaunch;
}

// Lets through a plan view that has no owner row, so the command using this filter has to test the
// owner itself.
bool IsJointDeletableShape(IShape* shape) {
    const int kind = EditShapeKind(shape);
    return kind == QuickEditShape::kBarRow || kind == QuickEditShape::kPlanView;
}

// Takes rows of any positionCode, which makes it wider than the explode filter: a freely drawn row
// can be broken and given joints.
bool IsRowOrPlanViewShape(IShape* shape) {
    if (IsBreakableShape(shape)) return true;
    auto* view = dynamic_cast<QuickPlanViewShape*>(shape);
    return view != nullptr && view->OwnerRow() != nullptr && view->OwnerRow()->rowKind != QuickRebarRowShape::kHaunch;
}

// Puts the whole list into one record. The list may name a row together with its own plan views,
// or several views of one row, so each shape is tested again just before its turn and skipped if
// an earlier step has removed it. Returns false only for an empty list, when nothing is recorded
// or redrawn.
bool DeleteEditorShapes(BeamEditCanvas& canvas, const std::vector<IShape*>& shapes) {
    if (shapes.empty()) return false;
    // Compares pointers without reading the shape. Removal is a flag on the canvas entry, so
    // finding the entry is not enough; a shape with no entry is not live either.
    const auto live = [&](const IShape* shape) {
        for (const auto& entry : canvas.shapes)
            if (entry != nullptr && entry->shape == shape) return (entry->flags & sys::QuickDraw::kRemoved) == 0;
        return false;
    };
    EditorState().WithShapes([&] {
        // The shapes to delete are in the caller's own list, so clearing the selection loses none
        // of them.
        canvas.ClearSelection();
        canvas.BeginRecord();
        for (IShape* shape : shapes) {
            if (!live(shape)) continue;
            if (auto* view = dynamic_cast<QuickPlanViewShape*>(shape)) {
                // The view goes before its owner is looked at, so a view whose row is missing or
                // already removed is deleted all the same.
                canvas.RemoveShape(view);
                QuickRebarRowShape* row = view->OwnerRow();
                if (row == nullptr || !live(row)) continue;
                // A one-bar row goes with its only view; otherwise the row loses the bar
                // that view showed and its other views show its bars 0, 1, 2 … again.
                if (row->barRecord.lines.size() <= 1) {
                    // The row's last bar went with this view; taking it out of the record would
                    // leave a row without bars.
                    canvas.RemoveShape(row);
                    continue;
                }
                canvas.RecordModify(row);
                RebarShapeEdit taken;
                const int n = static_cast<int>(row->barRecord.lines.size());
                // The bar is moved into taken, which is then dropped. The index is wrapped into 0
                // to n - 1, also from below zero: with 3 bars, 5 gives 2 and -1 gives 2. n is at
                // least 2 here, so the division is defined.
                row->barRecord.TakeLines(0, taken, {((view->barIndex % n) + n) % n});
                row->modified = row->needsName = true;
                row->Rebuild(true);
                int index = 0;
                // The record has closed up over the missing bar, so old indexes would point past
                // it or at a neighbour. If the view of bar 1 out of 3 goes, the views left over
                // are numbered 0 and 1.
                for (QuickPlanViewShape* other : canvas.PlanViewsOf(row)) {
                    canvas.RecordModify(other);
                    other->barIndex = index++;
                    other->Rebuild();
                }
                continue;
            }
            // A row takes its plan views along, since they show bars of its record.
            canvas.RemoveShape(shape);
            if (auto* row = dynamic_cast<QuickRebarRowShape*>(shape))
                for (QuickPlanViewShape* view : canvas.PlanViewsOf(row)) canvas.RemoveShape(view);
        }
        canvas.EndRecord();
        canvas.ShowPlanViewRow(canvas.ShownPlanViewRow());
    });
    canvas.Redraw();
    return true;
}

// Builds its own list because DeleteEditorShapes clears the selection while it works. Entries
// already flagged as removed are passed over.
bool DeleteSelectedShapes(BeamEditCanvas& canvas) {
    std::vector<IShape*> picked;
    for (sys::QuickDraw::ShapeEntry* entry : canvas.selection)
        if (entry != nullptr && (entry->flags & sys::QuickDraw::kRemoved) == 0 && IsDeletableShape(entry->shape))
            picked.push_back(entry->shape);
    return DeleteEditorShapes(canvas, picked);
}

// Moves bars out of row into a new row and returns that row, or null if nothing was done. A
// barIndex of 0 or more takes that one bar and ignores position and count; a negative one lets
// ExplodeBarIndexes choose bars by count and uses position as the new height. At least two bars
// are needed, so taking a single bar cannot empty the source row.
QuickRebarRowShape* BeamEditExplodeRow(BeamEditCanvas& canvas, QuickRebarRowShape& row, int position, int count,
                                       int barIndex, bool reverse) {
    const int n = static_cast<int>(row.barRecord.lines.size());
    if (n < 2) return nullptr;
    std::vector<int> indexes;
    if (barIndex >= 0) {
        if (barIndex >= n) return nullptr;
        indexes.push_back(barIndex);
        // Replaces the caller's position: a single bar is placed at a fixed drop from its row.
        position = row.barRecord.y - kExplodedPlanViewDrop;
    } else {
        indexes = ExplodeBarIndexes(n, count);
    }
    if (indexes.empty()) return nullptr;
    auto made = std::make_unique<QuickRebarRowShape>();
    // Kept because made is null after release(); from then on the canvas holds the row and this
    // pointer serves only as the return value.
    QuickRebarRowShape* result = made.get();
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        canvas.RecordModify(&row);
        row.Clone(made.get());
        made->startSpan = row.startSpan;
        made->endSpan = row.endSpan;
        // The bars change rows and are not copied: taking 2 out of 5 leaves 3. That is why both
        // rows are marked as modified and both are rebuilt.
        row.barRecord.TakeLines(0, made->barRecord, indexes);
        made->barRecord.y = position;
        // Both rows hold other bars than before: their names are made again on write-back.
        made->modified = row.modified = true;
        made->needsName = row.needsName = true;
        row.Rebuild(true);
        made->Rebuild(true);
        // The mirroring works on the rebuilt row and changes its joints, so a second Rebuild has
        // to follow.
        if (reverse) {
            made->MirrorJoints();
            made->Rebuild(true);
        }
        canvas.AddShape(made.release());
    });
    return result;
}

// The traits are gathered in the order of rows, so the numbers in a group are indexes into rows.
// Each group becomes one new row and its sources are removed; rows outside the groups are left
// alone. Returns the number of merged rows, and 0 means the canvas was not touched.
int BeamEditMergeRows(BeamEditCanvas& canvas, const std::vector<QuickRebarRowShape*>& rows) {
    std::vector<MergeRowTraits> traits;
    traits.reserve(rows.size());
    for (const QuickRebarRowShape* row : rows) traits.push_back(MergeTraitsOf(*row, canvas.beam));
    const std::vector<std::vector<std::size_t>> groups = FindMergeGroups(traits);
    if (groups.empty()) return 0;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        for (const std::vector<std::size_t>& group : groups) {
            QuickRebarRowShape& first = *rows[group.front()];
            const QuickRebarRowShape& last = *rows[group.back()];
            auto merged = std::make_unique<QuickRebarRowShape>();
            first.Clone(merged.get());
            merged->startSpan = first.startSpan;
            merged->endSpan = first.endSpan;
            // Starts at 1 because the first row's bars came with the clone: rows of 2 and 3 bars
            // give 2 + 3 = 5. The lines are copied, so the source rows keep their own bars.
            for (std::size_t k = 1; k < group.size(); ++k)
                for (const RebarShapeLine& line : rows[group[k]]->barRecord.lines)
                    merged->barRecord.AddLine(RebarShapeLine(line));
            // Geometry and spans come from the group's first row, but kind and colour from its
            // last, so the order within a group affects the result.
            merged->rowKind = last.rowKind;
            merged->colour = last.colour;
            merged->modified = true;
            merged->needsName = true;
            merged->Rebuild(true);
            // The sources go only after the bars of the whole group have been copied from them.
            for (std::size_t index : group) canvas.RemoveShape(rows[index]);
            canvas.AddShape(merged.release());
        }
    });
    return static_cast<int>(groups.size());
}

// Joins two rows end to end. Which one is left is worked out from their positions, so the order of
// the picks does not matter. Both bar indexes must be 0 or more to join one bar with one bar;
// otherwise whole rows are paired. The refusals all come before the recorded edit, so false means
// that nothing changed.
bool BeamEditConnectRows(BeamEditCanvas& canvas, QuickRebarRowShape& first, QuickRebarRowShape& second, int firstBar,
                         int secondBar) {
    // Two plan views of one row would take bars out of that one record twice, the second time
    // by indexes the first removal has already moved: the row would lose or repeat bars.
    if (&first == &second || first.barRecord.lines.empty() || second.barRecord.lines.empty()) return false;
    const bool picked = firstBar >= 0 && secondBar >= 0;
    // A plan view's bar index counts round its row, as SplitOffBar takes it.
    const auto round = [](int index, std::size_t count) {
        const int n = static_cast<int>(count);
        // The inner sum lifts negative remainders: with 4 bars, 6 gives 2 and -1 gives (-1 + 4) %
        // 4 = 3. The empty test above keeps n from being 0.
        return ((index % n) + n) % n;
    };
    if (picked) {
        firstBar = round(firstBar, first.barRecord.lines.size());
        secondBar = round(secondBar, second.barRecord.lines.size());
    }
    if (!RowsMayConnect(first.rowKind, first.barRecord.spec.grade, first.barRecord.spec.diameter, second.rowKind,
                        second.barRecord.spec.grade, second.barRecord.spec.diameter))
        return false;
    const sys::Point2d* firstStart = first.StartReference();
    const sys::Point2d* firstEnd = first.EndReference();
    const sys::Point2d* secondStart = second.StartReference();
    const sys::Point2d* secondEnd = second.EndReference();
    if (firstStart == nullptr || firstEnd == nullptr || secondStart == nullptr || secondEnd == nullptr) return false;
    // The first row is the right-hand one if either its end or its start lies further right.
    // Picking 3000 to 8000 and then 0 to 3000 swaps them, as 8000 > 3000.
    const bool swap = firstEnd->x > secondEnd->x || firstStart->x > secondStart->x;
    QuickRebarRowShape& l = swap ? second : first;
    QuickRebarRowShape& r = swap ? first : second;
    // The bar indexes have to change sides with their rows; otherwise an index would be used on
    // the record of the other row.
    const int lPicked = swap ? secondBar : firstBar;
    const int rPicked = swap ? firstBar : secondBar;
    const BarPolyline& lBar = l.barRecord.lines.front().path;
    const BarPolyline& rBar = r.barRecord.lines.front().path;
    if (lBar.size() < 2 || rBar.size() < 2) return false;
    const sys::Point3d lEnd = lBar.back().Subtract(lBar[lBar.size() - 2]).Normalized();
    const sys::Point3d rStart = rBar[1].Subtract(rBar[0]).Normalized();
    // The left row's last segment and the right row's first must run the same way within about 2.6
    // degrees (arccos 0.999). This looks at the first bar of each row and at direction alone, not
    // at the distance between the bars.
    if (lEnd.Dot(rStart) < 0.999) return false;
    std::vector<Bar3d> lBars, rBars;
    for (const RebarShapeLine& line : l.barRecord.lines) lBars.push_back(line.path.ToVector());
    for (const RebarShapeLine& line : r.barRecord.lines) rBars.push_back(line.path.ToVector());
    // Two bars picked in plan view are the one pair; rows pair the bars lying side by side.
    const BarPairs pairs = picked ? BarPairs{{lPicked}, {rPicked}} : PairBarsForConnect(lBars, rBars);
    // left[j] continues into right[j], so lists of different length cannot be joined.
    if (pairs.left.empty() || pairs.left.size() != pairs.right.size()) return false;
    // Tells whether a row is used up whole, which decides below between reusing or removing it and
    // leaving a remainder. One picked bar of a one-bar row counts as the whole row.
    const bool allLeft = pairs.left.size() == l.barRecord.lines.size();
    const bool allRight = pairs.right.size() == r.barRecord.lines.size();
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        canvas.RecordModify(&l);
        canvas.RecordModify(&r);
        // The paired bars in the order of the pairs, so that bar j of one goes on with bar j
        // of the other.
        RebarShapeEdit joined;
        // Copying the whole record is right only if the pairs already run in bar order. With a
        // pairing such as {1, 0} all bars are used, yet they must go through TakeLines to come out
        // in the order of their partners.
        if (allLeft && pairs.left == ExplodeOrder(pairs.left)) joined.Assign(l.barRecord);
        else l.barRecord.TakeLines(0, joined, pairs.left);
        RebarShapeEdit rightPart;
        if (allRight && pairs.right == ExplodeOrder(pairs.right)) rightPart.Assign(r.barRecord);
        else r.barRecord.TakeLines(0, rightPart, pairs.right);
        // The joint rule takes the beam's concrete grade and whether it is of kind 12.
        const bool kindL = canvas.beam != nullptr && canvas.beam->Kind() == 12;
        joined.Join(rightPart, l.rowKind, canvas.beam != nullptr ? canvas.beam->ConcreteGrade() : 0, kindL ? 1 : 0);
        // With all its bars joined the right row has nothing left to show; otherwise it is rebuilt
        // with the bars that remain.
        if (allRight) canvas.RemoveShape(&r);
        else r.Rebuild(true);
        // A left row that was used up becomes the joined row in place. Otherwise it keeps its
        // unpaired bars, and the joined ones go into a new row 20 lower that runs on to the right
        // row's end span.
        if (allLeft) {
            l.barRecord.Assign(joined);
            l.modified = l.needsName = true;
            l.Rebuild(true);
        } else {
            l.Rebuild(true);
            AddRowPiece(canvas, l, r.endSpan, joined, l.barRecord.y - 20);
        }
    });
    return true;
}

namespace {

// The records a break at x (or at joint jointIndex) makes of the row: the row's own first,
// then the new ones; none when the row is left whole.
std::vector<RebarShapeEdit> RowBreakRecords(BeamEditCanvas& canvas, const QuickRebarRowShape& row, double x, int jointIndex,
                                            bool keep, const std::wstring& extensionText, BreakLocation& location) {
    // Works on copies and leaves row as it is. BeamEditBreakRow depends on that: it calls this
    // once before the edit to see whether a break is possible, and again for a bar split off its
    // row.
    std::vector<RebarShapeEdit> parts;
    location = BreakLocation::InSpan;
    // A split at a joint needs neither spans nor anchorage, so x, keep and the extension text have
    // no effect here and location stays InSpan.
    if (jointIndex >= 0) {
        RebarShapeEdit second;
        RebarShapeEdit cut = row.barRecord;
        cut.SplitAtJoint(jointIndex, second);
        parts.push_back(std::move(cut));
        parts.push_back(std::move(second));
    } else {
        std::vector<QuickKuaShape*> spanShapes;
        canvas.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spanShapes);
        std::vector<QuickPillarShape*> supportShapes = canvas.SupportShapes();
        // The index found by LocateAtSupport is later used to step from a support to its
        // neighbouring spans, which works only if both lists run from left to right.
        std::sort(spanShapes.begin(), spanShapes.end(),
                  [](const QuickKuaShape* a, const QuickKuaShape* b) { return a->Left() < b->Left(); });
        const auto faceStart = [](const QuickPillarShape* support) {
            double start = 0, end = 0;
            support->FacesAlong(start, end);
            return start;
        };
        std::stable_sort(supportShapes.begin(), supportShapes.end(),
                         [&](const QuickPillarShape* a, const QuickPillarShape* b) { return faceStart(a) < faceStart(b); });
        BreakSpot spot;
        spot.x = x;
        // A freely drawn row (code 6) and a drawing without spans skip the search for a support,
        // so the cut is treated as one in a span at the picked x.
        if (row.barRecord.positionCode < 6 && !spanShapes.empty()) {
            int code = static_cast<int>(BreakLocation::InSpan);
            spot.index = BeamEditCanvas::LocateAtSupport(spanShapes, supportShapes, spot.x, code, spot.width,
                                                         row.rowKind == BeamEditCanvas::kTop ? 1 : 0);
            spot.location = static_cast<BreakLocation>(code);
        }
        location = spot.location;
        // Without a start point the cut cannot be measured along the row; the empty list tells the
        // caller to leave it whole.
        const sys::Point2d* start = row.StartReference();
        if (start == nullptr) return {};
        const BreakAnchorages anchor = BreakAnchoragesFor(canvas, row, spanShapes, spot, supportShapes.size(), extensionText);
        // From here on places are distances from the row's start, no longer canvas x: a pick at
        // 5000 on a row starting at 2000 is 3000.
        const BreakParts at = BreakPartsAt(spot.location, spot.x - start->x, spot.width, anchor.extension, keep);
        // Both parts start as full copies and lose what lies on the other side of the cut, so
        // specification, position code and outer ends carry over without being set one by one.
        RebarShapeEdit kept = row.barRecord;
        RebarShapeEdit next = row.barRecord;
        kept.CutJoints(static_cast<int>(at.rowEnd), true);
        next.CutJoints(static_cast<int>(at.nextStart), false);
        // With false, Trim drops what lies beyond the distance; with true, what lies before it.
        // The distances are truncated exactly as for the joints, so bars and joints are cut at the
        // same place.
        for (RebarShapeLine& line : kept.lines) RebarShapeLine::Trim(line, static_cast<int>(at.rowEnd), false);
        for (RebarShapeLine& line : next.lines) RebarShapeLine::Trim(line, static_cast<int>(at.nextStart), true);
        // The ends at the cut are new and start plain; the outer ends keep the shapes copied from
        // the row.
        kept.endShape.Clear();
        next.startShape.Clear();
        // At a support each new end goes its anchorage into the support.
        if (anchor.rowEnd > 0) kept.MoveEnd(anchor.rowEnd, false);
        // The next part starts earlier, hence the minus sign, while the kept part ends later. With
        // anchorages of 500 the ends move by +500 and -500, so the two parts come to overlap at
        // the support.
        if (anchor.nextStart > 0) next.MoveEnd(-anchor.nextStart, true);
        parts.push_back(std::move(kept));
        parts.push_back(std::move(next));
        // The middle is appended last, as record 2. BeamEditBreakRow relies on that place when it
        // chooses the height of the new rows.
        if (at.middle) {
            RebarShapeEdit middle = row.barRecord;
            middle.CutJoints(static_cast<int>(at.middleStart), false);
            middle.CutJoints(static_cast<int>(at.middleEnd), true);
            for (RebarShapeLine& line : middle.lines) {
                // The far end is trimmed first because both distances count from the uncut start.
                // For a middle from 2000 to 4000, dropping the first 2000 beforehand would shift
                // the point that 4000 is counted from.
                RebarShapeLine::Trim(line, static_cast<int>(at.middleEnd), false);
                RebarShapeLine::Trim(line, static_cast<int>(at.middleStart), true);
            }
            middle.startShape.Clear();
            middle.endShape.Clear();
            parts.push_back(std::move(middle));
        }
    }
    return parts;
}

} // namespace

// Shortens the row to the first part and adds the others as new rows, which are returned; the
// shortened row is not in the list. With a view, its bar is first split off as a row and that row
// is broken, leaving the remaining bars whole. An empty result can mean that nothing was broken,
// or that the new parts were too short to keep.
std::vector<QuickRebarRowShape*> BeamEditBreakRow(BeamEditCanvas& canvas, QuickRebarRowShape& picked, double x,
                                                  int jointIndex, bool keep, const std::wstring& extensionText,
                                                  QuickPlanViewShape* view) {
    std::vector<QuickRebarRowShape*> made;
    if (picked.barRecord.lines.empty() || picked.rowKind == QuickRebarRowShape::kHaunch) return made;
    // A bar shorter than 100 is not broken.
    if (static_cast<int>(PolylineLength3d(picked.barRecord.lines.front())) < 100) return made;
    // A negative index means the pick was not on a joint; an index past the last joint is refused.
    if (jointIndex >= static_cast<int>(picked.barRecord.joints.size())) return made;
    // A view of another row is ignored, and the picked row is then broken with all its bars.
    if (view != nullptr && view->OwnerRow() != &picked) view = nullptr;
    BreakLocation location = BreakLocation::InSpan;
    // Done before the recorded edit opens, so a row that cannot be broken leaves neither a record
    // nor a cleared selection.
    std::vector<RebarShapeEdit> parts = RowBreakRecords(canvas, picked, x, jointIndex, keep, extensionText, location);
    if (parts.empty()) return made;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        // A bar picked in plan view is broken alone, as a row of its own: the parts are those
        // of that one bar.
        QuickRebarRowShape* split = view != nullptr ? canvas.SplitOffBar(*view) : nullptr;
        // Falls back to the whole picked row if no view was given or no bar was split off.
        QuickRebarRowShape& row = split != nullptr ? *split : picked;
        if (&row != &picked) {
            // Split off, the bar is a row with its own joint marks: a pick at a joint's place
            // splits it there, as a pick on that row would.
            int joint = jointIndex;
            if (joint < 0)
                if (const sys::Point2d* from = row.StartReference()) joint = row.JointHitAt(canvas, sys::Point2d(x, from->y));
            // The first set of parts was made from the full row and holds all its bars; the
            // split-off row needs parts with its one bar.
            parts = RowBreakRecords(canvas, row, x, joint, keep, extensionText, location);
        }
        if (parts.empty()) return;
        // A split-off row came into being within this edit, so it has no earlier state of its own
        // to record.
        if (&row == &picked) canvas.RecordModify(&row);
        row.barRecord.Assign(parts.front());
        row.modified = row.needsName = true;
        row.Rebuild(true);
        const std::size_t newRecords = parts.size() - 1;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            const RebarShapeEdit& part = parts[k];
            // Pieces shorter than 50 get no row, so the picked row may end up shorter without a
            // new one beside it.
            if (part.lines.empty() || PolylineLength3d(part.lines.front()) < 50) continue;
            // New rows lie 50 lower, except in a middle third: there the next part stays level and
            // the middle, record 2, lies 20 lower. For a row at 1000 that gives 950 in general,
            // and 1000 and 980 in the middle third.
            int y = row.barRecord.y - 50;
            if (location == BreakLocation::MiddleThird)
                y = row.barRecord.y - (newRecords == 2 && k % 2 == 0 ? 20 : 0);
            made.push_back(AddRowPiece(canvas, row, row.endSpan, part, y));
        }
    });
    return made;
}

// Cuts each row into the pieces that SplitAtSpans keeps under the rule text. The first piece stays
// in the row, further ones become rows at the same height, and a row with no piece left is
// removed. Returns true for any non-empty list, whether or not a row was shortened.
bool BeamEditCutAtSupports(BeamEditCanvas& canvas, const std::vector<QuickRebarRowShape*>& rows,
                           const std::wstring& ruleText) {
    if (rows.empty()) return false;
    std::vector<QuickKuaShape*> spanShapes;
    canvas.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spanShapes);
    std::vector<SpanExtent> spans;
    for (const QuickKuaShape* span : spanShapes) spans.push_back({span->Left(), span->Right()});
    std::sort(spans.begin(), spans.end(), [](const SpanExtent& a, const SpanExtent& b) { return a.x0 < b.x0; });
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        for (QuickRebarRowShape* row : rows) {
            // A row without a bar or with a single point has no extent to split; it is skipped
            // before it is recorded.
            if (row->barRecord.lines.empty() || row->barRecord.lines.front().path.size() < 2) continue;
            canvas.RecordModify(row);
            // Along the beam, as the spans lie.
            const BarPolyline& first = row->barRecord.lines.front().path;
            // The extent is measured on the first bar, and the distances found from it are applied
            // to all bars of the row.
            const double s = EditorState().AlongAxis(first.front().x, first.front().y);
            const double e = EditorState().AlongAxis(first.back().x, first.back().y);
            const std::uint8_t raw = row->barRecord.spec.diameter;
            // The low seven bits hold whole millimetres and the top bit adds a half: 25 reads as
            // 25.0, and 0x86 as 6 + 0.5 = 6.5.
            const double diameter = (raw & 0x7F) + ((raw & 0x80) != 0 ? 0.5 : 0.0);
            std::vector<RebarShapeEdit> pieces;
            for (const BarPiece& kept : SplitAtSpans(s, e, spans, ruleText, diameter)) {
                RebarShapeEdit piece;
                // Each piece starts from the full record but drops all joints and both end shapes,
                // the outer ones too. A break, by contrast, keeps the shapes of the outer ends.
                piece.Assign(row->barRecord);
                piece.joints.clear();
                piece.startShape.Clear();
                piece.endShape.Clear();
                for (RebarShapeLine& line : piece.lines) {
                    // A bar from 0 to 9000 with a kept piece from 3000 to 6000 is first cut to
                    // 6000, then loses its first 3000, which leaves 3000. The end goes first
                    // because both distances count from s. An end that the piece already reaches
                    // is not trimmed.
                    if (e > kept.end) RebarShapeLine::Trim(line, static_cast<int>(kept.end - s), false);
                    if (kept.start > s) RebarShapeLine::Trim(line, static_cast<int>(kept.start - s), true);
                }
                pieces.push_back(std::move(piece));
            }
            if (pieces.empty()) {
                canvas.RemoveShape(row);
                continue;
            }
            // Done after the loop that makes the pieces, since each of them is copied from the
            // row's uncut record.
            row->barRecord.Assign(pieces.front());
            row->modified = row->needsName = true;
            row->Rebuild(true);
            for (std::size_t k = 1; k < pieces.size(); ++k) {
                if (pieces[k].lines.empty() || PolylineLength3d(pieces[k].lines.front()) < 50) continue;
                AddRowPiece(canvas, *row, row->endSpan, pieces[k], row->barRecord.y);
            }
        }
    });
    return true;
}

namespace {

// pick: where the row itself was picked, which may be on a joint's label; a bar picked in
// plan view is hit at x on its own row's height.
bool ApplyJoint(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, const sys::Point2d* pick,
                const JointChoice& choice, QuickPlanViewShape* view) {
    // The refusals here and below all come before the recorded edit, so false means that the row
    // is unchanged.
    if (row.barRecord.lines.empty() || PolylineLength3d(row.barRecord.lines.front()) < 100) return false;
    const sys::Point2d* start = row.StartReference();
    if (start == nullptr) return false;
    int kind = choice.kind;
    int length = choice.length;
    // A chosen kind with a length of 0 or more is used as given. Kind 2 with length -1 keeps 2 and
    // takes the rule's length. Kind 0 takes both from the rule, even if a length was typed.
    if (kind == 0 || length < 0) {
        // A chosen kind asks the rules for its own length (a lap its lap formula); only kind 0
        // has the rules choose the kind as well.
        JointType ruled = static_cast<JointType>(kind);
        // A lap on a kind-12 beam is measured from la, not laE.
        const bool kindL = canvas.beam != nullptr && canvas.beam->Kind() == kBeamKindL;
        const int ruledLength = ModuleBeamSettings().EvaluateBeamBarRule(
            row.rowKind, canvas.beam != nullptr ? canvas.beam->ConcreteGrade() : 0, row.barRecord.positionCode == 3,
            kindL, row.barRecord.spec, &ruled, nullptr);
        // The kind is in the low seven bits; the top bit is masked off before the kind is stored.
        // Zero there means that the rules yield no joint for this bar.
        if ((ruled & 0x7F) == 0) return false;
        if (kind == 0) kind = ruled & 0x7F;
        length = ruledLength;
    }
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        // A bar picked in plan view gets the joint alone, as a row of its own.
        QuickRebarRowShape* split = view != nullptr && view->OwnerRow() == &row ? canvas.SplitOffBar(*view) : &row;
        QuickRebarRowShape& target = split != nullptr ? *split : row;
        const sys::Point2d* from = target.StartReference();
        // Measured from the start of the row that receives the joint, which may be the split-off
        // one: x 4200 on a row starting at 1200 gives 3000.
        const int distance = static_cast<int>(x - (from != nullptr ? from->x : start->x));
        if (&target == &row) canvas.RecordModify(&row);
        std::vector<RebarJoint>& joints = target.barRecord.joints;
        const int index = target.JointHitAt(
            canvas, pick != nullptr && &target == &row ? *pick : sys::Point2d(x, from != nullptr ? from->y : start->y));
        // A pick on an existing joint changes that joint's kind and length; a second one is not
        // inserted beside it.
        if (index >= 0) {
            RebarJoint& joint = joints[static_cast<std::size_t>(index)];
            const int half = static_cast<int>(std::lround(joint.length / 2.0));
            joint.SetType(kind);
            // The field holds 16 bits, so a length such as 40000 is held at 32767 and does not
            // turn negative.
            joint.length = static_cast<std::int16_t>(std::clamp(length, 0, 32767));
            joint.gap += half;
            if (static_cast<std::size_t>(index) + 1 < joints.size()) joints[static_cast<std::size_t>(index) + 1].gap += half;
        } else {
            target.barRecord.InsertJoint(distance, std::clamp(length, 0, 32767), static_cast<std::uint8_t>(kind));
        }
        target.modified = true;
        target.Rebuild(true);
    });
    return true;
}

// Looks for the joint before a bar is split off, so a pick that misses leaves a plan view's bar in
// its row and returns false without a record.
bool DeleteJoint(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, const sys::Point2d* pick,
                 QuickPlanViewShape* view) {
    if (row.barRecord.lines.empty() || PolylineLength3d(row.barRecord.lines.front()) < 100) return false;
    const sys::Point2d* start = row.StartReference();
    if (start == nullptr) return false;
    // The joint mark or label under the pick, which a pick on a plan view takes at the row's
    // height.
    const int index = row.JointHitAt(canvas, pick != nullptr && view == nullptr ? *pick : sys::Point2d(x, start->y));
    if (index < 0) return false;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        // A bar picked in plan view loses the joint alone, as a row of its own.
        QuickRebarRowShape* split = view != nullptr && view->OwnerRow() == &row ? canvas.SplitOffBar(*view) : &row;
        QuickRebarRowShape& target = split != nullptr ? *split : row;
        if (&target == &row) canvas.RecordModify(&row);
        // The index was found on row but is used on target, so a split-off bar has to carry its
        // row's joints in the same order.
        target.barRecord.RemoveJoint(index);
        target.modified = true;
        target.Rebuild(true);
    });
    return true;
}

} // namespace

// With x alone, an existing joint is looked for at the row's own height.
bool BeamEditApplyJoint(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, const JointChoice& choice,
                        QuickPlanViewShape* view) {
    return ApplyJoint(canvas, row, x, nullptr, choice, view);
}

// Passes the whole point, so a joint can also be hit by its label off the row's line. If a bar is
// split off for the view, just x counts.
bool BeamEditApplyJoint(BeamEditCanvas& canvas, QuickRebarRowShape& row, const sys::Point2d& at,
                        const JointChoice& choice, QuickPlanViewShape* view) {
    return ApplyJoint(canvas, row, at.x, &at, choice, view);
}

bool BeamEditDeleteJointAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, QuickPlanViewShape* view) {
    return DeleteJoint(canvas, row, x, nullptr, view);
}

// The point's height matters for a pick on the row itself; with a view it is dropped and the row's
// height is used.
bool BeamEditDeleteJointAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, const sys::Point2d& at,
                           QuickPlanViewShape* view) {
    return DeleteJoint(canvas, row, at.x, &at, view);
}

// Reduces clicked points to corners: repeated points are dropped and segments that run straight on
// are merged. (0,0), (1000,0), (2000,0), (2000,500) becomes (0,0), (2000,0), (2000,500). Fewer
// than two points come back if the input has no two different neighbours.
std::vector<sys::Point2d> FreeDrawPolyline(const std::vector<sys::Point2d>& points) {
    std::vector<sys::Point2d> line;
    for (const sys::Point2d& p : points) {
        // A repeated point would give a segment of length 0, which has no direction to compare
        // below.
        if (!line.empty() && p.Subtract(line.back()).LengthSquared() == 0) continue;
        if (line.size() >= 2) {
            const sys::Point2d last = line.back().Subtract(line[line.size() - 2]).Normalized();
            const sys::Point2d next = p.Subtract(line.back()).Normalized();
            // Directions within about 1.6 degrees (arccos 0.9996) count as straight, and the last
            // corner moves on to p. A turn straight back gives -1 and stays a corner.
            if (last.Dot(next) > 0.9996) {
                line.back() = p;
                continue;
            }
        }
        line.push_back(p);
    }
    return line;
}

// Builds a row whose bars all follow the one drawn line and returns it, held by the canvas.
// Returns null, with nothing added, if the points do not make at least one segment.
QuickRebarRowShape* BeamEditAddFreeDrawnRow(BeamEditCanvas& canvas, const std::vector<sys::Point2d>& points,
                                            const RebarSpecN& spec) {
    const std::vector<sys::Point2d> line = FreeDrawPolyline(points);
    if (line.size() < 2) return nullptr;
    RebarShapeEdit record(L"自由画", 0, -1);
    record.kindByte = RebarShapeEdit::kFreeDrawnKind;
    record.positionCode = 6;
    record.spec = spec.spec;
    const auto across = [](const sys::Point2d& a, const sys::Point2d& b) {
        // (0, 0, 1) × the segment's unit vector.
        const sys::Point2d d = b.Subtract(a).Normalized();
        return sys::Point3d(-d.y, d.x, 0);
    };
    // The axes stand at right angles to the first and the last segment, turned to the left: a
    // segment along (1, 0) gives (0, 1, 0).
    record.startAxis = across(line[0], line[1]);
    record.endAxis = across(line[line.size() - 2], line.back());
    std::vector<sys::Point3d> path;
    for (const sys::Point2d& p : line) path.emplace_back(p.x, p.y, 0.0);
    // A count of 0 in the specification still draws one bar.
    const int bars = std::max<int>(1, spec.number);
    for (int i = 0; i < bars; ++i) record.AddLineFromPoints(path, nullptr);
    auto row = std::make_unique<QuickRebarRowShape>(record, QuickRebarRowShape::kTop);
    QuickRebarRowShape* made = row.get();
    // The selection is kept here, while the other recorded edits in these commands clear it.
    RecordedEdit(canvas, EditSelection::kKept, [&] {
        row->colour = 0xFFFFFF;
        row->modified = true;
        row->Rebuild(true);
        canvas.AddShape(row.release());
    });
    return made;
}

// Deletes what was selected beforehand, then goes on asking for more until the prompt is ended.
void BeamEditDelete(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    // A named object lasts until the function returns, by whichever path; an unnamed one would be
    // destroyed at the end of this statement.
    const AnnouncedOperation announced(4);
    std::vector<IShape*> picked;
    for (sys::QuickDraw::ShapeEntry* entry : edit->preselection)
        if (entry != nullptr && (entry->flags & sys::QuickDraw::kRemoved) == 0 && IsDeletableShape(entry->shape))
            picked.push_back(entry->shape);
    // The shapes are already copied into picked, so the entries can be let go before their shapes
    // are removed. An empty list is harmless, as DeleteEditorShapes then returns at once.
    edit->preselection.clear();
    DeleteEditorShapes(*edit, picked);
    for (;;) {
        std::vector<IShape*> chosen;
        std::wstring text;
        if (edit->GetShapes(L"选择要删除的对象", &IsDeletableShape, &chosen, &text, nullptr) != 1) break;
        DeleteEditorShapes(*edit, chosen);
    }
}

// Two nested prompts: the outer one picks a row or a plan view, the inner one asks for the place
// of the new row. The reverse setting carries over from pick to pick within one run.
void BeamEditExplode(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(3);
    bool reverse = false;
    for (;;) {
        IShape* shape = nullptr;
        sys::Point2d at;
        std::wstring text;
        const int picked = edit->GetShape(ExplodePickPrompt(reverse).c_str(), &IsExplodableShape, &shape, &at, &text);
        // A text starting with d or D switches the mirroring of joints and asks again. Any other
        // text falls through to the test below and ends the command.
        if (picked == 2 && !text.empty() && (text[0] == L'd' || text[0] == L'D')) {
            reverse = !reverse;
            continue;
        }
        if (picked != 1) return;
        // A bar picked in plan view goes alone, 400 below its row.
        if (auto* view = dynamic_cast<QuickPlanViewShape*>(shape)) {
            QuickRebarRowShape* owner = view->OwnerRow();
            // A single bar has nothing to be separated from, so the pick is passed over and the
            // prompt returns.
            if (owner != nullptr && owner->barRecord.lines.size() >= 2)
                BeamEditExplodeRow(*edit, *owner, 0, 0, view->barIndex, reverse);
            continue;
        }
        QuickRebarRowShape* row = AsRow(shape);
        if (row == nullptr || row->barRecord.lines.size() < 2) continue;
        int count = 0;
        RebarShapeJig jig(*row);
        for (;;) {
            sys::Point2d place;
            std::wstring typed;
            // Any typed text is the count of bars to move, a pair of coordinates too.
            const int answer = edit->GetPointWithJig(ExplodePlacePrompt(reverse, count).c_str(), &jig, &place, &typed);
            if (answer == 2) {
                count = ExplodeCountFromText(typed);
                // A negative count ends the whole command, not just this row.
                if (count < 0) return;
                continue;
            }
            if (answer != 1) return;
            // Only the height of the picked place is used; the new row keeps its position along
            // the beam. The -1 asks for bars by count and not for one bar.
            BeamEditExplodeRow(*edit, *row, static_cast<int>(place.y), count, -1, reverse);
            break;
        }
    }
}

// Each round of picks is merged on its own, so rows picked in different rounds are not merged with
// each other unless they are picked again.
void BeamEditMerge(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(11);
    for (;;) {
        std::vector<IShape*> chosen;
        std::wstring text;
        if (edit->GetShapes(L"①选择要合并的对象", &IsMergeableShape, &chosen, &text, nullptr) != 1) return;
        std::vector<QuickRebarRowShape*> rows;
        for (IShape* shape : chosen)
            if (QuickRebarRowShape* row = AsRow(shape)) rows.push_back(row);
        if (rows.size() >= 2) BeamEditMergeRows(*edit, rows);
    }
}

void BeamEditSortRows(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    // The rows get their places before the zoom below, which has to fit the new arrangement.
    EditorState().WithShapes([&] { edit->ArrangeRows(true); });
    edit->ZoomExtents();
}

void BeamEditConnect(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(12);
    for (;;) {
        IShape* a = nullptr;
        IShape* b = nullptr;
        sys::Point2d at;
        std::wstring text;
        if (edit->GetShape(L"选择要连接的对象", &IsExplodableShape, &a, &at, &text) != 1) return;
        if (edit->GetShape(L"选择要连接的同类型对象", &IsExplodableShape, &b, &at, &text) != 1) return;
        // Two rows or two plan views; picks that do not fit start both prompts again.
        auto* firstView = dynamic_cast<QuickPlanViewShape*>(a);
        auto* secondView = dynamic_cast<QuickPlanViewShape*>(b);
        // A row and a plan view cannot be paired, because a view stands for one bar and a row for
        // all of its bars.
        if ((firstView != nullptr) != (secondView != nullptr)) continue;
        QuickRebarRowShape* first = firstView != nullptr ? firstView->OwnerRow() : AsRow(a);
        QuickRebarRowShape* second = secondView != nullptr ? secondView->OwnerRow() : AsRow(b);
        if (first == nullptr || second == nullptr) continue;
        // The result is not looked at: a refused pair simply brings back the first prompt.
        if (firstView != nullptr) BeamEditConnectRows(*edit, *first, *second, firstView->barIndex, secondView->barIndex);
        else BeamEditConnectRows(*edit, *first, *second);
    }
}

void BeamEditBreak(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(6);
    // The choices outlive the run, for the next one.
    bool& keep = EditorState().breakKeep;
    std::wstring& extension = EditorState().breakExtension;
    for (;;) {
        sys::Point2d at;
        std::wstring text;
        // A typed text keeps or drops the middle ("1", "2") or is the extension, a pair of
        // coordinates too.
        const int answer = edit->GetPoint(BreakPrompt(keep, extension).c_str(), &at, &text);
        if (answer == 2) {
            // A single character is taken as the answer about the middle: "1" keeps it and any
            // other drops it. Longer text such as "500" becomes the extension, and an empty one
            // clears it.
            if (text.size() == 1) keep = text == L"1";
            else extension = text;
            continue;
        }
        if (answer != 1) return;
        // A pick that hits nothing suitable gives null, which passes through both casts and leads
        // back to the prompt.
        IShape* shape = edit->ShapeAt(at, &IsRowOrPlanViewShape);
        auto* view = dynamic_cast<QuickPlanViewShape*>(shape);
        QuickRebarRowShape* row = view != nullptr ? view->OwnerRow() : AsRow(shape);
        if (row == nullptr) continue;
        if (FirstBarTooShort(*row)) return;
        // A pick on a joint's mark splits the row there; a plan view's bar has no marks of its
        // own and is tested once it is split off.
        const int joint = view == nullptr ? row->JointHitAt(*edit, at) : -1;
        BeamEditBreakRow(*edit, *row, at.x, joint, keep, extension, view);
    }
}

void BeamEditFreeDraw(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(17);
    // A reference into the editor state, so a specification typed here is offered again at the
    // next run.
    RebarSpecN& spec = EditorState().freeDrawSpec;
    sys::Point2d start;
    for (;;) {
        std::wstring prompt = L"指定起点[";
        spec.AppendCountText(prompt);
        prompt += L"]";
        std::wstring text;
        const int answer = edit->GetPoint(prompt.c_str(), &start, &text);
        if (answer == 0) return;
        if (answer == 1) break;
        // Any typed text is read as a count and specification; one that does not read keeps
        // the specification, and the start is asked again.
        RebarSpecN typed;
        if (RebarSpecN::ParseCountPrefix(text, &typed)) spec = typed;
    }
    // The jig lives here, on the command's stack, for as long as the prompts that show it.
    AloneDrawJig jig(start, spec);
    // The sign bit of GetKeyState is set while the key is down; the low bit, a toggle state, must
    // not count.
    jig.shiftHeld = [] { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; };
    for (;;) {
        sys::Point2d next;
        // Any answer other than a point finishes the line. The points fixed so far are kept, so
        // ending the prompt draws the row and does not discard it.
        if (edit->GetPointWithJig(L"指定下一点", &jig, &next, nullptr) != 1) break;
        // The point stored is the one Orthogonal returns, so it can differ from the place that was
        // clicked.
        jig.AddPoint(jig.Orthogonal(next));
    }
    const std::vector<sys::Point2d> points = jig.FixedPoints();
    // Two points may still coincide; BeamEditAddFreeDrawnRow drops repeats and then adds nothing.
    if (points.size() >= 2) BeamEditAddFreeDrawnRow(*edit, points, spec);
}

void BeamEditCutAtSupportsCommand(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(9);
    // Local to the run: a typed rule holds for later picks in this run, and the next run starts
    // from the default again.
    std::wstring rule = kDefaultCutRule;
    for (;;) {
        std::vector<IShape*> chosen;
        std::wstring text;
        const std::wstring prompt = L"选择钢筋对象[" + rule + L"]";
        const int answer = edit->GetShapes(prompt.c_str(), &IsMergeableShape, &chosen, &text, nullptr);
        if (answer == 0) return;
        if (answer == 2) {
            rule = CutRuleFromText(text);
            continue;
        }
        std::vector<QuickRebarRowShape*> rows;
        for (IShape* shape : chosen)
            if (QuickRebarRowShape* row = AsRow(shape)) rows.push_back(row);
        BeamEditCutAtSupports(*edit, rows, rule);
    }
}

void BeamEditSetJoint(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(7);
    JointChoice choice;
    // The starting kind comes from the canvas, held between 0 and 6; 0 leaves the kind to the beam
    // rules. Text typed at the prompt changes this copy and not the canvas setting.
    choice.kind = std::clamp(edit->jointKind, 0, 6);
    for (;;) {
        IShape* shape = nullptr;
        sys::Point2d at;
        std::wstring text;
        const int answer = edit->GetShape(JointPrompt(choice).c_str(), &IsRowOrPlanViewShape, &shape, &at, &text);
        if (answer == 0) return;
        if (answer == 2) {
            ApplyJointText(text, choice);
            continue;
        }
        // A row gets the whole pick point, so its joint labels can be hit. A view passes x alone,
        // because its height on the canvas is not that of the row.
        if (QuickRebarRowShape* row = AsRow(shape)) BeamEditApplyJoint(*edit, *row, at, choice);
        else if (auto* view = dynamic_cast<QuickPlanViewShape*>(shape))
            if (QuickRebarRowShape* owner = view->OwnerRow()) BeamEditApplyJoint(*edit, *owner, at.x, choice, view);
    }
}

void BeamEditDeleteJoint(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(8);
    for (;;) {
        IShape* shape = nullptr;
        sys::Point2d at;
        std::wstring text;
        if (edit->GetShape(L"①指定要删除的接头", &IsJointDeletableShape, &shape, &at, &text) != 1) return;
        auto* view = dynamic_cast<QuickPlanViewShape*>(shape);
        QuickRebarRowShape* row = view != nullptr ? view->OwnerRow() : AsRow(shape);
        // The filter accepts views without an owner, so the pick is dropped here and the prompt
        // comes again.
        if (row == nullptr) continue;
        if (FirstBarTooShort(*row)) return;
        if (view == nullptr) BeamEditDeleteJointAt(*edit, *row, at);
        else BeamEditDeleteJointAt(*edit, *row, at.x, view);
    }
}

} // namespace korvath
