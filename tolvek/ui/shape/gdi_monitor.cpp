// ui::GdiMonitor (gdi_monitor.h): the frame, the view, pens and brushes, lines, arcs, fills,
// bars, dimensions and images.
#include "tolvek/ui/shape/gdi_monitor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tolvek/ui/shape/arc_from_bulge.h"
#include "tolvek/ui/shape/bar/bar_line.h"
#include "tolvek/ui/shape/dimension_drawing.h"
#include "tolvek/ui/shape/shape_fonts.h"

namespace ui {

namespace {

// Paints shapes with GDI+ into an off-screen bitmap that is copied to the window when the frame
// ends. Begin creates the bitmap, its memory context and the graphics object; End copies and frees
// them. In between, the drawing operations get their pens and brushes from MakePen and
// MakeFillBrush, where the colour, width and highlight rules are applied. Stroke and fill calls
// made outside a frame find no graphics object and do nothing. The transform, highlight and text
// skip outlive a frame, while the smoothing mode belongs to the graphics object and must be set
// again after each Begin.
constexpr float kDegreesPerRadian = 57.29578f;

// A frame no wider or higher than this: a window's client area never is, and a bogus size
// must not ask for a bitmap of gigabytes.
constexpr int kMaxFrameSide = 16384;

} // namespace

// The background is forced opaque because NormalColour compares it with colours it has already
// made opaque: 0x00FFFFFF is kept as 0xFFFFFFFF.
GdiMonitor::GdiMonitor(HWND window, HDC windowDc, std::uint32_t background, int flags)
    : window_(window), windowDc_(windowDc), background_(background | 0xFF000000u), yUp_((flags & 1) != 0) {}

// Also covers a frame that was begun but not ended; its content is dropped without being copied.
GdiMonitor::~GdiMonitor() {
    FreeFrame();
    if (window_ != nullptr && windowDc_ != nullptr) ReleaseDC(window_, windowDc_);
}

// A window context reaches only what of the window there was, and was visible, when it was
// taken: a canvas made inside a hidden pop-up, or one laid out after it was made, would keep
// drawing into nothing. Each frame therefore goes through a context taken for it.
void GdiMonitor::RefreshWindowDc() {
    if (window_ == nullptr || !IsWindow(window_)) return;
    HDC fresh = GetDC(window_);
    if (fresh == nullptr) return;
    // The old context is released only once a new one is in hand, so a failed GetDC leaves
    // windowDc_ as it was. GetDC may return the same handle again, and releasing that would give
    // up the context just taken.
    if (windowDc_ != nullptr && windowDc_ != fresh) ReleaseDC(window_, windowDc_);
    windowDc_ = fresh;
}

// Teardown order matters: the graphics object draws on memoryDc_ and goes first, then the bitmap
// is deselected, since GDI does not delete a bitmap still selected into a context. The handles are
// nulled at the end, so a second call does nothing, and a half-built frame from a failed Begin can
// be freed here too.
void GdiMonitor::FreeFrame() {
    graphics_.reset();
    if (memoryDc_ != nullptr) {
        if (oldBitmap_ != nullptr) SelectObject(memoryDc_, oldBitmap_);
        DeleteDC(memoryDc_);
    }
    if (backBuffer_ != nullptr) DeleteObject(backBuffer_);
    memoryDc_ = nullptr;
    backBuffer_ = nullptr;
    oldBitmap_ = nullptr;
}

// ---- the frame ----

void GdiMonitor::Begin(int width, int height) {
    width_ = std::clamp(width, 0, kMaxFrameSide);
    height_ = std::clamp(height, 0, kMaxFrameSide);
    FreeFrame();
    RefreshWindowDc();
    if (windowDc_ == nullptr) return;
    // Made compatible with the window's context, not the memory one: a new memory context holds a
    // monochrome bitmap, and a bitmap matched to it would be monochrome too. The size is at least
    // 1 by 1 even when the frame is empty.
    backBuffer_ = CreateCompatibleBitmap(windowDc_, std::max(width_, 1), std::max(height_, 1));
    memoryDc_ = CreateCompatibleDC(windowDc_);
    if (backBuffer_ == nullptr || memoryDc_ == nullptr) {
        // graphics_ stays null after a failure, so InFrame is false and End copies nothing.
        FreeFrame();
        return;
    }
    oldBitmap_ = SelectObject(memoryDc_, backBuffer_);
    graphics_ = std::make_unique<Gdiplus::Graphics>(memoryDc_);
    SetShapeResolution(graphics_->GetDpiY());
    // A new graphics object starts with the identity, so the stored view is applied again for each
    // frame.
    Gdiplus::Matrix matrix(transform_[0], transform_[1], transform_[2], transform_[3], transform_[4],
                           transform_[5]);
    graphics_->SetTransform(&matrix);
    graphics_->Clear(Gdiplus::Color(background_));
}

void GdiMonitor::End() {
    if (graphics_ != nullptr) {
        graphics_->Flush();
        // GDI+ must have finished with the memory context before GDI reads it in BitBlt.
        graphics_.reset();
        BitBlt(windowDc_, 0, 0, width_, height_, memoryDc_, 0, 0, SRCCOPY);
    }
    FreeFrame();
}

void GdiMonitor::SetAntiAlias(bool on) {
    if (graphics_ != nullptr)
        graphics_->SetSmoothingMode(on ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeDefault);
}

void GdiMonitor::SetSkipText(int index) {
    skipIndex_ = index;
    // Counting restarts only here, not in Begin, so a caller that skips a text has to set the
    // index again for each pass over the shapes.
    textCounter_ = 0;
}

bool GdiMonitor::SkipThisText() {
    if (skipIndex_ < 0) return false;
    // The counter moves on for each text asked about, drawn or not: with skipIndex_ 2, the first
    // two calls give false, the third true and later ones false.
    const int n = textCounter_++;
    return n == skipIndex_;
}

// ---- the view ----

void GdiMonitor::SetTransform(const float transform[6]) {
    std::copy(transform, transform + 6, transform_);
    if (graphics_ != nullptr) {
        Gdiplus::Matrix matrix(transform_[0], transform_[1], transform_[2], transform_[3], transform_[4],
                               transform_[5]);
        graphics_->SetTransform(&matrix);
    }
}

// Inverts the scale and offset only, so it matches WorldToScreen, and both scales must be
// non-zero. With scale 2 and offset 100, pixel 140 gives 20. The result is in drawn coordinates;
// in y-up mode the caller still has to pass its y through Y, as GetViewBounds does.
PointF GdiMonitor::ScreenToWorld(float x, float y) const {
    const double wx = (static_cast<double>(x) - transform_[4]) / transform_[0];
    const double wy = (static_cast<double>(y) - transform_[5]) / transform_[3];
    return PointF(static_cast<float>(wx), static_cast<float>(wy));
}

PointF GdiMonitor::WorldToScreen(PointF p) const {
    return PointF(p.X * transform_[0] + transform_[4], p.Y * transform_[3] + transform_[5]);
}

void GdiMonitor::Pan(float ddx, float ddy) {
    transform_[4] += ddx;
    transform_[5] += ddy;
    SetTransform(transform_);
}

// Scales the view while the pixel (px, py) keeps showing the same point. With scale 2, offset 100,
// px 140 and factor 2, the scale becomes 4 and the offset 60; world x 20 was at 140 and still is.
// A factor of 0 would leave ScreenToWorld dividing by zero.
void GdiMonitor::ZoomAt(float px, float py, float factor) {
    for (int i = 0; i < 4; ++i)
        transform_[i] *= factor;
    transform_[4] = px + factor * (transform_[4] - px);
    transform_[5] = py + factor * (transform_[5] - py);
    SetTransform(transform_);
}

void GdiMonitor::GetViewBounds(PointF* min, PointF* max) {
    if (min == nullptr || max == nullptr) return;
    // The client rectangle turned into world terms: y negated in y-up mode, then ordered.
    PointF a = ScreenToWorld(0, 0);
    PointF b = ScreenToWorld(static_cast<float>(width_), static_cast<float>(height_));
    a.Y = Y(a.Y);
    b.Y = Y(b.Y);
    *min = PointF(std::min(a.X, b.X), std::min(a.Y, b.Y));
    *max = PointF(std::max(a.X, b.X), std::max(a.Y, b.Y));
}

// ---- colours, pens, brushes ----

std::uint32_t GdiMonitor::NormalColour(std::uint32_t colour) const {
    // Must come before the comparison: on a white background 0x00FFFFFF first becomes 0xFFFFFFFF,
    // then matches and turns into black, 0xFF000000. A translucent colour such as 0x80FFFFFF keeps
    // its alpha and cannot match the opaque background.
    if ((colour >> 24) < 0x0A) colour |= 0xFF000000u;
    if (colour == background_) colour = ~background_ | 0xFF000000u;
    return colour;
}

// A negative width is divided by the x scale so that the transform brings it back to pixels: -2 at
// scale 4 gives 0.5 units, drawn 2 pixels wide. Other widths are sink units and grow with the
// zoom.
float GdiMonitor::SinkWidth(float width) const {
    return width < 0 ? -width / transform_[0] : width;
}

std::unique_ptr<Gdiplus::Pen> GdiMonitor::MakePen(std::uint32_t colour, float width) const {
    const Gdiplus::Color c(NormalColour(colour));
    const float w = SinkWidth(width);
    // Any positive width is hatched. A pixel width is hatched only if it exceeds one sink unit: -2
    // is hatched at scale 1, but dashed at scale 4, where w is 0.5.
    if (highlight_ && (width > 0 || w > 1.0f)) {
        const Gdiplus::HatchBrush hatch(Gdiplus::HatchStyleTrellis, c, Gdiplus::Color(background_));
        return std::make_unique<Gdiplus::Pen>(&hatch, w);
    }
    auto pen = std::make_unique<Gdiplus::Pen>(c, w);
    if (highlight_) {
        // GDI+ counts dash lengths in pen widths, so the dashes keep their proportions at any
        // zoom.
        const Gdiplus::REAL dashes[2] = {3, 3};
        pen->SetDashPattern(dashes, 2);
    }
    return pen;
}

std::unique_ptr<Gdiplus::Brush> GdiMonitor::MakeFillBrush(std::uint32_t colour) const {
    const Gdiplus::Color c(NormalColour(colour));
    if (highlight_)
        return std::make_unique<Gdiplus::HatchBrush>(Gdiplus::HatchStyleTrellis, c, Gdiplus::Color(background_));
    return std::make_unique<Gdiplus::SolidBrush>(c);
}

// ---- lines and arcs ----

void GdiMonitor::DrawLine(const PointF* from, const PointF* to, std::uint32_t colour, float width) {
    if (graphics_ == nullptr || from == nullptr || to == nullptr) return;
    const auto pen = MakePen(colour, width);
    graphics_->DrawLine(pen.get(), PointF(from->X, Y(from->Y)), PointF(to->X, Y(to->Y)));
}

void GdiMonitor::DrawPolyline(const PointF* points, std::uint32_t count, std::uint32_t colour, float width,
                              bool closed) {
    if (graphics_ == nullptr || points == nullptr || count == 0) return;
    // The caller's points are const, so y is negated in a copy.
    std::vector<PointF> copy(points, points + count);
    for (PointF& p : copy)
        p.Y = Y(p.Y);
    const auto pen = MakePen(colour, width);
    const int n = static_cast<int>(std::min<std::uint32_t>(count, 0x7FFFFFFF));
    if (closed)
        graphics_->DrawPolygon(pen.get(), copy.data(), n);
    else
        graphics_->DrawLines(pen.get(), copy.data(), n);
}

bool GdiMonitor::BuildBulgePath(const BulgeVertex* vertices, std::uint32_t count, bool closed, bool yUp,
                                Gdiplus::GraphicsPath* path) {
    if (vertices == nullptr || count < 2 || path == nullptr) return false;
    path->StartFigure();
    // A closed figure starts with the edge from the last vertex to the first, an open one with
    // vertex 0 to 1. Each edge takes the bulge of the vertex it leaves, so the last vertex's bulge
    // counts only when closed.
    for (std::uint32_t i = closed ? 0 : 1; i < count; ++i) {
        const BulgeVertex& prev = vertices[i == 0 ? count - 1 : i - 1];
        const BulgeVertex& cur = vertices[i];
        PointF a(prev.x, prev.y);
        PointF b(cur.x, cur.y);
        float bulge = prev.bulge;
        if (yUp) {
            a.Y = -a.Y;
            b.Y = -b.Y;
            // Negating y mirrors the figure, which makes an arc bend the other way unless its
            // bulge changes sign too.
            bulge = -bulge;
        }
        if (bulge != 0) {
            const BulgeArc arc = ArcFromBulge(a, b, bulge);
            if (arc.radius > 0) {
                const float r = arc.radius;
                // GDI+ measures the angles in the path's own coordinates, as the arc does;
                // a negative bulge swapped the points, so the arc is run backwards to keep
                // the path going from prev to cur.
                if (bulge > 0)
                    path->AddArc(arc.centre.X - r, arc.centre.Y - r, 2 * r, 2 * r, arc.start * kDegreesPerRadian,
                                 arc.sweep * kDegreesPerRadian);
                else
                    path->AddArc(arc.centre.X - r, arc.centre.Y - r, 2 * r, 2 * r, arc.end * kDegreesPerRadian,
                                 -arc.sweep * kDegreesPerRadian);
            }
        } else if (i > 0) {
            path->AddLine(a, b);
        }
    }
    if (closed) path->CloseFigure();
    return true;
}

void GdiMonitor::DrawBulgePolyline(const BulgeVertex* vertices, std::uint32_t count, std::uint32_t colour,
                                   float width, bool closed) {
    if (graphics_ == nullptr) return;
    Gdiplus::GraphicsPath path;
    if (!BuildBulgePath(vertices, count, closed, yUp_, &path)) return;
    const auto pen = MakePen(colour, width);
    graphics_->DrawPath(pen.get(), &path);
}

void GdiMonitor::DrawBulgeArc(const PointF* from, const PointF* to, float bulge, std::uint32_t colour,
                              float width) {
    if (from == nullptr || to == nullptr || bulge == 0) return;
    // The points go in unflipped because DrawArc does the y flip; negating here too would undo it.
    // Unlike in BuildBulgePath, the arc need not run from one point to the other, as no
    // neighbouring edge joins it.
    const BulgeArc arc = ArcFromBulge(*from, *to, bulge);
    DrawArc(&arc.centre, arc.radius, arc.start, arc.sweep, colour, width);
}

void GdiMonitor::DrawArc(const PointF* centre, float radius, float start, float sweep, std::uint32_t colour,
                         float width) {
    // Written as a negated test so that a NaN radius is refused along with those below 1.
    if (graphics_ == nullptr || centre == nullptr || !(radius >= 1.0f)) return;
    // Mirroring y reverses the turning direction: a start of 30 degrees and a sweep of 90 become
    // -30 and -90.
    if (yUp_) {
        start = -start;
        sweep = -sweep;
    }
    const auto pen = MakePen(colour, width);
    graphics_->DrawArc(pen.get(), centre->X - radius, Y(centre->Y) - radius, 2 * radius, 2 * radius,
                       start * kDegreesPerRadian, sweep * kDegreesPerRadian);
}

void GdiMonitor::DrawCircle(const PointF* centre, float radius, std::uint32_t colour, float width) {
    if (graphics_ == nullptr || centre == nullptr) return;
    const auto pen = MakePen(colour, width);
    graphics_->DrawEllipse(pen.get(), centre->X - radius, Y(centre->Y) - radius, 2 * radius, 2 * radius);
}

// ---- fills ----

void GdiMonitor::FillCircle(const PointF* centre, float radius, std::uint32_t colour) {
    if (graphics_ == nullptr || centre == nullptr) return;
    const auto brush = MakeFillBrush(colour);
    graphics_->FillEllipse(brush.get(), centre->X - radius, Y(centre->Y) - radius, 2 * radius, 2 * radius);
}

void GdiMonitor::FillRect(float x, float y, float w, float h, std::uint32_t colour) {
    if (graphics_ == nullptr) return;
    const auto brush = MakeFillBrush(colour);
    // Only the corner is negated, and the height still runs towards larger drawn y. In y-up mode y
    // is therefore the upper edge: y 10 and h 4 cover 6 to 10.
    graphics_->FillRectangle(brush.get(), x, Y(y), w, h);
}

void GdiMonitor::FillPolygon(const PointF* points, std::uint32_t count, std::uint32_t colour) {
    if (graphics_ == nullptr || points == nullptr || count == 0) return;
    std::vector<PointF> copy(points, points + count);
    for (PointF& p : copy)
        p.Y = Y(p.Y);
    const auto brush = MakeFillBrush(colour);
    graphics_->FillPolygon(brush.get(), copy.data(), static_cast<int>(std::min<std::uint32_t>(count, 0x7FFFFFFF)),
                           Gdiplus::FillModeAlternate);
}

// ---- bars, dimensions, images ----

void GdiMonitor::DrawWidePolyline(const BulgeVertex* vertices, std::uint32_t count, int startHook, int endHook,
                                  float gap, std::uint32_t colour, float width) {
    if (graphics_ == nullptr || vertices == nullptr || count < 2) return;
    gap = std::clamp(gap, 8.0f, 20.0f);
    const int n = static_cast<int>(std::min<std::uint32_t>(count, 0x7FFFFFFF));
    // The vertices go in as given, with yUp_ beside them, so they must not be negated here first.
    const BarLine line(vertices, n, startHook, endHook, gap, width / 2, yUp_);
    Gdiplus::GraphicsPath path;
    line.DrawToPath(&path);
    const auto pen = MakePen(colour, width);
    graphics_->DrawPath(pen.get(), &path);
}

void GdiMonitor::DrawDimension(const PointF* p1, const PointF* p2, const PointF* onLine, float angle,
                               const wchar_t* format, int font, const ShapeControl::DimStyle* style) {
    // The sink passes itself, so the lines and marks return through DrawLine and DrawPolyline,
    // which flip y and apply the colour rules. Points and angle must therefore go on unchanged.
    DrawDimensionThrough(this, p1, p2, onLine, angle, format, font, style);
}

void GdiMonitor::DrawImage(Gdiplus::Image* image, float x, float y, float w, float h) {
    if (graphics_ == nullptr || image == nullptr) return;
    graphics_->DrawImage(image, x, y, w, h);
}

} // namespace ui
