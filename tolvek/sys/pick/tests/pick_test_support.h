// A test view in which a drawing's x and y are its window pixels, the sinks made on it, and
// a stroke collector for texts.
#pragma once

#include <algorithm>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/pick/in_world_depth.h"
#include "tolvek/sys/pick/in_world_point.h"
#include "tolvek/sys/shx/shx_draw.h"
#include "tolvek/sys/shx/text_type.h"

namespace picktest {

using sys::Matrix44;
using sys::PickBox;
using sys::PickPixel;
using sys::Point2d;
using sys::Point3d;

// A viewport of 256 x 256 pixels. The model-view matrix mirrors y and moves the window's
// centre to the origin, the projection scales by 1/128 (and z by 1/1000): so a drawing point
// (x, y) lands exactly on the pixel (x, y) for integer coordinates (all the arithmetic is in
// powers of two), and the accepted depth range is z from -1000 to 1000.
inline constexpr double kSize = 256.0;

inline Matrix44 ModelView() {
    return Matrix44::Multiply(Matrix44::Scaling(1, -1, 1), Matrix44::Translation(-128, 128, 0));
}

inline Matrix44 Projection() {
    return Matrix44::Scaling(1.0 / 128, 1.0 / 128, 1.0 / 1000);
}

inline sys::InWorldPoint PointSink(const PickBox& box, int mode, int renderMode = 0) {
    return sys::InWorldPoint(0, 0, kSize, kSize, ModelView(), Projection(), 1.0, -1.0, PickPixel(0, 0), box,
                             mode, renderMode);
}

// The box of +-10 pixels around the cursor, as the pick and snap threads use it.
inline PickBox BoxAround(const PickPixel& c) {
    return PickBox(c.x - 10, c.y - 10, c.x + 10, c.y + 10);
}

// The ray through the cursor from above (z = 500) straight down into the drawing: the
// depth of a point is 500 - z.
inline sys::Line3d RayAt(const PickPixel& c) {
    return sys::Line3d(Point3d(double(c.x), double(c.y), 500), Point3d(0, 0, -1));
}

inline sys::InWorldDepth DepthSink(const PickPixel& cursor, int mode, const sys::Line3d* ray,
                                   int renderMode = 1) {
    return sys::InWorldDepth(0, 0, kSize, kSize, ModelView(), Projection(), 1.0, -1.0, cursor,
                             BoxAround(cursor), mode, ray, renderMode);
}

// Every stroke point of a text, at its insertion point (0, 0).
class StrokeCollector : public ShxDraw {
public:
    std::vector<Point2d> points;
    void BeginStroke(float x, float y) override { points.emplace_back(x, y); }
    void EndStroke() override {}
    void LineTo(float x, float y) override { points.emplace_back(x, y); }
};

inline std::vector<Point2d> TextStrokes(const wchar_t* text, float height, int alignment, float widthFactor) {
    StrokeCollector c;
    GlobalTextType.DrawText(&c, text, height, static_cast<unsigned>(alignment), widthFactor, true);
    return c.points;
}

} // namespace picktest
