// sys::MoldPiece: box, volume, solid and region test of one body.
#include "tolvek/sys/formwork/mold_piece.h"

#include <cstdint>

#include "tolvek/sys/formwork/loop_face_geometry.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys {

std::unique_ptr<MoldPiece> MoldPiece::MakeCylinder(const Point3d& baseCenter, double radius, double height) {
    auto piece = std::make_unique<MoldPiece>();
    piece->cylinder = std::make_unique<MoldCylinder>(MoldCylinder{baseCenter, radius, height});
    return piece;
}

bool MoldPiece::IsClosed() const {
    if (cylinder) return true;
    // Only the last face is looked at, so the flag has to stay on the face that ends the vector. A
    // piece without faces is open.
    return !faces.empty() && (faces.back()->flags & kMoldFaceBodyEnd) != 0;
}

Bound3d MoldPiece::BoundingBox() const {
    if (cylinder) {
        const MoldCylinder& c = *cylinder;
        return Bound3d(Point3d(c.center.x - c.radius, c.center.y - c.radius, c.center.z),
                       Point3d(c.center.x + c.radius, c.center.y + c.radius, c.center.z + c.height));
    }
    Bound3d box;
    for (const auto& face : faces)
        for (const auto& loop : face->loops)
            for (const Point3d& p : loop)
                box.Extend(p);
    return box;
}

double MoldPiece::Volume() const {
    // 1e-9 turns cubic millimetres into cubic metres: radius 500 and height 1000 give about 0.785.
    if (cylinder) return 3.14159265358979 * cylinder->radius * cylinder->radius * cylinder->height * 1e-9;
    double s = 0.0;
    // With outward normals -d is the plane's distance from the origin along its normal. A 1000 mm
    // cube with a corner at the origin has d = 0 on three faces and d = -1000 on the other three;
    // these add 1 each, so s is 3 and the volume 1 m³.
    for (const auto& face : faces)
        s += -(LoopsArea(face->loops, face->plane.normal) * face->plane.d * 0.001);
    const double v = s / 3.0;
    const Bound3d box = BoundingBox();
    const double boxVolume = (box.SizeX() / 1000.0) * (box.SizeY() / 1000.0) * (box.SizeZ() / 1000.0);
    // NaN from degenerate points fails the first test and counts nothing too.
    if (!(v >= 0.0) || v > boxVolume + 1e-4) return 0.0;
    return v;
}

// A cylinder piece has no faces and so gives a solid without any; ToolSolid builds its prism from
// the cylinder instead.
void MoldPiece::ToSolid(Solid2& solid) const {
    // Vertices first (the solid's faces point into its vertex list), then the faces.
    std::vector<Point3d> vertices;
    std::vector<std::vector<std::vector<int>>> indices; // per face, per loop
    indices.reserve(faces.size());
    for (const auto& face : faces) {
        auto& faceLoops = indices.emplace_back();
        for (const auto& loop : face->loops) {
            auto& numbers = faceLoops.emplace_back();
            numbers.reserve(loop.size());
            for (const Point3d& p : loop) {
                int found = -1;
                for (std::size_t i = 0; i < vertices.size(); ++i) {
                    // A point is compared with the stored vertices only, and the first hit wins.
                    // For points at 0, 0.8 and 1.6 mm on a line the second joins the first, while
                    // the third becomes a new vertex, since 0.8 was never stored.
                    if (vertices[i].Subtract(p).LengthSquared() < 1.0) {
                        found = static_cast<int>(i);
                        break;
                    }
                }
                if (found < 0) {
                    found = static_cast<int>(vertices.size());
                    vertices.push_back(p);
                }
                numbers.push_back(found);
            }
        }
    }

    solid.SetVertices(vertices.data(), static_cast<int>(vertices.size()));
    auto& solidFaces = solid.Faces();
    solidFaces.reserve(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        SolidFace out;
        out.plane = faces[f]->plane;
        // The tag is a plain address and owns nothing: TakeFaces reads flags and facet through it,
        // so the piece's faces must outlive that use of the solid.
        out.tag = reinterpret_cast<std::intptr_t>(faces[f].get());
        for (const auto& numbers : indices[f]) {
            for (std::size_t k = 0; k < numbers.size(); ++k) {
                const int a = numbers[k];
                const int b = numbers[(k + 1) % numbers.size()];
                // Neighbouring points merged into one vertex would give an edge of no length.
                // Numbers 0, 0, 1, 2 leave the edges 0-1, 1-2 and 2-0, so the loop still closes.
                if (a != b) out.edges.emplace_back(solid.Vertex(a), solid.Vertex(b));
            }
        }
        solidFaces.push_back(std::move(out));
    }
}

bool MoldPiece::TouchesRegion(const std::vector<Point2d>& region) const {
    if (cylinder) return PointInPolygon2d(region, Point2d(cylinder->center.x, cylinder->center.y)) == 1;
    for (const auto& face : faces) {
        if (!(face->plane.normal.z < 0.0)) continue;
        for (const auto& loop : face->loops)
            for (const Point3d& p : loop)
                if (PointInPolygon2d(region, Point2d(p.x, p.y)) == 1) return true;
    }
    return false;
}

} // namespace sys
