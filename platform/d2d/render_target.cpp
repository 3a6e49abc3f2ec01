// Direct2D drawing on cairo: frame, state, clips, brushes and shapes. Text is in
// render_target_text.cpp.
//
// Each drawing call sets the whole cairo state it needs (matrix, antialiasing, source, line
// style), so calls never depend on what an earlier one left behind; only the clip stays in
// the cairo context, set again whenever a clip is pushed or popped. A transform that
// flattens the plane draws nothing: cairo would refuse it and stay in an error state.
#include "platform/d2d/render_target.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/d2d/brush_source.h"
#include "platform/d2d/drawing_state_block.h"
#include "platform/d2d/gradient_stop_collection.h"
#include "platform/d2d/linear_gradient_brush.h"
#include "platform/d2d/path_geometry.h"
#include "platform/d2d/solid_color_brush.h"

namespace platform::d2d {

namespace {

constexpr int kMaxPixels = 32767; // cairo's largest image side

cairo_surface_t* MakeSurface(D2D1_SIZE_U size) {
    // Checked before the casts, since a larger unsigned size could turn negative as an int.
    if (size.width > kMaxPixels || size.height > kMaxPixels) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width),
                                                          static_cast<int>(size.height));
    // cairo reports failure through an error surface, not a null pointer, and that surface is
    // released like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

float EffectiveDpi(float dpi) {
    // Zero, negative, infinite and NaN values become 96, so the dpi can be divided by later.
    return (std::isfinite(dpi) && dpi > 0) ? dpi : 96.0f;
}

} // namespace

// ---- frame ----

RenderTarget* RenderTarget::Create(HWND hwnd, D2D1_SIZE_U pixelSize, float dpiX, float dpiY,
                                   std::unique_ptr<TargetPresenter> presenter) {
    cairo_surface_t* surface = MakeSurface(pixelSize);
    // Null when a side is over kMaxPixels or cairo cannot make the surface.
    if (!surface) return nullptr;
    return new RenderTarget(hwnd, pixelSize, EffectiveDpi(dpiX), EffectiveDpi(dpiY), surface,
                            std::move(presenter));
}

// Takes over the surface, which the destructor releases. The context is made from the parameter
// rather than the member, so it does not depend on the order the members are declared in.
RenderTarget::RenderTarget(HWND hwnd, D2D1_SIZE_U pixelSize, float dpiX, float dpiY, cairo_surface_t* surface,
                           std::unique_ptr<TargetPresenter> presenter)
    : hwnd_(hwnd), pixelSize_(pixelSize), dpiX_(dpiX), dpiY_(dpiY), surface_(surface),
      cr_(cairo_create(surface)), presenter_(std::move(presenter)) {}

RenderTarget::~RenderTarget() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Drawing calls return nothing, so the first error is kept and later ones are ignored until
// EndDraw resets it. A drawing call made outside a frame leaves its error here too.
void RenderTarget::Fail(HRESULT hr) {
    if (SUCCEEDED(error_)) error_ = hr;
}

void RenderTarget::BeginDraw() {
    if (drawing_) return Fail(D2DERR_WRONG_STATE);
    drawing_ = true;
    // A cairo error is sticky: later drawing on the context would do nothing, so only a new
    // context helps. It starts without a clip, and the stack is emptied to match.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        // Nothing we pass should put cairo in an error state; should it happen, start afresh.
        cairo_destroy(cr_);
        cr_ = cairo_create(surface_);
        clips_.clear();
    }
}

HRESULT RenderTarget::EndDraw(D2D1_TAG* tag1, D2D1_TAG* tag2) {
    // Tags are not tracked, so both come back as zero, on failure too.
    if (tag1) *tag1 = 0;
    if (tag2) *tag2 = 0;
    if (!drawing_) {
        error_ = S_OK;
        return D2DERR_WRONG_STATE;
    }
    drawing_ = false;
    // Clips still pushed are an error, but they are dropped so that the next frame starts
    // unclipped.
    if (!clips_.empty()) {
        Fail(D2DERR_WRONG_STATE);
        clips_.clear();
        ApplyClips();
    }
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) Fail(E_FAIL);
    // cairo may hold drawing back, so it is flushed before the pixels are used. The frame is
    // presented even when an error was recorded.
    cairo_surface_flush(surface_);
    if (presenter_) presenter_->Present(surface_);
    const HRESULT result = error_;
    error_ = S_OK;
    return result;
}

// Refused inside a frame. The same size keeps the pixels; a new size starts from a transparent
// surface, so the content has to be drawn again.
HRESULT RenderTarget::Resize(const D2D1_SIZE_U* pixelSize) {
    if (!pixelSize) return E_INVALIDARG;
    if (drawing_) return D2DERR_WRONG_STATE;
    if (pixelSize->width == pixelSize_.width && pixelSize->height == pixelSize_.height) return S_OK;
    // Made before the old surface is released, so a failure leaves the target as it was.
    cairo_surface_t* surface = MakeSurface(*pixelSize);
    if (!surface) return E_OUTOFMEMORY;
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    surface_ = surface;
    cr_ = cairo_create(surface_);
    pixelSize_ = *pixelSize;
    clips_.clear();
    return S_OK;
}

void RenderTarget::GetDpi(FLOAT* dpiX, FLOAT* dpiY) const {
    if (dpiX) *dpiX = dpiX_;
    if (dpiY) *dpiY = dpiY_;
}

// In units of 1/96 inch: 1200 pixels at 144 dpi give 1200 * 96 / 144 = 800.
D2D1_SIZE_F RenderTarget::GetSize() const {
    return {static_cast<float>(pixelSize_.width) * 96.0f / dpiX_,
            static_cast<float>(pixelSize_.height) * 96.0f / dpiY_};
}

// The count is in pixels, not bytes, and may be larger than needed; entries past width * height
// stay untouched. The values are cairo's premultiplied ARGB.
bool RenderTarget::ReadPixels(UINT32* pixels, std::size_t count) {
    const std::size_t w = pixelSize_.width, h = pixelSize_.height;
    if (!pixels || count < w * h) return false;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Copied row by row because cairo chooses the stride, while the output has no gaps between
    // rows.
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(pixels + y * w, data + y * static_cast<std::size_t>(stride), w * 4);
    return true;
}

// ---- state ----

void RenderTarget::SetTransform(const D2D1_MATRIX_3X2_F* transform) {
    if (transform) transform_ = *transform;
}

void RenderTarget::GetTransform(D2D1_MATRIX_3X2_F* transform) const {
    if (transform) *transform = transform_;
}

void RenderTarget::SetAntialiasMode(D2D1_ANTIALIAS_MODE antialiasMode) {
    // Any other value is ignored and the current mode stays.
    if (antialiasMode == D2D1_ANTIALIAS_MODE_PER_PRIMITIVE || antialiasMode == D2D1_ANTIALIAS_MODE_ALIASED)
        antialias_ = antialiasMode;
}

// The cast gives null for a null block or one of another class, and then nothing is saved. The two
// zeros are the tags; pushed clips are not part of the saved state.
void RenderTarget::SaveDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) const {
    if (auto* block = dynamic_cast<DrawingStateBlock*>(drawingStateBlock))
        block->SetDescription({antialias_, textAntialias_, 0, 0, transform_});
}

void RenderTarget::RestoreDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) {
    if (auto* block = dynamic_cast<DrawingStateBlock*>(drawingStateBlock)) {
        const D2D1_DRAWING_STATE_DESCRIPTION& d = block->Description();
        // Goes through the setter, so an unknown mode leaves the current one in place; the other
        // two values are taken as they are.
        SetAntialiasMode(d.antialiasMode);
        textAntialias_ = d.textAntialiasMode;
        transform_ = d.transform;
    }
}

// Maps drawing units to pixels: the transform first, then the dpi scale, which covers the
// translation too. At 144 dpi with a translation of 10, x = 20 becomes 20 * 1.5 + 15 = 45. On
// false the matrix must not be given to cairo.
bool RenderTarget::DeviceMatrix(cairo_matrix_t* matrix) const {
    const double sx = dpiX_ / 96.0, sy = dpiY_ / 96.0;
    const D2D1_MATRIX_3X2_F& t = transform_;
    cairo_matrix_init(matrix, t._11 * sx, t._12 * sy, t._21 * sx, t._22 * sy, t._31 * sx, t._32 * sy);
    for (double v : {matrix->xx, matrix->yx, matrix->xy, matrix->yy, matrix->x0, matrix->y0})
        if (!std::isfinite(v)) return false;
    // cairo_matrix_invert overwrites its argument, so the test runs on a copy.
    cairo_matrix_t inverse = *matrix;
    return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

// ---- clips ----

void RenderTarget::PushAxisAlignedClip(const D2D1_RECT_F* clipRect, D2D1_ANTIALIAS_MODE antialiasMode) {
    if (!drawing_) return Fail(D2DERR_WRONG_STATE);
    // Starts empty and is pushed even when the rectangle is null or the transform unusable, so the
    // matching pop still finds an entry and nothing is drawn in between.
    Clip clip{0, 0, 0, 0, antialiasMode};
    cairo_matrix_t m;
    if (clipRect && DeviceMatrix(&m)) {
        // The bounding box of the rectangle's corners on the device.
        double xs[4] = {clipRect->left, clipRect->right, clipRect->left, clipRect->right};
        double ys[4] = {clipRect->top, clipRect->top, clipRect->bottom, clipRect->bottom};
        for (int i = 0; i < 4; ++i)
            cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
        // The box is fixed in device pixels here, so a later SetTransform does not move the clip.
        clip.left = std::min({xs[0], xs[1], xs[2], xs[3]});
        clip.right = std::max({xs[0], xs[1], xs[2], xs[3]});
        clip.top = std::min({ys[0], ys[1], ys[2], ys[3]});
        clip.bottom = std::max({ys[0], ys[1], ys[2], ys[3]});
        // A left edge at 10.4 becomes 10 and keeps pixel 10, whose centre is 10.5; at 10.6 it
        // becomes 11 and leaves that pixel out.
        if (antialiasMode == D2D1_ANTIALIAS_MODE_ALIASED) {
            // Whole pixels whose centres lie inside.
            clip.left = std::floor(clip.left + 0.5);
            clip.top = std::floor(clip.top + 0.5);
            clip.right = std::floor(clip.right + 0.5);
            clip.bottom = std::floor(clip.bottom + 0.5);
        }
        // Nothing beyond the surface matters, and cairo's fixed point cannot hold much more.
        const double limit = 4.0 * kMaxPixels;
        // NaN is replaced first because std::clamp would let it through. A huge edge such as the
        // largest float ends at 131068.
        for (double* v : {&clip.left, &clip.top, &clip.right, &clip.bottom})
            *v = std::isnan(*v) ? 0.0 : std::clamp(*v, -limit, limit);
    }
    clips_.push_back(clip);
    ApplyClips();
}

void RenderTarget::PopAxisAlignedClip() {
    if (!drawing_ || clips_.empty()) return Fail(D2DERR_WRONG_STATE);
    clips_.pop_back();
    ApplyClips();
}

// A cairo clip can only shrink, so a pop has to reset it and build it again from the whole stack,
// each entry intersecting with those before it. The matrix and antialiasing are left changed;
// Prepare sets both again.
void RenderTarget::ApplyClips() {
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    for (const Clip& c : clips_) {
        cairo_set_antialias(cr_, c.mode == D2D1_ANTIALIAS_MODE_ALIASED ? CAIRO_ANTIALIAS_NONE
                                                                       : CAIRO_ANTIALIAS_DEFAULT);
        // Without the floor at zero, a negative size would make cairo clip to a real area on the
        // other side of the corner.
        cairo_rectangle(cr_, c.left, c.top, std::max(0.0, c.right - c.left), std::max(0.0, c.bottom - c.top));
        cairo_clip(cr_);
    }
}

// ---- resources ----

HRESULT RenderTarget::CreateSolidColorBrush(const D2D1_COLOR_F* color,
                                            const D2D1_BRUSH_PROPERTIES* brushProperties,
                                            ID2D1SolidColorBrush** solidColorBrush) {
    // The output is cleared before the other arguments are checked, so a failure leaves null
    // rather than a stale pointer. Creating a resource needs no open frame, and its error is
    // returned directly instead of waiting for EndDraw.
    if (!solidColorBrush) return E_INVALIDARG;
    *solidColorBrush = nullptr;
    if (!color) return E_INVALIDARG;
    *solidColorBrush = MakeCom<SolidColorBrush>(*color, brushProperties);
    return S_OK;
}

HRESULT RenderTarget::CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops,
                                                   UINT32 gradientStopsCount,
                                                   D2D1_GAMMA colorInterpolationGamma,
                                                   D2D1_EXTEND_MODE extendMode,
                                                   ID2D1GradientStopCollection** collection) {
    if (!collection) return E_INVALIDARG;
    *collection = nullptr;
    if (!gradientStops || gradientStopsCount == 0 ||
        (colorInterpolationGamma != D2D1_GAMMA_2_2 && colorInterpolationGamma != D2D1_GAMMA_1_0) ||
        extendMode < D2D1_EXTEND_MODE_CLAMP || extendMode > D2D1_EXTEND_MODE_MIRROR)
        return E_INVALIDARG;
    // Copied, so the caller's array need not outlive the call.
    std::vector<D2D1_GRADIENT_STOP> stops(gradientStops, gradientStops + gradientStopsCount);
    *collection = MakeCom<GradientStopCollection>(std::move(stops), colorInterpolationGamma, extendMode);
    return S_OK;
}

HRESULT RenderTarget::CreateLinearGradientBrush(
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* linearGradientBrushProperties,
    const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1GradientStopCollection* gradientStopCollection,
    ID2D1LinearGradientBrush** linearGradientBrush) {
    if (!linearGradientBrush) return E_INVALIDARG;
    *linearGradientBrush = nullptr;
    // Null for a null collection or one of another class. The brush reads the stops only while it
    // is constructed and keeps no reference to the collection.
    const auto* stops = dynamic_cast<GradientStopCollection*>(gradientStopCollection);
    if (!linearGradientBrushProperties || !stops) return E_INVALIDARG;
    *linearGradientBrush =
        MakeCom<LinearGradientBrush>(*linearGradientBrushProperties, brushProperties, *stops);
    return S_OK;
}

// ---- shapes ----

bool RenderTarget::Prepare(ID2D1Brush* brush) {
    if (!drawing_) {
        Fail(D2DERR_WRONG_STATE);
        return false;
    }
    // A cast across to the brush's other base class; it gives null for a null brush or one that
    // does not derive from BrushSource.
    const auto* source = dynamic_cast<const BrushSource*>(brush);
    if (!source) {
        Fail(E_INVALIDARG);
        return false;
    }
    cairo_matrix_t m;
    // Returns without recording an error: such a transform is legal and simply draws nothing.
    if (!DeviceMatrix(&m)) return false;
    cairo_new_path(cr_);
    // Has to come before Apply, because cairo ties a pattern to the user space in force when it
    // becomes the source. Set afterwards, the matrix would move the shape but not its gradient.
    cairo_set_matrix(cr_, &m);
    cairo_set_antialias(cr_, antialias_ == D2D1_ANTIALIAS_MODE_ALIASED ? CAIRO_ANTIALIAS_NONE
                                                                       : CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    source->Apply(cr_);
    return true;
}

// Uses up the path built since Prepare. The width is in drawing units, so with no transform a
// width of 2 covers 3 pixels at 144 dpi.
void RenderTarget::Stroke(float strokeWidth, ID2D1StrokeStyle* strokeStyle) {
    if (strokeStyle) Fail(E_INVALIDARG); // none can be made here; draw the solid line anyway
    // The negated test catches NaN as well as zero and negative widths.
    if (!(strokeWidth > 0) || !std::isfinite(strokeWidth)) {
        cairo_new_path(cr_);
        return;
    }
    cairo_set_line_width(cr_, strokeWidth);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr_, 10.0);
    cairo_stroke(cr_);
}

void RenderTarget::DrawLine(D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush, FLOAT strokeWidth,
                            ID2D1StrokeStyle* strokeStyle) {
    if (!Prepare(brush)) return;
    cairo_move_to(cr_, point0.x, point0.y);
    cairo_line_to(cr_, point1.x, point1.y);
    Stroke(strokeWidth, strokeStyle);
}

void RenderTarget::DrawRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush, FLOAT strokeWidth,
                                 ID2D1StrokeStyle* strokeStyle) {
    // Checked before Prepare, so a null rectangle is reported as E_INVALIDARG even outside a
    // frame.
    if (!rect) return Fail(E_INVALIDARG);
    if (!Prepare(brush)) return;
    // The stroke is centred on the edge: for a left edge at 10 and a width of 2 it runs from 9 to
    // 11.
    cairo_rectangle(cr_, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    Stroke(strokeWidth, strokeStyle);
}

void RenderTarget::FillRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush) {
    if (!rect) return Fail(E_INVALIDARG);
    if (!Prepare(brush)) return;
    // Swapped edges give a negative size, which cairo fills as the same area. A plain rectangle
    // looks the same under either fill rule, so the one FillGeometry leaves set does not matter.
    cairo_rectangle(cr_, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    cairo_fill(cr_);
}

void RenderTarget::RoundedRectPath(const D2D1_ROUNDED_RECT& r) {
    // The edges are sorted first, since swapped ones would make the half sizes that cap the radii
    // negative.
    const double left = std::min(r.rect.left, r.rect.right), right = std::max(r.rect.left, r.rect.right);
    const double top = std::min(r.rect.top, r.rect.bottom), bottom = std::max(r.rect.top, r.rect.bottom);
    // Each radius is capped at half its side so that opposite corners cannot overlap: a 100 by 40
    // rectangle with radii of 30 gets rx = 30 and ry = 20.
    const double rx =
        std::min(std::isnan(r.radiusX) ? 0.0 : static_cast<double>(r.radiusX), (right - left) / 2);
    const double ry =
        std::min(std::isnan(r.radiusY) ? 0.0 : static_cast<double>(r.radiusY), (bottom - top) / 2);
    // Also keeps a zero radius away from cairo_scale, which would put the context in an error
    // state.
    if (!(rx > 0) || !(ry > 0)) {
        cairo_rectangle(cr_, left, top, right - left, bottom - top);
        return;
    }
    // Elliptical corners: arcs of the unit circle scaled by the radii; the path keeps the
    // scaled coordinates after the matrix is restored.
    auto corner = [this, rx, ry](double cx, double cy, double from, double to) {
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, rx, ry);
        cairo_arc(cr_, 0, 0, 1, from, to);
        // Restored before any stroke, so the pen is not stretched by the radii.
        cairo_restore(cr_);
    };
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr_);
    // With y pointing down, angles grow clockwise, so the corners run from top right round to top
    // left. cairo_arc joins each arc to the previous one with a line, which draws the right,
    // bottom and left sides.
    corner(right - rx, top + ry, -pi / 2, 0);
    corner(right - rx, bottom - ry, 0, pi / 2);
    corner(left + rx, bottom - ry, pi / 2, pi);
    corner(left + rx, top + ry, pi, 3 * pi / 2);
    // Draws the top side, the only one still missing.
    cairo_close_path(cr_);
}

void RenderTarget::DrawRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush,
                                        FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle) {
    if (!roundedRect) return Fail(E_INVALIDARG);
    if (!Prepare(brush)) return;
    RoundedRectPath(*roundedRect);
    Stroke(strokeWidth, strokeStyle);
}

void RenderTarget::FillRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush) {
    if (!roundedRect) return Fail(E_INVALIDARG);
    if (!Prepare(brush)) return;
    RoundedRectPath(*roundedRect);
    cairo_fill(cr_);
}

// Records why a geometry cannot be drawn: E_INVALIDARG for null or another class,
// D2DERR_WRONG_STATE while its sink is open or after it failed. The pointer returned is borrowed.
const PathGeometry* RenderTarget::DrawableGeometry(ID2D1Geometry* geometry) {
    const auto* path = dynamic_cast<const PathGeometry*>(geometry);
    if (!path) {
        Fail(E_INVALIDARG);
        return nullptr;
    }
    if (path->GetState() != PathGeometry::State::Closed) {
        Fail(D2DERR_WRONG_STATE);
        return nullptr;
    }
    return path;
}

void RenderTarget::DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth,
                                ID2D1StrokeStyle* strokeStyle) {
    const PathGeometry* path = DrawableGeometry(geometry);
    if (!path || !Prepare(brush)) return;
    // Hollow figures are stroked too; only filling skips them. All figures go into one path, so a
    // translucent brush is not applied twice where they overlap. BeginFigure stores the start
    // point, so front() has a point to return.
    for (const PathFigure& figure : path->Figures()) {
        cairo_move_to(cr_, figure.points.front().x, figure.points.front().y);
        for (std::size_t i = 1; i < figure.points.size(); ++i)
            cairo_line_to(cr_, figure.points[i].x, figure.points[i].y);
        // Closing joins the last corner; an open figure ends in two butt caps.
        if (figure.closed) cairo_close_path(cr_);
    }
    Stroke(strokeWidth, strokeStyle);
}

void RenderTarget::FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, ID2D1Brush* opacityBrush) {
    // Unlike a stroke style, an opacity brush stops the call and nothing is drawn.
    if (opacityBrush) return Fail(E_INVALIDARG);
    const PathGeometry* path = DrawableGeometry(geometry);
    if (!path || !Prepare(brush)) return;
    for (const PathFigure& figure : path->Figures()) {
        if (!figure.filled) continue;
        cairo_move_to(cr_, figure.points.front().x, figure.points.front().y);
        for (std::size_t i = 1; i < figure.points.size(); ++i)
            cairo_line_to(cr_, figure.points[i].x, figure.points[i].y);
        // Filling treats an open figure as closed, whatever EndFigure was told.
        cairo_close_path(cr_);
    }
    // Figures in one path can cut holes: with a square from 3 to 7 inside one from 0 to 10, the
    // point 5, 5 lies in both and stays unpainted.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_);
}

void RenderTarget::Clear(const D2D1_COLOR_F* clearColor) {
    if (!drawing_) return Fail(D2DERR_WRONG_STATE);
    // Null clears to transparent black.
    const D2D1_COLOR_F c = clearColor ? *clearColor : D2D1_COLOR_F{0, 0, 0, 0};
    cairo_new_path(cr_);
    cairo_identity_matrix(cr_);
    // Replaces the pixels, alpha included, where blending would leave old content showing through
    // a translucent colour. The transform plays no part, but pushed clips still limit the area.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, UnitInterval(c.r), UnitInterval(c.g), UnitInterval(c.b), UnitInterval(c.a));
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

} // namespace platform::d2d
