#include "plugins/korvath/editor/beam_edit_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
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

} // namespace korvath
