// Window surfaces from the driver's description.
#include "platform/gdi/window_surface.h"

#include "platform/gdi/xlib_surface.h"

namespace platform::gdi {

namespace {

// Turns a driver's surface description into a PixelSurface. MakeWindowSurface checks the
// description, then either wraps the driver's memory in a MemoryWindowSurface, whose rows point
// straight into it, or passes the X drawable to MakeXlibSurface.
class MemoryWindowSurface : public PixelSurface {
public:
    explicit MemoryWindowSurface(const platform::wm::SurfaceInfo& info) : info_(info) {}
    int Width() const override { return info_.width; }
    int Height() const override { return info_.height; }
    std::uint32_t* Row(int y) override {
        // The stride counts bytes, so it is applied before the cast to 32-bit words.
        return reinterpret_cast<std::uint32_t*>(info_.pixels + static_cast<std::size_t>(y) * info_.stride);
    }
    std::uint32_t XByte() const override { return 0xFF000000u; } // opaque ARGB

private:
    platform::wm::SurfaceInfo info_; // its keepAlive holds the pixels
};

} // namespace

std::shared_ptr<PixelSurface> MakeWindowSurface(const platform::wm::SurfaceInfo& info) {
    using Kind = platform::wm::SurfaceInfo::Kind;
    // Sides up to 32768 pass, which also keeps width * 4 below well within int.
    if (info.width <= 0 || info.height <= 0 || info.width > (1 << 15) || info.height > (1 << 15))
        return nullptr;
    switch (info.kind) {
    case Kind::Memory:
        // Rows may be padded but not short: a width of 100 needs a stride of at least 400.
        if (info.pixels == nullptr || info.stride < info.width * 4) return nullptr;
        return std::make_shared<MemoryWindowSurface>(info);
    case Kind::Xlib:
        if (info.display == nullptr || info.drawable == 0 || info.visual == nullptr) return nullptr;
        return MakeXlibSurface(info.display, info.drawable, info.visual, info.width, info.height, info.beforeRead,
                               info.drew);
    case Kind::None:
        break;
    }
    return nullptr;
}

} // namespace platform::gdi
