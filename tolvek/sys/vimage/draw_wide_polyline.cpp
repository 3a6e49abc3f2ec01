/*
 * Copies the path into the stroker's vertices and runs StrokePolyline with a sink that turns every
 * line and arc it hands out into a renderer call of the band's width. The sink lives for one call
 * and borrows the renderer. Part numbers reach the renderer only when it says it is picking.
 */
#include "tolvek/sys/vimage/draw_wide_polyline.h"

#include <cmath>
#include <climits>
#include <cstdlib>
#include <vector>

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/vimage/polyline_stroker.h"

namespace sys {

namespace {

class RenderSink final : public StrokeSink {
public:
    // A pick renderer (kind 2) is told the part each stroke belongs to.
    RenderSink(QuickDraw::IRender* renderer, double width)
        : r_(renderer), width_(width), pick_(renderer->Command(100, nullptr) == 2) {}
    void Part(int part) override {
        if (pick_) r_->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(part)));
    }
    void Line(double x1, double y1, double x2, double y2) override {
        const Point2d ends[2] = {{x1, y1}, {x2, y2}};
        r_->DrawPolyline(ends, 2, width_, false);
    }
    void Arc(double cx, double cy, double radius, double startAngle, double sweep) override {
        const Point2d centre(cx, cy);
        r_->DrawArc(centre, radius, startAngle, sweep, width_);
    }

private:
    QuickDraw::IRender* r_;
    double width_;
    // Asked once at construction, so one path is tagged throughout or not at all.
    bool pick_;
};

// A stored hook code read as its magnitude; the one code without one reads as no hook.
int Magnitude(int code) { return code == INT_MIN ? 0 : std::abs(code); }

} // namespace

void DrawWidePolyline(QuickDraw::IRender* renderer, const PolyVertex* path, int count, int startHook, int endHook,
                      double wrapRadius, double bandWidth) {
    // Has to come first: the sink's constructor calls the renderer, and a negative count would
    // become a huge size in reserve.
    if (renderer == nullptr || path == nullptr || count < 2) return;
    std::vector<StrokeVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) vertices.push_back({path[i].point.x, path[i].point.y, path[i].bulge});
    RenderSink sink(renderer, std::fabs(bandWidth));
    StrokePolyline(vertices, Magnitude(startHook), Magnitude(endHook), wrapRadius, bandWidth, sink);
}

} // namespace sys
