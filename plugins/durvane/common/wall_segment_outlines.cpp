/*
 * Turns the centre path of a wall into one outline per path segment, half the thickness to either
 * side. It first gathers the outlines of columns and other walls near the path and adds path
 * points where a straight segment runs through one of them. Then it walks the points: the first
 * opens an outline, each inner point closes one and opens the next, and the last closes the final
 * one. An end whose point lies in a gathered outline follows that outline's edge; other ends are
 * cut square, radially or along a mitre. The caller's path is changed, as the split points stay in
 * it.
 */
#include "plugins/durvane/common/wall_segment_outlines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <optional>

#include "plugins/durvane/common/floor_class_index.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/miter_vector.h"

namespace durvane {

namespace {

constexpr int kOutlinesKey = 4;
// Beyond the side lines, what the tests of touching and of a point on an outline may reach (mm).
constexpr double kNearMargin = 10.0;

sys::Point2d Snapped(sys::Point2d v) {
    SnapUnitVector(v);
    return v;
}

// Snapping makes the offsets of a wall that is almost parallel to an axis exact: a direction of
// (1, 0.00005) becomes (1, 0), and its side lines keep one y.
sys::Point2d UnitSnapped(const sys::Point2d& v) {
    return Snapped(v.Normalized());
}

sys::Point2d Left(const sys::Point2d& d) {
    return d.Perpendicular();
}

sys::Point2d Right(const sys::Point2d& d) {
    return d.Perpendicular().Negated();
}

// edge is the index of the vertex where the crossed edge starts; CutBandThroughOutline walks the
// vertices from there.
struct Crossing {
    sys::Point2d point;
    int edge = 0;
};

// The crossing of one side line nearest to n.
std::optional<Crossing> NearestCrossing(const std::vector<sys::Point2d>& vertices, const sys::Point2d& lineStart,
                                        const sys::Point2d& lineEnd, const sys::Point2d& n) {
    std::optional<Crossing> best;
    const std::size_t count = vertices.size();
    for (std::size_t k = 0; k < count; ++k) {
        const sys::Point2d& a = vertices[k];
        const sys::Point2d& b = vertices[(k + 1) % count];
        const sys::Point2d e = UnitSnapped(b.Subtract(a));
        // The edge is lengthened by 2 mm at both ends, so that a side line passing right at a
        // corner is not lost between two edges.
        const sys::Point2d start = a.Subtract(e.Multiply(2.0));
        const sys::Point2d end = b.Add(e.Multiply(2.0));
        sys::Point2d point;
        if (IntersectSegmentsBySlope(start, end, lineStart, lineEnd, point) != 1) continue;
        // The strict comparison keeps the lower edge index when two crossings are equally near, as
        // at a corner.
        if (!best || point.Subtract(n).LengthSquared() < best->point.Subtract(n).LengthSquared())
            best = Crossing{point, static_cast<int>(k)};
    }
    return best;
}

// The bulge is 0 throughout, so finished outlines have straight edges only, for arc segments too.
void AppendPath(const std::vector<sys::Point2d>& points, Outline& out) {
    for (const sys::Point2d& p : points) out.emplace_back(p, 0.0f);
}

// The centre of the arc of the edge from a to b with a's bulge; false without one.
bool ArcCentre(const sys::PolyVertex& a, const sys::Point2d& b, sys::Point2d& centre) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(a.point, b, a.bulge, arc)) return false;
    centre = arc.Center();
    return true;
}

// Three numbers per vertex, x, y and bulge: the layout that CutBandThroughOutline steps through.
std::vector<double> Flat(const Outline& outline) {
    std::vector<double> flat;
    flat.reserve(outline.size() * 3);
    for (const sys::PolyVertex& v : outline) {
        flat.push_back(v.point.x);
        flat.push_back(v.point.y);
        flat.push_back(v.bulge);
    }
    return flat;
}

void CutThrough(const Outline& host, const sys::Point2d& g, const sys::Point2d& n, std::int32_t w, Outline& out) {
    const std::vector<double> flat = Flat(host);
    CutBandThroughOutline(flat.data(), static_cast<int>(flat.size()), g, n, w, out);
}

// The current floor's columns (with their last outline) and other walls (with their loops, the
// last wall's first) whose outlines may meet `near`: only those can split the path or hold one of
// its points.
void GatherMembers(std::uint64_t wallHandle, bool withColumns, bool withWalls, const sys::Bound2d& near,
                   OutlineList& members) {
    sys::Database* database = OpenDatabase();
    // Without a database the search runs with floor 0.
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    // The floor's index keeps the members' outlines beside them: what is read here lies in it
    // together, not in each member's own blocks wherever those were allocated.
    sys::FoundLoops found;
    std::size_t count = 0;
    if (withColumns) {
        CollectFloorOutlinesMeeting(floor, kColumnClass, near, found);
        for (std::size_t i = 0; i < found.Size(); ++i) {
            if (found.LoopCount(i) == 0) continue;
            // Of a column only the last loop is used. Its vertices are copied, because found is
            // filled again for the walls and ends with this function.
            const sys::PolyVertex* last = found.Loop(i, found.LoopCount(i) - 1, count);
            members.emplace_back(last, last + count);
        }
    }
    if (withWalls) {
        CollectFloorOutlinesMeeting(floor, kWallClass, near, found);
        // Each wall's loops go before those gathered so far: the last wall's come first. They
        // are put together in that order and inserted once (inserting wall by wall at the
        // front moved the whole list for every wall).
        OutlineList loopsFirst;
        for (std::size_t i = found.Size(); i-- > 0;) {
            // The wall itself is left out; otherwise its own loops would count as hosts of its
            // path points.
            if (found.Member(i)->Handle() == wallHandle) continue;
            for (std::size_t k = 0; k < found.LoopCount(i); ++k) {
                const sys::PolyVertex* loop = found.Loop(i, k, count);
                loopsFirst.emplace_back(loop, loop + count);
            }
        }
        // HostOutline takes the first match, so this place in front lets walls win over columns,
        // and over whatever the caller's list already held.
        members.insert(members.begin(), std::make_move_iterator(loopsFirst.begin()),
                       std::make_move_iterator(loopsFirst.end()));
    }
}

// The split points of the straight segment a -> b: one per member outline whose edges the
// two side lines, 10 mm inside the wall faces, touch more than three times in all.
std::vector<sys::Point2d> SplitPoints(const sys::Point2d& a, const sys::Point2d& b, std::int32_t h,
                                      const OutlineList& members) {
    // For h = 100 the side lines run 90 mm from the axis, so a member that only abuts the wall
    // face at 100 mm is not touched.
    const sys::Point2d g = Left(b.Subtract(a).Normalized()).Multiply(h - 10);
    const sys::Point2d l0 = a.Add(g), l1 = b.Add(g);
    const sys::Point2d r0 = a.Subtract(g), r1 = b.Subtract(g);
    std::vector<sys::Point2d> splits;
    for (const Outline& outline : members) {
        const std::size_t count = outline.size();
        std::vector<std::pair<sys::Point2d, sys::Point2d>> listed;
        for (std::size_t k = 0; k < count; ++k) {
            const sys::Point2d& p = outline[k].point;
            const sys::Point2d& q = outline[(k + 1) % count].point;
            // An edge met by both side lines is listed twice. A column crossed from side to side
            // is entered and left by each line, which makes four entries and passes the limit
            // below.
            if (SegmentsIntersect(p, q, l0, l1)) listed.emplace_back(p, q);
            if (SegmentsIntersect(p, q, r0, r1)) listed.emplace_back(p, q);
        }
        if (listed.size() <= 3) continue;
        sys::Point2d sum;
        int summed = 0;
        for (const auto& [p, q] : listed) {
            sys::Point2d x;
            if (IntersectSegmentsBySlope(p, q, a, b, x) != 1) continue;
            // Crossings at the segment's own ends are left out, since a split there would repeat a
            // path point.
            if (!x.Differs(a) || !x.Differs(b)) continue;
            sum = sum.Add(x);
            ++summed;
        }
        // The split is the mean of the crossings with the axis. A column from x = 1800 to 2200
        // across the wall has both edges listed twice, so the sum is 8000 over 4 and the split
        // lies at 2000. A single crossing gives no split.
        if (summed > 1) splits.push_back(sum.Multiply(1.0 / summed));
    }
    // Members come in gathering order; the caller inserts the splits as they stand, so they must
    // run from a towards b.
    std::stable_sort(splits.begin(), splits.end(), [&](const sys::Point2d& p, const sys::Point2d& q) {
        return p.Subtract(a).LengthSquared() < q.Subtract(a).LengthSquared();
    });
    return splits;
}

// Returns the first member that holds g, or null. The pointer aims into members and is valid only
// while that list is unchanged.
const Outline* HostOutline(const OutlineList& members, const sys::Point2d& g) {
    for (const Outline& outline : members)
        if (PointInOutline(outline, g) != 0) return &outline;
    return nullptr;
}

} // namespace

// Appends the end of a band at g, which runs towards n with half width w. The points go from the
// band's left side to its right as seen from g, whichever way round the host outline is listed.
void CutBandThroughOutline(const double* outline, int length, const sys::Point2d& g, const sys::Point2d& n,
                           std::int32_t w, Outline& out) {
    const sys::Point2d dir = UnitSnapped(n.Subtract(g));
    const sys::Point2d off = Left(dir).Multiply(w);
    std::vector<sys::Point2d> vertices;
    // The bulge of each triple is skipped, so an arc edge of the host is cut along its chord. A
    // null outline gives no vertices and leads to the square end below.
    for (int i = 0; outline != nullptr && i + 2 < length; i += 3) vertices.emplace_back(outline[i], outline[i + 1]);

    // Nearest to n means where the side line leaves the host on the neighbour's side, when it
    // meets the outline more than once.
    const std::optional<Crossing> left = NearestCrossing(vertices, g.Add(off), n.Add(off), n);
    const std::optional<Crossing> right = NearestCrossing(vertices, g.Subtract(off), n.Subtract(off), n);
    // If either side line misses the host, the end is cut square across g.
    if (!left || !right) {
        AppendPath({g.Add(off), g.Subtract(off)}, out);
        return;
    }
    const bool leftFirst = left->edge <= right->edge;
    const Crossing& a = leftFirst ? *left : *right;
    const Crossing& b = leftFirst ? *right : *left;
    // Drops vertices that coincide with a crossing, which would otherwise appear twice in a row.
    auto kept = [&](const sys::Point2d& v) { return v.Differs(a.point) && v.Differs(b.point); };

    // The two crossings divide the host's outline into two ways round: first goes forward from a
    // to b, second backward past vertex 0. With both crossings on one edge, first is just the two
    // points.
    std::vector<sys::Point2d> first{a.point};
    for (int k = a.edge + 1; k <= b.edge; ++k)
        if (kept(vertices[static_cast<std::size_t>(k)])) first.push_back(vertices[static_cast<std::size_t>(k)]);
    first.push_back(b.point);

    std::vector<sys::Point2d> second{a.point};
    for (int k = a.edge; k >= 0; --k)
        if (kept(vertices[static_cast<std::size_t>(k)])) second.push_back(vertices[static_cast<std::size_t>(k)]);
    for (int k = static_cast<int>(vertices.size()) - 1; k > b.edge; --k)
        if (kept(vertices[static_cast<std::size_t>(k)])) second.push_back(vertices[static_cast<std::size_t>(k)]);
    second.push_back(b.point);

    // The band must end on the side of the host that faces n, which is the way round that crosses
    // the axis from g to n. For a 400 mm square column about g and n to its right, that is the
    // piece of the right edge between the side lines. The 2 mm at each end catch an edge lying
    // right at g or n.
    const sys::Point2d probeStart = g.Subtract(dir.Multiply(2.0));
    const sys::Point2d probeEnd = n.Add(dir.Multiply(2.0));
    bool firstCrossesAxis = false;
    for (std::size_t i = 0; i + 1 < first.size() && !firstCrossesAxis; ++i)
        firstCrossesAxis = SegmentsIntersect(first[i], first[i + 1], probeStart, probeEnd);
    std::vector<sys::Point2d>& taken = firstCrossesAxis ? first : second;
    // The walk began at the right crossing in this case, so it is turned round to run from left to
    // right.
    if (!leftFirst) std::reverse(taken.begin(), taken.end());
    AppendPath(taken, out);
}

void BuildWallSegmentOutlines(std::vector<sys::PolyVertex>& path, std::uint64_t wallHandle, std::int32_t thickness,
                              OutlineList& out, bool withColumns, bool withWalls, OutlineList* members) {
    // A single point has no segment; out and members stay as they are.
    if (path.size() < 2) return;
    OutlineList own;
    // With a list from the caller, the gathered outlines remain available there after the call.
    OutlineList& m = members != nullptr ? *members : own;
    // Cut to whole millimetres: a thickness of 205 gives 102.
    const auto h = static_cast<std::int32_t>(thickness * 0.5);
    // The side lines run within h of the straight segments, and the points tested lie on them.
    sys::Bound2d near;
    // The box covers the path points, not the bulge of an arc between them. That is enough,
    // because arc segments are not split and hosts are looked up at path points only.
    for (const sys::PolyVertex& v : path) near.Extend(v.point);
    const double reach = std::abs(static_cast<double>(h)) + kNearMargin;
    GatherMembers(wallHandle, withColumns, withWalls, near.Inflate(reach, reach), m);

    for (std::size_t i = 0; i + 1 < path.size();) {
        if (std::fabs(path[i].bulge) > 0.001) {
            ++i;
            continue;
        }
        const std::vector<sys::Point2d> splits = SplitPoints(path[i].point, path[i + 1].point, h, m);
        std::vector<sys::PolyVertex> inserted;
        for (const sys::Point2d& s : splits) inserted.emplace_back(s, 0.0f);
        path.insert(path.begin() + static_cast<long>(i) + 1, inserted.begin(), inserted.end());
        // Moves on to the last inserted point, so the rest of the segment is tested again. A
        // column split at its middle is then only left by the side lines, with two touches instead
        // of four, and gives no further split.
        i += inserted.empty() ? 1 : inserted.size();
    }

    const std::int32_t w = h;
    // Taken after the splitting, which may have lengthened the path.
    const std::size_t last = path.size() - 1;
    Outline current;
    for (std::size_t k = 0; k <= last; ++k) {
        const sys::PolyVertex& g = path[k];
        const Outline* host = HostOutline(m, g.point);
        if (k == 0) {
            const sys::PolyVertex& next = path[1];
            if (host != nullptr) {
                CutThrough(*host, g.point, next.point, w, current);
                continue;
            }
            sys::Point2d a = Left(UnitSnapped(next.point.Subtract(g.point))).Multiply(w);
            sys::Point2d centre;
            if (std::fabs(g.bulge) > 0.001 && ArcCentre(g, next.point, centre)) {
                // At an arc the end lies along the radius. For a counterclockwise arc the left
                // side faces the centre, so the outward vector is turned round; either way g + a
                // is on the left.
                a = UnitSnapped(g.point.Subtract(centre)).Multiply(w);
                if (g.bulge > 0.001) a = a.Negated();
            }
            AppendPath({g.point.Add(a), g.point.Subtract(a)}, current);
            continue;
        }
        const sys::PolyVertex& previous = path[k - 1];
        if (k == last) {
            if (host != nullptr) {
                CutThrough(*host, g.point, previous.point, w, current);
            } else {
                // Looks back along the segment, so left and right are swapped against the start. A
                // straight segment along x starts with (0, w), (0, -w) and ends with (L, -w), (L,
                // w), which goes round without crossing itself.
                sys::Point2d a = Left(UnitSnapped(previous.point.Subtract(g.point))).Multiply(w);
                sys::Point2d centre;
                if (std::fabs(previous.bulge) > 0.001 && ArcCentre(previous, g.point, centre)) {
                    a = UnitSnapped(g.point.Subtract(centre)).Multiply(w);
                    if (previous.bulge < 0.001) a = a.Negated();
                }
                AppendPath({g.point.Add(a), g.point.Subtract(a)}, current);
            }
            out.push_back(std::move(current));
            // A moved-from vector has unspecified contents; clearing makes it ready for the next
            // outline.
            current.clear();
            continue;
        }
        const sys::PolyVertex& next = path[k + 1];
        auto complete = [&]() {
            out.push_back(std::move(current));
            current.clear();
        };
        // Both segments end at the host, each cut on the side where it leaves: one towards the
        // previous point, the other towards the next.
        if (host != nullptr) {
            CutThrough(*host, g.point, previous.point, w, current);
            complete();
            CutThrough(*host, g.point, next.point, w, current);
            continue;
        }
        const sys::Point2d u = UnitSnapped(previous.point.Subtract(g.point));
        const sys::Point2d v = UnitSnapped(next.point.Subtract(g.point));
        // Cosine of the angle between the two ways out of g: -1 when the path runs straight on, 0
        // at a right angle and near 1 when it folds back on itself.
        const double c = v.Dot(u);
        const bool outgoingArc = std::fabs(g.bulge) > 0.01;
        sys::Point2d centre;
        if (std::fabs(previous.bulge) > 0.001 && ArcCentre(previous, g.point, centre)) {
            sys::Point2d a = UnitSnapped(g.point.Subtract(centre)).Multiply(w);
            if (previous.bulge < 0.001) a = a.Negated();
            AppendPath({g.point.Add(a), g.point.Subtract(a)}, current);
            complete();
            // A straight segment after the arc starts square to its own direction. If another arc
            // follows, the radial line just used also serves as its start.
            if (std::fabs(g.bulge) < 0.01) a = Right(v).Multiply(w);
            AppendPath({g.point.Subtract(a), g.point.Add(a)}, current);
        } else if (std::fabs(c) < 0.001 || c < std::cos(std::numbers::pi / 4.0)) {
            // The two ways out are more than 45 degrees apart, where a mitre reaches at most about
            // 2.6 w from g. Both outlines use the same two points, so they meet along one line.
            sys::Point2d mitre = sys::MiterVector(v, u).Multiply(w);
            // No mitre is taken towards an arc; the cut is square to the arriving segment instead.
            if (outgoingArc) mitre = Left(u).Multiply(w);
            AppendPath({g.point.Add(mitre), g.point.Subtract(mitre)}, current);
            complete();
            AppendPath({g.point.Subtract(mitre), g.point.Add(mitre)}, current);
        } else if (c > 0.99) {
            // Here the angle is below about 8 degrees, and a true mitre would reach over 14 w out.
            // One square cut is shared by both outlines.
            sys::Point2d mitre = Right(v).Multiply(w);
            if (outgoingArc) mitre = Left(u).Multiply(w);
            AppendPath({g.point.Add(mitre), g.point.Subtract(mitre)}, current);
            complete();
            AppendPath({g.point.Subtract(mitre), g.point.Add(mitre)}, current);
        } else {
            // Between about 8 and 45 degrees each segment gets its own square end at g, so the two
            // outlines overlap at the corner instead of sharing a line.
            const sys::Point2d a = Left(u).Multiply(w);
            AppendPath({g.point.Add(a), g.point.Subtract(a)}, current);
            complete();
            const sys::Point2d b = Left(v).Multiply(w);
            AppendPath({g.point.Add(b), g.point.Subtract(b)}, current);
        }
    }
}

} // namespace durvane
