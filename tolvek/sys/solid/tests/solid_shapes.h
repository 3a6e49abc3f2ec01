// Shapes and checks shared by the solid tests: boxes and prisms in mm, and the closedness
// test of a solid's edge sets.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys::test {

inline Solid2 Prism(const std::vector<Point2d>& outline, double z0, double h, std::intptr_t tag) {
    Solid2 s;
    s.BuildPrism(outline.data(), outline.data(), static_cast<int>(outline.size()), z0, h, tag);
    return s;
}

inline Solid2 Box(double x0, double y0, double z0, double x1, double y1, double z1, std::intptr_t tag) {
    return Prism({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, z0, z1 - z0, tag);
}

// Closed: every directed edge a->b of a face is matched by as many edges b->a, and each
// one has its opposite in another face.
inline bool IsClosed(const Solid2& solid) {
    std::map<std::pair<const Point3d*, const Point3d*>, std::vector<std::size_t>> faceOf;
    for (std::size_t f = 0; f < solid.Faces().size(); ++f) {
        for (const SolidFace::Edge& e : solid.Faces()[f].edges)
            faceOf[e].push_back(f);
    }
    for (const auto& [edge, faces] : faceOf) {
        const auto back = faceOf.find({edge.second, edge.first});
        if (back == faceOf.end() || back->second.size() != faces.size())
            return false;
        for (std::size_t f : faces) {
            bool elsewhere = false;
            for (std::size_t g : back->second)
                elsewhere = elsewhere || g != f;
            if (!elsewhere)
                return false;
        }
    }
    return true;
}

} // namespace sys::test
