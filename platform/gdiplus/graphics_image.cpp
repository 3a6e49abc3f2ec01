// Graphics: drawing images, stretched, from a source rectangle, with a colour key.
#include <cmath>
#include <vector>

#include "platform/gdiplus/graphics_impl.h"
#include "platform/gdiplus/image_codec.h"

namespace Gdiplus {

using platform::gdiplus::Canvas;

// The other DrawImage overloads in this file end up here. The source rectangle is cut to the
// image, a cairo pattern maps world coordinates back to source pixels, and the matching part of
// dest is filled with that pattern. A negative dest width or height passes the checks and mirrors
// the image about dest.X or dest.Y.
Status Graphics::DrawImage(Image* image, const RectF& dest, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                           Unit srcUnit, const ImageAttributes* attributes, void*, void*) {
    if (!image || image->GetWidth() == 0 || srcUnit != UnitPixel)
        return SetStatus(InvalidParameter);
    if (image->Locked())
        return SetStatus(WrongState);
    double iw = image->GetWidth(), ih = image->GetHeight();
    // Writing the size tests as !(x > 0) refuses NaN along with zero and negative sizes.
    if (!std::isfinite(srcx) || !std::isfinite(srcy) || !(srcwidth > 0) || !(srcheight > 0) ||
        !std::isfinite(dest.X) || !std::isfinite(dest.Y) || !std::isfinite(dest.Width) || !std::isfinite(dest.Height))
        return SetStatus(InvalidParameter);
    // An empty destination counts as success, and leaving here keeps the divisions by dest.Width
    // and dest.Height below from dividing by zero.
    if (dest.Width == 0 || dest.Height == 0)
        return Ok;
    // The part of the source that lies in the image.
    double sx0 = std::max(0.0, static_cast<double>(srcx)), sy0 = std::max(0.0, static_cast<double>(srcy));
    double sx1 = std::min(iw, static_cast<double>(srcx) + srcwidth), sy1 = std::min(ih, static_cast<double>(srcy) + srcheight);
    // A source rectangle wholly outside the image draws nothing and is no error.
    if (sx1 <= sx0 || sy1 <= sy0)
        return Ok;

    int w = static_cast<int>(iw), h = static_cast<int>(ih);
    cairo_surface_t* src;
    std::vector<std::uint32_t> keyed;
    // The colour key is applied to a copy, so the image keeps its own pixels. The copy has to live
    // until src is destroyed, because cairo reads the vector's memory directly.
    if (attributes && attributes->HasColorKey()) {
        keyed.assign(image->Words(), image->Words() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::uint32_t& p : keyed) {
            // Keys are compared with straight colours, so premultiplied pixels are converted
            // first. Pixels of an image without alpha get an opaque top byte, since the copy is
            // read as ARGB32.
            std::uint32_t straight = image->HasAlpha() ? platform::gdiplus::Unpremultiply(p) : (p | 0xFF000000u);
            // A keyed pixel becomes fully transparent. The others go back in premultiplied form,
            // which ARGB32 requires; for an opaque pixel both forms are the same.
            p = attributes->Keyed(straight) ? 0u : (image->HasAlpha() ? p : straight);
        }
        src = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(keyed.data()), CAIRO_FORMAT_ARGB32,
                                                  w, h, w * 4);
    } else {
        // Without a key cairo reads the image's words in place. RGB24 ignores the top byte, so an
        // image without alpha is drawn opaque whatever that byte holds.
        src = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image->Words()),
                                                  image->HasAlpha() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h,
                                                  w * 4);
    }
    Status result = Ok;
    {
        // The inner block ends the canvas, and with it the drawing call, before the source surface
        // and its pixels go away.
        Canvas canvas(*impl_);
        if (!canvas.Ready()) {
            // A canvas that is not ready but has no error simply has nothing to draw on, which is
            // reported as success.
            result = canvas.Error() == Ok ? Ok : SetStatus(canvas.Error());
        } else {
            cairo_t* cr = canvas.Cr();
            canvas.UseWorldForImages();
            cairo_pattern_t* p = cairo_pattern_create_for_surface(src);
            double scaleX = srcwidth / dest.Width, scaleY = srcheight / dest.Height;
            cairo_matrix_t m;
            // A pattern matrix runs from user space to the source, the reverse of the drawing
            // direction. With srcx 10, srcwidth 100, dest.X 100 and dest.Width 50, scaleX is 2 and
            // the offset 10 - 200 = -190, so x = 100 reads source column 10 and x = 150 reads 110.
            cairo_matrix_init(&m, scaleX, 0, 0, scaleY, srcx - dest.X * scaleX, srcy - dest.Y * scaleY);
            cairo_pattern_set_matrix(p, &m);
            // Filtering at the border reads past the last pixel; padding repeats the edge pixels
            // there, where the default would blend in transparency.
            cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
            cairo_matrix_t ctm;
            cairo_get_matrix(cr, &ctm);
            bool oneToOne = std::fabs(scaleX * ctm.xx - 1) < 1e-9 && std::fabs(scaleY * ctm.yy - 1) < 1e-9 &&
                            ctm.xy == 0 && ctm.yx == 0;
            bool nearest = oneToOne || impl_->state.interpolation == InterpolationModeNearestNeighbor;
            cairo_pattern_set_filter(p, nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            // Only the destination of the part of the source that the image holds.
            double dx0 = dest.X + (sx0 - srcx) / scaleX, dy0 = dest.Y + (sy0 - srcy) / scaleY;
            // With srcx -10, srcwidth 20, dest.X 0 and dest.Width 40, the image holds source
            // columns 0 to 10 and scaleX is 0.5, so x runs from 20 to 40 and the left half stays
            // untouched.
            double dx1 = dest.X + (sx1 - srcx) / scaleX, dy1 = dest.Y + (sy1 - srcy) / scaleY;
            cairo_new_path(cr);
            cairo_rectangle(cr, dx0, dy0, dx1 - dx0, dy1 - dy0);
            // The changed area is taken from the current path, so this must come before
            // cairo_fill, which clears the path.
            canvas.TouchFill();
            cairo_fill(cr);
        }
    }
    cairo_surface_destroy(src);
    return result;
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT srcx, INT srcy, INT srcwidth, INT srcheight,
                           Unit srcUnit, const ImageAttributes* attributes, void* callback, void* callbackData) {
    return DrawImage(image, RectF(dest), static_cast<REAL>(srcx), static_cast<REAL>(srcy), static_cast<REAL>(srcwidth),
                     static_cast<REAL>(srcheight), srcUnit, attributes, callback, callbackData);
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height) {
    if (!image)
        return SetStatus(InvalidParameter);
    // An image of width 0 is left to the called overload, which refuses it.
    return DrawImage(image, RectF(x, y, width, height), 0, 0, static_cast<REAL>(image->GetWidth()),
                     static_cast<REAL>(image->GetHeight()), UnitPixel);
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
    return DrawImage(image, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                     static_cast<REAL>(height));
}

Status Graphics::DrawImage(Image* image, const RectF& rect) {
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawImage(Image* image, const Rect& rect) { return DrawImage(image, RectF(rect)); }

Status Graphics::DrawImage(Image* image, REAL x, REAL y) {
    if (!image || image->GetWidth() == 0)
        return SetStatus(InvalidParameter);
    // At the image's physical size.
    double pf = impl_->PageFactor();
    // Pixels become inches by the image's resolution, then device pixels by the graphics', then
    // page units. 300 pixels at 150 dpi on a 96 dpi graphics with a page factor of 1 give 300 /
    // 150 * 96 = 192 units.
    double w = image->GetWidth() / image->GetHorizontalResolution() * impl_->dpiX / pf;
    double h = image->GetHeight() / image->GetVerticalResolution() * impl_->dpiY / pf;
    return DrawImage(image, x, y, static_cast<REAL>(w), static_cast<REAL>(h));
}

Status Graphics::DrawImage(Image* image, INT x, INT y) {
    return DrawImage(image, static_cast<REAL>(x), static_cast<REAL>(y));
}

Status Graphics::DrawImage(Image* image, const PointF& point) { return DrawImage(image, point.X, point.Y); }

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                           Unit srcUnit) {
    if (!image)
        return SetStatus(InvalidParameter);
    double pf = impl_->PageFactor();
    // The size comes from the source rectangle, not from the whole image, and before any clipping,
    // so a rectangle reaching past the image keeps its scale. The unit is checked by the called
    // overload.
    double w = srcwidth / image->GetHorizontalResolution() * impl_->dpiX / pf;
    double h = srcheight / image->GetVerticalResolution() * impl_->dpiY / pf;
    return DrawImage(image, RectF(x, y, static_cast<REAL>(w), static_cast<REAL>(h)), srcx, srcy, srcwidth, srcheight,
                     srcUnit);
}

} // namespace Gdiplus
