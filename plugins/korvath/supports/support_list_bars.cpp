// The support faces that a bar's 3D line meets at a beam end: columns and walls through
// their own solids, other members through vertical faces raised from their outlines to the
// piece's top; the crossings ordered along the line and pruned to an entry and exit pattern.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/supports/outline_geometry.h"
#include "plugins/korvath/supports/support_list.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace korvath {

namespace {

// Hits nearer than this to the bar's origin, or behind it, are ignored.
constexpr double kNearestFace = 10.0;
// Solids are asked with a line starting this much further along the bar, while along is still
// measured from the bar's own origin.
constexpr double kLineShift = 20.0;

sys::Point2d PlanDirection(const sys::Point3d& d) { return sys::Point2d(d.x, d.y).Normalized(); }

const BeamSupport* SupportOf(const SupportHit& hit) { return hit.part != nullptr ? hit.part->support : nullptr; }

// 0 stands for a hit without a support, so it matches none of the kinds compared below.
int ClassOf(const SupportHit& hit)
{
    const BeamSupport* s = SupportOf(hit);
    return s != nullptr ? s->KindClass() : 0;
}

double Gap(const SupportHit& a, const SupportHit& b) { return std::abs(b.along - a.along); }

void EraseAt(std::vector<SupportHit>& hits, std::size_t i)
{
    hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i));
}

// Vertical faces raised from the piece's outline edges that straddle the bar's plan line.
void AppendFaceCrossings(SupportPart& part, const sys::Line3d& bar, std::vector<SupportHit>& out)
{
    part.BuildEdges();
    const sys::Line2d plan(PlanPoint(bar.origin), PlanDirection(bar.direction));
    for (int i = 0; i < static_cast<int>(part.edges.size()); ++i) {
        const OutlineEdge& edge = part.edges[static_cast<std::size_t>(i)];
        // An end lying on the line counts, so a bar through a corner can give one hit for each of
        // the two edges there. The bar searches prune such near-equal hits later.
        if (!SegmentStraddlesLine(sys::Segment2d(edge.start, edge.end), plan)) continue;
        const sys::Point2d n = edge.direction.Perpendicular();
        // The top only fixes a point on the plane, which has no upper or lower limit. Crossings
        // above or below the piece are therefore kept, and a caller that cares about height has to
        // test it itself.
        const sys::Plane3d face(sys::Point3d(n.x, n.y, 0.0), sys::Point3d(edge.start.x, edge.start.y, part.top));
        sys::Point3d point;
        if (!face.IntersectLine(bar, point)) continue;
        const double along = point.Subtract(bar.origin).Dot(bar.direction);
        if (along >= kNearestFace) out.push_back(SupportHit{&part, point, along, i});
    }
}

// The points where the line meets the member's solid (the whole member, or one wall piece).
std::vector<sys::Point3d> AskSolid(SupportPart& part, const sys::Line3d& line)
{
    std::vector<sys::Point3d> points;
    const BeamSupport* s = part.support;
    if (s == nullptr || s->entity == nullptr) return points;
    // A wall answers for the one piece asked about, other members for their whole solid.
    if (s->KindClass() == kSupportWall) {
        PieceLineQuery query{part.index, line, &points};
        if (!s->entity->GetProperty(kWallPieceCrossing, &query)) points.clear();
    } else {
        SolidLineQuery query{line, &points};
        if (!s->entity->GetProperty(kMemberSolidCrossing, &query)) points.clear();
    }
    // A single point gives no entry and exit, so it counts as no crossing.
    if (points.size() < 2) points.clear();
    return points;
}

// The member's answered points as hits; true when any was kept.
bool AppendSolidHits(SupportPart& part, const std::vector<sys::Point3d>& points, const sys::Line3d& bar,
                     std::vector<SupportHit>& out)
{
    bool any = false;
    const sys::Point2d plan = PlanDirection(bar.direction);
    for (const sys::Point3d& p : points) {
        // Measured on the bar as given, not on the line the solid was asked with, so points on
        // another line must be brought back to the bar's elevations before they come here.
        const double along = p.Subtract(bar.origin).Dot(bar.direction);
        if (along < kNearestFace) continue;
        out.push_back(SupportHit{&part, p, along, part.EdgeIndexAt(p, plan)});
        any = true;
    }
    return any;
}

// A piece that comes back after another piece's hit ends the useful pattern.
void CutAtReturningPiece(std::vector<SupportHit>& h)
{
    // Goes by pairs: where the two hits of a pair belong to one piece and begin more than 2 past
    // the hit before, that pair and everything after it go. Hits at 100, 400, 900 and 1200 become
    // 100 and 400; with the second pair starting at 401 all four stay.
    for (std::size_t i = 3; i < h.size(); i += 2) {
        if (h[i - 1].part == h[i].part && h[i - 1].along > h[i - 2].along + 2) {
            h.resize(i - 1);
            return;
        }
    }
}

// Removes one hit at most: the first one across a gap between two pieces, when neither side has a
// partner within 2. A 100, B 300, B 600 becomes A 100, B 600.
void RemoveLoneGap(std::vector<SupportHit>& h)
{
    for (std::size_t k = 1; k < h.size(); ++k) {
        if (h[k - 1].part == h[k].part) continue;
        if (k + 1 < h.size() && Gap(h[k], h[k + 1]) <= 2) continue;
        if (k > 1 && Gap(h[k - 2], h[k - 1]) <= 2) continue;
        if (Gap(h[k - 1], h[k]) > 2) {
            EraseAt(h, k);
            return;
        }
    }
}

// A third hit in a row on the same piece is cut with all that follows, so A, A, A, B leaves A, A.
void CutLongRuns(std::vector<SupportHit>& h)
{
    std::size_t run = 1;
    for (std::size_t i = 1; i < h.size(); ++i) {
        run = h[i].part == h[i - 1].part ? run + 1 : 1;
        if (run > 2) {
            h.resize(i);
            return;
        }
    }
}

// Leaves faces that are more than 5 apart and merges touching pieces: A 100, A 400, B 404, B 700
// becomes 100 and 700. When only two hits remain and they are too close, one goes, and the callers
// then see fewer than two.
void RemoveCloseHits(std::vector<SupportHit>& h)
{
    while (h.size() > 2 && Gap(h[0], h[1]) <= 5)
        EraseAt(h, 0);
    // Past the first pair, a change of piece is treated like a close pair. The index steps back
    // after a removal so that the new neighbours are compared.
    for (std::size_t i = 1; i < h.size();) {
        if (Gap(h[i - 1], h[i]) <= 5 || (i > 1 && h[i - 1].part != h[i].part)) {
            EraseAt(h, i - 1);
            if (h.size() > 2 && i - 1 < h.size()) EraseAt(h, i - 1);
            i = i > 1 ? i - 1 : 1;
        } else {
            ++i;
        }
    }
}

// Applies only when a head flag is set, and goes by the first hit. Starting in a column that the
// flags accept, it keeps just the leading column hits; starting in a wall, it looks for a stretch
// longer than the wall is thick.
void ApplyHeadRule(std::vector<SupportHit>& h, bool frameColumnHead, bool columnHead)
{
    if (h.size() < 2 || (!frameColumnHead && !columnHead)) return;
    const BeamSupport* first = SupportOf(h[0]);
    if (first == nullptr) return;
    if (ClassOf(h[0]) == kSupportColumn && ((frameColumnHead && first->isFrameColumn) || columnHead)) {
        for (std::size_t m = 0; m < h.size(); ++m) {
            if (ClassOf(h[m]) == kSupportColumn) continue;
            // The column's far face may be sorted just behind another member's face. C 100, B 400,
            // C 403 therefore becomes C 100, C 403, where a plain cut would lose the column's
            // exit.
            if (m + 1 < h.size() && ClassOf(h[m + 1]) == kSupportColumn && Gap(h[m], h[m + 1]) <= 5) {
                EraseAt(h, m);
                h.resize(std::min(h.size(), m + 1));
            } else {
                h.resize(m);
            }
            return;
        }
        return;
    }
    if (ClassOf(h[0]) != kSupportWall || h.size() <= 2) return;
    for (std::size_t n = 0; n < h.size();) {
        if (ClassOf(h[n]) != kSupportWall) {
            ++n;
            continue;
        }
        std::size_t j = n + 1;
        // Looks past one hit of another member at most to find the wall's next face.
        if (j < h.size() && ClassOf(h[j]) != kSupportWall) j = n + 2;
        if (j >= h.size()) return;
        if (ClassOf(h[j]) != kSupportWall) {
            ++n;
            continue;
        }
        // A stretch no longer than the thickness crosses the wall squarely, so the search goes on
        // behind it.
        if (Gap(h[n], h[j]) <= SupportOf(h[n])->wallThickness + 1.0) {
            n = j + 1;
            continue;
        }
        // A long stretch right at the start is kept from the first hit to the last. A later one is
        // cut off with its own entry: for a thickness of 200, wall hits at 100, 300, 900 and 1500
        // leave 100 and 300.
        if (j == 1) {
            while (h.size() > 2)
                EraseAt(h, 1);
        } else {
            h.resize(j);
        }
        if (n > 0) EraseAt(h, n);
        return;
    }
}

// Settles hits within 2 of each other by asking which of the two pieces is met again further on.
// If only one is, the bar passes from one piece to the other, and both inner hits go: A 100, A
// 400, B 401, B 700 becomes 100 and 700. At the very start the hit of the piece that goes on is
// kept, as the entry.
void ResolveCoincidentHits(std::vector<SupportHit>& h)
{
    for (std::size_t i = 1; i < h.size();) {
        if (Gap(h[i - 1], h[i]) > 2) {
            ++i;
            continue;
        }
        const SupportHit a = h[i - 1];
        const SupportHit b = h[i];
        const int laterA = FindHitOfPart(h, static_cast<int>(i) + 1, a.part);
        const int laterB = FindHitOfPart(h, static_cast<int>(i) + 1, b.part);
        const bool aFirst = i - 1 == 0;
        bool keptOne = false;
        if (laterB >= 0 && laterA < 0) {
            EraseAt(h, aFirst ? i - 1 : i);
            if (!aFirst) EraseAt(h, i - 1);
            keptOne = aFirst;
        } else if (laterA >= 0 && laterB < 0) {
            EraseAt(h, i);
            if (!aFirst) EraseAt(h, i - 1);
            keptOne = aFirst;
        } else {
            // Both pieces go on, so they overlap, and one far hit has to go as well. Of A 100, B
            // 101, A 400, B 600 the nearer one at 400 goes, leaving the longer reach; far hits
            // within 2 are decided by kind class, and the lower class value stays.
            if (laterA >= 0 && laterB >= 0) {
                const SupportHit& la = h[static_cast<std::size_t>(laterA)];
                const SupportHit& lb = h[static_cast<std::size_t>(laterB)];
                int drop = laterA;
                if (Gap(la, lb) <= 2) {
                    drop = ClassOf(lb) > ClassOf(la) ? laterB : laterA;
                } else {
                    drop = std::min(laterA, laterB);
                }
                EraseAt(h, static_cast<std::size_t>(drop));
            }
            EraseAt(h, ClassOf(a) < ClassOf(b) ? i : i - 1);
            keptOne = true;
        }
        // The index of the hit after the settled spot, which depends on whether one was kept
        // there. Further hits within 5 of the spot are dropped while more than two remain.
        const std::size_t next = keptOne ? i : i - 1;
        while (h.size() > 2 && next < h.size() && std::abs(h[next].along - a.along) <= 5)
            EraseAt(h, next);
        i = std::max<std::size_t>(1, i - 1);
    }
}

// Drops both hits of a pair within 2, but with three hits or fewer only the second: 100, 400, 401,
// 700 leaves 100 and 700, while 100, 400, 401 leaves 100 and 400.
void RemoveCoincidentPairs(std::vector<SupportHit>& h)
{
    for (std::size_t j = 1; j < h.size();) {
        if (Gap(h[j - 1], h[j]) <= 2) {
            EraseAt(h, j);
            if (h.size() >= 3) EraseAt(h, j - 1);
            j = j > 1 ? j - 1 : 1;
        } else {
            ++j;
        }
    }
}

} // namespace

// Rebuilds hits from parts: picks the pieces that matter at the bar's height, collects their
// crossings, checks that the first face lies where expected and prunes to entry and exit. The
// checks and the pruning rely on the sort before them. Without parts the old hits stay.
bool SupportList::FindBarSupports(const sys::Line3d& bar, int* out, bool anyHeight, bool frameColumnHead,
                                  bool columnHead, int type, int expected)
{
    if (parts.empty()) return false;
    hits.clear();
    const double z0 = bar.origin.z;
    const sys::Line3d shifted(bar.origin.Add(bar.direction.Multiply(kLineShift)), bar.direction);
    const sys::Point2d plan = PlanDirection(bar.direction);
    // The columns and walls already asked: a handful, so a list.
    std::vector<const BeamSupport*> asked;
    for (SupportPart* part : parts) {
        const BeamSupport* s = part->support;
        if (s == nullptr) continue;
        const int kindClass = s->KindClass();
        // Foundation supports take part for types 2 and 3 whatever the bar's height.
        const bool midHeight = s->isFoundationSupport && !anyHeight && (type == 2 || type == 3);
        const bool takesPart = anyHeight || midHeight || (part->bottom <= z0 && z0 <= part->top) ||
                               kindClass == kSupportBeam || s->IsKind5Or7() || std::abs(bar.direction.z) >= 0.0001;
        if (!takesPart) continue;
        if (kindClass == kSupportColumn || kindClass == kSupportWall) {
            if (std::find(asked.begin(), asked.end(), s) != asked.end()) continue;
            sys::Line3d line = shifted;
            if (!s->sameFloor) {
                // A member of another floor is asked in that floor's elevations, and its points
                // are lifted back below: with z0 3100 and an offset of 3000 the line runs at 100.
                line.origin.z = z0 - elevationOffset;
                if (kindClass != kSupportWall && midHeight) {
                    const long long top = part->top;
                    // The middle of the piece, less the support's own offset: top 1000, bottom 400
                    // and offset 100 give 1000 - 300 - 100 = 600.
                    line.origin.z = static_cast<double>(top - std::llabs(part->bottom - top) / 2 - s->elevationOffset);
                }
            }
            std::vector<sys::Point3d> points = AskSolid(*part, line);
            for (sys::Point3d& p : points) {
                if (midHeight) {
                    p.z = z0;
                } else if (!s->sameFloor) {
                    p.z += elevationOffset;
                }
            }
            // A support counts as asked only once a hit was kept, so another of its pieces can
            // still answer after one that gave nothing.
            if (AppendSolidHits(*part, points, bar, hits)) asked.push_back(s);
            continue;
        }
        // The raised faces have no height limits, so a nearly level bar passing over or under the
        // beam has to be turned away here.
        if (kindClass == kSupportBeam && std::abs(bar.direction.z) < 0.003 && (z0 > part->top || z0 < part->bottom)) {
            continue;
        }
        AppendFaceCrossings(*part, bar, hits);
    }
    SortHitsByAlong(hits);

    if (hits.size() >= 2) {
        const SupportHit& first = hits.front();
        const BeamSupport* s = SupportOf(first);
        // Applies to straight, upright supports of the same floor. With expected 500, a first face
        // at 505 passes and one at 560 fails if it stands nearly square to the bar; a skew face is
        // allowed up to just under 620.
        if (s != nullptr && s->sameFloor && !s->isRound && !s->isInclined && first.edge >= 0 &&
            first.edge < static_cast<int>(first.part->edges.size()) && first.along > expected + 10.0) {
            const bool fromBelow = !onSameFloor && first.point.z < elevationOffset;
            if (!fromBelow) {
                const sys::Point2d faceDirection = first.part->edges[static_cast<std::size_t>(first.edge)].direction;
                if (std::abs(plan.Dot(faceDirection)) <= 0.15 || first.along >= expected + 120.0) return false;
            }
        }
    }
    // Taken before the pruning, so out is the distance between the first two raw hits and can be
    // set even when the result is false.
    if (out != nullptr && hits.size() >= 2) *out = sys::TruncToInt(Gap(hits[0], hits[1]));

    CutAtReturningPiece(hits);
    RemoveLoneGap(hits);
    CutLongRuns(hits);
    ApplyHeadRule(hits, frameColumnHead, columnHead);
    ResolveCoincidentHits(hits);
    RemoveCloseHits(hits);
    return hits.size() >= 2;
}

bool FilterBarHits(int expected, std::vector<SupportHit>& hits)
{
    // A round support may begin beyond the expected reach. When this test fails the hits are left
    // as they came, unpruned.
    if (hits.size() >= 2 && hits[0].along > expected + 10.0) {
        const BeamSupport* s = SupportOf(hits[0]);
        if (s == nullptr || !s->isRound) return false;
    }
    CutAtReturningPiece(hits);
    RemoveLoneGap(hits);
    CutLongRuns(hits);
    RemoveCoincidentPairs(hits);
    RemoveCloseHits(hits);
    return hits.size() >= 2;
}

// The variant without height tests and head rules. Same-floor and other-floor hits are gathered
// separately, and columns and walls of other floors are asked only when the bar rises.
bool SupportList::FindBarSupportsSimple(const sys::Line3d& bar, int expected)
{
    if (parts.empty()) return false;
    hits.clear();
    std::vector<SupportHit> otherFloor;
    const double z0 = bar.origin.z;
    const sys::Line3d shifted(bar.origin.Add(bar.direction.Multiply(kLineShift)), bar.direction);
    // The columns and walls already asked: a handful, so a list.
    std::vector<const BeamSupport*> asked;
    for (SupportPart* part : parts) {
        const BeamSupport* s = part->support;
        if (s == nullptr) continue;
        std::vector<SupportHit>& into = s->sameFloor ? hits : otherFloor;
        const int kindClass = s->KindClass();
        if (kindClass != kSupportColumn && kindClass != kSupportWall) {
            AppendFaceCrossings(*part, bar, into);
            continue;
        }
        if (std::find(asked.begin(), asked.end(), s) != asked.end()) continue;
        std::vector<sys::Point3d> points;
        if (s->sameFloor) {
            points = AskSolid(*part, shifted);
        } else if (bar.direction.z > 0.00001) {
            sys::Line3d line = bar;
            line.origin.z = z0 - elevationOffset;
            points = AskSolid(*part, line);
            for (sys::Point3d& p : points)
                p.z += elevationOffset;
        }
        if (AppendSolidHits(*part, points, bar, into)) asked.push_back(s);
    }
    // A lone hit from other floors is no entry and exit, so it is left out.
    if (otherFloor.size() > 1) hits.insert(hits.end(), otherFloor.begin(), otherFloor.end());
    SortHitsByAlong(hits);
    FilterBarHits(expected, hits);
    return hits.size() >= 2;
}

// Uses the raised outline faces for every piece, columns and walls included, and does no pruning.
// When it turns back before collecting, the previous hits stay in place.
bool SupportList::FaceCrossings(const sys::Line3d& bar, int type, int kindArg, int* out)
{
    if (parts.empty()) return false;
    if (type == 2 &&
        !(kindArg == 2 && parts.front()->support != nullptr && parts.front()->support->KindClass() == kSupportBeam)) {
        return false;
    }
    hits.clear();
    for (SupportPart* part : parts)
        AppendFaceCrossings(*part, bar, hits);
    if (hits.size() <= 1) return false;
    SortHitsByAlong(hits);
    if (type == 1) {
        // Two level hits at or under the first piece's bottom mean that the bar passes beneath it.
        if (std::abs(hits[0].point.z - hits[1].point.z) <= 5 && hits[0].point.z <= hits[0].part->bottom) return false;
        // How far the bar's origin lies from the piece's top: 50 for a top at 3000 and an origin
        // at 2950.
        if (out != nullptr) *out = sys::TruncToInt(std::abs(hits[0].part->top - bar.origin.z));
    }
    return true;
}

// Appends the nearest and the farthest section point over all steel columns together, with z 0, so
// gaps between columns do not show. Earlier contents of out are kept, and nothing is added when no
// section is met.
void SupportList::SteelSectionPoints(const sys::Line3d& bar, std::vector<sys::Point3d>* out) const
{
    if (out == nullptr) return;
    const sys::Point2d origin2 = PlanPoint(bar.origin);
    const sys::Point2d plan = PlanDirection(bar.direction);
    std::vector<SupportHit> found;
    for (const SupportPart* part : parts) {
        const BeamSupport* s = part->support;
        if (s == nullptr || s->kind != kSupportColumn || !s->hasSteelSection || s->entity == nullptr) continue;
        SteelSectionQuery query;
        query.line = sys::Segment2d(origin2, plan);
        query.elevation = static_cast<std::int32_t>(bar.origin.z);
        if (!s->entity->GetProperty(kColumnSteelSection, &query)) continue;
        // A section cut over less than 5 is only grazed.
        if (query.points[1].Subtract(query.points[0]).Length() < 5) continue;
        for (const sys::Point2d& p : query.points) {
            found.push_back(SupportHit{nullptr, sys::Point3d(p.x, p.y, 0.0), p.Subtract(origin2).Dot(plan), -1});
        }
    }
    if (found.size() < 2) return;
    SortHitsByAlong(found);
    out->push_back(found.front().point);
    out->push_back(found.back().point);
}

int SupportList::WidthAcross() const
{
    if (parts.empty()) return 0;
    const sys::Line2d line(origin, direction);
    std::vector<double> distances;
    for (SupportPart* part : parts) {
        part->BuildEdges();
        for (const OutlineEdge& edge : part->edges) {
            const sys::Segment2d segment(edge.start, edge.end);
            if (!SegmentStraddlesLine(segment, line)) continue;
            sys::Point2d p;
            if (line.IntersectSegment(segment, &p) == 0) continue;
            const double d = p.Subtract(origin).Dot(direction);
            // Faces within 5 of a known distance count once, so a corner or the joint of two
            // pieces does not pass for a width. Distances 0, 3, 400 and 700 are kept as 0, 400 and
            // 700, giving 400.
            if (std::none_of(distances.begin(), distances.end(), [d](double x) { return std::abs(x - d) <= 5; })) {
                distances.push_back(d);
            }
        }
    }
    if (distances.size() < 2) return 0;
    std::sort(distances.begin(), distances.end());
    return sys::TruncToInt(std::abs(distances[0] - distances[1]));
}

// Uses up points: once there are hits to measure from, the first point is measured along the bar
// and the list is cleared. With no points, out gets the rounded distance between the first two
// hits, 300 for 299.6, yet the result is false.
bool SupportList::LengthToPoint(const sys::Line3d& bar, std::vector<sys::Point3d>& points, int* out) const
{
    if (out == nullptr) return false;
    if (points.empty()) {
        *out = hits.size() >= 2 ? sys::TruncToInt(Gap(hits[0], hits[1]) + 0.5) : 0;
        return false;
    }
    // out is left untouched here, so the result has to be checked before reading it.
    if (hits.empty()) {
        points.clear();
        return false;
    }
    sys::Point3d q = points.front();
    const SupportHit& first = hits.front();
    if (std::abs(bar.direction.z) < 0.00001) {
        q.z = first.point.z;
    } else {
        const sys::Point2d n = PlanDirection(bar.direction).Negated();
        // Brings the point onto a sloping bar: the upright plane through it, square to the bar in
        // plan, meets the bar at the same plan position.
        const sys::Plane3d plane(sys::Point3d(n.x, n.y, 0.0), q);
        sys::Point3d at;
        if (plane.IntersectLine(bar, at)) {
            q = at;
        } else {
            q.z = first.point.z;
        }
    }
    *out = sys::TruncToInt(std::abs(q.Subtract(first.point).Dot(bar.direction)));
    points.clear();
    return true;
}

// Shifts the face of the second hit along its normal and takes the point where the line through
// both hits meets it. Without a known edge the normal points back along the line: hits at 0 and
// 400 with offset 30 give 370. With fewer than two hits out is not written.
void SupportList::PointBeyondFace(int offset, sys::Point3d* out) const
{
    if (out == nullptr || hits.size() < 2) return;
    const SupportHit& a = hits[0];
    const SupportHit& b = hits[1];
    const sys::Line3d r = sys::Line3d::Through(a.point, b.point);
    const sys::Point2d rPlan = PlanDirection(r.direction);
    SupportPart* s = b.part;
    sys::Point2d facePoint = PlanPoint(b.point);
    sys::Point2d normal = rPlan.Negated();
    if (b.edge != -1 && s != nullptr && b.edge >= 0 && b.edge < s->vertexCount) {
        s->BuildEdges();
        facePoint = s->EdgeStartVertex(b.edge);
        normal = s->edges[static_cast<std::size_t>(b.edge)].direction.Perpendicular();
    }
    // A line more than 60 degrees off the normal would slide far along the face for a small shift,
    // so a fixed step of 25 replaces the offset.
    const double step = std::abs(rPlan.Dot(normal)) < 0.5 ? 25 : offset;
    const sys::Point2d p = facePoint.Add(normal.Multiply(step));
    const double top = s != nullptr ? s->top : b.point.z;
    const sys::Plane3d plane(sys::Point3d(normal.x, normal.y, 0.0), sys::Point3d(p.x, p.y, top));
    sys::Point3d at;
    // A point less than 5 past the first hit, or none at all, falls back to the second hit itself.
    if (!plane.IntersectLine(r, at) || at.Subtract(a.point).Dot(r.direction) < 5) {
        *out = b.point;
        return;
    }
    *out = at;
}

// Adds the place where a rising bar reaches the level depth below the first piece's top, 2960 for
// a top of 3000 and a depth of 40. It needs the hits of an earlier search and works only when
// every supported piece is on the same floor. On false the hits are unchanged.
bool SupportList::AddLevelCrossing(const sys::Line3d& bar, int depth)
{
    if (bar.direction.z < 0.0003) return false;
    for (const SupportPart* part : parts) {
        if (part->support == nullptr || !part->support->sameFloor) return false;
    }
    if (hits.empty() || hits.front().part == nullptr || hits.front().part->vertices.empty()) return false;
    const SupportHit first = hits.front();
    SupportPart* piece = first.part;
    const sys::Point2d corner = piece->vertices.front();
    const sys::Plane3d level(sys::Point3d::ZAxis,
                             sys::Point3d(corner.x, corner.y, static_cast<double>(piece->top) - depth));
    sys::Point3d s;
    if (!level.IntersectLine(bar, s)) return false;
    const double along = s.Subtract(bar.origin).Dot(bar.direction);
    // Only the first face is kept. The level crossing follows it, whatever its along, or takes its
    // place when the two lie within 10, so success can leave a single hit.
    hits.resize(1);
    const SupportHit crossing{piece, s, along, -1};
    if (std::abs(along - first.along) > 10) {
        hits.push_back(crossing);
    } else {
        hits[0] = crossing;
    }
    return true;
}

} // namespace korvath
