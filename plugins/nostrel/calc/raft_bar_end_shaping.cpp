// The end shapes of a raft bar: the faces that meet an end, the trace of the end along the
// faces in the bar's cutting plane, the fixed legs and anchorage legs at its last point, the
// minimum last leg, the middle bars' ends at junctions and edges, the U-bars' hooks, and the
// bends made of the paths.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/nostrel/calc/cut_faces_by_plane.h"
#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/split_bar_segment.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/rules/raft_setting_values.h"

namespace nostrel {

namespace {

constexpr int kLoopGuard = 64; // every step appends a point or a face, so a trace is short

// The tag holds the member's address, and a tag of 0 reads as no member. The pointer is used
// without further checks, so the member has to live as long as its faces are in use.
ZrdBase* MemberOf(const sys::SolidFace* face) {
    return face != nullptr ? reinterpret_cast<ZrdBase*>(face->tag) : nullptr;
}
// The number decides which cast is allowed: 1 goes to ZrdRaft, 2 to ZrdCatch, 3 to ZrdZD and 4 to
// ZrdDJ. A null face or a face without a member gives 0, which matches none of them, so the kind
// is tested before each cast.
int KindOf(const sys::SolidFace* face) {
    const ZrdBase* m = MemberOf(face);
    return m != nullptr ? m->MemberKind() : 0;
}
const ZrdZD* RaftBarEndShapingPierOf(const sys::SolidFace* face) {
    return KindOf(face) == 3 ? static_cast<const ZrdZD*>(MemberOf(face)) : nullptr;
}
const ZrdRaft* RaftOf(const sys::SolidFace* face) {
    return KindOf(face) == 1 ? static_cast<const ZrdRaft*>(MemberOf(face)) : nullptr;
}
sys::Point3d NormalOf(const sys::SolidFace* face) {
    return face != nullptr ? face->plane.normal : sys::Point3d();
}
// Keeps only the direction in plan: (3, 4, 12) gives (0.6, 0.8, 0).
sys::Point3d Plan(const sys::Point3d& p) {
    return sys::Point3d(p.x, p.y, 0).Normalized();
}

// The three code tests below share no code, so a layer passes at most one of them. Codes outside
// them, such as 10, 12 or 18, are compared by number where they matter.
bool TopLayer(int code) {
    return code == 0 || code == 1 || code == 21;
}
bool BottomLayer(int code) {
    return code == 2 || code == 3 || code == 22;
}
bool MouthLayer(int code) {
    return code == 8 || code == 9 || code == 23 || code == 24;
}

// A zero direction, as when two points of a path coincide, counts as no intersection, and callers
// then keep the point they had.
bool Intersect(const sys::Plane3d& plane, const sys::Point3d& origin, const sys::Point3d& direction,
               sys::Point3d* out) {
    return direction.LengthSquared() > 0 && plane.IntersectLine(origin, direction, out);
}

// Gathers the faces that touch hit.point along one of their edges, leaving out the hit's own face
// and those in exclude. pierFaces picks either the faces of kind 3 or all the others, never both.
// The plane and box tests discard most candidates before the edges are walked.
void CollectAdjoiningFaces(const sys::Solid2* solid, const BarHit& hit,
                           const std::vector<const sys::SolidFace*>& exclude,
                           std::vector<const sys::SolidFace*>& out, bool pierFaces) {
    if (solid == nullptr) return;
    for (const sys::SolidFace& f : solid->Faces()) {
        if (std::fabs(f.plane.SignedDistance(hit.point)) >= 0.001) continue;
        if (&f == hit.face) continue;
        if ((KindOf(&f) == 3) != pierFaces) continue;
        if (std::find(exclude.begin(), exclude.end(), &f) != exclude.end()) continue;
        const sys::Bound3d box = f.BoundingBox();
        if (box.IsEmpty() || !box.Inflate(1, 1, 1).Contains(hit.point)) continue;
        const sys::Point3d n = f.plane.normal;
        // Drops the axis the normal leans to most, so the face keeps its area when its edges are
        // projected to 2D. A wall with normal (0.8, 0.6, 0) is tested in y and z; in x and y it
        // would collapse to a line.
        const int drop = std::fabs(n.x) > std::fabs(n.y) && std::fabs(n.x) > std::fabs(n.z) ? 0
                         : std::fabs(n.y) > std::fabs(n.z)                                  ? 1
                                                                                            : 2;
        for (const auto& [a, b] : f.edges) {
            if (!sys::Bound3d(*a, *b).Inflate(1, 1, 1).Contains(hit.point)) continue;
            const auto uv = [drop](const sys::Point3d& p) {
                return drop == 0   ? sys::Point2d(p.y, p.z)
                       : drop == 1 ? sys::Point2d(p.x, p.z)
                                   : sys::Point2d(p.x, p.y);
            };
            const sys::Point2d m = uv(*b) - uv(*a), w = uv(hit.point) - uv(*a);
            // The squared cross product over the squared edge length is the squared distance from
            // the edge's line. For an edge from (0, 0) to (100, 0) and a point at (40, 0.5) that
            // is 2500 / 10000 = 0.25, which passes; a point 2 away gives 4 and fails. The box test
            // above limits the match along the edge.
            const double cross = m.Cross(w);
            if (m.LengthSquared() > 0 && cross * cross / m.LengthSquared() <= 1) out.push_back(&f);
        }
    }
}

} // namespace

// Finds the face a bar would turn onto at the hit. Pier faces are tried only when the foundation
// solid offers nothing, and faces already in facesTouched are left out so that a trace cannot turn
// back. No candidate, or more than two, gives null.
const sys::SolidFace* FindAdjoiningFace(const RaftBarRun& run, const RaftCalcContext& context,
                                        const BarHit& hit) {
    std::vector<const sys::SolidFace*> r;
    CollectAdjoiningFaces(context.FoundationSolid(), hit, run.facesTouched, r, false);
    if (r.empty()) CollectAdjoiningFaces(context.PierSolid(), hit, run.facesTouched, r, true);
    if (r.size() == 1) return r[0];
    if (r.size() != 2) return nullptr;
    const sys::Point3d m = NormalOf(hit.face);
    // Of two candidates the first wins when it continues the hit's own face, or when the second
    // faces the opposite way; otherwise the second wins. The limit 0.997 allows about 4.4 degrees.
    if (r[0]->plane.normal.Dot(m) > 0.997) return r[0];
    if (r[1]->plane.normal.Dot(m) < -0.997) return r[0];
    return r[1];
}

// Follows one end of the bar from face to face and appends a point to path for each turn. tip
// starts as the bar's own end and then moves to the last point of path; its mark tells
// ExtendAnchorage how to finish it. barDirection stays that of the bar, while direction follows
// the current leg.
void RaftBarRun::TraceEnd(RaftCalcContext& context, BarHit from, BarHit* tip,
                          const sys::Point3d& barDirection, sys::Point3d direction,
                          std::vector<BarHit>& path) {
    const bool top = TopLayer(layerCode), bottom = BottomLayer(layerCode), pier = IsPierLayer(),
               pitBottom = IsPitBottomLayer(), mouth = MouthLayer(layerCode);
    for (int guard = 0; guard < kLoopGuard; ++guard) {
        if (tip->endMark == BarHit::kFinal) return;
        const sys::SolidFace* A = FindAdjoiningFace(*this, context, *tip);
        if (A == nullptr) return;
        const ZrdBase* aM = MemberOf(A);
        const ZrdBase* tM = MemberOf(tip->face);
        const int aK = KindOf(A), tK = KindOf(tip->face);
        const sys::Point3d an = A->plane.normal, tn = NormalOf(tip->face);
        // A level face ends the trace in every branch below; the branches differ only in the mark
        // they leave. The limit 0.9997 allows about 1.4 degrees of tilt.
        if (std::fabs(an.z) > 0.9997) {
            if (pitBottom && aK == 1 && tK == 1) return;
            // The adjoining face is level, so the height of any of its corners is the height of
            // the face. Seen from a slope edge, a face higher than the point the trace came from
            // stops the bar.
            if (tK == 4 && A->edges.front().first->z > from.point.z) {
                tip->endMark = BarHit::kStopped;
                return;
            }
            if (top) {
                if (aK == 4) {
                    tip->endMark = BarHit::kAlongFace;
                } else if (an.z > 0) {
                    tip->endMark = BarHit::kStopped;
                }
            } else if (bottom && an.z < 0) {
                tip->endMark = BarHit::kStopped;
            } else if (pitBottom || pier || (bottom && aM == tM && aK == 4) || (mouth && path.empty())) {
                tip->endMark = BarHit::kStopped;
            }
            return;
        }
        // A top bar that has already turned once is left with its last leg as it is when it meets
        // a vertical pit, pier or slope edge face.
        if (top && !path.empty() && std::fabs(an.z) < 0.0001 && (aK == 2 || aK == 3 || aK == 4)) return;
        if (bottom && !path.empty() && std::fabs(an.z) < 0.0001 && tK == 4 && tn.Dot(an) < 0.997) return;
        if ((bottom || pier) && aK == 2) {
            if (path.empty() || tK == 4 || an.z < 0) tip->endMark = BarHit::kStopped;
            return;
        }
        if ((!pier && aK == 3) || ((top || bottom) && aK == 1 && aM != tM && tK != 4)) {
            tip->endMark = BarHit::kStopped;
            return;
        }
        // The sign tells whether the bar runs out through the face (positive) or the face is
        // parallel to it or looks towards it. Only a face the bar would leave through is followed
        // further down.
        const double c = barDirection.Dot(an);
        if (c > 0 && std::fabs(barDirection.z) < 1e-5 && an.z > 0) {
            tip->endMark = BarHit::kStopped;
            return;
        }
        if (c < 0.0001) {
            if (direction.Dot(an) < 0 ||
                ((layerCode == 18 || layerCode == 19) && cutNormal.z > 0.9997 && path.empty()) ||
                layerCode == 10 || (pier && std::fabs(cutNormal.z) < 1e-5) ||
                (bottom && tK == 4 && std::fabs(tn.z) < 1e-5))
                tip->endMark = BarHit::kStopped;
            return;
        }
        std::vector<BarSegment> pieces;
        CutFacesByPlane({A}, tip->point, cutNormal, pieces);
        // With several pieces, those with neither end parameter within 5 of zero are dropped. A
        // single piece is kept whatever its parameters.
        if (pieces.size() > 1)
            pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                        [](const BarSegment& s) {
                                            return std::fabs(s.start.param) >= 5 &&
                                                   std::fabs(s.end.param) >= 5;
                                        }),
                         pieces.end());
        if (pieces.empty()) return;
        const BarSegment& piece = pieces.front();
        const auto near = [&](const BarHit& h, double d) { return (h.point - tip->point).Length() < d; };
        // Picks the end of the piece to run to, which is the one away from tip. An end within 0.5
        // of tip is taken as the corner itself and the other one is used; if neither is that
        // close, the piece's start serves when it is at least 5 away.
        BarHit v = near(piece.start, 0.5)  ? piece.end
                   : near(piece.end, 0.5)  ? piece.start
                   : !near(piece.start, 5) ? piece.start
                                           : piece.end;
        v.endMark = BarHit::kAlongFace;
        // A leg running straight out along the normal of the bar's start face closes the trace: a
        // first leg is still recorded, a later one only marks the current tip.
        if (start.face != nullptr &&
            (v.point - tip->point).Normalized().Dot(start.face->plane.normal) > 0.9997) {
            if (path.empty()) {
                path.push_back(v);
            } else {
                tip->endMark = BarHit::kAlongFace;
            }
            return;
        }
        const sys::Point3d next = (v.point - tip->point).Normalized();
        if ((top || bottom) && context.IsJunctionFace(A)) {
            const sys::Point2d planNormal = sys::Point2d(an.x, an.y).Normalized();
            const sys::Point2d vp(v.point.x, v.point.y);
            for (const RaftSeam& seam : context.seams) {
                // A seam that names only one member, and that the one the bar already lies on, is
                // no junction for this bar.
                const bool onlyOne = (seam.neighbour == nullptr) != (seam.raft == nullptr);
                if (onlyOne && (seam.neighbour != nullptr ? seam.neighbour : seam.raft) == tM) continue;
                const sys::Point2d a = seam.points[0], b = seam.points[1];
                const sys::Point2d t = (b - a).Normalized();
                // The seam has to run along the face in plan, and the leg's far end has to lie
                // within 2 of the seam's line and no more than 1 beyond its ends. The first seam
                // that fits is used.
                if (std::fabs(t.Perpendicular().Dot(planNormal)) < 0.9997) continue;
                if (std::fabs((vp - a).Dot(t.Perpendicular())) > 2) continue;
                const double along = (vp - a).Dot(t);
                if (along < -1 || along > t.Dot(b - a) + 1) continue;
                // Between two rafts the leg goes to the lower top less the top cover: tops at -500
                // and -800 with a cover of 40 give -840.
                if (top && seam.neighbour != nullptr && seam.raft != nullptr &&
                    seam.neighbour->MemberKind() == 1 && seam.raft->MemberKind() == 1)
                    v.point.z = std::min(static_cast<const ZrdRaft*>(seam.neighbour)->TopElevation(),
                                         static_cast<const ZrdRaft*>(seam.raft)->TopElevation()) -
                                context.covers[0];
                // The end keeps the side cover from the junction face.
                const sys::Plane3d P(an, v.point - an * context.covers[1]);
                sys::Point3d x;
                if (Intersect(P, v.point, an, &x)) v.point = x;
                v.endMark = BarHit::kStopped;
                // The corner moves onto the same plane as the leg's far end. Moving only one of
                // the two would tilt the leg away from the face.
                if (Intersect(P, tip->point, an, &x)) tip->point = x;
                break;
            }
        } else if ((layerCode == 23 || layerCode == 24) && tn.z > 0.9997 && aK == 2 &&
                   std::fabs(an.z) < 1e-5) {
            v.endMark = BarHit::kStopped;
        }
        // When the next face continues the current one, with the same normal and the same member
        // or kind, the last point is pushed on instead of adding one, so no bend appears in a
        // straight leg.
        if (!path.empty() && tn.Dot(an) > 0.9997 && (aM == tM || aK == tK)) {
            tip->point = v.point;
            tip->endMark = v.endMark;
            from = *tip;
        } else {
            // The copy is taken before push_back, because tip may point into path and growing the
            // vector can move its elements.
            from = *tip;
            path.push_back(v);
        }
        // Recording the face keeps FindAdjoiningFace from returning it again. Both ends of the bar
        // share this list, so the end traced second also passes over the faces the first one used.
        facesTouched.push_back(A);
        // A stopped leg ends the trace, except for a pit bottom bar rising from one pit face to
        // another that does not look upward: it goes on to the next face.
        if (v.endMark == BarHit::kStopped &&
            !(pitBottom && direction.z > 1e-5 && aK == 2 && tK == 2 && an.z < 1e-5))
            return;
        if (top && std::fabs(an.z) < 0.0001 && aK == 2) {
            path.back().point = v.point;
            path.back().endMark = BarHit::kStopped;
            return;
        }
        // These layers, when cut by a horizontal plane, take one step along a face and no more.
        if ((bottom || layerCode == 12 || layerCode == 13 || layerCode == 18 || layerCode == 19) &&
            cutNormal.z > 0.9997)
            return;
        if (layerCode == 10 || mouth) return;
        // Safe to take the address here because nothing is added to path before the next pass
        // reads it through tip.
        direction = next;
        tip = &path.back();
    }
}

// Finishes the last leg, which runs from prev to tip. Depending on the tip's mark it gets a fixed
// length, or an anchorage length that is bent along the faces it meets, each pass of the loop
// laying one more leg. A need of -1 asks for the full anchorage to be worked out; later passes
// carry the length still left.
void RaftBarRun::ExtendAnchorage(RaftCalcContext& context, bool horizontalCut, const sys::Point3d& inward,
                                 BarHit prev, BarHit* tip, std::vector<BarHit>& path, int need) {
    const int d = gradeDiameter.DiameterInt();
    const bool top = TopLayer(layerCode), bottom = BottomLayer(layerCode), pier = IsPierLayer();
    for (int guard = 0; guard < kLoopGuard; ++guard) {
        if (tip->endMark == BarHit::kFinal) return;
        const sys::SolidFace* face0 =
            (tip->endMark & 4) != 0 ? nullptr : FindAdjoiningFace(*this, context, *tip);
        const sys::Point3d G = (tip->point - prev.point).Normalized();
        if (context.FoundationSolid() == nullptr) return;
        // Bit 4 of the mark leads to the anchorage part and bit 2 without it to a fixed leg. With
        // neither bit, only an unmarked end that meets no face goes on; any other is left as the
        // trace made it.
        if ((tip->endMark & 4) == 0 && (tip->endMark & 2) == 0) {
            if (tip->endMark != 0 || face0 != nullptr) return;
            tip->endMark = BarHit::kStopped;
        }
        const int tK = KindOf(tip->face);
        if ((tip->endMark & 4) == 0) {
            // A fixed leg from prev along the leg's direction.
            int len = 0;
            if (layerCode == 12 && horizontalCut) {
                len = FaceHookLength(&d);
            } else if (const ZrdRaft* raft = RaftOf(tip->face)) {
                len = layerCode == 10 ? raft->SideBarHookLength(d)
                                      : raft->EndLegLength(d, context.covers[0] + context.covers[2]);
            } else if (tK == 4) {
                // A slope edge would take its raft's end leg from a seam that names it; the
                // group's seams lie between rafts and never name a slope edge, so it has no
                // raft here and its leg is the vertical face's hook.
                len = FaceHookLength(&d);
            } else if (tK == 3) {
                len = RaftBarEndShapingPierOf(tip->face)->HorizontalHookLength(gradeDiameter);
            } else if (tK == 2) {
                // On a pit face an end that meets no other face keeps its point.
                if (face0 == nullptr) return;
                const int k0 = KindOf(face0);
                if (k0 != 2 && k0 != 3) {
                    tip->endMark = BarHit::kStopped;
                    continue;
                }
                len = FaceHookLength(&d);
            } else {
                return;
            }
            // Measured from prev and not from the old tip, so the fixed length replaces the traced
            // one instead of adding to it.
            tip->point = prev.point + G * len;
            return;
        }
        const sys::Point3d tn = NormalOf(tip->face);
        // An anchorage that is not level and meets a slope edge's vertical face goes on along
        // that face with a fixed leg (the slope edge has no raft: the vertical face's hook).
        if (tK == 4 && std::fabs(tn.z) < 1e-5 && std::fabs(G.z) > 0.0001) {
            tip->endMark = BarHit::kAlongFace;
            tip->point = tip->point + G * FaceHookLength(&d);
            return;
        }
        if (G.z > 0.9997 && KindOf(prev.face) == 3 && tK == 1) {
            tip->endMark = BarHit::kAlongFace;
            continue;
        }
        // Only faces between the original end and the extended end may stop the bar. With a leg of
        // 600 and a need of 700, startAt is 600 and reach 1300, so a face at 900 counts and one at
        // 400 does not. On later passes startAt stays 0 and the whole leg is searched.
        int startAt = 0;
        if (need == -1) {
            startAt = static_cast<int>(G.Dot(tip->point - prev.point));
            // A bar of a pier is anchored by the pier's own length, else by the project's.
            const ZrdZD* own = RaftBarEndShapingPierOf(start.face);
            need = own != nullptr ? own->AnchorageLength(gradeDiameter) : 0;
            // The project's length is a multiple of the diameter: a factor of 35 and a diameter of
            // 20 give 700.
            if (need < 1) need = AnchorageFactor(start.ConcreteGrade(false), gradeDiameter) * d;
            tip->point = tip->point + G * need;
        }
        double reach = G.Dot(tip->point - prev.point);
        const sys::SolidFace* stopFace = nullptr;
        sys::Point3d stopPoint;
        // g lives outside the loop because the choice of bend direction further down uses its
        // value for the face that ended the search. The search takes the first face that passes in
        // the solid's order.
        double hitDist = 0, g = 0;
        for (const sys::SolidFace& F : context.FoundationSolid()->Faces()) {
            g = G.Dot(F.plane.normal);
            // Passes over the end's own face, faces the leg runs parallel to or enters from
            // outside, and faces that belong to no member.
            if (&F == tip->face || g < 3e-5 || F.tag == 0) continue;
            if (KindOf(&F) == 3 && Plan(F.plane.normal).Dot(Plan(G)) > 0) continue;
            if (std::any_of(path.begin(), path.end(), [&](const BarHit& h) { return h.face == &F; }))
                continue;
            sys::Point3d I;
            if (!Intersect(F.plane, prev.point, tip->point - prev.point, &I) || F.ContainsPoint(I, 0.2) == 0)
                continue;
            if (F.plane.normal.z > 0.9997) {
                // At a top face the bar turns 50 below the surface, so the plane is lowered before
                // the distance is measured.
                const sys::Plane3d lower(F.plane.normal, *F.edges.front().first - sys::Point3d(0, 0, 50));
                if (!Intersect(lower, prev.point, tip->point - prev.point, &I)) continue;
            }
            const double dist = G.Dot(I - prev.point);
            // A pier's hook (or a pit's, for the pit's bottom bars) bends the bar at the first
            // face it meets on its way up and runs the hook on from there.
            int hook = 0;
            if (pier) {
                const ZrdZD* zd = RaftBarEndShapingPierOf(tip->face);
                if (zd == nullptr) zd = RaftBarEndShapingPierOf(prev.face);
                if (zd == nullptr) return;
                hook = zd->HookLength(gradeDiameter);
                // For a leg that does not rise, a face within 10 of prev is the one the leg sets
                // out from, so it is passed over. The hook itself is kept for rising legs.
                if (dist < 10 && G.z < 1e-6) continue;
                if (G.z <= 1e-6) hook = 0;
            } else if (IsPitBottomLayer() && G.z > 0.0001 && tK == 2) {
                hook = static_cast<const ZrdCatch*>(MemberOf(tip->face))->HookLength(gradeDiameter);
            }
            // The hook replaces whatever anchorage is left, and the test against startAt and reach
            // is not made: a face at 900 with a hook of 300 sets reach to 1200, so exactly 300
            // remains after the bend.
            if (hook != 0) {
                reach = dist + hook;
                stopFace = &F;
                stopPoint = I;
                hitDist = dist;
                break;
            }
            if (!(startAt <= dist && dist < reach)) continue;
            // If the face adjoining the hit is parallel to the end's own face and within 2 of the
            // extended tip, the bar may run straight through. Returning here leaves tip at its
            // full straight anchorage.
            if (std::fabs(F.plane.normal.z) < 1e-5 && (top || bottom) && path.empty()) {
                const BarHit q(I, &F);
                const sys::SolidFace* adj = FindAdjoiningFace(*this, context, q);
                if (adj != nullptr && std::fabs(adj->plane.normal.Dot(tn)) > 0.9997 &&
                    std::fabs(adj->plane.SignedDistance(tip->point)) <= 2)
                    return;
            }
            double at = dist;
            if (std::fabs(F.plane.normal.z) < 1e-5 && (top || bottom)) {
                const ZrdBase* tM = MemberOf(tip->face);
                const sys::Point2d planNormal = sys::Point2d(F.plane.normal.x, F.plane.normal.y).Normalized();
                const sys::Point2d ip(I.x, I.y);
                for (const RaftSeam& seam : context.seams) {
                    if (seam.raft != nullptr && seam.raft != tM) continue;
                    const sys::Point2d a = seam.points[0], b = seam.points[1];
                    const sys::Point2d t = (b - a).Normalized();
                    if (std::fabs(t.Perpendicular().Dot(planNormal)) < 0.9997) continue;
                    if (std::fabs((ip - a).Dot(t.Perpendicular())) > 2) continue;
                    const double along = (ip - a).Dot(t);
                    if (along < -1 || along > t.Dot(b - a) + 1) continue;
                    // At a junction the anchorage stops the side cover short of the face.
                    const sys::Plane3d inside(F.plane.normal,
                                              *F.edges.front().first - F.plane.normal * context.covers[1]);
                    sys::Point3d shifted;
                    if (Intersect(inside, prev.point, tip->point - prev.point, &shifted)) {
                        I = shifted;
                        // The bend comes earlier but the total length stays, so the next leg takes
                        // up the difference. With reach 1300 and a face met squarely at 900, a
                        // cover of 40 moves the bend to 860 and leaves 440 instead of 400.
                        at = G.Dot(I - prev.point);
                    }
                    break;
                }
            }
            stopFace = &F;
            stopPoint = I;
            hitDist = at;
            break;
        }
        // Nothing stands in the way, so the tip stays at the straight extension already given to
        // it.
        if (stopFace == nullptr) return;
        tip->point = stopPoint;
        const sys::Point3d fn = stopFace->plane.normal;
        // A leg running down ends on the underside of a slope edge that has no flat bottom.
        if (G.z < -0.997 && fn.z < -1e-4 && KindOf(stopFace) == 4 &&
            static_cast<const ZrdDJ*>(MemberOf(stopFace))->width == 0)
            return;
        if (path.size() == 2 && IsPitBottomLayer()) return;
        if (std::fabs(fn.z) < 1e-5 && layerCode != 2 && layerCode != 3 && KindOf(stopFace) == 1) {
            // A pier bar's remaining anchorage runs straight up the raft's face.
            if (pier) {
                BarHit up(stopPoint + sys::Point3d(0, 0, reach - hitDist), stopFace);
                up.endMark = BarHit::kFinal;
                path.push_back(up);
            }
            return;
        }
        // C points against the new leg, which is laid at stopPoint minus C times the remaining
        // length. Setting C to -tn therefore sends the leg along tn, and setting it to inward
        // sends it away from the bar's other end.
        sys::Point3d C;
        if (g > 0.9997 && !pier) {
            C = -tn;
        } else if (std::fabs(fn.z) > 0.9997) {
            C = inward;
        } else if (layerCode == 10) {
            C = tn;
        } else if (std::fabs(tn.z) <= 0.9997) {
            // Both products are perpendicular to fn, which keeps the new leg in the plane of the
            // face that stopped the bar.
            const sys::Point3d K = Plan(tn);
            C = MouthLayer(layerCode) ? fn.Cross(K).Normalized()
                                      : fn.Cross(K.Cross(inward).Normalized()).Normalized();
        } else {
            // K is inward turned a quarter in plan. With inward (1, 0, 0), K is (0, 1, 0); on a
            // slope with normal (-0.6, 0, 0.8), C becomes (-0.8, 0, -0.6) and the leg climbs the
            // slope along (0.8, 0, 0.6).
            const sys::Point3d K(-Plan(inward).y, Plan(inward).x, 0);
            C = fn.Cross(K).Normalized();
        }
        // The fraction is cut off, so less than one whole unit left over makes no leg and the bar
        // ends at the stop point.
        const int remaining = static_cast<int>(reach - hitDist);
        if (remaining <= 0 || hitDist == 0) return;
        BarHit leg(stopPoint - C * remaining, stopFace);
        leg.endMark = BarHit::kStopped;
        path.push_back(leg);
        if (layerCode == 16 || layerCode == 17) return;
        // With one element in path, tip is still the bar's own end, outside the vector, and can be
        // read. With more, the push above may have moved the element tip pointed to, so the corner
        // is read by index.
        prev = path.size() == 1 ? *tip : path[path.size() - 2];
        tip = &path.back();
        // The new leg already has its full length. As need is now above 0, the next pass adds
        // nothing and only checks whether the leg meets a face: a leg of 400 that meets one at 250
        // bends there and leaves 150.
        need = remaining;
    }
}

// Lengthens a last leg that came out too short, keeping its direction. After a stopped point the
// minimum is the flat hook length, where 0 or less sets no minimum: a leg of 120 against 200 grows
// by 80. Otherwise the minimum is 50. A path of a single point is left alone.
void RaftBarRun::EnforceMinimumLeg(std::vector<BarHit>& path) const {
    if (path.size() < 2) return;
    BarHit& last = path.back();
    const BarHit& prev = path[path.size() - 2];
    const sys::Point3d u = (last.point - prev.point).Normalized();
    const double len = u.Dot(last.point - prev.point);
    const int d = gradeDiameter.DiameterInt();
    if (prev.endMark == BarHit::kStopped) {
        const int L = FlatHookLength(&d);
        if (L > 0 && len < L) last.point = last.point + u * (L - len);
    } else if (len < 50) {
        last.point = last.point + u * (50 - len);
    }
}

// Ends a middle bar in one of three ways: at a junction it is moved to the side cover, on a raft
// with a hook length it gets a leg straight down, and otherwise it stays as it is.
void RaftBarRun::SnapMiddleBarEnd(RaftCalcContext& context, BarHit& endHit, const sys::Point3d& inward,
                                  std::vector<BarHit>& path) {
    BarHit q = endHit;
    // The copy at the height of the face's first corner serves only to look up the adjoining face;
    // the bar's end keeps its own height.
    if (endHit.face != nullptr) q.point.z = endHit.face->edges.front().first->z;
    const sys::SolidFace* A = FindAdjoiningFace(*this, context, q);
    sys::Point3d s;
    sys::Plane3d target;
    if (A != nullptr && context.IsJunctionFace(A)) {
        s = A->plane.normal;
        target = sys::Plane3d(s, *A->edges.front().first - s * context.covers[1]);
    } else if (context.JunctionNormalAt(sys::Point2d(endHit.point.x, endHit.point.y), &s)) {
        // The normal is turned to point away from the bar, so that subtracting the cover shortens
        // it. With inward (1, 0, 0) and a normal of (1, 0, 0), the flip and a cover of 40 move a
        // start from x to x + 40.
        if (s.Dot(inward) > 0) s = -s;
        target = sys::Plane3d(s, endHit.point - s * context.covers[1]);
    } else {
        const ZrdRaft* raft = RaftOf(endHit.face);
        if (raft == nullptr) return;
        const int v = raft->MiddleBarHookLength(gradeDiameter.DiameterInt());
        if (v <= 0) return;
        BarHit hook = endHit;
        hook.point = hook.point - sys::Point3d(0, 0, v);
        path.push_back(hook);
        return;
    }
    sys::Point3d x;
    if (Intersect(target, endHit.point, s, &x)) endHit.SetPoint(x, 0);
}

void RaftBarRun::ShiftPierBarEnd(RaftCalcContext& context, BarHit& endHit, std::vector<BarHit>& path) {
    const bool horizontal = layerCode == 18 || layerCode == 19;
    const ZrdZD* pier = RaftBarEndShapingPierOf(endHit.face);
    // Only the set of bars that lies inside the other is moved: the horizontal codes 18 and 19
    // when the pier puts horizontal bars inside, the other pier layers when it does not.
    if (pier == nullptr || horizontal != pier->HorizontalBarsInside()) return;
    const sys::RebarAltSpacingSpec mesh = pier->ThickerMeshBar();
    const double b = std::max(mesh.Spec().Diameter(), mesh.SecondSpec().Diameter());
    const auto shiftInside = [&](const sys::SolidFace* F) {
        if (F == nullptr) return;
        const sys::Point3d p = endHit.point;
        // The offset b is measured square to the face but the bar moves level, so an inclined face
        // needs a longer move: with normal (0.8, 0, 0.6) and b 16 the end shifts 20 in plan. The
        // legs move with it and keep their shape.
        const sys::Plane3d inside(F->plane.normal, p - F->plane.normal * b);
        sys::Point3d x;
        if (!Intersect(inside, p, Plan(F->plane.normal), &x)) return;
        const sys::Point3d r = x - p;
        endHit.point = endHit.point + r;
        for (BarHit& h : path)
            h.point = h.point + r;
    };
    shiftInside(FindAdjoiningFace(*this, context, endHit));
    if (horizontal) shiftInside(endHit.face);
}

// Extends the bar by its radial anchorage and, where it reaches a level top face, cuts it 50 below
// that face and lays a leg there along outward. Without a pier on either end's face both lengths
// are 0.
void RaftBarRun::AddRadialTopLeg(RaftCalcContext& context, const sys::Point3d& outward,
                                 const sys::Point3d& startPoint, BarHit& endHit, std::vector<BarHit>& path) {
    const ZrdZD* pier = RaftBarEndShapingPierOf(endHit.face);
    if (pier == nullptr) pier = RaftBarEndShapingPierOf(start.face);
    const int a = pier != nullptr ? pier->RadialAnchorageLength(gradeDiameter) : 0;
    int t = pier != nullptr ? pier->RadialTopHookLength(gradeDiameter) : 0;
    const sys::Point3d q = (endHit.point - startPoint).Normalized();
    const double c = q.Dot(endHit.point - startPoint);
    endHit.point = endHit.point + q * static_cast<double>(a);
    const sys::Solid2* solid = context.FoundationSolid();
    if (solid == nullptr) return;
    struct Reach {
        sys::Point3d point;
        const sys::SolidFace* face;
        int distance;
    };
    std::vector<Reach> reached;
    for (const sys::SolidFace& F : solid->Faces()) {
        if (&F == endHit.face || F.plane.normal.z < 0.9997 || q.Dot(F.plane.normal) < 3e-5) continue;
        sys::Point3d r;
        if (!Intersect(F.plane, startPoint, endHit.point - startPoint, &r) || F.ContainsPoint(r, 0.5) == 0) continue;
        const int d = static_cast<int>(q.Dot(r - startPoint));
        // Without a top hook a bar whose anchorage ends below the face needs no leg.
        if (t == 0 && c + a < d) return;
        reached.push_back({r, &F, d});
    }
    if (reached.empty()) return;
    const Reach nearest = *std::min_element(reached.begin(), reached.end(), [](const Reach& x, const Reach& y) {
        return x.distance < y.distance;
    });
    sys::Point3d r = nearest.point;
    int d = nearest.distance;
    const sys::SolidFace& F = *nearest.face;
    const sys::Plane3d lower(F.plane.normal, *F.edges.front().first - sys::Point3d(0, 0, 50));
    sys::Point3d below;
    if (Intersect(lower, startPoint, endHit.point - startPoint, &below)) {
        r = below;
        d = static_cast<int>(q.Dot(r - startPoint));
    }
    // Without a hook length the leg takes the anchorage that did not fit: a bar of 2000 with an
    // anchorage of 800, cut at 2500, leaves 300. The flat hook length can still raise this.
    if (t == 0) t = static_cast<int>(c + a - d);
    int diameter = gradeDiameter.DiameterInt();
    const int L = FlatHookLength(&diameter);
    if (L > 0 && t < L) t = L;
    endHit.point = r;
    // With outward (1, 0, 0) and a face looking straight up, h is (0, 1, 0) and k is (-1, 0, 0),
    // so subtracting k sends the leg along outward.
    const sys::Point3d h = sys::Point3d(-outward.y, outward.x, 0).Normalized();
    const sys::Point3d k = F.plane.normal.Cross(h).Normalized();
    BarHit leg(r - k * static_cast<double>(t), &F);
    leg.endMark = BarHit::kStopped;
    path.push_back(leg);
}

// Chooses the way of shaping by layer code and fills startPath and endPath, which BuildEndBends
// later turns into bends. In the general case the steps build on each other: both ends are traced,
// then anchored, then checked for a minimum leg, and only the finished shapes are shifted.
void RaftBarRun::ShapeEnds(RaftCalcContext& context) {
    // Taken before any end moves, so all later steps share the direction of the bar as it was
    // first laid.
    const sys::Point3d f = (end.point - start.point).Normalized();
    if (layerCode == 11) {
        const ZrdRaft* raft = RaftOf(start.face);
        const int v = raft != nullptr ? raft->UBarHookLength() : 0;
        if (v == 0) return;
        // Both legs use the start face's normal, which makes them parallel, and only x and y are
        // changed, which keeps them level with the bar's ends.
        const sys::Point3d o = NormalOf(start.face) * -static_cast<double>(v);
        startPath.emplace_back(sys::Point3d(start.point.x + o.x, start.point.y + o.y, start.point.z),
                               nullptr);
        endPath.emplace_back(sys::Point3d(end.point.x + o.x, end.point.y + o.y, end.point.z), nullptr);
        return;
    }
    if (layerCode == 14 || layerCode == 15) {
        // The bottom end hooks in under the pier, the upper end is anchored up into the raft.
        const ZrdZD* pier = RaftBarEndShapingPierOf(start.face);
        // Without a pier the hook point stays on the bar's start, and AppendPathBends later drops
        // it as a leg shorter than 10.
        BarHit hook = start;
        if (pier != nullptr)
            hook.point = hook.point - cutNormal * static_cast<double>(pier->RadialBottomHookLength(gradeDiameter));
        startPath.push_back(hook);
        TraceEnd(context, start, &end, cutNormal, cutNormal, endPath);
        AddRadialTopLeg(context, -cutNormal, start.point, end, endPath);
        return;
    }
    if (layerCode == 4 || layerCode == 5) {
        SnapMiddleBarEnd(context, start, f, startPath);
        SnapMiddleBarEnd(context, end, -f, endPath);
        return;
    }
    TraceEnd(context, end, &start, -f, -f, startPath);
    TraceEnd(context, start, &end, f, f, endPath);
    const bool horizontalCut = cutNormal.z == 1;
    // Hands over the last leg, whichever it is: the bar itself when path is empty, the leg from
    // the bar's end when it has one point, or else the leg between its last two points.
    const auto anchor = [&](BarHit& ownEnd, const BarHit& otherEnd, std::vector<BarHit>& path,
                            const sys::Point3d& in) {
        if (path.empty()) {
            ExtendAnchorage(context, horizontalCut, in, otherEnd, &ownEnd, path, -1);
        } else if (path.size() == 1) {
            ExtendAnchorage(context, horizontalCut, in, ownEnd, &path.front(), path, -1);
        } else {
            ExtendAnchorage(context, horizontalCut, in, path[path.size() - 2], &path.back(), path, -1);
        }
    };
    anchor(start, end, startPath, f);
    anchor(end, start, endPath, -f);
    EnforceMinimumLeg(startPath);
    EnforceMinimumLeg(endPath);
    // A top bar from one slope edge to another lies on their vertical faces at the seams: it
    // is moved in by the top cover, its legs with it.
    if (TopLayer(layerCode) && KindOf(start.face) == 4 && KindOf(end.face) == 4) {
        const sys::Point3d o = NormalOf(start.face) * -static_cast<double>(context.covers[0]);
        start.point = start.point + o;
        end.point = end.point + o;
        for (BarHit& h : startPath)
            h.point = h.point + o;
        for (BarHit& h : endPath)
            h.point = h.point + o;
    }
    if (IsPierLayer()) {
        // Drops the faces added by the traces from the shared list, keeping the first one or two
        // entries. Otherwise FindAdjoiningFace would pass over those faces when ShiftPierBarEnd
        // looks for them.
        const std::size_t keep = start.face == end.face ? 1 : 2;
        if (facesTouched.size() > keep) facesTouched.resize(keep);
        ShiftPierBarEnd(context, start, startPath);
        ShiftPierBarEnd(context, end, endPath);
    }
    if ((layerCode == 10 || layerCode == 12 || layerCode == 13) && !startPath.empty() && !endPath.empty()) {
        // Each end moves 25 towards the middle together with its legs, so a bar of 3000 becomes
        // 2950 while the legs keep their length. A bar with a leg at one end only is not
        // shortened.
        const sys::Point3d e = f * 25.0;
        start.point = start.point + e;
        for (BarHit& h : startPath)
            h.point = h.point + e;
        end.point = end.point - e;
        for (BarHit& h : endPath)
            h.point = h.point - e;
    }
}

// Turns the points of a path into bend segments, starting from endPoint. The path is tidied in
// place first, so the caller's vector may come back with fewer points.
void AppendPathBends(const sys::Point3d& frameDirection, bool atStart, RaftBarEnd& bends,
                     std::vector<BarHit>& path, const sys::Point3d& endPoint, const sys::Point3d& reference) {
    if (path.empty()) return;
    sys::Point3d q = endPoint;
    // Removes points that lie on a straight run, which would otherwise make a bend without an
    // angle: from (0, 0, 0), the points (0, 0, 300) and (0, 0, 500) become one leg of 500.
    for (std::size_t k = 1; k < path.size();) {
        const std::size_t c = k - 1;
        if ((path[c].point - q).Normalized().Dot((path[k].point - path[c].point).Normalized()) > 0.9997) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(c));
            continue;
        }
        q = path[c].point;
        ++k;
    }
    q = endPoint;
    // Drops legs shorter than 10. Each point is compared with the last one kept, so several tiny
    // steps in a row cannot add up unnoticed.
    for (std::size_t k = 0; k < path.size();) {
        if ((path[k].point - q).Length() < 10) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            q = path[k].point;
            ++k;
        }
    }
    if (path.empty()) return;
    // The first leg alone decides this for the whole path: level with the bar's end means flat,
    // and the later legs are passed the same value.
    const bool flat = std::fabs(path[0].point.z - endPoint.z) < 1e-5;
    bends.AppendFromPoints(flat, atStart, endPoint, path[0].point, frameDirection, reference);
    for (std::size_t k = 1; k < path.size(); ++k)
        bends.AppendFromPoints(flat, atStart, path[k - 1].point, path[k].point, frameDirection, reference);
    if (bends.SegmentCount() == 1 && bends.segments.front().length < 50) bends.segments.front().length = 50;
}

// Converts the shaped paths into the bends of both ends. The far end gets the reversed direction
// as its reference, while the frame direction is the same for both. Layer 11 skips the path logic
// and gets one quarter-turn leg at each end.
void RaftBarRun::BuildEndBends(const sys::Point3d& d) {
    if (layerCode != 11) {
        AppendPathBends(d, true, startBends, startPath, start.point, d);
        AppendPathBends(d, false, endBends, endPath, end.point, -d);
        return;
    }
    const auto uLeg = [](RaftBarEnd& bends, const std::vector<BarHit>& path, const sys::Point3d& from) {
        if (path.size() != 1) return;
        // The length is held between 50 and 32767 so that it fits the 16-bit field it is narrowed
        // to.
        const int length = std::max(50, static_cast<int>((path.front().point - from).Length()));
        bends.segments.push_back({-1.5707964f, static_cast<std::uint16_t>(std::min(length, 0x7FFF)), 0});
    };
    uLeg(startBends, startPath, start.point);
    uLeg(endBends, endPath, end.point);
}

} // namespace nostrel
