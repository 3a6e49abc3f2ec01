// The shape operations of a section outline: its box under a transformation, re-ordering
// and cleaning its vertices, and fitting it onto a column's section polygon.
#include <algorithm>
#include <cmath>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"

namespace pellimor {

namespace {

constexpr double kExtreme = 1.79769e+308;
// Heights closer than this count as one row when the lowest-left vertex is chosen.
constexpr double kRowBand = 10;

// A 2x2 matrix of row vectors.
struct Matrix2 {
    double a = 1, b = 0, c = 0, d = 1; // rows (a, b) and (c, d)

    double Determinant() const { return a * d - b * c; }
    // Divides by the determinant, which must not be zero; FitTo tests for that before it calls
    // this.
    Matrix2 Inverse() const {
        const double det = Determinant();
        return {d / det, -b / det, -c / det, a / det};
    }
    Matrix2 Times(const Matrix2& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d};
    }
};

double Snapped(double value) {
    if (std::fabs(value) < 0.01) return 0;
    if (std::fabs(std::fabs(value) - 1) < 0.01) return value < 0 ? -1 : 1;
    return value;
}

sys::Point2d Unit(const sys::Point2d& v) {
    return v.Normalized();
}

bool Near(const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
}

double ClosedPerimeter(const std::vector<sys::Point2d>& p) {
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        sum += p[(i + 1) % p.size()].Subtract(p[i]).Length();
    return sum;
}

// The absolute value makes the result independent of the vertex direction. For (0,0), (4,0),
// (4,3), (0,3) the sum is 0 + 12 + 12 + 0 = 24 and the area 12.
double ShoelaceArea(const std::vector<sys::Point2d>& p) {
    const std::size_t n = p.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += p[i].x * (p[(i + 1) % n].y - p[(i + n - 1) % n].y);
    return std::fabs(sum) / 2;
}

std::vector<double> SquaredSides(const std::vector<sys::Point2d>& p) {
    std::vector<double> sides;
    for (std::size_t i = 0; i < p.size(); ++i)
        sides.push_back(p[(i + 1) % p.size()].Subtract(p[i]).LengthSquared());
    return sides;
}

} // namespace

// Compares each point with the best so far: (100, 0) loses to (0, 4), which is in the same row and
// further left, but not to (0, 10), where neither test holds. An empty list gives 0.
std::size_t LowestLeftIndex(const std::vector<sys::Point2d>& points) {
    std::size_t best = 0;
    for (std::size_t r = 1; r < points.size(); ++r) {
        const sys::Point2d& b = points[best];
        const sys::Point2d& p = points[r];
        const bool lower = b.y > p.y && std::fabs(p.y - b.y) > kRowBand;
        const bool sameRowLeft = std::fabs(p.y - b.y) < kRowBand && b.x > p.x;
        if (lower || sameRowLeft) best = r;
    }
    return best;
}

// The box holds max x, max y, min x, min y in that order. Without vertices it stays inverted, the
// maxima below the minima.
void BianKuang_Base::TransformedExtent(std::array<double, 4>& box, const sys::Matrix44& matrix) const {
    box = {-kExtreme, -kExtreme, kExtreme, kExtreme};
    // Two vertices are taken as the ends of a diameter: (0, 0) and (0, 10) give centre (0, 5),
    // radius 5 and the box {5, 10, -5, 0}.
    if (vertices_.size() == 2) {
        const sys::Point2d a = matrix.TransformPoint2d(vertices_[0].vertex.point);
        const sys::Point2d b = matrix.TransformPoint2d(vertices_[1].vertex.point);
        const sys::Point2d m((a.x + b.x) / 2, (a.y + b.y) / 2);
        const double r = a.Subtract(b).Length() / 2;
        box = {m.x + r, m.y + r, m.x - r, m.y - r};
        return;
    }
    for (const OutlineVertex& v : vertices_) {
        const sys::Point2d p = matrix.TransformPoint2d(v.vertex.point);
        box[0] = std::max(box[0], p.x);
        box[1] = std::max(box[1], p.y);
        box[2] = std::min(box[2], p.x);
        box[3] = std::min(box[3], p.y);
    }
}

void BianKuang_Base::StartAtLowestLeft() {
    std::vector<sys::Point2d> points;
    for (const OutlineVertex& v : vertices_)
        points.push_back(v.vertex.point);
    const std::size_t first = LowestLeftIndex(points);
    // Whole records are rotated, so each vertex keeps its bulge and the order around the ring is
    // unchanged.
    if (first != 0)
        std::rotate(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(first),
                    vertices_.end());
}

void BianKuang_Base::RemoveCollinearVertices() {
    std::size_t i = 0;
    while (i < vertices_.size()) {
        const std::size_t n = vertices_.size();
        const sys::Point2d& v = vertices_[i].vertex.point;
        const sys::Point2d& p = vertices_[(i + n - 1) % n].vertex.point;
        const sys::Point2d& q = vertices_[(i + 1) % n].vertex.point;
        // Both vectors point backwards along the path, so equal units mean it goes straight on.
        // For (0,0), (5,0), (10,0) both are (-1,0) and the middle vertex goes.
        const sys::Point2d u = Unit(p.Subtract(v));
        const sys::Point2d w = Unit(v.Subtract(q));
        const sys::Point2d zero;
        const bool straight = std::fabs(vertices_[i].vertex.bulge) < 0.001;
        // After an erase i stays, because the next vertex has moved into this place and has a new
        // predecessor to be tested against.
        if (straight && (Near(u, w) || Near(u, zero) || Near(w, zero)))
            vertices_.erase(vertices_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// A bulge of 1 is a half circle, so two such vertices close a full one; bulges of -1 are not
// accepted.
bool BianKuang_Base::IsCircle() const {
    return vertices_.size() == 2 && std::fabs(vertices_[0].vertex.bulge - 1) < 0.01 &&
           std::fabs(vertices_[1].vertex.bulge - 1) < 0.01;
}

bool BianKuang_Base::IsSimilarTo(const std::vector<sys::Point2d>& polygon) const {
    if (polygon.size() != vertices_.size()) return false;
    std::vector<sys::Point2d> own;
    for (const OutlineVertex& v : vertices_)
        own.push_back(v.vertex.point);
    // Areas grow with the square of lengths: a polygon twice as large has ratio 2 and area ratio
    // 4, a difference of 0. Start vertex and direction play no part.
    const double ratio = ClosedPerimeter(polygon) / ClosedPerimeter(own);
    return std::fabs(ShoelaceArea(polygon) / ShoelaceArea(own) - ratio * ratio) <= 0.001;
}

// Matches side lengths around both rings, then solves for the matrix that carries the outline's
// first two sides onto their partners. Outside the circle case the polygon is re-ordered in place,
// which the caller sees even when the answer is false; transform is written only on success.
bool BianKuang_Base::FitTo(std::vector<sys::Point2d>& polygon, sys::Matrix44& transform) const {
    if (IsCircle()) {
        if (polygon.size() < 2) return false;
        const sys::Point2d& a = polygon[0];
        const sys::Point2d& b = polygon[1];
        const double r = a.Subtract(b).Length() / 2;
        // Only the shift is set, to the circle's lowest point: (10, 20) and (30, 20) give (20,
        // 10). The other entries stay as the caller passed them.
        transform.m[3][0] = (a.x + b.x) / 2;
        transform.m[3][1] = (a.y + b.y) / 2 - r;
        return true;
    }
    if (!IsCounterClockwise(polygon)) std::reverse(polygon.begin(), polygon.end());
    const std::size_t first = LowestLeftIndex(polygon);
    std::rotate(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(first), polygon.end());

    std::vector<sys::Point2d> own;
    for (const OutlineVertex& v : vertices_)
        own.push_back(v.vertex.point);
    const std::vector<double> eV = SquaredSides(own);
    std::vector<double> eP = SquaredSides(polygon);
    const std::size_t m = eP.size();
    // Two sides need three vertices, and m + k - 2 below must not wrap around in unsigned
    // arithmetic.
    if (eV.size() != m || m < 3) return false;

    const auto matches = [&](bool forward) {
        for (std::size_t i = 0; i < m; ++i) {
            const double target = forward ? eV[i] : eV[m - 1 - i];
            // One percent of the squared side: a side of 400 accepts about 398 to 402.
            if (std::fabs(eP[i] - target) > std::fabs(0.01 * target)) return false;
        }
        return true;
    };
    std::size_t k = 0;
    bool forward = matches(true);
    bool backward = !forward && matches(false);
    while (!forward && !backward && k < m) {
        std::rotate(eP.begin(), eP.begin() + 1, eP.end());
        ++k;
        forward = matches(true);
        backward = !forward && matches(false);
    }
    if (!forward && !backward) return false;

    const sys::Point2d& a0 = own[0];
    const sys::Point2d& a1 = own[1];
    const sys::Point2d& a2 = own[2];
    const sys::Point2d& b0 = polygon[k % m];
    // In a backward match the outline's side 0 is the polygon's side k - 1, walked from its end.
    // With m = 4 and k = 1, forward takes vertices 1, 2, 3 and backward 1, 0, 3.
    const sys::Point2d& b1 = polygon[forward ? (k + 1) % m : (m + k - 1) % m];
    const sys::Point2d& b2 = polygon[forward ? (k + 2) % m : (m + k - 2) % m];
    const sys::Point2d da1 = a1.Subtract(a0), da2 = a2.Subtract(a1);
    const sys::Point2d db1 = b1.Subtract(b0), db2 = b2.Subtract(b1);
    const Matrix2 a{da1.x, da1.y, da2.x, da2.y};
    // The outline's first two sides in one line give no transformation.
    if (a.Determinant() == 0) return false;
    const Matrix2 b{db1.x, db1.y, db2.x, db2.y};
    // With row vectors a times l equals b. Outline sides (10, 0), (0, 20) matched to (0, 10),
    // (-20, 0) give the rows (0, 1), (-1, 0), a quarter turn.
    Matrix2 l = a.Inverse().Times(b);
    l = {Snapped(l.a), Snapped(l.b), Snapped(l.c), Snapped(l.d)};

    transform = sys::Matrix44();
    transform.m[0][0] = l.a;
    transform.m[0][1] = l.b;
    transform.m[1][0] = l.c;
    transform.m[1][1] = l.d;
    // Uses the snapped entries, so that the outline's first vertex still lands on b0.
    transform.m[3][0] = b0.x - (a0.x * l.a + a0.y * l.c);
    transform.m[3][1] = b0.y - (a0.x * l.b + a0.y * l.d);
    return true;
}

} // namespace pellimor
