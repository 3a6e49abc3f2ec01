/*
 * Lays the top reinforcement of a cap whose top tapers, by cutting a five-face model of the taper
 * with parallel vertical planes. LaySlopedTopBars builds the model from the cap's two outlines,
 * marks the slopes that run into a raft, then lays each bar direction in turn. Each plane gives a
 * four-point path: foot, knee, knee, foot. The feet are then adjusted to the state of the face
 * they lie on, and the paths become PileBarGroup entities whose ids are added to the cap. The face
 * states have to be final before any path is adjusted.
 */
#include "plugins/korvath/pilecaps/sloped_top_bars.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugins/korvath/common/entity_operations.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

constexpr int kVertical = 0;
constexpr int kIntoRaft = 1;
constexpr int kSloped = 2;
constexpr double kFlat = 0.001;
constexpr double kCutTolerance = 1e-6;
// Top bars lie this much below the cover line of the top face.
constexpr double kTopBarDrop = 25.0;

// One point where a cutting plane meets a face's edge. The face and edge numbers let Extend find
// the neighbour to go on to, and distance orders the crossings from the point the cut was asked
// from.
struct Crossing {
    sys::Point3d point;
    int face = 0;
    int edge = 0;
    double distance = 0.0;
};

struct Face {
    sys::Point3d c[4];
    sys::Point3d normal;
};

sys::Point3d Cross(const sys::Point3d& a, const sys::Point3d& b) {
    return sys::Point3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Face 0 is the top and faces 1 to 4 are the sides, side i standing on the foot edge from corner
// (i + 2) % 4 to corner i - 1. On a side, edge 0 is the foot, edge 2 the top edge, and edges 1 and
// 3 are shared with the next and previous side. NextFace and the callers' face numbers rely on
// this order.
class SlopeFaceModel {
public:
    Face faces[5];
    int state[5] = {0, 0, 0, 0, 0};
    sys::Point2d foot[4];

    SlopeFaceModel(const std::vector<sys::Point2d>& footprint, const std::vector<sys::Point2d>& top, double zTop,
                   double zFoot) {
        // Four corners are read from each outline without a check, so both have to hold at least
        // four, listed in matching order.
        for (int i = 0; i < 4; ++i)
            foot[i] = footprint[static_cast<std::size_t>(i)];
        const auto t = [&](int i) { return PointAtLevel(top[static_cast<std::size_t>(i)], zTop); };
        const auto f = [&](int i) { return PointAtLevel(footprint[static_cast<std::size_t>(i)], zFoot); };
        faces[0] = Face{{t(3), t(0), t(1), t(2)}, {}};
        for (int i = 1; i <= 4; ++i) {
            const int a = (i + 2) % 4;
            const int b = i - 1;
            faces[i] = Face{{f(a), f(b), t(b), t(a)}, {}};
        }
        for (int i = 0; i < 5; ++i) {
            Face& face = faces[i];
            // Taken at corner 3 from its two edges; with corners running counter-clockwise in plan
            // the normal points out of the cap, so a tapering side has a positive z.
            face.normal = PileCapUnit(
                Cross(PileCapUnit(face.c[0] - face.c[3]), PileCapUnit(face.c[2] - face.c[3])));
            if (i > 0) state[i] = std::fabs(face.normal.z) < kFlat ? kVertical : kSloped;
        }
    }

    // Returns the face across the given edge, or -1 at the foot, where a path ends. Side 1 leads
    // back to side 4 over edge 3, and side 4 on to side 1 over edge 1.
    static int NextFace(int face, int edge) {
        if (face == 0) return edge + 1;
        if (edge == 0) return -1;
        if (edge == 2) return 0;
        if (edge == 3) return face == 1 ? 4 : face - 1;
        return face == 4 ? 1 : face + 1;
    }

    std::vector<Crossing> Cut(int face, const sys::Point3d& point, const sys::Point3d& normal) const {
        std::vector<Crossing> out;
        const Face& f = faces[face];
        for (int k = 0; k < 4; ++k) {
            const sys::Point3d& a = f.c[k];
            const sys::Point3d& b = f.c[(k + 1) % 4];
            const double da = (a - point).Dot(normal);
            const double db = (b - point).Dot(normal);
            // Skips an edge whose ends are both before, both behind or both on the plane, so an
            // edge lying in the plane yields no crossing.
            if ((da < -kCutTolerance) == (db < -kCutTolerance) && (da > kCutTolerance) == (db > kCutTolerance))
                continue;
            if (da == db) continue;
            // The distances weight the point along the edge: with da 30 and db -90 it lies a
            // quarter of the way from a to b.
            const sys::Point3d p = a + (b - a) * (da / (da - db));
            out.push_back({p, face, k, (p - point).Length()});
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const Crossing& x, const Crossing& y) { return x.distance < y.distance; });
        return out;
    }

    // Follows the plane onto the neighbouring faces from the end crossing.
    void Extend(std::vector<Crossing>& path, bool front, const sys::Point3d& point, const sys::Point3d& normal) const {
        // A plane can run from side to side without reaching the foot, so the number of steps is
        // bounded.
        for (int guard = 0; guard < 8; ++guard) {
            const Crossing& end = front ? path.front() : path.back();
            const int next = NextFace(end.face, end.edge);
            if (next < 0) return;
            std::vector<Crossing> cut = Cut(next, end.point, normal);
            if (cut.empty()) return;
            // Measured from the end crossing, the nearest hit is that same point on the shared
            // edge, so the last one is where the plane leaves the new face.
            Crossing far = cut.back();
            far.distance = (far.point - point).Length();
            if (front)
                path.insert(path.begin(), far);
            else
                path.push_back(far);
        }
    }

    // For a tapering side this unit vector lies in the face and points up the slope, at right
    // angles to the foot edge.
    sys::Point3d SlopeDirection(int face) const {
        const Face& f = faces[face];
        return PileCapUnit(Cross(PileCapUnit(f.c[0] - f.c[1]), f.normal));
    }

    // The paths of one group of bars over a face.
    std::vector<std::vector<sys::Point3d>> LayFaceBars(int face, const sys::Point3d& corner,
                                                       const sys::Point3d& normal, const sys::Point3d& spread,
                                                       double extent, int s, bool reverse) const {
        std::vector<std::vector<sys::Point3d>> paths;
        for (int offset : SlopedBarOffsets(extent, s)) {
            const sys::Point3d point = corner + spread * static_cast<double>(offset);
            std::vector<Crossing> path = Cut(face, point, normal);
            if (path.empty()) continue;
            // Faces 3 and 4 begin at the opposite corner, so their nearest crossing is at the far
            // end. Swapping the two makes index 0 the start side in every group, as the end
            // adjustments expect.
            if (reverse) std::rotate(path.begin(), path.begin() + 1, path.end());
            Extend(path, true, point, normal);
            Extend(path, false, point, normal);
            std::vector<sys::Point3d> points;
            for (const Crossing& c : path)
                points.push_back(c.point);
            // Only a path over the top and down both sides can be bent into a bar.
            if (points.size() == 4) paths.push_back(std::move(points));
        }
        return paths;
    }
};

struct Group {
    std::vector<std::vector<sys::Point3d>> paths;
    bool alongX = true;
};

// Turns n points into the n - 1 successive vectors that PileBarGroup takes as a shape.
std::vector<sys::Point3d> Segments(const std::vector<sys::Point3d>& path) {
    std::vector<sys::Point3d> out;
    for (std::size_t i = 1; i < path.size(); ++i)
        out.push_back(path[i] - path[i - 1]);
    return out;
}

// Where the line from the knee along the direction meets the plane.
sys::Point3d MeetPlane(const sys::Point3d& knee, const sys::Point3d& direction, const sys::Point3d& planePoint,
                       const sys::Point3d& planeNormal) {
    const double d = direction.Dot(planeNormal);
    // A line parallel to the plane has no meeting point, so the knee is returned. Otherwise, from
    // x 500 along (-0.6, 0, -0.8) to the plane x 40, the step is -460 / -0.6, about 767, which
    // drops about 613.
    if (std::fabs(d) < 1e-12) return knee;
    return knee + direction * ((planePoint - knee).Dot(planeNormal) / d);
}

// 1 above the line a-b by more than 1 mm, 3 below it by more than 1 mm, 0 on it.
int Side(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& v) {
    const sys::Point2d d = b - a;
    const double n = d.Length();
    if (n <= 0.0) return 0;
    const double dist = (d.x * (v.y - a.y) - d.y * (v.x - a.x)) / n;
    return dist > 1.0 ? 1 : (dist < -1.0 ? 3 : 0);
}

bool EdgesCross(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p, const sys::Point2d& q) {
    // Each edge must have the other's ends in different classes. Collinear edges give 0 throughout
    // and do not count as crossing.
    return Side(a, b, p) != Side(a, b, q) && Side(p, q, a) != Side(p, q, b);
}

} // namespace

int SlopedStartDistance(int spacing) {
    return std::min(spacing / 2, 75);
}

// Places bars from an end distance e, at most 75, and puts the last at e + g exactly. An extent of
// 1000 at spacing 200 gives 75, 275, 475, 675 and 925; the leftover 50 is under 90, so it widens
// the last gap instead of adding a bar.
std::vector<int> SlopedBarOffsets(double extent, int s) {
    std::vector<int> out;
    // The limit also keeps the conversion to int below within range.
    if (s <= 0 || !std::isfinite(extent) || extent > 1.0e9) return out;
    const int e = SlopedStartDistance(s);
    const int g = static_cast<int>(extent - 2.0 * e);
    if (g < 0) return out;
    int m = g / s;
    if (g % s > 0.45 * s) ++m;
    for (int i = 0; i <= m; ++i)
        out.push_back(e + (i == m ? g : i * s));
    return out;
}

void LaySlopedTopBars(ZrdPile& cap, sys::Transaction* transaction, const sys::PartitionObj* partitions) {
    const PileCapParams& p = cap.params;
    std::vector<std::vector<sys::Point2d>> outlines;
    cap.Outline(&outlines);
    if (outlines.size() < 2) return;
    const double zTop = p.TopLevel(cap.BlockId());
    // The slope's foot lies one height of tier 1 below the top level.
    SlopeFaceModel model(outlines[0], outlines[1], zTop, zTop - p.tiers[1].height);
    const sys::Point2d dx2 = p.LengthDirection();
    const sys::Point2d dy2 = p.WidthDirection();
    const sys::Point3d dirX(dx2.x, dx2.y, 0.0);
    const sys::Point3d dirY(dy2.x, dy2.y, 0.0);

    // Slopes running into a raft anchor their bars there.
    int top = 0;
    int bottom = 0;
    cap.Elevations(&top, &bottom);
    const char* const raftClass[] = {"ZrdRaft"};
    std::vector<sys::Entity*> rafts;
    const sys::Bound2d box = BoxOf(outlines[0]);
    std::uint64_t floorId = cap.BlockId();
    if (floorId == 0) {
        // A cap not yet on a floor is computed on the current one.
        sys::Database* database = sys::OpenDatabase();
        floorId = database != nullptr ? database->CurrentFloorId() : 0;
    }
    CollectEntitiesByClass(false, raftClass, transaction, &rafts, &box, floorId);
    for (sys::Entity* raft : rafts) {
        std::int32_t levels[2] = {};
        std::vector<std::vector<sys::PolyVertex>> raftOutlines;
        // Only rafts whose height range meets the cap's are considered; merely touching levels
        // still count.
        if (!raft->GetProperty(1, levels) || top < levels[1] || levels[0] < bottom) continue;
        if (!raft->GetProperty(4, &raftOutlines) || raftOutlines.empty()) continue;
        const std::vector<sys::PolyVertex>& ring = raftOutlines.front();
        std::vector<sys::Point2d> outline;
        for (const sys::PolyVertex& vertex : ring)
            outline.push_back(vertex.point);
        // A foot corner on the raft's outline is not in the raft: a cap flush with the raft's
        // edge has nothing beyond that side to anchor into.
        const auto inside = [&](const sys::Point2d& q) { return sys::PointInPolygon2d(outline, q) == 1; };
        for (int i = 1; i <= 4; ++i) {
            // Vertical sides keep their state, since their bars turn down inside the cap whether
            // or not a raft is there.
            if (model.state[i] != kSloped) continue;
            const sys::Point2d a = model.foot[(i + 2) % 4];
            const sys::Point2d b = model.foot[i - 1];
            bool crosses = false;
            for (std::size_t k = 0, j = ring.size() - 1; k < ring.size() && !crosses; j = k++)
                crosses = EdgesCross(a, b, ring[j].point, ring[k].point);
            if (inside(a) || inside(b) || crosses) model.state[i] = kIntoRaft;
        }
    }

    const std::int32_t none = 0;
    const int pc = CoverOrProjectDefault(&none);
    const std::uint64_t owner = cap.Handle();
    const auto layGroups = [&](const AltBarSpec& bars, bool alongX) {
        const int s = bars.spacing;
        std::vector<std::vector<std::vector<sys::Point3d>>> groups;
        if (alongX) {
            const Face& t = model.faces[0];
            groups.push_back(model.LayFaceBars(0, t.c[1], dirY, dirY, (t.c[3] - t.c[1]).Dot(dirY), s, false));
            for (int f : {2, 4}) {
                // A side without upward slope gets no bars of its own; the bars of the other faces
                // still run down it.
                if (model.faces[f].normal.z <= kFlat) continue;
                const sys::Point3d up = model.SlopeDirection(f);
                const Face& face = model.faces[f];
                groups.push_back(
                    model.LayFaceBars(f, face.c[0], dirY, up, (face.c[3] - face.c[0]).Dot(up), s, f == 4));
            }
        } else {
            const Face& t = model.faces[0];
            groups.push_back(model.LayFaceBars(0, t.c[0], dirX, dirX, (t.c[2] - t.c[0]).Dot(dirX), s, false));
            for (int f : {1, 3}) {
                if (model.faces[f].normal.z <= kFlat) continue;
                const sys::Point3d up = model.SlopeDirection(f);
                const Face& face = model.faces[f];
                groups.push_back(
                    model.LayFaceBars(f, face.c[0], dirX, up, (face.c[3] - face.c[0]).Dot(up), s, f == 3));
            }
        }
        const int startFace = alongX ? 1 : 4;
        const int endFace = alongX ? 3 : 2;
        const int startState = model.state[startFace];
        const int endState = model.state[endFace];
        // The planes stand pc inside the foot edges. Their normal is horizontal, so the level 0
        // given to the points does not matter.
        const sys::Point3d startPlane = alongX ? PointAtLevel(model.foot[3], 0.0) + dirX * pc
                                               : PointAtLevel(model.foot[2], 0.0) - dirY * pc;
        const sys::Point3d endPlane = alongX ? PointAtLevel(model.foot[1], 0.0) - dirX * pc
                                             : PointAtLevel(model.foot[0], 0.0) + dirY * pc;
        const sys::Point3d planeNormal = alongX ? dirX : dirY;
        const sys::Point3d startInward = alongX ? dirX : dirY * -1.0;
        const sys::Point3d endInward = alongX ? dirX * -1.0 : dirY;
        for (auto& paths : groups) {
            if (paths.empty()) continue;
            // Both directions are taken from the first path before the loop moves any point. They
            // hold for the whole group because parallel planes cut the same two end faces.
            const sys::Point3d c = PileCapUnit(paths[0][0] - paths[0][1]);
            const sys::Point3d d = PileCapUnit(paths[0][3] - paths[0][2]);
            const int anchorage = [&] {
                int a = 0;
                PileCapAnchorage(bars.FirstSpec(), &a);
                return a;
            }();
            // Down a vertical face each bar goes the hook of its own diameter below the foot;
            // two diameters alternate from the first path on.
            const bool alternate = bars.HasSecond() && paths.size() > 1;
            const int firstHook = p.HookLength(3, bars.FirstSpec());
            const int secondHook = alternate ? p.HookLength(3, bars.SecondSpec()) : firstHook;
            for (std::size_t i = 0; i < paths.size(); ++i) {
                std::vector<sys::Point3d>& path = paths[i];
                const int hook = alternate && i % 2 == 1 ? secondHook : firstHook;
                // An end in a raft runs on down the slope by the anchorage length, with no leg
                // added later.
                if (startState == kIntoRaft) path[0] = path[0] + c * anchorage;
                if (endState == kIntoRaft) path[3] = path[3] + d * anchorage;
                // Sloped ends are cut back along the slope to the cover plane, measured from the
                // knee, and get their hook as a leg in make.
                if (startState == kSloped) path[0] = MeetPlane(path[1], c, startPlane, planeNormal);
                if (endState == kSloped) path[3] = MeetPlane(path[2], d, endPlane, planeNormal);
                if (startState == kVertical) {
                    // Foot and knee move inwards together, so the bar's end stays vertical. With
                    // pc 40 and a hook of 300, the foot goes 40 in and 300 down, before the common
                    // drop.
                    path[0] = path[0] + startInward * pc - sys::Point3d(0.0, 0.0, hook);
                    path[1] = path[1] + startInward * pc;
                }
                if (endState == kVertical) {
                    path[3] = path[3] + endInward * pc - sys::Point3d(0.0, 0.0, hook);
                    path[2] = path[2] + endInward * pc;
                }
                for (sys::Point3d& q : path)
                    q.z -= kTopBarDrop;
            }
            const auto append = [&](ZrdPileRebar& entity) {
                const std::uint64_t id = AppendEntityToFloor(&entity, transaction);
                if (id != 0) cap.rebarIds.push_back(id);
            };
            const auto make = [&](std::size_t first, std::size_t last, int count, RebarSpec spec, int pitch) {
                const int h = p.HookLength(3, spec);
                const double startLeg = startState == kSloped ? h : 0.0;
                const double endLeg = endState == kSloped ? h : 0.0;
                ZrdPileRebar entity(&owner, ZrdPileRebar::kTopSpaced, static_cast<std::uint16_t>(s));
                const std::vector<sys::Point3d>& a = paths[first];
                const std::vector<sys::Point3d>& b = paths[last];
                const sys::Point3d v = b[0] - a[0];
                const RebarSpecN n = RebarSpecN::FromSpec(spec, static_cast<std::uint16_t>(pitch));
                // A lone bar has no second bar to give a spread direction or a divisor, so it gets
                // length 0, which leaves it at its start, and it is not split by partitions.
                if (count == 1) {
                    PileBarGroup g(a[0], dirX, Segments(a), 1, n, 0);
                    entity.AddGroup(g);
                    entity.SetLegs(sys::Point3d(0.0, 0.0, -startLeg), sys::Point3d(0.0, 0.0, -endLeg));
                    append(entity);
                    return;
                }
                const std::vector<sys::Point3d> sa = Segments(a);
                const std::vector<sys::Point3d> sb = Segments(b);
                bool varying = false;
                // Bars whose segments differ by 5 or less between the first and last path are laid
                // as uniform, with the first bar's shape.
                for (std::size_t k = 0; k < sa.size() && k < sb.size(); ++k)
                    if (std::fabs(sa[k].Length() - sb[k].Length()) > 5.0) varying = true;
                PileBarGroup g(a[0], PileCapUnit(v), sa, static_cast<std::uint16_t>(count), n,
                               static_cast<std::int32_t>(v.Length()));
                // step is the whole number of units between neighbouring starts; the fraction is
                // dropped.
                if (varying) g.SetVarying(b[0], sb, static_cast<std::uint16_t>(v.Length() / (count - 1)));
                entity.AddGroup(g);
                entity.SetLegs(sys::Point3d(0.0, 0.0, -startLeg), sys::Point3d(0.0, 0.0, -endLeg));
                std::vector<ZrdPileRebar> extra;
                entity.SplitByPartition(partitions, &extra);
                append(entity);
                // The split can yield further entities, and each has to be appended and recorded
                // like the first.
                for (ZrdPileRebar& more : extra)
                    append(more);
            };
            const std::size_t count = paths.size();
            // The group holds its count in 16 bits, so a larger set is not laid.
            if (count > std::numeric_limits<std::uint16_t>::max()) continue;
            if (count == 1 || !bars.HasSecond()) {
                make(0, count - 1, static_cast<int>(count), bars.FirstSpec(), s);
            } else {
                // Two diameters take alternate paths, so each group has twice the pitch. Seven
                // paths give 0 to 6 with 4 bars and 1 to 5 with 3; six give 0 to 4 and 1 to 5 with
                // 3 each. The hooks chosen above follow the same odd and even order.
                const std::size_t na = (count + 1) / 2;
                make(0, count % 2 == 0 ? count - 2 : count - 1, static_cast<int>(na), bars.FirstSpec(), 2 * s);
                make(1, count % 2 == 0 ? count - 1 : count - 2, static_cast<int>(count - na), bars.SecondSpec(), 2 * s);
            }
        }
    };
    if (!p.topBarsX.IsEmpty()) layGroups(p.topBarsX, true);
    if (!p.topBarsY.IsEmpty()) layGroups(p.topBarsY, false);
}

} // namespace korvath
