// BeamEditCanvas::SaveBars: the canvas's rows written back into the stored beam.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <string>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/editor/bar_row_name.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_biao_chi_shape.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/row_group_store.h"
#include "plugins/korvath/editor/row_groups.h"
#include "plugins/korvath/editor/row_merging.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

struct NamingFrame {
    int firstSupportOffset = 1; // b0
    bool lastSpanOpenAtRight = false;
};

// Classifies both ends of the bar on the span shapes (the start from the first span, the end
// from the last) and, when the bar asks for it, builds its name.
void ClassifyAndName(QuickRebarRowShape& bar, int category, const std::vector<QuickKuaShape*>& spans,
                     const NamingFrame& frame) {
    bar.startSpan = bar.endSpan = nullptr;
    bar.startPlace = bar.endPlace = kEndUnclassified;
    const sys::Point2d* s = bar.StartReference();
    const sys::Point2d* e = bar.EndReference();
    if (s == nullptr || e == nullptr) return;
    bar.barLength = static_cast<int>(e->x - s->x);
    const double startX = s->x;
    const double endX = startX + bar.barLength;
    for (QuickKuaShape* span : spans)
        if (span->ClassifyBarEnd(startX, endX, false, &bar.startPlace)) {
            bar.startSpan = span;
            break;
        }
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        if ((*it)->ClassifyBarEnd(startX, endX, true, &bar.endPlace)) {
            bar.endSpan = *it;
            break;
        }
    if (!bar.needsName) return;
    BarRowNameInput in;
    in.category = static_cast<BarRowCategory>(category);
    in.rowNumber = bar.barRecord.Kind();
    in.positionCode = bar.barRecord.positionCode;
    in.hasStartSpan = bar.startSpan != nullptr;
    in.hasEndSpan = bar.endSpan != nullptr;
    in.startSpan = bar.startSpan != nullptr ? bar.startSpan->serial : 0;
    in.endSpan = bar.endSpan != nullptr ? bar.endSpan->serial : 0;
    in.startCode = bar.startPlace;
    in.endCode = bar.endPlace;
    in.startSpanIsFirst = !spans.empty() && bar.startSpan == spans.front();
    in.endSpanIsLast = !spans.empty() && bar.endSpan == spans.back();
    in.firstSupportOffset = frame.firstSupportOffset;
    in.lastSpanOpenAtRight = frame.lastSpanOpenAtRight;
    bar.barRecord.SetName(BarRowName(in));
    bar.needsName = false;
}

// One or more grouped bar entities per row of the category.
void BuildRowGroupRebars(std::uint64_t owner, int category, const std::vector<QuickRebarRowShape*>& bars,
                         const std::vector<QuickKuaShape*>& spans, const NamingFrame& frame,
                         const sys::PartitionObj* partitions, std::vector<std::unique_ptr<sys::Entity>>& out) {
    std::vector<RowGroupBar> keys;
    for (QuickRebarRowShape* bar : bars) {
        ClassifyAndName(*bar, category, spans, frame);
        keys.push_back({bar->barRecord.Kind(), bar->barRecord.positionCode});
    }
    for (const std::vector<int>& group : GroupRowBars(keys, static_cast<BarRowCategory>(category))) {
        std::vector<QuickRebarRowShape*> ordered;
        for (int i : group) ordered.push_back(bars[static_cast<std::size_t>(i)]);
        std::stable_sort(ordered.begin(), ordered.end(), [&](const QuickRebarRowShape* a, const QuickRebarRowShape* b) {
            return RowSortKey(*a, spans) < RowSortKey(*b, spans);
        });
        std::vector<RowGroup> entities;
        for (const QuickRebarRowShape* bar : ordered) StoreRowIntoGroups(*bar, owner, category, partitions, entities);
        for (RowGroup& group : entities) out.push_back(std::move(group.entity));
    }
}

} // namespace

void BeamEditCanvas::SaveBars(ZrdFoucs& stored, sys::Transaction& transaction) {
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    std::vector<QuickKuaShape*> spans;
    SortShapesByRow(&top, &bottom, &side, &haunch, &spans);

    // Erasing the old rebar must not drop what the beam keeps besides it.
    const sys::Color colour = stored.GetColor();
    std::vector<std::uint64_t> citing;
    stored.GetCitingBeams(&citing);
    const auto rulers = stored.dimensionLines;
    const std::uint8_t shape = stored.shapeMode;
    stored.EraseRebar(&transaction);
    stored.SetCitingBeams(citing);
    stored.dimensionLines = rulers;
    if (rulersOnCanvas) {
        stored.dimensionLines.clear();
        for (const auto& entry : shapes) {
            auto* ruler = entry != nullptr && (entry->flags & kRemoved) == 0 ? dynamic_cast<QuickBiaoChiShape*>(entry->shape)
                                                                            : nullptr;
            if (ruler == nullptr) continue;
            sys::Point2d points[3];
            ruler->GetPoints(points);
            stored.dimensionLines.push_back({points[0], points[1], points[2]});
        }
    }
    stored.shapeMode = shape;

    NamingFrame frame;
    bool startSupport = false;
    bool endSupport = false;
    for (QuickPillarShape* support : SupportShapes()) {
        startSupport = startSupport || support->endKind == QuickPillarShape::kStartSupport;
        endSupport = endSupport || support->endKind == QuickPillarShape::kEndSupport;
    }
    frame.firstSupportOffset = startSupport ? 1 : 0;
    frame.lastSpanOpenAtRight = !endSupport;

    sys::Database* database = sys::OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    sys::HandledObject* floor = floorId != 0 ? transaction.GetObject(floorId, true) : nullptr;
    const std::uint64_t owner = stored.Handle();

    const std::size_t firstNew = written_.size();
    const BeamCalcContext* context = CurrentEditorContext();
    const sys::PartitionObj* partitions = context != nullptr ? context->partitions : nullptr;
    // Identical bars shown one by one are stored as one item, as a merged row shows them.
    for (const auto& [category, list] : {std::pair{kTop, &top}, std::pair{kSide, &side}, std::pair{kBottom, &bottom}}) {
        std::vector<std::unique_ptr<QuickRebarRowShape>> merged = MergeBarItems(*list);
        std::vector<QuickRebarRowShape*> bars;
        for (const auto& bar : merged) bars.push_back(bar.get());
        BuildRowGroupRebars(owner, category, bars, spans, frame, partitions, written_);
    }
    BuildRowGroupRebars(owner, kHaunch, haunch, spans, frame, partitions, written_);
    std::vector<sys::Entity*> rows;
    for (std::size_t i = firstNew; i < written_.size(); ++i) rows.push_back(written_[i].get());
    stored.AddEditorRebar(0, rows, &transaction, floor);

    WrittenKinds kinds;
    kinds.top = !top.empty();
    kinds.bottom = !bottom.empty();
    kinds.side = !side.empty();
    std::vector<sys::Entity*> bars;
    std::vector<sys::Entity*> hangers;
    // The stirrup shapes hold every ring set and leg bar of the beam that the editor shows: the
    // beam's ring groups and its stirrup-leg and kind-10 groups are gathered from them, so
    // that a shape deleted in the editor takes its stirrups with it.
    const std::vector<QuickRingShape*> ringShapes = RingShapes();
    // Side bars pasted or typed in the editor change a span's side-bar kind, which keys the
    // stirrup groups below.
    if (BeamCalcContext* context = CurrentEditorContext()) context->RefreshSpanFlags();
    std::vector<std::unique_ptr<sys::Entity>> stirrups = GatherRingGroups(owner);
    for (auto& group : GatherLegBarGroups(owner)) stirrups.push_back(std::move(group));
    for (auto& group : stirrups) {
        bars.push_back(group.get());
        written_.push_back(std::move(group));
    }
    // The stirrups on the canvas mark the beam as edited, not the records kept aside.
    kinds.stirrups = !ringShapes.empty();
    for (std::size_t i = 0; i < keptEntities.size(); ++i) {
        if (const auto* kept = dynamic_cast<const ZrdGroupRebar*>(keptEntities[i].get()))
            if ((kept->kind & 15) == ZrdGroupRebar::kStirrupLegs || (kept->kind & 15) == ZrdGroupRebar::kStirrupGroupBars)
                continue;
        auto* copy = dynamic_cast<sys::Entity*>(keptEntities[i]->Clone(nullptr));
        if (copy == nullptr) continue;
        written_.emplace_back(copy);
        if (keptIsHanger[i]) {
            hangers.push_back(copy);
            kinds.hangers = true;
            continue;
        }
        bars.push_back(copy);
        const auto* group = dynamic_cast<const ZrdGroupRebar*>(copy);
        const int type = group != nullptr ? (group->kind & 15) : 0;
        if (type == ZrdGroupRebar::kDiagonalBars || type == ZrdGroupRebar::kBentLineBars) kinds.keptDiagonalOrBent = true;
    }
    stored.AddEditorRebar(0, bars, &transaction, floor);
    stored.AddEditorRebar(2, hangers, &transaction, floor);

    // Where the span's stirrup drawing lies (laid or dragged) is the span's to remember, as
    // its y. So are its zones: the shape holds them as grips, typed spacings, 改箍 and their
    // undoing left them, whatever the working copy's span was last given.
    // The spans' in-situ items as the shapes show them: pasted, and pastes undone.
    SyncSpanAnnotations(&stored);
    for (QuickRingShape* rings : ringShapes)
        stored.SetSpanStirrupZones(rings->spanIndex, static_cast<float>(std::round(rings->TopY())), rings->SpanZones(),
                                   rings->startOffset);

    // Hanger bars alone leave the beam's colour as it was.
    stored.SetColor(WriteBackSetsColour(kinds) ? sys::Color(2u) : colour);
    if (!stored.IsLocked()) stored.SetLocked(true);
}

} // namespace korvath
