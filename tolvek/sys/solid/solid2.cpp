// sys::Solid2: copying, vertices, the prism builder and the volume.
#include "tolvek/sys/solid/solid2.h"

#include <functional>

namespace sys {

Solid2::Solid2(const Solid2& other) {
    *this = other;
}

Solid2& Solid2::operator=(const Solid2& other) {
    if (this == &other)
        return *this;
    std::vector<Point3d> vertices = other.vertices_;
    std::vector<SolidFace> faces = other.faces_;
    // Edges into the other solid's vertices now refer to the same-numbered vertex of this
    // copy; anything else is not the other solid's to give and stays as it is.
    const Point3d* first = other.vertices_.data();
    const Point3d* last = first + other.vertices_.size();
    const std::less<const Point3d*> before;
    const auto rebase = [&](const Point3d* p) -> const Point3d* {
        if (!before(p, first) && before(p, last))
            return vertices.data() + (p - first);
        return p;
    };
    for (SolidFace& face : faces) {
        for (SolidFace::Edge& e : face.edges) {
            e.first = rebase(e.first);
            e.second = rebase(e.second);
        }
    }
    vertices_ = std::move(vertices);
    faces_ = std::move(faces);
    return *this;
}

const Point3d* Solid2::Vertex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size())
        throw "err";
    return &vertices_[static_cast<std::size_t>(i)];
}

void Solid2::SetVertices(const Point3d* points, int n) {
    faces_.clear();
    // Copied aside first, so that a solid may be given its own vertices.
    std::vector<Point3d> copy;
    if (points != nullptr && n > 0)
        copy.assign(points, points + n);
    vertices_ = std::move(copy);
}

Bound3d Solid2::BoundingBox() const {
    return Bound3d(vertices_.data(), VertexCount());
}

void Solid2::BuildPrism(const Point2d* bottom, const Point2d* top, int n, double z0, double h,
                        std::intptr_t tag) {
    faces_.clear();
    vertices_.clear();
    if (n < 3 || h <= 1.0)
        return;

    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<Point3d> points;
    points.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        points.emplace_back(bottom[i].x, bottom[i].y, z0);
    for (std::size_t i = 0; i < count; ++i)
        points.emplace_back(top[i].x, top[i].y, z0 + h);
    SetVertices(points.data(), 2 * n);
    const auto v = [this](std::size_t i) { return &vertices_[i]; };

    faces_.reserve(count + 2);
    SolidFace base;
    base.plane = Plane3d(Point3d::ZAxis.Negated(), *v(0));
    base.tag = tag;
    // The bottom outline reversed, so that it runs counter-clockwise seen from below.
    for (std::size_t i = count - 1; i > 0; --i)
        base.edges.emplace_back(v(i), v(i - 1));
    base.edges.emplace_back(v(0), v(count - 1));
    faces_.push_back(std::move(base));

    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        SolidFace side;
        const Point3d normal = v(j)->Subtract(*v(i)).Cross(v(count + i)->Subtract(*v(i))).Normalized();
        side.plane = Plane3d(normal, *v(i));
        side.tag = tag;
        side.edges = {{v(i), v(j)}, {v(j), v(count + j)}, {v(count + j), v(count + i)}, {v(count + i), v(i)}};
        faces_.push_back(std::move(side));
    }

    SolidFace cover;
    cover.plane = Plane3d(Point3d::ZAxis, *v(count));
    cover.tag = tag;
    for (std::size_t i = 0; i < count; ++i)
        cover.edges.emplace_back(v(count + i), v(count + (i + 1) % count));
    faces_.push_back(std::move(cover));
}

double Solid2::Volume() const {
    // Divergence rule: each face adds its area times its plane offset (mm to m).
    double sum = 0.0;
    for (const SolidFace& face : faces_)
        sum += face.Area() * face.plane.d * 0.001;
    return -sum / 3.0;
}

} // namespace sys
