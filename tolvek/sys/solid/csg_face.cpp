// sys::CsgFace: cutting a working face against another, splitting and slitting it.
#include "tolvek/sys/solid/csg_face.h"

#include <algorithm>

#include "tolvek/sys/geometry/scalar.h"
#include "tolvek/sys/solid/csg_context.h"

namespace sys {

namespace {

// Works in two phases: first intersection points are recorded on the faces, then the edges are
// rebuilt from them. The constructor turns corners into pooled vertices, so all later steps
// compare vertices by address, not by coordinates. CutAgainst changes no edge; it leaves edge
// indexes and face addresses in the split lists and cut groups. Edge order and the faces' storage
// must therefore stay put until SplitAndSlit has used them. InteriorPointNear works on whatever
// edges the face holds when called, slits included.
bool ByParameter(const CsgCutPoint& a, const CsgCutPoint& b) {
    return a.t < b.t;
}

// Complements HasEdge, which can't see pieces that still wait outside the edge list.
bool IsPending(const std::vector<CsgEdge>& pending, const Point3d* a, const Point3d* b) {
    for (const CsgEdge& e : pending) {
        if ((e.start == a && e.end == b) || (e.start == b && e.end == a))
            return true;
    }
    return false;
}

// 0 when |v| is below the tolerance, else the sign.
int SignBelow(double v) {
    if (AbsValue(v) < kCsgTolerance)
        return 0;
    return v > 0.0 ? 1 : -1;
}

} // namespace

CsgFace::CsgFace(CsgContext& context, const SolidFace& sourceFace)
    : plane(sourceFace.plane), tag(sourceFace.tag), source(&sourceFace),
      box(sourceFace.BoundingBox().Inflate(1.0, 1.0, 1.0)) {
    edges.reserve(sourceFace.edges.size());
    for (const SolidFace::Edge& e : sourceFace.edges)
        edges.push_back({context.FindOrAddVertex(*e.first), context.FindOrAddVertex(*e.second), 0});
}

// Tests only this face's edges against the other's plane, so a full cut of a pair needs the call
// in both directions.
void CsgFace::CutAgainst(CsgFace& other) {
    if (!box.Intersects(other.box))
        return;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Point3d& s = *edges[i].start;
        const Point3d& t = *edges[i].end;
        const double a = other.plane.SignedDistance(s);
        const double b = other.plane.SignedDistance(t);
        if (SignWithin(a, kCsgTolerance) == SignWithin(b, kCsgTolerance))
            continue;
        // The signs differ, so a - b is not zero. With a = 3 and b = -1 the point lies 3/4 of the
        // way from s to t.
        const Point3d p = s.Add(t.Subtract(s).Multiply(a / (a - b)));
        const int c = other.source->ContainsPoint(p, kCsgTolerance);
        if (c > 0)
            AddCutPoint(*this, other, p, i);
        // A point on the other face's boundary lies on one of its edges: its own pass
        // finds it there.
        if (c == 1)
            AddCutPoint(other, *this, p, kNoEdge);
    }
}

void CsgFace::AddCutPoint(CsgFace& face, const CsgFace& other, const Point3d& p, std::size_t edge) {
    if (edge != kNoEdge)
        face.splitLists[edge].push_back({p, 0.0});
    // Groups are told apart by the other face's address, so all points shared with one face gather
    // on one line.
    for (CutGroup& group : face.cutGroups) {
        if (group.other == &other) {
            group.points.push_back({p, 0.0});
            return;
        }
    }
    face.cutGroups.push_back({&other, {{p, 0.0}}});
}

void CsgFace::SplitAndSlit(CsgContext& context) {
    std::vector<CsgEdge> pending;

    // Edge splits: the edge keeps its first piece, the others are added.
    for (auto& [index, points] : splitLists) {
        const Point3d* s = edges[index].start;
        const Point3d* w = edges[index].end;
        if (points.size() == 1) {
            const Point3d* v = context.FindOrAddVertex(points[0].point);
            // A cut that merges with an end of the edge would give a zero-length piece, so it
            // splits nothing.
            if (v != s && v != w) {
                pending.push_back({v, w, 0});
                edges[index].end = v;
            }
            continue;
        }
        const Point3d u = w->Subtract(*s).Normalized();
        for (CsgCutPoint& cp : points)
            cp.t = u.Dot(cp.point.Subtract(*s));
        // Points were recorded in the order the faces were met, so they must be sorted before
        // neighbours can be joined.
        std::stable_sort(points.begin(), points.end(), ByParameter);
        std::vector<const Point3d*> chain;
        chain.reserve(points.size() + 1);
        for (const CsgCutPoint& cp : points) {
            const Point3d* v = context.FindOrAddVertex(cp.point);
            if (v == s || v == w || (!chain.empty() && chain.back() == v))
                continue;
            chain.push_back(v);
        }
        chain.push_back(w);
        for (std::size_t k = 1; k < chain.size(); ++k)
            pending.push_back({chain[k - 1], chain[k], 0});
        // Cuts v1 and v2 leave s-v1 here and add v1-v2 and v2-w. If every cut merged with an end,
        // the chain is just w and the edge is unchanged.
        edges[index].end = chain[0];
    }
    // Must precede the slit loop, so that HasEdge sees the split pieces and no slit is laid over
    // one.
    edges.insert(edges.end(), pending.begin(), pending.end());
    pending.clear();

    // Order each group's points along the line where the two planes meet.
    for (CutGroup& group : cutGroups) {
        if (group.points.size() < 2)
            continue;
        // The length of l doesn't matter, since t only orders the points.
        const Point3d l = plane.normal.Cross(group.other->plane.normal);
        const Point3d origin = group.points[0].point;
        for (CsgCutPoint& cp : group.points)
            cp.t = l.Dot(cp.point.Subtract(origin));
        std::stable_sort(group.points.begin(), group.points.end(), ByParameter);
    }

    // A piece of a cut line that runs through the inside of both faces becomes a slit, an
    // edge in each direction, so that it separates the part kept from the part dropped.
    for (const CutGroup& group : cutGroups) {
        for (std::size_t k = 1; k < group.points.size(); ++k) {
            const Point3d* g = context.FindOrAddVertex(group.points[k - 1].point);
            const Point3d* h = context.FindOrAddVertex(group.points[k].point);
            if (g == h || HasEdge(g, h))
                continue;
            const Point3d m = g->Add(*h).Multiply(0.5);
            // The midpoint stands for the whole piece. It must be strictly inside this face, as a
            // piece on the outline already separates there.
            if (source->ContainsPoint(m, kCsgTolerance) != 1 || IsPending(pending, g, h))
                continue;
            // Here the boundary counts too (2). Two faces sharing an edge can both offer the same
            // piece, which IsPending then admits once.
            if (group.other->source->ContainsPoint(m, kCsgTolerance) == 0)
                continue;
            pending.push_back({g, h, 0});
            pending.push_back({h, g, 0});
        }
    }
    edges.insert(edges.end(), pending.begin(), pending.end());
}

bool CsgFace::HasEdge(const Point3d* a, const Point3d* b) const {
    for (const CsgEdge& e : edges) {
        if ((e.start == a && e.end == b) || (e.start == b && e.end == a))
            return true;
    }
    return false;
}

Point3d CsgFace::InteriorPointNear(const Point3d& p, const Point3d& u) const {
    // For a face with normal +z and u along +x, n is +y.
    const Point3d n = plane.normal.Cross(u).Normalized();
    bool found = false;
    double nearest = 0.0;
    for (const CsgEdge& e : edges) {
        const Point3d& s = *e.start;
        const Point3d& t = *e.end;
        const double b = u.Dot(s.Subtract(p));
        const double c = u.Dot(t.Subtract(p));
        // Skips edges that don't reach across the line through p along n.
        if (SignBelow(b) == SignBelow(c))
            continue;
        const Point3d r = s.Add(t.Subtract(s).Multiply(b / (b - c)));
        const double f = n.Dot(r.Subtract(p));
        if (f > kCsgTolerance && (!found || f < nearest)) {
            nearest = f;
            found = true;
        }
    }
    // With crossings at 6 and 10 to the left, the result lies 3 from p, so no edge comes between
    // them.
    return found ? p.Add(n.Multiply(nearest / 2.0)) : p;
}

} // namespace sys
