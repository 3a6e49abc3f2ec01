// sys::CsgContext: the vertex pool, the steps of a Boolean operation and the ray casting
// that classes a point against a solid.
#include "tolvek/sys/solid/csg_context.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/scalar.h"

namespace sys {

namespace {

// Kept edge classes per operation (union, intersection, difference): a face shared with
// the same orientation survives once (from B in a union, from A in an intersection),
// touching faces that face each other vanish.
constexpr int kMaskA[3] = {kCsgOutside, kCsgInside | kCsgOnSame, kCsgOutside | kCsgOnOpposite};
constexpr int kMaskB[3] = {kCsgOutside | kCsgOnSame, kCsgInside, kCsgInside};

// The steps of a re-aimed ray, in single precision as the ray was tuned with them.
constexpr double kGrazeStep = static_cast<double>(0.001f);
constexpr double kEdgeStep = static_cast<double>(0.01f);
constexpr int kMaxReaims = 200;

void Reaim(Point3d& dir, double step) {
    // One draw per component, in x, y, z order.
    dir.x += CsgRandomUnit() * step;
    dir.y += CsgRandomUnit() * step;
    dir.z += CsgRandomUnit() * step;
    dir = dir.Normalized();
}

} // namespace

double CsgRandomUnit() {
    return (std::rand() % 10000) * 0.0002 - 1.0;
}

CsgContext::CsgContext(const Solid2& a, const Solid2& b) : a_(&a), b_(&b) {
    const Bound3d boxA = a.BoundingBox();
    const Bound3d boxB = b.BoundingBox();
    if (boxA.IsEmpty() || boxB.IsEmpty())
        throw "err";
    boxA_ = boxA.Inflate(1.0, 1.0, 1.0);
    boxB_ = boxB.Inflate(1.0, 1.0, 1.0);

    // Cut groups point at faces of these vectors, so they are filled once and never grow.
    facesA_.reserve(a.Faces().size());
    for (const SolidFace& face : a.Faces()) {
        if (!face.edges.empty())
            facesA_.emplace_back(*this, face);
    }
    facesB_.reserve(b.Faces().size());
    for (const SolidFace& face : b.Faces()) {
        if (!face.edges.empty())
            facesB_.emplace_back(*this, face);
    }
}

const Point3d* CsgContext::FindOrAddVertex(const Point3d& p) {
    for (const std::vector<Point3d>& chunk : pool_) {
        for (const Point3d& v : chunk) {
            if (v.Subtract(p).LengthSquared() <= kCsgMergeDistanceSquared)
                return &v;
        }
    }
    if (pool_.empty() || pool_.back().size() >= kChunkSize) {
        pool_.emplace_back();
        pool_.back().reserve(kChunkSize);
    }
    pool_.back().push_back(p);
    return &pool_.back().back();
}

void CsgContext::Run(int operation, Solid2& result) {
    if (operation < kCsgUnion || operation > kCsgDifference)
        throw "err";

    for (CsgFace& fa : facesA_) {
        for (CsgFace& fb : facesB_) {
            if (boxA_.Intersects(fb.box) && fa.box.Intersects(fb.box)) {
                fa.CutAgainst(fb);
                fb.CutAgainst(fa);
            }
        }
    }

    for (CsgFace& face : facesA_)
        face.SplitAndSlit(*this);
    for (CsgFace& face : facesB_)
        face.SplitAndSlit(*this);

    ClassifyEdges(facesA_, *b_, boxB_);
    ClassifyEdges(facesB_, *a_, boxA_);

    FilterEdges(facesA_, kMaskA[operation]);
    FilterEdges(facesB_, kMaskB[operation]);

    // Nothing of the operands is read from here on.
    std::vector<Point3d> vertices;
    std::unordered_map<const Point3d*, int> numbers;
    CollectVertices(vertices, numbers);
    result.SetVertices(vertices.data(), static_cast<int>(vertices.size()));
    EmitFaces(facesA_, false, numbers, result);
    EmitFaces(facesB_, operation == kCsgDifference, numbers, result);
}

void CsgContext::ClassifyEdges(std::vector<CsgFace>& faces, const Solid2& solid, const Bound3d& box) {
    for (CsgFace& face : faces) {
        for (CsgEdge& e : face.edges) {
            const Point3d& s = *e.start;
            const Point3d& t = *e.end;
            const Point3d m = s.Add(t.Subtract(s).Multiply(0.5));
            e.classCode = kCsgOutside;
            if (!box.Contains(m))
                continue;
            // The ray starts just inside the face beside the edge, so that it tells on which
            // side of the other solid this piece of the face lies.
            const Point3d q = face.InteriorPointNear(m, t.Subtract(s).Normalized());
            if (!box.Contains(q))
                continue;
            e.classCode = ClassifyPoint(solid, q, face.plane.normal);
        }
    }
}

int CsgContext::ClassifyPoint(const Solid2& solid, const Point3d& p, Point3d dir) {
    if (solid.Faces().empty())
        return kCsgOutside;

    const SolidFace* hit = nullptr;
    double nearest = std::numeric_limits<double>::max();
    int reaims = 0;
    for (;;) {
        hit = nullptr;
        nearest = std::numeric_limits<double>::max();
        bool edgeHit = false;
        bool grazed = false;
        const Line3d ray(p, dir);
        for (const SolidFace& face : solid.Faces()) {
            Point3d x;
            if (!face.plane.IntersectLine(ray, x))
                continue;
            const double b = AbsValue(face.plane.normal.Dot(dir));
            const double c = dir.Dot(x.Subtract(p));
            if (AbsValue(c) < kCsgTolerance && b < kCsgTolerance) {
                // The ray grazes a face at its own start: tilt it a little and start over.
                Reaim(dir, kGrazeStep);
                grazed = true;
                break;
            } else if (AbsValue(c) < kCsgTolerance && b > 0.0) {
                if (face.ContainsPoint(x, kCsgTolerance) == 1) {
                    hit = &face;
                    nearest = 0.0;
                    break;
                }
            } else if (c > 0.0 && b > 0.0 && c < nearest) {
                const int where = face.ContainsPoint(x, kCsgTolerance);
                if (where == 2) {
                    edgeHit = true;
                } else if (where == 1) {
                    hit = &face;
                    nearest = c;
                }
            }
        }
        if (grazed)
            continue;
        if (edgeHit && hit == nullptr) {
            // Through an edge the ray may enter or leave the solid: aim it elsewhere.
            if (reaims > kMaxReaims) {
                std::fputs("cc > 200\n", stdout);
                std::fflush(stdout);
                throw "err";
            }
            ++reaims;
            Reaim(dir, kEdgeStep);
            continue;
        }
        break;
    }

    if (hit == nullptr)
        return kCsgOutside;
    const double b = hit->plane.normal.Dot(dir);
    if (nearest < kCsgTolerance) {
        if (b > 0.0)
            return kCsgOnSame;
        if (b < 0.0)
            return kCsgOnOpposite;
        return kCsgOnPerpendicular;
    }
    // The nearest face ahead faces along the ray: the point is inside.
    return b > kCsgTolerance ? kCsgInside : kCsgOutside;
}

void CsgContext::FilterEdges(std::vector<CsgFace>& faces, int mask) {
    for (CsgFace& face : faces) {
        std::vector<CsgEdge>& edges = face.edges;
        edges.erase(std::remove_if(edges.begin(), edges.end(),
                                   [mask](const CsgEdge& e) { return (e.classCode & mask) == 0; }),
                    edges.end());

        // An edge kept in both directions (a slit on the kept side) is no boundary.
        std::vector<bool> gone(edges.size(), false);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (gone[i])
                continue;
            for (std::size_t j = i + 1; j < edges.size(); ++j) {
                if (!gone[j] && edges[j].start == edges[i].end && edges[j].end == edges[i].start) {
                    gone[i] = true;
                    gone[j] = true;
                    break;
                }
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (!gone[i])
                edges[kept++] = edges[i];
        }
        edges.resize(kept);

        if (edges.size() == 1 || edges.size() == 2)
            edges.clear();
    }
}

void CsgContext::CollectVertices(std::vector<Point3d>& vertices,
                                 std::unordered_map<const Point3d*, int>& numbers) const {
    const auto use = [&](const Point3d* v) {
        if (numbers.emplace(v, static_cast<int>(vertices.size())).second)
            vertices.push_back(*v);
    };
    for (const std::vector<CsgFace>* faces : {&facesA_, &facesB_}) {
        for (const CsgFace& face : *faces) {
            if (face.edges.size() <= 2)
                continue;
            for (const CsgEdge& e : face.edges) {
                use(e.start);
                use(e.end);
            }
        }
    }
}

void CsgContext::EmitFaces(const std::vector<CsgFace>& faces, bool reversed,
                           const std::unordered_map<const Point3d*, int>& numbers, Solid2& result) {
    for (const CsgFace& face : faces) {
        if (face.edges.empty())
            continue;
        SolidFace out;
        out.plane = reversed ? face.plane.Reversed() : face.plane;
        out.tag = face.tag;
        out.edges.reserve(face.edges.size());
        for (const CsgEdge& e : face.edges) {
            const Point3d* s = result.Vertex(numbers.at(e.start));
            const Point3d* t = result.Vertex(numbers.at(e.end));
            if (reversed)
                out.edges.emplace_back(t, s);
            else
                out.edges.emplace_back(s, t);
        }
        result.Faces().push_back(std::move(out));
    }
}

} // namespace sys
