// BeamRebarCalculator: the two end records of a span, the supports found at them, where
// crossing items cut the beam, and whether the beam's end supports take the anchorage.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/common/polyline_length.h"
#include "plugins/korvath/common/small_stable_sort.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace korvath {

namespace {

// Spans whose ends lie closer than this (squared: 16) meet.
constexpr double kSharedEndSquared = 16.0;
// They must share more than this much of their height.
constexpr int kSharedHeight = 50;
// A start support hit this far or farther from the end is taken only when it lies ahead.
constexpr double kStartSnapLimit = 300.0;
// A span top within this of the storey height lies at the top of its floor.
constexpr int kFloorTopTolerance = 3;

bool SharesEnd(const BeamRebarCalculator& a, const BeamRebarCalculator& b, const sys::Point2d& pa,
               const sys::Point2d& pb) {
    const int top = std::min(a.topLevel, b.topLevel);
    const int bottom = std::max(a.topLevel - static_cast<int>(a.section.MinHeight()),
                                b.topLevel - static_cast<int>(b.section.MinHeight()));
    return bottom - kSharedHeight < top && pa.Subtract(pb).LengthSquared() < kSharedEndSquared;
}

// Whether a support piece found at the end holds the point (its outline included).
bool HoldsPoint(const SpanEnd& end, const sys::Point2d& point) {
    return std::any_of(end.parts.begin(), end.parts.end(), [&point](const SupportPart* part) {
        return part != nullptr && sys::PointInPolygon2d(part->vertices, point) != 0;
    });
}

// Moves the end point onto the first support hit and takes the support's same-floor flag.
void SnapEnd(SpanEnd& end, sys::Point2d& point) {
    const SupportHit& hit = end.hits.front();
    point = sys::Point2d(hit.point.x, hit.point.y);
    const SupportPart* part = hit.part != nullptr ? hit.part : end.parts.front();
    end.onSameFloor = part != nullptr && part->support != nullptr && part->support->sameFloor;
    end.hits.clear();
}

} // namespace

void BeamRebarCalculator::FindEndSupports(bool isFoundation, bool profileFlag) {
    if (centreLine.size() < 2 || PolylineLength(centreLine) <= 0.0) {
        // A span without length has no direction to search along; both ends stay free.
        leftEnd = SpanEnd();
        rightEnd = SpanEnd();
        return;
    }
    bool joinedStart = false;
    bool joinedEnd = false;
    if (previous != nullptr && !previous->centreLine.empty())
        joinedStart = SharesEnd(*previous, *this, centreLine.front(), previous->centreLine.back());
    if (next != nullptr && !next->centreLine.empty())
        joinedEnd = SharesEnd(*next, *this, centreLine.back(), next->centreLine.front());

    sys::Bound3d spanBox;
    if (span != nullptr) QueryBeamSpan(*span, kSpanSolidBox, beam, &spanBox);
    const int storey = context != nullptr ? context->storeyHeight : 0;
    const int floorTop = context != nullptr ? context->floorTopElevation : 0;
    const std::size_t n = centreLine.size();
    leftEnd = SpanEnd(centreLine[1], centreLine[0], spanBox, section.width, storey, floorTop);
    rightEnd = SpanEnd(centreLine[n - 2], centreLine[n - 1], spanBox, section.width, storey, floorTop);

    int levels[2] = {topLevel, topLevel};
    const bool useProfile = profileFlag && span != nullptr && !span->topProfile.empty();
    if (useProfile) {
        levels[0] = static_cast<int>(span->topProfile.front().z);
        levels[1] = static_cast<int>(span->topProfile.back().z);
    }
    // Spans that meet are searched too: drawn centre to centre they meet inside the column
    // they rest on, and such an end must find it as an end drawn to its face does. Where
    // no support holds the meeting point the spans simply continue each other.
    std::vector<SupportPart*> startList;
    std::vector<SupportPart*> endList;
    if (context != nullptr)
        context->FindSupports(useProfile, centreLine, section, &startList, &endList, levels);
    const SpanEnd freeStart = leftEnd;
    const SpanEnd freeEnd = rightEnd;
    leftEnd.FindEndSupports(topLevel, startList, centreLine.front(), section.width, isFoundation, true);
    if (joinedStart && !HoldsPoint(leftEnd, centreLine.front())) leftEnd = freeStart;
    rightEnd.FindEndSupports(topLevel, endList, centreLine.back(), section.width, isFoundation, true);
    if (joinedEnd && !HoldsPoint(rightEnd, centreLine.back())) rightEnd = freeEnd;

    if (!IsFree(leftEnd) && !leftEnd.hits.empty()) {
        const SupportHit& hit = leftEnd.hits.front();
        const sys::Point2d p(hit.point.x, hit.point.y);
        if (hit.along > 0.0 || p.Subtract(centreLine.front()).Length() < kStartSnapLimit)
            SnapEnd(leftEnd, centreLine.front());
    }
    if (!IsFree(rightEnd) && !rightEnd.hits.empty()) SnapEnd(rightEnd, centreLine.back());
    length = PolylineLength(centreLine);
    leftEnd.ClassifyEnd();
    rightEnd.ClassifyEnd();
}

int IntersectCrossing(const CrossingItem& item, const sys::Point2d& a, const sys::Point2d& b,
                      sys::Point2d* point) {
    const sys::Point2d p = item.points[0];
    const sys::Point2d r = item.points[1].Subtract(p);
    const sys::Point2d s = b.Subtract(a);
    const double denominator = s.x * r.y - s.y * r.x;
    if (denominator == 0.0) return 0;
    const sys::Point2d ap = p.Subtract(a);
    // t along the segment, u along the item's line; both must lie within their pieces.
    const double t = (ap.x * r.y - ap.y * r.x) / denominator;
    const double u = (ap.x * s.y - ap.y * s.x) / denominator;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return 0;
    if (point != nullptr) *point = a.Add(s.Multiply(t));
    return denominator > 0.0 ? 1 : -1;
}

void BeamRebarCalculator::CollectCrossings(const std::vector<CrossingItem>& items) {
    std::vector<sys::Point2d> line = centreLine;
    double offset = 0.0;
    if (BeamRebarCalculator* before = PreviousGroup();
        before != nullptr && !before->centreLine.empty() && !line.empty()) {
        line.insert(line.begin(), before->centreLine.front());
        offset = -line[1].Subtract(line[0]).Length();
    }
    std::vector<CrossingRecord> records;
    const double halfWidth = section.width / 2.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const sys::Point2d a = line[i - 1];
        const sys::Point2d b = line[i];
        const sys::Point2d u = b.Subtract(a).Normalized();
        const sys::Point2d h = u.Perpendicular().Multiply(halfWidth);
        for (const CrossingItem& item : items) {
            sys::Point2d x;
            const int sign = IntersectCrossing(item, a, b, &x);
            if (sign == 0) continue;
            CrossingRecord r;
            r.station = static_cast<std::int32_t>(offset + x.Subtract(a).Dot(u));
            r.sideA = x.Add(h);
            r.sideB = x.Subtract(h);
            r.along = x.Add(u.Multiply(150.0 * sign));
            r.spanIndex = spanIndex;
            r.item = item;
            records.push_back(r);
        }
        offset += b.Subtract(a).Dot(u);
    }
    SmallStableSort(records.begin(), records.end(),
                    [](const CrossingRecord& x, const CrossingRecord& y) { return x.station < y.station; });
    if (context != nullptr) {
        for (CrossingRecord r : records) {
            r.station = 0;
            context->crossingRecords.push_back(r);
        }
    }
    if (BeamRebarCalculator* following = NextGroup()) following->CollectCrossings(items);
}

void BeamRebarCalculator::TestEndSupports() {
    startSupportHolds = 0;
    endSupportHolds = 0;
    if (context == nullptr) return;
    if (std::abs(topLevel - context->storeyHeight) > kFloorTopTolerance) return;
    auto holds = [this](const SpanEnd& end) -> std::uint8_t {
        const bool takes = end.HasColumnFaceAt(section.width);
        if (context->anchorageSwitch != 0 || context->OptionBit1()) return takes ? 1 : 0;
        if (!takes || end.parts.empty() || end.parts.front()->support == nullptr) return 0;
        const BeamSupport& first = *end.parts.front()->support;
        const bool wallOrPlainColumn =
            first.kind == kSupportWall || (first.kind == kSupportColumn && !first.isFrameColumn);
        if (!wallOrPlainColumn) return 0;
        const bool overlapped =
            context->supports != nullptr && end.IsCoveredFromOtherFloor(*context->supports, 2, 3);
        return overlapped ? 0 : 1;
    };
    if (!context->calculators.empty() && context->calculators.front().get() == this)
        startSupportHolds = holds(leftEnd);
    if (!context->calculators.empty() && context->calculators.back().get() == this)
        endSupportHolds = holds(rightEnd);
    if (next != nullptr) next->TestEndSupports();
}

} // namespace korvath
