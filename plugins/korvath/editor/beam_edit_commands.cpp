#include "plugins/korvath/editor/beam_edit_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/connect_pairing.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/explode_rules.h"
#include "plugins/korvath/editor/merge_groups.h"
#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"

namespace korvath {

namespace {

using IShape = sys::QuickDraw::IShape;

int KindOf(IShape* shape) {
    QuickEditShape* edit = AsEditShape(shape);
    return edit != nullptr ? edit->Kind() : 0;
}

QuickRebarRowShape* AsRow(IShape* shape) { return dynamic_cast<QuickRebarRowShape*>(shape); }

BeamEditCanvas* AsEditCanvas(sys::QuickDraw* canvas) { return dynamic_cast<BeamEditCanvas*>(canvas); }

MergeRowTraits TraitsOf(const QuickRebarRowShape& row, const ZrdFoucs* beam) {
    MergeRowTraits t;
    const RebarShapeEdit& r = row.barRecord;
    t.group = row.rowKind;
    // A group whose layout is kept unmerged is not merged by hand either.
    t.layoutFlagSet = beam != nullptr && !beam->IsMergeOn(row.rowKind);
    t.kindCode = r.positionCode;
    t.rowNumber = r.Kind();
    t.grade = r.spec.grade;
    t.diameter = r.spec.diameter;
    for (const RebarJoint& j : r.joints) {
        t.joints.push_back(j.gap);
        t.joints.push_back(j.kind);
        t.joints.push_back(j.length);
        t.joints.push_back(j.spec.grade);
        t.joints.push_back(j.spec.diameter);
    }
    t.startEndShape = r.startShape.header;
    t.finishEndShape = r.endShape.header;
    t.startDirection = r.startAxis;
    t.endDirection = r.endAxis;
    if (!r.lines.empty()) t.firstBar = r.lines.front().path;
    t.barCount = static_cast<int>(r.lines.size());
    return t;
}

// The indexes sorted: a pairing in the bars' own order keeps the record whole.
std::vector<int> ExplodeOrder(std::vector<int> indexes) {
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

} // namespace

bool IsDeletableShape(IShape* shape) {
    const int kind = KindOf(shape);
    return kind == QuickEditShape::kBarRow || kind == QuickEditShape::kPlanView || kind == QuickEditShape::kStirrups ||
           kind == QuickEditShape::kRuler;
}

bool IsExplodableShape(IShape* shape) {
    QuickRebarRowShape* row = AsRow(shape);
    return row != nullptr && row->rowKind != QuickRebarRowShape::kHaunch && row->barRecord.positionCode < 5;
}

bool IsMergeableShape(IShape* shape) { return IsExplodableShape(shape); }

bool DeleteEditorShapes(BeamEditCanvas& canvas, const std::vector<IShape*>& shapes) {
    if (shapes.empty()) return false;
    EditorState().WithShapes([&] {
        canvas.ClearSelection();
        canvas.BeginRecord();
        for (IShape* shape : shapes) canvas.RemoveShape(shape);
        canvas.EndRecord();
    });
    canvas.Redraw();
    return true;
}

bool DeleteSelectedShapes(BeamEditCanvas& canvas) {
    std::vector<IShape*> picked;
    for (sys::QuickDraw::ShapeEntry* entry : canvas.selection)
        if (entry != nullptr && (entry->flags & sys::QuickDraw::kRemoved) == 0 && IsDeletableShape(entry->shape))
            picked.push_back(entry->shape);
    return DeleteEditorShapes(canvas, picked);
}

QuickRebarRowShape* BeamEditExplodeRow(BeamEditCanvas& canvas, QuickRebarRowShape& row, int position, int count,
                                       int barIndex) {
    const int n = static_cast<int>(row.barRecord.lines.size());
    if (n < 2) return nullptr;
    std::vector<int> indexes;
    if (barIndex >= 0) {
        if (barIndex >= n) return nullptr;
        indexes.push_back(barIndex);
        position = row.barRecord.y - kExplodedPlanViewDrop;
    } else {
        indexes = ExplodeBarIndexes(n, count);
    }
    if (indexes.empty()) return nullptr;
    auto made = std::make_unique<QuickRebarRowShape>();
    QuickRebarRowShape* result = made.get();
    EditorState().WithShapes([&] {
        canvas.ClearSelection();
        canvas.BeginRecord();
        canvas.RecordModify(&row);
        row.Clone(made.get());
        made->startSpan = row.startSpan;
        made->endSpan = row.endSpan;
        row.barRecord.TakeLines(0, made->barRecord, indexes);
        made->barRecord.y = position;
        // Both rows hold other bars than before: their names are made again on write-back.
        made->modified = row.modified = true;
        made->needsName = row.needsName = true;
        row.Rebuild(true);
        made->Rebuild(true);
        canvas.AddShape(made.release());
        canvas.EndRecord();
    });
    canvas.Redraw();
    return result;
}

int BeamEditMergeRows(BeamEditCanvas& canvas, const std::vector<QuickRebarRowShape*>& rows) {
    std::vector<MergeRowTraits> traits;
    traits.reserve(rows.size());
    for (const QuickRebarRowShape* row : rows) traits.push_back(TraitsOf(*row, canvas.beam));
    const std::vector<std::vector<std::size_t>> groups = FindMergeGroups(traits);
    if (groups.empty()) return 0;
    EditorState().WithShapes([&] {
        canvas.ClearSelection();
        canvas.BeginRecord();
        for (const std::vector<std::size_t>& group : groups) {
            QuickRebarRowShape& first = *rows[group.front()];
            const QuickRebarRowShape& last = *rows[group.back()];
            auto merged = std::make_unique<QuickRebarRowShape>();
            first.Clone(merged.get());
            merged->startSpan = first.startSpan;
            merged->endSpan = first.endSpan;
            for (std::size_t k = 1; k < group.size(); ++k)
                for (const RebarShapeLine& line : rows[group[k]]->barRecord.lines)
                    merged->barRecord.AddLine(RebarShapeLine(line));
            merged->rowKind = last.rowKind;
            merged->colour = last.colour;
            merged->modified = true;
            merged->needsName = true;
            merged->Rebuild(true);
            for (std::size_t index : group) canvas.RemoveShape(rows[index]);
            canvas.AddShape(merged.release());
        }
        canvas.EndRecord();
    });
    canvas.Redraw();
    return static_cast<int>(groups.size());
}

bool BeamEditConnectRows(BeamEditCanvas& canvas, QuickRebarRowShape& first, QuickRebarRowShape& second) {
    if (&first == &second || first.barRecord.lines.empty() || second.barRecord.lines.empty()) return false;
    if (!RowsMayConnect(first.rowKind, first.barRecord.spec.grade, first.barRecord.spec.diameter, second.rowKind,
                        second.barRecord.spec.grade, second.barRecord.spec.diameter))
        return false;
    const sys::Point2d* firstStart = first.StartReference();
    const sys::Point2d* firstEnd = first.EndReference();
    const sys::Point2d* secondStart = second.StartReference();
    const sys::Point2d* secondEnd = second.EndReference();
    if (firstStart == nullptr || firstEnd == nullptr || secondStart == nullptr || secondEnd == nullptr) return false;
    const bool swap = firstEnd->x > secondEnd->x || firstStart->x > secondStart->x;
    QuickRebarRowShape& l = swap ? second : first;
    QuickRebarRowShape& r = swap ? first : second;
    const std::vector<sys::Point3d>& lBar = l.barRecord.lines.front().path;
    const std::vector<sys::Point3d>& rBar = r.barRecord.lines.front().path;
    if (lBar.size() < 2 || rBar.size() < 2) return false;
    const sys::Point3d lEnd = lBar.back().Subtract(lBar[lBar.size() - 2]).Normalized();
    const sys::Point3d rStart = rBar[1].Subtract(rBar[0]).Normalized();
    if (lEnd.Dot(rStart) < 0.999) return false;
    std::vector<Bar3d> lBars, rBars;
    for (const RebarShapeLine& line : l.barRecord.lines) lBars.push_back(line.path);
    for (const RebarShapeLine& line : r.barRecord.lines) rBars.push_back(line.path);
    const BarPairs pairs = PairBarsForConnect(lBars, rBars);
    if (pairs.left.empty() || pairs.left.size() != pairs.right.size()) return false;
    const bool allLeft = pairs.left.size() == l.barRecord.lines.size();
    const bool allRight = pairs.right.size() == r.barRecord.lines.size();
    EditorState().WithShapes([&] {
        canvas.ClearSelection();
        canvas.BeginRecord();
        canvas.RecordModify(&l);
        canvas.RecordModify(&r);
        // The paired bars in the order of the pairs, so that bar j of one goes on with bar j
        // of the other.
        RebarShapeEdit joined;
        if (allLeft && pairs.left == ExplodeOrder(pairs.left)) joined.Assign(l.barRecord);
        else l.barRecord.TakeLines(0, joined, pairs.left);
        RebarShapeEdit rightPart;
        if (allRight && pairs.right == ExplodeOrder(pairs.right)) rightPart.Assign(r.barRecord);
        else r.barRecord.TakeLines(0, rightPart, pairs.right);
        // STUB: the beam-kind flag of the joint rule (kind 12) is not reached from the
        // editor's working copy yet; the concrete grade is.
        joined.Join(rightPart, l.rowKind, canvas.beam != nullptr ? canvas.beam->ConcreteGrade() : 0, 0);
        if (allRight) canvas.RemoveShape(&r);
        else r.Rebuild(true);
        if (allLeft) {
            l.barRecord.Assign(joined);
            l.modified = l.needsName = true;
            l.Rebuild(true);
        } else {
            l.Rebuild(true);
            auto made = std::make_unique<QuickRebarRowShape>();
            l.Clone(made.get());
            made->startSpan = l.startSpan;
            made->endSpan = r.endSpan;
            made->barRecord.Assign(joined);
            made->barRecord.y = l.barRecord.y - 20;
            made->modified = made->needsName = true;
            made->Rebuild(true);
            canvas.AddShape(made.release());
        }
        canvas.EndRecord();
    });
    canvas.Redraw();
    return true;
}

void BeamEditDelete(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    std::vector<IShape*> picked;
    for (sys::QuickDraw::ShapeEntry* entry : edit->preselection)
        if (entry != nullptr && (entry->flags & sys::QuickDraw::kRemoved) == 0 && IsDeletableShape(entry->shape))
            picked.push_back(entry->shape);
    edit->preselection.clear();
    DeleteEditorShapes(*edit, picked);
    for (;;) {
        std::vector<IShape*> chosen;
        std::wstring text;
        if (edit->GetShapes(L"选择要删除的对象", &IsDeletableShape, &chosen, &text, nullptr) != 1) break;
        DeleteEditorShapes(*edit, chosen);
    }
}

void BeamEditExplode(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    bool reverse = false;
    for (;;) {
        IShape* shape = nullptr;
        sys::Point2d at;
        std::wstring text;
        const int picked = edit->GetShape(ExplodePickPrompt(reverse).c_str(), &IsExplodableShape, &shape, &at, &text);
        if (picked == 2 && !text.empty() && (text[0] == L'd' || text[0] == L'D')) {
            reverse = !reverse;
            continue;
        }
        if (picked != 1) return;
        QuickRebarRowShape* row = AsRow(shape);
        if (row == nullptr || row->barRecord.lines.size() < 2) continue;
        int count = 0;
        for (;;) {
            sys::Point2d place;
            std::wstring typed;
            const int answer = edit->GetPoint(ExplodePlacePrompt(reverse, count).c_str(), &place, &typed);
            if (answer == 0) return;
            if (answer == 2) {
                count = ExplodeCountFromText(typed);
                if (count < 0) return;
                continue;
            }
            BeamEditExplodeRow(*edit, *row, static_cast<int>(place.y), count);
            break;
        }
    }
}

void BeamEditMerge(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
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

void BeamEditConnect(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = AsEditCanvas(canvas);
    if (edit == nullptr) return;
    for (;;) {
        IShape* a = nullptr;
        IShape* b = nullptr;
        sys::Point2d at;
        std::wstring text;
        if (edit->GetShape(L"选择要连接的对象", &IsExplodableShape, &a, &at, &text) != 1) return;
        if (edit->GetShape(L"选择要连接的同类型对象", &IsExplodableShape, &b, &at, &text) != 1) return;
        QuickRebarRowShape* first = AsRow(a);
        QuickRebarRowShape* second = AsRow(b);
        // Picks that do not fit start both prompts again.
        if (first != nullptr && second != nullptr) BeamEditConnectRows(*edit, *first, *second);
    }
}

} // namespace korvath
