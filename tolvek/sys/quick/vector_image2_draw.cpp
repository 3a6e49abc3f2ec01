// sys::VectorImage2::Draw: a recorded vector image on a GDI+ surface, as printing draws it.
#include <cstdint>
#include <vector>

#include "tolvek/sys/quick/shx_draw.h"
#include "tolvek/sys/quick/vector_image2.h"
#include "tolvek/sys/shx/text_type.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace sys {

// Draws the items in recording order, so later ones cover earlier ones. Each point is first
// flipped in image units, then placed by the surface's translation and scale; with min x -5 and
// max y 150, (0, 0) becomes (5, 150). The surface's state is saved before the transform and
// restored at the end, so the caller's own transform is kept.
void VectorImage2::Draw(ui::GdiPlusHelper& surface, float x, float y, float scale) const {
    if (items.empty()) return;
    const auto fx = [this](float v) { return v - minX; };
    const auto fy = [this](float v) { return maxY - v; };

    const Gdiplus::GraphicsState state = surface.SaveState();
    surface.Translate(x, y);
    surface.Scale(scale, scale);
    // One buffer serves every polyline of the call, resized to each in turn.
    std::vector<float> points;
    for (const Item& item : items) {
        const auto color = static_cast<std::uint32_t>(item.color);
        const float* v = item.values;
        switch (item.kind) {
        case kLine:
            surface.SetPen(color, item.lineWidth);
            surface.DrawLine(fx(v[0]), fy(v[1]), fx(v[3]), fy(v[4]));
            break;
        case kCircle:
            surface.SetPen(color, item.lineWidth);
            surface.DrawCircle(fx(v[0]), fy(v[1]), v[2]);
            break;
        case kArc:
            surface.SetPen(color, item.lineWidth);
            // The flip mirrors the turning direction, so both angles change sign. They stay in
            // radians here, unlike in the packed form.
            surface.DrawArc(fx(v[0]), fy(v[1]), v[2], -v[3], -v[4]);
            break;
        case kPolyline: {
            surface.SetPen(color, item.lineWidth);
            // Whole points only: a stray last coordinate is dropped, so five floats give two
            // points.
            const std::size_t n = item.points.size() / 2;
            points.resize(2 * n);
            for (std::size_t i = 0; i < n; ++i) {
                points[2 * i] = fx(item.points[2 * i]);
                points[2 * i + 1] = fy(item.points[2 * i + 1]);
            }
            if (item.closed != 0)
                surface.DrawPolygon(points.data(), static_cast<int>(n));
            else
                surface.DrawLines(points.data(), static_cast<int>(n));
            break;
        }
        case kText: {
            // One device unit wide, whatever the scale.
            surface.SetPen(color, 1.0f / scale);
            // A second saved state inside the first, so the move to this text's insertion point is
            // undone before the next item.
            const Gdiplus::GraphicsState text = surface.SaveState();
            float x0 = fx(v[0]);
            // The same shift as in WriteBase64, so both outputs place short middle-aligned texts
            // alike: height 10 moves them 1.2 to the right.
            if ((item.alignment & 4) != 0 && item.text.size() < 3) x0 += 0.12f * item.textHeight;
            surface.Translate(x0, fy(v[1]));
            Shx_Draw sink(surface);
            GlobalTextType.DrawText(&sink, item.text.c_str(), item.textHeight,
                                    static_cast<unsigned>(item.alignment), item.widthFactor, true);
            surface.RestoreState(text);
            break;
        }
        case kFilledCircle:
            surface.SetFillColor(color);
            surface.FillCircle(fx(v[0]), fy(v[1]), v[2]);
            break;
        default:
            break;
        }
    }
    surface.RestoreState(state);
}

} // namespace sys
