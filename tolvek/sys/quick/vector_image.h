// sys::VectorImage: a recorded 2D drawing of float items with colour and line width.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace sys {

// Only what the host's two outputs of an image read. The class belongs to the rebar sketch
// editor, whose build adds the recording operations, appending and the CAD export; it keeps
// this layout and these meanings.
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

    // Empty bounds: min at the largest float, max at the smallest positive one.
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float maxX = FLT_MIN;
    float maxY = FLT_MIN;
    // In recording order.
    std::vector<Item> items;

    // max - min, 0 when min exceeds max.
    float Width() const { return minX > maxX ? 0.0f : maxX - minX; }
    float Height() const { return minY > maxY ? 0.0f : maxY - minY; }
};

} // namespace sys
