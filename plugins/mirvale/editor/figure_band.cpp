/*
 * Draws a figure by turning its vertices into a bar line, which works out the hooks, corner arcs
 * and straight pieces. The bar line then hands each stroke to an adapter that forwards it to the
 * canvas's renderer. Part numbers are announced before the strokes they cover, so the renderer's
 * current item depends on the order of calls.
 */
#include "plugins/mirvale/editor/figure_band.h"

#include <vector>

#include "tolvek/ui/shape/bar/bar_line.h"

namespace mirvale {

namespace {

// The bar line's strokes into the canvas's renderer. The bar line numbers its parts 1 (the
// start hook), 2 .. n + 1 (its n segments) and n + 2 (the end hook).
class RendererTarget final : public ui::BarLine::Target {
public:
    RendererTarget(sys::QuickDraw::IRender* r, int segments, double width)
        : r_(r), segments_(segments), width_(width) {}
    void Part(int index) override {
        // With 3 segments, index 1 is the start hook, 2 to 4 become parts 1 to 3, and 5 is the end
        // hook.
        std::intptr_t part = index - 1;
        if (index == 1)
            part = kStartHookPart;
        else if (index == segments_ + 2)
            part = kEndHookPart;
        r_->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(part)));
    }
    void Line(ui::PointF a, ui::PointF b) override {
        const sys::Point2d ends[2] = {{a.X, a.Y}, {b.X, b.Y}};
        r_->DrawPolyline(ends, 2, width_, false);
    }
    void ArcPiece(ui::PointF c, float radius, float a0, float s) override {
        const sys::Point2d centre(c.X, c.Y);
        // The sweep changes sign here while the start angle passes unchanged.
        r_->DrawArc(centre, radius, a0, -s, width_);
    }

private:
    sys::QuickDraw::IRender* r_;
    int segments_;
    double width_;
};

} // namespace

void DrawFigureBand(sys::QuickDraw::IRender* r, const sys::PolyVertex* vertices,
                    std::size_t count, int startHook, int endHook, double wrap, double width) {
    if (r == nullptr || vertices == nullptr || count < 2) return;
    std::vector<ui::BulgeVertex> chain;
    chain.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        chain.push_back(
            {static_cast<float>(vertices[i].point.x), static_cast<float>(vertices[i].point.y), vertices[i].bulge});
    const ui::BarLine line(chain.data(), static_cast<int>(chain.size()), startHook, endHook,
                           static_cast<float>(wrap), static_cast<float>(width / 2.0), false);
    // The segment count must come from the built line, since the end hook is recognised by it.
    RendererTarget target(r, static_cast<int>(line.Segments().size()), width);
    line.Draw(&target);
    r->SetItem(nullptr);
}

} // namespace mirvale
