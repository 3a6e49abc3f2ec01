// A device other than the screen under a DC (a printer): what it answers to GetDeviceCaps and
// the page its drawing lands on. Internal to the layer.
#pragma once

#include <array>
#include <string_view>

#include "platform/gdi/pixel_surface.h"

namespace platform::gdi {

// GetDeviceCaps answers of a device, by index. Memory DCs made compatible with a device DC
// share its table, as they answer for the device they stand in for.
struct DeviceCapsTable {
    static constexpr int kCount = 128;
    std::array<int, kCount> values{};
    int Get(int index) const {
        return index >= 0 && index < kCount ? values[static_cast<std::size_t>(index)] : 0;
    }
};

class DcDevice {
public:
    virtual ~DcDevice() = default;
    // Everything the device can draw on, in device coordinates.
    virtual RECT Bounds() const = 0;
    // The pixels of the page being drawn; null between pages and on information contexts,
    // where drawing does nothing. Read and replaced under the GDI lock.
    virtual PixelSurface* Page() = 0;
    // A line of text drawn on the page, its cell's top-left corner at (x, top) and `height`
    // high, in device coordinates: a device that keeps words apart from pixels keeps it.
    virtual void NoteText(std::wstring_view text, double x, double top, double height) {
        (void)text, (void)x, (void)top, (void)height;
    }
};

} // namespace platform::gdi
