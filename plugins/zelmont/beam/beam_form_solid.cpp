/*
 * Collects the faces of a beam body and replays them into a draw sink. Both extrusions go through
 * AddFace, which settles each face's normal and final kind; Draw turns that kind into a flag
 * through FaceFlags. Arc walls are kept in a list of their own and are drawn before the polygons.
 * Faces keep the order in which they were added, and the last-face mark depends on that order.
 */
#include "plugins/zelmont/beam/beam_form_solid.h"

#include <cmath>
#include <utility>

#include "tolvek/sys/draw/world_draw.h"

namespace zelmont {

namespace {

// Newell's normal of a closed polygon, unit length (zero for a degenerate one).
sys::Point3d PolygonNormal(const std::vector<sys::Point3d>& p) {
    double nx = 0, ny = 0, nz = 0;
    // Summing over all edges keeps the result right when the first three points are collinear. The
    // sum's length is twice the polygon's area, hence the division below.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const sys::Point3d& a = p[i];
        const sys::Point3d& b = p[(i + 1) % p.size()];
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (l == 0.0) return {};
    return {nx / l, ny / l, nz / l};
}

} // namespace

void BeamFormSolid::AddFace(std::vector<sys::Point3d> points, int kind) {
    BeamPolygonFace face;
    // Only the first two points are tested. A level top or bottom gets an exact vertical normal
    // whichever way its points wind.
    const bool level = points.size() >= 2 && std::fabs(points[0].z - points[1].z) <= 1.0;
    if (kind == kFaceTop && level) {
        face.normal = {0, 0, 1};
    } else if (kind == kFaceBottom && level) {
        face.normal = {0, 0, -1};
    } else {
        face.normal = PolygonNormal(points);
    }
    // Must follow the normal, which decides it: an upright quad has z 0 and becomes a side, a
    // tilted one a sloped end. Kind 5 is therefore never stored.
    if (kind == kFaceSideOrSloped) kind = std::fabs(face.normal.z) > 1e-4 ? kFaceSlopedEnd : kFaceSide;
    face.kind = kind;
    face.points = std::move(points);
    faces_.push_back(std::move(face));
}

void BeamFormSolid::AddQuadFace(int kind) {
    std::vector<sys::Point3d> points;
    points.swap(pending_);
    AddFace(std::move(points), kind);
}

void BeamFormSolid::AddArcFace(const sys::Arc2d& arc, int height, const sys::Point3d& base, int kind) {
    arcFaces_.push_back({kind, base, arc, height});
}

void BeamFormSolid::ExtrudeOutline(const std::vector<sys::Point2d>& outline, double e1, double e2) {
    const std::size_t n = outline.size();
    if (n == 0) return;
    std::vector<sys::Point3d> a, b;
    a.reserve(n);
    b.reserve(n);
    for (const sys::Point2d& p : outline) {
        a.push_back({p.x, p.y, e1});
        b.push_back({p.x, p.y, e2});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t prev = (i + n - 1) % n;
        // Along the bottom edge, then back along the top: with a counter-clockwise outline the
        // normal points outwards. For an edge running in +x it is (0, -1, 0). At i = 0 the quad
        // covers the closing edge.
        AddFace({b[prev], b[i], a[i], a[prev]}, kFaceSide);
    }
    AddFace(a, kFaceTop);
    AddFace(std::vector<sys::Point3d>(b.rbegin(), b.rend()), kFaceBottom);
    MarkLastFace();
}

void BeamFormSolid::ExtrudeBetweenRings(const std::vector<sys::Point3d>& a,
                                        const std::vector<sys::Point3d>& b, int flags, int sideKind) {
    if (flags & 1) AddFace(a, kFaceTop);
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    // Flags 3 with side kind 100 give just the two caps, as the arc chains need. The last face is
    // not marked here; that is left to the caller.
    if (sideKind != 100) {
        for (std::size_t i = 0; i < n; ++i) {
            if ((flags & 4) && i == 3) continue;
            if ((flags & 8) && i == 1) continue;
            const std::size_t next = (i + 1) % n;
            AddFace({b[i], b[next], a[next], a[i]}, sideKind);
        }
    }
    if (flags & 2) AddFace(std::vector<sys::Point3d>(b.rbegin(), b.rend()), kFaceBottom);
}

void BeamFormSolid::MarkLastFace() {
    if (!faces_.empty()) faces_.back().last = true;
}

void BeamFormSolid::Clear() {
    // kind_ stays, so a refilled solid still answers the same for its bottom flag.
    faces_.clear();
    arcFaces_.clear();
    pending_.clear();
}

std::uint64_t BeamFormSolid::FaceFlags(const BeamPolygonFace& face, std::uint8_t bottomFormwork) const {
    std::uint64_t flags = 0;
    if (face.kind == kFaceSide) {
        flags = kFlagSide;
    } else if (face.kind == kFaceBottom && bottomFormwork == 1 && (kind_ & 1) != 0) {
        flags = kFlagBottom;
    }
    // Added on top of the kind's flag: a marked bottom with formwork gives 2 + 128 = 130, without
    // formwork 128 alone.
    if (face.last) flags += kFlagLastFace;
    return flags;
}

void BeamFormSolid::Draw(sys::WorldDraw* draw, std::uint8_t bottomFormwork, bool shaded) const {
    if (draw == nullptr) return;
    if (shaded) {
        for (const BeamArcFace& wall : arcFaces_) {
            // Each wall has its own base, so the matrix is restored before the next one; otherwise
            // the offsets would add up.
            draw->PushMatrix();
            draw->TranslateBy(wall.base);
            draw->SetFaceFlags(kFlagSide);
            draw->DrawArcWall(wall.arc, wall.height);
            draw->PopMatrix();
        }
        for (const BeamPolygonFace& face : faces_) {
            draw->SetNormal(face.normal);
            draw->SetFaceFlags(FaceFlags(face, bottomFormwork));
            draw->DrawPolygon(face.points.data(), static_cast<int>(face.points.size()));
        }
        return;
    }
    for (const BeamPolygonFace& face : faces_) {
        const std::size_t n = face.points.size();
        for (std::size_t i = 0; i < n; ++i)
            draw->DrawLine3d(face.points[i], face.points[(i + 1) % n]);
    }
}

} // namespace zelmont
