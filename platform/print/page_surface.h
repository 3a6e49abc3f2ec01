// The pixels of one printed page: a white cairo image the DC draws on, handed whole to the
// PDF document when the page ends, with the lines of text drawn on it. Internal to the layer.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    // A line of text drawn on the page, in device coordinates (UTF-8).
    struct Text {
        std::string utf8;
        double x, top, height;
    };
    void NoteText(std::wstring_view text, double x, double top, double height);
    const std::vector<Text>& Texts() const { return texts_; }

private:
    PageSurface(cairo_surface_t* surface, const PageGeometry& geometry);
    cairo_surface_t* surface_;
    PageGeometry geometry_;
    unsigned char* data_;
    int stride_;
    std::vector<Text> texts_;
};

} // namespace platform::print
