// Showing a window target's pixels: at EndDraw the frame goes to the window through GDI, as
// any other drawing of the window does (a DC from GetDC, a 32-bit DIB section, BitBlt), so
// the window manager's clipping, children and display driver apply to it unchanged.
//
// Direct2D shows a window target's pixels as opaque: the alpha of premultiplied pixels is
// dropped (a transparent pixel shows black), which is what a DIB's unused byte means to GDI.
#include "platform/d2d/window_presenter.h"

#include <cstring>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/blt.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace platform::d2d {

namespace {

class WindowPresenter final : public TargetPresenter {
public:
    explicit WindowPresenter(HWND hwnd) : hwnd_(hwnd) {}
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;
    ~WindowPresenter() override { DropBuffer(); }

    void Present(cairo_surface_t* surface) override {
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        if (width <= 0 || height <= 0 || !IsWindow(hwnd_)) return;
        if ((width != width_ || height != height_) && !MakeBuffer(width, height)) return;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* from =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            std::uint32_t* to = bits_ + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x)
                to[x] = from[x] & 0x00FFFFFFu;
        }
        HDC dc = GetDC(hwnd_);
        if (!dc) return;
        BitBlt(dc, 0, 0, width, height, memory_, 0, 0, SRCCOPY);
        ReleaseDC(hwnd_, dc);
    }

private:
    bool MakeBuffer(int width, int height) {
        DropBuffer();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top-down rows, like cairo's
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        memory_ = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap_ = memory_ ? CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
        if (!bitmap_ || !bits) {
            DropBuffer();
            return false;
        }
        previous_ = SelectObject(memory_, bitmap_);
        bits_ = static_cast<std::uint32_t*>(bits);
        width_ = width;
        height_ = height;
        return true;
    }

    void DropBuffer() {
        if (memory_ && previous_) SelectObject(memory_, previous_);
        if (bitmap_) DeleteObject(bitmap_);
        if (memory_) DeleteDC(memory_);
        memory_ = nullptr;
        bitmap_ = nullptr;
        previous_ = nullptr;
        bits_ = nullptr;
        width_ = height_ = 0;
    }

    HWND hwnd_;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

std::unique_ptr<TargetPresenter> MakeWindowPresenter(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    return std::make_unique<WindowPresenter>(hwnd);
}

} // namespace platform::d2d
