#include "plugins/korvath/beamcalc/zoned_joint_placement.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beamcalc/bar_joint_cut.h"
#include "plugins/korvath/beamcalc/bar_joint_positions.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/joint_span.h"

namespace korvath {

namespace {

// A zone a joint could still go to: found before the position a stock bar reaches (A) or
// after it (B). Placing a joint retires both.
struct ZoneCandidate {
    int zone = -1;
    int previousZone = -1;
    // The cursor when the candidate was last reset.
    std::int64_t base = 0;
    std::int64_t position = 0;
    int stockIndex = 0;

    void Retire() {
        previousZone = zone;
        zone = -1;
    }
};

std::int64_t Middle(const JointZone& zone) {
    return zone.from + (static_cast<std::int64_t>(zone.to) - zone.from) / 2;
}

// Places the joints of one bar. The cursor walks along the beam from the bar's start; every
// joint moves it over the piece before the joint and over the joint itself.
void PlaceZonedBarJoints(BeamBar& bar, JointBeam& beam) {
    const std::vector<int>& stock = bar.pieceLengths;
    int pathLength = 0;
    bar.Length(&pathLength);
    const std::int64_t path = pathLength;
    const std::int64_t endShape = EndShapeLength(bar.endShape, bar);
    // A bar that one stock bar holds, end shape included, needs no joint.
    if (stock.front() >= endShape + path) return;
    std::int64_t startShape = EndShapeLength(bar.startShape, bar);

    JointSpan* startSpan = beam.SpanOf(bar.startCalc);
    const JointSpan* firstSpan = beam.SpanAt(0);
    if (startSpan == nullptr || firstSpan == nullptr || bar.vertices.empty()) return;
    const JointSpan* endSpan = beam.SpanOf(bar.endCalc);
    const int lastIndex = endSpan != nullptr ? endSpan->spanIndex : startSpan->spanIndex;

    const sys::Point2d origin = firstSpan->axis.empty() ? firstSpan->zones.origin : firstSpan->axis.front();
    const sys::Point2d direction =
        startSpan->axis.empty() ? sys::Point2d{}
                                : startSpan->axis.back().Subtract(startSpan->axis.front()).Normalized();
    std::int64_t cursor = WholeMillimetres(
        sys::Point2d{bar.vertices.front().x, bar.vertices.front().y}.Subtract(origin).Dot(direction));

    std::vector<JointZone> zones;
    std::vector<JointZoneMark> marks;
    startSpan->GatherJointZones(zones, marks, lastIndex);
    const std::int64_t end = cursor + path;
    const int stagger = JointStaggerDistance(bar);
    const std::int64_t jl = bar.joint.Length();
    const int effective = bar.joint.EffectiveLength();

    ZoneCandidate a;
    ZoneCandidate b;
    a.base = b.base = cursor;

    auto zoneAt = [&zones](int number) -> const JointZone* {
        return number >= 1 && number <= static_cast<int>(zones.size())
                   ? &zones[static_cast<std::size_t>(number - 1)]
                   : nullptr;
    };
    auto spanOfZone = [&](int number) { return startSpan->SpanOfZone(marks, number); };
    // The cut of a full stock bar: after a joint both of its ends lap, before the first
    // the start shape comes off.
    auto fullCut = [&] {
        return bar.joints.empty() ? stock.front() - startShape - jl : stock.front() - 2 * jl;
    };
    auto finished = [&] { return end + endShape < cursor + fullCut(); };
    auto place = [&](std::int64_t distance, JointSpan* span) {
        if (span == nullptr || !AppendJointAt(bar, distance)) return false;
        cursor += distance;
        span->zones.AddExclusion(ClampToInt(cursor - stagger), ClampToInt(cursor + stagger + effective));
        cursor += jl;
        a.Retire();
        b.Retire();
        a.base = b.base = cursor;
        return true;
    };

    while (!finished()) {
        // Try each stock length: a joint where a stock bar ends inside a zone, else the
        // nearest zones before and after that end.
        for (std::size_t i = 0; i < stock.size() && !finished();) {
            if (!bar.joints.empty()) startShape = 0;
            const std::int64_t cut = bar.joints.empty() ? stock[i] - startShape - jl : stock[i] - 2 * jl;
            const int found = FindJointZone(zones, ClampToInt(cursor + cut + effective));
            const int inside = ContainingZone(found);
            if (inside != 0 && cut + jl < end - cursor) {
                if (!place(cut, spanOfZone(inside))) return;
                i = 0;
                continue;
            }
            const int before = ZoneBefore(found);
            const int after = ZoneAfter(found);
            if (a.zone == -1 && before != 0 && before > a.previousZone &&
                effective + cut + jl < end - cursor) {
                a.zone = before;
                a.position = cut;
                a.stockIndex = static_cast<int>(i);
            } else if (b.zone == -1 && after != 0) {
                b.zone = after;
                b.position = cut;
                b.stockIndex = static_cast<int>(i);
            }
            ++i;
        }
        if (finished()) return;

        if (a.zone == -1 && b.zone == -1) {
            // Past the last zone the rest is cut in full stock bars.
            if (a.previousZone == static_cast<int>(zones.size())) {
                while (end >= cursor + fullCut()) {
                    if (!place(fullCut(), startSpan)) break;
                }
            }
            return;
        }
        if (a.zone == -1 && b.previousZone != -1 && b.previousZone < b.zone) {
            // The stock bar overshot a zone since the last joint: the joint goes into the
            // middle of the zone just before the next one.
            if (spanOfZone(b.zone) == nullptr) return;
            const JointZone* zone = zoneAt(b.zone - 1);
            if (zone == nullptr || !place(RoundToThousands(Middle(*zone) - cursor), spanOfZone(b.zone - 1)))
                return;
            continue;
        }
        if (a.zone == -1) {
            // Only a zone ahead: full stock bars up to it.
            JointSpan* owner = spanOfZone(b.zone);
            const JointZone* zone = zoneAt(b.zone);
            if (owner == nullptr || zone == nullptr) return;
            std::int64_t target =
                a.previousZone == -1 ? zone->from - std::llabs(cursor) : Middle(*zone) - cursor;
            const std::int64_t g = bar.joints.empty() ? jl : 2 * jl;
            bool added = false;
            while (target > stock.front() - g) {
                const std::int64_t cut = fullCut();
                if (!place(cut, owner)) break;
                added = true;
                target = WholeMillimetres(static_cast<double>(target - cut) - 0.5 * static_cast<double>(g));
            }
            if (!added) return;
            continue;
        }
        // A zone behind the stock bar's end: the joint goes to its end (when the cursor is
        // already in it) or its middle, rounded, less what the joint itself takes.
        const JointZone* zone = zoneAt(a.zone);
        if (zone == nullptr) return;
        std::int64_t distance =
            RoundToThousands(cursor > zone->from ? zone->to - cursor : Middle(*zone) - cursor);
        distance -= bar.joints.empty() ? startShape + jl : 2 * jl;
        if (distance < 500) distance = a.position;
        if (!place(distance, spanOfZone(a.zone))) return;
    }
}

} // namespace

int JointStaggerDistance(const BeamBar& bar) {
    if (bar.joint.Type() == RebarJoint::kLap) return WholeMillimetres(bar.joint.Length() * 1.3);
    return std::max(35 * RebarSpec::DiameterMm(bar.kindSpec.spec.diameter), 500);
}

std::int64_t RoundToThousands(std::int64_t value) {
    if (value % 1000 > 500) value += 500;
    return value / 1000 * 1000;
}

void DropJointsPastBarEnd(BeamBar& bar) {
    int path = 0;
    bar.Length(&path);
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < bar.joints.size();) {
        const RebarJoint& joint = bar.joints[k];
        if (joint.gap == 0) {
            bar.joints.erase(bar.joints.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        const double weight = k == 0 ? 1.0 : 0.5;
        sum = WholeMillimetres(static_cast<double>(sum) + joint.gap + joint.Length() * weight);
        if (static_cast<double>(sum) + 0.5 * joint.Length() > path) {
            bar.joints.erase(bar.joints.begin() + static_cast<std::ptrdiff_t>(k), bar.joints.end());
            break;
        }
        ++k;
    }
}

void PlaceZonedJoints(BarRunList& list, JointBeam& beam) {
    for (BarRun& run : list.runs) {
        for (std::size_t i = 0; i < run.bars.size(); ++i) {
            BeamBar* bar = run.bars[i];
            if (bar == nullptr || !bar->joints.empty() || bar->pieceLengths.empty() ||
                bar->joint.Type() == 0) {
                continue;
            }
            // From the third bar on, a bar alike to two earlier bars takes their joints.
            if (i >= 2 && CopyJointsFromLikeBar(run.bars, *bar, static_cast<int>(i))) continue;
            PlaceZonedBarJoints(*bar, beam);
        }
    }
    for (BarRun& run : list.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar != nullptr && bar->joints.size() >= 2) DropJointsPastBarEnd(*bar);
        }
    }
}

} // namespace korvath
