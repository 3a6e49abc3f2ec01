/*
 * Turns a chain of spans into drawable bodies. DrawChainSolid is the entry: it first tries zones
 * split by the concrete grade of the columns at the chain's ends, for one kind of drawing, and
 * otherwise builds and caches one solid on the chain's first span. Both paths get the chain's
 * extent from GetSpanChain and its plan from BuildChainOutline. Throughout, index enters as the
 * first span and is moved on to the start of the next chain, so a step that needs the first span
 * again must keep its own copy.
 */
#include "plugins/zelmont/beam/chain_solids.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/clipper_paths.h"
#include "plugins/zelmont/beam/span_chain.h"
#include "plugins/zelmont/beam/span_geometry.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"

namespace zelmont {

namespace {

std::vector<sys::Point3d> Ring(const std::vector<sys::Point2d>& outline, double z) {
    std::vector<sys::Point3d> ring;
    for (const sys::Point2d& p : outline)
        ring.push_back({p.x, p.y, z});
    return ring;
}

// Straight pieces of a side become quads from the bottom up; arc pieces arc walls.
void AddSideFaces(BeamFormSolid& solid, const std::vector<sys::PolyVertex>& side, double top, double bottom,
                  int height, bool rightSide) {
    for (std::size_t i = 0; i + 1 < side.size(); ++i) {
        const sys::Point2d a = side[i].point;
        const sys::Point2d b = side[i + 1].point;
        EdgeArc edge;
        if (side[i].bulge != 0.0f && EdgeArcOf(a, b, side[i].bulge, &edge)) {
            sys::Arc2d arc;
            arc.center = edge.center;
            arc.radius = edge.radius;
            // The arc is stored counter-clockwise, so a clockwise edge begins at its far end:
            // start 90 degrees with sweep -90 becomes 0 to 90.
            const double from = edge.sweep > 0 ? edge.startAngle : edge.startAngle + edge.sweep;
            arc.startAngle = from;
            arc.endAngle = from + std::fabs(edge.sweep);
            // The outer wall of a turn rises from the bottom, the inner one hangs from the
            // top, so that each faces out of the beam.
            const bool outer = (edge.sweep > 0) == rightSide;
            // With bottom 2400, top 3000 and height 600 the outer wall gets base 2400 and height
            // 600, the inner one base 3000 and height -600.
            solid.AddArcFace(arc, outer ? height : -height, {0, 0, outer ? bottom : top}, kFaceSide);
            continue;
        }
        solid.Pending() = {{a.x, a.y, bottom}, {b.x, b.y, bottom}, {b.x, b.y, top}, {a.x, a.y, top}};
        // The right side runs with the beam, the left against it: both face outwards.
        if (!rightSide) std::reverse(solid.Pending().begin(), solid.Pending().end());
        // Takes the pending points and leaves the list empty for the next piece.
        solid.AddQuadFace(kFaceSide);
    }
}

void AddCutFaces(BeamFormSolid& solid, const std::vector<sys::Point2d>& cut, double top, double bottom) {
    for (std::size_t i = 1; i < cut.size(); ++i) {
        const sys::Point2d& p = cut[i - 1];
        const sys::Point2d& q = cut[i];
        // Each quad faces to the right of the cut's direction, so the caller must order the points
        // to make it face out of the beam. The quads are upright, so the kind resolves to a side.
        solid.AddFace({{p.x, p.y, bottom}, {q.x, q.y, bottom}, {q.x, q.y, top}, {p.x, p.y, top}},
                      kFaceSideOrSloped);
    }
}

sys::Point2d Direction(const BeamFormSpan& span) {
    return (span.end - span.start).Normalized();
}

// The bodies of a chain outline once the cross cuts of its spans (first to one before
// last) are left out, in order along the chain. The outline stays whole when there are none,
// or when leaving them out would leave a hole, which no extruded body can have.
std::vector<std::vector<sys::Point2d>> LeaveOutCrossCuts(const ZrdMBFouces& owner, int first, int last,
                                                         const std::vector<sys::Point2d>& outline) {
    ClipperLib::Paths cuts;
    for (int i = std::max(first, 0); i < last && i < owner.SpanCount(); ++i) {
        std::vector<std::vector<sys::Point2d>> pieces;
        owner.spans[static_cast<std::size_t>(i)].CrossCuts(&pieces);
        for (const std::vector<sys::Point2d>& piece : pieces)
            cuts.push_back(ToClipperPath(piece));
    }
    // Returns early, so that an outline without cross cuts does not go through the clipper's
    // coordinates and back.
    if (cuts.empty()) return {outline};
    ClipperLib::Clipper c;
    c.AddPath(ToClipperPath(outline), ClipperLib::ptSubject, true);
    c.AddPaths(cuts, ClipperLib::ptClip, true);
    ClipperLib::Paths left;
    c.Execute(ClipperLib::ctDifference, left, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    std::vector<std::vector<sys::Point2d>> bodies;
    for (const ClipperLib::Path& path : left) {
        // A path with negative orientation is a hole. The whole outline is returned then, dropping
        // bodies already collected.
        if (!ClipperLib::Orientation(path)) return {outline};
        if (path.size() >= 3) bodies.push_back(FromClipperPath(path));
    }
    // Cuts that cover everything would leave no body at all; the whole outline is kept instead.
    if (bodies.empty()) return {outline};
    const sys::Point2d origin = outline.front();
    const sys::Point2d along = Direction(owner.spans[static_cast<std::size_t>(first)]);
    // A body's place is its lowest projection on the first span's direction. A 6000 long beam
    // crossed from 2800 to 3200 gives bodies at 0 and 3200, whatever order the clipper returned
    // them in.
    auto station = [&](const std::vector<sys::Point2d>& body) {
        double lowest = std::numeric_limits<double>::max();
        for (const sys::Point2d& p : body)
            lowest = std::min(lowest, (p - origin).Dot(along));
        return lowest;
    };
    std::stable_sort(bodies.begin(), bodies.end(),
                     [&](const auto& a, const auto& b) { return station(a) < station(b); });
    return bodies;
}

} // namespace

void BuildChainSolid(BeamFormSpan& s, int* index) {
    // Kind 1 has bit 0 set, without which FaceFlags never gives the bottom its formwork flag. The
    // old solid is dropped even when the function then stops early.
    s.solid = BeamFormSolid(1);
    ZrdMBFouces* owner = s.owner;
    if (owner == nullptr) return;
    const int first = *index;
    std::vector<sys::PolyVertex> vertices;
    const bool anyArc = owner->GetSpanChain(index, &vertices);
    const SpanElevations v = s.Elevations();
    const double top = v.topStart;
    const double bottom = v.bottomStart;
    std::vector<sys::Point2d> outline;
    // index is already past the chain. BuildChainOutline walks the chain itself and has to start
    // at the first span again, or it would outline the next chain.
    int walk = first;
    BuildChainOutline(s, &walk, &outline, nullptr, false);
    if (outline.size() < 3) return;
    if (!anyArc) {
        // ExtrudeOutline marks a last face for each body, so a chain cut in two has two marked
        // bottoms.
        for (const std::vector<sys::Point2d>& body : LeaveOutCrossCuts(*owner, first, *index, outline))
            s.solid.ExtrudeOutline(body, top, bottom);
        return;
    }
    const std::vector<sys::Point2d>& flat = s.outlineCache.empty() ? outline : s.outlineCache;
    // Flags 3 with side kind 100 add the top and bottom only. The flattened outline would give
    // many narrow side quads; the true arcs are added as walls further down.
    s.solid.ExtrudeBetweenRings(Ring(flat, top), Ring(flat, bottom), 3, 100);
    const double w = s.Width();
    std::vector<sys::PolyVertex> left, right;
    OffsetBulgedPolyline(vertices, &left, w / 2);
    OffsetBulgedPolyline(vertices, &right, -w / 2);
    std::vector<sys::Point2d> startCut, endCut;
    s.CutLine(&startCut, true);
    const int last = *index - 1;
    if (last >= first && last < owner->SpanCount())
        owner->spans[static_cast<std::size_t>(last)].CutLine(&endCut, false);
    // An uncut end is closed by a straight cap from the right side to the left, the direction
    // stored cuts have too. A cut end has its sides trimmed first, so that the walls stop at the
    // cut.
    if (startCut.empty()) {
        startCut = {right.front().point, left.front().point};
    } else {
        TrimSidesAtCut(&left, &right, startCut, true);
    }
    if (endCut.empty()) {
        endCut = {right.back().point, left.back().point};
    } else {
        TrimSidesAtCut(&left, &right, endCut, false);
    }
    const int height = s.EffectiveSection().MaxHeight();
    AddSideFaces(s.solid, right, top, bottom, height, true);
    AddSideFaces(s.solid, left, top, bottom, height, false);
    // At the end of the chain right to left faces outwards; at the start the same order would face
    // into the beam, so it is turned round.
    std::reverse(startCut.begin(), startCut.end());
    AddCutFaces(s.solid, startCut, top, bottom);
    AddCutFaces(s.solid, endCut, top, bottom);
    // Needed here because ExtrudeBetweenRings does not mark; it must come after the last AddFace.
    s.solid.MarkLastFace();
}

// Returns the highest grade among the columns along this end's cut, with that column's handle, but
// only if it exceeds the member's own grade. Otherwise both are 0. An arc span answers 0 at once.
int FindGradeSupport(const BeamFormSpan& span, bool atStart, std::uint64_t* handle) {
    *handle = 0;
    const BeamFormNeighbourList& list = BeamFormNeighbours();
    if (span.IsArc() || list.empty() || span.owner == nullptr) return 0;
    const sys::Point2d q = atStart ? span.start : span.end;
    const double w = span.Width();
    std::vector<sys::Point2d> cut;
    span.CutLine(&cut, atStart);
    // An end without a cut is tested with a straight line of the beam's width across the end
    // point.
    if (cut.empty()) {
        const sys::Point2d n = Direction(span).Perpendicular().Multiply(w / 2);
        cut = {q - n, q + n};
    }
    // Widened by the beam's width for a cheap first test; the exact one is the edge comparison
    // below.
    const sys::Bound2d box = sys::Bound2d(cut.data(), static_cast<int>(cut.size())).Inflate(w, w);
    const SpanElevations v = span.Elevations();
    const int top = atStart ? v.topStart : v.topEnd;
    const int bottom = atStart ? v.bottomStart : v.bottomEnd;
    std::vector<BeamFormEdge> cutEdges;
    for (std::size_t i = 1; i < cut.size(); ++i)
        cutEdges.push_back(BeamFormEdge::FromPoints(cut[i - 1], cut[i]));
    int best = 0;
    for (const auto& record : list) {
        if (record->kind != kNeighbourColumn || record->entity == nullptr) continue;
        if (!NeighbourOverlapsRange(*record, box, top, bottom)) continue;
        std::vector<BeamFormEdge> edges;
        EdgesFromOutline(record->outline, &edges);
        // The column must have an outline edge running along part of the cut within 0.1. Being
        // near the beam's end is not enough.
        const bool along = std::any_of(edges.begin(), edges.end(), [&cutEdges](const BeamFormEdge& e) {
            return std::any_of(cutEdges.begin(), cutEdges.end(),
                               [&e](const BeamFormEdge& c) { return SegmentLiesAlong(c, e, 0.1); });
        });
        if (!along) continue;
        int grade = 0;
        // Strictly greater, so of several columns with the same grade the first in the list gives
        // the handle.
        if (record->entity->GetProperty(1002, &grade) && grade > best) {
            best = grade;
            *handle = record->entity->Handle();
        }
    }
    // With columns of 30 and 40 a member of 30 gets 40. A member of 40 gets 0, and the handle set
    // in the loop has to be cleared again.
    if (span.owner->ConcreteGrade() < best) return best;
    *handle = 0;
    return 0;
}

// Splits the outline square to direction at point. The part behind the line goes to piece, the
// part ahead stays in outline. On false outline is unchanged and piece is empty.
bool CutOutlineAcross(const sys::Point2d& point, const sys::Point2d& direction, double r,
                      std::vector<sys::Point2d>* outline, std::vector<sys::Point2d>* piece) {
    piece->clear();
    const std::size_t m = outline->size();
    if (m < 3) return false;
    const sys::Point2d n = direction.Perpendicular();
    const sys::Point2d sides[2] = {point - n.Multiply(r), point + n.Multiply(r)};
    const BeamFormEdge cross = BeamFormEdge::FromPoints(sides[0] - n.Multiply(5), sides[1] + n.Multiply(5));
    const sys::Bound2d box = cross.bounds.Inflate(2, 2);
    struct Crossing {
        std::size_t edge = 0;
        sys::Point2d p;
        bool found = false;
        bool atVertex = false;
    } found[2];
    for (int s = 0; s < 2; ++s) {
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t j = 0; j < m && !found[s].atVertex; ++j) {
            const sys::Point2d& a = (*outline)[j];
            const sys::Point2d& b = (*outline)[(j + 1) % m];
            // A corner within about 1.4 of the expected point is taken as the crossing itself,
            // which avoids leaving a tiny edge beside it, and ends the search for this side.
            if ((a - sides[s]).LengthSquared() < 2.0) {
                found[s] = {j, a, true, true};
                break;
            }
            if (!sys::Bound2d(a, b).Intersects(box)) continue;
            const BeamFormEdge e = BeamFormEdge::FromPoints(a, b);
            sys::Point2d x;
            if (!LineCrossesSegment(e, cross.start, cross.direction, &x)) continue;
            // The crossing is found on the endless line, so hits beyond the ends of the short
            // cross line are thrown out here.
            if ((x - cross.start).Dot(cross.direction) < 0 ||
                (x - cross.start).Dot(cross.direction) > cross.length) {
                continue;
            }
            const double d = (x - sides[s]).LengthSquared();
            // Of several crossings the one nearest the beam's side counts, as an outline with a
            // bent cut may be crossed more than twice.
            if (d < nearest) {
                nearest = d;
                found[s] = {j, x, true, false};
            }
        }
        if (!found[s].found) return false;
    }
    // Two parts: from the first crossing around to the second, and the rest.
    auto walk = [&](const Crossing& from, const Crossing& to) {
        std::vector<sys::Point2d> part{from.p};
        std::size_t j = (from.edge + 1) % m;
        for (std::size_t steps = 0; steps < m; ++steps) {
            if (j == (to.edge + 1) % m) break;
            // A crossing at a corner equals an outline point; skipping it avoids a doubled point.
            if ((*outline)[j].Differs(from.p) && (*outline)[j].Differs(to.p)) part.push_back((*outline)[j]);
            j = (j + 1) % m;
        }
        part.push_back(to.p);
        return part;
    };
    std::vector<sys::Point2d> a = walk(found[0], found[1]);
    std::vector<sys::Point2d> b = walk(found[1], found[0]);
    // Sums how far the points lie ahead of the line. A beam from 0 to 3000 cut at 700 gives -1400
    // for the near part and 4600 for the far one; the crossings themselves add nothing.
    auto behind = [&](const std::vector<sys::Point2d>& part) {
        double sum = 0;
        for (const sys::Point2d& p : part)
            sum += (p - point).Dot(direction);
        return part.size() >= 3 && sum < 0;
    };
    // A cut along the outline's own edge leaves one part without area: the whole outline
    // then lies on one side.
    if (behind(a)) {
        *piece = std::move(a);
        *outline = b.size() >= 3 ? std::move(b) : std::vector<sys::Point2d>();
    } else if (behind(b)) {
        *piece = std::move(b);
        *outline = a.size() >= 3 ? std::move(a) : std::vector<sys::Point2d>();
    } else {
        return false;
    }
    return true;
}

void BuildGradeZoneSolids(BeamFormSpan& s, int* index) {
    s.gradeZones.clear();
    ZrdMBFouces* owner = s.owner;
    if (owner == nullptr) return;
    const int first = *index;
    std::vector<sys::PolyVertex> vertices;
    owner->GetSpanChain(index, &vertices);
    const int lastIndex = std::max(first, *index - 1);
    BeamFormSpan& last = owner->spans[static_cast<std::size_t>(lastIndex)];
    std::uint64_t h1 = 0, h2 = 0;
    int g1 = FindGradeSupport(s, true, &h1);
    int g2 = FindGradeSupport(last, false, &h2);
    // Leaves gradeZones empty, which tells DrawChainSolid to draw the ordinary solid.
    if (g1 == 0 && g2 == 0) return;
    int h = owner->section.height;
    if (s.section.MaxHeight() != 0) h = s.section.MaxHeight();
    // The length of a zone beyond its support: height 600 gives 500 + 300 = 800, height 1200 gives
    // 600 + 600 = 1200.
    const double w = std::max(h / 2.0, 500.0) + h / 2.0;
    std::vector<sys::Point2d> outline;
    int walk = first;
    BuildChainOutline(s, &walk, &outline, nullptr, false);
    if (outline.size() < 3 || vertices.size() < 2) return;
    const sys::Point2d a = vertices.front().point;
    const sys::Point2d t = Direction(s);
    const sys::Point2d b = vertices.back().point;
    // Points from the end back into the beam, as t does from the start, so that both ends can be
    // handled alike.
    const sys::Point2d u = (last.start - last.end).Normalized();
    // How far each cut reaches into the beam from the end of the axis. Zones are measured from
    // there, so the part of the axis inside the support does not shorten them.
    double c1 = 0, c2 = 0;
    std::vector<sys::Point2d> cut;
    if (g1 != 0) {
        s.CutLine(&cut, true);
        for (const sys::Point2d& p : cut)
            c1 = std::max(c1, (p - a).Dot(t));
    }
    if (g2 != 0) {
        last.CutLine(&cut, false);
        for (const sys::Point2d& p : cut)
            c2 = std::max(c2, (p - b).Dot(u));
    }
    const SpanElevations v = s.Elevations();
    const int chainEnd = *index;
    auto zone = [&](std::uint64_t handle, const std::vector<sys::Point2d>& piece) {
        BeamFormSpanSolid z;
        z.entity = handle;
        z.solid = BeamFormSolid(1);
        // Each zone has the cross cuts of the whole chain left out, so it may hold several bodies
        // under one entity.
        for (const std::vector<sys::Point2d>& body : LeaveOutCrossCuts(*owner, first, chainEnd, piece))
            z.solid.ExtrudeOutline(body, v.topStart, v.bottomStart);
        s.gradeZones.push_back(std::move(z));
    };
    double len1 = c1 + w;
    double len2 = c2 + w;
    if (vertices.size() == 2 && g1 != 0 && g2 != 0) {
        const double clear = (b - a).Dot(t) - c1 - c2;
        // The zones would overlap or leave a strip under 5 between them. With w = 800 and a clear
        // length of 1500 the limit is 1605: equal grades make one zone under the start column,
        // different ones meet in the middle, 750 from each cut.
        if (clear < 2 * w + 5) {
            if (g1 == g2) {
                zone(h1, outline);
                return;
            }
            len1 = c1 + clear / 2;
            len2 = c2 + clear / 2;
        }
    }
    const double r = s.Width() / 2;
    std::vector<sys::Point2d> piece;
    // Shortens outline, and the next cut works on what is left, so no area is counted in two
    // zones. When the zones meet in the middle the second cut takes all the rest and leaves
    // outline empty.
    if (g1 != 0 && CutOutlineAcross(a.Add(t.Multiply(len1)), t, r, &outline, &piece)) zone(h1, piece);
    if (g2 != 0 && CutOutlineAcross(b.Add(u.Multiply(len2)), u, r, &outline, &piece)) zone(h2, piece);
    // The middle part goes under entity 0, which stands for the member's own grade.
    if (outline.size() > 2) zone(0, outline);
}

void DrawChainSolid(BeamFormSpan& s, sys::WorldDraw* draw, int* index) {
    ZrdMBFouces* owner = s.owner;
    const int first = *index;
    if (owner == nullptr) {
        // Still moves on by one, so that a loop over the spans comes to an end.
        ++*index;
        return;
    }
    if (draw->Kind() == sys::kDrawKindMoldNeighbour && !owner->IsLocked()) {
        // Rebuilt on each such drawing, not reused. It moves index past the chain, so index has to
        // be put back before the ordinary solid is built.
        BuildGradeZoneSolids(s, index);
        if (!s.gradeZones.empty()) {
            for (const BeamFormSpanSolid& zone : s.gradeZones) {
                draw->SetEntity(zone.entity);
                zone.solid.Draw(draw, owner->bottomFormwork, draw->RenderMode() == sys::kRenderSolid);
            }
            // Faces drawn after this must not be credited to the last zone's column.
            draw->SetEntity(0);
            return;
        }
        *index = first;
    }
    if (s.solid.IsEmpty()) {
        BuildChainSolid(s, index);
        // Kept with the solid: a later drawing from the cache does not walk the chain and takes
        // the next index from here.
        s.chainEnd = *index;
        if (s.solid.IsEmpty()) return;
    }
    s.solid.Draw(draw, owner->bottomFormwork, draw->RenderMode() == sys::kRenderSolid);
    *index = s.chainEnd > first ? s.chainEnd : first + 1;
}

} // namespace zelmont
