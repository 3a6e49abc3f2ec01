// The pixels of one printed page: a white cairo image the DC draws on, handed whole to the
// PDF document when the page ends. Internal to the layer.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gdi/pixel_surface.h"
#include "platform/print/printer_settings.h"

namespace platform::print {

class PageSurface : public gdi::PixelSurface {
public:
    // A white page of the geometry's size; null when there is no memory for it.
    static std::unique_ptr<PageSurface> Make(const PageGeometry& geometry);
    ~PageSurface() override;
    PageSurface(const PageSurface&) = delete;
    PageSurface& operator=(const PageSurface&) = delete;

    int Width() const override { return geometry_.width; }
    int Height() const override { return geometry_.height; }
    std::uint32_t* Row(int y) override;

    const PageGeometry& Geometry() const { return geometry_; }
    // The picture, for cairo to read after the DC has let go of the page.
    cairo_surface_t* Picture();

private:
    PageSurface(cairo_surface_t* surface, const PageGeometry& geometry);
    cairo_surface_t* surface_;
    PageGeometry geometry_;
    unsigned char* data_;
    int stride_;
};

} // namespace platform::print
