// The null display driver: windows kept in memory with no display, each drawn into a
// memory surface of its own; input comes only through injection (platform/wm/inject.h).
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/wm/driver.h"

namespace platform::drivers {

class NullDriver final : public wm::Driver {
public:
    const char* Name() const override { return "null"; }
    bool CreateWindow(HWND hwnd, const wm::NativeWindowState& state) override;
    void DestroyWindow(HWND hwnd) override;
    void WindowPosChanged(HWND hwnd, const wm::NativeWindowState& state, HWND insertAfter, UINT swpFlags) override;
    wm::SurfaceInfo GetSurface(HWND hwnd) override;

    // A surface bigger than this is not made: such a window draws nothing, rather than the
    // process spending gigabytes on pixels nobody sees.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;

private:
    struct MemorySurface {
        int width = 0;
        int height = 0;
        int stride = 0;
        std::unique_ptr<unsigned char[]> pixels;
    };
    struct NativeWindow {
        int width = 0;
        int height = 0;
        std::shared_ptr<MemorySurface> surface; // made on first use
    };

    std::mutex lock_;
    std::unordered_map<HWND, NativeWindow> windows_;
};

} // namespace platform::drivers
