// A printed page's pixels on a cairo image.
#include "platform/print/page_surface.h"

#include <cstring>

#include "platform/kernel/unicode_text.h"

namespace platform::print {

std::unique_ptr<PageSurface> PageSurface::Make(const PageGeometry& g) {
    if (g.width <= 0 || g.height <= 0) return nullptr;
    // 0xXXRRGGBB words, as the DC's pixels are; cairo ignores the fourth byte.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, g.width, g.height);
    // On failure cairo returns an error surface, not null, so the status has to be asked.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::unique_ptr<PageSurface>(new PageSurface(surface, g));
}

// Takes ownership of the surface. The flush comes before direct access to the pixels, as cairo
// requires; filling every byte with 0xFF makes each pixel white.
PageSurface::PageSurface(cairo_surface_t* surface, const PageGeometry& geometry)
    : surface_(surface), geometry_(geometry) {
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    std::memset(data_, 0xFF, static_cast<std::size_t>(stride_) * static_cast<std::size_t>(geometry_.height));
}

PageSurface::~PageSurface() {
    cairo_surface_destroy(surface_);
}

std::uint32_t* PageSurface::Row(int y) {
    // The stride is in bytes and may exceed width * 4, so it is added before the cast. y is not
    // checked and must be from 0 to the height less one.
    return reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
}

cairo_surface_t* PageSurface::Picture() {
    // The pixels were changed through Row, behind cairo's back; without this it could use stale
    // contents. The page keeps ownership of the surface.
    cairo_surface_mark_dirty(surface_);
    return surface_;
}

void PageSurface::NoteText(std::wstring_view text, double x, double top, double height) {
    texts_.push_back(Text{ToUtf8(text), x, top, height});
}

} // namespace platform::print
