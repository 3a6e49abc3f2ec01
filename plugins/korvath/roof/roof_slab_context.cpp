#include "plugins/korvath/roof/roof_slab_context.h"

#include <array>
#include <cmath>

#include <polyclipping/clipper.hpp>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/member_class_lists.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// Plan millimetres on a micrometre grid.
constexpr double kScale = 1000.0;
constexpr double kNear = 5.0;
constexpr double kStraight = 0.9997;

ClipperLib::Path ToPath(const std::vector<sys::Point2d>& points) {
    ClipperLib::Path path;
    for (const sys::Point2d& p : points)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
    return path;
}

std::vector<sys::Point2d> FromPath(const ClipperLib::Path& path) {
    std::vector<sys::Point2d> points;
    for (const ClipperLib::IntPoint& p : path)
        points.emplace_back(static_cast<double>(p.X) / kScale, static_cast<double>(p.Y) / kScale);
    return points;
}

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points) {
    sys::Bound2d box;
    for (const sys::Point2d& p : points)
        box.Extend(p);
    return box;
}

bool Overlap(const sys::Bound2d& a, const sys::Bound2d& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

sys::Point2d Unit(const sys::Point2d& v) {
    const double length = std::hypot(v.x, v.y);
    return length > 0 ? sys::Point2d(v.x / length, v.y / length) : sys::Point2d(0, 0);
}

// The crossing of the line through a and b with the line through c and d, if they cross.
bool LineCrossing(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d,
                  sys::Point2d* out) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-9) return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    *out = sys::Point2d(a.x + t * rx, a.y + t * ry);
    return true;
}

void AppendFaces(const ClipperLib::Paths& paths, const sys::Point3d& normal, const sys::Point3d& origin,
                 bool flat, double flatHeight, std::vector<SlopedFace>* faces) {
    for (const ClipperLib::Path& path : paths) {
        if (path.size() < 3) continue;
        SlopedFace face;
        face.normal = normal;
        for (const sys::Point2d& p : FromPath(path)) {
            double z = flatHeight;
            if (!flat && normal.z != 0)
                z = -(normal.x * (p.x - origin.x) + normal.y * (p.y - origin.y) - normal.z * origin.z) / normal.z;
            face.polygon.emplace_back(p.x, p.y, z);
        }
        faces->push_back(std::move(face));
    }
}

} // namespace

void RoofSlabContext::AddRoof(const sys::Point3d& normal, std::vector<sys::Point3d> corners) {
    RoofPlane roof;
    roof.normal = normal;
    for (const sys::Point3d& c : corners)
        roof.plan.emplace_back(c.x, c.y);
    roof.box = BoxOf(roof.plan);
    roof.corners = std::move(corners);
    roofs.push_back(std::move(roof));
}

RoofSlabContext CollectFloorRoofs(sys::Transaction* transaction, int layer) {
    RoofSlabContext context;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return context;
    const std::uint64_t floor = database->CurrentFloorId();
    context.topElevation = FloorElevation(floor);
    static constexpr std::array<const char*, 1> kNames = {"ZrdRoof"};
    ClassNameList list(kNames.data(), kNames.size());
    std::vector<sys::Entity*> found;
    CollectEntitiesByClass(false, list, transaction, &found, nullptr, floor);
    for (sys::Entity* entity : found) {
        if (entity == nullptr || !entity->IsKindOf(&ZrdRoof::ClassDesc)) continue;
        if (layer != 0 && entity->Layer() != layer) continue;
        std::vector<sys::Point3d> corners;
        sys::Point3d normal;
        static_cast<const ZrdRoof*>(entity)->GetFloorPointsAndNormal(&corners, &normal);
        if (corners.size() >= 3) context.AddRoof(normal, std::move(corners));
    }
    return context;
}

void SimplifyRegion(std::vector<sys::Point2d>* polygon) {
    std::vector<sys::Point2d>& p = *polygon;
    for (std::size_t i = 0; i < p.size() && p.size() > 1;) {
        const sys::Point2d& next = p[(i + 1) % p.size()];
        if (std::abs(p[i].x - next.x) < kNear && std::abs(p[i].y - next.y) < kNear)
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (p.size() < 3) return;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3;) {
        const std::size_t q = (i + 1) % p.size();
        const std::size_t r = (i + 2) % p.size();
        const sys::Point2d a = Unit(p[q] - p[i]);
        const sys::Point2d b = Unit(p[r] - p[q]);
        if (a.x * b.x + a.y * b.y > kStraight) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(q));
            if (q < i) --i; // the removed point was before i (wrapped)
        } else {
            ++i;
        }
    }
}

void RemoveColumnNotches(std::vector<sys::Point2d>* polygon, int length) {
    std::vector<sys::Point2d>& p = *polygon;
    if (length <= 0) return;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(p.size()) - 1; i >= 0 && p.size() > 4; --i) {
        const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(p.size());
        if (i >= n) continue;
        const auto at = [&](std::ptrdiff_t k) -> sys::Point2d& { return p[static_cast<std::size_t>(((k % n) + n) % n)]; };
        sys::Point2d& c = at(i);
        sys::Point2d& s = at(i + 1);
        sys::Point2d& b = at(i - 1);
        if (std::hypot(s.x - c.x, s.y - c.y) - length < 1 && std::hypot(c.x - b.x, c.y - b.y) - length < 1) {
            sys::Point2d crossing;
            if (LineCrossing(s, at(i + 2), b, at(i - 2), &crossing)) {
                b = crossing;
                c = crossing;
                --i;
            }
        }
    }
    SimplifyRegion(polygon);
}

void RoofSlabContext::SplitUnderRoofs(std::vector<sys::Point2d>* polygon, std::vector<SlopedFace>* faces,
                                      int notchLength) const {
    faces->clear();
    SimplifyRegion(polygon);
    if (polygon->size() >= 3 && notchLength > 0) RemoveColumnNotches(polygon, notchLength);
    if (polygon->size() < 3) return;
    const ClipperLib::Path subject = ToPath(*polygon);
    const sys::Bound2d box = BoxOf(*polygon);
    struct Piece {
        const RoofPlane* roof;
        ClipperLib::Paths paths;
    };
    std::vector<Piece> pieces;
    for (const RoofPlane& roof : roofs) {
        if (!Overlap(roof.box, box)) continue;
        ClipperLib::Clipper clipper;
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(ToPath(roof.plan), ClipperLib::ptClip, true);
        ClipperLib::Paths result;
        if (clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd) &&
            !result.empty())
            pieces.push_back({&roof, std::move(result)});
    }
    ClipperLib::Paths rest{subject};
    for (const Piece& piece : pieces) {
        AppendFaces(piece.paths, piece.roof->normal, piece.roof->corners.front(), false, 0, faces);
        ClipperLib::Clipper clipper;
        clipper.AddPaths(rest, ClipperLib::ptSubject, true);
        clipper.AddPaths(piece.paths, ClipperLib::ptClip, true);
        ClipperLib::Paths remainder;
        if (clipper.Execute(ClipperLib::ctDifference, remainder, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            rest = std::move(remainder);
    }
    AppendFaces(rest, sys::Point3d(0, 0, 1), sys::Point3d(), true, topElevation, faces);
}

} // namespace korvath
