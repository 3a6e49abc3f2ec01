// The canvas of one drawing call: cairo over an image's pixels or a DC's surface, with the
// clip applied and the changed pixels handed back.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/dc_object.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/gdiplus/graphics_impl.h"

namespace platform::gdiplus {

// Prepares a cairo context for one drawing call and brings the result back to the target. The
// constructor opens the pixels, applies the DC's and the graphics' clips and leaves world
// coordinates in force; the Use methods then switch coordinate systems. Drawing code reports the
// area it covers through the Touch methods, in cairo's device space. Finish, which the destructor
// also runs, merges a masked group and, for a DC, hands back just the touched area, so drawing
// that was not reported may be lost.
double GraphicsImpl::PageFactor() const {
    double f;
    switch (state.pageUnit) {
    case Gdiplus::UnitPoint:
        f = dpiX / 72.0;
        break;
    case Gdiplus::UnitInch:
        f = dpiX;
        break;
    case Gdiplus::UnitDocument:
        f = dpiX / 300.0;
        break;
    case Gdiplus::UnitMillimeter:
        f = dpiX / 25.4;
        break;
    case Gdiplus::UnitDisplay:
        f = printer ? dpiX / 100.0 : 1;
        break;
    default:
        f = 1;
        break;
    }
    return f * state.pageScale;
}

// Tells WorldToDevice whether the unit has a physical size and so must follow the vertical
// resolution as well. Display units do so on printers only.
bool GraphicsImpl::PhysicalPageUnit() const {
    switch (state.pageUnit) {
    case Gdiplus::UnitPixel:
    case Gdiplus::UnitWorld:
        return false;
    case Gdiplus::UnitDisplay:
        return printer;
    default:
        return true;
    }
}

// The world transform is applied first, then the page scale. With inches at 600 x 300 dpi, f is
// 600 and fy is 600 * 300 / 600 = 300.
Gdiplus::Matrix GraphicsImpl::WorldToDevice() const {
    Gdiplus::Matrix m = state.world;
    double f = PageFactor();
    double fy = f;
    // Page units other than pixels follow each axis' own resolution.
    if (PhysicalPageUnit() && dpiX > 0)
        fy = f * dpiY / dpiX;
    Gdiplus::Matrix page(static_cast<Gdiplus::REAL>(f), 0, 0, static_cast<Gdiplus::REAL>(fy), 0, 0);
    double pm[6] = {f, 0, 0, fy, 0, 0};
    // Replaces the elements rounded to REAL above with the full double values.
    page.SetDouble(pm);
    m.Multiply(&page, Gdiplus::MatrixOrderAppend);
    return m;
}

bool GraphicsImpl::Antialias() const {
    return state.smoothing == Gdiplus::SmoothingModeAntiAlias || state.smoothing == Gdiplus::SmoothingModeHighQuality ||
           state.smoothing == Gdiplus::SmoothingModeAntiAlias8x8;
}

// Unlike shapes, text is smoothed unless a single-bit hint asks otherwise.
bool GraphicsImpl::TextAntialias() const {
    return state.textHint != Gdiplus::TextRenderingHintSingleBitPerPixel &&
           state.textHint != Gdiplus::TextRenderingHintSingleBitPerPixelGridFit;
}

// The usual shift is 0.49609375. A span from 3 to 7 becomes 3.496 to 7.496, which covers the
// centres 3.5 to 6.5 and so fills pixels 3 to 6.
double GraphicsImpl::PixelOffset() const {
    // Pixel centres on whole coordinates: shapes move half a pixel, less a hair so that an
    // edge on a whole coordinate never lands exactly on a sample point (which would make
    // the pixel's inclusion depend on the rasteriser's tie rule).
    return (state.pixelOffset == Gdiplus::PixelOffsetModeHalf || state.pixelOffset == Gdiplus::PixelOffsetModeHighQuality)
               ? 0.0
               : 0.5 - 1.0 / 256;
}


// Failures set error_ and return before a context is kept. A DC with no surface or an empty draw
// box also returns early, but without an error, and the methods that test cr_ then do nothing.
Canvas::Canvas(GraphicsImpl& g) : g_(g) {
    int width, height;
    if (g.image) {
        Gdiplus::Image* img = g.image;
        if (img->Locked()) {
            error_ = Gdiplus::WrongState;
            return;
        }
        width = static_cast<int>(img->GetWidth());
        height = static_cast<int>(img->GetHeight());
        if (width <= 0 || height <= 0 || !img->Words()) {
            error_ = Gdiplus::InvalidParameter;
            return;
        }
        // Cairo draws straight into the image's own words, so nothing has to be copied back in
        // Finish.
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img->Words()),
                                                       img->HasAlpha() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                                       width, height, width * 4);
        box_ = {0, 0, width, height};
    } else {
        // Taken before the DC is looked up and held as a member, so it is still locked while the
        // destructor's Finish writes pixels back.
        lock_ = std::make_unique<std::lock_guard<std::recursive_mutex>>(platform::gdi::GdiLock());
        dc_ = platform::gdi::LookupDc(g.hdc);
        if (!dc_) {
            error_ = Gdiplus::InvalidParameter;
            return;
        }
        pixels_ = dc_->Surface();
        if (!pixels_)
            return; // nothing to draw on: every call succeeds without drawing
        box_ = dc_->DrawBox();
        if (box_.right <= box_.left || box_.bottom <= box_.top)
            return;
        pixels_->Prepare(box_);
        width = pixels_->Width();
        height = pixels_->Height();
        // Cairo needs rows that follow each other downwards in memory. The first two rows stand
        // for the rest; a bottom-up surface fails the test and goes through a copy of the draw
        // box.
        bool block = height <= 1 || pixels_->Row(1) == pixels_->Row(0) + width;
        double shiftX = 0, shiftY = 0;
        if (block) {
            surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_->Row(0)),
                                                           CAIRO_FORMAT_RGB24, width, height, width * 4);
        } else {
            int bw = box_.right - box_.left, bh = box_.bottom - box_.top;
            surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bw, bh);
            // Cairo requires a flush before its pixels are touched directly and a mark_dirty
            // afterwards. If the surface could not be created, data is null, the loop is skipped
            // and the status check below reports it.
            cairo_surface_flush(surface_);
            unsigned char* data = cairo_image_surface_get_data(surface_);
            int stride = cairo_image_surface_get_stride(surface_);
            for (int y = 0; y < bh && data; ++y)
                std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, pixels_->Row(box_.top + y) + box_.left,
                            static_cast<std::size_t>(bw) * 4);
            cairo_surface_mark_dirty(surface_);
            copied_ = true;
            shiftX = box_.left;
            shiftY = box_.top;
        }
        // The DC's logical origin in cairo's pixels. If it lies at surface x = 120 and a copied
        // box starts at 100, originX_ is 20.
        POINT d = dc_->ToDevice(0, 0);
        originX_ = dc_->SurfaceX(d.x) - shiftX;
        originY_ = dc_->SurfaceY(d.y) - shiftY;
        cr_ = cairo_create(surface_);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        for (const RECT& r : dc_->DrawRects())
            cairo_rectangle(cr_, r.left - shiftX, r.top - shiftY, r.right - r.left, r.bottom - r.top);
        cairo_clip(cr_);
    }
    // Covers both routes. surface_ is kept so that Finish can release it.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        error_ = Gdiplus::OutOfMemory;
        if (cr_)
            cairo_destroy(cr_);
        cr_ = nullptr;
        return;
    }
    if (!cr_)
        cr_ = cairo_create(surface_);

    const RegionNode& clip = *g.state.clip;
    double off = g.PixelOffset();
    if (clip.kind != RegionNode::Kind::Infinite) {
        // Clip regions are placed with the same origin and pixel offset as shapes, so that their
        // edges fall on the same pixels.
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, originX_ + off, originY_ + off);
        // An intersection can be given to cairo as successive clips. Other regions are painted
        // into an alpha mask, while the drawing is collected in a group that Finish paints through
        // that mask.
        if (RegionIsIntersection(clip)) {
            cairo_set_matrix(cr_, &m);
            cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
            ClipToIntersection(cr_, clip);
            cairo_new_path(cr_);
        } else {
            mask_ = cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(surface_),
                                               cairo_image_surface_get_height(surface_));
            cairo_t* mc = cairo_create(mask_);
            cairo_set_matrix(mc, &m);
            cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
            PaintRegionMask(mc, clip);
            cairo_destroy(mc);
            cairo_push_group(cr_);
        }
    }
    // Set after the group is pushed: pushing saves the context's state and popping restores it, so
    // these settings apply to the drawing and not to the final merge.
    cairo_set_antialias(cr_, g.Antialias() ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr_, g.state.compositing == Gdiplus::CompositingModeSourceCopy ? CAIRO_OPERATOR_SOURCE
                                                                                       : CAIRO_OPERATOR_OVER);
    UseWorld();
}

Canvas::~Canvas() { Finish(); }

// The origin and offset go into the translation alone, so the shift stays under half a device
// pixel at any world scale: with a scale of 2, x = 5 lands at 10 + originX_ + 0.496.
void Canvas::UseWorld() {
    if (!cr_)
        return;
    Gdiplus::Matrix m = g_.WorldToDevice();
    double off = g_.PixelOffset();
    const double* e = m.Elements();
    cairo_matrix_t c;
    cairo_matrix_init(&c, e[0], e[1], e[2], e[3], e[4] + originX_ + off, e[5] + originY_ + off);
    // A singular transform puts the context in an error state: the call then draws nothing.
    cairo_set_matrix(cr_, &c);
}

// As UseWorld, but without the pixel offset.
void Canvas::UseWorldForImages() {
    if (!cr_)
        return;
    Gdiplus::Matrix m = g_.WorldToDevice();
    const double* e = m.Elements();
    cairo_matrix_t c;
    cairo_matrix_init(&c, e[0], e[1], e[2], e[3], e[4] + originX_, e[5] + originY_);
    cairo_set_matrix(cr_, &c);
}

// For coordinates that are already in device pixels: neither the world nor the page transform
// applies.
void Canvas::UseDevice() {
    if (!cr_)
        return;
    double off = g_.PixelOffset();
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, originX_ + off, originY_ + off);
    cairo_set_matrix(cr_, &m);
}

// Takes the current user space to device pixels counted from the DC's origin, so a pattern using
// it stays aligned to the device whatever the world transform. It needs a live context and
// reflects the matrix set at the time of the call.
cairo_matrix_t Canvas::DevicePattern() const {
    cairo_matrix_t ctm, shift, out;
    cairo_get_matrix(cr_, &ctm);
    cairo_matrix_init_translate(&shift, -originX_, -originY_);
    cairo_matrix_multiply(&out, &ctm, &shift);
    return out;
}

void Canvas::Touch(double x0, double y0, double x1, double y1) {
    if (!cr_)
        return;
    // All four corners are mapped, because under rotation or shear any of them can be the extreme
    // one. The coordinates must belong to the matrix now in force.
    double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        cairo_user_to_device(cr_, &x, &y);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            TouchAll();
            return;
        }
        touched_[0] = std::min(touched_[0], x);
        touched_[1] = std::min(touched_[1], y);
        touched_[2] = std::max(touched_[2], x);
        touched_[3] = std::max(touched_[3], y);
    }
}

// Call this while the path is still there, since cairo_fill clears it. The extents come back in
// user space, which Touch expects.
void Canvas::TouchFill() {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    Touch(x0, y0, x1, y1);
}

// The extents depend on line width, joins, caps and dashes, so these must be set first.
void Canvas::TouchStroke() {
    double x0, y0, x1, y1;
    cairo_stroke_extents(cr_, &x0, &y0, &x1, &y1);
    Touch(x0, y0, x1, y1);
}

// Huge but finite bounds, which Finish can clamp to the draw box; later Touch calls cannot shrink
// them.
void Canvas::TouchAll() {
    touched_[0] = touched_[1] = -1e300;
    touched_[2] = touched_[3] = 1e300;
}

// Can run twice: each handle is set to null once released, so the destructor does nothing more
// after an explicit call.
void Canvas::Finish() {
    if (cr_) {
        if (mask_) {
            cairo_pop_group_to_source(cr_);
            // The mask has the surface's size and is in its pixels, so it must be laid down
            // without the world transform.
            cairo_identity_matrix(cr_);
            cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
            cairo_mask_surface(cr_, mask_, 0, 0);
        }
        cairo_destroy(cr_);
        cr_ = nullptr;
    }
    if (mask_)
        cairo_surface_destroy(mask_);
    mask_ = nullptr;
    if (!surface_)
        return;
    cairo_surface_flush(surface_);
    // An image needs no hand-back, and bounds whose right is below their left mean nothing was
    // touched.
    if (pixels_ && touched_[2] >= touched_[0]) {
        double shiftX = copied_ ? box_.left : 0, shiftY = copied_ ? box_.top : 0;
        // Antialiasing reaches a pixel beyond the geometry.
        double x0 = std::floor(touched_[0]) - 2 + shiftX, y0 = std::floor(touched_[1]) - 2 + shiftY;
        double x1 = std::ceil(touched_[2]) + 2 + shiftX, y1 = std::ceil(touched_[3]) + 2 + shiftY;
        // Clamped as doubles before the cast, because TouchAll's bounds do not fit a LONG. Touched
        // x from 10.2 to 20.7 gives left 8 and right 23, so columns 8 to 22 are handed back if the
        // box allows.
        RECT r{static_cast<LONG>(std::max<double>(box_.left, x0)), static_cast<LONG>(std::max<double>(box_.top, y0)),
               static_cast<LONG>(std::min<double>(box_.right, x1)), static_cast<LONG>(std::min<double>(box_.bottom, y1))};
        if (r.right > r.left && r.bottom > r.top) {
            unsigned char* data = cairo_image_surface_get_data(surface_);
            int stride = cairo_image_surface_get_stride(surface_);
            for (LONG y = r.top; y < r.bottom; ++y) {
                std::uint32_t* row = pixels_->Row(static_cast<int>(y));
                if (copied_ && data)
                    std::memcpy(row + r.left,
                                data + static_cast<std::ptrdiff_t>(y - box_.top) * stride + (r.left - box_.left) * 4,
                                static_cast<std::size_t>(r.right - r.left) * 4);
                // Cairo leaves the top byte of an RGB24 pixel undefined, so it is cleared for the
                // whole rectangle, in the direct route as well as the copied one.
                for (LONG x = r.left; x < r.right; ++x)
                    row[x] &= 0x00FFFFFFu;
            }
            // Reported only after the rows hold their final values.
            pixels_->Changed(r);
        }
    }
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

} // namespace platform::gdiplus
