// sys::InWorldDepth, the engine: projection, the candidate rule, vertex walks, edge snaps,
// intersections and the result.
#include "tolvek/sys/pick/in_world_depth.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/segment2d.h"

namespace sys {

namespace {

// A viewport value as a window pixel count or position.
int ViewportInt(double v) {
    const std::int64_t p = TruncatePixel(v);
    return static_cast<int>(p);
}

} // namespace

InWorldDepth::InWorldDepth(double viewportX, double viewportY, double viewportWidth, double viewportHeight,
                           const Matrix44& modelView, const Matrix44& projection, double upperLimit,
                           double lowerLimit, const PickPixel& cursorPixel, const PickBox& pickBox,
                           int pickMode, const Line3d* pickRay, int viewRenderMode)
    : renderMode(viewRenderMode), viewport{ViewportInt(viewportX), ViewportInt(viewportY),
                                           ViewportInt(viewportWidth), ViewportInt(viewportHeight)},
      viewProjection(Matrix44::Multiply(modelView, projection)), upperDepth(upperLimit),
      lowerDepth(lowerLimit), ray(pickRay != nullptr ? *pickRay : Line3d(Point3d(0, 0, 0), Point3d(0, 0, 0))),
      cursor(cursorPixel), mode(pickMode) {
    // The far corner is summed in 64 bits, since x + width could overflow an int.
    const PickBox view(viewport.x, viewport.y, std::int64_t{viewport.x} + viewport.width,
                       std::int64_t{viewport.y} + viewport.height);
    box = pickBox.Intersection(view);
    // The list is capped at kMaxEdges, so this one allocation lasts for the whole pick.
    edges.reserve(kMaxEdges);
}

void InWorldDepth::SetCandidate(std::uint64_t value) {
    candidate = value;
    // A normal left by the previous entity would tilt the plane tests of this one. The best point,
    // the edges and the previous vertex are kept on purpose, as they span entities.
    normal = Point3d(0.0, 0.0, 1.0);
}

void InWorldDepth::SetReference(const Point3d& p) {
    // The reference is transformed by the model matrix in force at this call, and later matrix
    // changes do not move it.
    reference = ToVertex(p);
    hasReference = true;
}

std::uint64_t InWorldDepth::TakeSnap(Point3d& out) const {
    // A ranked point beats the fallback even if the fallback was offered later. Only mode 0 sets
    // hasNearest, so the other modes return the best as it stands.
    if (bestKind != 0 || !hasNearest) {
        out = bestPoint;
        return bestKind;
    }
    out = nearestPoint;
    return kSnapNearest;
}

// ---- projection ---------------------------------------------------------------------

Point2d InWorldDepth::ScreenOf(const Point3d& world) const {
    const Point3d c = viewProjection.TransformPoint3d(world);
    const double a = c.x * 0.5 + 0.5;
    const double b = c.y * 0.5 + 0.5;
    // Clip coordinates -1..1 become 0..1, and y is flipped because window rows count downwards. In
    // an 800 by 600 viewport at 0, 0, clip (0, 0.5) gives a = 0.5 and b = 0.75, hence pixel (400,
    // 150).
    return {a * viewport.width + viewport.x, viewport.height - (b * viewport.height + viewport.y)};
}

DepthVertex InWorldDepth::ToVertex(const Point3d& p) const {
    DepthVertex v;
    v.world = model.TransformPoint3d(p);
    v.screen = ScreenOf(v.world);
    return v;
}

PickPixel InWorldDepth::ProjectWorld(const Point3d& world) const {
    return PickPixel::FromPoint(ScreenOf(world));
}

PickPixel InWorldDepth::ProjectLocal(const Point3d& p) const {
    return ProjectWorld(model.TransformPoint3d(p));
}

// ---- candidates -----------------------------------------------------------------------

bool InWorldDepth::InClipAndDepth(const Point3d& world) const {
    const Point3d c = viewProjection.TransformPoint3d(world);
    // Written so that a NaN anywhere rejects the point.
    return c.x >= -1.0 && c.x <= 1.0 && c.y >= -1.0 && c.y <= 1.0 && c.z <= upperDepth && c.z >= lowerDepth;
}

double InWorldDepth::DepthAlongRay(const Point3d& world) const {
    return world.Subtract(ray.origin).Dot(ray.direction);
}

bool InWorldDepth::Offer(const Point3d& world, std::uint64_t kind) {
    // This fallback skips the clip, depth and rank tests, so the last one offered stays and never
    // displaces a ranked snap.
    if (mode == kDepthSnap && kind == kSnapNearest) {
        hasNearest = true;
        nearestPoint = world;
        return true;
    }
    if (!InClipAndDepth(world)) return false;
    const double depth = DepthAlongRay(world);
    // Against a best at depth 100 of kind 32, an end point (kind 1) at depth 100 wins, but one at
    // 100.5 loses. A best whose entity is 0 counts as none, so candidates need a nonzero value to
    // hold their place.
    if (bestEntity != 0 && !(bestDepth > depth || (bestDepth == depth && bestKind > kind))) return false;
    bestEntity = candidate;
    bestDepth = depth;
    bestPoint = world;
    bestKind = kind;
    bestGap = 0.0;
    return true;
}

bool InWorldDepth::OfferIntersection(const Point3d& onA, const DepthEdge& a, const Point3d& onB,
                                     const DepthEdge& b) {
    if (!InClipAndDepth(onA) || !InClipAndDepth(onB)) return false;
    const double da = DepthAlongRay(onA), db = DepthAlongRay(onB);
    // The winner's key comes from its edge, not from candidate, because the stored edge may belong
    // to an entity drawn earlier. Equal depths go to edge a, and the current best is not
    // consulted.
    if (db < da) {
        bestEntity = b.key;
        bestDepth = db;
        bestPoint = onB;
    } else {
        bestEntity = a.key;
        bestDepth = da;
        bestPoint = onA;
    }
    bestKind = kSnapIntersection;
    bestGap = 0.0;
    return true;
}

bool InWorldDepth::RayPlane(const Point3d& p, Point3d& hit) const {
    const double nd = normal.Dot(ray.direction);
    // Zero means that the ray runs parallel to the plane, or that there is no ray, its direction
    // then being all zero.
    if (nd == 0.0) return false;
    // Solves normal · (origin + t * direction) = normal · p. With the origin at z = 10, direction
    // (0, 0, -1), normal +Z and p at z = 4, t is (4 - 10) / -1 = 6 and the hit lies at z = 4.
    const double t = (normal.Dot(p) - normal.Dot(ray.origin)) / nd;
    hit = ray.origin.Add(ray.direction.Multiply(t));
    return true;
}

bool InWorldDepth::OfferOnPlane(const Point3d& p) {
    Point3d hit;
    if (!RayPlane(p, hit)) return false;
    return Offer(hit, mode == kDepthText ? currentObject : kSnapNearest);
}

bool InWorldDepth::OfferText(const Point3d& p, double gap) {
    Point3d hit;
    if (!RayPlane(p, hit) || !InClipAndDepth(hit)) return false;
    const double depth = DepthAlongRay(hit);
    if (bestEntity != 0) {
        // Texts in one plane meet the ray at one point, their depths differing by rounding
        // alone: there the texts' keys say nothing of which one the user points at (a member's
        // name and its depth stand at one insertion point, both within the pick box).
        const bool level =
            std::abs(depth - bestDepth) <= 1e-9 * std::max({1.0, std::abs(depth), std::abs(bestDepth)});
        // Depths 5000 and 5000.000001 are level, the tolerance there being about 0.000005, so a
        // gap of 0 beats a gap of 12 whichever text came first. Outside the tolerance only the
        // nearer depth counts.
        if (!level && !(depth < bestDepth)) return false;
        if (level && !(gap < bestGap || (gap == bestGap && currentObject < bestKind))) return false;
    }
    bestEntity = candidate;
    bestDepth = depth;
    bestPoint = hit;
    bestKind = currentObject;
    bestGap = gap;
    return true;
}

// ---- vertex walks and edges -----------------------------------------------------------

bool InWorldDepth::StartVertex(const Point3d& p) {
    // Stored before the box test, so that the first edge has its start even when this vertex is
    // outside the box or refused.
    previous = ToVertex(p);
    return box.Contains(PickPixel::FromPoint(previous.screen)) && Offer(previous.world, kSnapEnd);
}

bool InWorldDepth::NextVertex(const Point3d& p) {
    const DepthVertex v = ToVertex(p);
    const PickPixel q = PickPixel::FromPoint(v.screen);
    bool result;
    // A vertex in the box that Offer refuses falls through to the edge tests, so its edge can
    // still yield a snap.
    if (box.Contains(q) && Offer(v.world, kSnapEnd)) {
        result = true;
    } else if (box.ClassifySegment(PickPixel::FromPoint(previous.screen), q) == kPickOutside) {
        result = false;
    } else {
        result = false;
        bool done = false;
        if (mode == kDepthSnap) {
            const PickPixel m =
                PickPixel::FromPoint(previous.screen.Multiply(0.5).Add(v.screen.Multiply(0.5)));
            done =
                box.Contains(m) && Offer(previous.world.Multiply(0.5).Add(v.world.Multiply(0.5)), kSnapMid);
            result = done;
        }
        // An accepted mid point ends the work on this edge: it offers no foot and is not kept for
        // intersections.
        if (!done) {
            DepthEdge e;
            e.start = previous;
            e.end = v;
            e.key = candidate;
            EdgeSnap(e);
            // In mode 1 the first touching edge ends the walk, even if its nearest point was
            // refused; modes 0 and 2 go on to the next vertex.
            result = mode == kDepthPick;
        }
    }
    // Must follow the edge tests, which still need the old vertex as the edge's start.
    previous = v;
    return result;
}

void InWorldDepth::EdgeSnap(const DepthEdge& e) {
    const Point2d d = e.end.screen.Subtract(e.start.screen);
    const Point2d u = d.Normalized();
    const double ud = u.Dot(d);
    const Point3d along = e.end.world.Subtract(e.start.world);
    // An edge seen end on has no foot and no nearest point: its parameter would be 0 / 0.
    if (ud > 0.0) {
        if (mode == kDepthSnap && hasReference) {
            // u is a unit vector and ud the edge's window length, so t is the fraction along the
            // edge. From (100, 100) to (300, 100) with the reference at (150, 40), t = 50 / 200 =
            // 0.25 and the foot is (150, 100). It is not clamped to 0..1; the box test alone
            // limits the foot.
            const double t = u.Dot(reference.screen.Subtract(e.start.screen)) / ud;
            const Point2d f = e.start.screen.Add(d.Multiply(t));
            if (box.Contains(PickPixel::FromPoint(f)) &&
                Offer(e.start.world.Add(along.Multiply(t)), kSnapFoot))
                return;
        }
        if (mode != kDepthText) {
            const Point2d c(static_cast<double>(cursor.x), static_cast<double>(cursor.y));
            const double t = u.Dot(c.Subtract(e.start.screen)) / ud;
            Offer(e.start.world.Add(along.Multiply(t)), kSnapNearest);
            // Depth picking stops here, so in mode 1 no edge is ever stored or crossed with
            // another.
            if (mode == kDepthPick) return;
        }
    } else if (mode == kDepthPick) {
        return;
    }
    if (edges.empty()) {
        edges.push_back(e);
        return;
    }
    // Once the list is full, further edges are neither stored nor tested against the stored ones.
    if (edges.size() >= kMaxEdges) return;
    // The first accepted crossing ends the search, and the new edge is then not stored.
    for (const DepthEdge& s : edges)
        if (Intersect(e, s)) return;
    edges.push_back(e);
}

bool InWorldDepth::Intersect(const DepthEdge& a, const DepthEdge& b) {
    Point2d ip;
    if (Segment2d(a.start.screen, a.end.screen).Intersect(Segment2d(b.start.screen, b.end.screen), ip) == 0)
        return false;
    if (!box.Contains(PickPixel::FromPoint(ip))) return false;
    // The crossing is found in the window, then lifted onto each edge by its own length fraction,
    // since the edges may lie at different depths. On an edge from (0, 0) to (10, 0) a crossing at
    // (4, 0) gives ta = 0.4, so world z running from 0 to 100 yields 40.
    const double ta = ip.Subtract(a.start.screen).Length() / a.end.screen.Subtract(a.start.screen).Length();
    const double tb = ip.Subtract(b.start.screen).Length() / b.end.screen.Subtract(b.start.screen).Length();
    const Point3d wa = a.start.world.Add(a.end.world.Subtract(a.start.world).Multiply(ta));
    const Point3d wb = b.start.world.Add(b.end.world.Subtract(b.start.world).Multiply(tb));
    return OfferIntersection(wa, a, wb, b);
}

void InWorldDepth::RecordHit() {
    // Returning before the clear leaves currentObject intact when no hits are collected; OfferText
    // needs it as the text key.
    if (hits == nullptr || currentObject == 0) return;
    const DepthHit hit{key, currentObject};
    if (std::find(hits->begin(), hits->end(), hit) == hits->end()) hits->push_back(hit);
    // Cleared for duplicates too, so nothing more is recorded until a new object is set.
    currentObject = 0;
}

} // namespace sys
