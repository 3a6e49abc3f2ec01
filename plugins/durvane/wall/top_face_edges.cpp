/*
 * Finds the outer edges of a set of top faces by dropping each edge that another face also has,
 * and tells which way a face turns in plan.
 */
#include "plugins/durvane/wall/top_face_edges.h"

namespace durvane {

namespace {

// End points within this (squared, mm^2) of each other make an edge shared by two top faces.
constexpr double kSharedSquared = 10;

double SquaredDistance3(const sys::Point3d& a, const sys::Point3d& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Both directions are tried, since two neighbouring faces that turn the same way run along their
// common edge in opposite directions.
bool SameEdge(const sys::Point3d& a, const sys::Point3d& b, const sys::Point3d& c, const sys::Point3d& d) {
    return (SquaredDistance3(a, c) < kSharedSquared && SquaredDistance3(b, d) < kSharedSquared) ||
           (SquaredDistance3(a, d) < kSharedSquared && SquaredDistance3(b, c) < kSharedSquared);
}

} // namespace

// Sums twice the signed area of the x, y projection, so z plays no part. A face of fewer than
// three points sums to 0 and gives false.
bool IsCounterClockwisePlan(const ColumnWallFace& face) {
    double sum = 0;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const sys::Point3d& a = face[i];
        const sys::Point3d& b = face[(i + 1) % face.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum > 0;
}

std::vector<TopEdge> TopBoundaryEdges(const std::vector<ColumnWallFace>& faces) {
    std::vector<TopEdge> out;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const ColumnWallFace& face = faces[i];
        for (std::size_t j = 0; j < face.size(); ++j) {
            const sys::Point3d& a = face[j];
            const sys::Point3d& b = face[(j + 1) % face.size()];
            bool shared = false;
            for (std::size_t k = 0; k < faces.size() && !shared; ++k) {
                if (k == i) continue;
                const ColumnWallFace& other = faces[k];
                for (std::size_t l = 0; l < other.size() && !shared; ++l)
                    shared = SameEdge(a, b, other[l], other[(l + 1) % other.size()]);
            }
            // An edge that only partly overlaps a longer one stays in, because both end points
            // have to match.
            if (!shared) out.push_back({a, b});
        }
    }
    return out;
}

} // namespace durvane
