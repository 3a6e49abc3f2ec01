// SolidModel: faces and prisms with their normals and kinds, curved faces, the face flags of
// the formwork collector, heights above a plan point and the drawing into a sink.
#include "plugins/korvath/common/solid_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <polyclipping/clipper.hpp>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace korvath {

namespace {

constexpr std::uint64_t kMarkFlag = 0x80;
constexpr std::uint64_t kSideFlag = 0x1;
constexpr std::uint64_t kBottomFlag = 0x2;

// A top or bottom face whose points all lie within this height of its first point is level.
constexpr double kLevelTolerance = 1.0;
// A resolved side face with a larger vertical normal component is sloped.
constexpr double kSlopedNormalZ = 0.0001;
// Faces with a smaller vertical normal component stand upright and have no height over a point.
constexpr double kUprightNormalZ = 0.00001;

// Plan coordinates go to the polygon library in thousandths of a millimetre; beyond this
// magnitude (in mm) a point is not a plan position of any member.
constexpr double kPlanScale = 1000.0;
constexpr double kPlanLimit = 1.0e12;

// A sloped face may well begin along a level edge (a roof slab's top from its eaves): its
// first two points alone would take it for level, and the collector would measure the body
// under it against the wrong plane.
bool IsLevel(const std::vector<sys::Point3d>& polygon) {
    const double z = polygon[0].z;
    return std::all_of(polygon.begin(), polygon.end(),
                       [z](const sys::Point3d& p) { return std::fabs(p.z - z) <= kLevelTolerance; });
}

sys::Point3d PolygonNormal(const std::vector<sys::Point3d>& polygon) {
    const sys::Point3d& p0 = polygon[0];
    const sys::Point3d a = (polygon[1] - p0).Normalized();
    const sys::Point3d b = (polygon.back() - p0).Normalized();
    return a.Cross(b).Normalized();
}

bool ToPlanPoint(double x, double y, ClipperLib::IntPoint& out) {
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kPlanLimit || std::fabs(y) > kPlanLimit)
        return false;
    out = ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(x * kPlanScale)),
                               static_cast<ClipperLib::cInt>(std::llround(y * kPlanScale)));
    return true;
}

bool IsBand(int kind) {
    const int low = kind & 0xFF;
    return low == SolidModel::kTop || low == SolidModel::kBottom;
}

} // namespace

// ---- Face flags -------------------------------------------------------------------------

std::uint64_t SolidModel::Face::DrawFlags(int modelKind) const {
    const std::uint64_t mark = marked ? kMarkFlag : 0;
    if ((kind & kSuppressed) != 0) return mark;
    if (kind == kSide) return mark | kSideFlag;
    if (kind == kBottom && (modelKind == 2 || modelKind == 3 || modelKind == 11)) return mark | kBottomFlag;
    return mark;
}

std::uint64_t SolidModel::ArcFace::DrawFlags(int modelKind) const {
    if ((kind & kSuppressed) != 0) return 0;
    if (kind == kSide) return kSideFlag;
    if (kind == kBottom && modelKind == 2) return kBottomFlag;
    return 0;
}

bool SolidModel::Face::ContainsInPlan(const sys::Point3d& point) const {
    ClipperLib::IntPoint probe;
    if (!ToPlanPoint(point.x, point.y, probe)) return false;
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const sys::Point3d& p : polygon) {
        ClipperLib::IntPoint q;
        if (!ToPlanPoint(p.x, p.y, q)) return false;
        path.push_back(q);
    }
    // 1 inside, -1 on the outline, 0 outside.
    return ClipperLib::PointInPolygon(probe, path) != 0;
}

// ---- Building -----------------------------------------------------------------------------

SolidModel SolidModel::SolidModelOfKind(int kind) {
    SolidModel model;
    model.kind = kind;
    return model;
}

SolidModel& SolidModel::Assign(SolidModel& target, const SolidModel& source) {
    if (&target != &source) target = source;
    return target;
}

void SolidModel::Clear() {
    faces.clear();
    arcFaces.clear();
    pending.clear();
    kind = 0;
}

bool SolidModel::ClosePendingFace(int faceKind) {
    std::vector<sys::Point3d> polygon;
    polygon.swap(pending);
    return AddFace(std::move(polygon), faceKind);
}

bool SolidModel::AddFace(std::vector<sys::Point3d> polygon, int faceKind) {
    // The normal needs two points; a shorter polygon is no face and is refused rather than
    // breaking the drawing pass that builds the body.
    if (polygon.size() < 2) return false;
    Face face;
    const bool level = (faceKind == kTop || faceKind == kBottom) && IsLevel(polygon);
    if (faceKind == kTop && level)
        face.normal = sys::Point3d(0, 0, 1);
    else if (faceKind == kBottom && level)
        face.normal = sys::Point3d(0, 0, -1);
    else
        face.normal = PolygonNormal(polygon);
    if (faceKind == kSideAuto) faceKind = std::fabs(face.normal.z) > kSlopedNormalZ ? kSlopedSide : kSide;
    face.kind = faceKind;
    face.polygon = std::move(polygon);
    faces.push_back(std::move(face));
    return true;
}

bool SolidModel::Extrude(std::vector<sys::Point3d> top, std::vector<sys::Point3d> bottom, int flags,
                         int sideKind, bool markLast) {
    // Every side face reads the bottom point under each top point: a short bottom outline
    // would leave half a prism, so it is refused before anything is added.
    if (bottom.size() < top.size()) return false;
    const std::size_t n = top.size();
    if ((flags & 1) != 0) AddFace(top, kTop);
    if (sideKind != kNoSides) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t c = i == 0 ? n - 1 : i - 1;
            if ((c == 3 && (flags & 4) != 0) || (c == 1 && (flags & 8) != 0)) continue;
            AddPendingPoint(bottom[i]);
            AddPendingPoint(top[i]);
            AddPendingPoint(top[c]);
            AddPendingPoint(bottom[c]);
            ClosePendingFace(sideKind);
        }
    }
    if ((flags & 2) != 0) {
        std::reverse(bottom.begin(), bottom.end());
        AddFace(std::move(bottom), kBottom);
    }
    if (markLast) CloseLastEdge();
    return true;
}

void SolidModel::CloseLastEdge() {
    if (!faces.empty()) faces.back().marked = true;
}

void SolidModel::AddArcFace(const sys::Arc2d& arc, int size, const sys::Point3d& origin, int faceKind) {
    ArcFace face;
    face.kind = faceKind;
    face.origin = origin;
    face.size = size;
    face.arc = arc;
    arcFaces.push_back(face);
}

bool SolidModel::AddArcBands(const sys::PolyVertex& vertex, const sys::Point2d& next, int top, int depth,
                             int width) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(vertex.point, next, vertex.bulge, arc)) return false;
    sys::Arc2d centred;
    centred.radius = arc.radius;
    centred.startAngle = arc.startAngle;
    centred.endAngle = arc.endAngle;
    AddArcFace(centred, width, sys::Point3d(arc.center.x, arc.center.y, top), kTop);
    AddArcFace(centred, width, sys::Point3d(arc.center.x, arc.center.y, static_cast<double>(top) - depth),
               kBottom);
    return true;
}

void SolidModel::SuppressKind(int faceKind) {
    for (Face& face : faces)
        if ((face.kind & 0xFF) == faceKind) face.kind |= kSuppressed;
    for (ArcFace& face : arcFaces)
        if ((face.kind & 0xFF) == faceKind) face.kind |= kSuppressed;
}

// ---- Heights ------------------------------------------------------------------------------

bool SolidModel::HeightRangeAt(sys::Point3d& point) const {
    const double noHighest = -2147483647.0;
    const double noLowest = std::numeric_limits<double>::max();
    double highest = noHighest;
    double lowest = noLowest;
    const sys::Point3d up(0, 0, 1);
    for (const Face& face : faces) {
        if (std::fabs(face.normal.z) < kUprightNormalZ) continue;
        if (!face.ContainsInPlan(point)) continue;
        const sys::Plane3d plane(face.normal, face.polygon[0]);
        sys::Point3d hit;
        if (!plane.IntersectLine(point, up, &hit)) continue;
        const double h = hit.z;
        if (h > highest) highest = std::trunc(h);
        if (h < lowest) lowest = std::trunc(h);
    }
    if (lowest == noLowest || highest == noHighest) return false;
    point.y = highest;
    point.z = lowest;
    return true;
}

// ---- Drawing ------------------------------------------------------------------------------

void SolidModel::Draw(sys::WorldDraw* sink) const {
    if (sink == nullptr) return;
    if (sink->RenderMode() == sys::kRenderSolid) {
        for (const ArcFace& face : arcFaces) {
            sink->PushMatrix();
            sink->TranslateBy(face.origin);
            if (IsBand(face.kind)) {
                const bool top = (face.kind & 0xFF) == kTop;
                sink->SetNormal(sys::Point3d(0, 0, top ? 1.0 : -1.0));
                sink->SetFaceFlags(face.DrawFlags(kind));
                sink->DrawArcBand(face.arc, static_cast<double>(face.size));
            } else {
                sink->SetFaceFlags(face.DrawFlags(kind));
                sink->DrawArcWall(face.arc, static_cast<double>(face.size));
            }
            sink->PopMatrix();
        }
        for (const Face& face : faces) {
            sink->SetNormal(face.normal);
            sink->SetFaceFlags(face.DrawFlags(kind));
            sink->DrawPolygon(face.polygon.data(), static_cast<int>(face.polygon.size()));
        }
        return;
    }
    for (const ArcFace& face : arcFaces) {
        if (!IsBand(face.kind)) continue;
        const double half = face.size / 2.0;
        sink->PushMatrix();
        sink->TranslateBy(face.origin);
        sink->DrawArc(sys::Point3d(), face.arc.radius + half, face.arc.startAngle, face.arc.endAngle);
        sink->DrawArc(sys::Point3d(), face.arc.radius - half, face.arc.startAngle, face.arc.endAngle);
        sink->PopMatrix();
    }
    for (const Face& face : faces) {
        if (face.polygon.empty()) continue;
        sink->DrawLine3d(face.polygon.back(), face.polygon.front());
        for (std::size_t i = 0; i + 1 < face.polygon.size(); ++i)
            sink->DrawLine3d(face.polygon[i], face.polygon[i + 1]);
    }
}

} // namespace korvath
