/*
 * Walks the list once, folding the successor into the current span as long as the two meet, and
 * steps on when they do not or when either has fewer than two centre-line points.
 */
#include "plugins/korvath/commands/draw/span_joining.h"

#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"

namespace korvath {

void JoinMeetingSpans(std::vector<BeamSpanModel>& spans) {
    std::size_t l = 0;
    while (l + 1 < spans.size()) {
        BeamSpanModel& a = spans[l];
        const BeamSpanModel& b = spans[l + 1];
        if (a.centreLine.size() < 2 || b.centreLine.size() < 2) {
            ++l;
            continue;
        }
        const sys::Point2d aEnd = a.centreLine.back().point;
        const sys::Point2d bStart = b.centreLine.front().point;
        if (bStart.Subtract(aEnd).LengthSquared() > kJoinDistanceSquared) {
            ++l;
            continue;
        }
        const sys::Point2d dA = aEnd.Subtract(a.centreLine[a.centreLine.size() - 2].point).Normalized();
        const sys::Point2d dB = b.centreLine[1].point.Subtract(bStart).Normalized();
        const sys::PolyVertex bEnd = b.centreLine.back();
        if (std::abs(dA.Dot(dB)) > kJoinStraightCos) {
            a.centreLine.back() = bEnd;
        } else {
            a.centreLine.push_back(bEnd);
        }
        a.ResetCaches();
        // The index stays, so the grown span is tested against its new successor next. From here b
        // refers to the erased slot and must not be used.
        spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(l) + 1);
    }
}

} // namespace korvath
