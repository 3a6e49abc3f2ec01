// ui::GdiMonitor (gdi_monitor.h): check boxes and the screen-space marks (grips, snap
// markers, tips). The marks are drawn in pixels whatever the zoom: each sets the identity
// transform, moves to the pixel position of its point and puts the transform back after.
#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape_fonts.h"

namespace ui {

// Draws check boxes as part of the document and grips, snap markers and tips on top of it. A check
// box goes through the current view transform and scales with the zoom, while the marks save the
// graphics state, work in pixels and restore it, so shapes drawn later are not displaced. Grips
// and snap markers take document points, which are flipped by Y and then mapped by WorldToScreen;
// a tip takes a pixel position. The colours are fixed and bypass the colour and highlight rules.
void GdiMonitor::DrawCheckBox(const PointF* corner, float size, bool checked) {
    if (graphics_ == nullptr || corner == nullptr || !(size >= 0)) return;
    const float s = size;
    const float x = corner->X;
    // In y-up mode the box must cover [y, y + size] in world terms, so its internal top is
    // at -(y + size).
    const float y = yUp_ ? -corner->Y - size : corner->Y;
    // Corner radius and the side of each corner arc's box: size 100 gives r 13 and d 26, so the
    // top edge runs from x + 13 to x + 87.
    const float r = 0.13f * s;
    const float d = 2 * r;
    Gdiplus::GraphicsPath path;
    // Edges and corner arcs alternate clockwise from the top left, each starting where the one
    // before ended. GDI+ joins consecutive pieces with a line, so another order would draw strokes
    // across the box.
    path.AddLine(x + r, y, x + s - r, y);
    path.AddArc(x + s - d, y, d, d, -90, 90);
    path.AddLine(x + s, y + r, x + s, y + s - r);
    path.AddArc(x + s - d, y + s - d, d, d, 0, 90);
    path.AddLine(x + s - r, y + s, x + r, y + s);
    path.AddArc(x, y + s - d, d, d, 90, 90);
    path.AddLine(x, y + s - r, x, y + r);
    path.AddArc(x, y, d, d, 180, 90);
    path.CloseFigure();
    const float penWidth = 0.05f * s;
    if (checked) {
        // The first number is the alpha: the fill lets the background through, the outline is
        // opaque.
        const Gdiplus::SolidBrush fill(Gdiplus::Color(110, 39, 106, 252));
        graphics_->FillPath(&fill, &path);
        const Gdiplus::Pen outline(Gdiplus::Color(39, 106, 252), penWidth);
        graphics_->DrawPath(&outline, &path);
        // For size 100 the tick goes from (26, 48) down to (43.5, 63) and up to (71.7, 30),
        // measured from the drawn top left corner, so it stands upright in y-up mode too.
        const PointF tick[3] = {PointF(x + 0.26f * s, y + 0.48f * s), PointF(x + 0.435f * s, y + 0.63f * s),
                                PointF(x + 0.717f * s, y + 0.3f * s)};
        Gdiplus::Pen white(Gdiplus::Color(255, 255, 255), penWidth);
        white.SetStartCap(Gdiplus::LineCapRound);
        white.SetEndCap(Gdiplus::LineCapRound);
        graphics_->DrawLines(&white, tick, 3);
    } else {
        const Gdiplus::Pen outline(Gdiplus::Color(98, 98, 111), penWidth);
        graphics_->DrawPath(&outline, &path);
    }
}

void GdiMonitor::DrawGrip(const PointF* p, int kind) {
    if (graphics_ == nullptr || p == nullptr) return;
    // Y comes first because WorldToScreen expects drawn coordinates: in y-up mode with scale 2 and
    // offsets (100, 200), point (10, 20) becomes (10, -20) and lands on pixel (120, 160).
    const PointF at = WorldToScreen(PointF(p->X, Y(p->Y)));
    const Gdiplus::GraphicsState state = graphics_->Save();
    graphics_->ResetTransform();
    graphics_->TranslateTransform(at.X, at.Y);
    if (kind == 1) {
        const Gdiplus::SolidBrush green(Gdiplus::Color(0xFF00FF00u));
        graphics_->FillEllipse(&green, -4.0f, -4.0f, 8.0f, 8.0f);
    } else {
        const Gdiplus::SolidBrush blue(Gdiplus::Color(0xFF007FFFu));
        graphics_->FillRectangle(&blue, -6.0f, -6.0f, 12.0f, 12.0f);
        const Gdiplus::Pen edge(Gdiplus::Color(0xFF5B5B5Bu), 1.0f);
        graphics_->DrawRectangle(&edge, -6.0f, -6.0f, 12.0f, 12.0f);
    }
    graphics_->Restore(state);
}

void GdiMonitor::DrawSnapMarker(const PointF* p, int kind) {
    // Unknown kinds leave before the state is saved; kinds 1 to 3 share the square.
    if (graphics_ == nullptr || p == nullptr || kind < 1 || kind > 6) return;
    const PointF at = WorldToScreen(PointF(p->X, Y(p->Y)));
    const Gdiplus::GraphicsState state = graphics_->Save();
    graphics_->ResetTransform();
    graphics_->TranslateTransform(at.X, at.Y);
    const Gdiplus::Pen pen(Gdiplus::Color(255, 127, 0), 2.0f);
    if (kind <= 3) {
        const PointF square[4] = {PointF(-5, -5), PointF(5, -5), PointF(5, 5), PointF(-5, 5)};
        graphics_->DrawPolygon(&pen, square, 4);
    } else if (kind == 4) {
        // A right angle with its corner at the lower left, as y grows downwards here; the inner
        // lines complete a small square in that corner.
        const PointF corner[3] = {PointF(-8, -8), PointF(-8, 8), PointF(8, 8)};
        const PointF inner[3] = {PointF(-8, 0), PointF(0, 0), PointF(0, 8)};
        graphics_->DrawLines(&pen, corner, 3);
        graphics_->DrawLines(&pen, inner, 3);
    } else if (kind == 5) {
        graphics_->DrawLine(&pen, PointF(-5, -5), PointF(5, 5));
        graphics_->DrawLine(&pen, PointF(5, -5), PointF(-5, 5));
    } else {
        // The point order crosses the two diagonals; listed around the outline, the same points
        // would give the plain square.
        const PointF hourglass[4] = {PointF(-5, -5), PointF(5, 5), PointF(-5, 5), PointF(5, -5)};
        graphics_->DrawPolygon(&pen, hourglass, 4);
    }
    graphics_->Restore(state);
}

void GdiMonitor::DrawTip(const wchar_t* text, int length, int font, float x, float y) {
    const Gdiplus::Font* f = ShapeFontAt(font);
    if (graphics_ == nullptr || text == nullptr || f == nullptr) return;
    const Gdiplus::GraphicsState state = graphics_->Save();
    graphics_->ResetTransform();
    graphics_->TranslateTransform(x, y);
    // Must follow the translation: GDI+ prepends each new transform, so x and y stay plain pixels
    // and only the tip's content is scaled, by 1.5 at 144 dpi.
    graphics_->ScaleTransform(graphics_->GetDpiX() / 96.0f, graphics_->GetDpiY() / 96.0f);
    float size[2] = {};
    ShapeMeasureText(*graphics_, text, length, font, size);
    const Gdiplus::SolidBrush back(Gdiplus::Color(0xFFC7C7DCu));
    // Leaves a margin of 3 at the sides and 2 above and below: a 40 by 12 text gets a 46 by 16
    // box, with the text at (3, 2).
    graphics_->FillRectangle(&back, 0.0f, 0.0f, size[0] + 6, size[1] + 4);
    const Gdiplus::SolidBrush ink(Gdiplus::Color(0xFF0000FFu));
    graphics_->DrawString(text, length, f, Gdiplus::RectF(3, 2, size[0], size[1]), ShapeTextFormat(), &ink);
    graphics_->Restore(state);
}

} // namespace ui
