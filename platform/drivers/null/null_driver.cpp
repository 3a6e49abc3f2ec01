// The null display driver and its registration with the window manager.
#include "platform/drivers/null/null_driver.h"

namespace platform::drivers {

namespace {

// Keeps a size and, once asked for, a block of memory as the surface of each window, so that
// drawing works without a display. Creation records the size, a size change drops the surface, and
// GetSurface allocates the next one. The window map is used under lock_. Inverted rectangles count
// as zero.
int Width(const RECT& r) {
    return r.right > r.left ? static_cast<int>(r.right - r.left) : 0;
}

int Height(const RECT& r) {
    return r.bottom > r.top ? static_cast<int>(r.bottom - r.top) : 0;
}

std::unique_ptr<wm::Driver> CreateNullDriver() {
    return std::make_unique<NullDriver>();
}

// Registers during static initialization, so the driver can be found by name without a call from
// here.
[[maybe_unused]] const bool registered = wm::RegisterDriver("null", &CreateNullDriver);

} // namespace

bool NullDriver::CreateWindow(HWND hwnd, const wm::NativeWindowState& state) {
    std::lock_guard guard(lock_);
    windows_[hwnd] = NativeWindow{Width(state.window), Height(state.window), nullptr};
    return true;
}

void NullDriver::DestroyWindow(HWND hwnd) {
    std::lock_guard guard(lock_);
    windows_.erase(hwnd);
}

void NullDriver::WindowPosChanged(HWND hwnd, const wm::NativeWindowState& state, HWND, UINT) {
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return;
    NativeWindow& w = it->second;
    const int width = Width(state.window);
    const int height = Height(state.window);
    // A mere move keeps the surface and its pixels.
    if (width == w.width && height == w.height) return;
    // A DC still drawing holds the old surface through its keepAlive; the window gets a new
    // one of the new size when next asked.
    w.width = width;
    w.height = height;
    w.surface.reset();
}

wm::SurfaceInfo NullDriver::GetSurface(HWND hwnd) {
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return {};
    NativeWindow& w = it->second;
    // The product is computed as long long, since two int sides could overflow.
    if (w.width <= 0 || w.height <= 0 || w.width > kMaxSide || w.height > kMaxSide ||
        static_cast<long long>(w.width) * w.height > kMaxPixels)
        return {};
    if (!w.surface) {
        auto s = std::make_shared<MemorySurface>();
        s->width = w.width;
        s->height = w.height;
        s->stride = w.width * 4;
        // Four bytes per pixel, zeroed: 100 by 50 gives a stride of 400 and 20000 bytes.
        s->pixels = std::make_unique<unsigned char[]>(static_cast<std::size_t>(s->stride) * s->height);
        w.surface = std::move(s);
    }
    wm::SurfaceInfo info;
    info.kind = wm::SurfaceInfo::Kind::Memory;
    info.width = w.surface->width;
    info.height = w.surface->height;
    info.stride = w.surface->stride;
    info.pixels = w.surface->pixels.get();
    // Shares ownership, so the raw pixel pointer outlives a resize or DestroyWindow.
    info.keepAlive = w.surface;
    return info;
}

} // namespace platform::drivers
