// Drawing on an X window through a copy of its pixels.
#include "platform/gdi/xlib_surface.h"

#include <cairo-xlib.h>
#include <cairo.h>
#include <utility>
#include <vector>

namespace platform::gdi {

namespace {

class XlibWindowSurface : public PixelSurface {
public:
    XlibWindowSurface(void* display, unsigned long drawable, void* visual, int width, int height,
                      std::function<void()> beforeRead, std::function<void()> drew)
        : width_(width), height_(height), copy_(static_cast<std::size_t>(width) * height, 0xFF000000u),
          beforeRead_(std::move(beforeRead)), drew_(std::move(drew)) {
        window_ = cairo_xlib_surface_create(static_cast<Display*>(display), drawable,
                                            static_cast<Visual*>(visual), width, height);
        image_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy_.data()),
                                                     CAIRO_FORMAT_RGB24, width, height, width * 4);
    }
    ~XlibWindowSurface() override {
        cairo_surface_destroy(image_);
        cairo_surface_destroy(window_);
    }
    XlibWindowSurface(const XlibWindowSurface&) = delete;
    XlibWindowSurface& operator=(const XlibWindowSurface&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::uint32_t* Row(int y) override { return copy_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t XByte() const override { return 0xFF000000u; }

    void Prepare(const RECT& r) override {
        if (beforeRead_) beforeRead_();
        // Others draw on the window too (other DCs, GL, other programs): cairo must not read
        // it from what it kept of an earlier read.
        cairo_surface_mark_dirty_rectangle(window_, r.left, r.top, r.right - r.left, r.bottom - r.top);
        copy(image_, window_, r);
    }
    void Changed(const RECT& r) override {
        cairo_surface_mark_dirty(image_);
        copy(window_, image_, r);
        cairo_surface_flush(window_);
        if (drew_) drew_();
    }

private:
    static void copy(cairo_surface_t* to, cairo_surface_t* from, const RECT& r) {
        cairo_t* cr = cairo_create(to);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, from, 0, 0);
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(to);
    }

    int width_, height_;
    std::vector<std::uint32_t> copy_;
    cairo_surface_t* window_ = nullptr;
    cairo_surface_t* image_ = nullptr;
    std::function<void()> beforeRead_;
    std::function<void()> drew_;
};

} // namespace

std::shared_ptr<PixelSurface> MakeXlibSurface(void* display, unsigned long drawable, void* visual, int width,
                                              int height, std::function<void()> beforeRead,
                                              std::function<void()> drew) {
    return std::make_shared<XlibWindowSurface>(display, drawable, visual, width, height, std::move(beforeRead),
                                               std::move(drew));
}

} // namespace platform::gdi
