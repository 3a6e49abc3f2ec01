/*
 * Picks the member that a pier hangs under and joins the pier's concrete from one sloped piece per
 * member above it. The index from FindPierHost goes to BuildPierSolid, which sets the levels and
 * hip directions, moves the faces in when bars are to be laid, and has PieceUnder build the host's
 * piece before those of the others. The hips have to be set before the covers are applied, since
 * the corners slide along them. The pieces share record.insideHost, which is cleared here but not
 * set.
 */
#include "plugins/nostrel/calc/pier_solid.h"

#include <cmath>
#include <cstdint>

#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace nostrel {

namespace {

constexpr double kLeastHostOverlap = 100.0; // mm²
constexpr double kLeastPieceOverlap = 50.0;
constexpr int kSameLevel = 5;

std::vector<sys::Point2d> Ring(const ZrdZD::Corners& corners) {
    return {corners.begin(), corners.end()};
}

double OverlapArea(const std::vector<sys::Point2d>& a, const std::vector<sys::Point2d>& b) {
    double area = 0;
    return IntersectionArea(a, b, &area) ? area : 0;
}

bool ClipsOverlap(const ZrdBase* member) {
    return member != nullptr && member->MemberKind() == 1 && (member->flags & ZrdRaft::kClipOverlap) != 0;
}

// Operation 0 joins b to a, 1 keeps what both share and 2 takes b away from a. The result is built
// apart because a is also an input.
void Combine(sys::Solid2& a, const sys::Solid2& b, int operation) {
    sys::Solid2 result;
    sys::CombineSolids(a, b, operation, result);
    a = std::move(result);
}

struct PierFrustum {
    ZrdZD::Corners bottom;
    ZrdZD::Corners top;
    double low = 0;
    // Unit vectors from each bottom corner to the top corner of the same index; they stay valid
    // after the faces move in, as each face moves parallel to itself.
    sys::Point3d hip[4];
};

sys::Solid2 PieceUnder(const ZrdZD& pier, const PierFrustum& f, FoundationModelMember& record,
                       const FoundationModelMember& m, int index, bool first, const CutSolidMap& cuts,
                       sys::Solid2* second, const FoundationModelSettings& settings) {
    // For laying bars the piece stops at the member's bar zone, a bottom cover above its bottom.
    const double a = m.bottom + (settings.forRebar ? settings.covers[2] : 0);
    ZrdZD::Corners t = f.top;
    // f.top already lies at the host's bottom, so only the host's piece without bars can use it as
    // it stands. Other levels need the corners found anew along the hips.
    if (!first || settings.forRebar) {
        for (int i = 0; i < 4; ++i) {
            // Within about 0.4 degrees of upright the corner stays in plan; a level hip would
            // divide by zero below.
            if (f.hip[i].z > 0.99997 || std::fabs(f.hip[i].z) < 1e-12) {
                t[i] = f.bottom[i];
                continue;
            }
            // s is measured along the hip: from low -1000 to a -400 with hip (0.6, 0, 0.8) it is
            // 600 / 0.8 = 750, which shifts x by 450.
            const double s = (a - f.low) / f.hip[i].z;
            t[i] = {f.bottom[i].x + f.hip[i].x * s, f.bottom[i].y + f.hip[i].y * s};
        }
    }
    // Once one corner falls outside, the flag stays cleared for the pieces built after this one,
    // so those are clipped to their own members too.
    for (const sys::Point2d& p : t)
        if (!InsideOrOnBoundary(p, m.outline)) record.insideHost = false;
    const double c = std::fabs(f.low - a);
    const auto tag = reinterpret_cast<std::intptr_t>(&pier);
    sys::Solid2 piece;
    piece.BuildPrism(f.bottom.data(), t.data(), 4, f.low, c, tag);
    if (second != nullptr) *second = piece;
    if (!record.insideHost && m.outline.size() >= 3) {
        sys::Solid2 clip;
        // The clip overshoots the piece by 500 at both ends, so only its side faces cut: low -1000
        // and c 600 give a clip from -1500 to 100.
        clip.BuildPrism(m.outline.data(), m.outline.data(), static_cast<int>(m.outline.size()), f.low - 500,
                        c + 1000, tag);
        Combine(piece, clip, 1);
        if (second != nullptr) Combine(*second, clip, 1);
    }
    if (auto found = cuts.find(index); found != cuts.end()) {
        for (const sys::Solid2* cut : found->second) {
            if (cut == nullptr) continue;
            Combine(piece, *cut, 2);
            if (second != nullptr) Combine(*second, *cut, 2);
        }
    }
    return piece;
}

// Each sloped face moves in by the side cover, its corners sliding along the neighbouring
// edges; then the bottom rises by the pier's own cover, the corners sliding down the hips.
// A line parallel to a plane leaves its corner where it was.
void MoveInByCovers(const ZrdZD& pier, PierFrustum& f, double top, int sideCover) {
    ZrdZD::Corners& q = f.bottom;
    ZrdZD::Corners& r = f.top;
    const double b = f.low;
    const auto at = [](const sys::Point2d& p, double z) { return sys::Point3d(p.x, p.y, z); };
    const auto slide = [](const sys::Plane3d& plane, const sys::Point3d& from, const sys::Point3d& through,
                          sys::Point2d& corner) {
        sys::Point3d hit;
        if (plane.IntersectLine(from, through - from, &hit)) corner = {hit.x, hit.y};
    };
    // A corner slides only along the line of a neighbouring edge, so faces still to come keep
    // their planes although their corners have moved. An upright 1000 by 1000 pier with a side
    // cover of 40 ends as 920 by 920.
    for (int j = 0; j < 4; ++j) {
        const int k = (j + 3) % 4;
        const int kk = (k + 3) % 4;
        const int n = (j + 1) % 4;
        const sys::Point3d a = at(q[k], b);
        const sys::Point3d bj = at(q[j], b);
        const sys::Point3d c = at(r[j], top);
        // Points into the pier when the corners run counterclockwise in plan.
        const sys::Point3d normal = (a - bj).Normalized().Cross((c - a).Normalized()).Normalized();
        const sys::Plane3d plane(normal, a + normal * sideCover);
        const sys::Point3d rk = at(r[k], top);
        slide(plane, at(q[kk], b), a, q[k]);
        slide(plane, at(q[n], b), bj, q[j]);
        slide(plane, at(r[kk], top), rk, r[k]);
        slide(plane, at(r[n], top), c, r[j]);
    }
    // The bottom follows the sides because its corners are found from the top corners, which must
    // already be moved in.
    f.low = b + ResolveCover(pier.bottomCover);
    const sys::Plane3d floor(sys::Point3d(0, 0, 1), sys::Point3d(0, 0, f.low));
    for (int k = 0; k < 4; ++k)
        slide(floor, at(r[k], top), at(r[k], top) + f.hip[k], q[k]);
}

} // namespace

int FindPierHost(const ZrdZD& pier, const FoundationModelMember& record,
                 const std::vector<FoundationModelMember>& members) {
    ZrdZD::Corners q;
    for (int i = 0; i < 4 && i < static_cast<int>(record.outline.size()); ++i)
        q[i] = record.outline[i];
    ZrdZD::Corners widened;
    pier.WidenBySlopes(q, &widened);
    const std::vector<sys::Point2d> p = Ring(widened);
    double signedArea = 0;
    for (int i = 0; i < 4; ++i)
        signedArea += p[i].Cross(p[(i + 1) % 4]);
    const double pierArea = std::trunc(std::fabs(signedArea) / 2);
    int best = -1;
    double bestArea = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const FoundationModelMember& c = members[i];
        // The record is told from the others by address, so it must be passed as the entry of
        // members itself to be left out.
        if (&c == &record || !c.box.Intersects(record.box)) continue;
        const double area = OverlapArea(p, c.outline);
        if (!(area > kLeastHostOverlap)) continue;
        bool take = false;
        if (best < 0) {
            take = true;
        } else {
            const FoundationModelMember& b = members[static_cast<std::size_t>(best)];
            const bool coversPier = std::fabs(bestArea - area) < kLeastHostOverlap &&
                                    std::fabs(bestArea - pierArea) < kLeastHostOverlap;
            if (std::abs(b.top - c.top) < kSameLevel && std::abs(b.bottom - c.bottom) < kSameLevel) {
                take = area > bestArea;
            } else if (ClipsOverlap(c.member) && coversPier && c.bottom > b.bottom) {
                take = true;
            } else if ((c.top > b.top && c.bottom == b.bottom) || c.bottom < b.bottom) {
                // Mirrors the case above so that list order does not matter: of a clipping raft
                // with bottom -500 and a non-clipping one with bottom -800, both covering the
                // pier, the clipping one wins whichever comes first.
                take = !(ClipsOverlap(b.member) && coversPier);
            }
        }
        if (take) {
            best = static_cast<int>(i);
            bestArea = std::trunc(area);
        }
    }
    return best;
}

// second is written only when there is a host. An index outside the list counts as no host, and
// the result is never null; the caller owns it.
std::unique_ptr<sys::Solid2> BuildPierSolid(const ZrdZD& pier, FoundationModelMember& record,
                                            const std::vector<FoundationModelMember>& members, int host,
                                            const CutSolidMap& cuts, int floorElevation, sys::Solid2* second,
                                            const FoundationModelSettings& settings) {
    PierFrustum f;
    for (int i = 0; i < 4 && i < static_cast<int>(record.outline.size()); ++i)
        f.bottom[i] = record.outline[i];
    pier.WidenBySlopes(f.bottom, &f.top);
    const bool hosted = host >= 0 && host < static_cast<int>(members.size());
    const double top = hosted ? members[static_cast<std::size_t>(host)].bottom : floorElevation;
    f.low = top - pier.depth;
    for (int i = 0; i < 4; ++i) {
        f.hip[i] =
            sys::Point3d(f.top[i].x - f.bottom[i].x, f.top[i].y - f.bottom[i].y, top - f.low).Normalized();
    }
    if (settings.forRebar) MoveInByCovers(pier, f, top, settings.covers[1]);
    auto solid = std::make_unique<sys::Solid2>();
    const auto tag = reinterpret_cast<std::intptr_t>(&pier);
    if (!hosted) {
        // The pier's own cover shortens it from below; its top stays at the floor.
        solid->BuildPrism(f.bottom.data(), f.top.data(), 4, f.low, top - f.low, tag);
        return solid;
    }
    *solid = PieceUnder(pier, f, record, members[static_cast<std::size_t>(host)], host, true, cuts, second,
                        settings);
    sys::Bound2d topBox;
    for (const sys::Point2d& p : f.top)
        topBox.Extend(p);
    const std::vector<sys::Point2d> ring = Ring(f.top);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const FoundationModelMember& m = members[i];
        // Pieces only reach upwards, so a member whose bottom lies below the frustum's gets none.
        if (static_cast<int>(i) == host || &m == &record || m.bottom < f.low || !m.box.Intersects(topBox))
            continue;
        if (OverlapArea(ring, m.outline) < kLeastPieceOverlap) continue;
        // For laying bars the parts under the other members also go to the second solid.
        sys::Solid2 other;
        const sys::Solid2 piece = PieceUnder(pier, f, record, m, static_cast<int>(i), false, cuts,
                                             settings.forRebar && second != nullptr ? &other : nullptr, settings);
        Combine(*solid, piece, 0);
        // If the cuts left the host's piece without faces, the other piece becomes the second
        // solid outright.
        if (settings.forRebar && second != nullptr && !other.Faces().empty()) {
            if (second->Faces().empty())
                *second = std::move(other);
            else
                Combine(*second, other, 0);
        }
    }
    return solid;
}

} // namespace nostrel
