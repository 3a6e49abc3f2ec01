// The snap record that the pick thread posts to the view, the document's snap state, and
// the rendered text labels drawn beside the cursor.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Posted by the pick thread with view message 3 (the flag 0x10000 tells the view to free
// it): the snap kind and its point, and a second point for an edge.
struct SnapRecord {
    std::int32_t kind = 0;
    Point3d point;
    Point3d second;
};

// What the last snap found and the reference points the next search measures from.
struct SnapState {
    Point3d reference1;
    bool reference1Set = false;
    Point3d reference2;
    bool reference2Set = false;
    std::int32_t kind = 0; // 0 = none
    Point3d point;
    Point3d second;
};

// A text rendered for drawing beside the cursor: BGR pixels, rows of width pixels.
struct LabelBitmap {
    std::unique_ptr<std::uint8_t[]> pixels;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool HasPixels() const { return pixels != nullptr; }
    void Clear() {
        pixels.reset();
        width = height = 0;
    }
};

} // namespace sys
