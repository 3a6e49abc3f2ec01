/*
 * Builds the matrices that carry section coordinates into the floor's plan and height. Piece and
 * corner frames both end in FrameAtPoint, which turns the section upright, turns it to a plan
 * direction and moves it to a point; the height is written in last from NodeReferenceHeight.
 * Factors are multiplied in the order they apply, so their order matters.
 */
#include "plugins/pellimor/node/node_frames.h"

#include <numbers>

#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "tolvek/sys/plugin/miter_vector.h"

namespace pellimor {
namespace {

// The modulo wraps the index, so with 4 vertices index 4 reads vertex 0. The index must not be
// negative.
sys::Point2d Vertex(const CZaoXingGouJian& node, int i) {
    const auto& path = node.fields.path;
    return path.empty() ? sys::Point2d() : path[static_cast<std::size_t>(i) % path.size()].point;
}

} // namespace

double NodeReferenceHeight(const CZaoXingGouJian& node) {
    int storey = 0;
    // A failed floor lookup leaves the elevation offset alone as the height.
    if (!GetFloorInfo(node.BlockId(), nullptr, &storey, nullptr)) storey = 0;
    return static_cast<double>(storey) + node.fields.elevationOffset;
}

void FrameAtPoint(const CZaoXingGouJian& node, sys::Matrix44& out, const sys::Point2d& direction,
                  const sys::Point2d& point) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // For direction (1, 0) the two quarter turns send local x to plan +y, local y up and local z
    // to plan +x.
    sys::Matrix44 frame = sys::Matrix44::Rotation(1, 0, 0, kQuarter);
    frame = sys::Matrix44::Multiply(frame, sys::Matrix44::Rotation(0, 0, 1, kQuarter));
    frame = sys::Matrix44::Multiply(frame, sys::Matrix44::Rotation(0, 0, 1, direction.Angle()));
    frame = sys::Matrix44::Multiply(frame, sys::Matrix44::Translation(point.x, point.y, 0));
    frame.m[3][2] = NodeReferenceHeight(node);
    out = frame;
}

void SegmentFrame(const CZaoXingGouJian& node, sys::Matrix44& out, int i) {
    const int n = static_cast<int>(node.fields.path.size());
    if (n < 2 || i < 0) {
        FrameAtPoint(node, out, sys::Point2d(1, 0), Vertex(node, 0));
        return;
    }
    if (i < n) {
        // The piece from the last vertex is the closing one back to the first.
        FrameAtPoint(node, out, Vertex(node, i + 1).Subtract(Vertex(node, i)).Normalized(), Vertex(node, i));
        return;
    }
    int e = i - n + 1;
    if (e >= n) e = 0;
    int next = e + 1;
    // After the last vertex comes vertex 1, not 0, as on a path whose last vertex repeats its
    // first.
    if (next >= n) next = 1;
    const sys::Point2d corner = Vertex(node, e);
    const sys::Point2d p = Vertex(node, i - n).Subtract(corner).Normalized();
    const sys::Point2d q = Vertex(node, next).Subtract(corner).Normalized();
    FrameAtPoint(node, out, sys::MiterVector(p, q).Perpendicular().Negated(), corner);
}

void FirstSegmentFrame(const CZaoXingGouJian& node, sys::Matrix44& inOut, double h) {
    const sys::Point2d start = Vertex(node, 0);
    const double angle = node.fields.path.size() < 2 ? 0.0 : Vertex(node, 1).Subtract(start).Angle();
    inOut = sys::Matrix44::Multiply(inOut, sys::Matrix44::Rotation(0, 0, 1, angle));
    inOut = sys::Matrix44::Multiply(inOut, sys::Matrix44::Translation(start.x, start.y, 0));
    inOut.m[3][2] = NodeReferenceHeight(node) + h;
}

} // namespace pellimor
