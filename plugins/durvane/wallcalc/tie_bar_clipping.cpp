// The thinning of a wall's laid-out ties against its faces and openings.
#include "plugins/durvane/wallcalc/tie_bar_clipping.h"

#include <cmath>

#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A quarter turn counterclockwise, (1, 0) to (0, 1), that keeps the length.
sys::Point2d Perp(const sys::Point2d& v) { return sys::Point2d(-v.y, v.x); }

sys::Point2d TieBarClippingUnit(const sys::Point2d& v) {
    const double l = v.Length();
    return l > 0.0 ? v * (1.0 / l) : sys::Point2d(0.0, 0.0);
}

// The first face (group by group, polygon by polygon) that holds a, else b, gives its
// elevation there; false when none does.
bool FaceElevation(const WallProfileList& faces, const sys::Point2d& a, const sys::Point2d& b, double& z) {
    for (const auto& group : faces) {
        for (const QiangBarPath& face : group) {
            sys::Point3d pa(a.x, a.y, 0.0);
            if (ElevationInFace(pa, face)) {
                z = pa.z;
                return true;
            }
            sys::Point3d pb(b.x, b.y, 0.0);
            if (ElevationInFace(pb, face)) {
                z = pb.z;
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The first three vertices alone fix the surface; later ones only shape the outline the point is
// tested against. Every false return comes before point.z is written, so the caller's value
// survives.
bool ElevationInFace(sys::Point3d& point, const QiangBarPath& face) {
    if (face.size() < 3) {
        return false;
    }
    std::vector<sys::PolyVertex> outline;
    outline.reserve(face.size());
    for (const QiangBarVertex& v : face) {
        outline.push_back(v.ToPolyVertex());
    }
    const sys::Point2d p(point.x, point.y);
    if (PointInOutline(outline, p) == 0) {
        return false;
    }
    const QiangBarVertex& p0 = face[0];
    const QiangBarVertex& p1 = face[1];
    const QiangBarVertex& p2 = face[2];
    if (std::fabs(p1.bulge) < 0.01) {
        const double ax = p0.point.x - p1.point.x, ay = p0.point.y - p1.point.y, az = double(p0.mark) - p1.mark;
        const double bx = p2.point.x - p1.point.x, by = p2.point.y - p1.point.y, bz = double(p2.mark) - p1.mark;
        // Normal of the plane spanned at p1 by the edges to p0 and p2. For (0, 0, 3000), (0, 1000,
        // 3000) and (1000, 1000, 3600) it is (-600000, 0, 1000000), which at x = 500 gives 3000 +
        // 300 = 3300.
        const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        if (nz == 0.0) {
            return false; // collinear in plan: no plane
        }
        point.z = p1.mark + (nx * (point.x - p1.point.x) + ny * (point.y - p1.point.y)) / -nz;
        return true;
    }
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(p1.point, p2.point, p1.bulge, arc)) {
        return false;
    }
    const double a = std::atan2(point.y - arc.center.y, point.x - arc.center.x);
    double start = arc.startAngle, end = arc.endAngle;
    while (end < start) {
        end += kTwoPi;
    }
    const double sweep = end - start;
    // The sweep is a divisor below, so a nearly empty arc is refused.
    if (sweep < 0.01) {
        return false;
    }
    double t = 0.0;
    // t is the angle travelled from p1 towards p2. A positive bulge runs counterclockwise from the
    // start angle, a negative one clockwise from the end angle. With marks 3000 and 3600 over a
    // quarter circle, a point halfway round gets 3300, whatever its distance from the centre.
    if (p1.bulge > 0) {
        double aa = a;
        if (aa < start) {
            aa += kTwoPi;
        }
        t = aa - start;
    } else {
        double e = arc.endAngle;
        if (a > e) {
            e += kTwoPi;
        }
        t = e - a;
    }
    point.z = p1.mark + (double(p2.mark) - p1.mark) * t / sweep;
    return true;
}

std::unique_ptr<CQiang_LaGou> ClipTieBars(const CQiangGouJian& wall, CQiang_LaGou& ties, const WallProfileList& topFaces,
                                          const WallProfileList& bottomFaces) {
    // Finds the plan points of the tie's two ends, which relies on ties.length being set already.
    // Only position.x enters here; position.y is the height compared with the faces.
    auto ends = [&](const QiangTieRow& row, const sys::Point2d& position, sys::Point2d& a, sys::Point2d& b) {
        a = row.origin + Perp(row.direction) * 35.0 + row.direction * (position.x - 10.0);
        b = a + Perp(row.direction) * double(ties.length);
    };
    for (QiangTieRow& row : ties.rows) {
        std::erase_if(row.positions, [&](const sys::Point2d& position) {
            sys::Point2d a, b;
            ends(row, position, a, b);
            double z = 0.0;
            return FaceElevation(topFaces, a, b, z) && position.y > z + 0.01;
        });
    }

    // Cloned after the top faces have thinned the rows and before the bottom faces do. The copy
    // keeps every row, emptied, so index r below means the same row in both bars.
    std::unique_ptr<CQiang_LaGou> dowels(static_cast<CQiang_LaGou*>(ties.Clone(nullptr)));
    dowels->isDowel = true;
    for (QiangTieRow& row : dowels->rows) {
        row.positions.clear();
    }
    for (std::size_t r = 0; r < ties.rows.size(); ++r) {
        QiangTieRow& row = ties.rows[r];
        std::erase_if(row.positions, [&](const sys::Point2d& position) {
            sys::Point2d a, b;
            ends(row, position, a, b);
            double z = 0.0;
            if (!FaceElevation(bottomFaces, a, b, z) || position.y >= z + 9.99) {
                return false;
            }
            // Heights from just under the face to just below 9.99 above it move over; lower ones
            // are dropped. With z = 0, 5 moves and -1 disappears. erase_if asks once per tie, so
            // none is copied twice.
            if (position.y > z - 0.01) {
                dowels->rows[r].positions.push_back(position);
            }
            return true;
        });
    }

    // Sideways distance from the path to the tie row: a wall 200 thick with an inner cover of 15
    // gives 100 - 15 + 25 = 110.
    const double toRow = wall.thickness / 2.0 - wall.InnerCover() + 25.0;
    // Path leg, segment and row are paired by index, up to the shortest list. Testing w + 1
    // against the size avoids the unsigned wrap that size - 1 would give on an empty path.
    for (std::size_t w = 0; w + 1 < wall.path.size() && w < wall.segments.size() && w < ties.rows.size(); ++w) {
        const sys::Point2d d = TieBarClippingUnit(wall.path[w + 1].point - wall.path[w].point);
        const sys::Point2d g = Perp(d) * toRow;
        QiangTieRow& row = ties.rows[w];
        for (const WallOpening& opening : wall.segments[w].openings) {
            const sys::Point2d q1 = wall.path[w].point + d * opening.from - g;
            const sys::Point2d q2 = wall.path[w].point + d * opening.to - g;
            // The opening's ends, carried onto the row line, are measured from the row's origin to
            // be comparable with p.x. Lengths have no sign, so min and max put them in order
            // whichever end is nearer.
            const double s1 = (q1 - row.origin).Length(), s2 = (q2 - row.origin).Length();
            const double lo = std::min(s1, s2), hi = std::max(s1, s2);
            const double bottom = opening.bottom, top = double(opening.bottom) + opening.height;
            std::erase_if(row.positions, [&](const sys::Point2d& p) {
                return p.x >= lo && p.x <= hi && p.y >= bottom && p.y <= top;
            });
        }
    }
    return dowels;
}

} // namespace durvane
