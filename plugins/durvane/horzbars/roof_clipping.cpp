/*
 * Cuts one wall outline polygon against the roof outlines and appends 3D faces to result. A first
 * pass intersects the whole outline with the roofs and lays the pieces just under each surface; a
 * second subtracts the roofs one after another to find the uncovered rest. The first roof piece
 * also fixes a plane, which ties the top of the rest to the roof. Without a host or path factory
 * both passes are skipped and the whole outline comes out flat.
 */
#include "plugins/durvane/horzbars/roof_clipping.h"

#include <algorithm>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/handled_object.h"

namespace durvane {

namespace {

constexpr int kRoofElevationAt = 9;
constexpr double kProbes[5][2] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

// The roof's surface at the point, or at the first of its four neighbours it answers for
// (a point on the roof's edge); 0 when it answers none.
double RoofElevationAt(const sys::HandledObject& roof, double x, double y) {
    for (const auto& probe : kProbes) {
        sys::Point3d at(x + probe[0], y + probe[1], 0);
        if (roof.GetProperty(kRoofElevationAt, &at)) return at.z;
    }
    return 0.0;
}

// Only the points are carried over, so an edge with a bulge is clipped as its chord.
sys::PolygonPath PointsOf(const std::vector<sys::PolyVertex>& polygon) {
    sys::PolygonPath points;
    for (const sys::PolyVertex& v : polygon)
        points.push_back(v.point);
    return points;
}

} // namespace

void ClipOutlineUnderRoofs(std::int32_t storeyHeight, std::int32_t k, std::int32_t topOffset, std::int32_t thickness,
                           std::uint8_t& metRoof, const std::vector<sys::HandledObject*>& roofs,
                           const std::vector<std::vector<sys::PolyVertex>>& roofOutlines,
                           const std::vector<std::vector<sys::PolyVertex>>& outlines,
                           std::vector<std::vector<sys::Point3d>>& result) {
    if (k < 0 || static_cast<std::size_t>(k) >= outlines.size()) return;
    sys::Application* host = Host();
    sys::PathFactory* paths = host != nullptr ? host->GetPathFactory() : nullptr;
    // Faces from earlier calls may already be in result; those from this index on belong to this
    // call.
    const std::size_t first = result.size();
    const sys::PolygonPath own = PointsOf(outlines[static_cast<std::size_t>(k)]);
    const std::size_t roofCount = std::min(roofs.size(), roofOutlines.size());

    for (std::size_t i = 0; i < roofCount && paths != nullptr; ++i) {
        if (roofs[i] == nullptr) continue;
        sys::PolygonPaths parts;
        paths->IntersectionPathPath(own, PointsOf(roofOutlines[i]), parts);
        for (const sys::PolygonPath& part : parts) {
            std::vector<sys::Point3d> face;
            for (const sys::Point2d& p : part)
                face.emplace_back(p.x, p.y, RoofElevationAt(*roofs[i], p.x, p.y) - 1.0);
            result.push_back(std::move(face));
        }
        if (!parts.empty()) metRoof = 1;
    }
    const bool roofParts = result.size() > first;

    // The plane of the first roof part.
    sys::Point3d origin(0, 0, 0), normal(0, 0, 1);
    // Needs three points; a smaller first part leaves the level plane through zero.
    if (roofParts && result[first].size() > 2) {
        const std::vector<sys::Point3d>& part = result[first];
        origin = part[1];
        normal = part[0].Subtract(origin).Cross(part[2].Subtract(origin));
    }
    auto planeAt = [&](double x, double y) {
        // Collinear first points or a vertical plane give no slope to solve for, so the second
        // point's height stands in.
        if (normal.z == 0.0) return origin.z;
        return origin.z - (normal.x * (x - origin.x) + normal.y * (y - origin.y)) / normal.z;
    };

    sys::PolygonPath rest = own;
    for (std::size_t i = 0; i < roofCount && paths != nullptr && !rest.empty(); ++i) {
        sys::PolygonPaths left;
        paths->DifferencePathPath(rest, PointsOf(roofOutlines[i]), left);
        // Of a rest split in two only the first part stays.
        rest = left.empty() ? sys::PolygonPath{} : left.front();
    }
    const double m = static_cast<double>(storeyHeight) + topOffset;
    std::vector<sys::Point3d> top;
    for (const sys::Point2d& p : result.empty() ? own : rest)
        top.emplace_back(p.x, p.y, m);

    if (roofParts) {
        // Lengths are compared squared, with 10 added so that an edge as long as the wall is thick
        // still counts: at thickness 200 the limit is 40010 and an edge of 200 gives 40000.
        const double reach = static_cast<double>(thickness) * thickness + 10.0;
        const bool thin = top.size() >= 3 && (top[1].Subtract(top[0]).LengthSquared() < reach ||
                                              top[2].Subtract(top[1]).LengthSquared() < reach);
        if (thin) {
            for (sys::Point3d& p : top)
                p.z = planeAt(p.x, p.y);
        } else if (top.size() > 2) {
            // A vertical quad along the edge between the rest's last two points closes the step
            // between the roof plane and the flat top at m.
            const sys::Point3d& L = top.back();
            const sys::Point3d& K = top[top.size() - 2];
            result.push_back({sys::Point3d(L.x, L.y, planeAt(L.x, L.y)), sys::Point3d(K.x, K.y, planeAt(K.x, K.y)),
                              sys::Point3d(K.x, K.y, m), sys::Point3d(L.x, L.y, m)});
        }
    }
    if (!top.empty()) result.push_back(std::move(top));
}

} // namespace durvane
