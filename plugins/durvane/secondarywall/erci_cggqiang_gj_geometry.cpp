// The secondary wall's geometry: its levels, plan outline and rings, grips and transforms, the
// top limit under beams and slabs, and the plan queries (keys 2-4). Only the first segment,
// nodes 0 and 1, makes up the wall; further nodes are carried along.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "plugins/durvane/common/beam_span_queries.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/column_wall_top.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "plugins/durvane/wall/top_face_edges.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {

namespace {

// Bulges of this size or smaller count as straight; on a 6000 chord that is a rise of about 3.
constexpr double kArcBulge = 0.001;
// Must stay clear of the node and arc grip indices, because MoveGrip tests those ranges first.
constexpr int kLabelGrip = 1000;
constexpr double kLabelGap = 10.0;
// Both limits sit 0.0001 above a quarter turn, so a wall drawn straight up keeps its label angle
// while one at minus a quarter turn is flipped, and both read the same way.
constexpr double kUpsideDownLow = -1.5706963267948966;
constexpr double kUpsideDownHigh = 1.5708963267948965;
constexpr double kErciCggqiangGjGeometryPi = 3.14159265358979323846;

constexpr int kPlanBoxKey = 2;
constexpr int kBoxKey = 3;
constexpr int kOutlinesKey = 4;

constexpr const char* kBeamClass = "ZrdFoucs";
constexpr const char* kSlabClass = "Gravik";
constexpr int kSlabLevels = 1;

// Rounds to float precision while keeping the double type; beyond 16,777,216 neighbouring values
// are 2 apart.
double Single(double v) {
    return static_cast<double>(static_cast<float>(v));
}

} // namespace

// The arc may be used only when this returns true; too few nodes, a nearly straight segment or a
// failed conversion all give false, and callers then treat the wall as straight.
bool ErCiCGGQiangGj::FirstArc(sys::Arc2d& arc) const {
    if (path.size() < 2 || std::fabs(path[0].vertex.bulge) <= kArcBulge) return false;
    return sys::Arc2d::FromBulge(path[0].vertex.point, path[1].vertex.point, path[0].vertex.bulge, arc);
}

bool ErCiCGGQiangGj::IsArcWall() const {
    sys::Arc2d arc;
    return FirstArc(arc);
}

// Raising the bottom shortens the wall: a storey of 3000 with offsets of -100 at the top and 50 at
// the bottom gives 2850. Nothing clamps the result at zero.
int ErCiCGGQiangGj::Height() const {
    return StoreyHeight() + topOffset - bottomOffset;
}

// Measured along the centreline, following the arc if there is one; adding 0.5 before the cast
// rounds to the nearest whole number, so 2999.5 gives 3000.
int ErCiCGGQiangGj::Length() const {
    if (path.size() < 2) return 0;
    sys::Arc2d arc;
    const double length =
        FirstArc(arc) ? arc.Length() : path[1].vertex.point.Subtract(path[0].vertex.point).Length();
    return static_cast<int>(length + 0.5);
}

sys::Point2d ErCiCGGQiangGj::Direction() const {
    if (path.size() < 2) return {};
    return path[1].vertex.point.Subtract(path[0].vertex.point).Normalized();
}

// Appends four corners without clearing the list, or nothing when there are fewer than two nodes.
// The order is across the start, along one face, across the end and back along the other.
void ErCiCGGQiangGj::GetOutline(std::vector<sys::PolyVertex>& out) const {
    if (path.size() < 2) return;
    // Half the width is cut to a whole number, so a width of 245 gives 122 on each side and an
    // outline 244 wide.
    const double h = static_cast<int>(width * 0.5);
    const sys::Point2d ps = path[0].vertex.point, pe = path[1].vertex.point;
    const float b = path[0].vertex.bulge;
    sys::Arc2d arc;
    auto vertex = [](const sys::Point2d& p, float bulge) {
        sys::PolyVertex v(p);
        v.bulge = bulge;
        return v;
    };
    if (!FirstArc(arc)) {
        const sys::Point2d n = Direction().Perpendicular().Multiply(h);
        out.push_back(vertex(ps.Add(n), 0.0f));
        out.push_back(vertex(ps.Subtract(n), 0.0f));
        out.push_back(vertex(pe.Subtract(n), 0.0f));
        out.push_back(vertex(pe.Add(n), 0.0f));
        return;
    }
    // The offsets point away from the centre at each end, so the faces are concentric: radius 3000
    // and width 200 give 3100 and 2900. Both sweep the centreline's angle and can therefore share
    // its bulge.
    const sys::Point2d t = ps.Subtract(arc.center).Normalized().Multiply(h);
    const sys::Point2d u = pe.Subtract(arc.center).Normalized().Multiply(h);
    // A positive bulge turns counterclockwise, with the centre on the left of travel. Swapping the
    // signs of the offsets for the other turn keeps both cases starting on the right-hand face.
    if (b > 0) {
        out.push_back(vertex(ps.Add(t), 0.0f));
        out.push_back(vertex(ps.Subtract(t), b));
        out.push_back(vertex(pe.Subtract(u), 0.0f));
        // This edge runs from end to start, against the centreline, hence the negated bulge.
        out.push_back(vertex(pe.Add(u), -b));
    } else {
        out.push_back(vertex(ps.Subtract(t), 0.0f));
        out.push_back(vertex(ps.Add(t), b));
        out.push_back(vertex(pe.Add(u), 0.0f));
        out.push_back(vertex(pe.Subtract(u), -b));
    }
}

std::vector<sys::Point3d> ErCiCGGQiangGj::BottomRing() const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    std::vector<sys::Point3d> ring;
    for (const sys::PolyVertex& v : outline) ring.emplace_back(v.point.x, v.point.y, bottomOffset);
    return ring;
}

// Appends to rings. True means the top was worked out under roofs; false means one flat ring, or
// no ring at all when there is no outline.
bool ErCiCGGQiangGj::TopRings(std::vector<std::vector<sys::Point3d>>& rings) const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    if (outline.empty()) return false;
    const double top = static_cast<double>(StoreyHeight()) + topOffset;
    // Returns false so that each flat case can pass its result straight on as the method's own.
    auto flat = [&] {
        std::vector<sys::Point3d> ring;
        for (const sys::PolyVertex& v : outline) ring.emplace_back(v.point.x, v.point.y, top);
        rings.push_back(std::move(ring));
        return false;
    };
    // An arc wall keeps a flat top even under a roof.
    if (IsArcWall()) return flat();
    OutlineList roofOutlines;
    EntityList roofs;
    CollectRoofOutlines(BlockId(), PlanBox(), roofOutlines, roofs);
    if (roofs.empty()) return flat();
    // The column-wall's top under roofs, on the wall's plan outline.
    std::vector<ColumnWallRing> roofRings;
    for (const Outline& roof : roofOutlines) {
        ColumnWallRing ring;
        for (const sys::PolyVertex& v : roof) ring.push_back(v.point);
        roofRings.push_back(std::move(ring));
    }
    ColumnWallRing own;
    for (const sys::PolyVertex& v : outline) own.push_back(v.point);
    std::vector<ColumnWallFace> faces;
    ComputeColumnWallTopUnderRoofs(StoreyHeight(), topOffset, roofs, roofRings, own, faces);
    for (ColumnWallFace& face : faces) {
        // Every ring added under roofs ends up counterclockwise in plan, whichever way the face
        // was computed.
        if (!IsCounterClockwisePlan(face)) std::reverse(face.begin(), face.end());
        rings.push_back(std::move(face));
    }
    return true;
}

// For an arc this lies on the curve, not on the chord. A single node gives that node, and an empty
// path a default point.
sys::Point2d ErCiCGGQiangGj::MidPoint() const {
    if (path.size() < 2) return path.empty() ? sys::Point2d() : path[0].vertex.point;
    sys::Arc2d arc;
    if (FirstArc(arc)) return arc.PointAt(arc.startAngle + arc.Sweep() * 0.5);
    return sys::Point2d::MidPoint(path[0].vertex.point, path[1].vertex.point);
}

// Works from the chord even for an arc wall. With fewer than two nodes, angle is left untouched.
sys::Point2d ErCiCGGQiangGj::LabelPosition(double* angle) const {
    if (path.size() < 2) return {};
    const sys::Point2d d = Direction();
    double a = d.Angle();
    sys::Point2d m = d.Perpendicular().Multiply(width * 0.5 + kLabelGap);
    // Turning the text by half a turn also swaps the side, so walls drawn left to right and right
    // to left carry their labels on the same side.
    if (a < kUpsideDownLow || a > kUpsideDownHigh) {
        m = m.Negated();
        a += kErciCggqiangGjGeometryPi;
    }
    if (angle != nullptr) *angle = a;
    // The user's offset is added last in plan axes, so it does not turn with the wall.
    return sys::Point2d::MidPoint(path[0].vertex.point, path[1].vertex.point).Add(m).Add(labelOffset);
}

// Bounds the outline's corners; with fewer than two nodes the box stays empty, which the key 3
// query tests for.
sys::Bound2d ErCiCGGQiangGj::PlanBox() const {
    std::vector<sys::PolyVertex> outline;
    GetOutline(outline);
    sys::Bound2d box;
    for (const sys::PolyVertex& v : outline) box.Extend(v.point);
    return box;
}

// The key decides what out must point to: a Bound2d for 2, a Bound3d for 3, a list of outlines for
// 4. A mismatched pointer is not detected.
bool ErCiCGGQiangGj::PlanQuery(int key, void* out) const {
    if (path.empty()) return false;
    switch (key) {
    case kPlanBoxKey: {
        std::vector<sys::PolyVertex> outline;
        GetOutline(outline);
        auto& box = *static_cast<sys::Bound2d*>(out);
        // Extends the caller's box instead of replacing it, so a caller wanting this wall alone
        // must pass a fresh one.
        for (const sys::PolyVertex& v : outline) box.Extend(v.point);
        return true;
    }
    case kBoxKey: {
        const sys::Bound2d box = PlanBox();
        if (box.IsEmpty()) return false;
        *static_cast<sys::Bound3d*>(out) =
            sys::Bound3d(sys::Point3d(box.min.x, box.min.y, bottomOffset),
                         sys::Point3d(box.max.x, box.max.y, static_cast<double>(topOffset) + StoreyHeight()));
        return true;
    }
    case kOutlinesKey: {
        auto& list = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        list.clear();
        list.emplace_back();
        GetOutline(list.back());
        return true;
    }
    default: return false;
    }
}

// The caller seeds limit with a starting level, which is only ever lowered. True means some beam
// or slab lies above the wall's foot, even if limit did not change.
bool ErCiCGGQiangGj::FindTopLimit(std::int32_t& limit) const {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return false;
    const std::uint64_t floorId = database->CurrentFloorId();
    if (FindFloor(floorId) == nullptr) return false;
    sys::Bound2d box;
    if (!GetProperty(kPlanBoxKey, &box)) return false;
    int floorBottom = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &floorBottom);
    // Sums in 64 bits so that adding the two levels cannot overflow.
    const std::int64_t base = static_cast<std::int64_t>(floorBottom) + bottomOffset;
    const sys::Point2d mid = MidPoint();
    bool found = false;
    // Anything at or below the wall's foot is ignored. With the foot at 3000 and limit at 6000, a
    // beam with top 6000 and height 600 lowers limit to 5400.
    auto consider = [&](std::int64_t candidate) {
        if (candidate <= base) return;
        if (candidate < limit) limit = static_cast<std::int32_t>(candidate);
        found = true;
    };
    EntityList beams;
    CollectFloorEntities(floorId, kBeamClass, beams);
    for (sys::HandledObject* beam : beams) {
        ForEachBeamSpanOver(*beam, mid, [&](const BeamSpanOver& over) {
            if (over.box.Intersects(box) && over.heightTold)
                consider(static_cast<std::int64_t>(over.height.top) - over.height.height);
            return true;
        });
    }
    EntityList slabs;
    CollectFloorEntities(floorId, kSlabClass, slabs);
    for (sys::HandledObject* slab : slabs) {
        sys::Bound2d slabBox;
        if (!slab->GetProperty(kPlanBoxKey, &slabBox)) continue;
        // The slab's box must cover the wall's midpoint; touching the wall's box is not enough.
        if (!slabBox.Intersects(box) || !slabBox.Contains(mid)) continue;
        std::int32_t levels[2] = {0, 0};
        if (!slab->GetProperty(kSlabLevels, levels)) continue;
        consider(levels[1]);
    }
    return found;
}

// Node grips take indices 0 to n-1 and arc grips n plus the segment index: with three nodes, an
// arc on the second segment gets 4. MoveGrip decodes the same scheme, so change both together.
void ErCiCGGQiangGj::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const int n = static_cast<int>(path.size());
    for (int i = 0; i < n; ++i) {
        const sys::Point2d& p = path[static_cast<std::size_t>(i)].vertex.point;
        grips->Add(sys::Point3d(p.x, p.y, 0), i);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const sys::PolyVertex& v = path[static_cast<std::size_t>(i)].vertex;
        if (std::fabs(v.bulge) <= kArcBulge) continue;
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(v.point, path[static_cast<std::size_t>(i) + 1].vertex.point, v.bulge, arc)) continue;
        const sys::Point2d m = arc.PointAt(arc.startAngle + arc.Sweep() * 0.5);
        grips->Add(sys::Point3d(m.x, m.y, 0), i + n);
    }
    if (ModuleDisplayToggles().ShowWallNames != 0 && path.size() >= 2) {
        const sys::Point2d at = LabelPosition(nullptr);
        grips->Add(sys::Point3d(at.x, at.y, 0), kLabelGrip);
    }
}

void ErCiCGGQiangGj::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool items) {
    if (grip == nullptr) return;
    ItemAnchors anchors;
    // Anchors must be saved before any point moves, since they are restored against the changed
    // wall at the end.
    if (items) SaveItemAnchors(anchors);
    const int k = grip->Index();
    const int n = static_cast<int>(path.size());
    const sys::Point2d by(drag.offset.x, drag.offset.y);
    if (k >= 0 && k < n) {
        sys::Point2d& p = path[static_cast<std::size_t>(k)].vertex.point;
        double x = Single(p.x + by.x), y = Single(p.y + by.y);
        const double h = static_cast<int>(width * 0.5);
        // Each axis snaps separately when closer than half the width: at width 200, dragging to x
        // 5060 beside a neighbour at 5000 gives 5000. The next node is tried after the previous
        // one, on the already snapped values.
        auto snap = [&](const sys::Point2d& other) {
            if (std::fabs(x - other.x) < h) x = other.x;
            if (std::fabs(y - other.y) < h) y = other.y;
        };
        if (k > 0) snap(path[static_cast<std::size_t>(k) - 1].vertex.point);
        if (k + 1 < n) snap(path[static_cast<std::size_t>(k) + 1].vertex.point);
        p = sys::Point2d(Single(x), Single(y));
    } else if (k >= n && k < 2 * n && k - n + 1 < n) {
        sys::PolyVertex& start = path[static_cast<std::size_t>(k - n)].vertex;
        const sys::Point2d end = path[static_cast<std::size_t>(k - n) + 1].vertex.point;
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(start.point, end, start.bulge, arc)) return;
        const sys::Point2d through = arc.PointAt(arc.startAngle + arc.Sweep() * 0.5).Add(by);
        // Both ends stay fixed; only the bulge changes, so that the arc passes through the dragged
        // midpoint.
        if (!DraggedEdgeBulge(start.point, through, end, start.bulge)) return;
    } else if (k == kLabelGrip) {
        labelOffset = labelOffset.Add(by);
    } else {
        return;
    }
    if (items) RestoreItemAnchors(anchors);
}

void ErCiCGGQiangGj::TransformBy(const sys::Matrix44& matrix) {
    for (ErCiPathNode& node : path) node.vertex.point = matrix.TransformPoint2d(node.vertex.point);
    // The sign of the plan part tells a mirror from a turn; zero takes the mirror path too.
    const double determinant = matrix.m[0][0] * matrix.m[1][1] - matrix.m[0][1] * matrix.m[1][0];
    if (determinant > 0.0 || path.empty()) return;
    // Reversed with each bulge moved onto its new preceding edge and negated, then negated
    // again for the mirror: every arc keeps its value on its own segment. The nodes go with
    // their points, openings and all.
    const std::size_t n = path.size();
    std::vector<float> bulges(n);
    // For nodes A, B, C the reversed order C, B, A takes the bulges of B, A, C: segment BC keeps
    // B's, AB keeps A's, and the last node's stays last.
    for (std::size_t i = 0; i < n; ++i) bulges[i] = path[(2 * n - 2 - i) % n].vertex.bulge;
    std::vector<ErCiPathNode> reversed(path.rbegin(), path.rend());
    for (std::size_t i = 0; i < n; ++i) reversed[i].vertex.bulge = bulges[i];
    path = std::move(reversed);
}

} // namespace durvane
