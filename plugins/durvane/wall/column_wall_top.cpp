#include "plugins/durvane/wall/column_wall_top.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/polygon.h"

namespace durvane {

namespace {

// Points closer than this (squared, mm^2) to the point before them are dropped.
constexpr double kNearSquared = 10;
// A rest smaller than this (mm^2) is a sliver of the clipping, not a part of the top.
constexpr double kLeastArea = 10;
// Roof heights are asked at these neighbours when the point itself lies on the roof's edge.
constexpr double kNudges[4][2] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

sys::PathFactory* Paths() {
    sys::Application* host = Host();
    return host != nullptr ? host->GetPathFactory() : nullptr;
}

double SquaredDistance(const sys::Point2d& a, const sys::Point2d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Removes each point that lies too close to the one kept before it (the ring closing on itself).
void Thin(sys::PolygonPath& ring) {
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const std::size_t next = k + 1 == ring.size() ? 0 : k + 1;
        if (next != k && SquaredDistance(ring[k], ring[next]) < kNearSquared)
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(next));
    }
}

double RoofHeightAt(const sys::HandledObject& roof, const sys::Point2d& p) {
    sys::Point3d at(p.x, p.y, 0);
    if (roof.GetProperty(9, &at)) return at.z;
    for (const auto& nudge : kNudges) {
        at = sys::Point3d(p.x + nudge[0], p.y + nudge[1], 0);
        if (roof.GetProperty(9, &at)) return at.z;
    }
    return 0;
}

} // namespace

void ComputeColumnWallTopUnderRoofs(double storeyHeight, double topOffset,
                                    const std::vector<sys::HandledObject*>& roofs,
                                    const std::vector<ColumnWallRing>& roofRings, const ColumnWallRing& ownRing,
                                    std::vector<ColumnWallFace>& faces) {
    sys::PathFactory* paths = Paths();
    const std::size_t count = std::min(roofs.size(), roofRings.size());
    std::vector<ColumnWallFace> pieces;
    for (std::size_t i = 0; i < count; ++i) {
        sys::PolygonPaths common;
        if (paths == nullptr || roofs[i] == nullptr || !paths->IntersectionPathPath(ownRing, roofRings[i], common))
            continue;
        for (sys::PolygonPath& ring : common) {
            Thin(ring);
            if (ring.size() <= 2) continue;
            ColumnWallFace face;
            face.reserve(ring.size());
            for (const sys::Point2d& p : ring) face.emplace_back(p.x, p.y, RoofHeightAt(*roofs[i], p) - 1);
            pieces.push_back(std::move(face));
        }
    }

    sys::Point3d normal(0, 0, 1), base(0, 0, 0);
    if (!pieces.empty() && pieces.front().size() > 2) {
        const ColumnWallFace& first = pieces.front();
        base = first[1];
        normal = first[0].Subtract(base).Cross(first[2].Subtract(base));
    }

    sys::PolygonPath rest = ownRing;
    for (std::size_t i = 0; i < count; ++i) {
        sys::PolygonPaths left;
        if (!rest.empty() && paths != nullptr) paths->DifferencePathPath(rest, roofRings[i], left);
        rest.clear();
        for (sys::PolygonPath& ring : left) {
            Thin(ring);
            if (ring.size() > 2 && std::fabs(sys::PolygonArea(ring.data(), static_cast<int>(ring.size()))) > kLeastArea) {
                rest = std::move(ring);
                break;
            }
        }
    }

    const double flat = storeyHeight + topOffset;
    ColumnWallFace top;
    const sys::PolygonPath& plan = pieces.empty() ? ownRing : rest;
    top.reserve(plan.size());
    for (const sys::Point2d& p : plan) {
        double z = flat;
        // A first roof piece standing on edge lends no plane: the rest then stays flat rather
        // than dividing by zero.
        if (!pieces.empty() && std::fabs(normal.z) > 1e-12)
            z = base.z - (normal.x * (p.x - base.x) + normal.y * (p.y - base.y)) / normal.z;
        top.emplace_back(p.x, p.y, z);
    }
    faces.insert(faces.end(), pieces.begin(), pieces.end());
    if (!top.empty()) faces.push_back(std::move(top));
}

} // namespace durvane
