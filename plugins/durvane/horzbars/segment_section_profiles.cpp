/*
 * Builds vertical section outlines of a wall segment, finds where horizontal levels cross them,
 * and derives foundation zones and bar levels where the section's bottom is stepped. A section
 * plane flattens the outlines to distance along the segment and elevation, so that crossings are
 * found in two dimensions and then mapped back to space. Limits on squared distances read as
 * squares: 100 stands for 10, and 10 for about 3.2. Output lists are appended to, not cleared.
 */
#include "plugins/durvane/horzbars/segment_section_profiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/horzbars/foundation_outline_cache.h"
#include "plugins/durvane/horzbars/row_levels.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/bar_records.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace durvane {

namespace {

// Elevation is ignored, so two points straight above each other are at distance 0, which is how
// vertical steps are recognised below.
double PlanDistanceSquared(const sys::Point3d& a, const sys::Point3d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

bool InsideAny(const sys::Point2d& p, const std::vector<std::vector<sys::Point2d>>& outlines) {
    for (const std::vector<sys::Point2d>& outline : outlines)
        if (outline.size() >= 3 && LocatePointInPointPolygon(p, outline) != 0) return true;
    return false;
}

// Both points must lie in one and the same outline; points in two separate outlines do not count,
// as a gap may lie between them.
bool InsideSame(const sys::Point2d& p, const sys::Point2d& q,
                const std::vector<std::vector<sys::Point2d>>& outlines) {
    for (const std::vector<sys::Point2d>& outline : outlines)
        if (outline.size() >= 3 && LocatePointInPointPolygon(p, outline) != 0 &&
            LocatePointInPointPolygon(q, outline) != 0)
            return true;
    return false;
}

} // namespace

namespace {

// The crossings of the line a + t (b - a) with the polyline's edges, t limited to [0, 1] for a
// segment; each as the point in the plane and the fraction along its edge.
template <typename Emit>
void EdgeCrossings(const sys::Point2d& a, const sys::Point2d& b, bool finite,
                   const std::vector<sys::Point2d>& outline, Emit emit) {
    const std::size_t n = outline.size();
    const sys::Point2d d = b - a;
    if (n < 2 || d.LengthSquared() == 0.0) return;
    const sys::Point2d unit = d.Normalized();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& p = outline[i];
        const sys::Point2d& q = outline[(i + 1) % n];
        const sys::Point2d e = q - p;
        const double denom = d.Cross(e);
        if (std::fabs(denom) < 1e-12) continue; // parallel: no crossing
        const sys::Point2d w = p - a;
        const double s = std::clamp(w.Cross(d) / denom, -1.0, 2.0); // along the edge
        const double t = w.Cross(e) / denom;                        // along the line
        if (s < -1e-9 || s > 1.0 + 1e-9 || (finite && (t < 0.0 || t > 1.0))) continue;
        const double f = std::clamp(s, 0.0, 1.0);
        const sys::Point2d x = p + e * f;
        if ((x - q).LengthSquared() < 1.0) continue; // taken as the next edge's start
        // At an edge's start vertex the line is probed 10 before and 10 after: passing the tip of
        // a triangle gives the same answer on both sides and no hit, while entering through a
        // corner gives different answers and counts.
        if ((x - p).LengthSquared() < 1.0 && LocatePointInPointPolygon(x - unit * 10.0, outline) ==
                                                 LocatePointInPointPolygon(x + unit * 10.0, outline))
            continue; // the line only touches the outline there
        emit(x, i, f);
    }
}

} // namespace

void SegmentOutlineHits(const sys::Point2d& a, const sys::Point2d& b,
                        const std::vector<sys::Point2d>& outline, std::vector<sys::Point2d>& out) {
    EdgeCrossings(a, b, true, outline, [&](const sys::Point2d& x, std::size_t, double) { out.push_back(x); });
}

void LineOutlineHits(const sys::Point2d& origin, const sys::Point2d& direction,
                     const std::vector<sys::Point3d>& outline, std::vector<sys::Point3d>& out) {
    std::vector<sys::Point2d> plane;
    plane.reserve(outline.size());
    for (const sys::Point3d& p : outline)
        plane.emplace_back(p.x, p.y);
    EdgeCrossings(origin, origin + direction, false, plane,
                  [&](const sys::Point2d& x, std::size_t i, double f) {
                      const double z0 = outline[i].z, z1 = outline[(i + 1) % outline.size()].z;
                      // The elevation follows the edge: from 0 to 1000, a crossing a quarter of
                      // the way along gets 250.
                      out.emplace_back(x.x, x.y, z0 + (z1 - z0) * f);
                  });
}

// Each bottom group yields one outline, even an empty one, so outlines keep the groups' order. The
// bottom hits are reversed and the top hits follow forwards, which makes the two lists one closed
// loop.
void ArcSectionOutlines(const WallBarFaceGroups& bottom, const WallBarFaceGroups& top, const sys::Arc2d& arc,
                        std::vector<WallSectionOutline>& out) {
    // Of two near-equal neighbours the later one stays.
    const auto thin = [](std::vector<sys::Point3d>& hits) {
        // Nothing advances after an erase, so a chain collapses to its last member: hits at 0, 6
        // and 12 leave only 12. Testing k + 1 against the size keeps an empty list from wrapping
        // around.
        for (std::size_t k = 0; k + 1 < hits.size();) {
            if (PlanDistanceSquared(hits[k], hits[k + 1]) < 100.0)
                hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(k));
            else
                ++k;
        }
    };
    for (std::size_t g = 0; g < bottom.size(); ++g) {
        std::vector<sys::Point3d> low, high;
        for (const QiangBarPath& polygon : bottom[g])
            ArcFaceHits(arc, polygon, low);
        if (g < top.size())
            for (const QiangBarPath& polygon : top[g])
                ArcFaceHits(arc, polygon, high);
        thin(low);
        thin(high);
        std::reverse(low.begin(), low.end());
        WallSectionOutline& outline = out.emplace_back();
        // The first hit of each list is taken unconditionally: the first top hit may stand
        // straight above the last bottom one, and dropping it would cut off a corner of the
        // section.
        for (const std::vector<sys::Point3d>* hits : {&low, &high})
            for (std::size_t k = 0; k < hits->size(); ++k)
                if (k == 0 || outline.empty() || PlanDistanceSquared((*hits)[k], outline.back()) > 100.0)
                    outline.push_back((*hits)[k]);
    }
}

// Local x is the distance from start along the segment and local y the elevation; any offset
// across the line is dropped. From (1000, 0) to (5000, 0), a point at (3000, 0) with z 450 becomes
// (2000, 450). A segment of no length returns without outlines.
SectionPlane MakeSectionPlane(const sys::Point2d& start, const sys::Point2d& end,
                              const std::vector<WallSectionOutline>& outlines) {
    SectionPlane plane;
    plane.origin = start;
    const sys::Point2d span = end - start;
    plane.length = span.Length();
    if (plane.length == 0.0) return plane;
    plane.unit = span / plane.length;
    plane.outlines.reserve(outlines.size());
    for (const WallSectionOutline& outline : outlines) {
        std::vector<sys::Point2d>& local = plane.outlines.emplace_back();
        local.reserve(outline.size());
        for (const sys::Point3d& p : outline)
            local.emplace_back((sys::Point2d(p.x, p.y) - start).Dot(plane.unit), p.z);
    }
    return plane;
}

void LevelLineCrossings(const SectionPlane& plane, double z, std::vector<sys::Point3d>& out) {
    if (plane.length == 0.0) return;
    const std::vector<std::vector<sys::Point2d>>& local = plane.outlines;
    const sys::Point2d a(0.0, z), b(plane.length, z);
    std::vector<sys::Point2d> hits;
    for (const std::vector<sys::Point2d>& outline : local)
        SegmentOutlineHits(a, b, outline, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const sys::Point2d& p, const sys::Point2d& q) { return p.x < q.x; });
    if (hits.size() >= 2) {
        // Of two hits within 10 at either end the inner one stays. The size is tested again
        // because the first erase may leave a single hit.
        if ((hits[0] - hits[1]).LengthSquared() < 100.0) hits.erase(hits.begin());
        if (hits.size() >= 2 && (hits[hits.size() - 2] - hits.back()).LengthSquared() < 100.0)
            hits.pop_back();
    }
    if (!hits.empty()) {
        // A line that begins or ends inside the section has no crossing there, so its own end is
        // added: with a length of 4000, one hit at 3000 and the start inside, the result is 0 to
        // 3000.
        if ((hits.front() - a).LengthSquared() > 100.0 && InsideAny(a, local)) hits.insert(hits.begin(), a);
        if ((hits.back() - b).LengthSquared() > 100.0 && InsideAny(b, local)) hits.push_back(b);
    } else if (InsideSame(a, b, local)) {
        // With no crossing at all, a level whose two ends lie in one outline counts over its full
        // length; otherwise it gives nothing.
        hits = {a, b};
    }
    // Hits at 0, 1000, 3000 and 4000 with 2000 inside leave 1000 to 3000, the outer two being
    // dropped.
    if (hits.size() == 4 && InsideAny((hits[1] + hits[2]) * 0.5, local)) hits = {hits[1], hits[2]};
    for (const sys::Point2d& h : hits) {
        const sys::Point2d p = plane.origin + plane.unit * h.x;
        out.emplace_back(p.x, p.y, h.y);
    }
}

void LevelLineCrossings(const sys::Point3d& start, const sys::Point3d& end,
                        const std::vector<WallSectionOutline>& outlines, std::vector<sys::Point3d>& out) {
    // The level is start.z; end.z is not used. For several levels on one segment, build the plane
    // once and call the other overload.
    const SectionPlane plane =
        MakeSectionPlane(sys::Point2d(start.x, start.y), sys::Point2d(end.x, end.y), outlines);
    LevelLineCrossings(plane, start.z, out);
}

namespace {

double PlanDistanceSquared(const sys::Point3d& a, const sys::Point2d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Two pieces meet where the first ends at one boundary point and the next starts at the
// following one, at one elevation.
bool PiecesMeet(const std::vector<sys::Point3d>& k, const std::vector<sys::Point3d>& next,
                const std::vector<sys::Point2d>& boundary) {
    const sys::Point3d& last = k.back();
    const sys::Point3d& first = next.front();
    if (std::fabs(last.z - first.z) > 10.0) return false;
    for (std::size_t m = 0; m + 1 < boundary.size(); ++m)
        if (PlanDistanceSquared(last, boundary[m]) <= 10.0 &&
            PlanDistanceSquared(first, boundary[m + 1]) <= 10.0)
            return true;
    return false;
}

// The depth of the bars under a piece: the foundation's own, or the bottom cover and the
// anchorage when straight dowels anchor in less.
int FoundationDepth(const CQiangGouJian& wall, int row, const sys::HandledObject& foundation,
                    const sys::Point2d& at) {
    std::int32_t top = 0, bottom = 0;
    MemberLevelsAtPoint(at, foundation, top, bottom);
    int depth = top - bottom;
    if (wall.EffectiveDowelMode() == 0 && row >= 0 && row < kMaxBarRows) {
        const sys::GradeDiameter spec = wall.rows[static_cast<std::size_t>(row)].vertical.Spec();
        // Buffers of two ints: a member that answers a pair writes no further.
        std::int32_t seismic[2] = {0, 0};
        std::int32_t concrete[2] = {0, 0};
        if (!foundation.GetProperty(1001, seismic)) seismic[0] = 0;
        if (!foundation.GetProperty(1002, concrete)) concrete[0] = 0;
        const int lae = QueryLae(spec.grade, spec.DiameterInt(), seismic[0], concrete[0]);
        // With a depth of 800, a Lae of 400 and a cover of 40 the answer is 440.
        if (lae < depth) depth = ModuleWallSettings().FoundationBottomCover + lae;
    }
    return depth;
}

} // namespace

// Answers true for a level bottom and adds nothing; otherwise false, with one zone and one entry
// in each of the two level lists per piece, so that the same index fits all three. bottomCounts[i]
// is the number of leading points of outline i that form its bottom.
bool StepFoundationZones(const CQiangGouJian& wall, int row, const std::vector<WallSectionOutline>& outlines,
                         const std::vector<int>& bottomCounts, const std::vector<sys::Point2d>& boundary,
                         std::vector<WallSectionOutline>& zones,
                         std::array<std::vector<std::vector<int>>, 2>& levels) {
    if (outlines.empty() || outlines.front().empty()) return true;
    const double base = outlines.front().front().z;
    bool flat = true;
    std::vector<std::vector<sys::Point3d>> pieces;
    for (std::size_t i = 0; i < outlines.size() && i < bottomCounts.size(); ++i) {
        const WallSectionOutline& o = outlines[i];
        const std::size_t n = std::min(o.size(), static_cast<std::size_t>(std::max(bottomCounts[i], 0)));
        std::vector<sys::Point3d>& list = pieces.emplace_back();
        bool open = false;
        for (std::size_t j = 0; j < n; ++j) {
            if (std::fabs(o[j].z - base) > 10.0) flat = false;
            if (j + 1 >= o.size()) break;
            // Bottom points (0, 0), (2000, 0), (2000, -500) and (4000, -500), as distance and
            // elevation, give the pairs 0 to 2000 and 2000 to 4000; further points within one run
            // only push its end on.
            if (PlanDistanceSquared(o[j], o[j + 1]) > 10.0) {
                if (open) {
                    list.back() = o[j + 1];
                } else {
                    list.push_back(o[j]);
                    list.push_back(o[j + 1]);
                    open = true;
                }
            } else {
                open = false; // a vertical step ends the piece
            }
        }
    }
    if (flat) return true;
    // After a merge k stays, so the longer piece is tried against the piece after it as well.
    for (std::size_t k = 0; k + 1 < pieces.size();) {
        std::vector<sys::Point3d>& list = pieces[k];
        const std::vector<sys::Point3d>& next = pieces[k + 1];
        if (list.empty() || next.empty() || !PiecesMeet(list, next, boundary)) {
            ++k;
            continue;
        }
        const double junction = list.back().z;
        list.insert(list.end(), next.begin(), next.end());
        const auto near = [&](const sys::Point3d& p) { return std::fabs(p.z - junction) <= 10.0; };
        // Inner points level with the junction go, so that the list can again be read in pairs:
        // elevations 0, 0 joined to 0, 0, -500, -500 become 0, 0, -500, -500.
        for (std::size_t t = 1; t + 1 < list.size();) {
            if (near(list[t - 1]) && near(list[t]) && near(list[t + 1])) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(t));
                if (t > 1) --t;
            } else {
                ++t;
            }
        }
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k + 1));
    }
    // Each piece over the lowest foundation under its middle: later entries lie lower. The
    // outlines are gathered for this wall, since the last bottom faces may have been another
    // floor's, or the members gone since.
    RefreshFoundationOutlines(wall);
    const std::vector<FoundationOutline>& cache = FoundationOutlineCache();
    for (const std::vector<sys::Point3d>& list : pieces)
        for (std::size_t p = 0; p + 1 < list.size(); p += 2) {
            const sys::Point3d& a = list[p];
            const sys::Point3d& b = list[p + 1];
            const sys::Point2d middle((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
            const sys::HandledObject* foundation = nullptr;
            for (const FoundationOutline& entry : cache)
                if (entry.member != nullptr && entry.outline.size() >= 3 &&
                    LocatePointInPointPolygon(middle, entry.outline) != 0)
                    foundation = entry.member;
            int depth = 500;
            int level = wall.bottomOffset;
            if (foundation != nullptr) {
                depth = FoundationDepth(wall, row, *foundation, middle);
                level = static_cast<int>(a.z);
            }
            // The zone is a closed quadrilateral from depth below the piece to 100 above it: at
            // elevation -1000 with a depth of 600, from -1600 to -900.
            zones.push_back({sys::Point3d(a.x, a.y, a.z - depth), sys::Point3d(b.x, b.y, b.z - depth),
                             sys::Point3d(b.x, b.y, b.z + 100), sys::Point3d(a.x, a.y, a.z + 100)});
            std::vector<int> heights;
            FoundationBarHeights(depth, level, std::fabs(a.z - b.z) <= 10.0, heights);
            std::vector<int>& first = levels[0].emplace_back();
            std::vector<int>& second = levels[1].emplace_back();
            // Heights alternate between the two lists: the first, third and fifth go to one, the
            // second and fourth to the other.
            for (std::size_t h = 0; h < heights.size(); ++h)
                (h % 2 == 0 ? first : second).push_back(heights[h]);
        }
    return false;
}

} // namespace durvane
