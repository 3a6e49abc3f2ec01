// Cutting beam centre-line segments at one support: stretches along its edges removed,
// segments through its pieces shortened, split or swallowed.
#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/supports/beam_segment.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/outline_geometry.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// Cosine of about 4.4 degrees: edges at a wider angle to the segment do not count as running along
// it.
constexpr double kAlongCos = 0.997;
constexpr double kShortestSegment = 15.0;

// Measured per axis, so points 5 apart in both x and y still match.
bool Near(const sys::Point2d& a, const sys::Point2d& b) { return std::abs(a.x - b.x) <= 5 && std::abs(a.y - b.y) <= 5; }

bool SameEnds(const BeamSegment& r, const OutlineEdge& edge)
{
    return (Near(r.start, edge.start) && Near(r.end, edge.end)) || (Near(r.start, edge.end) && Near(r.end, edge.start));
}

// One piece's edges against segment `at`; false when the segment was swallowed. New
// segments are appended to the list, so the segment is reached through its index only.
void TrimAlongPiece(SupportPart& part, std::vector<BeamSegment>& segments, std::size_t at)
{
    part.BuildEdges();
    for (OutlineEdge& edge : part.edges) {
        BeamSegment& r = segments[at];
        const double a = edge.direction.Dot(r.direction);
        if (std::abs(a) < kAlongCos) continue;
        if (SameEnds(r, edge)) {
            r.swallowed = true;
            return;
        }
        // Only the start is measured against the edge's line; the angle test above limits how far
        // the end can stray from it.
        if (std::abs(r.start.Subtract(edge.start).Dot(edge.direction.Perpendicular())) > 2) continue;
        // Makes the edge run the same way as the segment, so that b is less than c below. The
        // piece's own edge is turned, not a copy.
        if (a < 0) {
            std::swap(edge.start, edge.end);
            edge.direction = edge.direction.Negated();
        }
        // Positions along the edge, which itself spans 0 to d: b is the segment's start, c its
        // end.
        const double b = r.start.Subtract(edge.start).Dot(edge.direction);
        const double c = r.end.Subtract(edge.start).Dot(edge.direction);
        const double d = edge.length;
        // No common stretch, or the two only touch end to end.
        if (std::min(c, d) <= std::max(b, 0.0)) continue;
        if (b > -5 && d >= c - 5) {
            r.swallowed = true;
            return;
        }
        // The segment covers the whole edge. With the edge at 0 to 1000 and the segment at -500 to
        // 1500, it keeps -500 to 0 and a new one takes 1000 to 1500. The old end is saved first
        // because SetEnd overwrites it.
        if (b < 5 && c > d - 5) {
            const sys::Point2d oldEnd = r.end;
            r.SetEnd(edge.start, 0);
            segments.emplace_back(edge.end, oldEnd);
        } else if (b < 0) {
            // Only the segment's far part lies on the edge: -500 to 600 keeps -500 to 0.
            r.SetEnd(edge.start, 0);
        } else if (c > d) {
            // Only its near part does: 600 to 1500 keeps 1000 to 1500.
            r.SetEnd(edge.end, 1);
        }
    }
}

} // namespace

void BeamSupport::TrimSegmentsAlongEdges(std::vector<BeamSegment>& segments)
{
    // The size is read again each turn, so segments appended by a cut are also trimmed against
    // this support.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].swallowed || !segments[i].box.IntersectsWithin(box2d, 2)) continue;
        for (SupportPart& part : parts) {
            if (!part.box.IntersectsWithin(segments[i].box, 2)) continue;
            TrimAlongPiece(part, segments, i);
            if (segments[i].swallowed) break;
        }
    }
}

void BeamSupport::SplitSegments(std::vector<BeamSegment>& segments, int layer)
{
    // A beam on another layer, or one without an entity, never swallows a segment whole; it can
    // only cut it.
    const bool otherLayerBeam = kind == kSupportBeam && (entity == nullptr || entity->Layer() != layer);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        BeamSegment& s = segments[i];
        if (!s.swallowed && s.length < kShortestSegment) s.swallowed = true;
        if (s.swallowed || !s.box.IntersectsWithin(box2d, 2)) continue;

        const sys::Line2d line(s.start, s.direction);
        std::vector<SupportHit> crossings;
        SupportPart* container = nullptr;
        const sys::Point2d middle = s.start.Add(s.end).Multiply(0.5);
        for (SupportPart& part : parts) {
            if (!part.box.IntersectsWithin(s.box, 2)) continue;
            part.CrossLine(line, &crossings, isRound ? 0.3 : 5.0);
            const auto inside = std::count_if(crossings.begin(), crossings.end(), [&s](const SupportHit& h) {
                return h.along > -2 && h.along < s.length + 2;
            });
            // Fewer than two crossings on the segment and all three points in the outline mean it
            // lies inside. The middle is tested too because both ends can lie in separate arms of
            // a concave outline.
            if (inside < 2 && PointInOutline(s.start, part.vertices) != 0 &&
                PointInOutline(s.end, part.vertices) != 0 && PointInOutline(middle, part.vertices) != 0) {
                container = &part;
                break;
            }
        }
        if (container != nullptr && !otherLayerBeam) {
            s.swallowed = true;
            s.startSupport = container;
            s.endSupport = container;
            continue;
        }
        if (crossings.size() <= 1) continue;

        SortHitsByAlong(crossings);
        // The crossings are measured from the original start, so origin and m are fixed here
        // before the loop moves the ends.
        const sys::Point2d origin = s.start;
        const double m = s.end.Subtract(s.start).Dot(s.direction);
        // New segments wait here because growing the list now could leave s dangling.
        std::vector<BeamSegment> fresh;
        // Takes crossings in pairs from the far end, so each cut shortens s before nearer pairs
        // are handled. With an odd count the nearest crossing is left over.
        for (std::size_t n = crossings.size() - 1; n > 0; n = n >= 2 ? n - 2 : 0) {
            const SupportHit& a = crossings[n - 1];
            const SupportHit& b = crossings[n];
            if (otherLayerBeam && b.part != nullptr && b.part->vertexCount > 2) {
                const sys::Point2d side = b.part->vertices[2].Subtract(b.part->vertices[1]).Normalized();
                // 0.866 is the cosine of 30 degrees: the pair is ignored when this side of the
                // piece runs closer than that to the segment's direction.
                if (std::abs(side.Dot(s.direction)) > 0.866) continue;
            }
            // The pair reaches over the far end. With m 6000 and a pair at 5800 and 6200, the
            // segment now ends at 5800, resting on that piece.
            if (b.along >= m - 1 && a.along <= m + 1) {
                s.end = origin.Add(s.direction.Multiply(a.along));
                s.endSupport = a.part;
            } else if (a.along <= -10 && b.along >= -10) {
                // The pair reaches over the start: for -200 and 200 the segment begins at 200.
                s.start = origin.Add(s.direction.Multiply(b.along));
                s.startSupport = b.part;
            } else if (a.along > 0 && m > b.along) {
                // The pair lies within the segment: 2800 and 3200 in 6000 leave 0 to 2800 and a
                // new 3200 to 6000. The new one must be made first, as it takes over the current
                // end and its support.
                fresh.emplace_back(PlanPoint(b.point), s.end, b.part, s.endSupport);
                s.end = PlanPoint(a.point);
                s.endSupport = a.part;
            } else if (std::abs(a.along) < 5 && std::abs(b.along - m) < 5) {
                // Collapses; the next support to visit it swallows it as too short.
                s.start = s.end;
            } else if (std::abs(a.along) < 5 && m > b.along) {
                s.start = PlanPoint(b.point);
                s.startSupport = b.part;
            }
        }
        // Here at least three hits left both supports unset. As they are sorted, a first hit at
        // the far end means none lies nearer, and a last hit at the start means none lies further
        // on.
        if (fresh.empty() && crossings.size() % 2 == 1 && s.startSupport == nullptr && s.endSupport == nullptr) {
            if (std::abs(crossings.front().along - m) <= 2) {
                s.endSupport = crossings.front().part;
            } else if (std::abs(crossings.back().along) < 5) {
                s.startSupport = crossings.back().part;
            }
        }
        // The ends were written directly, so the length and box are stale until this call; later
        // supports rely on both.
        s.Refresh();
        segments.insert(segments.end(), fresh.begin(), fresh.end());
    }
}

} // namespace korvath
