// The records that the quick canvas hands to the window renderer's commands (the data
// pointer of Quick_GL_Draw::Command), laid out as the canvas fills them.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys::quick {

// Command 4: pan by client pixels (the canvas negates dy, so the drawing follows the mouse).
struct PanRecord {
    int dx = 0;
    int dy = 0;
};

// Command 5: zoom about a client pixel; a negative wheel delta zooms out.
struct ZoomRecord {
    int x = 0;
    int y = 0;
    int delta = 0;
};

// Command 6: the pick rectangle in client pixels and the mode of the query.
struct PickRecord {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int mode = 0;
};

// Command 12: a grip at a world position, `size` pixels from its centre to its edge. Kind 1
// is a round grip, every other kind a square one; `marked` is the dragged grip.
struct GripRecord {
    Point2d position;
    int size = 0;
    int kind = 0;
    std::uint8_t marked = 0;
};

// Command 17: a picture whose lower left corner is client pixel (x, y); 3 bytes a pixel
// (blue, green, red), rows from the bottom up, each row padded to 4 bytes.
struct ImageRecord {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const void* pixels = nullptr;
};

// Command 18: the two corners of a selection window in client pixels, first and second.
struct SelectionRecord {
    POINT first{};
    POINT second{};
};

// Command 20: a snap marker of the snap kind (1 end, 2 centre, 4 middle, 8 intersection,
// 16 perpendicular, 32 nearest) at a world position.
struct SnapMarkRecord {
    int kind = 0;
    Point2d position;
};

// Command 21: a rubber band from a to b (world), `width` pixels wide.
struct RubberBandRecord {
    Point2d a;
    Point2d b;
    double width = 0.0;
};

} // namespace sys::quick
