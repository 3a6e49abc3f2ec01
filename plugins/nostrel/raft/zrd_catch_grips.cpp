// The pit's edge grips and its moves, turns and mirrors.
#include <cstddef>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace nostrel {

namespace {

// An edge dragged towards the opposite side stops this far beyond the vertex before it.
constexpr double kLeastDepth = 100;

} // namespace

void ZrdCatch::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || IsLocked()) return;
    const std::size_t c = vertices.size();
    // Grip n sits on the edge that ends at vertex n - 1 (the first on the closing edge).
    for (std::size_t n = 1; n <= c; ++n) {
        const sys::Point2d& a = vertices[(n + c - 2) % c].point;
        const sys::Point2d& b = vertices[n - 1].point;
        const sys::Point2d m = sys::Point2d::MidPoint(a, b);
        grips->Add(sys::Point3d(m.x, m.y, 0), static_cast<int>(n));
    }
}

void ZrdCatch::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    const std::size_t c = vertices.size();
    if (grip == nullptr || IsLocked() || c < 3) return;
    const int n = grip->Index();
    if (n < 1 || static_cast<std::size_t>(n) > c) return;
    const std::size_t t = static_cast<std::size_t>(n) - 1;
    const std::size_t s = n == 1 ? c - 1 : t - 1;
    const std::size_t f = static_cast<std::size_t>(n) == c ? 0 : t + 1;
    const std::size_t p = s == 0 ? c - 1 : s - 1;
    sys::Point3d at;
    grip->Position(at);
    const sys::Point2d q(at.x + drag.offset.x, at.y + drag.offset.y);
    const sys::Point2d along = vertices[t].point - vertices[f].point;
    if (along.Length() <= 0) return;
    const sys::Point2d u = along.Normalized();
    double x = (vertices[p].point - q).Dot(u);
    if (x > -kLeastDepth) x = -kLeastDepth;
    const sys::Point2d moved = vertices[f].point - u * x;
    const double m = (moved - vertices[t].point).Dot(u);
    vertices[s].point = vertices[s].point + u * m;
    vertices[t].point = vertices[t].point + u * m;
    if (!commit) return;
    outlineLayers.clear();
    InvalidateModel(true);
}

void ZrdCatch::TransformBy(const sys::Matrix44& m) {
    for (CatchVertex& v : vertices)
        v.point = m.TransformPoint2d(v.point);
    // The plan caches follow the vertices; the model is marked by the edit event.
    outlineLayers.clear();
    planOutline.clear();
    planHatch.Free();
}

} // namespace nostrel
