// What a Graphics holds, and the canvas through which one drawing call reaches cairo.
// Internal to the layer.
//
// A canvas is made for each drawing call. On an image it is a cairo surface over the
// image's pixel words. On a DC it holds the GDI lock and draws straight into the DC's
// surface when its rows are one block, else into a copy of the drawable box that is copied
// back; afterwards the byte that GDI keeps at 0 is cleared again and the surface is told
// which pixels changed. The clip is the DC's drawable rectangles and the Graphics' own
// clip: a plain intersection becomes cairo clips, anything else an alpha mask through
// which the call's drawing (made in a group) is painted.
#pragma once

#include <cairo.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/region_node.h"

namespace platform::gdi {
class DeviceContext;
class PixelSurface;
} // namespace platform::gdi

namespace platform::gdiplus {

struct GraphicsStateData {
    Gdiplus::Matrix world;
    Gdiplus::Unit pageUnit = Gdiplus::UnitDisplay;
    double pageScale = 1;
    Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeDefault;
    Gdiplus::PixelOffsetMode pixelOffset = Gdiplus::PixelOffsetModeDefault;
    Gdiplus::TextRenderingHint textHint = Gdiplus::TextRenderingHintSystemDefault;
    Gdiplus::CompositingMode compositing = Gdiplus::CompositingModeSourceOver;
    Gdiplus::InterpolationMode interpolation = Gdiplus::InterpolationModeBilinear;
    std::shared_ptr<const RegionNode> clip = RegionNode::Infinite(); // device space
};

struct GraphicsImpl {
    Gdiplus::Image* image = nullptr;
    HDC hdc = nullptr;
    double dpiX = 96;
    double dpiY = 96;
    // On a printer the display unit is a hundredth of an inch, not a pixel.
    bool printer = false;
    GraphicsStateData state;
    std::vector<std::pair<Gdiplus::GraphicsState, GraphicsStateData>> saved;
    Gdiplus::GraphicsState nextToken = 1;

    // Device pixels per page unit (along x).
    double PageFactor() const;
    // Whether the page unit is a length, so that y follows its own resolution.
    bool PhysicalPageUnit() const;
    // World to device (no pixel offset).
    Gdiplus::Matrix WorldToDevice() const;
    bool Antialias() const;
    bool TextAntialias() const;
    double PixelOffset() const;
};

class Canvas {
public:
    explicit Canvas(GraphicsImpl& g);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when there is nothing to draw on (a DC without surface, nothing visible).
    bool Ready() const { return cr_ != nullptr; }
    Gdiplus::Status Error() const { return error_; }
    cairo_t* Cr() const { return cr_; }
    // User space = world coordinates.
    void UseWorld();
    // User space = world coordinates with pixel centres at the halves whatever the pixel
    // offset mode: images map their pixels onto device pixels one to one.
    void UseWorldForImages();
    // User space = device coordinates (pixel offset applied).
    void UseDevice();
    // The device matrix for patterns that stay put on the device (hatches).
    cairo_matrix_t DevicePattern() const;
    // Grows the changed area by a box in the current user space.
    void Touch(double x0, double y0, double x1, double y1);
    void TouchFill();
    void TouchStroke();
    void TouchAll();

private:
    void Finish();

    GraphicsImpl& g_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    cairo_surface_t* mask_ = nullptr;
    Gdiplus::Status error_ = Gdiplus::Ok;
    std::unique_ptr<std::lock_guard<std::recursive_mutex>> lock_;
    std::shared_ptr<platform::gdi::DeviceContext> dc_;
    platform::gdi::PixelSurface* pixels_ = nullptr;
    bool copied_ = false;
    RECT box_{0, 0, 0, 0};       // surface coordinates the canvas covers
    double originX_ = 0, originY_ = 0; // canvas position of device (0, 0)
    double touched_[4] = {1e300, 1e300, -1e300, -1e300}; // canvas coordinates
};

// Brushes and pens on cairo.
void SetSource(Canvas& canvas, const Gdiplus::Brush& brush);
// Strokes cr's current path (built in world space) with the pen.
void StrokeWithPen(Canvas& canvas, GraphicsImpl& g, const Gdiplus::Pen& pen);
// The 8 x 8 pattern of a hatch style: bit 7 of row y is pixel (0, y).
const std::uint8_t* HatchRows(Gdiplus::HatchStyle style);

} // namespace platform::gdiplus
