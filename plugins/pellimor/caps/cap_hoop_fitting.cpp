/*
 * Walks a hoop's polyline piece by piece and adjusts its two ends to the column and beams.
 * FitHoopRing passes each piece to AnchorRingEnd, first against the column and then against the
 * beams, and cuts pieces off either end until both ends hold. RingState carries the bent legs and
 * the probes between those calls. The legs become vertices only after the walk, since adding them
 * earlier would shift the indexes and make a leg look like an end piece.
 */
#include "plugins/pellimor/caps/cap_hoop_fitting.h"

#include <cstddef>
#include <limits>
#include <optional>

#include "plugins/pellimor/caps/first_edge_crossing.h"
#include "plugins/pellimor/common/member_properties.h"

namespace pellimor {

namespace {

// Marks a probe as not taken; probe1 uses the positive value and probe2 the negative one, and each
// is tested against its own.
constexpr double kUnset = std::numeric_limits<double>::max();

// The offsets and hook pointers last for the whole ring, while the probes belong to one piece and
// are reset before it.
struct RingState {
    sys::Point2d startOffset;
    sys::Point2d endOffset;
    sys::Point2d probe1{kUnset, kUnset};
    sys::Point2d probe2{-kUnset, -kUnset};
    std::int8_t* startHook = nullptr;
    std::int8_t* endHook = nullptr;

    void ResetProbes() {
        probe1 = {kUnset, kUnset};
        probe2 = {-kUnset, -kUnset};
    }
    // The first probe of a piece stays in probe1; a third one would replace the second.
    void Probe(const sys::Point2d& p) {
        if (probe1.x == kUnset) probe1 = p;
        else probe2 = p;
    }
};

enum class RingAnchor { kKept, kRejected };

// Handles the piece from vertex b to b + 1 against one obstacle. Pieces between the two ends are
// kept untested, a piece with both ends inside is rejected, and one with both ends outside is left
// alone.
RingAnchor AnchorRingEnd(std::vector<sys::PolyVertex>& points, std::size_t b, bool first, bool last,
                         const std::vector<sys::PolyVertex>& obstacle, const std::vector<sys::PolyVertex>& column,
                         bool isColumn, double la, RingState& state) {
    if (!first && !last) return RingAnchor::kKept;
    const sys::Point2d p = points[b].point;
    const sys::Point2d q = points[b + 1].point;
    const bool inP = OutlineHolds(obstacle, p);
    const bool inQ = OutlineHolds(obstacle, q);
    if (inP && inQ) return RingAnchor::kRejected;
    if (!inP && !inQ) return RingAnchor::kKept;
    sys::Point2d edgeStart, edgeEnd;
    std::optional<sys::Point2d> x = FirstEdgeCrossing(p, q, obstacle, &edgeStart, &edgeEnd);
    // The limit is a squared length: a crossing less than 10 mm from a corner of the obstacle is
    // not used.
    if (!x || x->Subtract(edgeStart).LengthSquared() < 100 || x->Subtract(edgeEnd).LengthSquared() < 100)
        return RingAnchor::kKept;
    sys::Point2d inside = inP ? p : q;
    const sys::Point2d outside = inP ? q : p;
    const std::vector<sys::PolyVertex>* member = &obstacle;
    if (!isColumn) {
        // A beam framing into the column: where the piece passes on from the beam straight
        // into the column, it is the column that holds the end.
        const sys::Point2d m = x->Add(outside.Subtract(*x).Normalized().Multiply(10));
        if (OutlineHolds(column, m)) {
            if (OutlineHolds(column, outside)) return RingAnchor::kRejected;
            const std::optional<sys::Point2d> leave = FirstEdgeCrossing(m, outside, column);
            if (!leave) return RingAnchor::kKept;
            inside = m;
            // The end moves out of the beam to this point, and the face where the piece leaves the
            // column takes the place of the beam's face.
            if ((inP && first) || (inQ && last)) points[inP ? b : b + 1].point = m;
            x = leave;
            member = &column;
        }
    }
    const sys::Point2d u = inside.Subtract(*x).Normalized();
    // The probe lies 10 mm inside the member and is taken even when this piece has no end to
    // anchor there, because FitHoopRing compares the probes of two members.
    state.Probe(x->Add(u.Multiply(10)));
    const bool anchorStart = inP && first;
    const bool anchorEnd = inQ && last;
    if (!anchorStart && !anchorEnd) return RingAnchor::kKept;
    const sys::Point2d n = q.Subtract(p).Normalized().Perpendicular();
    sys::Point2d end;
    sys::Point2d offset;
    const sys::Point2d reach = x->Add(u.Multiply(la + 50));
    // The straight anchorage needs la plus 50 of cover inside the member.
    if (OutlineHolds(*member, reach)) {
        end = x->Add(u.Multiply(la));
    } else {
        // Otherwise the bar stops 50 short of the far face and the rest of la turns off at a right
        // angle. With la 400 in a member 300 deep it runs 250 and gets a leg of 150.
        const sys::Point2d farFace = FirstEdgeCrossing(inside, reach, *member).value_or(reach);
        end = farFace.Subtract(u.Multiply(50));
        double leg = la - end.Subtract(*x).Length();
        // A rest under 20 is replaced by a leg of 50: la 260 in the same member leaves 10 and so
        // gets 50.
        if (leg < 20) leg = 50;
        offset = n.Multiply(leg);
    }
    if (anchorStart) {
        points[b].point = end;
        state.startOffset = offset;
        *state.startHook = 0;
    } else {
        points[b + 1].point = end;
        state.endOffset = offset;
        *state.endHook = 0;
    }
    return RingAnchor::kKept;
}

// The offsets are relative to the current first and last points; one of 1 mm or less adds no
// vertex.
void OffsetsToVertices(std::vector<sys::PolyVertex>& points, const sys::Point2d& startOffset,
                       const sys::Point2d& endOffset) {
    if (points.empty()) return;
    if (startOffset.Length() > 1) points.insert(points.begin(), sys::PolyVertex(points.front().point.Add(startOffset)));
    if (endOffset.Length() > 1) points.emplace_back(points.back().point.Add(endOffset));
}

} // namespace

bool FitHoopRing(std::vector<sys::PolyVertex>& points, const CapHoopObstacles& obstacles,
                 std::int8_t& startHook, std::int8_t& endHook) {
    static const std::vector<sys::PolyVertex> kNone;
    const std::vector<sys::PolyVertex>& column = obstacles.column != nullptr ? *obstacles.column : kNone;
    RingState state;
    state.startHook = &startHook;
    state.endHook = &endHook;
    std::size_t b = 0;
    while (b + 1 < points.size()) {
        state.ResetProbes();
        const bool first = b == 0;
        const bool last = b + 2 == points.size();
        bool rejected = AnchorRingEnd(points, b, first, last, column, column, true, obstacles.la, state) ==
                        RingAnchor::kRejected;
        if (!rejected)
            for (const std::vector<sys::PolyVertex>* beam : obstacles.beams)
                if (beam != nullptr && AnchorRingEnd(points, b, first, last, *beam, column, false, obstacles.la,
                                                     state) == RingAnchor::kRejected) {
                    rejected = true;
                    break;
                }
        const bool bothProbes = state.probe1.x != kUnset && state.probe2.x != -kUnset;
        // Besides a rejected piece, one is cut when its two probes are less than 10 mm apart or
        // both lie in the column. Pieces between the ends take no probes and so are never cut.
        const bool cut =
            rejected || (bothProbes && (state.probe1.Subtract(state.probe2).LengthSquared() < 100 ||
                                        (OutlineHolds(column, state.probe1) && OutlineHolds(column, state.probe2))));
        // After a cut at the front b stays 0, so the piece that is now first is tested next.
        if (cut && first) {
            points.erase(points.begin());
        } else if (cut && last) {
            points.pop_back();
            // Stepping back has the piece that is now last tested again as an end. This branch is
            // reached only with b at 1 or more, so b cannot wrap below zero.
            --b;
        } else {
            ++b;
        }
    }
    if (points.size() <= 1) return false;
    OffsetsToVertices(points, state.startOffset, state.endOffset);
    return true;
}

bool FitOpenHoopPiece(std::vector<sys::PolyVertex>& points, const sys::Point2d& lap) {
    if (points.size() == 3) {
        // The last leg is tested first, which leaves points 0 and 1 in place for the second test.
        // When both legs are too short one point remains and the piece is refused.
        if (points[2].point.Subtract(points[1].point).LengthSquared() < 10) points.pop_back();
        if (points[1].point.Subtract(points[0].point).LengthSquared() < 10) points.erase(points.begin());
    }
    if (points.size() < 2) return false;
    // The empty first offset leaves the start as it is; only the last corner gets a lap.
    OffsetsToVertices(points, sys::Point2d(), lap);
    return true;
}

} // namespace pellimor
