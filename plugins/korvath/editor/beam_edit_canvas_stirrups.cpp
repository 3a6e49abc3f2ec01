// BeamEditCanvas's stirrups: the zones a stirrup shape edited go into the span model and the
// span's rings are made again from them; on 确定保存 the ring groups come from the shapes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/recompute_group.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/editor/stirrup_text_edit.h"
#include "plugins/korvath/editor/stirrup_zone_counting.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "tolvek/sys/geometry/segment3d.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {

void BeamEditCanvas::OfferKeptGroupBars() {
    std::vector<QuickKuaShape*> spans;
    SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    const std::vector<QuickRingShape*> rings = RingShapes();
    for (QuickRingShape* shape : rings) {
        shape->legBars.clear();
        shape->kind10Bars.clear();
    }
    untakenGroupBars_.clear();
    for (const auto& entity : keptEntities) {
        const auto* group = dynamic_cast<const ZrdGroupRebar*>(entity.get());
        const int type = group != nullptr ? (group->kind & 15) : 0;
        if (type != ZrdGroupRebar::kStirrupLegs && type != ZrdGroupRebar::kStirrupGroupBars) continue;
        for (const RebarShapeEdit& record : group->records)
            if (std::none_of(rings.begin(), rings.end(),
                             [&](QuickRingShape* shape) { return shape->AddGroupBars(record, type, spans); }))
                untakenGroupBars_.emplace_back(static_cast<std::uint8_t>(type), record);
    }
}

BeamEditCanvas::StirrupCoverage BeamEditCanvas::CollectTopBottomCoverage() const {
    StirrupCoverage coverage;
    BeamCalcContext* context = CurrentEditorContext();
    if (context == nullptr || !ModuleBeamSettings().AddedStirrupsAtLaps()) return coverage;
    std::vector<QuickRebarRowShape*> top, bottom;
    SortShapesByRow(&top, &bottom, nullptr, nullptr, nullptr);
    std::vector<sys::Segment3d> laps;
    for (const auto* rows : {&top, &bottom})
        for (const QuickRebarRowShape* row : *rows) LapJointSegments(row->barRecord, laps);
    // The calculator's marking measures the stretches on the spans; the spans keep their own
    // ranges, the map is what a recalculation is handed.
    StirrupCoverage kept(context->calculators.size());
    for (std::size_t i = 0; i < context->calculators.size(); ++i)
        if (const BeamRebarCalculator* c = context->calculators[i].get(); c != nullptr && c->span != nullptr)
            kept[i] = c->span->extraStirrupRanges;
    context->ClearSpanMarks();
    for (const sys::Segment3d& lap : laps) context->MarkBarStretches({lap.start.x, lap.start.y}, {lap.end.x, lap.end.y});
    context->CloseSpanMarks();
    bool any = false;
    coverage.resize(context->calculators.size());
    for (std::size_t i = 0; i < context->calculators.size(); ++i) {
        const BeamRebarCalculator* c = context->calculators[i].get();
        if (c == nullptr || c->span == nullptr) continue;
        coverage[i] = std::move(c->span->extraStirrupRanges);
        c->span->extraStirrupRanges = std::move(kept[i]);
        any = any || !coverage[i].empty();
    }
    if (!any) coverage.clear();
    return coverage;
}

void BeamEditCanvas::RegenerateStirrups(QuickRingShape& shape) {
    BeamSpanModel* span = beam != nullptr ? beam->GetSpan(shape.spanIndex) : nullptr;
    if (span == nullptr) return;
    span->stirrupZones = shape.SpanZones();
    span->stirrupZoneStart = shape.startOffset;
    BeamCalcContext* context = CurrentEditorContext();
    if (context == nullptr || context->beam != beam) return;
    std::vector<std::unique_ptr<ZrdGroupRing>> groups;
    const StirrupCoverage coverage = CollectTopBottomCoverage();
    if (RecomputeGroup(*context, shape.spanIndex, 0, coverage.empty() ? nullptr : &coverage, &groups) == nullptr)
        return;
    TakeRecomputedRings(shape, groups, span->stirrupZones);
}

bool TakeRecomputedRings(QuickRingShape& shape, const std::vector<std::unique_ptr<ZrdGroupRing>>& groups,
                         const std::vector<StirrupZone>& spanZones) {
    // The canvas shows one stirrup shape per span: rings of more than one span, or of none,
    // or of another span are not what the edited shape can show, and it keeps what it had.
    std::vector<StirrupSet> outer, inner;
    for (const auto& group : groups)
        for (const StirrupSet& set : group->Sets()) {
            if (set.spanIndex != shape.spanIndex) return false;
            (set.kind == 1 ? outer : inner).push_back(set);
        }
    if (outer.empty() && inner.empty()) return false;
    shape.kind1Rings = std::move(outer);
    shape.kind0Rings = std::move(inner);
    // The calculator counts the stirrups of the zones it kept: the shape's copies take the
    // counts, so that what is saved describes the new rings.
    if (spanZones.size() == shape.zones.size())
        for (std::size_t i = 0; i < shape.zones.size(); ++i) shape.zones[i].count = spanZones[i].stirrupCount;
    return true;
}

std::vector<std::unique_ptr<sys::Entity>> BeamEditCanvas::GatherRingGroups(std::uint64_t owner) const {
    std::vector<std::unique_ptr<ZrdGroupRing>> outer, inner;
    // A group's partition (that of its first set's first base point, -1 in none or without
    // partitions) and its first set's span's side-bar kind (-1 without the calculation).
    struct Key {
        std::int32_t part;
        int sideBars;
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> outerKeys, innerKeys;
    const BeamCalcContext* context = CurrentEditorContext();
    const auto keyOf = [context](const StirrupSet& set) {
        Key key{-1, -1};
        if (context == nullptr) return key;
        if (context->partitions != nullptr && !set.locations.empty()) {
            const sys::Point2d at(set.locations.front().x, set.locations.front().y);
            const std::int32_t n = context->partitions->IndexOfPoint(&at);
            key.part = n > 0 ? n : -1;
        }
        if (set.spanIndex >= 0 && static_cast<std::size_t>(set.spanIndex) < context->calculators.size() &&
            context->calculators[static_cast<std::size_t>(set.spanIndex)] != nullptr)
            key.sideBars = context->calculators[static_cast<std::size_t>(set.spanIndex)]->sideBarsTorsion;
        return key;
    };
    const auto gather = [&](std::vector<std::unique_ptr<ZrdGroupRing>>& groups, std::vector<Key>& keys,
                            const std::vector<StirrupSet>& sets) {
        for (const StirrupSet& set : sets) {
            const Key key = keyOf(set);
            bool joined = false;
            for (std::size_t i = 0; i < groups.size() && !joined; ++i)
                joined = keys[i] == key && groups[i]->TryAddSet(set);
            if (!joined) {
                groups.push_back(std::make_unique<ZrdGroupRing>(owner, set));
                keys.push_back(key);
            }
        }
    };
    for (QuickRingShape* shape : RingShapes()) {
        gather(outer, outerKeys, shape->kind1Rings);
        gather(inner, innerKeys, shape->kind0Rings);
    }
    std::vector<std::unique_ptr<sys::Entity>> out;
    for (auto* list : {&outer, &inner})
        for (auto& group : *list) out.push_back(std::move(group));
    return out;
}

int BeamEditCanvas::StirrupSupportSide(int spanIndex) const {
    // The span's calculation found the supports at its ends; the support drawings are only
    // placed from them, and a support both spans share is drawn once.
    const BeamCalcContext* context = CurrentEditorContext();
    if (context == nullptr || spanIndex < 0 || static_cast<std::size_t>(spanIndex) >= context->calculators.size())
        return 0;
    const BeamRebarCalculator* calculator = context->calculators[static_cast<std::size_t>(spanIndex)].get();
    if (calculator == nullptr) return 0;
    return korvath::StirrupSupportSide(!calculator->leftEnd.parts.empty(), !calculator->rightEnd.parts.empty());
}

std::vector<std::unique_ptr<sys::Entity>> BeamEditCanvas::GatherLegBarGroups(std::uint64_t owner) const {
    struct Group {
        std::uint8_t kind;
        std::int32_t part;
        std::vector<RebarShapeEdit> records;
    };
    std::vector<Group> groups;
    const auto rounded = [](const RebarShapeLine& bar) { return std::lround(StraightBarLength(bar)); };
    // The side-bar kind (torsion or construction) of a span's calculation; none without it.
    const BeamCalcContext* context = CurrentEditorContext();
    const auto sideBarKind = [&](std::int32_t span) -> int {
        if (context == nullptr || span < 0 || static_cast<std::size_t>(span) >= context->calculators.size() ||
            context->calculators[static_cast<std::size_t>(span)] == nullptr)
            return -1;
        return context->calculators[static_cast<std::size_t>(span)]->sideBarsTorsion;
    };
    const auto joins = [&](const RebarShapeEdit& first, const RebarShapeEdit& record) {
        if (first.spec != record.spec || first.lines.empty() || record.lines.empty()) return false;
        // Torsion and construction side bars' spans never share a group.
        if (record.tag >= 0 && sideBarKind(record.tag) != sideBarKind(first.tag)) return false;
        return std::labs(rounded(first.lines.front()) - rounded(record.lines.front())) <= 1 &&
               std::labs(rounded(first.lines.back()) - rounded(record.lines.back())) <= 1;
    };
    const auto add = [&](std::uint8_t kind, RebarShapeEdit record) {
        if (record.lines.empty()) return;
        // The partition the first bar starts in (0 in none, or without partitions).
        std::int32_t part = 0;
        if (context != nullptr && context->partitions != nullptr && !record.lines.front().path.empty()) {
            const sys::Point2d at(record.lines.front().path.front().x, record.lines.front().path.front().y);
            part = context->partitions->IndexOfPoint(&at);
        }
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.kind == kind && g.part == part && joins(g.records.front(), record);
        });
        if (group != groups.end()) group->records.push_back(std::move(record));
        else groups.push_back({kind, part, {std::move(record)}});
    };
    for (const QuickRingShape* shape : RingShapes()) {
        // A record without a span takes that of the shape's outer rings; without them it
        // keeps none.
        const std::int32_t span = !shape->kind1Rings.empty() ? shape->kind1Rings.front().spanIndex : -1;
        for (const std::uint8_t kind : {ZrdGroupRebar::kStirrupLegs, ZrdGroupRebar::kStirrupGroupBars})
            for (RebarShapeEdit record : kind == ZrdGroupRebar::kStirrupLegs ? shape->legBars : shape->kind10Bars) {
                if (record.tag < 0) record.tag = span;
                add(kind, std::move(record));
            }
    }
    // Records no shape showed were not edited: they go back with the others.
    for (const auto& [kind, record] : untakenGroupBars_) add(kind, record);
    std::vector<std::unique_ptr<sys::Entity>> out;
    for (Group& group : groups) {
        auto entity = std::make_unique<ZrdGroupRebar>(owner, group.kind, false);
        entity->records = std::move(group.records);
        out.push_back(std::move(entity));
    }
    return out;
}

void BeamEditCanvas::SyncSpanAnnotations(ZrdFoucs* target) const {
    if (target == nullptr) target = beam;
    if (target == nullptr) return;
    std::vector<QuickKuaShape*> spans;
    SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    for (const QuickKuaShape* shape : spans) {
        BeamSpanModel* span = target->GetSpan(shape->serial);
        if (span == nullptr) continue;
        for (std::size_t i = 0; i < shape->annotations.size(); ++i) {
            const int code = QuickKuaShape::AnnotationCode(i);
            std::wstring now;
            span->AnnotationText(now, QuickKuaShape::AnnotationLetter(code));
            if (now != shape->annotations[i]) SetAnnotationText(*span, code, shape->annotations[i], target);
        }
    }
}

} // namespace korvath
