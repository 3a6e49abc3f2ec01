/*
 * Finds where a raft bar's line crosses pier faces and the outlines of other members, and turns
 * those crossings into shorter pieces that reach into each cut obstacle by the anchorage length.
 * Pier crossings are gathered for bottom bars alone, thinned and paired; footprint crossings are
 * added and everything is sorted along the bar. The sorted hits are then read two by two as entry
 * and exit, so keeping them even and in order matters throughout. RaftCalcContext carries the pier
 * face list from one call to the next, and a hit refers back to it by index.
 */
#include "plugins/nostrel/calc/split_bar_segment.h"

#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace nostrel {

namespace {

// For a pier hit, ref is an index into pierFaces; for a footprint hit it holds an address. An
// index past the list gives null.
const ZrdBase* PierOf(const RaftCalcContext& context, const BarHit& hit) {
    return hit.ref < context.pierFaces.size()
               ? reinterpret_cast<const ZrdBase*>(context.pierFaces[hit.ref]->tag)
               : nullptr;
}

// The footprint test comes first because ref means a pier index only when onFootprint is 0.
// Different faces of one pier compare equal, since both carry the same member tag.
bool SamePier(const RaftCalcContext& context, const BarHit& a, const BarHit& b) {
    return a.onFootprint == 0 && b.onFootprint == 0 && PierOf(context, a) == PierOf(context, b);
}

int Anchorage(const BarHit& hit, sys::GradeDiameter gd) {
    return AnchorageFactor(hit.ConcreteGrade(false), gd) * gd.DiameterInt();
}

// Tells whether the pier at the first or last hit has no further face ahead in the given
// direction. Faces already among the hits are passed over. The test is against the face's
// unbounded plane, so a face counts even where its outline lies beside the bar.
bool PierClearAhead(const RaftCalcContext& context, const std::vector<BarHit>& hits,
                    const sys::Point3d& direction, bool atFront) {
    const BarHit& h = atFront ? hits.front() : hits.back();
    const ZrdBase* pier = PierOf(context, h);
    for (std::size_t k = 0; k < context.pierFaces.size(); ++k) {
        const sys::SolidFace* q = context.pierFaces[k];
        if (reinterpret_cast<const ZrdBase*>(q->tag) != pier) continue;
        if (std::any_of(hits.begin(), hits.end(),
                        [&](const BarHit& x) { return x.onFootprint == 0 && x.ref == k; }))
            continue;
        sys::Point3d x;
        if (q->plane.IntersectLine(h.point, direction, &x) && (x - h.point).Dot(direction) >= 0) return false;
    }
    return true;
}

// Handles a bar that begins or ends on a pier face and crosses that pier. The end moves to the
// anchorage length inside the pier's inner face, and the pair of hits goes, as nothing is left to
// cut there. With anchorage 420 and hits at 0 and 800 the start moves to 380. If the pier is
// narrower than the anchorage and has no face farther out, the end stays and the hits remain.
void AnchorSegmentEnds(const RaftCalcContext& context, std::vector<BarHit>& hits, BarSegment& segment,
                       sys::GradeDiameter gd) {
    const sys::Point3d dir = (segment.end.point - segment.start.point).Normalized();
    const int segLen = static_cast<int>(dir.Dot(segment.end.point - segment.start.point));
    if (hits.size() >= 2 && SamePier(context, hits[0], hits[1]) && std::fabs(hits[0].param) <= 1) {
        const int a = Anchorage(hits[0], gd);
        if (!(hits[1].param - hits[0].param < a && PierClearAhead(context, hits, -dir, true))) {
            segment.start = hits[1];
            segment.start.point = hits[1].point - dir * a;
            hits.erase(hits.begin(), hits.begin() + 2);
        }
    }
    // The count is tested again because the start may just have used up two hits.
    if (hits.size() >= 2) {
        const std::size_t n = hits.size();
        if (SamePier(context, hits[n - 2], hits[n - 1]) && std::fabs(hits[n - 1].param - segLen) <= 1) {
            const int a = Anchorage(hits[n - 1], gd);
            if (!(hits[n - 1].param - hits[n - 2].param < a && PierClearAhead(context, hits, dir, false))) {
                segment.end = hits[n - 2];
                segment.end.point = hits[n - 2].point + dir * a;
                hits.resize(n - 2);
            }
        }
    }
}

void SortByParam(std::vector<BarHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const BarHit& a, const BarHit& b) { return a.param < b.param; });
}

} // namespace

// Without a host application or document the factor is 0, so pieces end right at the obstacle's
// faces. A factor of 35 and diameter 12 give 35 × 12 = 420.
int AnchorageFactor(int concreteGrade, sys::GradeDiameter gd) {
    int factor = 0;
    sys::Application* app = Host();
    if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr)
        document->Query(2, &factor, concreteGrade, static_cast<int>(gd.grade), gd.DiameterInt() > 25 ? 1 : 0);
    return factor;
}

// The segment changes only in AnchorSegmentEnds, so a top bar's segment comes back as it was
// given. The ends' params should differ by the distance between their points, because hits are
// measured from the start point but compared with spanLen.
int SplitBarSegment(RaftCalcContext& context, BarSegment& segment, sys::GradeDiameter gd,
                    std::vector<BarSegment>& out, bool topBars) {
    out.clear();
    std::vector<BarHit> hits;
    BarHit& S = segment.start;
    BarHit& T = segment.end;
    const sys::Point3d dir = (T.point - S.point).Normalized();
    const int segLen = static_cast<int>(dir.Dot(T.point - S.point));
    const int spanLen = static_cast<int>(std::fabs(T.param - S.param));
    const sys::Bound2d box =
        sys::Bound2d(sys::Point2d(S.point.x, S.point.y), sys::Point2d(T.point.x, T.point.y))
            .Inflate(100, 100);
    const ZrdBase* startMember = S.Member();

    if (!topBars && context.PierSolid() != nullptr) {
        // The list is filled once and then reused. It holds pointers into the solid's faces, so
        // those must stay in place as long as the list is used. Nearly level faces are left out,
        // since a bar enters a pier through its sides.
        if (context.pierFaces.empty())
            for (const sys::SolidFace& face : context.PierSolid()->Faces()) {
                const auto* member = reinterpret_cast<const ZrdBase*>(face.tag);
                if (std::fabs(face.plane.normal.z) <= 0.9997 && member != nullptr &&
                    member->MemberKind() == 3 && member->CutsRaftBottomBars())
                    context.pierFaces.push_back(&face);
            }
        for (std::size_t i = 0; i < context.pierFaces.size(); ++i) {
            const sys::SolidFace* face = context.pierFaces[i];
            const sys::Bound3d fb = face->BoundingBox();
            const sys::Bound2d planBox =
                sys::Bound2d(sys::Point2d(fb.min.x, fb.min.y), sys::Point2d(fb.max.x, fb.max.y))
                    .Inflate(1, 1);
            // The plan boxes rule out distant faces before the costlier plane and outline tests.
            if (!planBox.Intersects(box)) continue;
            sys::Point3d p;
            if (!face->plane.IntersectLine(S.point, dir, &p) || face->ContainsPoint(p, 2.0) == 0) continue;
            BarHit hit(p, face);
            hit.ref = i;
            hit.endMark = BarHit::kFinal;
            hit.param = dir.Dot(p - S.point);
            hits.push_back(hit);
        }
        // One crossing means the bar has one end within a pier. If the face looks along the bar,
        // the bar leaves the pier there and the piece starts one anchorage before the face;
        // otherwise it ends one anchorage past it. Footprints are not consulted in this case.
        if (hits.size() == 1) {
            const BarHit& h = hits.front();
            const sys::Point3d ext =
                dir * static_cast<double>(AnchorageFactor(S.ConcreteGrade(false), gd) * gd.DiameterInt());
            const sys::Point2d faceNormal =
                sys::Point2d(h.face->plane.normal.x, h.face->plane.normal.y).Normalized();
            BarHit moved = h;
            moved.face = S.face;
            if (faceNormal.Dot(sys::Point2d(dir.x, dir.y)) >= 0) {
                moved.point = h.point - ext;
                out.emplace_back(moved, T);
            } else {
                moved.point = h.point + ext;
                out.emplace_back(S, moved);
            }
            return 1;
        }
        if (hits.size() >= 2) {
            SortByParam(hits);
            // Of three successive hits on one pier the middle one goes, leaving the outermost two:
            // 100, 300, 500 becomes 100, 500. The index stays put after an erase so that the new
            // neighbour is tested too.
            for (std::size_t i = 1; i + 1 < hits.size();) {
                if (SamePier(context, hits[i - 1], hits[i]) && SamePier(context, hits[i], hits[i + 1])) {
                    hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
            // Two crossings of two piers go only when the bar starts on one and ends on the other;
            // two that do not keep the bar's stop in the pier it enters.
            if (hits.size() == 2 && !SamePier(context, hits[0], hits[1]) && std::fabs(hits[0].param) <= 1 &&
                std::fabs(hits[1].param - segLen) <= 1) {
                hits.clear();
            } else if (hits.size() != 2 && std::fabs(hits.back().param - segLen) <= 1 &&
                       !SamePier(context, hits[hits.size() - 2], hits.back())) {
                hits.pop_back();
            }
            if (hits.size() >= 2 && std::fabs(hits[0].param) <= 1 && !SamePier(context, hits[0], hits[1]))
                hits.erase(hits.begin());
            if (hits.size() >= 3) {
                if (!SamePier(context, hits[0], hits[1]) && !SamePier(context, hits[1], hits[2])) {
                    hits.insert(hits.begin() + 2, 2, hits[1]);
                } else if (!SamePier(context, hits[0], hits[1])) {
                    // A lone first hit is doubled into a pair of no width, so that the hits after
                    // it keep their partners: piers A, B, B become A, A, B, B.
                    hits.insert(hits.begin(), hits[0]);
                }
            }
            if (hits.size() >= 3 && !SamePier(context, hits[hits.size() - 2], hits.back()))
                hits.push_back(hits.back());
            // These hits may become ends of pieces, which must refer to the bar's own face. The
            // pier is still known through ref.
            for (BarHit& h : hits)
                h.face = S.face;
        }
    }

    bool footprintHits = false;
    if (context.footprints != nullptr) {
        const sys::Point2d B(S.point.x, S.point.y);
        const sys::Point2d e = sys::Point2d(dir.x, dir.y).Normalized();
        const sys::Point2d f = e.Perpendicular();
        for (MemberFootprint& fp : *context.footprints) {
            bool applies = false;
            if (!fp.HasNoFlags()) {
                applies = topBars ? fp.cutsTopBars != 0 : fp.cutsBottomBars != 0;
            } else {
                // A footprint without flags cuts the bar unless the bar starts in a member of kind
                // 1 whose BeamContinuity holds for this layer.
                applies = !(startMember != nullptr && startMember->MemberKind() == 1 &&
                            static_cast<const ZrdRaft*>(startMember)->BeamContinuity(topBars));
            }
            if (!applies || fp.box.IsEmpty() || !fp.box.Intersects(box)) continue;
            if (S.point.z < fp.bottom || S.point.z > fp.Top()) continue;
            fp.BuildEdges();
            for (const OutlineEdge& edge : fp.edges) {
                if (std::fabs(edge.direction.Dot(e)) > 0.9997) continue;
                const sys::Point2d C = edge.origin + edge.direction * edge.length;
                // Signed distances of the edge's two ends from the bar's line; opposite signs mean
                // a crossing.
                const double a = (edge.origin - B).Dot(f), b = (C - B).Dot(f);
                // An edge starting on the line counts and one ending on it does not, so a corner
                // where one edge ends and the next begins gives a single hit.
                if ((a > 0 && b >= 0) || (a < 0 && b <= 0)) continue;
                // With a = -300 and b = 100, t = -300 / -400 = 0.75 of the way along the edge.
                const double t = a / (a - b);
                const sys::Point2d p2 = edge.origin + (C - edge.origin) * t;
                BarHit hit(sys::Point3d(p2.x, p2.y, S.point.z), S.face);
                hit.ref = reinterpret_cast<std::uint64_t>(&fp);
                hit.onFootprint = 1;
                hit.endMark = BarHit::kFinal;
                hit.param = dir.Dot(hit.point - S.point);
                hits.push_back(hit);
                footprintHits = true;
            }
        }
    }
    if (hits.size() < 2) return 0;
    if (footprintHits) SortByParam(hits);
    // This must precede AnchorSegmentEnds, which could otherwise take the two faces for a pier at
    // the bar's start and shift that end.
    if (hits.size() == 2 && hits[0].param < 5 && hits[1].param > spanLen - 5) return -1;
    if (!topBars) {
        AnchorSegmentEnds(context, hits, segment, gd);
        if (hits.size() < 2) return 0;
    }
    // The pieces' params are measured from the segment's start, so the first piece starts at 0.
    BarHit L = S;
    L.param = 0;
    if (startMember != nullptr && startMember->MemberKind() == 3) {
        L.point = L.point + dir * static_cast<double>(Anchorage(L, gd));
        L.endMark = BarHit::kFinal;
    }
    std::size_t j = 1;
    for (; j < hits.size(); j += 2) {
        BarHit& J = hits[j - 1];
        BarHit& K = hits[j];
        // The obstacle lies wholly behind the start.
        if (K.param < 0 && J.param < 5) continue;
        const int R = Anchorage(J, gd);
        const sys::Point3d m = dir * static_cast<double>(R);
        // A cut needs room for both anchorages and 50 between them: with R = 420 that is 890. An
        // obstacle from 2000 to 3000 ends one piece at 2420 and starts the next at 2580. A
        // narrower one is passed through, except that a footprint in the first or last pair cuts
        // at any width.
        if (K.param - J.param >= 2 * R + 50 || (J.onFootprint != 0 && (j == 1 || j == hits.size() - 1))) {
            if (J.param > 3) {
                J.point = J.point + m;
                if (J.param > 5 && (j > 1 || K.param - J.param > 10)) out.emplace_back(L, J);
            }
            // Only the point moves; param still marks the obstacle's face, which is what the later
            // comparisons need.
            K.point = K.point - m;
            L = K;
        }
    }
    // Index of the exit in the last full pair; with 5 hits it is 3 and the unpaired fifth is
    // ignored.
    const std::size_t last = ((hits.size() / 2) * 2) - 1;
    const BarHit& lastJ = hits[last - 1];
    const BarHit& lastK = hits[last];
    // The rest of the bar is laid only if the last obstacle ends clearly before the bar does. A
    // pair of no width counts when more than 10 lies between the current piece's start and it. If
    // nothing was written, the result 0 leaves the segment itself to be laid.
    if ((lastK.param < spanLen - 5 &&
         (lastK.param - lastJ.param > 10 ||
          (std::fabs(lastJ.param - lastK.param) < 1 && lastK.param - L.param > 10))) ||
        (lastK.param < spanLen - 10 && !out.empty()))
        out.emplace_back(L, T);
    return static_cast<int>(out.size());
}

} // namespace nostrel
