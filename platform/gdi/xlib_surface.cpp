// Drawing on an X window through a copy of its pixels.
#include "platform/gdi/xlib_surface.h"

#include <cairo-xlib.h>
#include <cairo.h>
#include <utility>
#include <vector>

#include "platform/gdi/surface_buffer_pool.h"

namespace platform::gdi {

namespace {

// A fresh buffer's words, and the fourth byte that drawing writes: window surfaces are opaque.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// Several DCs at once are common (a window's paint, a DC of the screen, a dialog over the main
// window): with four kept, all but five or six of the program's thousands of window DCs in a
// session took a kept buffer.
constexpr std::size_t kKeptBuffers = 4;

std::shared_ptr<SurfaceBufferPool> XlibSurfaceBuffers() {
    // Each surface holds the pool: one that outlives the program's statics still has it.
    static const std::shared_ptr<SurfaceBufferPool> pool = std::make_shared<SurfaceBufferPool>(kKeptBuffers);
    return pool;
}

class XlibWindowSurface : public PixelSurface {
public:
    XlibWindowSurface(void* display, unsigned long drawable, void* visual, int width, int height,
                      std::function<void()> beforeRead, std::function<void()> drew)
        : width_(width), height_(height), buffers_(XlibSurfaceBuffers()),
          copy_(buffers_->Take(static_cast<std::size_t>(width) * height, kOpaqueBlack)),
          beforeRead_(std::move(beforeRead)), drew_(std::move(drew)) {
        window_ = cairo_xlib_surface_create(static_cast<Display*>(display), drawable,
                                            static_cast<Visual*>(visual), width, height);
        image_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy_.data()),
                                                     CAIRO_FORMAT_RGB24, width, height, width * 4);
    }
    ~XlibWindowSurface() override {
        cairo_surface_destroy(image_);
        cairo_surface_destroy(window_);
        buffers_->Give(std::move(copy_));
    }
    XlibWindowSurface(const XlibWindowSurface&) = delete;
    XlibWindowSurface& operator=(const XlibWindowSurface&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::uint32_t* Row(int y) override { return copy_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t XByte() const override { return kOpaqueBlack; }

    void Prepare(const RECT& r) override {
        if (beforeRead_) beforeRead_();
        // Others draw on the window too (other DCs, GL, other programs): cairo must not read
        // it from what it kept of an earlier read.
        cairo_surface_mark_dirty_rectangle(window_, r.left, r.top, r.right - r.left, r.bottom - r.top);
        copy(image_, window_, r);
    }
    void PrepareToOverwrite(const RECT& r) override {
        (void)r;
        // Nothing is read, but what other connections drew before must still be done first,
        // so that this drawing lands over it as it would after a read.
        if (beforeRead_) beforeRead_();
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
    std::shared_ptr<SurfaceBufferPool> buffers_;
    // At least width_ x height_ words, rows width_ apart; taken from buffers_ and given back.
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
