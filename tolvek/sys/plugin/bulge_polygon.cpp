/*
 * Answers location, overlap and contact questions about closed polygons with straight and arc
 * edges. ArcEdge settles for every walk whether an edge is handled as an arc or as its chord, and
 * the walks wrap around the array, so the closing edge needs no repeated vertex. The overlap and
 * touch tests run from cheap to costly: boxes first, then points located by PointInBulgePolygon,
 * then edge against edge.
 */
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace sys {

namespace {

// The edge from vertex i to the next one as an arc, when it is one.
bool ArcEdge(const PolyVertex& from, const PolyVertex& to, Arc2d& arc) {
    // False also when FromBulge fails, so callers then take the edge as its chord; they read arc
    // only on true.
    return from.bulge != 0.0f && Arc2d::FromBulge(from.point, to.point, from.bulge, arc);
}

const PolyVertex& NextVertex(const PolyVertex* vertices, int count, int i) {
    return vertices[i + 1 < count ? i + 1 : 0];
}

} // namespace

int PointInBulgePolygon(const PolyVertex* vertices, int count, const Point2d& p) {
    if (vertices == nullptr || count < 2) return 0;
    int inside = 0;
    const PolyVertex* prev = &vertices[count - 1];
    const Line2d horizontal(p, Point2d(1.0, 0.0));
    for (int i = 0; i < count; ++i) {
        const PolyVertex& cur = vertices[i];
        Arc2d arc;
        if (ArcEdge(*prev, cur, arc)) {
            Point2d points[2];
            int found = arc.IntersectLine(horizontal, points);
            // A tangent point comes back twice; it crosses once.
            if (found == 2 && points[0].IsEqual(points[1])) found = 1;
            for (int k = 0; k < found; ++k) {
                if (points[k].IsEqual(p)) return -1;
                // The line runs both ways from p, so only hits at or right of p count for the ray.
                if (points[k].x >= p.x) inside = 1 - inside;
            }
        } else {
            const Point2d& a = prev->point;
            const Point2d& b = cur.point;
            if (b.y == p.y) {
                if (b.x == p.x) return -1;
                // A level edge at p's height holds p when its ends lie on either side: from x 0 to
                // 10, p.x 4 is on it and 12 is not.
                if (a.y == p.y && (b.x > p.x) == (p.x > a.x)) return -1;
            }
            // An end at p's height counts as not below it, so passing a vertex at y 5 between
            // edges 0 to 5 and 5 to 10 toggles once, and a level edge does not toggle.
            if ((p.y > a.y) != (p.y > b.y)) {
                // The sign of det, read against the edge's direction, tells whether it passes
                // right of p: for p (0, 0) and an edge from (-1, -1) to (3, 1), det is 2 and the
                // edge rises, so it toggles.
                const double det = (a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y);
                if (a.x >= p.x) {
                    if (b.x > p.x) {
                        inside = 1 - inside;
                    } else {
                        if (det == 0) return -1;
                        if ((det > 0) == (b.y > a.y)) inside = 1 - inside;
                    }
                } else if (b.x > p.x) {
                    if (det == 0) return -1;
                    if ((det > 0) == (b.y > a.y)) inside = 1 - inside;
                }
            }
        }
        prev = &cur;
    }
    return inside;
}

void BulgePolygonBounds(Bound2d& out, const PolyVertex* vertices, int count) {
    out = Bound2d();
    if (vertices == nullptr || count < 1) return;
    out = Bound2d(vertices[0].point);
    for (int i = 0; i < count; ++i) {
        const PolyVertex& prev = vertices[i == 0 ? count - 1 : i - 1];
        Arc2d arc;
        // The arc's box has to cover vertex i, which is not added separately.
        if (ArcEdge(prev, vertices[i], arc))
            out.ExtendBox(arc.BoundingBox());
        else
            out.Extend(vertices[i].point);
    }
}

bool BulgePolygonCrossesSegment(const PolyVertex* vertices, int count, const Segment2d& segment,
                                Point2d buffer[2]) {
    for (int i = 0; i < count; ++i) {
        const PolyVertex& from = vertices[i];
        const PolyVertex& to = NextVertex(vertices, count, i);
        Arc2d arc;
        if (ArcEdge(from, to, arc)) {
            // The walk ends at the first edge that meets the segment, so the buffer tells nothing
            // of later crossings.
            if (arc.IntersectSegment(segment, buffer) > 0) return true;
        } else if (segment.Intersect(Segment2d(from.point, to.point), buffer[0]) != 0) {
            return true;
        }
    }
    return false;
}

bool BulgePolygonCrossesArc(const PolyVertex* vertices, int count, const Arc2d& arc, Point2d buffer[2]) {
    for (int i = 0; i < count; ++i) {
        const PolyVertex& from = vertices[i];
        const PolyVertex& to = NextVertex(vertices, count, i);
        Arc2d edge;
        if (ArcEdge(from, to, edge)) {
            if (Arc2d::IntersectArc(arc, edge, buffer) > 0) return true;
        } else if (arc.IntersectSegment(Segment2d(from.point, to.point), buffer) > 0) {
            return true;
        }
    }
    return false;
}

bool BulgePolygonsOverlap(const PolyVertex* a, int countA, const PolyVertex* b, int countB) {
    if (a == b && countA == countB) return true;
    if (a == nullptr || b == nullptr || countA < 1 || countB < 1) return false;
    Bound2d boxA;
    Bound2d boxB;
    BulgePolygonBounds(boxA, a, countA);
    BulgePolygonBounds(boxB, b, countB);
    // Two squares that share only a side stop here, before their vertices are found on each
    // other's boundary.
    if (!Bound2d::IntersectsStrictly(boxA, boxB)) return false;
    // Finds a polygon lying wholly inside the other, where no edges meet.
    for (int i = 0; i < countA; ++i) {
        if (PointInBulgePolygon(b, countB, a[i].point) != 0) return true;
    }
    for (int i = 0; i < countB; ++i) {
        if (PointInBulgePolygon(a, countA, b[i].point) != 0) return true;
    }
    Point2d buffer[2];
    // Two bars laid as a cross have no vertex in each other; only their edges show the overlap.
    for (int i = 0; i < countA; ++i) {
        const PolyVertex& from = a[i];
        const PolyVertex& to = NextVertex(a, countA, i);
        Arc2d arc;
        if (ArcEdge(from, to, arc)) {
            if (BulgePolygonCrossesArc(b, countB, arc, buffer)) return true;
        } else if (BulgePolygonCrossesSegment(b, countB, Segment2d(from.point, to.point), buffer)) {
            return true;
        }
    }
    return false;
}

bool EdgeTouchesBulgePolygon(const PolyVertex* vertices, int count, const Point2d& p1, const Point2d& p2,
                             double bulge) {
    if (vertices == nullptr || count < 1) return false;
    Bound2d box;
    BulgePolygonBounds(box, vertices, count);
    if (!Bound2d::IntersectsStrictly(box, Bound2d(p1, p2))) return false;
    if (PointInBulgePolygon(vertices, count, p1) != 0 || PointInBulgePolygon(vertices, count, p2) != 0)
        return true;
    Arc2d arc;
    // When the bulge yields no arc, the straight segment from p1 to p2 is tested instead.
    const bool isArc = bulge != 0 && Arc2d::FromBulge(p1, p2, bulge, arc);
    const Segment2d segment(p1, p2);
    Point2d buffer[2];
    for (int i = 0; i < count; ++i) {
        const PolyVertex& from = vertices[i];
        const PolyVertex& to = NextVertex(vertices, count, i);
        Arc2d edgeArc;
        if (ArcEdge(from, to, edgeArc)) {
            if (isArc ? Arc2d::IntersectArc(edgeArc, arc, buffer) > 0
                      : edgeArc.IntersectSegment(segment, buffer) > 0)
                return true;
        } else {
            const Segment2d edge(from.point, to.point);
            if (isArc ? arc.IntersectSegment(edge, buffer) > 0 : edge.Intersect(segment, buffer[0]) != 0)
                return true;
        }
    }
    return false;
}

} // namespace sys
