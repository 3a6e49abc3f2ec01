// sys::PickBox: the integer pick box in window pixels and the segment and triangle tests on
// which all picking rests.
#pragma once

#include <cstdint>

#include "tolvek/sys/pick/pick_pixel.h"

namespace sys {

// Classification of a piece against the box.
inline constexpr int kPickOutside = 0;  // no contact
inline constexpr int kPickCrossing = 1; // touches the box, not wholly inside
inline constexpr int kPickInside = 2;   // wholly inside the box

struct PickBox {
    // The empty box: contains nothing, overlaps nothing, and the first Extend makes it that
    // one point. (The maxima are -2147483647, not the smallest 32-bit value.)
    std::int64_t minX = 2147483647;
    std::int64_t minY = 2147483647;
    std::int64_t maxX = -2147483647;
    std::int64_t maxY = -2147483647;

    constexpr PickBox() = default;
    // Exactly these values (the pick threads pass x - 10, y - 10, x + 10, y + 10 around the
    // cursor; a window selection the dragged rectangle).
    constexpr PickBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
        : minX(x0), minY(y0), maxX(x1), maxY(y1) {}

    // The box of the single point (x, y).
    void AtPoint(std::int64_t x, std::int64_t y) {
        minX = maxX = x;
        minY = maxY = y;
    }
    // Grows the box to hold the 32-bit point (x, y).
    void Extend(int x, int y) {
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }
    // The box of the segment's and of the triangle's points.
    static PickBox FromSegment(const PickPixel& a, const PickPixel& b);
    static PickBox FromTriangle(const PickPixel& a, const PickPixel& b, const PickPixel& c);

    // Edges included.
    bool Contains(const PickPixel& p) const {
        return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY;
    }
    // Strict: boxes that only share an edge do not overlap, and a box of zero width or
    // height overlaps nothing along that axis.
    bool Overlaps(const PickBox& other) const {
        return other.minX < maxX && minX < other.maxX && other.minY < maxY && minY < other.maxY;
    }
    // The larger minima and the smaller maxima; disjoint boxes give a box that contains
    // nothing.
    PickBox Intersection(const PickBox& other) const;

    // kPickOutside, kPickCrossing or kPickInside for the segment a-b. A segment counts as
    // crossing only where the part of its line inside the box belongs to it.
    int ClassifySegment(const PickPixel& a, const PickPixel& b) const;
    // The same for the filled triangle; a triangle that encloses the whole box crosses it.
    int ClassifyTriangle(const PickPixel triangle[3]) const;
};

} // namespace sys
