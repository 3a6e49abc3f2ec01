// sys::VectorImage: a recorded 2D drawing of float items with the colour, line width and
// layer current when each was recorded, and the bounding box of everything recorded.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace sys {

// The class is shared: the plug-ins' build records into it, the host draws and packs it
// (VectorImage2) and the rebar table printing lays rows out by its size. Each of those builds
// adds only operations, so the fields below keep this order and these meanings.
class VectorImage {
public:
    enum Kind { kLine = 1, kCircle = 2, kArc = 3, kPolyline = 4, kText = 5, kFilledCircle = 6 };

    struct Item {
        int kind = 0;
        // 0xRRGGBB.
        int color = 0;
        float lineWidth = 1.0f;
        // line: start x, y in 0 and 1, end x, y in 3 and 4; circle and filled circle: centre
        // x, y, radius; arc: centre x, y, radius, start angle, sweep (radians, counter-
        // clockwise); text: insertion x, y.
        float values[6] = {};
        float textHeight = 0.0f;
        float widthFactor = 1.0f;
        int alignment = 0;
        std::uint8_t closed = 0;
        // Polyline coordinates x0, y0, x1, y1, ...
        std::vector<float> points;
        std::wstring text;
    };

    VectorImage() = default;
    // Derived images (VectorImage2) are owned and freed through this type.
    virtual ~VectorImage() = default;
    VectorImage(const VectorImage&) = default;
    VectorImage(VectorImage&&) = default;
    VectorImage& operator=(const VectorImage&) = default;
    VectorImage& operator=(VectorImage&&) = default;

    // ---- the state the next recorded item takes ----
    // 0xRRGGBB.
    std::uint32_t color = 0;
    float lineWidth = 1.0f;
    std::wstring layer;

    // In recording order.
    std::vector<Item> items;

    // Empty bounds: min at the largest float, max at the smallest positive one (not at
    // -FLT_MAX): an image drawn wholly at negative coordinates keeps its max at FLT_MIN, and
    // the printing of rebar tables that measures it relies on that.
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float maxX = FLT_MIN;
    float maxY = FLT_MIN;

    // max - min, 0 when min exceeds max.
    float Width() const { return minX > maxX ? 0.0f : maxX - minX; }
    float Height() const { return minY > maxY ? 0.0f : maxY - minY; }
    // Nothing recorded (whatever the bounds say).
    bool IsEmpty() const { return items.empty(); }
};

} // namespace sys
