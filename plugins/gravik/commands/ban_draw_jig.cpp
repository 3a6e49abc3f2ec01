/*
 * Keeps one vertex list for three shapes and reads it by mode: a fixed size in the first vertex,
 * or the clicked points with a floating copy at the end. The constructor and AddPoint keep that
 * list one longer than the number of clicked points; Draw overwrites the floating vertex from the
 * cursor, and Finish leaves it out. Rectangle and circle are computed afresh from the stored size
 * and the given point.
 */
#include "plugins/gravik/commands/ban_draw_jig.h"

#include <cmath>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace gravik {

namespace {

constexpr double kSmallestExtent = 10.0;
constexpr int kHatch = 1;
constexpr double kHatchSpacing = 100.0;

// Draw and Finish share this, so the finished rectangle has the corners the preview showed for the
// same point.
void BoxCorners(const sys::Point2d& corner, const sys::Point2d& size, sys::Point2d out[4]) {
    const sys::Bound2d box(corner, corner.Add(size));
    for (int i = 0; i < 4; ++i) out[i] = box.Corner(i);
}

} // namespace

BanDrawJig::BanDrawJig(const sys::PolyVertex& vertex, JigMode mode) : vertices_{vertex, vertex}, mode_(mode) {}

void BanDrawJig::AddPoint(const sys::PolyVertex& vertex) {
    vertices_.back() = vertex;
    vertices_.push_back(vertex);
}

bool BanDrawJig::GetBasePoint(sys::Point3d& out) {
    if (mode_ != kJigPolygon || vertices_.size() < 2) return false;
    // The last element is the floating vertex, so the last clicked point is the one before it.
    const sys::Point2d& p = vertices_[vertices_.size() - 2].point;
    out = sys::Point3d(p.x, p.y, 0.0);
    return true;
}

void BanDrawJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    draw->SetColor(255, 255, 240);
    switch (mode_) {
    case kJigRectangle: {
        sys::Point2d corners[4];
        BoxCorners(c, vertices_[0].point, corners);
        draw->DrawPolyline(corners, 4, 1.0, true);
        draw->FillPolygon2d(corners, 4, kHatch, kHatchSpacing);
        break;
    }
    case kJigPolygon: {
        vertices_.back() = sys::PolyVertex(c);
        const int n = static_cast<int>(vertices_.size());
        draw->DrawBulgePolyline(vertices_.data(), n, 1.0, true);
        draw->DrawPolyline2d(vertices_.data(), n, kHatch, kHatchSpacing);
        break;
    }
    case kJigCircle: {
        const double d = vertices_[0].point.x;
        // Two vertices with bulge 1 make two semicircles: a diameter of 600 around x 1000 puts
        // them at 700 and 1300.
        const sys::PolyVertex halves[2] = {sys::PolyVertex(sys::Point2d(c.x - d / 2, c.y), 1.0f),
                                           sys::PolyVertex(sys::Point2d(c.x + d / 2, c.y), 1.0f)};
        draw->DrawBulgePolyline(halves, 2, 1.0, true);
        draw->DrawPolyline2d(halves, 2, kHatch, kHatchSpacing);
        break;
    }
    }
}

void BanDrawJig::Finish(const sys::Point2d& p, std::vector<sys::PolyVertex>& out) const {
    switch (mode_) {
    case kJigRectangle: {
        sys::Point2d corners[4];
        BoxCorners(p, vertices_[0].point, corners);
        for (const sys::Point2d& corner : corners) out.emplace_back(corner);
        return;
    }
    case kJigPolygon: {
        const std::size_t n = vertices_.size();
        if (n == 3) {
            // Three vertices mean two clicked points, taken as opposite corners. An extent of
            // exactly 10 is still too small, and out then stays as it was.
            const sys::Point2d a = vertices_[0].point;
            const sys::Point2d b = vertices_[1].point;
            if (std::fabs(b.x - a.x) <= kSmallestExtent || std::fabs(b.y - a.y) <= kSmallestExtent) return;
            // The ring starts at the corner with the smaller x and goes along x first: a (100, 50)
            // and b (0, 0) give (0, 0), (100, 0), (100, 50), (0, 50).
            if (a.x > b.x) {
                out.insert(out.end(), {sys::PolyVertex(b), sys::PolyVertex(a.x, b.y), sys::PolyVertex(a),
                                       sys::PolyVertex(b.x, a.y)});
            } else {
                out.insert(out.end(), {sys::PolyVertex(a), sys::PolyVertex(b.x, a.y), sys::PolyVertex(b),
                                       sys::PolyVertex(a.x, b.y)});
            }
        } else if (n >= 4) {
            out.insert(out.end(), vertices_.begin(), vertices_.end() - 1);
        }
        return;
    }
    case kJigCircle:
        // A circle comes out as a single vertex: the centre, with the radius in the place of the
        // bulge. A diameter of 600 gives 300.
        out.emplace_back(p, static_cast<float>(vertices_[0].point.x / 2));
        return;
    }
}

} // namespace gravik
