/*
 * Walks a beam's spans in order and gives their long bars joint rules, preset cuts and joints
 * placed by zone or by stock length. Each operation starts at the span it is called on and follows
 * Next to the end of the beam, working on the bar lists the spans point to. Zones are computed for
 * the whole chain at the first span and stay in the spans' records until the next layer overwrites
 * them, so the order of layers matters. JointBeam owns the spans and holds the settings, preset
 * lines and stagger groups they share.
 */
#include "plugins/korvath/beamcalc/joint_span.h"

#include <algorithm>
#include <initializer_list>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beamcalc/bar_joint_positions.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/stock_length_joint_placement.h"
#include "plugins/korvath/beamcalc/zoned_joint_placement.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// The lists a layer selection covers, in the order they are worked: each group from its
// start-support bars through its mid-span bars to its end-support bars.
std::vector<JointSpan::RunList> SelectedLists(int layers) {
    const bool all = layers == -1;
    std::vector<JointSpan::RunList> lists;
    if (all || (layers & JointSpan::kTopLayer) != 0) {
        lists.insert(lists.end(), {JointSpan::kTopRunsB, JointSpan::kTopRunsA, JointSpan::kTopRunsC});
    }
    if (all || (layers & JointSpan::kBottomLayer) != 0) {
        lists.insert(lists.end(),
                     {JointSpan::kBottomRunsB, JointSpan::kBottomRunsA, JointSpan::kBottomRunsC});
    }
    if (all || (layers & JointSpan::kSideLayer) != 0) lists.push_back(JointSpan::kSideRuns);
    return lists;
}

// A span without axis points yields the fallback, so callers get a usable point instead of reading
// an empty vector.
sys::Point2d FirstPoint(const std::vector<sys::Point2d>& axis, const sys::Point2d& fallback) {
    return axis.empty() ? fallback : axis.front();
}

sys::Point2d LastPoint(const std::vector<sys::Point2d>& axis, const sys::Point2d& fallback) {
    return axis.empty() ? fallback : axis.back();
}

} // namespace

// ---- the chain ----

JointSpan* JointSpan::Next() const {
    // A merge counts only when it points to an earlier span; otherwise the span is treated as its
    // own owner. With spans 1 and 2 merged into 0, Next gives span 3 from any of the three.
    const JointSpan* owner = mergedInto >= 0 && mergedInto < spanIndex ? beam->SpanAt(mergedInto) : this;
    if (owner == nullptr) owner = this;
    // The spans merged into the owner follow it; the next span is the one after them. It
    // always lies after this span, so that every walk along the chain ends.
    int last = owner->spanIndex;
    while (JointSpan* member = beam->SpanAt(last + 1)) {
        if (member->mergedInto != owner->spanIndex) break;
        ++last;
    }
    // Taking the larger index guarantees progress when merged spans do not directly follow their
    // owner. If span 3 is merged into 0 but span 1 is not, last stays 0, and the result is span 4
    // rather than span 1 again.
    return beam->SpanAt(std::max(last, spanIndex) + 1);
}

// Steps back by one index from the owner and does not skip merged spans: with span 1 merged into
// 0, the span before 2 is 1, not 0. For the first span the index becomes -1 and SpanAt returns
// null.
JointSpan* JointSpan::Previous() const {
    const int owner = mergedInto >= 0 && mergedInto < spanIndex ? mergedInto : spanIndex;
    return beam->SpanAt(owner - 1);
}

JointSpan* JointSpan::First() const {
    return beam->SpanAt(0);
}

// ---- rules and preset joints ----

void JointSpan::AssignJointRules(int layers) {
    const std::vector<RunList> lists = SelectedLists(layers);
    for (JointSpan* span = this; span != nullptr; span = span->Next()) {
        for (const RunList l : lists) {
            // The namespace qualifier is required, because inside the class the member function of
            // the same name hides the free one.
            if (span->runs[l] != nullptr) korvath::AssignJointRules(*span->runs[l], beam->optionByte);
        }
    }
}

void JointSpan::ApplyPresetJoints() {
    if (beam->presetJoints.empty()) return;
    for (JointSpan* span = this; span != nullptr; span = span->Next()) {
        for (const RunList l :
             {kTopRunsB, kTopRunsA, kTopRunsC, kBottomRunsB, kBottomRunsA, kBottomRunsC, kSideRuns}) {
            if (span->runs[l] != nullptr) korvath::ApplyPresetJoints(*span->runs[l], *beam);
        }
    }
}

void AssignJointRules(BarRunList& list, std::uint8_t optionByte) {
    for (BarRun& run : list.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar != nullptr) bar->ApplyJointRule(list.kind, optionByte != 0);
        }
    }
}

void ApplyPresetJoints(BarRunList& list, JointBeam& beam) {
    // Bars are filed in the beam's own groups, so the bars of all lists and spans handled this way
    // share one set of stagger groups.
    const JointFiling file = [&beam](BeamBar& bar, int kind, int group, int lineIndex) {
        AddBarToJointGroup(beam.staggerGroups, bar, kind, group, lineIndex);
    };
    for (BarRun& run : list.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar != nullptr) PlaceJointsOnBar(*bar, beam.presetJoints, list.kind, run.code, file);
        }
    }
}

// ---- zones ----

void JointSpan::ComputeJointZones(bool middleThird) {
    for (JointSpan* span = this; span != nullptr; span = span->Next()) {
        JointZoneRecord& record = span->zones;
        // Also drops the exclusions, so joints placed for one layer do not narrow the zones
        // computed for the next.
        record.Clear();
        const sys::Point2d first = FirstPoint(span->axis, record.origin);
        // The span's start measured along the first span's direction, the common scale of all zone
        // records. An empty axis falls back to the origin and gives 0.
        const double o = first.Subtract(record.origin).Dot(record.direction);
        const double length = span->spanLength;
        if (!span->startSupported || !span->endSupported) {
            // A free end: the whole span may take joints, or none of it the middle third.
            if (!middleThird) record.zones.push_back({WholeMillimetres(o), WholeMillimetres(o + length)});
            continue;
        }
        // For a span starting at 6000 with length 9000, the middle third is 9000 to 12000 and the
        // end thirds are 6000 to 9000 and 12000 to 15000.
        const double third = length / 3;
        if (middleThird) {
            record.zones.push_back({WholeMillimetres(o + third), WholeMillimetres(o + 2 * third)});
            continue;
        }
        record.zones.push_back({WholeMillimetres(o), WholeMillimetres(o + third)});
        record.zones.push_back({WholeMillimetres(o + length - third), WholeMillimetres(o + length)});
        // The end third reaches over the support to the next span.
        if (const JointSpan* next = span->Next()) {
            const sys::Point2d gap = FirstPoint(next->axis, first).Subtract(LastPoint(span->axis, first));
            JointZone& last = record.zones.back();
            // Added in 64 bits and then clamped, so that a large gap cannot overflow the int. An
            // end of 15000 with a gap of 400 along the beam becomes 15400.
            last.to =
                ClampToInt(static_cast<std::int64_t>(last.to) + WholeMillimetres(gap.Dot(record.direction)));
        }
    }
}

// Gathering changes the records, since AppendFreeZones forgets each span's exclusions. This span
// is gathered even if it lies beyond lastIndex, because the limit is checked only after stepping
// on.
void JointSpan::GatherJointZones(std::vector<JointZone>& gathered, std::vector<JointZoneMark>& marks,
                                 int lastIndex) {
    for (JointSpan* span = this; span != nullptr;) {
        const std::size_t before = gathered.size();
        span->zones.AppendFreeZones(gathered);
        if (gathered.size() > before) {
            // The count is cumulative and includes zones already in the list. If spans 0, 1 and 2
            // add two, none and two zones to an empty list, the marks are (0, 2) and (2, 4).
            marks.push_back({span->spanIndex, static_cast<std::int32_t>(gathered.size())});
        }
        span = span->Next();
        if (span != nullptr && span->spanIndex > lastIndex) break;
    }
}

JointSpan* JointSpan::SpanOfZone(const std::vector<JointZoneMark>& marks, int zone) const {
    for (const JointZoneMark& mark : marks) {
        // The first mark whose count reaches the number owns the zone: with counts 2 and 4, zone 2
        // belongs to the first mark and zone 3 to the second. A number beyond the last count gives
        // null.
        if (mark.zoneCount >= zone) return beam->SpanAt(mark.spanIndex);
    }
    return nullptr;
}

// ---- placement ----

void JointSpan::PlaceJoints(bool stockOnly, int layers, int pass) {
    // With all layers, pass 0 places the top and side bars from this span on and then the bottom
    // bars, while any other pass places the bottom bars alone.
    if (layers == -1) {
        if (pass != 0) {
            PlaceAlongChain(stockOnly, kBottomLayer);
            return;
        }
        PlaceAlongChain(stockOnly, kTopLayer | kSideLayer);
        // The bottom walk starts at the first span because PlaceLayer recomputes zones only where
        // there is no previous span; begun further on, it would work with the zones left from the
        // top bars.
        if (JointSpan* first = First()) first->PlaceAlongChain(stockOnly, kBottomLayer);
        return;
    }
    // The bottom zones are computed at the first span when its bottom bars are placed; the
    // top bars of every span are placed before that, so that none of them is placed against
    // zones meant for the bottom bars.
    PlaceAlongChain(stockOnly, layers & (kTopLayer | kSideLayer));
    if ((layers & kBottomLayer) != 0) PlaceAlongChain(stockOnly, kBottomLayer);
}

void JointSpan::PlaceAlongChain(bool stockOnly, int layers) {
    // Preset joint lines switch zoning off for both layers, which sends their bars to placement by
    // stock length.
    const bool topZoning = beam->topZoned && beam->presetJoints.empty();
    const bool bottomZoning = beam->bottomZoned && beam->presetJoints.empty();
    for (JointSpan* span = this; span != nullptr; span = span->Next()) {
        // Top bars of an ordinary beam splice in the middle third, bottom bars in the end
        // thirds; a foundation beam is loaded the other way up.
        if ((layers & kTopLayer) != 0) {
            span->PlaceLayer(stockOnly, topZoning, !beam->foundation, kTopRunsB, kTopRunsA, kTopRunsC);
        }
        if ((layers & kBottomLayer) != 0) {
            span->PlaceLayer(stockOnly, bottomZoning, beam->foundation, kBottomRunsB, kBottomRunsA,
                             kBottomRunsC);
        }
        if ((layers & kSideLayer) != 0 && span->runs[kSideRuns] != nullptr) {
            PlaceJointsByStockLength(*span->runs[kSideRuns], *beam);
        }
    }
}

void JointSpan::PlaceLayer(bool stockOnly, bool zoning, bool middleThird, RunList b, RunList a, RunList c) {
    // Fills the zones of the whole chain at once, and the later spans of the walk rely on it. It
    // overwrites the zones of the layer placed before, so two zoned layers cannot share one walk.
    if (!stockOnly && Previous() == nullptr && zoning) ComputeJointZones(middleThird);
    // A span with one support still goes through zoned placement, with the whole span as its zone
    // in the end-third case and no zone of its own in the middle-third case.
    const bool byStock = (!startSupported && !endSupported) || stockOnly || !zoning;
    for (const RunList l : {b, a, c}) {
        if (runs[l] == nullptr) continue;
        if (byStock) {
            PlaceJointsByStockLength(*runs[l], *beam);
        } else {
            PlaceZonedJoints(*runs[l], *beam);
        }
    }
}

// ---- the beam ----

void JointBeam::TakeSettings(const BeamSettings& settings) {
    topZoned = settings.TopBarJointZoned();
    bottomZoned = settings.BottomBarJointZoned();
    stubLength1 = settings.projectingLength1;
    stubLength2 = settings.projectingLength2;
}

JointSpan& JointBeam::AddSpan(BeamRebarCalculator* calculator, std::vector<sys::Point2d> axis,
                              double spanLength, bool startSupported, bool endSupported) {
    auto span = std::make_unique<JointSpan>();
    span->beam = this;
    span->calculator = calculator;
    // Read before the span is appended, so the index equals its position in the list, which SpanAt
    // and the chain walks depend on.
    span->spanIndex = static_cast<std::int32_t>(spans.size());
    span->axis = std::move(axis);
    span->spanLength = spanLength;
    span->startSupported = startSupported;
    span->endSupported = endSupported;
    // The first span is measured from its own axis, as the list is still empty then. The axis was
    // moved into the span above, so it has to be read from there.
    span->zones =
        JointZoneRecord(calculator, spans.empty() ? span->axis : spans.front()->axis, span->axis, spanLength);
    spans.push_back(std::move(span));
    return *spans.back();
}

JointSpan* JointBeam::SpanAt(int index) const {
    // Null for an index outside the list, including -1, is what ends the walks in both directions.
    return index >= 0 && index < static_cast<int>(spans.size()) ? spans[static_cast<std::size_t>(index)].get()
                                                                : nullptr;
}

JointSpan* JointBeam::SpanOf(const BeamRebarCalculator* calculator) const {
    if (calculator == nullptr) return nullptr;
    for (const auto& span : spans) {
        if (span->calculator == calculator) return span.get();
    }
    return nullptr;
}

int JointBeam::MergeLimit() const {
    // With stub lengths of 1000 and 2000 the limit is 3000.
    return WholeMillimetres(1.5 * std::max(stubLength1, stubLength2));
}

} // namespace korvath
