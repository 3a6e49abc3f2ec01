// Graphics: construction, state, transforms, clip, Clear and the shape drawing calls.
#include "platform/gdiplus/graphics.h"

#include <cmath>

#include "platform/gdi/dc.h"
#include "platform/gdiplus/graphics_impl.h"

namespace Gdiplus {

using platform::gdiplus::Canvas;
using platform::gdiplus::GraphicsImpl;
using platform::gdiplus::RegionNode;

// ---- life ---------------------------------------------------------------------------------

Graphics::Graphics(HDC hdc) : impl_(std::make_unique<GraphicsImpl>()) {
    // The handle is stored, not owned: nothing here releases it, so it must stay valid for as long
    // as this object draws.
    impl_->hdc = hdc;
    int dx = hdc ? GetDeviceCaps(hdc, LOGPIXELSX) : 0, dy = hdc ? GetDeviceCaps(hdc, LOGPIXELSY) : 0;
    // A missing handle or one that reports no resolution still leaves a usable object. The error
    // is kept for GetLastStatus, and both resolutions become 96, so that later unit conversions
    // don't work with zero.
    if (!hdc || dx <= 0 || dy <= 0) {
        lastStatus_ = InvalidParameter;
        dx = dy = 96;
    }
    impl_->dpiX = dx;
    impl_->dpiY = dy;
    // The handle is tested again because the fallback above lets a null one get this far.
    impl_->printer = hdc && GetDeviceCaps(hdc, TECHNOLOGY) == DT_RASPRINTER;
}

Graphics::Graphics(Image* image) : impl_(std::make_unique<GraphicsImpl>()) {
    // A width of 0 is taken as the sign of an image that holds no picture. The constructor then
    // stops before storing the pointer, so no drawing call can reach the image.
    if (!image || image->GetWidth() == 0) {
        lastStatus_ = InvalidParameter;
        return;
    }
    // A plain pointer is kept, so the image must outlive this object.
    impl_->image = image;
    impl_->dpiX = image->GetHorizontalResolution();
    impl_->dpiY = image->GetVerticalResolution();
}

// The caller owns the result and must delete it. A bad handle doesn't give null, so check
// GetLastStatus on the new object; the same goes for FromImage.
Graphics* Graphics::FromHDC(HDC hdc) { return new Graphics(hdc); }
Graphics* Graphics::FromImage(Image* image) { return new Graphics(image); }
// Defined here because destroying the unique_ptr needs the full GraphicsImpl type, which
// graphics_impl.h supplies.
Graphics::~Graphics() = default;

// Returns its argument, so a method can record and return a failure in one statement. Ok is not
// stored, so a later success doesn't hide an earlier error.
Status Graphics::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

// Reading clears the status: after one failure the first call returns the error and the second
// returns Ok.
Status Graphics::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status Graphics::Flush(FlushIntention) { return Ok; }

// ---- state --------------------------------------------------------------------------------

GraphicsState Graphics::Save() {
    // The counter only goes up, so the token of a dropped entry isn't handed out again by the next
    // Save, and restoring it finds nothing.
    GraphicsState token = impl_->nextToken++;
    impl_->saved.emplace_back(token, impl_->state);
    return token;
}

// Searches from the newest entry back, so the most recent match wins.
Status Graphics::Restore(GraphicsState gstate) {
    auto& saved = impl_->saved;
    for (size_t i = saved.size(); i-- > 0;) {
        if (saved[i].first == gstate) {
            impl_->state = saved[i].second;
            // Drops the matched entry and all those saved after it. With saves A, B and C,
            // restoring B leaves only A, and the tokens of B and C are then unknown.
            saved.resize(i);
            return Ok;
        }
    }
    return Ok; // an unknown token changes nothing, as in GDI+
}

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
    // The lower limit keeps out SmoothingModeInvalid, which is -1. On a refused value the old mode
    // stays in force, as in the other setters.
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return SetStatus(InvalidParameter);
    impl_->state.smoothing = mode;
    return Ok;
}

SmoothingMode Graphics::GetSmoothingMode() const { return impl_->state.smoothing; }

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode) {
    if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf)
        return SetStatus(InvalidParameter);
    impl_->state.pixelOffset = mode;
    return Ok;
}

PixelOffsetMode Graphics::GetPixelOffsetMode() const { return impl_->state.pixelOffset; }

Status Graphics::SetTextRenderingHint(TextRenderingHint mode) {
    if (mode < TextRenderingHintSystemDefault || mode > TextRenderingHintClearTypeGridFit)
        return SetStatus(InvalidParameter);
    impl_->state.textHint = mode;
    return Ok;
}

TextRenderingHint Graphics::GetTextRenderingHint() const { return impl_->state.textHint; }

Status Graphics::SetCompositingMode(CompositingMode mode) {
    if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
        return SetStatus(InvalidParameter);
    impl_->state.compositing = mode;
    return Ok;
}

CompositingMode Graphics::GetCompositingMode() const { return impl_->state.compositing; }

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
        return SetStatus(InvalidParameter);
    // The default is resolved when it is set, so GetInterpolationMode then reports bilinear and
    // drawing code needn't treat the default as a case of its own.
    impl_->state.interpolation = mode == InterpolationModeDefault ? InterpolationModeBilinear : mode;
    return Ok;
}

InterpolationMode Graphics::GetInterpolationMode() const { return impl_->state.interpolation; }

Status Graphics::SetPageUnit(Unit unit) {
    // UnitWorld lies below the lower limit: the page unit says how large a page unit is, and world
    // units have no size to give.
    if (unit < UnitDisplay || unit > UnitMillimeter)
        return SetStatus(InvalidParameter);
    impl_->state.pageUnit = unit;
    return Ok;
}

Unit Graphics::GetPageUnit() const { return impl_->state.pageUnit; }

Status Graphics::SetPageScale(REAL scale) {
    // Written as a negation so that NaN is refused too, since every comparison with it is false.
    // Infinity passes the first test and is caught by the second.
    if (!(scale > 0) || !std::isfinite(scale))
        return SetStatus(InvalidParameter);
    impl_->state.pageScale = scale;
    return Ok;
}

REAL Graphics::GetPageScale() const { return static_cast<REAL>(impl_->state.pageScale); }
REAL Graphics::GetDpiX() const { return static_cast<REAL>(impl_->dpiX); }
REAL Graphics::GetDpiY() const { return static_cast<REAL>(impl_->dpiY); }

// Gives the font's em height in world units: the height in device pixels divided by the pixels in
// one page unit.
double Graphics::FontEmWorld(const Font& font) const {
    if (font.GetUnit() == UnitWorld)
        return font.GetSize();
    double perUnit = impl_->PageFactor();
    // For physical units the factor is rescaled from the horizontal to the vertical resolution,
    // because an em is a height. With dpiX 100, dpiY 200 and a page factor of 2, perUnit becomes
    // 4, and an em of 40 pixels gives 10. The test of dpiX prevents a division by zero.
    if (impl_->PhysicalPageUnit() && impl_->dpiX > 0)
        perUnit = perUnit * impl_->dpiY / impl_->dpiX;
    return font.EmPixels(impl_->dpiY) / perUnit;
}

// ---- transform ----------------------------------------------------------------------------

Status Graphics::SetTransform(const Matrix* matrix) {
    if (!matrix)
        return SetStatus(InvalidParameter);
    // The matrix is not tested for an inverse here; the methods that need one, such as GetClip,
    // test for it themselves.
    impl_->state.world = *matrix;
    return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const {
    if (!matrix)
        return SetStatus(InvalidParameter);
    *matrix = impl_->state.world;
    return Ok;
}

// Resets only the world matrix; page unit, page scale and clip are kept.
Status Graphics::ResetTransform() { return impl_->state.world.Reset(); }

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
    if (!matrix)
        return SetStatus(InvalidParameter);
    return impl_->state.world.Multiply(matrix, order);
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return impl_->state.world.Translate(dx, dy, order);
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) { return impl_->state.world.Scale(sx, sy, order); }

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) { return impl_->state.world.Rotate(angle, order); }

// Converts in place by going through device space: source to device, then the inverse of
// destination to device. If the world matrix scales by 2 and the full mapping by 6, page to device
// is 6 / 2 = 3 and world to page is 6 / 3 = 2, so (5, 0) becomes (10, 0).
Status Graphics::TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, PointF* pts, INT count) const {
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    auto toDevice = [&](CoordinateSpace s) {
        // Stays the identity for device space, which needs no mapping.
        Matrix m;
        if (s == CoordinateSpaceWorld)
            m = impl_->WorldToDevice();
        else if (s == CoordinateSpacePage) {
            // No page-to-device matrix is at hand, so it is derived: undo the world transform,
            // then apply the full world-to-device mapping.
            Matrix w = impl_->state.world;
            if (!w.IsInvertible())
                return m;
            w.Invert();
            m = w;
            Matrix full = impl_->WorldToDevice();
            m.Multiply(&full, MatrixOrderAppend);
        }
        return m;
    };
    Matrix src = toDevice(srcSpace), dst = toDevice(destSpace);
    // A mapping without an inverse, such as a scale of zero, offers no way back to the destination
    // space; the points are left untouched.
    if (!dst.IsInvertible())
        return SetStatus(InvalidParameter);
    dst.Invert();
    // Append makes the inverse act after the source mapping; prepending it would apply the two in
    // the wrong order.
    src.Multiply(&dst, MatrixOrderAppend);
    return src.TransformPoints(pts, count);
}

// ---- clip ---------------------------------------------------------------------------------

Status Graphics::CombineClip(const std::shared_ptr<const RegionNode>& worldRegion, CombineMode mode) {
    if (mode < CombineModeReplace || mode > CombineModeComplement)
        return SetStatus(InvalidParameter);
    auto device = platform::gdiplus::TransformRegion(worldRegion, impl_->WorldToDevice());
    // The existing clip is the first operand and the new region the second, which decides what
    // exclude and complement keep.
    impl_->state.clip = RegionNode::Join(impl_->state.clip, device, mode);
    return Ok;
}

Status Graphics::SetClip(const Graphics* g, CombineMode mode) {
    if (!g)
        return SetStatus(InvalidParameter);
    if (mode < CombineModeReplace || mode > CombineModeComplement)
        return SetStatus(InvalidParameter);
    // Both clips are already in device coordinates, so they are joined directly. This path
    // bypasses CombineClip and therefore checks the mode itself.
    impl_->state.clip = RegionNode::Join(impl_->state.clip, g->impl_->state.clip, mode);
    return Ok;
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
    Region r(rect);
    // Region reports an unusable rectangle through its status, so it is read before the root is
    // used.
    if (r.GetLastStatus() != Ok)
        return SetStatus(InvalidParameter);
    return CombineClip(r.Root(), mode);
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) { return SetClip(RectF(rect), mode); }

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
    if (!path)
        return SetStatus(InvalidParameter);
    // Makes a region from the path first, so that paths, rectangles and regions share one route
    // into the clip.
    return CombineClip(RegionNode::FromPath(*path), mode);
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
    if (!region)
        return SetStatus(InvalidParameter);
    return CombineClip(region->Root(), mode);
}

Status Graphics::IntersectClip(const RectF& rect) { return SetClip(rect, CombineModeIntersect); }
Status Graphics::ExcludeClip(const RectF& rect) { return SetClip(rect, CombineModeExclude); }

Status Graphics::ResetClip() {
    // Having no clip is stored as an infinite region, not as null; IsVisible dereferences the clip
    // without a test and relies on that.
    impl_->state.clip = RegionNode::Infinite();
    return Ok;
}

// The offset is given in world units but the clip is held in device units, so the offset must be
// converted as a direction, not as a position.
Status Graphics::TranslateClip(REAL dx, REAL dy) {
    Matrix world = impl_->WorldToDevice();
    double ox, oy, zx, zy;
    world.Apply(dx, dy, &ox, &oy);
    // Subtracting the image of the origin cancels the translation in the mapping. With x' = 2x +
    // 100 and dx = 10, the two results are 120 and 100, so the clip moves by 20.
    world.Apply(0, 0, &zx, &zy);
    Matrix shift(1, 0, 0, 1, static_cast<REAL>(ox - zx), static_cast<REAL>(oy - zy));
    impl_->state.clip = platform::gdiplus::TransformRegion(impl_->state.clip, shift);
    return Ok;
}

Status Graphics::GetClip(Region* region) const {
    if (!region)
        return SetStatus(InvalidParameter);
    Matrix back = impl_->WorldToDevice();
    // The stored clip is in device units and must be mapped back to world units, which a matrix
    // without an inverse can't do. The caller's region is then left as it was.
    if (!back.IsInvertible())
        return SetStatus(InvalidParameter);
    back.Invert();
    region->SetRoot(platform::gdiplus::TransformRegion(impl_->state.clip, back));
    return Ok;
}

Status Graphics::GetClipBounds(RectF* rect) const {
    if (!rect)
        return SetStatus(InvalidParameter);
    Region r;
    Status s = GetClip(&r);
    // GetClip has already recorded the failure, so the status is passed on as it is.
    if (s != Ok)
        return s;
    return r.GetBounds(rect, this);
}

BOOL Graphics::IsClipEmpty() const {
    Region r;
    // Wraps the device clip in a temporary Region without mapping it back to world units, so no
    // inverse is needed here.
    r.SetRoot(impl_->state.clip);
    return r.IsEmpty(this);
}

BOOL Graphics::IsVisible(const PointF& point) const { return IsVisible(point.X, point.Y); }

BOOL Graphics::IsVisible(REAL x, REAL y) const {
    double dx, dy;
    // The point is mapped to device units, where the clip is held. Only the clip decides the
    // answer; the size of the surface plays no part.
    impl_->WorldToDevice().Apply(x, y, &dx, &dy);
    return platform::gdiplus::RegionContains(*impl_->state.clip, dx, dy) ? TRUE : FALSE;
}

// ---- Clear --------------------------------------------------------------------------------

Status Graphics::Clear(const Color& color) {
    Canvas canvas(*impl_);
    if (!canvas.Ready())
        return SetStatus(canvas.Error());
    cairo_t* cr = canvas.Cr();
    bool alphaTarget = impl_->image && impl_->image->HasAlpha();
    // A target without alpha gets an opaque colour: half-transparent red (128, 255, 0, 0) is
    // painted as (255, 255, 0, 0).
    Color c = alphaTarget ? color : Color(255, color.GetR(), color.GetG(), color.GetB());
    // The source operator overwrites the pixels. With the usual blending, clearing to a
    // transparent colour would leave the old picture showing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // cairo takes channels from 0 to 1, hence the division by 255; the colour is passed
    // unmultiplied, as this call expects.
    cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
    canvas.TouchAll();
    cairo_paint(cr);
    return Ok;
}

// ---- shapes -------------------------------------------------------------------------------

namespace {

// cairo keeps coordinates as 24.8 fixed point: a path far outside that range (or not finite)
// wraps into garbage and can crash its stroker, so such a path is refused, not drawn.
bool WithinDrawingRange(const GraphicsPath& path) {
    // A signed 24-bit whole part reaches 8,388,608, so this limit stays below half of it.
    constexpr REAL kLimit = 4.0e6f;
    // The comparisons are negated as a whole, so a NaN coordinate, which compares false, is
    // refused along with large and infinite ones.
    for (const PointF& p : path.Points())
        if (!(std::fabs(p.X) <= kLimit && std::fabs(p.Y) <= kLimit))
            return false;
    return true;
}

} // namespace

// The shared end of the outline calls. The pen is checked before the empty path, so a null pen is
// reported even when there is nothing to draw.
Status Graphics::StrokeShape(const Pen* pen, const GraphicsPath& path) {
    if (!pen)
        return SetStatus(InvalidParameter);
    if (path.GetPointCount() == 0)
        return Ok;
    // Must come before the path reaches cairo. It runs before the canvas is made, so a refused
    // path doesn't touch the target.
    if (!WithinDrawingRange(path))
        return SetStatus(ValueOverflow);
    Canvas canvas(*impl_);
    if (!canvas.Ready())
        return SetStatus(canvas.Error());
    platform::gdiplus::AppendPath(canvas.Cr(), path);
    platform::gdiplus::StrokeWithPen(canvas, *impl_, *pen);
    return Ok;
}

// The shared end of the path-based fills, with the same order of checks as StrokeShape: brush,
// empty path, range, canvas.
Status Graphics::FillShape(const Brush* brush, const GraphicsPath& path) {
    if (!brush)
        return SetStatus(InvalidParameter);
    if (path.GetPointCount() == 0)
        return Ok;
    if (!WithinDrawingRange(path))
        return SetStatus(ValueOverflow);
    Canvas canvas(*impl_);
    if (!canvas.Ready())
        return SetStatus(canvas.Error());
    cairo_t* cr = canvas.Cr();
    platform::gdiplus::SetSource(canvas, *brush);
    platform::gdiplus::AppendPath(cr, path);
    // The fill mode travels with the path, so callers set it when they build the path. Alternate
    // corresponds to cairo's even-odd rule.
    cairo_set_fill_rule(cr, path.GetFillMode() == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    // Stands between the path and the fill because cairo_fill clears the current path, so nothing
    // after it can measure the area.
    canvas.TouchFill();
    cairo_fill(cr);
    return Ok;
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    GraphicsPath p;
    if (p.AddLine(x1, y1, x2, y2) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawLine(const Pen* pen, const PointF& a, const PointF& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }

// The conversion loses nothing that can be drawn: a float holds whole numbers exactly up to
// 16,777,216, and WithinDrawingRange refuses coordinates above 4,000,000.
Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
    return DrawLine(pen, static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status Graphics::DrawLine(const Pen* pen, const Point& a, const Point& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
    // One point makes no line, so fewer than two is a caller's error and not an empty drawing.
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    if (p.AddLines(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) {
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    if (p.AddLines(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    // Negative and NaN sizes draw nothing and still return Ok. Zero is let through, unlike in
    // FillRectangle, because an outline without width is still a line.
    if (!(width >= 0) || !(height >= 0))
        return Ok;
    GraphicsPath p;
    // The corners run clockwise on a y-down surface from the top left. At (5, 5) with width 0 and
    // height 10 they are (5, 5), (5, 5), (5, 15) and (5, 15), a vertical line.
    PointF pts[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    if (p.AddPolygon(pts, 4) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& r) { return DrawRectangle(pen, r.X, r.Y, r.Width, r.Height); }

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height) {
    return DrawRectangle(pen, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                         static_cast<REAL>(height));
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& r) { return DrawRectangle(pen, RectF(r)); }

Status Graphics::DrawRectangles(const Pen* pen, const RectF* rects, INT count) {
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    // Each rectangle is stroked on its own, so overlapping translucent outlines build up. The loop
    // stops at the first failure, and the rectangles before it stay drawn.
    for (INT i = 0; i < count; ++i) {
        Status s = DrawRectangle(pen, rects[i]);
        if (s != Ok)
            return s;
    }
    return Ok;
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    if (!brush)
        return SetStatus(InvalidParameter);
    // Comes after the brush check, so a null brush is reported even for an empty rectangle. A
    // zero, negative or NaN size encloses no area and returns Ok.
    if (!(width > 0) || !(height > 0))
        return Ok;
    GraphicsPath p;
    if (p.AddRectangle(RectF(x, y, width, height)) != Ok)
        return SetStatus(InvalidParameter);
    return FillShape(brush, p);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& r) {
    return FillRectangle(brush, r.X, r.Y, r.Width, r.Height);
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillRectangle(brush, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                         static_cast<REAL>(height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& r) { return FillRectangle(brush, RectF(r)); }

Status Graphics::FillRectangles(const Brush* brush, const RectF* rects, INT count) {
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    // As in DrawRectangles, a failure ends the loop and earlier rectangles stay filled.
    for (INT i = 0; i < count; ++i) {
        Status s = FillRectangle(brush, rects[i]);
        if (s != Ok)
            return s;
    }
    return Ok;
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    GraphicsPath p;
    if (p.AddEllipse(x, y, width, height) != Ok)
        return Ok; // an empty ellipse draws nothing
    return StrokeShape(pen, p);
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& r) { return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height); }

Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height) {
    return DrawEllipse(pen, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                       static_cast<REAL>(height));
}

Status Graphics::DrawEllipse(const Pen* pen, const Rect& r) { return DrawEllipse(pen, RectF(r)); }

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    GraphicsPath p;
    // A shape that can't be built counts as nothing to fill, but a null brush must still be
    // reported, and FillShape, which would do that, isn't reached here.
    if (p.AddEllipse(x, y, width, height) != Ok)
        return brush ? Ok : SetStatus(InvalidParameter);
    return FillShape(brush, p);
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& r) {
    return FillEllipse(brush, r.X, r.Y, r.Width, r.Height);
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillEllipse(brush, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                       static_cast<REAL>(height));
}

Status Graphics::FillEllipse(const Brush* brush, const Rect& r) { return FillEllipse(brush, RectF(r)); }

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    GraphicsPath p;
    // An arc that can't be built is treated as nothing to draw, not as an error.
    if (p.AddArc(x, y, width, height, startAngle, sweepAngle) != Ok)
        return Ok;
    return StrokeShape(pen, p);
}

Status Graphics::DrawArc(const Pen* pen, const RectF& r, REAL startAngle, REAL sweepAngle) {
    return DrawArc(pen, r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
    return DrawArc(pen, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                   static_cast<REAL>(height), startAngle, sweepAngle);
}

Status Graphics::DrawPie(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    GraphicsPath p;
    if (p.AddPie(x, y, width, height, startAngle, sweepAngle) != Ok)
        return Ok;
    return StrokeShape(pen, p);
}

Status Graphics::DrawPie(const Pen* pen, const RectF& r, REAL startAngle, REAL sweepAngle) {
    return DrawPie(pen, r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status Graphics::FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                         REAL sweepAngle) {
    GraphicsPath p;
    // A sweep of a full turn or more, in either direction, becomes a plain ellipse, and the start
    // angle no longer matters. A sweep of -400 takes this branch; 359 still builds a pie. DrawPie
    // has no such branch, as its outline includes the radii.
    if (std::fabs(sweepAngle) >= 360) {
        if (p.AddEllipse(x, y, width, height) != Ok)
            return Ok;
    } else if (p.AddPie(x, y, width, height, startAngle, sweepAngle) != Ok) {
        return Ok;
    }
    return FillShape(brush, p);
}

Status Graphics::FillPie(const Brush* brush, const RectF& r, REAL startAngle, REAL sweepAngle) {
    return FillPie(brush, r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status Graphics::DrawBezier(const Pen* pen, const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
    GraphicsPath p;
    if (p.AddBezier(a, b, c, d) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawBeziers(const Pen* pen, const PointF* points, INT count) {
    GraphicsPath p;
    // Unlike the arc and ellipse calls, a list that can't become a path is reported as an error.
    if (p.AddBeziers(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) {
    GraphicsPath p;
    if (p.AddPolygon(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) {
    GraphicsPath p;
    if (p.AddPolygon(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return StrokeShape(pen, p);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fillMode) {
    // The mode must be given to the path, because FillShape reads it from there. For a
    // five-pointed star drawn with crossing lines, alternate leaves the centre empty and winding
    // fills it.
    GraphicsPath p(fillMode);
    if (p.AddPolygon(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return FillShape(brush, p);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fillMode) {
    GraphicsPath p(fillMode);
    if (p.AddPolygon(points, count) != Ok)
        return SetStatus(InvalidParameter);
    return FillShape(brush, p);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
    if (!path)
        return SetStatus(InvalidParameter);
    // The caller's path is used directly; StrokeShape takes it as const and doesn't alter it.
    return StrokeShape(pen, *path);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
    if (!path)
        return SetStatus(InvalidParameter);
    return FillShape(brush, *path);
}

// Doesn't go through FillShape, because a region can combine several shapes. It is drawn as an
// alpha mask, and the brush is then painted through that mask.
Status Graphics::FillRegion(const Brush* brush, const Region* region) {
    if (!brush || !region)
        return SetStatus(InvalidParameter);
    Canvas canvas(*impl_);
    if (!canvas.Ready())
        return SetStatus(canvas.Error());
    cairo_t* cr = canvas.Cr();
    // Set before the group is opened: cairo saves the drawing state when a group starts and
    // restores it at the end, so the brush is the current source again for cairo_mask.
    platform::gdiplus::SetSource(canvas, *brush);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    // Applies only inside the group, so the mask is built by ordinary blending whatever operator
    // the canvas uses; popping the group brings that operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    platform::gdiplus::PaintRegionMask(cr, *region->Root());
    // The popped pattern belongs to this function and is destroyed below, once it has been used.
    cairo_pattern_t* mask = cairo_pop_group(cr);
    platform::gdiplus::Box b = platform::gdiplus::RegionBounds(*region->Root());
    canvas.Touch(b.x0, b.y0, b.x1, b.y1);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    return Ok;
}

} // namespace Gdiplus
